/*
 * Handles the server's replies between the start window and the game. Update offers are checked,
 * then passed to the external updater, and the client ends only if the updater starts; each
 * refusal leaves the client running with the start window's buttons re-enabled. The class list
 * reads back the level labels that the character list filled, to decide on the Ultimate option.
 * The log-in reply checks every table size before any global changes, then begins the data-sync
 * stages that "5q" advances.
 */
#include "client/incoming/LoginReplies.h"

#include "client/core/LayerHooks.h"
#include "client/core/modGameLogic.h"
#include "client/net/MessageFraming.h"
#include "client/net/modAccountRequests.h"
#include "client/net/modClientTCP.h"
#include "client/records/BanRecords.h"
#include "client/records/ContentRecords.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "client/records/TilePresets.h"
#include "client/records/modFileUtils.h"
#include "client/records/modINI.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modDiceRolls.h"
#include "client/ui/menu/frmMainMenu.h"
#include "client/ui/menu/frmMainMenuPanels.h"
#include "client/ui/menu/frmSendGetData.h"
#include "client/ui/menu/modMenuActions.h"
#include "platform/net/Download.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Paths.h"
#include "platform/sys/Shell.h"
#include "platform/ui/MsgBox.h"

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <unistd.h>

namespace velmora {

namespace {

// Upper bound used when the class and per-class tables are rebuilt; the class count arrives as a
// byte, so it never exceeds this.
constexpr int kClassCountCap = 255;

platform::MsgResult ask(const std::string& text, platform::MsgButtons buttons)
{
    return platform::MsgBox(platform::toUnicode(text), buttons, platform::MsgIcon::None, QStringLiteral("Velmora"));
}

void status(std::string_view line)
{
    // Every status line here uses the progress colour, refusals included.
    AppendMenuStatus(line, StatusColourProgress);
}

frmMainMenu& menu()
{
    return platform::forms::get<frmMainMenu>();
}

// Starts the updater and ends the client; when it cannot be started the client says so and stays.
void startUpdater(std::string_view baseUrl, const std::vector<std::string>& archives)
{
    // The updater would refuse an address it may not download from; it is not started for one.
    if (platform::trimBlanks(baseUrl) != baseUrl ||
        !platform::net::isAllowedDownloadUrl(baseUrl, platform::net::DownloadPolicy::fromSettings())) {
        // Each failure keeps the client running and re-enables the start window's buttons, so the
        // player can act again.
        status("The update was refused: the update address is not allowed.");
        menu().EnableButtons();
        return;
    }
    // The updater receives this client's process id as its last argument.
    const auto arguments = UpdaterArguments(baseUrl, archives, static_cast<int>(::getpid()));
    if (!arguments) {
        status("The update was refused: an archive name is not a plain file name.");
        menu().EnableButtons();
        return;
    }
    const auto started =
        platform::startProgram(platform::programPath(UpdaterProgramFile), *arguments, platform::programFolder());
    if (!started) {
        status("The updater could not be started.");
        menu().EnableButtons();
        return;
    }
    // Reached only when the start succeeded.
    ShutdownProgram();
}

void declineUpdate(const std::string& text)
{
    // The start window is shown again before the box, so the player is back on it once the box is
    // dismissed.
    auto& m = menu();
    m.show();
    m.EnableButtons();
    ask(text, platform::MsgButtons::OkOnly);
}

struct ClassFields {
    std::uint8_t count = 0;
    std::vector<ClassRecord> classes;
};

ClassFields readClasses(const IncomingFields& f, bool strictSprite)
{
    ClassFields read;
    // Field 1 holds the highest class number, and classes 0 to that number follow at nine fields
    // each: a count of 2 reads three classes from fields 2 to 28.
    read.count = f.byte(1);
    for (int c = 0; c <= read.count; ++c) {
        const std::size_t at = 2 + 9 * static_cast<std::size_t>(c);
        ClassRecord record;
        record.Name = f.text(at);
        record.HP = f.int32(at + 1);
        record.MP = f.int32(at + 2);
        record.ThirdVital = f.int32(at + 3);
        record.Str = f.byte(at + 4);
        record.Def = f.byte(at + 5);
        record.Speed = f.byte(at + 6);
        record.Magi = f.byte(at + 7);
        record.Sprite = strictSprite ? f.strictInt16(at + 8) : f.int16(at + 8);
        read.classes.push_back(record);
    }
    // Nothing is stored here, so a failed read on the last class leaves the old table in place.
    return read;
}

// Rebuilds Classes and the per-class lists of the NPCs (and, for the creation list, of the items).
void storeClasses(const ClassFields& read, bool itemPermissions)
{
    // ClassCount is the highest index, not the number of classes, so the loops here run from 0 to
    // ClassCount inclusive.
    ClassCount = read.count;
    Classes.recreate(ClassCount, kClassCountCap);
    for (int c = 0; c <= ClassCount; ++c)
        Classes[c] = read.classes[static_cast<std::size_t>(c)];
    // Every NPC's per-class attack list is resized to the new count.
    for (NpcRecord& npc : Npcs)
        npc.ClassAttack.recreate(ClassCount, kClassCountCap);
    if (!itemPermissions)
        return;
    // Only the creation list resets item permissions, allowing every item to every class.
    for (ItemRecord& item : Items) {
        item.ClassReq.recreate(ClassCount, kClassCountCap);
        for (std::uint8_t& allowed : item.ClassReq)
            allowed = 1;
    }
}

// Drops the connection and unlocks the start window after a reply that cannot be used.
void refuseLogin()
{
    // The connection is dropped and the start window's menus are closed, with the buttons unlocked
    // for a fresh try.
    status("The server's log-in reply could not be used; please try again.");
    DropConnection();
    auto& m = menu();
    m.show();
    m.CloseAllMenus();
    m.EnableButtons();
}

} // namespace

std::optional<std::vector<std::string>> UpdaterArguments(std::string_view baseUrl,
                                                         const std::vector<std::string>& archives, int processId)
{
    // Example: base "u", archives {"a.zip", "b.zip"} and id 42 give {"u", "a.zip", "b.zip", "42"};
    // a rejected name returns nothing, so no partial list is built.
    std::vector<std::string> arguments{std::string(baseUrl)};
    for (const std::string& name : archives) {
        // As the updater reads them: each argument trimmed, and only a plain file name.
        if (!platform::isPlainFileName(name) || platform::trimBlanks(name) != name)
            return std::nullopt;
        arguments.push_back(name);
    }
    arguments.push_back(std::to_string(processId));
    return arguments;
}

void HandleLoginAlert(const IncomingFields& f)
{
    // The alert appears in both the status area and a box, after the menus are closed and the
    // buttons re-enabled.
    const std::string text = f.text(1);
    auto& m = menu();
    m.CloseAllMenus();
    m.EnableButtons();
    status(text);
    m.show();
    ask(text, platform::MsgButtons::OkOnly);
}

void HandleClientUpdateOffer(const IncomingFields& f)
{
    const std::string question = f.text(1);
    const std::string baseUrl = f.text(2);
    const std::string archive = f.text(3);
    const std::string declined = f.text(4);
    const std::uint8_t removeMaps = f.byte(5);

    // The remove-maps flag is stored before the question, so it is kept whether or not the update
    // is accepted.
    MenuPanels().UpdateRemoveMaps = removeMaps;
    if (ask(question, platform::MsgButtons::YesNo) == platform::MsgResult::Yes)
        startUpdater(baseUrl, {archive});
    else
        declineUpdate(declined);
}

void HandleMultiFileUpdateOffer(const IncomingFields& f)
{
    // Fields 4 to 13 hold ten archive slots; field 10 goes first on the command line and is the
    // only one trimmed.
    const std::string question = f.text(1);
    const std::string declined = f.text(2);
    const std::string baseUrl = f.text(3);
    std::vector<std::string> archiveSlots; // in command-line order: field 10 first
    archiveSlots.push_back(f.trimmed(10));
    for (std::size_t i : {4, 5, 6, 7, 8, 9, 11, 12, 13})
        archiveSlots.push_back(f.text(i));

    // A refusal also hides the send/get data window before the start window returns.
    if (ask(question, platform::MsgButtons::YesNo) != platform::MsgResult::Yes) {
        HideSendGetData();
        declineUpdate(declined);
        return;
    }
    // "0" marks a slot without an archive; an empty slot adds no argument either.
    std::vector<std::string> archives;
    // Example: slots {"core.zip", "0", "", ...} keep only "core.zip".
    std::copy_if(archiveSlots.begin(), archiveSlots.end(), std::back_inserter(archives),
                 [](const std::string& name) { return name != "0" && !name.empty(); });
    startUpdater(baseUrl, archives);
}

void HandleUpdaterCheckResult(const IncomingFields& f)
{
    // Result 0 with a URL and a file name downloads a new updater; result 0 without them, or
    // result 1, sends the version check again; any other result is ignored.
    const std::int32_t result = f.int32(1);
    if (result == 0 && f.has(3)) {
        const std::string url = f.trimmed(2);
        const std::string fileName = f.trimmed(3);
        auto& m = menu();
        m.CloseAllMenus();
        m.picUpdater->show();
        // The updater panel shown just above is hidden again on each refusal.
        if (!platform::isPlainFileName(fileName)) {
            status("The update was refused: an archive name is not a plain file name.");
            m.picUpdater->hide();
            m.EnableButtons();
            return;
        }
        // The old updater stays until the new one is complete: the download is renamed over it.
        if (UpdaterDownload download = InstalledUpdaterDownload()) {
            download(url, fileName);
        } else {
            status("The updater cannot be downloaded by this client.");
            m.picUpdater->hide();
            m.EnableButtons();
        }
        return;
    }
    if (result == 0 || result == 1)
        SendVersionCheck(1);
}

void HandleVersionAccepted(const IncomingFields& f)
{
    (void)f.int32(1);
    // The action the player chose before the version check runs now that the version was accepted.
    RunMenuAction(PendingMenuAction);
}

void HandleMessageOfTheDay(const IncomingFields& f)
{
    const std::string motd = f.text(1);
    // The last shown text and its date are kept in data/data.ini under MOTD.
    const auto file = platform::programPath("data/data.ini");
    const std::string storedDate = GetIniString(file, "MOTD", "Date");
    const std::string storedMotd = GetIniString(file, "MOTD", "Motd");
    // Today is written in the system locale's short date format, so a change of locale also counts
    // as a new day.
    const std::string today =
        platform::fromUnicode(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    // The same text on the same day is not shown twice; a changed text or a new day shows it and
    // stores both again.
    if (storedDate == today && storedMotd == motd)
        return;
    MenuPanels().lblMotd->setText(platform::toUnicode(motd));
    menu().picMotd->show();
    PutIniString(file, "MOTD", "Date", today);
    PutIniString(file, "MOTD", "Motd", motd);
}

void HandleCharacterList(const IncomingFields& f)
{
    struct Slot {
        std::string name, className;
        std::int32_t level = 0;
        double sprite = 0;
        std::uint8_t access = 0;
    };
    // The account name comes first, then three slots of five fields each from field 2 (name,
    // class, level, sprite, access), then the terms flag in field 17.
    const std::string account = f.text(1);
    std::array<Slot, 3> charSlots;
    for (std::size_t s = 0; s < 3; ++s) {
        const std::size_t at = 2 + 5 * s;
        charSlots[s] = {f.text(at), f.text(at + 1), f.int32(at + 2), f.number(at + 3), f.byte(at + 4)};
    }
    const std::int32_t termsChanged = f.int32(17);

    auto& m = menu();
    // The reply must name the account being logged in, ignoring ASCII case; otherwise no slot is
    // filled and the log-in stops.
    if (platform::asciiLower(account) != platform::asciiLower(LoginAccountName)) {
        const std::string risk = "An account security-risk error has occurred preventing you from logging in, "
                                 "please try again in a few minutes.";
        m.EnableButtons();
        status(risk);
        m.show();
        ask(risk, platform::MsgButtons::OkOnly);
        return;
    }

    auto& panels = MenuPanels();
    for (int s = 0; s < 3; ++s) {
        const Slot& slot = charSlots[static_cast<std::size_t>(s)];
        // A level of 0 marks a free slot, whose labels are emptied.
        if (slot.level != 0) {
            m.lblCharName[s]->setText(platform::toUnicode(slot.name));
            panels.lblLevelTbl[s]->setText(QStringLiteral("Level"));
            panels.lblCharacterLevel[s]->setText(QString::number(slot.level));
            panels.lblCharacterClass[s]->setText(platform::toUnicode(slot.className));
            panels.lblSprite[s]->setText(QString::fromStdString(MessageField(slot.sprite).text()));
        } else {
            m.lblCharName[s]->setText(QStringLiteral("Free Character Slot"));
            for (QLabel* label :
                 {static_cast<QLabel*>(panels.lblLevelTbl[s]), static_cast<QLabel*>(panels.lblCharacterLevel[s]),
                  static_cast<QLabel*>(panels.lblCharacterClass[s]), panels.lblSprite[s]})
                label->setText(QString());
        }
        // CharSlotAccess counts from 1, so slot 0 fills entry 1.
        CharSlotAccess[s + 1] = slot.access;
    }

    m.EnableButtons();
    // A flag of 1 shows the terms panel instead of the character menu, with the message of the day
    // raised above it.
    if (termsChanged == 1) {
        m.picTermsConditionsUpdate->show();
        m.picTermsConditionsUpdate->QWidget::raise();
        m.picMotd->QWidget::raise();
    } else {
        m.picCharsMenu->show();
        m.picLoginMenu->hide();
        picCharSprite_Click(0);
    }
}

void HandleLoginAccepted(const IncomingFields& f)
{
    // A reply without field 6 is ignored.
    if (!f.has(6))
        return;
    const std::int32_t myIndex = f.int32(1);
    const std::int32_t highIndex = f.int32(2);
    const std::string webSite = f.text(3);
    const std::string donation = f.text(4);
    const std::int32_t loadCaches = f.int32(5);
    const std::int32_t spriteCount = f.int32(6);
    const std::int32_t mapCount = f.has(7) ? f.int32(7) : 0;

    // Every table the reply sizes is bounded, and the own number must name one of the players.
    const bool usable = myIndex >= 1 && myIndex <= highIndex && highIndex <= PlayerTableCap && loadCaches >= 0 &&
                        loadCaches <= 255 && spriteCount >= 0 && spriteCount <= SpriteCap && mapCount >= 0 &&
                        mapCount <= MapCountCap;
    // No global changes until every bound holds and the player table is created; otherwise the
    // connection is dropped.
    if (!usable || !CreatePlayerTable(highIndex, PlayerTableCap)) {
        refuseLogin();
        return;
    }

    MyIndex = myIndex;
    HighIndex = highIndex;
    WebSiteAddress = webSite;
    DonationAddress = donation;
    SpriteCount = static_cast<std::int16_t>(spriteCount);
    MapCount = mapCount;
    MapNames.recreate(MapCount, MapCountCap);
    IndexWarpMaps.recreate(MapCount, MapCountCap);
    SpriteAvailable.recreate(SpriteCount, SpriteCap);
    // The floating texts of each map NPC slot are reset to one entry and cleared.
    for (int slot = 1; slot <= MapNpcSlotCount; ++slot) {
        MapNpcs[slot].FloatingTexts.resetToOne();
        ClearMapNpcFloatingText(slot, 0);
    }
    ResetBanList();
    platform::forms::get<frmMainVelmora>().tmrSpellAnim->setEnabled(true);
    // The pick-up and attack clocks start now (stored ticks are 32-bit).
    const auto now = static_cast<std::int32_t>(platform::GetTickCount());
    Players[MyIndex].MapGetTimer = now;
    Players[MyIndex].AttackTimer = now;

    if (loadCaches == 1)
        LoadCachedGameData();
    LoadPresetTiles();
    ResetPetTypes();
    ClearGuildRecord();
    ResetDiceRolls();
    WaitingMailCount = 0;

    // With cached data loaded the sync starts at stage 0, otherwise at stage 3; the stage is sent
    // straight away.
    DataSyncStage = loadCaches == 1 ? 0 : 3;
    SendDataSyncStage();
}

void HandleClassList(const IncomingFields& f)
{
    const ClassFields read = readClasses(f, true);
    storeClasses(read, true);

    auto& m = menu();
    auto& panels = MenuPanels();
    // The Ultimate option is offered when a non-staff character of level 500 or more is on the account.
    m.chkUltimate->hide();
    panels.lblUltimateCharText->hide();
    for (int s = 0; s < 3 && m.chkUltimate->isHidden(); ++s) {
        // Levels are read back from the labels that the character list filled; an empty label is a
        // free slot and is skipped.
        const std::string levelText(platform::trimBlanks(platform::fromUnicode(panels.lblCharacterLevel[s]->text())));
        if (levelText.empty())
            continue;
        const double level = std::floor(FieldNumericValue(levelText));
        // Access below 2 counts as non-staff; a level of 499.9 floors to 499 and does not qualify,
        // while 500 does.
        if (CharSlotAccess[s + 1] < 2 && level > 499) {
            m.chkUltimate->show();
            panels.lblUltimateCharText->show();
        }
    }

    m.EnableButtons();
    m.CloseAllMenus();
    m.picNewCharMenu->show();
    m.cmbClass->Clear();
    // Names are trimmed before listing; entry 0 is selected and its values shown.
    for (int c = 0; c <= ClassCount; ++c)
        m.cmbClass->AddItem(platform::toUnicode(Classes[c].Name.trimmed()));
    m.cmbClass->setListIndex(0);
    ShowClassValues(0);
}

void HandleInGameClassList(const IncomingFields& f)
{
    // In-game updates leave item permissions as they are.
    storeClasses(readClasses(f, false), false);
}

void HandleActionTokenReset(const IncomingFields& f)
{
    // A new seed restarts the counter at 1.
    ActionTokenSeed = f.strictByte(1);
    ActionTokenCounter = 1;
}

void HandleStatResetOffer(const IncomingFields& f)
{
    const std::int32_t price = f.strictInt32(1);
    // Example: a price of 250 asks about 250 gold, and only Yes sends the reset.
    const std::string question =
        "Are you sure you'd like to reset your stats for " + std::to_string(price) + " gold?\r\nThis can't be undone!";
    if (ask(question, platform::MsgButtons::YesNo) != platform::MsgResult::Yes)
        return;
    SendResetStats();
}

void HandleNextDataSyncStage(const IncomingFields&)
{
    // The stage stops at 255 but is still sent again.
    if (DataSyncStage < 255)
        ++DataSyncStage;
    SendDataSyncStage();
}

} // namespace velmora
