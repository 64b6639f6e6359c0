/*
 * Keeps the staff ban list window, whose rows show ban entries; BanListRows records each row's
 * entry number at the row's own position, so a click or a lift goes from list row to BanEntries
 * index through it. Form_Load disables the buttons and shows or hides controls by staff level.
 * Rows then come in through addBanRow, and banListComplete turns the buttons on. Show All and
 * Search rebuild the rows from BanEntries through listEntries, which also moves the progress bar.
 * Lifting one ban or wiping the list only sends a request; lifting also blanks the row's text and
 * the local entry.
 */
#include "client/admin/frmBanlist.h"

#include "client/admin/TypedText.h"
#include "client/net/modClientTCP.h"
#include "client/net/modSocialRequests.h"
#include "client/net/modStaffRequests.h"
#include "client/records/BanRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiFonts.h"

#include <array>

namespace velmora {

namespace build = platform::build;

namespace {

// The searchable fields, in the order of the search list; the last three only for the highest staff level.
struct SearchField {
    const char* caption;
    // Member pointer into BanEntry, so one search loop can read whichever text field the chosen
    // list entry names.
    std::string BanEntry::*field;
};
constexpr std::array<SearchField, 8> kSearchFields{{
    {"Account", &BanEntry::Account},
    {"Character", &BanEntry::Character},
    {"Banner", &BanEntry::Banner},
    {"Reason", &BanEntry::Reason},
    {"IP Address", &BanEntry::IP},
    {"HD", &BanEntry::HD},
    {"MAC", &BanEntry::MAC},
    {"Key", &BanEntry::Key},
}};
// The first five entries (Account to IP Address) are offered at every level, and Form_Load adds
// the rest above level 4, so the drop-down index always equals the kSearchFields index.
constexpr int kAlwaysSearchable = 5;

// Read afresh at each use, so a change of level shows at the next load or click.
std::int32_t ownAccess()
{
    return GetPlayerAccess(MyIndex);
}

// Example: entry 7 with account "ab" and character "cd" gives "7: ab/cd", the Cp1252 texts
// converted to Unicode for the list.
QString banRow(std::int32_t n)
{
    const BanEntry& e = BanEntries[n];
    return QString::number(n) + QStringLiteral(": ") + platform::toUnicode(e.Account + "/" + e.Character);
}

} // namespace

frmBanlist::frmBanlist()
{
    build::window(this, "frmBanlist", "Velmora (Banlist)", 9720, 6480, platform::designFont("Arial", 11));
    lstBans = build::listBox(this, "lstBans", {120, 120, 3000, 5640});
    build::label(this, "Label4", "Banned", {3300, 150, 1140, 285});
    lblDate = build::label(this, "lblDate", "", {4560, 150, 5040, 285});
    // One read-only detail line: the label sits 30 twips below its box's top to line up with the
    // box text, and labelOut hands back the label for the three lines Form_Load hides below level
    // 5.
    const auto field = [this](const char* labelName, const char* caption, const char* boxName, int top,
                              QLabel** labelOut = nullptr) {
        QLabel* l = build::label(this, labelName, caption, {3300, top + 30, 1140, 285});
        if (labelOut)
            *labelOut = l;
        platform::TextBox* box = build::textBox(this, boxName, {4560, top, 5040, 345});
        box->setReadOnly(true);
        return box;
    };
    txtAccount = field("lblAccount", "Account:", "txtAccount", 510);
    txtCharacter = field("lblCharacter", "Character:", "txtCharacter", 900);
    txtIP = field("lblIP", "IP Address:", "txtIP", 1290);
    txtHD = field("lblHD", "HD:", "txtHD", 1680, &lblHD);
    txtMAC = field("lblMAC", "MAC:", "txtMAC", 2070, &lblMAC);
    txtKey = field("lblKey", "Key:", "txtKey", 2460, &lblKey);
    txtBanner = field("lblBanner", "Banned by:", "txtBanner", 2850);
    build::label(this, "lblReason", "Reason:", {3300, 3270, 1140, 285});
    txtReason = build::textArea(this, "txtReason", {4560, 3240, 5040, 900});
    txtReason->setLocked(true);

    frmSearch = build::frame(this, "frmSearch", "Search", {3300, 4230, 6300, 1530});
    cmbSearchType = build::dropDown(frmSearch, "cmbSearchType", {120, 300, 1560, 345});
    txtFind = build::textBox(frmSearch, "txtFind", {1800, 300, 3240, 345});
    cmdSearch = build::button(frmSearch, "cmdSearch", "Search", {5160, 285, 1020, 375});
    pbSearch = build::progressBar(frmSearch, "pbSearch", {120, 780, 6060, 255});
    lblSearchFinish = build::label(frmSearch, "lblSearchFinish", "", {120, 1110, 6060, 285});

    cmdShowAll = build::button(this, "cmdShowAll", "Show All", {120, 5940, 1560, 405});
    cmdDelete = build::button(this, "cmdDelete", "Delete", {1800, 5940, 1560, 405});
    cmdDeleteAll = build::button(this, "cmdDeleteAll", "Delete ALL", {3480, 5940, 1560, 405});
    cmdClose = build::button(this, "cmdClose", "Close", {8040, 5940, 1560, 405});

    lstBans->onClick = [this] { lstBans_Click(); };
    cmdDelete->onClick = [this] { cmdDelete_Click(); };
    cmdDeleteAll->onClick = [this] { cmdDeleteAll_Click(); };
    cmdShowAll->onClick = [this] { cmdShowAll_Click(); };
    cmdSearch->onClick = [this] { cmdSearch_Click(); };
    cmdClose->onClick = [this] { cmdClose_Click(); };
}

void frmBanlist::Form_Load()
{
    lblSearchFinish->setText(QStringLiteral("Loading ban list..."));
    // The buttons stay off until banListComplete, so nothing acts on a list that is still
    // arriving.
    for (QWidget* control :
         std::initializer_list<QWidget*>{cmdDeleteAll, cmdShowAll, cmdDelete, cmdSearch, cmbSearchType})
        control->setEnabled(false);
    // Level 5 and up sees the machine-identity lines and the wipe button; lifting is shown from
    // level 2.
    const bool highest = ownAccess() >= 5;
    for (QWidget* control : std::initializer_list<QWidget*>{cmdDeleteAll, lblHD, lblMAC, lblKey, txtHD, txtMAC, txtKey})
        control->setVisible(highest);
    cmdDelete->setVisible(ownAccess() >= 2);
    cmbSearchType->Clear();
    // Above level 4 all eight fields are offered, else the first five, with Account preselected at
    // index 0.
    const int offered = ownAccess() > 4 ? int(kSearchFields.size()) : kAlwaysSearchable;
    for (int i = 0; i < offered; ++i)
        cmbSearchType->AddItem(QString::fromLatin1(kSearchFields[std::size_t(i)].caption));
    cmbSearchType->setListIndex(0);
}

void frmBanlist::ClearBanEntry(std::int32_t index)
{
    if (BanEntries.contains(index))
        BanEntries[index] = BanEntry{};
}

void frmBanlist::clearRows()
{
    lstBans->Clear();
    // List and BanListRows restart together; addBanRow relies on BanListRows holding only element
    // 0 afterwards.
    BanListRows.resetToOne();
}

void frmBanlist::addBanRow(std::int32_t n)
{
    lstBans->AddItem(banRow(n));
    // Trace after clearRows: the first row is 0 and element 0 exists, so it is written at once;
    // row 1 finds last() 0 < 1 and grows BanListRows to 1. If growTo refuses (BanEntryCap is its
    // limit), the row stays listed without an entry number, and lstBans_Click and cmdDelete_Click
    // ignore it.
    const int row = lstBans->ListCount() - 1;
    // One element more for every row past the first, each holding its row's entry.
    if (BanListRows.last() < row && !BanListRows.growTo(row, BanEntryCap))
        return;
    BanListRows[row] = n;
}

void frmBanlist::banListComplete()
{
    lblSearchFinish->setText(QString());
    for (QWidget* control :
         std::initializer_list<QWidget*>{cmdDeleteAll, cmdShowAll, cmdDelete, cmdSearch, cmbSearchType})
        control->setEnabled(true);
}

void frmBanlist::lstBans_Click()
{
    const int row = lstBans->ListIndex();
    // Rows without a recorded entry number, or pointing outside BanEntries, are ignored and the
    // previous details stay shown.
    if (row < 0 || !BanListRows.contains(row) || !BanEntries.contains(BanListRows[row]))
        return;
    const BanEntry& e = BanEntries[BanListRows[row]];
    // Example: Date "x" with Expires "y" shows "x (expires y)"; an empty Expires shows the date
    // alone.
    std::string date = e.Date;
    if (!e.Expires.empty())
        date += " (expires " + e.Expires + ")";
    lblDate->setText(platform::toUnicode(date));
    txtAccount->setText(platform::toUnicode(e.Account));
    txtCharacter->setText(platform::toUnicode(e.Character));
    txtBanner->setText(platform::toUnicode(e.Banner));
    txtReason->setText(platform::toUnicode(e.Reason));
    txtIP->setText(platform::toUnicode(e.IP));
    // Below level 5 the three machine-identity boxes are hidden and left as they were.
    if (ownAccess() > 4) {
        txtHD->setText(platform::toUnicode(e.HD));
        txtMAC->setText(platform::toUnicode(e.MAC));
        txtKey->setText(platform::toUnicode(e.Key));
    }
    // Staff of level 2 are offered their own bans only; the server decides.
    cmdDelete->setEnabled(e.Banner == GetPlayerName(MyIndex) || ownAccess() >= 3);
}

void frmBanlist::cmdDelete_Click()
{
    const int row = lstBans->ListIndex();
    if (row < 0 || !BanListRows.contains(row))
        return;
    // A lift that cannot go out leaves the row and the entry as they are.
    if (!SocketIsOpen())
        return;
    const std::int32_t n = BanListRows[row];
    SendDeleteBan(std::to_string(n));
    // The row stays but shows only "n:", and the local entry is blanked, so a later Show All skips
    // it because its Account is empty.
    lstBans->setList(row, QString::number(n) + QStringLiteral(":"));
    ClearBanEntry(n);
}

void frmBanlist::cmdDeleteAll_Click()
{
    // The level is checked again behind the hidden button; only SendBanDestroy goes out after a
    // Yes, and the local list is left as it is.
    if (ownAccess() <= 4)
        return;
    if (platform::MsgBox(
            QStringLiteral("Are you sure you wish to completely wipe the banlist? This action cannot be undone!"),
            platform::MsgButtons::YesNo, platform::MsgIcon::None,
            QStringLiteral("Velmora")) == platform::MsgResult::Yes)
        SendBanDestroy();
}

template <class Match> void frmBanlist::listEntries(const Match& matches)
{
    clearRows();
    // Walks entries 0 through last() inclusive while the bar's maximum is last(), so the extra
    // step is held at the maximum. Example: last() 3 gives four checks and bar values 1, 2, 3, 3.
    for (std::int32_t i = 0; i <= BanEntries.last(); ++i) {
        if (matches(BanEntries[i]))
            addBanRow(i);
        if (pbSearch->Value() < pbSearch->Max())
            pbSearch->setValue(pbSearch->Value() + 1);
    }
}

void frmBanlist::cmdShowAll_Click()
{
    lblSearchFinish->setText(QString());
    pbSearch->setMin(0);
    pbSearch->setMax(BanEntries.last());
    pbSearch->setValue(0);
    // An entry counts as present while its Account is non-empty, so entries blanked by
    // ClearBanEntry drop out.
    listEntries([](const BanEntry& e) { return !e.Account.empty(); });
}

void frmBanlist::cmdSearch_Click()
{
    lblSearchFinish->setText(QString());
    pbSearch->setMin(0);
    pbSearch->setMax(BanEntries.last());
    pbSearch->setValue(0);
    // The trimmed text is written back into the box, so the box shows exactly what was searched
    // for.
    txtFind->setText(admin::trimmedBlanks(txtFind->Text()));
    const QString wanted = txtFind->Text();
    if (wanted.isEmpty()) {
        platform::MsgBox(QStringLiteral("Please enter a search key!"), platform::MsgButtons::OkOnly,
                         platform::MsgIcon::Exclamation, QStringLiteral("Velmora"));
        return;
    }
    const int position = cmbSearchType->ListIndex();
    // Guards against no selection (-1) as well as an index past the table.
    if (position < 0 || position >= int(kSearchFields.size()))
        return;
    std::string BanEntry::*field = kSearchFields[std::size_t(position)].field;
    // Case-insensitive substring match on the Unicode form of the chosen field, the member pointer
    // picking that field in each entry.
    listEntries([&](const BanEntry& e) { return platform::toUnicode(e.*field).contains(wanted, Qt::CaseInsensitive); });
    lblSearchFinish->setText(QStringLiteral("Finished searching."));
}

void frmBanlist::cmdClose_Click()
{
    platform::unloadForm(this);
}

void OpenBanList()
{
    frmBanlist& window = platform::forms::get<frmBanlist>();
    window.showModeless(&platform::forms::get<frmMainVelmora>());
    // Rows are emptied after showing; they come back through addBanRow or Show All.
    window.clearRows();
}

frmBanlist* ShownBanList()
{
    // isLoaded is asked first so a form not loaded gives nullptr at once; a loaded but hidden or
    // unloading window also gives nullptr.
    if (!platform::forms::isLoaded<frmBanlist>())
        return nullptr;
    frmBanlist& window = platform::forms::get<frmBanlist>();
    return window.isVisible() && !window.isUnloaded() ? &window : nullptr;
}

} // namespace velmora
