// The own guild, the browsed guild shop, the trade, duel and chat-room state, and the guild rank rules.
#include "client/records/SocialRecords.h"

#include "client/records/GuildRanks.h"
#include "client/records/PlayerRecords.h"

#include <gtest/gtest.h>
#include <string>

namespace velmora {
namespace {

// Each test gets a four-player table with player 1 as the own named player, and a guild cleared to
// level 1. TearDown default-constructs the guild and shop and drops the table.
class GuildState : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CreatePlayerTable(4, 100));
        MyIndex = 1;
        AssignPlayerName(1, "Aria");
        // Clearing here rather than relying on the default record matters: a default guild is
        // level 0, a cleared one level 1.
        ClearGuildRecord();
    }
    void TearDown() override
    {
        MyGuild = GuildRecord{};
        BrowsedGuildShop = GuildShopRecord{};
        Players.clear();
        HighIndex = 0;
        MyIndex = 0;
    }
};

// ClearGuildRecord blanks the name to 30 characters, sets the level to 1, empties experience and
// message of the day, and blanks every seat and trade slot. NextExp stays. Bank slots lose item,
// value and durability but keep their UniqueId and Suffix.
TEST_F(GuildState, ClearGuildRecordResetsSeatsBankAndSalesButKeepsNextExp)
{
    MyGuild.Name = "Knights";
    MyGuild.Level = 12;
    MyGuild.Exp = "123456789012";
    MyGuild.NextExp = "99999999999";
    MyGuild.Motd = "Hi";
    MyGuild.Founder.Name = "Aria";
    MyGuild.Founder.Tax = 5;
    MyGuild.General[1].Name = "Bo";
    MyGuild.Commander[2].Tax = 2;
    MyGuild.Member[20] = GuildMemberSlot{"Cy", 1, 3.5};
    MyGuild.Trainee[5].Name = "Di";
    MyGuild.Bank[100] = InventorySlot{5, 10, 3, "U1", 1, 2, 1, "Blade"};
    MyGuild.Trade[20] = GuildTradeSlot{1, 2, 3, 4};

    ClearGuildRecord();

    EXPECT_EQ(MyGuild.Name.padded(), std::string(30, ' '));
    EXPECT_EQ(MyGuild.Level, 1);
    EXPECT_EQ(MyGuild.Exp, "");
    EXPECT_EQ(MyGuild.Motd, "");
    EXPECT_EQ(MyGuild.NextExp, "99999999999");
    EXPECT_EQ(MyGuild.Founder, GuildRankSlot{});
    EXPECT_EQ(MyGuild.General[1], GuildRankSlot{});
    EXPECT_EQ(MyGuild.Commander[2], GuildRankSlot{});
    EXPECT_EQ(MyGuild.Member[20], GuildMemberSlot{});
    EXPECT_EQ(MyGuild.Trainee[5], GuildRankSlot{});
    EXPECT_EQ(MyGuild.Trade[20], GuildTradeSlot{});
    const InventorySlot& bank = MyGuild.Bank[100];
    EXPECT_EQ(bank.Item, 0);
    EXPECT_EQ(bank.Value, 0);
    EXPECT_EQ(bank.Dur, 0);
    EXPECT_EQ(bank.UniqueId, "U1"); // the other slot fields stay
    EXPECT_EQ(bank.Suffix, "Blade");
}

// Level 1 comes only from ClearGuildRecord; a default-constructed record reads 0.
TEST(GuildRecordLifecycle, StartsAtLevelZeroUntilTheFirstClear)
{
    EXPECT_EQ(GuildRecord{}.Level, 0);
}

// Trainee seats are 2 below level 2, 3 up to 4, 4 up to 7 and 5 from 8. Member seats are 5 below
// 5, 7 up to 9, 10 up to 14, 15 up to 24 and 20 from 25. Commanders are 1 below level 10 and 2
// from it. General, founder and the unknown rank 9 always get 1.
TEST_F(GuildState, SeatCapacitiesFollowTheGuildLevel)
{
    struct Case {
        int level;
        int trainee;
        int member;
        int commander;
    };
    const Case cases[] = {
        {0, 2, 5, 1}, {1, 2, 5, 1},   {2, 3, 5, 1},   {4, 3, 5, 1},   {5, 4, 7, 1},   {7, 4, 7, 1},   {8, 5, 7, 1},
        {9, 5, 7, 1}, {10, 5, 10, 2}, {14, 5, 10, 2}, {15, 5, 15, 2}, {24, 5, 15, 2}, {25, 5, 20, 2}, {1000, 5, 20, 2},
    };
    for (const Case& c : cases) {
        MyGuild.Level = c.level;
        EXPECT_EQ(GetGuildRankCapacity(GuildRankTrainee), c.trainee) << c.level;
        EXPECT_EQ(GetGuildRankCapacity(GuildRankMember), c.member) << c.level;
        EXPECT_EQ(GetGuildRankCapacity(GuildRankCommander), c.commander) << c.level;
        EXPECT_EQ(GetGuildRankCapacity(GuildRankGeneral), 1);
        EXPECT_EQ(GetGuildRankCapacity(GuildRankFounder), 1);
        EXPECT_EQ(GetGuildRankCapacity(9), 1);
    }
}

