/*
 * Keeps the client side of guilds: rank checks and member commands that end in social requests,
 * the guild window's lists, shop and sale lines, the experience bar, and capture-area texts. Seat
 * reads go through seatOf, which turns a rank and a 1-based seat into name and tax pointers inside
 * MyGuild, or into nothing when the table lacks that seat; openSeats and the fill functions build
 * on it. The fill functions write into the guild window, the buy window and the sell dialog
 * through platform::forms::get, so MyGuild or BrowsedGuildShop must already hold the new data.
 * GuildBankDepositMode is shared with the deposit dialog, which reads it at open.
 */
#include "client/ui/guild/modGuild.h"

#include "client/net/modClientTCP.h"
#include "client/net/modSocialRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/GuildRanks.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "client/records/modStrMath.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modChatOutput.h"
#include "client/ui/game/modItemTexts.h"
#include "client/ui/guild/frmGuild.h"
#include "client/ui/guild/frmGuildBuy.h"
#include "client/ui/guild/frmGuildSellItem.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/sys/StateReset.h"

#include <QLocale>
#include <algorithm>
#include <cctype>

namespace velmora {

bool GuildBankDepositMode = false;
VELMORA_STATE_RESET(modGuild, GuildBankDepositMode);

namespace {

// These numbers are passed straight to AddChatLine. Promotion refusals go to kGuildChannel, and
// removal and name-lookup refusals go to kActionChannel.
constexpr int kRefusalColour = 15;
constexpr int kGuildChannel = 5;
constexpr int kActionChannel = 7;
// Above this limit the experience bar stops dividing doubles and uses the digit-string share.
constexpr double kFloatLimit = 2147366918;
// Characters of the experience text handed to its label: far more than its one line can show.
constexpr std::size_t kExpTextShown = 4096;

frmGuild& guildWindow()
{
    return platform::forms::get<frmGuild>();
}

QString qt(std::string_view text)
{
    return platform::toUnicode(text);
}

// The name, tax and permission of seat `seat` (1-based) of a rank 0..3; nullptr outside the tables.
struct SeatView {
    FixedText<20>* name = nullptr;
    double* tax = nullptr;
};

// The founder has a single seat, so the seat argument is ignored for that rank. Any rank number
// not listed gives an empty view.
SeatView seatOf(int rank, int seat)
{
    switch (rank) {
    case GuildRankTrainee:
        if (MyGuild.Trainee.contains(seat))
            return {&MyGuild.Trainee[seat].Name, &MyGuild.Trainee[seat].Tax};
        break;
    case GuildRankMember:
        if (MyGuild.Member.contains(seat))
            return {&MyGuild.Member[seat].Name, &MyGuild.Member[seat].Tax};
        break;
    case GuildRankCommander:
        if (MyGuild.Commander.contains(seat))
            return {&MyGuild.Commander[seat].Name, &MyGuild.Commander[seat].Tax};
        break;
    case GuildRankGeneral:
        if (MyGuild.General.contains(seat))
            return {&MyGuild.General[seat].Name, &MyGuild.General[seat].Tax};
        break;
    case GuildRankFounder:
        return {&MyGuild.Founder.Name, &MyGuild.Founder.Tax};
    default:
        break;
    }
    return {};
}

// The open seats of the ranks in `order`, as (rank, seat, trimmed name).
struct OpenSeat {
    int rank;
    int seat;
    std::string name;
};

std::vector<OpenSeat> openSeats(std::initializer_list<int> order)
{
    std::vector<OpenSeat> seats;
    for (int rank : order) {
        // Seats the table lacks are skipped, but blank names are kept, so callers skip those
        // themselves.
        for (int seat = 1; seat <= GetGuildRankCapacity(rank); ++seat) {
            SeatView v = seatOf(rank, seat);
            if (v.name)
                seats.push_back({rank, seat, v.name->trimmed()});
        }
    }
    return seats;
}

void refuse(const char* text, int channel)
{
    AddChatLine(text, kRefusalColour, channel);
}

bool allDigits(const std::string& text)
{
    // Empty text is not all digits, so an empty next-level value gives no bar.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Ranks and seats

bool CanChangeGuildMotd(std::int32_t player)
{
    // Any non-zero permission allows the change.
    return GetGuildPermissionOfPlayer(player) != 0;
}

// Each higher own rank reaches one rank number further, and demotion reaches one number further
// than promotion at every level. For example, a general may demote rank 2 but not promote it.
bool GuildMayPromote(int own, int rank)
{
    switch (own) {
    case GuildRankFounder:
        return rank >= 0 && rank <= 2;
    case GuildRankGeneral:
        return rank == 0 || rank == 1;
    case GuildRankCommander:
        return rank == 0;
    default:
        return false;
    }
}

bool GuildMayDemote(int own, int rank)
{
    switch (own) {
    case GuildRankFounder:
        return rank >= 0 && rank <= 3;
    case GuildRankGeneral:
        return rank >= 0 && rank <= 2;
    case GuildRankCommander:
        return rank == 0 || rank == 1;
    default:
        return false;
    }
}

void GuildPromote(std::uint8_t seat, std::int16_t rank)
{
    // The rank checked is the target's current seat rank; the own rank is looked up again on every
    // call.
    if (GuildMayPromote(GetGuildRankOfName(MyIndex), rank))
        SendPromoteGuildMember(seat, rank);
    else
        refuse("You aren't authorized for that!", kGuildChannel);
}

void GuildDemote(std::uint8_t seat, std::int16_t rank)
{
    if (GuildMayDemote(GetGuildRankOfName(MyIndex), rank))
        SendDemoteGuildMember(seat, rank);
    else
        refuse("You aren't authorized for that!", kGuildChannel);
}

void RemoveGuildMemberByName(std::string_view name)
{
    const int own = GetGuildRankOfName(MyIndex);
    const std::string wanted = platform::asciiLower(platform::trimBlanks(name));
    // Generals are searched too, unlike in promotion. The first seat in trainee-to-general order
    // whose name matches, ignoring ASCII letter case, decides.
    for (const OpenSeat& s : openSeats({GuildRankTrainee, GuildRankMember, GuildRankCommander, GuildRankGeneral})) {
        if (s.name.empty() || platform::asciiLower(s.name) != wanted)
            continue;
        // Removing a general needs the founder. Any other rank needs an own rank number at or
        // above GuildRankGeneral.
        const bool allowed = s.rank == GuildRankGeneral ? own == GuildRankFounder : own >= GuildRankGeneral;
        if (!allowed) {
            refuse("You're rank is not high enough!", kActionChannel);
            return;
        }
        SendRemoveGuildMember(static_cast<std::uint8_t>(s.seat), static_cast<std::int16_t>(s.rank));
        return;
    }
    refuse("There is no guild member with that name!", kActionChannel);
}

void PromoteOrDemoteMemberByName(std::string_view name, std::int16_t demote)
{
    // The wanted name is lowered but not trimmed of blanks, unlike in removal.
    const std::string wanted = platform::asciiLower(name);
    const std::vector<OpenSeat> seats = openSeats({GuildRankTrainee, GuildRankMember, GuildRankCommander});
    const OpenSeat* found = nullptr;
    // An exact name in any letter case wins; a prefix counts only when it fits one seat alone.
    for (const OpenSeat& s : seats) {
        if (!s.name.empty() && platform::asciiLower(s.name) == wanted) {
            found = &s;
            break;
        }
    }
    // A prefix must fit exactly one seat. For example, "al" with seats "Alba" and "Alric" fits two
    // and finds nobody, while with only "Alba" it picks that seat.
    if (!found && !wanted.empty()) {
        int fits = 0;
        for (const OpenSeat& s : seats) {
            if (s.name.size() >= wanted.size() && platform::asciiLower(s.name.substr(0, wanted.size())) == wanted) {
                found = &s;
                ++fits;
            }
        }
        if (fits != 1)
            found = nullptr;
    }
    if (!found) {
        refuse("There is no one in the guild with that name!", kActionChannel);
        return;
    }
    const auto seat = static_cast<std::uint8_t>(found->seat);
    const auto rank = static_cast<std::int16_t>(found->rank);
    if (demote != 0)
        GuildDemote(seat, rank);
    else
        GuildPromote(seat, rank);
}

void SetGuildRankSlot(std::uint8_t seat, std::int16_t rank, std::string_view name, double tax)
{
    // The founder's seat is forced to 1. An unknown rank, or a seat the table lacks, changes
    // nothing.
    SeatView v = seatOf(rank, rank == GuildRankFounder ? 1 : seat);
    if (!v.name)
        return;
    *v.name = name;
    *v.tax = tax;
}

std::int32_t FindPlayerOfExactName(std::string_view name)
{
    // An empty name never matches, not even a slot whose name is empty.
    if (name.empty())
        return 0;
    // Player slots run from 1 to HighIndex. The first in-use slot with exactly that name wins, and
    // 0 means no such player.
    for (std::int32_t i = 1; i <= HighIndex; ++i) {
        if (IsPlayerSlotInUse(i) && GetPlayerName(i) == name)
            return i;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------------
// The guild window

bool GuildWindowShown()
{
    // isLoaded is checked first, so visibility is only asked of a loaded window.
    return platform::forms::isLoaded<frmGuild>() && guildWindow().isVisible();
}

bool InOwnGuildRoom()
{
    const std::int32_t g = CurrentMap.Guild;
    // The room's guild acronym, trimmed, is compared with the player's guild name. A guild number
    // not in the list is never the own room.
    return GuildList.contains(g) && trimBlanks(GuildList[g].Acronym) == GetPlayerGuildName(MyIndex);
}

std::string GetGuildName()
{
    return MyGuild.Name.trimmed();
}

void ShowGuildAcronym()
{
    frmGuild& w = guildWindow();
    w.lblGuildName->setText(qt(MyGuild.Name.trimmed()));
    w.lblGuildHyph->setText(qt(trimBlanks(MyGuild.Acronym)));
}

void OpenGuildWindow()
{
    frmGuild& w = guildWindow();
    // A blank guild name means the player has no guild.
    if (!GetGuildName().empty()) {
        w.LoadIt();
        ShowGuildAcronym();
        ShowGuildMotd();
        ShowGuildExperienceBar();
        FillGuildTradeList();
        FillGuildBankList();
        FillGuildInventoryList();
        FillGuildRankLists();
        // The empty panel lies above the main one: a window that showed it before the player had a guild
        // (joined, founded, or another character since) must not keep covering the guild.
        w.picGuildNone->hide();
        w.picMain->show();
    } else {
        // Likewise a former guild's panels must not show through or above the empty one.
        for (platform::PictureBox* panel : {w.picMain, w.picMembers, w.picBank, w.picShop})
            panel->hide();
        w.picGuildNone->show();
    }
}

void ShowGuildMotd()
{
    guildWindow().txtGuildMOTD->setText(qt(trimBlanks(MyGuild.Motd)));
}

std::string GuildTaxText(double tax)
{
    // The system locale picks the decimal mark, grouping is off, and up to 15 significant digits
    // are kept. So 12.5 shows as "12.5%" (or "12,5%" under a comma locale) and 1234 as "1234%".
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return platform::fromUnicode(locale.toString(tax, 'g', 15)) + "%";
}

void ShowRankOnlineMarks(int seat, int rank)
{
    // Only rank numbers 0 through GuildRankGeneral have seat marks here; the founder's mark is set
    // in FillGuildRankLists.
    if (rank < 0 || rank > GuildRankGeneral)
        return;
    SeatView v = seatOf(rank, seat);
    frmGuild& w = guildWindow();
    // The window's seat index is 0-based, so seat 1 is mark 0.
    platform::PictureBox* mark = w.seatOnline(seat - 1, rank);
    if (!v.name || !mark)
        return;
    // Online means a player slot holds exactly this trimmed name.
    const bool online = FindPlayerOfExactName(v.name->trimmed()) != 0;
    mark->setPicture((online ? w.picOnline : w.picOffline)->picture());
    mark->show();
}

void FillGuildRankLists()
{
    frmGuild& w = guildWindow();
    // A pending temporary name is a selection to restore. The current selection is cleared, and
    // reselect puts it back on the row whose caption equals that name.
    if (!w.getTempName().empty())
        w.DeSelectMember();
    w.SizeMemberList();

    // Only the first label that matches is reselected, because the temporary name is erased there.
    const auto reselect = [&w](SeatLabel* l, int index, int rank) {
        if (!w.getTempName().empty() && platform::fromUnicode(l->Caption()) == w.getTempName()) {
            w.SelectSpecific(index, rank);
            w.eraseTempName();
        }
    };

    const std::string founder = MyGuild.Founder.Name.trimmed();
    w.lblGuildFounder->setText(qt(founder));
    reselect(w.lblGuildFounder, 0, GuildRankFounder);
    w.imgFounderOnline->setPicture(
        (FindPlayerOfExactName(founder) != 0 ? w.picOnline : w.picOffline)->picture());
    w.imgFounderOnline->show();
    w.lblGuildFounderTax->setText(qt(GuildTaxText(MyGuild.Founder.Tax)));

    // Rows are walked up to the window's fixed seat counts; rows past the rank's current capacity
    // are hidden below.
    const std::pair<int, int> ranks[] = {{GuildRankGeneral, GuildGeneralSeats},
                                         {GuildRankCommander, GuildCommanderSeats},
                                         {GuildRankMember, GuildMemberSeats},
                                         {GuildRankTrainee, GuildTraineeSeats}};
    for (const auto& [rank, seats] : ranks) {
        const int capacity = GetGuildRankCapacity(rank);
        for (int seat = 1; seat <= seats; ++seat) {
            SeatLabel* name = w.seatLabel(seat - 1, rank);
            platform::ClickLabel* tax = w.seatTax(seat - 1, rank);
            platform::PictureBox* mark = w.seatOnline(seat - 1, rank);
            // Only member rows carry the MOTD permission mark.
            RightMark* right = rank == GuildRankMember ? w.lblGuildMemberMOTD.find(seat - 1) : nullptr;
            if (!name || !tax || !mark)
                continue; // the member rows not made yet
            // The right marks follow their rows, so no mark lies beyond the box of the open seats.
            if (seat > capacity) {
                mark->hide();
                name->hide();
                tax->hide();
                if (right) {
                    right->setText(QString());
                    right->hide();
                }
                continue;
            }
            name->show();
            tax->show();
            if (right)
                right->show();
            const SeatView v = seatOf(rank, seat);
            const std::string holder = v.name->trimmed();
            if (holder.empty()) {
                // A selected seat that the server emptied keeps no selection: no blank selected strip and no
                // frame naming someone who left the seat.
                if (name->BackColor == w.getSelColor())
                    w.DeSelectMember();
                name->setText(QString());
                mark->hide();
                tax->setText(QString());
                if (right)
                    right->setText(QString());
                continue;
            }
            name->setText(qt(holder));
            reselect(name, seat - 1, rank);
            ShowRankOnlineMarks(seat, rank);
            if (right) {
                right->setFont(QFont(QStringLiteral("WingDings")));
                // A MotdPermission of 1 picks one WingDings glyph and any other value picks the
                // other; both are single-byte codes turned into Unicode.
                right->setText(QString(QChar(platform::cp1252ToUnicode(MyGuild.Member[seat].MotdPermission == 1 ? 254 : 168))));
            }
            tax->setText(qt(GuildTaxText(*v.tax)));
        }
    }
}

void FillGuildBankList()
{
    platform::ListBox* list = guildWindow().lstBank;
    list->Clear();
    // Every bank slot gets a line, empty ones too, and the first row is selected afterwards.
    for (int slot = 1; slot <= GuildBankSlotCount; ++slot) {
        const std::int32_t item = GetGuildBankItem(slot);
        const std::string name = Items.contains(item) ? Items[item].Name.trimmed() : std::string();
        list->AddItem(qt(ItemSlotLine(slot, item, GetGuildBankValue(slot), false, name)));
    }
    list->setListIndex(0);
}

namespace {

// The own inventory as the guild lists write it, one line per slot.
std::vector<std::string> ownInventoryLines()
{
    std::vector<std::string> lines;
    for (std::int32_t slot = 1; slot <= InventorySlotCount; ++slot) {
        const std::int32_t item = GetPlayerInvItem(MyIndex, slot);
        const std::string name = Items.contains(item) ? Items[item].Name.trimmed() : std::string();
        // The worn flag is passed for each slot, so ItemSlotLine can mark equipped items.
        lines.push_back(ItemSlotLine(slot, item, GetPlayerInvValue(MyIndex, slot), IsWornArmourWeaponHelmOrShield(slot),
                                     name));
    }
    return lines;
}

// Shared by the guild window's lists and the sell drop-down. Each fill clears the list first and
// selects row 0 at the end.
template <class List> void fillLines(List* list, const std::vector<std::string>& lines)
{
    list->Clear();
    for (const std::string& line : lines)
        list->AddItem(qt(line));
    list->setListIndex(0);
}

} // namespace

void FillGuildInventoryList()
{
    fillLines(guildWindow().lstInv, ownInventoryLines());
}

// ---------------------------------------------------------------------------------------------------
// Shops

std::string GuildSaleLine(int i, std::int32_t item, std::int32_t value, std::int32_t dur, std::int32_t price,
                          bool buyWindow)
{
    const std::string n = std::to_string(i);
    // An item number below 1 is an empty slot: the buy window shows just the number, while the
    // guild's own list shows "Empty Slot".
    if (item < 1)
        return buyWindow ? n + ": " : "Empty Slot";
    if (!Items.contains(item))
        return n + ": <n/a>";
    const ItemRecord& definition = Items[item];
    const std::string name = definition.Name.trimmed();
    // Item 1's name is the currency word; without item 1 the price has no unit text.
    const std::string currency = Items.contains(1) ? Items[1].Name.trimmed() : std::string();
    const std::string tail = ") for " + std::to_string(price) + " " + currency;
    // Types 1 to 4 show durability and type 26 shows charges, each out of Data1; any other type
    // shows its amount. For example, slot 3 holding 5 Arrow priced 20, with item 1 named Gold,
    // reads "3: 5 Arrow for 20 Gold".
    if (definition.Type >= 1 && definition.Type <= 4)
        return n + ": A " + name + " (dur " + std::to_string(dur) + "/" + std::to_string(definition.Data1) + tail;
    if (definition.Type == 26)
        return n + ": A " + name + " (chrg " + std::to_string(dur) + "/" + std::to_string(definition.Data1) + tail;
    return n + ": " + std::to_string(value) + " " + name + " for " + std::to_string(price) + " " + currency;
}

void FillGuildTradeList()
{
    std::vector<std::string> lines;
    // Trade slots are indexed from 1 to GuildTradeSlotCount, matching the row-plus-one rule of the
    // buy window.
    for (int i = 1; i <= GuildTradeSlotCount; ++i) {
        const GuildTradeSlot& s = MyGuild.Trade[i];
        lines.push_back(GuildSaleLine(i, s.Item, s.Value, s.Dur, s.Price, false));
    }
    fillLines(guildWindow().lstGuildTrade, lines);
}

void ShowGuildShop()
{
    frmGuildBuy& w = platform::forms::get<frmGuildBuy>();
    // The gold title and its shadow get the same text.
    const QString title = qt(BrowsedGuildShop.GuildName.trimmed() + " Guild Shop");
    w.lblGuildShop->setText(title);
    w.lblGuildShopBG->setText(title);
    std::vector<std::string> lines;
    for (int i = 1; i <= GuildTradeSlotCount; ++i) {
        const GuildTradeSlot& s = BrowsedGuildShop.Slot[i];
        lines.push_back(GuildSaleLine(i, s.Item, s.Value, s.Dur, s.Price, true));
    }
    fillLines(w.lstGuildTrade, lines);
}

void FillGuildSellItemList()
{
    fillLines(platform::forms::get<frmGuildSellItem>().cmbItemGive, ownInventoryLines());
}

void ShowCaptureAreaOwner()
{
    frmMainVelmora& g = platform::forms::get<frmMainVelmora>();
    // A guild number outside the guild list means no guild, as the tag's own rule reads it.
    if (IncomingMap.Guild != 0 && GuildList.contains(CurrentMap.Guild)) {
        g.lblGuildShop->setCaption(qt(trimBlanks(GuildList[CurrentMap.Guild].Acronym)));
        g.imgGuildShop->show();
        g.lblGuildShop->show();
    } else {
        g.imgGuildShop->hide();
        g.lblGuildShop->hide();
        ClearGuildShop();
    }
}

// ---------------------------------------------------------------------------------------------------
// Experience bar

int GuildExpFillWidth(const std::string& exp, const std::string& next, int width)
{
    // Before the first experience message, or a next level of 0: no share to draw.
    if (!allDigits(next) || next.find_first_not_of('0') == std::string::npos || width <= 0)
        return 0;
    const double e = platform::numericValue(exp);
    const double n = platform::numericValue(next);
    double fill = 0;
    if (e <= kFloatLimit && n <= kFloatLimit) {
        // Within the limit, the fractions on both sides are cut off before dividing. For example,
        // exp 250 of 1000 on a bar 433 wide gives 108.25, which the int cast below turns into 108.
        fill = std::trunc(e) / std::trunc(n) * width;
    } else if (allDigits(exp)) {
        // Values of any length: the digit counts and leading digits decide, in time linear in the lengths.
        fill = StrScaledShare(exp, next, width);
    }
    // Exp above the next level fills the whole width and never more.
    return static_cast<int>(std::clamp(fill, 0.0, double(width)));
}

void ShowGuildExperienceBar()
{
    frmGuild& w = guildWindow();
    w.lblGuildLevel->setText(QString::number(MyGuild.Level));
    // The text is one line in a label 433 pixels wide, so nothing past its first few thousand characters can be
    // seen; handing the label only that start keeps every repaint from laying out megabytes of digits.
    std::string text = MyGuild.Exp.substr(0, kExpTextShown);
    text += " / ";
    text += std::string_view(MyGuild.NextExp).substr(0, kExpTextShown);
    // The joined text is cut again, so an exp already 4096 characters long shows without the
    // separator or the next value.
    text.resize(std::min(text.size(), kExpTextShown));
    w.lblGuildExp->setText(qt(text));
    const int width = w.picExpOut->width();
    // The inner bar starts at 0,0 inside the outer box and takes its full height; only its width
    // shows the share.
    w.picExpIn->setGeometry(0, 0, GuildExpFillWidth(MyGuild.Exp, MyGuild.NextExp, width), w.picExpOut->height());
}

// ---------------------------------------------------------------------------------------------------
// Capture areas

std::string CaptureTimeText(std::int32_t seconds, std::string_view name)
{
    // Widened to 64 bits before the arithmetic. For example, 90061 seconds reads "[1d:1h:1m:1s]".
    // C++ division truncates toward zero, so a negative count gives negative parts such as
    // "[0d:0h:-1m:-1s]" for -61.
    const std::int64_t t = seconds;
    return "[" + std::to_string(t / 86400) + "d:" + std::to_string((t % 86400) / 3600) + "h:" +
           std::to_string((t % 3600) / 60) + "m:" + std::to_string(t % 60) + "s] by " + std::string(name);
}

// Hours and minutes appear only when non-zero, seconds always, and a negative count shows 0 secs.
// For example, 3661 gives "1 hr 1 min 1 sec" and 7200 gives "2 hrs 0 secs".
std::string HoldAllCountdownText(std::int64_t r)
{
    std::int64_t h = 0;
    std::int64_t m = 0;
    if (r >= 3600) {
        h = r / 3600;
        r %= 3600;
    }
    if (r >= 60) {
        m = r / 60;
        r %= 60;
    }
    if (r < 1)
        r = 0;
    std::string text;
    if (h > 0)
        text += std::to_string(h) + (h == 1 ? " hr " : " hrs ");
    if (m > 0)
        text += std::to_string(m) + (m == 1 ? " min " : " mins ");
    return text + std::to_string(r) + (r == 1 ? " sec" : " secs");
}

std::string GuildListName(std::int32_t g)
{
    // A number not in the guild list gives an empty name.
    return GuildList.contains(g) ? trimBlanks(GuildList[g].Name) : std::string();
}

} // namespace velmora
