#pragma once
// The own character's social state: its guild as the server last sent it, the guild shop being browsed, the
// guild list, both sides of a player trade, a duel in progress and the private chat room.
#include "client/records/FixedText.h"
#include "client/records/PlayerRecords.h"
#include "client/records/RecordTable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr int GuildCount = 60;
inline constexpr int GuildMemberSeats = 20;
inline constexpr int GuildCommanderSeats = 2;
inline constexpr int GuildGeneralSeats = 1;
inline constexpr int GuildTraineeSeats = 5;
inline constexpr int GuildBankSlotCount = 100;
inline constexpr int GuildTradeSlotCount = 20;

// Guild ranks: the value of PlayerRecord::GuildRank and of the rank a name holds in MyGuild.
inline constexpr int GuildRankTrainee = 0;
inline constexpr int GuildRankMember = 1;
inline constexpr int GuildRankCommander = 2;
inline constexpr int GuildRankGeneral = 3;
inline constexpr int GuildRankFounder = 4;

struct GuildRankSlot {
    FixedText<20> Name; // blank = free seat
    double Tax = 0;     // percent
    friend bool operator==(const GuildRankSlot&, const GuildRankSlot&) = default;
};

struct GuildMemberSlot {
    FixedText<20> Name;
    std::uint8_t MotdPermission = 0; // 1 = may change the message of the day
    double Tax = 0;
    friend bool operator==(const GuildMemberSlot&, const GuildMemberSlot&) = default;
};

struct GuildTradeSlot {
    std::int32_t Item = 0;
    std::int32_t Value = 0; // amount
    std::int32_t Dur = 0;
    std::int32_t Price = 0; // an amount of item 1
    friend bool operator==(const GuildTradeSlot&, const GuildTradeSlot&) = default;
};

struct GuildRecord {
    FixedText<30> Name;
    std::string Acronym;
    std::string Motd;
    std::int32_t Level = 0; // 1 after a clear
    std::string Exp;        // decimal digit text: may exceed 32 bits
    std::string NextExp;    // decimal digit text
    GuildRankSlot Founder;
    FixedTable<GuildRankSlot, 1, GuildGeneralSeats> General{};
    FixedTable<GuildRankSlot, 1, GuildCommanderSeats> Commander{};
    FixedTable<GuildMemberSlot, 1, GuildMemberSeats> Member{};
    FixedTable<GuildRankSlot, 1, GuildTraineeSeats> Trainee{};
    FixedTable<InventorySlot, 1, GuildBankSlotCount> Bank{};
    FixedTable<GuildTradeSlot, 1, GuildTradeSlotCount> Trade{};
    friend bool operator==(const GuildRecord&, const GuildRecord&) = default;
};

struct GuildShopRecord {
    FixedText<20> GuildName;
    std::int16_t GuildIndex = 0; // the GuildList number of the guild whose shop this is, 0 none
    FixedTable<GuildTradeSlot, 1, GuildTradeSlotCount> Slot{};
    friend bool operator==(const GuildShopRecord&, const GuildShopRecord&) = default;
};

struct GuildListEntry {
    std::string Name;
    std::string Acronym; // the value MyGuild.Acronym holds for the own guild
    friend bool operator==(const GuildListEntry&, const GuildListEntry&) = default;
};

extern GuildRecord MyGuild;
extern GuildShopRecord BrowsedGuildShop;
extern FixedTable<GuildListEntry, 1, GuildCount> GuildList;

// The number the server's last guild-creation offer carried; the creation dialog sends it back unchanged.
extern std::int32_t GuildCreateToken;

// The seat selected in the guild window's member panel: its rank (0..4) and its seat number - 1. Nothing
// selected reads rank 0, index 0.
struct GuildSelection {
    std::uint8_t SelectedSeatRank = 0;
    std::uint8_t SelectedSeatIndex = 0;
};
extern GuildSelection GuildSeatSelection;

