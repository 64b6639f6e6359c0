/*
 * Edits the staff member's server-side settings and holds a raw message sender.
 * LoadAdminSettingsIntoDialog copies the player's four message switches and the received
 * AdminSettings into the controls, clears the bar marks and shows the window. "Ok" goes through
 * SendAdminSettings. It resets out-of-range map and loot boxes, copies the switches back into
 * Players[MyIndex], reads every control and sends. It then unloads the window if it still exists.
 * The four position bars report their received value unless the person moved them, which lets
 * values beyond a bar's range go back unchanged.
 */
#include "client/admin/frmAdminSettings.h"

#include "client/admin/modAdminSettings.h"
#include "client/codec/ProtocolBytes.h"
#include "client/net/modClientTCP.h"
#include "client/net/modStaffRequests.h"
#include "client/records/LoginRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/sys/StateReset.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QPointer>

namespace velmora {

namespace build = platform::build;

// The settings as last received. Unmoved bars send these values back instead of their own
// position.
AdminSettingsRecord AdminSettings;
VELMORA_STATE_RESET(frmAdminSettings, AdminSettings);

namespace {

// Access level below which "Send" does nothing.
constexpr int kRawSendLevel = 5;
constexpr int kColumns = 15; // tile columns 0..15
constexpr int kRows = 11;    // tile rows 0..11

// The box's numeric value, read from its text converted to bytes.
double numberIn(const platform::TextBox* box)
{
    return platform::numericValue(platform::fromUnicode(box->Text()));
}

// A horizontal position bar with its value shown beside it.
platform::ScrollBar* positionBar(QWidget* parent, const char* name, const char* valueName, int highest, int top)
{
    // Ranges 0 to highest, with a large step of 10. The label beside it follows its value.
    auto* bar = build::scrollBar(parent, name, {840, top, 1800, 255}, {.min = 0, .max = highest, .largeStep = 10});
    build::showValueIn(build::label(parent, valueName, "0", {2700, top - 15, 420, 285}), bar);
    return bar;
}

// If the bar was moved since the fill, this gives the bar's value; otherwise it gives the received
// one. For example, a received JailX of 20 shows at 15 on the 0 to 15 bar, and 20 is still sent
// unless the bar is moved.
std::uint8_t barValue(const frmAdminSettings& window, const platform::ScrollBar* bar, std::uint8_t received)
{
    return platform::keptUnlessChanged(window.marks, bar, received, bar->value());
}

frmAdminSettings* LoadedSettingsWindow()
{
    return platform::forms::isLoaded<frmAdminSettings>() ? &platform::forms::get<frmAdminSettings>() : nullptr;
}

} // namespace

frmAdminSettings::frmAdminSettings()
{
    build::window(this, "frmAdminSettings", "Velmora (Admin Settings)", 6600, 6540, platform::designFont("Arial", 11));

    platform::Frame* messages = build::frame(this, "fraMessages", "Messages", {120, 120, 3000, 1740});
    chkSeeGuildMsg = build::checkBox(messages, "chkSeeGuildMsg", "See All Guild Messages", {120, 300, 2760, 300});
    chkSeePMs = build::checkBox(messages, "chkSeePMs", "See All PMs", {120, 660, 2760, 300});
    chkSeeMapMsg = build::checkBox(messages, "chkSeeMapMsg", "See All Map Messages", {120, 1020, 2760, 300});
    chkSeePartyMsg = build::checkBox(messages, "chkSeePartyMsg", "See All Party Messages", {120, 1380, 2760, 300});

    // Every map frame has a "Map" label and a box starting at "1". The pair is returned so the
    // jail and tutorial frames can add their bars.
    const auto mapFrame = [this](const char* name, const char* caption, platform::RectTw at, const char* boxName) {
        platform::Frame* f = build::frame(this, name, caption, at);
        build::label(f, (std::string(boxName) + "Label").c_str(), "Map", {120, 345, 660, 285});
        return std::pair{f, build::textBox(f, boxName, {840, 300, 2280, 345}, {.text = "1"})};
    };
    auto [jail, jailMap] = mapFrame("fraJail", "Jail Map", {3240, 120, 3240, 1740}, "txtMapJail");
    txtMapJail = jailMap;
    build::label(jail, "lblJailXCaption", "X", {120, 795, 660, 285});
    scrlJailX = positionBar(jail, "scrlJailX", "lblJailX", kColumns, 810);
    build::label(jail, "lblJailYCaption", "Y", {120, 1215, 660, 285});
    scrlJailY = positionBar(jail, "scrlJailY", "lblJailY", kRows, 1230);

    // The timeout frame has no bars, so only its box is kept, then narrowed to fit the 3000-wide
    // frame.
    txtMapTimeout = mapFrame("fraTimeout", "Timeout Map", {120, 1980, 3000, 780}, "txtMapTimeout").second;
    txtMapTimeout->resize(platform::tw(2040), txtMapTimeout->height());

    auto [tutorial, tutorialMap] = mapFrame("fraTutorial", "Tutorial Map", {3240, 1980, 3240, 1740}, "txtMapTutorial");
    txtMapTutorial = tutorialMap;
    build::label(tutorial, "lblTutorialXCaption", "X", {120, 795, 660, 285});
    scrlTutorialX = positionBar(tutorial, "scrlTutorialX", "lblTutorialX", kColumns, 810);
    build::label(tutorial, "lblTutorialYCaption", "Y", {120, 1215, 660, 285});
    scrlTutorialY = positionBar(tutorial, "scrlTutorialY", "lblTutorialY", kRows, 1230);

    platform::Frame* loot = build::frame(this, "fraLoot", "Loot Collectible", {120, 2880, 3000, 840});
    build::label(loot, "lblLootCollect", "Item #", {120, 345, 720, 285});
    txtLootCollect = build::textBox(loot, "txtLootCollect", {840, 300, 2040, 345}, {.text = "1"});

    platform::Frame* packet = build::frame(this, "fraPacket", "Send Packet (Test)", {120, 3840, 6360, 1980});
    txtPacket = build::textArea(packet, "txtPacket", {120, 300, 6120, 1080});
    cmdPacketAddSep = build::button(packet, "cmdPacketAddSep", "Add Sep", {120, 1470, 1500, 375});
    cmdPacketSend = build::button(packet, "cmdPacketSend", "Send", {1740, 1470, 1500, 375});

    cmdOk = build::button(this, "cmdOk", "Ok", {3480, 6000, 1440, 405});
    cmdCancel = build::button(this, "cmdCancel", "Cancel", {5040, 6000, 1440, 405});

    for (platform::TextBox* box : {txtMapTimeout, txtMapJail, txtMapTutorial, txtLootCollect})
        box->onChange = [this, box] { numberBox_Change(box); };
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
    cmdPacketAddSep->onClick = [this] { cmdPacketAddSep_Click(); };
    cmdPacketSend->onClick = [this] { cmdPacketSend_Click(); };
    // From now on the marks record changes to these bars. LoadAdminSettingsIntoDialog clears them
    // after setting the values, so only later moves count.
    for (platform::ScrollBar* bar : {scrlJailX, scrlJailY, scrlTutorialX, scrlTutorialY})
        marks.watch(bar);
}

// Rewrites the text as the formatted number and puts the cursor at the end. The equality test ends
// the loop, because setText raises this change event again.
void frmAdminSettings::numberBox_Change(platform::TextBox* box)
{
    const QString shown = platform::toUnicode(platform::formatNumber(numberIn(box)));
    if (box->Text() == shown)
        return;
    box->setText(shown);
    box->setCursorPosition(int(shown.size()));
}

void frmAdminSettings::cmdOk_Click()
{
    SendAdminSettings();
}

void frmAdminSettings::cmdCancel_Click()
{
    platform::unloadForm(this);
}

// Appends the field separator byte as its cp1252 character, so the text converts back to that byte
// when sent.
void frmAdminSettings::cmdPacketAddSep_Click()
{
    txtPacket->appendUnchecked(
        QChar(char16_t(platform::cp1252ToUnicode(static_cast<unsigned char>(FieldSeparatorByte)))));
}

// Sends the trimmed text as bytes with the message terminator appended, without checking its
// contents.
void frmAdminSettings::cmdPacketSend_Click()
{
    if (GetPlayerAccess(MyIndex) < kRawSendLevel)
        return;
    TransmitMessage(trimBlanks(platform::fromUnicode(txtPacket->Text())) + MessageTerminatorByte);
}

void LoadAdminSettingsIntoDialog()
{
    frmAdminSettings& window = platform::forms::get<frmAdminSettings>();
    window.chkSeeGuildMsg->setValue(Players[MyIndex].SeeGuildMsg);
    window.chkSeePMs->setValue(Players[MyIndex].SeePMs);
    window.chkSeeMapMsg->setValue(Players[MyIndex].SeeMapMsg);
    window.chkSeePartyMsg->setValue(Players[MyIndex].SeePartyMsg);
    window.txtMapTimeout->setText(QString::number(AdminSettings.TimeoutMap));
    window.txtMapJail->setText(QString::number(AdminSettings.JailMap));
    window.txtMapTutorial->setText(QString::number(AdminSettings.TutorialMap));
    window.txtLootCollect->setText(QString::number(AdminSettings.LootCollectItem));
    // A position beyond a bar shows at the bar's end and goes back as received unless the bar is moved.
    window.scrlJailX->setValue(AdminSettings.JailX);
    window.scrlJailY->setValue(AdminSettings.JailY);
    window.scrlTutorialX->setValue(AdminSettings.TutorialX);
    window.scrlTutorialY->setValue(AdminSettings.TutorialY);
    // Cleared after the setValue calls, so filling the bars does not count as the person moving
    // them.
    window.marks.clear();
    window.showModeless(&platform::forms::get<frmMainVelmora>());
}

// Does nothing without a loaded window.
void SendAdminSettings()
{
    frmAdminSettings* window = LoadedSettingsWindow();
    if (!window)
        return;
    PlayerRecord& me = Players[MyIndex];
    me.SeeGuildMsg = static_cast<std::uint8_t>(window->chkSeeGuildMsg->Value());
    me.SeePMs = static_cast<std::uint8_t>(window->chkSeePMs->Value());
    me.SeeMapMsg = static_cast<std::uint8_t>(window->chkSeeMapMsg->Value());
    me.SeePartyMsg = static_cast<std::uint8_t>(window->chkSeePartyMsg->Value());
    for (platform::TextBox* map : {window->txtMapTimeout, window->txtMapJail, window->txtMapTutorial}) {
        const double value = numberIn(map);
        // A map outside 1 to MapCount is put back to "1", and an out-of-range loot item to "0",
        // before the values are read. For example, a map box holding 0 is sent as 1.
        if (value <= 0 || value > MapCount)
            map->setText(QStringLiteral("1"));
    }
    const double loot = numberIn(window->txtLootCollect);
    if (loot <= 0 || loot > LootCollectItemMax)
        window->txtLootCollect->setText(QStringLiteral("0"));
    // Every control is read before the send, which lets events run.
    const AdminSettingsValues values{me.SeeGuildMsg,
                                     me.SeePMs,
                                     me.SeeMapMsg,
                                     me.SeePartyMsg,
                                     numberIn(window->txtMapTimeout),
                                     numberIn(window->txtMapJail),
                                     barValue(*window, window->scrlJailX, AdminSettings.JailX),
                                     barValue(*window, window->scrlJailY, AdminSettings.JailY),
                                     numberIn(window->txtMapTutorial),
                                     barValue(*window, window->scrlTutorialX, AdminSettings.TutorialX),
                                     barValue(*window, window->scrlTutorialY, AdminSettings.TutorialY),
                                     numberIn(window->txtLootCollect)};
    // The send lets events run, and the window may be unloaded meanwhile; the guarded pointer is
    // null then, and the unload is skipped.
    const QPointer<frmAdminSettings> alive(window);
    SendAdminSettings(values);
    if (alive)
        platform::unloadForm(alive);
}

} // namespace velmora
