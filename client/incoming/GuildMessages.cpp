/*
 * Keeps the client's copy of the own guild, the guild list and the browsed guild shop in step with
 * the server's guild messages, and redraws whichever guild window is up. Handlers that carry many
 * slots read every field into local lists first and only then overwrite MyGuild, so a bad field
 * leaves the earlier record whole. Redraws differ by window: rank lists redraw only while the
 * guild window is shown, and bank lists while it is merely loaded. The shop list redraws only
 * while the buy window is visible.
 */
#include "client/incoming/GuildMessages.h"

#include "client/core/modGameLogic.h"
#include "client/incoming/IncomingChecks.h"
#include "client/records/GuildRanks.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modChatOutput.h"
#include "client/ui/guild/frmCreateGuild.h"
#include "client/ui/guild/frmGuild.h"
#include "client/ui/guild/frmGuildBuy.h"
#include "client/ui/guild/frmGuildNewMOTD.h"
#include "client/ui/guild/modGuild.h"
#include "platform/sys/Cp1252.h"

#include <array>
#include <vector>

namespace velmora {

namespace {

bool buyWindowShown()
{
    return platform::forms::isLoaded<frmGuildBuy>() && platform::forms::get<frmGuildBuy>().isVisible();
}

void refreshRankListsIfShown()
{
    if (GuildWindowShown())
        FillGuildRankLists();
}

// The bank lists follow the storage while the guild window is loaded, shown or not; opening it fills them.
void refreshBankListsIfLoaded()
{
    if (!platform::forms::isLoaded<frmGuild>())
        return;
    FillGuildBankList();
    FillGuildInventoryList();
}

// Four int32 fields from `first` as one sale slot.
GuildTradeSlot readTradeSlot(const IncomingFields& f, std::size_t first)
{
    // Fields first..first+3 map in the order GuildTradeSlot declares them. Sale offers use 1..4,
    // 5..8 and so on, while the browsed shop starts at 3 after its name and guild number.
    return {f.int32(first), f.int32(first + 1), f.int32(first + 2), f.int32(first + 3)};
}

// The player stands on a map of the own guild, whose shop is the one browsed there.
bool onOwnGuildMap()
{
    const std::int32_t g = CurrentMap.Guild;
    // Acronyms are compared with blanks trimmed, and a guild number absent from GuildList never
    // matches.
    return GuildList.contains(g) && trimBlanks(GuildList[g].Acronym) == trimBlanks(MyGuild.Acronym);
}

void storeMotd(const IncomingFields& f)
{
    MyGuild.Motd = f.trimmed(1);
    if (GuildWindowShown())
        platform::forms::get<frmGuild>().txtGuildMOTD->setText(platform::toUnicode(MyGuild.Motd));
}

} // namespace

void HandleGuildCreateOffer(const IncomingFields& f)
{
    // The token is kept for the create dialog, which opens without blocking the main window and is
    // raised above it.
    GuildCreateToken = f.int32(1);
    auto& dialog = platform::forms::get<frmCreateGuild>();
    dialog.showModeless(&platform::forms::get<frmMainVelmora>());
    dialog.QWidget::raise();
}

void HandleGuildName(const IncomingFields& f)
{
    const std::string name = f.trimmed(1);
    const std::string acronym = f.trimmed(2);
    MyGuild.Name = name;
    MyGuild.Acronym = acronym;
    // A guild window left open on "You are not in a guild!" shows the guild the player has just joined or founded.
    if (!name.empty() && GuildWindowShown() && platform::forms::get<frmGuild>().picGuildNone->isVisible())
        OpenGuildWindow();
}

void HandleGuildRoster(const IncomingFields& f)
{
    // Every field is read before anything is stored; the seats read are those open at the level held now.
    const std::string founder = f.trimmed(1);
    const double founderTax = f.strictNumber(2);
    struct Seat {
        std::string name;
        std::uint8_t permission;
        double tax;
    };
    // Seat counts per rank come from GetGuildRankCapacity at the current level, so the field
    // layout depends on them. Members take three fields (name, MOTD right, tax) and other ranks
    // two. For example, with two general seats, generals use 3..6 and commanders start at 7.
    std::array<std::vector<Seat>, 4> seats; // by rank 3, 2, 1, 0
    std::size_t i = 3;
    const int order[] = {GuildRankGeneral, GuildRankCommander, GuildRankMember, GuildRankTrainee};
    for (std::size_t r = 0; r < 4; ++r) {
        for (int k = 1; k <= GetGuildRankCapacity(order[r]); ++k) {
            if (order[r] == GuildRankMember) {
                seats[r].push_back({f.trimmed(i), f.byte(i + 1), f.strictNumber(i + 2)});
                i += 3;
            } else {
                seats[r].push_back({f.trimmed(i), 0, f.strictNumber(i + 1)});
                i += 2;
            }
        }
    }
    // Stored only after every seat has been read, so a failed read leaves the roster unchanged.
    MyGuild.Founder.Name = founder;
    MyGuild.Founder.Tax = founderTax;
    for (std::size_t r = 0; r < 4; ++r) {
        for (std::size_t k = 0; k < seats[r].size(); ++k) {
            const Seat& s = seats[r][k];
            const int seat = static_cast<int>(k) + 1;
            SetGuildRankSlot(static_cast<std::uint8_t>(seat), static_cast<std::int16_t>(order[r]), s.name, s.tax);
            if (order[r] == GuildRankMember)
                MyGuild.Member[seat].MotdPermission = s.permission;
        }
    }
    refreshRankListsIfShown();
}

void HandleGuildBank(const IncomingFields& f)
{
    std::vector<InventorySlot> read;
    for (int k = 1; k <= GuildBankSlotCount; ++k) {
        // Each slot starts from its current copy, so members other than item, value and durability
        // stay as they were.
        InventorySlot s = MyGuild.Bank[k];
        // Slot k uses fields 3k-2..3k: slot 1 is 1..3 and slot 2 is 4..6.
        const std::size_t first = std::size_t(3 * k - 2);
        s.Item = f.int16(first);
        s.Value = f.int32(first + 1);
        s.Dur = f.int16(first + 2);
        read.push_back(s);
    }
    for (int k = 1; k <= GuildBankSlotCount; ++k)
        MyGuild.Bank[k] = read[std::size_t(k - 1)];
    refreshBankListsIfLoaded();
}

void HandleGuildSaleOffers(const IncomingFields& f)
{
    std::vector<GuildTradeSlot> read;
    for (int k = 1; k <= GuildTradeSlotCount; ++k)
        read.push_back(readTradeSlot(f, std::size_t(4 * k - 3)));
    for (int k = 1; k <= GuildTradeSlotCount; ++k)
        MyGuild.Trade[k] = read[std::size_t(k - 1)];
}

void HandleGuildMotd(const IncomingFields& f)
{
    storeMotd(f);
}

void HandleGuildMotdChanged(const IncomingFields& f)
{
    storeMotd(f);
    AddChatLine("Guild MOTD changed to: " + MyGuild.Motd, 10, 5);
}

void HandleGuildLeft(const IncomingFields&)
{
    ClearGuildRecord();
    // Runs after ClearGuildRecord, so the player's shown guild name takes the acronym the cleared
    // record holds.
    SetPlayerGuildName(MyIndex, MyGuild.Acronym);
    SetPlayerGuildRank(MyIndex, 0);
    if (GuildWindowShown())
        platform::forms::get<frmGuild>().hide();
}

void HandleGuildInvitation(const IncomingFields&)
{
    // Only the flag is set here; no window opens.
    GuildInvitePending = true;
}

void HandlePlayerGuild(const IncomingFields& f)
{
    const std::int32_t player = ReadPlayerNumber(f, 1);
    const std::string guild = f.trimmed(2);
    const std::uint8_t rank = f.byte(3);
    SetPlayerGuildName(player, guild);
    SetPlayerGuildRank(player, rank);
}

void HandleGuildBankSlot(const IncomingFields& f)
{
    const std::int32_t slot = f.index(1, 1, GuildBankSlotCount);
    const std::int16_t item = f.int16(2);
    const std::int32_t value = f.int32(3);
    const std::int16_t dur = f.int16(4);
    SetGuildBankItem(slot, item);
    SetGuildBankValue(slot, value);
    SetGuildBankDur(slot, dur);
    refreshBankListsIfLoaded();
}

void HandleGuildSaleOffer(const IncomingFields& f)
{
    const std::int32_t slot = f.index(1, 1, GuildTradeSlotCount);
    const GuildTradeSlot offer = readTradeSlot(f, 2);
    MyGuild.Trade[slot] = offer;
    if (GuildWindowShown())
        FillGuildTradeList();
    // On an own-guild map the browsed shop is this guild's, so the offer is mirrored there and
    // redrawn if the buy window is visible.
    if (onOwnGuildMap()) {
        BrowsedGuildShop.Slot[slot] = offer;
        if (buyWindowShown())
            ShowGuildShop();
    }
}

void HandleGuildList(const IncomingFields& f)
{
    std::vector<GuildListEntry> entries;
    for (int k = 1; k <= GuildCount; ++k)
        entries.push_back({f.trimmed(std::size_t(2 * k - 1)), f.trimmed(std::size_t(2 * k))});
    for (int k = 1; k <= GuildCount; ++k)
        GuildList[k] = entries[std::size_t(k - 1)];
}

void HandleGuildListEntry(const IncomingFields& f)
{
    const std::int32_t g = f.index(1, 1, GuildCount);
    GuildListEntry entry{f.trimmed(2), f.trimmed(3)};
    GuildList[g] = std::move(entry);
}

void HandleGuildMotdRight(const IncomingFields& f)
{
    const std::int32_t k = f.index(1, 1, GuildMemberSeats);
    const std::uint8_t permission = f.byte(2);
    MyGuild.Member[k].MotdPermission = permission;
    if (!GuildWindowShown())
        return;
    frmGuild& w = platform::forms::get<frmGuild>();
    // The seat holder by exact name: a longer name that merely begins with it is someone else.
    const std::int32_t holder = FindPlayerOfExactName(MyGuild.Member[k].Name.trimmed());
    // Only when the seat is the player's own does the set-MOTD label follow the right. Losing the
    // right also unloads an open new-MOTD form.
    if (holder != 0 && holder == MyIndex) {
        if (permission == 1) {
            w.lblSetGuildMOTD->show();
        } else {
            w.lblSetGuildMOTD->hide();
            if (platform::forms::isLoaded<frmGuildNewMOTD>())
                platform::forms::unload<frmGuildNewMOTD>();
        }
    }
    // The mark list counts from 0, so seat k is entry k-1. Its WingDings mark is code page 1252
    // character 254 for a held right and 168 otherwise.
    if (GuildSeatSelection.SelectedSeatRank == GuildRankMember && GuildSeatSelection.SelectedSeatIndex == k - 1) {
        if (RightMark* mark = w.lblGuildMemberMOTD.find(k - 1)) {
            mark->setFont(QFont(QStringLiteral("WingDings")));
            mark->setText(QString(QChar(platform::cp1252ToUnicode(permission == 1 ? 254 : 168))));
        }
    }
}

void HandleGuildShop(const IncomingFields& f)
{
    const std::string name = f.text(1);
    const std::int16_t guild = f.int16(2);
    std::vector<GuildTradeSlot> read;
    for (int k = 1; k <= GuildTradeSlotCount; ++k)
        read.push_back(readTradeSlot(f, std::size_t(4 * k - 1)));
    BrowsedGuildShop.GuildName = name;
    BrowsedGuildShop.GuildIndex = guild;
    for (int k = 1; k <= GuildTradeSlotCount; ++k)
        BrowsedGuildShop.Slot[k] = read[std::size_t(k - 1)];
    // The shop list is filled before the buy window is shown.
    ShowGuildShop();
    ShowGuildBuyWindow();
}

void HandleGuildShopOffer(const IncomingFields& f)
{
    const std::int32_t slot = f.index(1, 1, GuildTradeSlotCount);
    BrowsedGuildShop.Slot[slot] = readTradeSlot(f, 2);
    if (buyWindowShown())
        ShowGuildShop();
}

void HandleGuildFounderSeat(const IncomingFields& f)
{
    const std::string name = f.trimmed(1);
    const double tax = f.number(2);
    MyGuild.Founder.Name = name;
    MyGuild.Founder.Tax = tax;
    refreshRankListsIfShown();
}

void HandleGuildSeat(const IncomingFields& f)
{
    const std::int16_t rank = f.int16(1);
    const std::uint8_t seat = f.byte(2);
    const std::string name = f.trimmed(3);
    const double tax = f.number(4);
    // A seat outside its rank's table is dropped; another rank changes nothing but still redraws.
    const int last = rank == GuildRankTrainee     ? GuildTraineeSeats
                     : rank == GuildRankMember    ? GuildMemberSeats
                     : rank == GuildRankCommander ? GuildCommanderSeats
                     : rank == GuildRankGeneral   ? GuildGeneralSeats
                                                  : 0;
    // A seat outside 1..its rank's seat count drops the message. A rank matching none of the four
    // gives last 0, skips the check and reaches SetGuildRankSlot as sent.
    if (last != 0 && (seat < 1 || seat > last))
        DropMessage(f, "seat outside its rank");
    SetGuildRankSlot(seat, rank, name, tax);
    refreshRankListsIfShown();
}

void HandleGuildTraineeSeat(const IncomingFields& f)
{
    const std::int32_t k = f.index(1, 1, GuildTraineeSeats);
    const std::string name = f.trimmed(2);
    const double tax = f.number(3);
    MyGuild.Trainee[k].Name = name;
    MyGuild.Trainee[k].Tax = tax;
    refreshRankListsIfShown();
}

void HandleGuildLevel(const IncomingFields& f)
{
    const std::int32_t level = f.int32(1);
    const std::string exp = f.text(2);
    const std::string next = f.text(3);
    MyGuild.Level = level;
    // An empty experience text is stored as "0", while the next-level text is kept as sent, even
    // when empty.
    MyGuild.Exp = exp.empty() ? "0" : exp;
    MyGuild.NextExp = next;
    if (GuildWindowShown())
        ShowGuildExperienceBar();
}

} // namespace velmora