// Trade state: the partner's side and the own side of the trade window.
extern std::int32_t PartnerTradeSlot; // the requesting player's number, then the partner offer's first value
extern std::int32_t PartnerTradeValue;
extern std::int32_t PartnerTradeItem; // callers test 1..2000 before use
extern std::int32_t PartnerTradeDur;
extern std::string PartnerTradeSuffix;
extern std::uint8_t PartnerTradeReady;
extern std::int32_t MyTradeValue;
extern std::int32_t MyTradeItem;
extern std::int32_t MyTradeDur;
extern std::string MyTradeSuffix;
extern std::uint8_t MyTradeReady;
extern std::int16_t TradeSelection; // selected entry of the trade list, -1 none
extern bool InPlayerTrade;          // a trade window with another player is open

// Duel state.
extern std::uint8_t DuelActive;
extern std::int32_t DuelOpponent;

// Private chat room.
extern std::uint8_t ChatRoomOwner; // player number of the owner, 0 none
extern std::string ChatRoomTopic;
extern Table<std::uint8_t, 0> ChatRoomMembers;

// Clears.
void ClearGuildRecord();
void ClearGuildShop();
void ClearTradeState();
void ClearDuelState();
void ResetChatRoomState();

// The game window registers how its duel picture is hidden; ClearDuelState calls it after clearing the state.
// The records never reach a window themselves.
void SetDuelPictureHider(std::function<void()> hide);

// Guild accessors: a slot outside its range reads 0 and writes nothing.
std::uint8_t GetGuildMemberPermission(std::int32_t slot);
void SetGuildMemberPermission(std::int32_t slot, std::int32_t v);
std::int32_t GetGuildBankItem(std::int32_t slot);
void SetGuildBankItem(std::int32_t slot, std::int32_t v);
std::int32_t GetGuildBankValue(std::int32_t slot);
void SetGuildBankValue(std::int32_t slot, std::int32_t v);
void SetGuildBankDur(std::int32_t slot, std::int32_t v);
void SetGuildTradeItem(std::int32_t slot, std::int32_t v);
void SetGuildTradeValue(std::int32_t slot, std::int32_t v);
void SetGuildTradeDur(std::int32_t slot, std::int32_t v);
void SetGuildTradePrice(std::int32_t slot, std::int32_t v);
void SetGuildShopItem(std::int32_t slot, std::int32_t v);
void SetGuildShopValue(std::int32_t slot, std::int32_t v);
void SetGuildShopDur(std::int32_t slot, std::int32_t v);
void SetGuildShopPrice(std::int32_t slot, std::int32_t v);

// The seat number of the player's name among the seats of a rank (member seats up to the capacity at the
// guild's level, commander seats 1..2, the general seat); 0 for another rank or no match. Names are compared
// exactly after trimming, so case counts.
std::int16_t FindGuildSlotOfPlayer(std::int32_t player, std::int32_t rank);

// The message-of-the-day permission of the player's seat. It is read from the member seat whose number the
// player's seat has, so it is the own right only for a member: a commander or the general reads the member
// seat with the same number and the founder gets 0. Its one use, the guild window's "Change" label, also
// shows the label for rank 2 and above, so only the members' value matters.
std::uint8_t GetGuildPermissionOfPlayer(std::int32_t player);

// Trade accessors: plain reads and writes.
std::int32_t GetMyTradeValue();
void SetMyTradeValue(std::int32_t v);
std::int32_t GetMyTradeItem();
void SetMyTradeItem(std::int32_t v);
std::int32_t GetMyTradeDur();
void SetMyTradeDur(std::int32_t v);
std::string GetMyTradeSuffix();
void SetMyTradeSuffix(std::string_view v);
std::uint8_t GetMyTradeReady();
void SetMyTradeReady(std::int32_t v);
std::int32_t GetPartnerTradeSlot();
void SetPartnerTradeSlot(std::int32_t v);
std::int32_t GetPartnerTradeValue();
void SetPartnerTradeValue(std::int32_t v);
std::int32_t GetPartnerTradeItem();
void SetPartnerTradeItem(std::int32_t v);
std::int32_t GetPartnerTradeDur();
void SetPartnerTradeDur(std::int32_t v);
std::string GetPartnerTradeSuffix();
void SetPartnerTradeSuffix(std::string_view v);
void SetPartnerTradeReady(std::int32_t v);

} // namespace velmora