TEST_F(GuildState, SeatsAreFoundOnlyWithinTheOpenCapacityAndWithTheExactName)
{
    MyGuild.Level = 2; // 5 member seats, 1 commander seat open
    MyGuild.Member[6].Name = "Aria";
    // Member seat 6 lies beyond the 5 open seats, so it is not searched and 0 means no seat.
    EXPECT_EQ(FindGuildSlotOfPlayer(1, GuildRankMember), 0);
    MyGuild.Member[5].Name = "Aria";
    EXPECT_EQ(FindGuildSlotOfPlayer(1, GuildRankMember), 5);

    MyGuild.Member[5].Name = "aria"; // case counts
    EXPECT_EQ(FindGuildSlotOfPlayer(1, GuildRankMember), 0);
    // With no matching seat in any searched rank, a player is reported as a trainee.
    EXPECT_EQ(GetGuildRankOfName(1), GuildRankTrainee);

    MyGuild.Trainee[1].Name = "Aria";
    MyGuild.Founder.Name = "Aria";
    // Trainee and founder ranks give slot 0 even with a matching name there.
    EXPECT_EQ(FindGuildSlotOfPlayer(1, GuildRankTrainee), 0);
    EXPECT_EQ(FindGuildSlotOfPlayer(1, GuildRankFounder), 0);
}

// Ranks are tried founder, general, commander, then member, and no match gives trainee. Seat names
// are compared after trimming, so "  Aria" counts as a match.
TEST_F(GuildState, RankOfANameSearchesFounderGeneralCommandersThenMembers)
{
    MyGuild.Level = 2;
    struct Case {
        // The lambdas capture nothing, so a plain function pointer can hold them.
        void (*seat)();
        int rank;
    };
    const Case cases[] = {
        {[] { MyGuild.Founder.Name = "Aria"; }, GuildRankFounder},
        {[] { MyGuild.General[1].Name = "  Aria"; }, GuildRankGeneral},
        {[] { MyGuild.Commander[1].Name = "Aria"; }, GuildRankCommander},
        // Commander seat 2 opens only from level 10.
        {[] { MyGuild.Commander[2].Name = "Aria"; }, GuildRankTrainee},
        {[] { MyGuild.Member[3].Name = "Aria"; }, GuildRankMember},
        {[] { MyGuild.Trainee[1].Name = "Aria"; }, GuildRankTrainee},
        {[] {}, GuildRankTrainee},
    };
    for (const Case& c : cases) {
        // Each case starts from a cleared guild and resets the level, since the clear sets it to
        // 1.
        ClearGuildRecord();
        MyGuild.Level = 2;
        c.seat();
        EXPECT_EQ(GetGuildRankOfName(1), c.rank) << c.rank;
    }
}

// An empty player name does not match the blank seats, so every lookup reports no seat, no
// permission and no founder.
TEST_F(GuildState, AFreePlayerNumberHoldsNoSeatOfAGuildWithFreeSeats)
{
    // Player 2 has no name; every seat of a cleared guild is blank.
    EXPECT_EQ(GetGuildRankOfName(2), GuildRankTrainee);
    EXPECT_EQ(GetGuildRankOfName(0), GuildRankTrainee);
    EXPECT_EQ(FindGuildSlotOfPlayer(2, GuildRankMember), 0);
    MyGuild.Member[1].MotdPermission = 1;
    EXPECT_EQ(GetGuildPermissionOfPlayer(2), 0);
    EXPECT_FALSE(IsGuildFounder(2));
}

// The founder seat is trimmed before comparison, but letter case must match exactly.
TEST_F(GuildState, TheFounderIsTheExactTrimmedNameOfTheFounderSeat)
{
    MyGuild.Founder.Name = "  Aria ";
    EXPECT_EQ(GetGuildFounderName(), "Aria");
    EXPECT_TRUE(IsGuildFounder(1));
    MyGuild.Founder.Name = "aria";
    EXPECT_FALSE(IsGuildFounder(1));
}

// The permission is read from the member seat with the same number as the player's seat in their
// own rank. A commander in seat 1 therefore reads member seat 1, while a founder gets 0.
TEST_F(GuildState, PermissionIsReadFromTheMemberSeatWithTheSeatNumber)
{
    MyGuild.Member[2].Name = "Aria";
    MyGuild.Member[2].MotdPermission = 1;
    EXPECT_EQ(GetGuildPermissionOfPlayer(1), 1);
    MyGuild.Member[2].MotdPermission = 0;
    EXPECT_EQ(GetGuildPermissionOfPlayer(1), 0);

    // A commander in seat 1 reads member seat 1; the founder reads nothing.
    ClearGuildRecord();
    MyGuild.Commander[1].Name = "Aria";
    MyGuild.Member[1].MotdPermission = 1;
    EXPECT_EQ(GetGuildPermissionOfPlayer(1), 1);
    ClearGuildRecord();
    MyGuild.Founder.Name = "Aria";
    MyGuild.Member[1].MotdPermission = 1;
    EXPECT_EQ(GetGuildPermissionOfPlayer(1), 0);
}

