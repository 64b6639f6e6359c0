/*
 * Holds the client's guild, browsed guild shop, player trade, duel and chat-room state as globals,
 * with functions that clear each group and accessors that read or write single fields. Every
 * global is registered with VELMORA_STATE_RESET, and the duel-picture hook is cleared at the
 * Values stage. Setters for the narrower fields go through storeIfFits. Slot-indexed accessors
 * depend on the tables' own index test: a slot outside a table reaches its scratch element, so a
 * write there is lost and a read gives zero. Clearing the duel state also runs the installed
 * picture hider, when there is one.
 */
#include "client/records/SocialRecords.h"

#include "client/records/FieldValue.h"
#include "client/records/GuildRanks.h"
#include "platform/sys/StateReset.h"

#include <utility>

namespace velmora {

GuildRecord MyGuild;
GuildShopRecord BrowsedGuildShop;
// Indexed 1..GuildCount, like the other fixed tables.
FixedTable<GuildListEntry, 1, GuildCount> GuildList;
std::int32_t GuildCreateToken = 0;
GuildSelection GuildSeatSelection;

std::int32_t PartnerTradeSlot = 0;
std::int32_t PartnerTradeValue = 0;
std::int32_t PartnerTradeItem = 0;
std::int32_t PartnerTradeDur = 0;
std::string PartnerTradeSuffix;
std::uint8_t PartnerTradeReady = 0;
std::int32_t MyTradeValue = 0;
std::int32_t MyTradeItem = 0;
std::int32_t MyTradeDur = 0;
std::string MyTradeSuffix;
std::uint8_t MyTradeReady = 0;
// Starts at 0, but ClearTradeState sets it to -1.
std::int16_t TradeSelection = 0;
bool InPlayerTrade = false;

std::uint8_t DuelActive = 0;
std::int32_t DuelOpponent = 0;

std::uint8_t ChatRoomOwner = 0;
std::string ChatRoomTopic;
Table<std::uint8_t, 0> ChatRoomMembers;
VELMORA_STATE_RESET(socialRecords, MyGuild, BrowsedGuildShop, GuildList, GuildCreateToken, GuildSeatSelection,
    PartnerTradeSlot, PartnerTradeValue, PartnerTradeItem, PartnerTradeDur, PartnerTradeSuffix, PartnerTradeReady,
    MyTradeValue, MyTradeItem, MyTradeDur, MyTradeSuffix, MyTradeReady, TradeSelection, InPlayerTrade, DuelActive,
    DuelOpponent, ChatRoomOwner, ChatRoomTopic, ChatRoomMembers);

namespace {

// The hook lives in a function-local static, so it exists before any caller touches it. An empty
// function means no hider is installed.
std::function<void()>& duelPictureHider()
{
    static std::function<void()> hide;
    return hide;
}

// A hook installed by a higher layer or a test is gone at a fresh start.
VELMORA_STATE_RESET(socialRecordsHook, platform::ResetStage::Values, [] {
    duelPictureHider() = {};
});

// Shared by the founder, commander, general and trainee seats. Member seats are cleared inline
// because they also hold MotdPermission.
void clearSeat(GuildRankSlot& seat)
{
    seat.Name.blank();
    seat.Tax = 0;
}

} // namespace

void ClearGuildRecord()
{
    // NextExp keeps its text.
    MyGuild.Name.blank();
    // A cleared guild has level 1, not 0.
    MyGuild.Level = 1;
    MyGuild.Exp.clear();
    MyGuild.Acronym.clear();
    MyGuild.Motd.clear();
    clearSeat(MyGuild.Founder);
    for (GuildRankSlot& seat : MyGuild.Commander)
        clearSeat(seat);
    for (GuildRankSlot& seat : MyGuild.General)
        clearSeat(seat);
    for (GuildMemberSlot& seat : MyGuild.Member) {
        seat.Name.blank();
        seat.MotdPermission = 0;
        seat.Tax = 0;
    }
    for (GuildRankSlot& seat : MyGuild.Trainee)
        clearSeat(seat);
    for (InventorySlot& slot : MyGuild.Bank) {
        // The other fields of a bank slot stay.
        slot.Item = 0;
        slot.Value = 0;
        slot.Dur = 0;
    }
    // Every trade slot is replaced by a fresh GuildTradeSlot. The bank above keeps its other
    // fields.
    MyGuild.Trade.fill(GuildTradeSlot{});
}

void ClearGuildShop()
{
    BrowsedGuildShop.GuildName.blank();
    BrowsedGuildShop.GuildIndex = 0;
    BrowsedGuildShop.Slot.fill(GuildTradeSlot{});
}

void ClearTradeState()
{
    PartnerTradeSlot = 0;
    PartnerTradeDur = 0;
    PartnerTradeItem = 0;
    PartnerTradeValue = 0;
    PartnerTradeSuffix.clear();
    PartnerTradeReady = 0;
    MyTradeValue = 0;
    MyTradeItem = 0;
    MyTradeDur = 0;
    MyTradeSuffix.clear();
    MyTradeReady = 0;
    // TradeSelection is set to -1 after a clear. InPlayerTrade is not touched here.
    TradeSelection = -1;
}

void ClearDuelState()
{
    DuelOpponent = 0;
    DuelActive = 0;
    // The emptiness test is needed because calling an empty std::function throws
    // std::bad_function_call.
    if (duelPictureHider())
        duelPictureHider()();
}

void SetDuelPictureHider(std::function<void()> hide)
{
    duelPictureHider() = std::move(hide);
}

void ResetChatRoomState()
{
    ChatRoomOwner = 0;
    ChatRoomTopic.clear();
    // After the reset the member list holds one fresh element at index 0, not none.
    ChatRoomMembers.resetToOne();
}

std::uint8_t GetGuildMemberPermission(std::int32_t slot)
{
    // A slot outside the Member table reads the scratch element, so the result is 0.
    return MyGuild.Member[slot].MotdPermission;
}

void SetGuildMemberPermission(std::int32_t slot, std::int32_t v)
{
    storeIfFits(MyGuild.Member[slot].MotdPermission, v);
}

std::int32_t GetGuildBankItem(std::int32_t slot)
{
    return MyGuild.Bank[slot].Item;
}

void SetGuildBankItem(std::int32_t slot, std::int32_t v)
{
    // The bank slot holds the item number in 16 bits.
    storeIfFits(MyGuild.Bank[slot].Item, v);
}

std::int32_t GetGuildBankValue(std::int32_t slot)
{
    return MyGuild.Bank[slot].Value;
}

void SetGuildBankValue(std::int32_t slot, std::int32_t v)
{
    MyGuild.Bank[slot].Value = v;
}

void SetGuildBankDur(std::int32_t slot, std::int32_t v)
{
    storeIfFits(MyGuild.Bank[slot].Dur, v);
}

// The tables ignore writes outside their bounds, so these need no test of their own.
void SetGuildTradeItem(std::int32_t slot, std::int32_t v)
{
    MyGuild.Trade[slot].Item = v;
}
void SetGuildTradeValue(std::int32_t slot, std::int32_t v)
{
    MyGuild.Trade[slot].Value = v;
}
void SetGuildTradeDur(std::int32_t slot, std::int32_t v)
{
    MyGuild.Trade[slot].Dur = v;
}
void SetGuildTradePrice(std::int32_t slot, std::int32_t v)
{
    MyGuild.Trade[slot].Price = v;
}
void SetGuildShopItem(std::int32_t slot, std::int32_t v)
{
    BrowsedGuildShop.Slot[slot].Item = v;
}
void SetGuildShopValue(std::int32_t slot, std::int32_t v)
{
    BrowsedGuildShop.Slot[slot].Value = v;
}
void SetGuildShopDur(std::int32_t slot, std::int32_t v)
{
    BrowsedGuildShop.Slot[slot].Dur = v;
}
void SetGuildShopPrice(std::int32_t slot, std::int32_t v)
{
    BrowsedGuildShop.Slot[slot].Price = v;
}

// Looks the player's name up among the seats of the given rank. Commanders are searched over the
// fixed GuildCommanderSeats, while members and generals use GetGuildRankCapacity. Any other rank
// gives 0 without a search.
std::int16_t FindGuildSlotOfPlayer(std::int32_t player, std::int32_t rank)
{
    const std::string name = GetPlayerName(player);
    switch (rank) {
    case GuildRankMember:
        return GuildSeatOfName(MyGuild.Member, GetGuildRankCapacity(GuildRankMember), name);
    case GuildRankCommander:
        return GuildSeatOfName(MyGuild.Commander, GuildCommanderSeats, name);
    case GuildRankGeneral:
        return GuildSeatOfName(MyGuild.General, GetGuildRankCapacity(GuildRankGeneral), name);
    default:
        return 0;
    }
}

std::uint8_t GetGuildPermissionOfPlayer(std::int32_t player)
{
    // Finds the rank from the player's name first, then the seat within that rank.
    const std::int16_t seat = FindGuildSlotOfPlayer(player, GetGuildRankOfName(player));
    // A result of 0 means no seat was found, and it yields permission 0.
    if (seat == 0)
        return 0;
    return MyGuild.Member[seat].MotdPermission;
}

std::int32_t GetMyTradeValue()
{
    return MyTradeValue;
}
void SetMyTradeValue(std::int32_t v)
{
    MyTradeValue = v;
}
std::int32_t GetMyTradeItem()
{
    return MyTradeItem;
}
void SetMyTradeItem(std::int32_t v)
{
    MyTradeItem = v;
}
std::int32_t GetMyTradeDur()
{
    return MyTradeDur;
}
void SetMyTradeDur(std::int32_t v)
{
    MyTradeDur = v;
}
std::string GetMyTradeSuffix()
{
    return MyTradeSuffix;
}
void SetMyTradeSuffix(std::string_view v)
{
    // Copies the view, so the caller's buffer need not outlive the call.
    MyTradeSuffix = std::string(v);
}
std::uint8_t GetMyTradeReady()
{
    return MyTradeReady;
}
void SetMyTradeReady(std::int32_t v)
{
    storeIfFits(MyTradeReady, v);
}
std::int32_t GetPartnerTradeSlot()
{
    return PartnerTradeSlot;
}
void SetPartnerTradeSlot(std::int32_t v)
{
    PartnerTradeSlot = v;
}
std::int32_t GetPartnerTradeValue()
{
    return PartnerTradeValue;
}
void SetPartnerTradeValue(std::int32_t v)
{
    PartnerTradeValue = v;
}
std::int32_t GetPartnerTradeItem()
{
    return PartnerTradeItem;
}
void SetPartnerTradeItem(std::int32_t v)
{
    PartnerTradeItem = v;
}
std::int32_t GetPartnerTradeDur()
{
    return PartnerTradeDur;
}
void SetPartnerTradeDur(std::int32_t v)
{
    PartnerTradeDur = v;
}
std::string GetPartnerTradeSuffix()
{
    return PartnerTradeSuffix;
}
void SetPartnerTradeSuffix(std::string_view v)
{
    PartnerTradeSuffix = std::string(v);
}
void SetPartnerTradeReady(std::int32_t v)
{
    storeIfFits(PartnerTradeReady, v);
}

} // namespace velmora
