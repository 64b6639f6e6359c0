// The rank rules of promoting, demoting and removing, the typed guild commands and the storing of one seat.
#include "client/ui/game/modChatCommands.h"
#include "tests/client/guild/GuildFixture.h"

namespace velmora::test {
namespace {

class GuildRulesTest : public GuildTest {
public:
    // Mira holds the first seat of rank `own`; a few others hold seats too.
    void seatMiraAt(int own)
    {
        MyGuild.Founder.Name = own == GuildRankFounder ? "Mira" : "Olga";
        MyGuild.General[1].Name = own == GuildRankGeneral ? "Mira" : "Gus";
        MyGuild.Commander[1].Name = own == GuildRankCommander ? "Mira" : "Cora";
        MyGuild.Member[1].Name = own == GuildRankMember ? "Mira" : "Milo";
        MyGuild.Trainee[1].Name = own == GuildRankTrainee ? "Mira" : "Tess";
    }
};

TEST_F(GuildRulesTest, PromoteAndDemoteFollowTheOwnRankAndRefuseOnTheGuildChannel)
{
    // For each own rank: the seat ranks it may promote and demote.
    struct Row {
        int own;
        std::vector<int> promote;
        std::vector<int> demote;
    };
    const Row rows[] = {
        {GuildRankFounder, {0, 1, 2}, {0, 1, 2, 3}},
        {GuildRankGeneral, {0, 1}, {0, 1, 2}},
        {GuildRankCommander, {0}, {0, 1}},
        {GuildRankMember, {}, {}},
        {GuildRankTrainee, {}, {}},
    };
    for (const Row& row : rows) {
        seatMiraAt(row.own);
        ASSERT_EQ(GetGuildRankOfName(MyIndex), row.own);
        for (int rank = 0; rank <= 4; ++rank) {
            const bool mayPromote = std::find(row.promote.begin(), row.promote.end(), rank) != row.promote.end();
            const bool mayDemote = std::find(row.demote.begin(), row.demote.end(), rank) != row.demote.end();
            ClearChatTabs();
            GuildPromote(2, static_cast<std::int16_t>(rank));
            GuildDemote(2, static_cast<std::int16_t>(rank));
            std::vector<std::string> expected;
            if (mayPromote)
                expected.push_back("promoteguild " + std::to_string(rank) + " 2");
            if (mayDemote)
                expected.push_back("demoteguild " + std::to_string(rank) + " 2");
            EXPECT_EQ(sent(), expected) << "own " << row.own << " seat rank " << rank;
            const std::size_t refusals = (mayPromote ? 0 : 1) + (mayDemote ? 0 : 1);
            EXPECT_EQ(tabLines(5), std::vector<std::string>(refusals, "You aren't authorized for that!"))
                << "own " << row.own << " seat rank " << rank;
        }
    }
}

TEST_F(GuildRulesTest, TypedCommandsFindSeatsByName)
{
    struct Case {
        int own;
        const char* line;
        std::vector<std::string> sent;
        const char* guildLine;  // channel 5
        const char* actionLine; // channel 7
    };
    const Case cases[] = {
        // An exact name in any case wins over a prefix of an earlier seat.
        {GuildRankGeneral, "/promote bo", {"promoteguild 1 2"}, nullptr, nullptr},
        // A prefix that fits one seat alone.
        {GuildRankGeneral, "/promote bob", {"promoteguild 0 1"}, nullptr, nullptr},
        // A prefix that fits two seats names no one.
        {GuildRankGeneral, "/promote b", {}, nullptr, "There is no one in the guild with that name!"},
        // The general and the founder are not searched by promote and demote.
        {GuildRankFounder, "/demote gus", {}, nullptr, "There is no one in the guild with that name!"},
        // A commander demoting a member sends; demoting a commander is refused on the guild channel.
        {GuildRankCommander, "/demote BO", {"demoteguild 1 2"}, nullptr, nullptr},
        {GuildRankCommander, "/demote cora", {}, "You aren't authorized for that!", nullptr},
        // Kick: only the whole name, any case; the general needs the founder.
        {GuildRankGeneral, "/guildkick bo", {"removeguildmember 1 2"}, nullptr, nullptr},
        {GuildRankGeneral, "/guildkick bobb", {}, nullptr, "There is no guild member with that name!"},
        {GuildRankCommander, "/guildkick gus", {}, nullptr, "You're rank is not high enough!"},
        {GuildRankFounder, "/guildkick gus", {"removeguildmember 3 1"}, nullptr, nullptr},
        {GuildRankFounder, "/guildkick olga", {}, nullptr, "There is no guild member with that name!"},
        {GuildRankCommander, "/guildkick tess", {}, nullptr, "You're rank is not high enough!"},
        // A name in a seat beyond the level's capacity is not found.
        {GuildRankFounder, "/guildkick zed", {}, nullptr, "There is no guild member with that name!"},
    };
    for (const Case& c : cases) {
        MyGuild = GuildRecord{};
        MyGuild.Name = "Iron Wolves";
        MyGuild.Level = 10; // 2 commander, 10 member, 5 trainee seats
        MyGuild.Founder.Name = c.own == GuildRankFounder ? "Mira" : "Olga";
        MyGuild.General[1].Name = c.own == GuildRankGeneral ? "Mira" : "Gus";
        MyGuild.Commander[1].Name = c.own == GuildRankCommander ? "Mira" : "Cora";
        MyGuild.Commander[2].Name = "Cora";
        MyGuild.Trainee[1].Name = "Bobby";
        MyGuild.Trainee[2].Name = "Tess";
        MyGuild.Member[2].Name = "Bo";
        MyGuild.Member[11].Name = "Zed";
        ClearChatTabs();
        RunPlayerChatCommand(c.line);
        EXPECT_EQ(sent(), c.sent) << c.line;
        EXPECT_EQ(tabLines(5), c.guildLine ? std::vector<std::string>{c.guildLine} : std::vector<std::string>{}) << c.line;
        EXPECT_EQ(tabLines(7), c.actionLine ? std::vector<std::string>{c.actionLine} : std::vector<std::string>{}) << c.line;
    }
}

TEST_F(GuildRulesTest, StoringASeatKeepsTheRightAndDropsSeatsOutsideTheTables)
{
    MyGuild.Member[3].MotdPermission = 1;
    SetGuildRankSlot(3, GuildRankMember, "A name longer than twenty characters", 7.5);
    EXPECT_EQ(MyGuild.Member[3].Name.trimmed(), "A name longer than t");
    EXPECT_EQ(MyGuild.Member[3].MotdPermission, 1);
    EXPECT_EQ(MyGuild.Member[3].Tax, 7.5);

    SetGuildRankSlot(9, GuildRankFounder, "Olga", 1);
    EXPECT_EQ(MyGuild.Founder.Name.trimmed(), "Olga");

    const GuildRecord before = MyGuild;
    SetGuildRankSlot(6, GuildRankTrainee, "X", 1);
    SetGuildRankSlot(0, GuildRankMember, "X", 1);
    SetGuildRankSlot(3, GuildRankCommander, "X", 1);
    SetGuildRankSlot(2, GuildRankGeneral, "X", 1);
    SetGuildRankSlot(1, 5, "X", 1);
    EXPECT_EQ(MyGuild, before);
}

} // namespace
} // namespace velmora::test