// Seats, sale and shop slots run 1..20 and bank slots 1..100. The upper edges are written first to
// show they are accepted.
TEST_F(GuildState, GuildAccessorsStopAtSlotsOutsideTheirRanges)
{
    SetGuildMemberPermission(20, 1);
    SetGuildBankItem(100, 1999);
    SetGuildBankValue(100, 5);
    SetGuildBankDur(100, 7);
    SetGuildTradePrice(20, 9);
    SetGuildShopItem(20, 4);
    EXPECT_EQ(GetGuildMemberPermission(20), 1);
    EXPECT_EQ(GetGuildBankItem(100), 1999);
    EXPECT_EQ(GetGuildBankValue(100), 5);
    EXPECT_EQ(MyGuild.Bank[100].Dur, 7);
    EXPECT_EQ(MyGuild.Trade[20].Price, 9);
    EXPECT_EQ(BrowsedGuildShop.Slot[20].Item, 4);

    // Snapshots against which every refused write below is checked.
    const GuildRecord guildBefore = MyGuild;
    const GuildShopRecord shopBefore = BrowsedGuildShop;
    for (int slot : {0, 21, -1}) { // seats and sale slots run 1..20
        SetGuildMemberPermission(slot, 1);
        SetGuildTradeItem(slot, 3);
        SetGuildShopPrice(slot, 3);
        EXPECT_EQ(GetGuildMemberPermission(slot), 0) << slot;
    }
    for (int slot : {0, 101, -1}) { // bank slots run 1..100
        SetGuildBankItem(slot, 3);
        SetGuildBankValue(slot, 3);
        SetGuildBankDur(slot, 3);
        EXPECT_EQ(GetGuildBankItem(slot), 0) << slot;
        EXPECT_EQ(GetGuildBankValue(slot), 0);
    }
    // An item number that does not fit 16 bits is refused, not truncated.
    SetGuildBankItem(1, 70000); // does not fit the 16-bit item number
    EXPECT_TRUE(MyGuild == guildBefore);
    EXPECT_TRUE(BrowsedGuildShop == shopBefore);
}

TEST_F(GuildState, ClearGuildShopBlanksTheNameAndEverySlot)
{
    BrowsedGuildShop.GuildName = "Knights";
    BrowsedGuildShop.GuildIndex = 3;
    BrowsedGuildShop.Slot[1] = GuildTradeSlot{1, 2, 3, 4};
    ClearGuildShop();
    EXPECT_EQ(BrowsedGuildShop, GuildShopRecord{});
}

// ClearTradeState sets the selection to -1, not 0, and zeroes both sides of the trade.
TEST(TradeState, ClearLeavesNothingSelectedAndBothSidesEmpty)
{
    SetPartnerTradeSlot(3);
    SetPartnerTradeItem(7);
    SetPartnerTradeSuffix("Blade");
    SetPartnerTradeReady(1);
    SetMyTradeDur(40);
    SetMyTradeValue(5);
    SetMyTradeSuffix("Edge");
    SetMyTradeReady(1);
    TradeSelection = 2;
    ClearTradeState();
    EXPECT_EQ(TradeSelection, -1);
    EXPECT_EQ(GetMyTradeDur(), 0);
    EXPECT_EQ(GetMyTradeValue(), 0);
    EXPECT_EQ(GetMyTradeSuffix(), "");
    EXPECT_EQ(GetMyTradeReady(), 0);
    EXPECT_EQ(GetPartnerTradeSlot(), 0);
    EXPECT_EQ(GetPartnerTradeItem(), 0);
    EXPECT_EQ(GetPartnerTradeSuffix(), "");
    EXPECT_EQ(PartnerTradeReady, 0);
}

// ClearDuelState calls the registered hider once per clear. With no hider it only resets the duel
// fields.
TEST(DuelState, ClearResetsTheDuelAndAsksTheWindowToHideItsPicture)
{
    int hidden = 0;
    SetDuelPictureHider([&] { ++hidden; });
    DuelActive = 1;
    DuelOpponent = 4;
    ClearDuelState();
    EXPECT_EQ(DuelActive, 0);
    EXPECT_EQ(DuelOpponent, 0);
    EXPECT_EQ(hidden, 1);
    SetDuelPictureHider(nullptr);
    ClearDuelState(); // no window registered: only the state
    EXPECT_EQ(hidden, 1);
}

// The member list is cut back to a single entry holding 0.
TEST(ChatRoomState, ResetLeavesNoOwnerNoTopicAndOneMemberEntry)
{
    ChatRoomOwner = 3;
    ChatRoomTopic = "Trading";
    ChatRoomMembers.recreate(5, 255);
    ChatRoomMembers[5] = 9;
    ResetChatRoomState();
    EXPECT_EQ(ChatRoomOwner, 0);
    EXPECT_EQ(ChatRoomTopic, "");
    EXPECT_EQ(ChatRoomMembers.size(), 1);
    EXPECT_EQ(ChatRoomMembers[0], 0);
}

} // namespace
} // namespace velmora
