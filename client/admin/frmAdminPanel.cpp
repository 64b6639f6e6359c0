/*
 * Builds the staff admin panel with three tabs. The first holds six lists of game records with
 * search, edit, delete and item giving. The second holds address notes and the ban list, and the
 * third changes guild founders. Loading is driven by a timer enabled on load: a cover with a
 * progress bar hides the panel while each list is filled from the client's record arrays. The fill
 * pumps the event loop every 64 rows and stops if the panel is closed or hidden meanwhile. Edit
 * and Delete act on the selected row through a per-kind table of request functions, with row r
 * meaning record r + 1.
 */
#include "client/admin/frmAdminPanel.h"

#include "client/admin/StaffWindows.h"
#include "client/admin/frmNPCList.h"
#include "client/core/modChatFilters.h"
#include "client/core/modGameLogic.h"
#include "client/net/modChatRequests.h"
#include "client/net/modEditorRequests.h"
#include "client/net/modStaffRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/FixedText.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/DoEvents.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QPointer>

namespace velmora {

namespace build = platform::build;

namespace {

// One entry per list tab: the tab caption, the requests sent by Edit and Delete, the not-found
// message of a search, and the loading label text.
struct KindInfo {
    const char* tab;
    EditorRecordRequest editRequest;
    EditorRecordRequest deleteRequest;
    const char* notFound;
    const char* loading;
};

// Indexed by the AdminListKind value, so this order must match the enum and the tab order built
// from it.
constexpr std::array<KindInfo, AdminListKindCount> kKinds{{
    {"NPCs", SendEditNpc, SendDeleteNpc, "NPC not found.", "Loading NPCs..."},
    {"Shops", SendEditShop, SendDeleteShop, "Shop not found.", "Loading shops..."},
    // An item is deleted from the item editor the server's answer opens, so Delete asks for the editor too.
    {"Items", SendEditItem, SendEditItem, "Item not found.", "Loading items..."},
    {"Spells", SendEditSpell, SendDeleteSpell, "Spell not found.", "Loading spells..."},
    {"Weather", SendEditWeather, SendDeleteWeather, "Weather not found.", "Loading weather..."},
    {"Quests", SendEditQuest, SendDeleteQuest, "Quest not found.", "Loading quests..."},
}};

// Eight game times three hours apart. The selected position is what Set sends as the time cycle.
constexpr std::array<const char*, 8> kGameTimes{"N: midnight", "N: 3:00 AM", "D: 6:00 AM", "D: 9:00 AM",
                                                "D: noon",     "D: 3:00 PM", "D: 6:00 PM", "N: 9:00 PM"};
// Position of noon in kGameTimes, selected after each load.
constexpr int kNoonPosition = 4;
// Guild records 1..60 are listed in the guild drop-down.
constexpr int kGuildRows = 60;
// The loading bar's maximum, kept although the rows advance it fewer times: the cover goes when the lists are
// full, whatever the bar shows.
constexpr int kLoadBarMax = 5570;
// Rows added between two passes of the event loop while a list fills.
constexpr std::int32_t kRowsPerPump = 64;

constexpr int kWindowWidthTw = 8700;
constexpr int kWindowHeightTw = 8010;
constexpr int kListWidthTw = 5160;
constexpr int kListHeightTw = 4335;
// The item list is shorter than the others to leave room for the give-item box and button at 3930
// twips.
constexpr int kItemListHeightTw = 3765;

const KindInfo& info(AdminListKind kind)
{
    return kKinds[std::size_t(kind)];
}

// n is a record number from 1, as AdminListRange counts them. Weather names go through trimBlanks,
// the other kinds through their Name's trimmed().
std::string nameOf(AdminListKind kind, std::int32_t n)
{
    switch (kind) {
    case AdminListKind::Npcs:
        return Npcs[n].Name.trimmed();
    case AdminListKind::Shops:
        return Shops[n].Name.trimmed();
    case AdminListKind::Items:
        return Items[n].Name.trimmed();
    case AdminListKind::Spells:
        return Spells[n].Name.trimmed();
    case AdminListKind::Weather:
        return trimBlanks(WeatherGroups[n].Name);
    case AdminListKind::Quests:
        return Quests[n].Name.trimmed();
    }
    return {};
}

std::string textOf(const platform::TextBox* box)
{
    return platform::fromUnicode(box->Text());
}

std::string trimmedTextOf(const platform::TextBox* box)
{
    return trimBlanks(textOf(box));
}

void warn(const char* text)
{
    platform::MsgBox(QString::fromLatin1(text), platform::MsgButtons::OkOnly, platform::MsgIcon::Exclamation,
                     QStringLiteral("Velmora"));
}

} // namespace

// The highest record number of each kind. Since rows start at record 1, it is also the row count
// of that list.
std::int32_t AdminListRange(AdminListKind kind)
{
    switch (kind) {
    case AdminListKind::Npcs:
        return NpcCount;
    case AdminListKind::Shops:
        return ShopCount;
    case AdminListKind::Items:
        return ItemCount;
    case AdminListKind::Spells:
        return SpellCount;
    case AdminListKind::Weather:
        return WeatherGroupCount;
    case AdminListKind::Quests:
        return QuestCount;
    }
    return 0;
}

// e.g. record 7 named Wolf gives the row text "7: Wolf".
QString AdminListRow(AdminListKind kind, std::int32_t n)
{
    return QString::number(n) + QStringLiteral(": ") + platform::toUnicode(nameOf(kind, n));
}

// The number of rows all six lists hold once full.
std::int32_t AdminListRowTotal()
{
    std::int32_t total = 0;
    for (int k = 0; k < AdminListKindCount; ++k)
        total += AdminListRange(AdminListKind(k));
    return total;
}

frmAdminPanel::frmAdminPanel()
{
    build::window(this, "frmAdminPanel", "Admin Panel", kWindowWidthTw, kWindowHeightTw,
                  platform::designFont("Arial", 11));

    tabMain = new platform::TabControl(this);
    build::place(tabMain, "tabMain", {120, 120, 8460, 5880});
    tabMain->setTabs(3);
    tabMain->setTabCaption(0, QStringLiteral("Main Lists"));
    tabMain->setTabCaption(1, QStringLiteral("Player Control"));
    tabMain->setTabCaption(2, QStringLiteral("Guilds"));

    // Main lists: the six lists in their own tabs, the search and the actions beside them.
    QWidget* lists = tabMain->page(0);
    tabIndex = new platform::TabControl(lists);
    build::place(tabIndex, "tabIndex", {60, 60, 5430, 5340});
    tabIndex->setTabs(AdminListKindCount);
    for (int k = 0; k < AdminListKindCount; ++k) {
        tabIndex->setTabCaption(k, QString::fromLatin1(kKinds[std::size_t(k)].tab));
        const std::string name = "lstIndex_" + std::to_string(k);
        // Each list's click handler gets its kind index k, which lstIndex_Click uses to show the
        // item creator.
        lstIndex[std::size_t(k)] =
            build::listBox(tabIndex->page(k), name.c_str(), {60, 60, kListWidthTw, kListHeightTw});
        lstIndex[std::size_t(k)]->onClick = [this, k] { lstIndex_Click(k); };
    }
    // The give-item box and button live on the Items tab page only.
    QWidget* items = tabIndex->page(int(AdminListKind::Items));
    txtGimmeVal = build::textBox(items, "txtGimmeVal", {60, 3930, 1500, 345}, {.text = "1"});
    cmdCreateItem = build::button(items, "cmdCreateItem", "Gimme", {1680, 3915, 1200, 375});

    txtSearch = build::textBox(lists, "txtSearch", {5640, 390, 2700, 345});
    cmdFind = build::button(lists, "cmdFind", "Find", {5640, 840, 1320, 390});
    cmdFindNext = build::button(lists, "cmdFindNext", ">>", {7020, 840, 1320, 390});
    cmdEdit = build::button(lists, "cmdEdit", "Edit", {5640, 1380, 2700, 390});
    cmdDelete = build::button(lists, "cmdDelete", "Delete", {5640, 1860, 2700, 390});
    cmdRefresh = build::button(lists, "cmdRefresh", "Refresh", {5640, 2340, 2700, 390});

    // Player control: IP tags and the ban list.
    QWidget* players = tabMain->page(1);
    build::label(players, "lblIPTags", "IP Tags:", {120, 180, 1500, 285});
    txtIP = build::textBox(players, "txtIP", {1680, 150, 2700, 345}, {.text = "255.255.255.255"});
    build::label(players, "lblIPNotes", "IP Tag Notes:", {120, 660, 1800, 285});
    txtIPReason = build::textArea(players, "txtIPReason", {120, 990, 8100, 3300});
    cmdIPAdd = build::button(players, "cmdIPAdd", "Add", {120, 4500, 1680, 405});
    cmdIPDelete = build::button(players, "cmdIPDelete", "Delete", {1920, 4500, 1680, 405});
    cmdIPSearch = build::button(players, "cmdIPSearch", "Search", {3720, 4500, 1680, 405});
    cmdBanlist = build::button(players, "cmdBanlist", "Open Banlist", {5520, 4500, 1800, 405});

    // Guilds: the guild list for reference, and the founder change.
    QWidget* guilds = tabMain->page(2);
    cmbGuildList = build::dropDown(guilds, "cmbGuildList", {120, 150, 4500, 345});
    build::label(guilds, "lblGuild", "Guild:", {120, 690, 1200, 285});
    txtGuildName = build::textBox(guilds, "txtGuildName", {1380, 660, 3240, 345});
    build::label(guilds, "lblFounder", "Founder:", {120, 1170, 1200, 285});
    txtGuildFounder = build::textBox(guilds, "txtGuildFounder", {1380, 1140, 3240, 345});
    cmdGuildChangeFounder = build::button(guilds, "cmdGuildChangeFounder", "Change", {1380, 1620, 1500, 405});

    Frame1 = build::frame(this, "Frame1", "Controls", {120, 6090, 5160, 1800});
    cmdNPCList = build::button(Frame1, "cmdNPCList", "Open NPC List", {120, 300, 2340, 405});
    cmdMapEditor = build::button(Frame1, "cmdMapEditor", "Open Mapeditor", {2640, 300, 2340, 405});
    build::label(Frame1, "lblChangeTime", "Change time", {120, 840, 1260, 285});
    cmbGameTime = build::dropDown(Frame1, "cmbGameTime", {1440, 780, 2160, 345});
    cmdSetGT = build::button(Frame1, "cmdSetGT", "Set", {3720, 765, 1260, 375});
    cmdLocalWeather = build::button(Frame1, "cmdLocalWeather", "Reset Local Weather", {120, 1260, 4860, 405});

    // The information frame stays hidden until a row of the item list is clicked.
    frmInfo = build::frame(this, "frmInfo", "Information", {5400, 6090, 3180, 1020});
    build::label(frmInfo, "lblCreatorCaption", "Creator:", {120, 330, 2940, 285});
    lblCreator = build::label(frmInfo, "lblCreator", "", {120, 630, 2940, 285});
    frmInfo->hide();

    // A cover the size of the whole window, in the window's own colour, that hides every control
    // while the lists load.
    picLoading = build::picture(this, "picLoading", {0, 0, kWindowWidthTw, kWindowHeightTw},
                                {.back = palette().color(QPalette::Window)});
    lblLoadInfo = build::label(picLoading, "lblLoadInfo", "", {1650, 3300, 5400, 300});
    lblLoadInfo->setAlignment(Qt::AlignCenter);
    pgLoad = build::progressBar(picLoading, "pgLoad", {1650, 3720, 5400, 330});
    picLoading->hide();
    // Created off. Form_Load enables it, so loading starts from the first tick after load.
    tmrLoad = new platform::Timer(this, 1, false);

    tmrLoad->onTick = [this] { tmrLoad_Timer(); };
    cmdFind->onClick = [this] { cmdFind_Click(); };
    cmdFindNext->onClick = [this] { cmdFindNext_Click(); };
    cmdEdit->onClick = [this] { cmdEdit_Click(); };
    cmdDelete->onClick = [this] { cmdDelete_Click(); };
    cmdRefresh->onClick = [this] { cmdRefresh_Click(); };
    cmdCreateItem->onClick = [this] { cmdCreateItem_Click(); };
    cmdIPAdd->onClick = [this] { cmdIPAdd_Click(); };
    cmdIPDelete->onClick = [this] { cmdIPDelete_Click(); };
    cmdIPSearch->onClick = [this] { cmdIPSearch_Click(); };
    cmdBanlist->onClick = [this] { cmdBanlist_Click(); };
    cmdGuildChangeFounder->onClick = [this] { cmdGuildChangeFounder_Click(); };
    cmdSetGT->onClick = [this] { cmdSetGT_Click(); };
    cmdNPCList->onClick = [this] { cmdNPCList_Click(); };
    cmdMapEditor->onClick = [this] { cmdMapEditor_Click(); };
    cmdLocalWeather->onClick = [this] { cmdLocalWeather_Click(); };
}

void frmAdminPanel::Form_Load()
{
    // The cover is placed and raised above all controls before the timer starts.
    picLoading->move(0, 0);
    picLoading->show();
    static_cast<QWidget*>(picLoading)->raise();
    lblLoadInfo->clear();
    // k starts at 1: the NPC list keeps the place it got when built. The Items list gets its
    // shorter height.
    for (int k = 1; k < AdminListKindCount; ++k) {
        const int height = k == int(AdminListKind::Items) ? kItemListHeightTw : kListHeightTw;
        platform::placeTw(lstIndex[std::size_t(k)], 60, 60, kListWidthTw, height);
    }
    tmrLoad->setEnabled(true);
}

void frmAdminPanel::Form_Unload(int& /*cancel*/)
{
    tmrLoad->setEnabled(false);
}

bool frmAdminPanel::isLoading() const
{
    return !picLoading->isHidden();
}

// Clears one list and refills it with rows for records 1 through the kind's range. Returns false
// when the panel was deleted or unloaded during an event-loop pass; after that the caller must
// touch nothing of the panel.
bool frmAdminPanel::fillList(AdminListKind kind, bool advance)
{
    // The QPointer becomes null if the panel is deleted inside DoEvents, so the check after each
    // pump never goes through a dangling this.
    const QPointer<frmAdminPanel> self(this);
    platform::ListBox* list = lstIndex[std::size_t(kind)];
    list->Clear();
    const std::int32_t last = AdminListRange(kind);
    for (std::int32_t n = 1; n <= last; ++n) {
        list->AddItem(AdminListRow(kind, n));
        // Only the initial load moves the progress bar. Refresh passes false.
        if (advance)
            pgLoad->setValue(pgLoad->Value() + 1);
        // The window stays responsive without repainting the growing list for every single row.
        if (n % kRowsPerPump != 0 && n != last)
            continue;
        // e.g. with 150 records the loop pumps after rows 64, 128 and 150, since the last row
        // always pumps.
        platform::DoEvents();
        if (!self || isUnloaded())
            return false;
    }
    return true;
}

void frmAdminPanel::tmrLoad_Timer()
{
    // Each tick loads everything from the top: times, bar reset, all six lists, then guilds. Only
    // a pass that reaches the end disables the timer and removes the cover.
    cmbGameTime->Clear();
    for (const char* time : kGameTimes)
        cmbGameTime->AddItem(QString::fromLatin1(time));
    cmbGameTime->setListIndex(kNoonPosition);
    static_cast<QWidget*>(picLoading)->raise();
    pgLoad->setMin(0);
    pgLoad->setMax(kLoadBarMax);
    pgLoad->setValue(0);
    for (int k = 0; k < AdminListKindCount; ++k) {
        // A hidden panel waits: the next tick starts the loading again from the top.
        if (!isVisible())
            return;
        // The cover's label names the kind being loaded.
        lblLoadInfo->setText(QString::fromLatin1(kKinds[std::size_t(k)].loading));
        if (!fillList(AdminListKind(k), true))
            return;
    }
    // Guild names are trimmed of blanks, and each row is numbered from its guild record.
    cmbGuildList->Clear();
    for (int g = 1; g <= kGuildRows; ++g)
        cmbGuildList->AddItem(QString::number(g) + QStringLiteral(": ") +
                              platform::toUnicode(trimBlanks(GuildList[g].Name)));
    cmbGuildList->setListIndex(0);
    tmrLoad->setEnabled(false);
    picLoading->hide();
}

AdminListKind frmAdminPanel::currentKind() const
{
    // A tab index outside the six kinds falls back to NPCs.
    const int tab = tabIndex->Tab();
    return tab >= 0 && tab < AdminListKindCount ? AdminListKind(tab) : AdminListKind::Npcs;
}

platform::ListBox* frmAdminPanel::currentList() const
{
    return lstIndex[std::size_t(currentKind())];
}

// Scans record names from start to the last record for the search text as a case-insensitive
// substring. The first match selects row n - 1. The search does not wrap around, so a search past
// the last match shows the kind's not-found message.
void frmAdminPanel::FindInAdminList(AdminListKind kind, std::int32_t start)
{
    // Letter case folded over the whole code page, as the ban list and map list searches do.
    const QString wanted = platform::toUnicode(trimmedTextOf(txtSearch));
    const std::int32_t last = AdminListRange(kind);
    // A start below 1 is raised to 1.
    for (std::int32_t n = std::max(start, 1); n <= last; ++n) {
        if (platform::toUnicode(nameOf(kind, n)).contains(wanted, Qt::CaseInsensitive)) {
            lstIndex[std::size_t(kind)]->setListIndex(n - 1);
            return;
        }
    }
    warn(info(kind).notFound);
}

void frmAdminPanel::cmdFind_Click()
{
    if (trimmedTextOf(txtSearch).empty())
        return;
    // Find always scans from record 1. An empty or all-blank search does nothing.
    FindInAdminList(currentKind(), 1);
}

void frmAdminPanel::cmdFindNext_Click()
{
    const int row = currentList()->ListIndex();
    if (trimmedTextOf(txtSearch).empty() || row < 0)
        return;
    // Row r holds record r + 1, so row + 2 is the record after the selected one; e.g. selected row
    // 4 (record 5) searches from record 6. With nothing selected the click does nothing.
    FindInAdminList(currentKind(), row + 2);
}

void frmAdminPanel::cmdEdit_Click()
{
    const int row = currentList()->ListIndex();
    if (row < 0)
        return;
    // Row r is record r + 1. For Items, Edit and Delete send the same item edit request.
    info(currentKind()).editRequest(row + 1);
}

void frmAdminPanel::cmdDelete_Click()
{
    const int row = currentList()->ListIndex();
    if (row < 0)
        return;
    info(currentKind()).deleteRequest(row + 1);
}

void frmAdminPanel::cmdRefresh_Click()
{
    const AdminListKind kind = currentKind();
    const int row = lstIndex[std::size_t(kind)]->ListIndex();
    // Refills the current list without moving the progress bar. If the panel goes away during the
    // refill, nothing more is touched.
    if (!fillList(kind, false))
        return;
    // The row selected before the refill is selected again.
    lstIndex[std::size_t(kind)]->setListIndex(row);
}

void frmAdminPanel::cmdCreateItem_Click()
{
    const int row = lstIndex[std::size_t(AdminListKind::Items)]->ListIndex();
    if (row < 0)
        return;
    // The amount must be 1..AdminGiveItemMax. A fractional amount inside that range is rounded
    // half to even; e.g. 2.5 gives 2 and 3.5 gives 4.
    const double amount = platform::numericValue(textOf(txtGimmeVal));
    if (amount < 1 || amount > AdminGiveItemMax) {
        warn("Invalid value!");
        return;
    }
    // The selected item row r gives item record r + 1.
    SendAdminGiveItem(row + 1, static_cast<std::int32_t>(platform::roundHalfEven(amount)));
}

void frmAdminPanel::lstIndex_Click(int index)
{
    // A click in any list hides the creator frame. Only a selected item row shows it again.
    frmInfo->hide();
    if (index != int(AdminListKind::Items))
        return;
    const int row = lstIndex[std::size_t(index)]->ListIndex();
    if (row < 0)
        return;
    // Row r of the item list is Items[r + 1].
    lblCreator->setText(platform::toUnicode(Items[row + 1].CreatorName.trimmed()));
    frmInfo->show();
}

void frmAdminPanel::cmdIPAdd_Click()
{
    // The trimmed address is written back into the box, so the box shows what is sent.
    txtIP->setText(platform::toUnicode(trimmedTextOf(txtIP)));
    const std::string notes = CollapseSpaces(trimBlanks(platform::fromUnicode(txtIPReason->Text())));
    // Every line of the notes ends in a full stop and a blank, all on one line.
    std::string rewritten;
    std::size_t from = 0;
    for (;;) {
        const std::size_t end = notes.find("\r\n", from);
        // e.g. collapsed notes "spam\r\nrude" become "spam. rude. ". Notes without a line break
        // get a single ". " at the end.
        rewritten += notes.substr(from, end == std::string::npos ? std::string::npos : end - from) + ". ";
        if (end == std::string::npos)
            break;
        from = end + 2;
    }
    txtIPReason->setText(platform::toUnicode(rewritten));
    // Moves the cursor to the end of the rewritten notes.
    txtIPReason->setSelStart(txtIPReason->Text().size());
    SendAddAddressNote(textOf(txtIP), rewritten);
}

void frmAdminPanel::cmdIPDelete_Click()
{
    // Trimmed and written back as in Add, then the notes for that address are asked to be deleted.
    txtIP->setText(platform::toUnicode(trimmedTextOf(txtIP)));
    SendDeleteAddressNotes(textOf(txtIP));
}

void frmAdminPanel::cmdIPSearch_Click()
{
    txtIP->setText(platform::toUnicode(trimmedTextOf(txtIP)));
    SendSearchAddressNotes(textOf(txtIP));
}

void frmAdminPanel::cmdBanlist_Click()
{
    SendRequestBanList();
}

void frmAdminPanel::cmdGuildChangeFounder_Click()
{
    const std::string guild = trimmedTextOf(txtGuildName);
    const std::string founder = trimmedTextOf(txtGuildFounder);
    // The server decides who may change a founder; the panel offers it from the highest staff level only.
    if (guild.empty() || founder.empty() || GetPlayerAccess(MyIndex) <= 4)
        return;
    // Reached only with both names non-empty and access above 4. Otherwise the click does nothing,
    // with no message.
    SendChangeGuildFounder(guild, founder);
}

void frmAdminPanel::cmdSetGT_Click()
{
    // Sends the drop-down position 0..7; e.g. 4 for noon.
    SendTimeCycle(cmbGameTime->ListIndex());
}

void frmAdminPanel::cmdNPCList_Click()
{
    RequestOrShowNpcList();
}

void frmAdminPanel::cmdMapEditor_Click()
{
    SendRequestEditMap();
}

void frmAdminPanel::cmdLocalWeather_Click()
{
    SendRequestWeather();
}

void RequestOrShowNpcList()
{
    // NPC list data already on hand is shown at once, with no request.
    if (NpcListLoaded) {
        ShowNpcList();
        return;
    }
    // Off until the list has arrived ("8f"), so the request goes out once.
    if (platform::forms::isLoaded<frmAdminPanel>())
        platform::forms::get<frmAdminPanel>().cmdNPCList->setEnabled(false);
    // Sent whether or not the panel is loaded. The button is only disabled when the panel exists.
    SendNpcListDataRequest();
}

void ShowAdminPanel()
{
    platform::forms::get<frmAdminPanel>().showModeless(&platform::forms::get<frmMainVelmora>());
}

// Returns the panel only when it is loaded and visible, checking isLoaded before get. Otherwise
// returns null.
frmAdminPanel* ShownAdminPanel()
{
    if (!platform::forms::isLoaded<frmAdminPanel>())
        return nullptr;
    frmAdminPanel& panel = platform::forms::get<frmAdminPanel>();
    return panel.isVisible() ? &panel : nullptr;
}

} // namespace velmora
