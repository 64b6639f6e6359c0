// The guild and capture area messages: what they store, what they refresh, and the messages they drop.
#include "client/ui/guild/frmGCAList.h"
#include "client/ui/guild/frmGuildBuy.h"
#include "client/ui/guild/frmGuildNewMOTD.h"
#include "tests/client/guild/GuildFixture.h"

#include <QPlainTextEdit>

namespace velmora::test {
namespace {

// Uses the guild fixture as it is, with no overrides.
class GuildMessagesTest : public GuildTest {};

// A "1e" with every open seat of the level filled.
std::vector<std::string> roster(int level)
{
    // The level is set before the loop because GetGuildRankCapacity gives the seats open at the
    // level held.
    MyGuild.Level = level;
    // The founder's name and tax come first.
    std::vector<std::string> f{"Olga", "1.5"};
    for (int rank : {GuildRankGeneral, GuildRankCommander, GuildRankMember, GuildRankTrainee}) {
        for (int k = 1; k <= GetGuildRankCapacity(rank); ++k) {
            // Seat names encode rank and seat, for example "R1S3". Member seats carry an extra "1"
            // before the tax, which is the message-of-the-day right that the checks below read.
            f.push_back("R" + std::to_string(rank) + "S" + std::to_string(k));
            if (rank == GuildRankMember)
                f.push_back("1");
            f.push_back("2");
        }
    }
    return f;
}

TEST_F(GuildMessagesTest, TheRosterReadsTheSeatsOpenAtTheLevelHeld)
{
    // The expected field counts pin the total seats open at levels 1, 9, 10 and 25.
    const std::pair<int, std::size_t> lengths[] = {{1, 25}, {9, 37}, {10, 48}, {25, 78}};
    for (const auto& [level, count] : lengths) {
        std::vector<std::string> f = roster(level);
        ASSERT_EQ(f.size(), count) << level;
        // Seat 20 is pre-filled to show whether the roster overwrites it: only at level 25 is it
        // inside the member capacity, so below that it keeps "Kept".
        MyGuild.Member[20].Name = "Kept";
        deliver("1e", f);
        EXPECT_EQ(MyGuild.Founder.Name.trimmed(), "Olga");
        const int members = GetGuildRankCapacity(GuildRankMember);
        EXPECT_EQ(MyGuild.Member[members].Name.trimmed(), "R1S" + std::to_string(members)) << level;
        EXPECT_EQ(MyGuild.Member[members].MotdPermission, 1);
        EXPECT_EQ(MyGuild.Trainee[GetGuildRankCapacity(0)].Tax, 2) << level;
        EXPECT_EQ(MyGuild.Member[20].Name.trimmed(), level >= 25 ? "R1S20" : "Kept") << level;

        // One field short, or a tax that is not a number: the message is dropped whole.
        const GuildRecord before = MyGuild;
        // Dropping the last trainee's tax leaves the roster one field short.
        f.pop_back();
        deliver("1e", f);
        EXPECT_EQ(MyGuild, before) << level;
        f = roster(level);
        // The founder's tax is emptied, so it no longer parses as a number.
        f[1] = "";
        deliver("1e", f);
        EXPECT_EQ(MyGuild, before) << level;
    }
}

TEST_F(GuildMessagesTest, SeatsLevelAndLeavingAreStored)
{
    // An empty founder name is stored as such, next to the 12.5 tax.
    deliver("3e", {"", "12.5"});
    EXPECT_EQ(MyGuild.Founder.Name.trimmed(), "");
    EXPECT_EQ(MyGuild.Founder.Tax, 12.5);
    // Rank 1 seat 4: the padded name compares trimmed, and an empty tax is stored as 0.
    deliver("3f", {"1", "4", " Bob ", ""});
    EXPECT_EQ(MyGuild.Member[4].Name.trimmed(), "Bob");
    EXPECT_EQ(MyGuild.Member[4].Tax, 0);
    deliver("3g", {"5", "Tia", "3"});
    EXPECT_EQ(MyGuild.Trainee[5].Name.trimmed(), "Tia");

    // A seat or a guild outside its table drops the message; rank 5 changes nothing.
    const GuildRecord before = MyGuild;
    // Each of these seven messages carries an index outside its table, or rank 5, and none of them
    // may change the guild record.
    deliver("3f", {"1", "21", "X", "1"});
    deliver("3f", {"2", "3", "X", "1"});
    deliver("3f", {"5", "1", "X", "1"});
    deliver("3g", {"6", "X", "1"});
    deliver("1r", {"21", "1"});
    deliver("1m", {"101", "1", "1", "1"});
    deliver("1n", {"0", "1", "1", "1", "1"});
    EXPECT_EQ(MyGuild, before);
    // Guild 61 is beyond the guild list; the unchanged entry 1 is checked.
    deliver("1q", {"61", "X", "Y"});
    EXPECT_EQ(GuildList[1].Name, "Iron Wolves");

    // An empty experience is stored as "0", but an empty next-level experience stays empty.
    deliver("3h", {"12", "", ""});
    EXPECT_EQ(MyGuild.Level, 12);
    EXPECT_EQ(MyGuild.Exp, "0");
    EXPECT_EQ(MyGuild.NextExp, "");
    // Sets NextExp to "900" so the leave message below can show that it keeps it.
    deliver("3h", {"12", "5", "900"});

    // Leaving clears the guild name, returns the level to 1, and empties the player's guild name
    // and rank, yet NextExp still reads "900".
    deliver("1j");
    EXPECT_EQ(MyGuild.Name.trimmed(), "");
    EXPECT_EQ(MyGuild.Level, 1);
    EXPECT_EQ(MyGuild.NextExp, "900");
    EXPECT_EQ(me().GuildName, "");
    EXPECT_EQ(me().GuildRank, 0);
}

TEST_F(GuildMessagesTest, SaleOffersReachTheBrowsedShopOnlyOnTheOwnGuildsMap)
{
    Items[5].Name = "Sword";
    Items[5].Type = 1;
    BrowsedGuildShop.Slot[2] = {9, 9, 9, 9};
    // On another guild's map the offer only updates the own Trade table; the browsed shop keeps
    // its marker slot.
    CurrentMap.Guild = 2; // another guild's map
    deliver("1n", {"2", "5", "1", "40", "300"});
    EXPECT_EQ(MyGuild.Trade[2], (GuildTradeSlot{5, 1, 40, 300}));
    EXPECT_EQ(BrowsedGuildShop.Slot[2], (GuildTradeSlot{9, 9, 9, 9}));
    CurrentMap.Guild = 1;
    deliver("1n", {"2", "5", "1", "40", "300"});
    EXPECT_EQ(BrowsedGuildShop.Slot[2], (GuildTradeSlot{5, 1, 40, 300}));

    // The shop message is a name, a guild index, then 20 slots of item 5, value k, durability 40
    // and price 100*k.
    std::vector<std::string> shop{"A guild name longer than twenty", "2"};
    for (int k = 1; k <= 20; ++k)
        for (int v : {5, k, 40, 100 * k})
            shop.push_back(std::to_string(v));
    deliver("1s", shop);
    // The name is cut to its first 20 characters, "A guild name longer ", trailing space included.
    EXPECT_EQ(BrowsedGuildShop.GuildName.padded(), "A guild name longer ");
    EXPECT_EQ(BrowsedGuildShop.GuildIndex, 2);
    auto& buy = platform::forms::get<frmGuildBuy>();
    EXPECT_TRUE(buy.isVisible());
    EXPECT_EQ(platform::fromUnicode(buy.lblGuildShop->text()), "A guild name longer Guild Shop");
    // Emptying slot 3 leaves list row 2 showing only its number.
    deliver("1t", {"3", "0", "0", "0", "0"});
    EXPECT_EQ(platform::fromUnicode(buy.lstGuildTrade->List(2)), "3: ");
}

TEST_F(GuildMessagesTest, TheMessageOfTheDayAndTheRightFollowTheOpenWindow)
{
    // Puts the own name, Mira, in member seat 2 with the right, so the set label is shown.
    MyGuild.Member[2].Name = "Mira";
    MyGuild.Member[2].MotdPermission = 1;
    auto& w = openGuild();
    EXPECT_FALSE(w.lblSetGuildMOTD->isHidden());
    // The message is stored trimmed and also announced in guild chat tab 5.
    deliver("1i", {" Raid at nine "});
    EXPECT_EQ(platform::fromUnicode(w.txtGuildMOTD->Text()), "Raid at nine");
    EXPECT_EQ(tabLines(5), std::vector<std::string>{"Guild MOTD changed to: Raid at nine"});

    // A player whose name only begins with the seat's is someone else.
    AssignPlayerName(2, "Mirabel");
    // Seat 3 holds "Mir", only a prefix of "Mira", so withdrawing its right must leave the own
    // label visible.
    MyGuild.Member[3].Name = "Mir";
    deliver("1r", {"3", "0"});
    EXPECT_FALSE(w.lblSetGuildMOTD->isHidden());

    // The own right withdrawn: the label goes, and the open dialog closes.
    QTimer::singleShot(0, [] { deliver("1r", {"2", "0"}); });
    w.lblSetGuildMOTD_Click();
    EXPECT_TRUE(w.lblSetGuildMOTD->isHidden());
    EXPECT_EQ(MyGuild.Member[2].MotdPermission, 0);
}

TEST_F(GuildMessagesTest, CaptureAreaMessagesStoreAndRefreshTheOpenList)
{
    // The name is stored without trimming.
    deliver("7k", {"1", "North Keep  "});
    EXPECT_EQ(CaptureAreas[1].Name, "North Keep  ");
    // Fields: area, owner, capturer, percent, an unchecked fifth field, record time, held time and
    // the last flag.
    deliver("7m", {"1", "2", "3", "40", "2", "100", "3600", "1"});
    const CaptureAreaRecord& r = CaptureAreas[1];
    EXPECT_EQ(r.OwnerGuild, 2);
    EXPECT_EQ(r.CapturingGuild, 3);
    EXPECT_EQ(r.TakenPercent, 40);
    EXPECT_EQ(r.RecordTime, 100);
    EXPECT_EQ(r.HeldTime, 3600);
    EXPECT_EQ(r.RecordMark, 1);

    const CaptureAreaRecord before = r;
    // Rejected in turn: an empty percent, area 51, and 256, which does not fit a byte. None may
    // touch area 1.
    deliver("7m", {"1", "2", "3", "", "2", "100", "3600", "1"});   // strict byte
    deliver("7m", {"51", "2", "3", "4", "2", "100", "3600", "1"}); // no such area
    deliver("7m", {"1", "2", "3", "256", "2", "100", "3600", "1"}); // beyond a byte
    EXPECT_EQ(CaptureAreas[1], before);
    // An empty name is accepted and stored.
    deliver("7k", {"2", ""});
    EXPECT_EQ(CaptureAreas[2].Name, "");

    OpenCaptureAreaList();
    auto& list = platform::forms::get<frmGCAList>();
    // The open list's row is refreshed: owner 0 reads "*unclaimed*" and the percent label shows
    // 100%.
    deliver("7m", {"1", "0", "0", "100", "0", "0", "0", "0"});
    EXPECT_EQ(platform::fromUnicode(list.rowOfArea(1)->lblOwnerName->text()), "*unclaimed*");
    EXPECT_EQ(platform::fromUnicode(list.rowOfArea(1)->lblTakenPercent->text()), "100%");
    // An area named while the list is open has no row until it is opened again: its state changes nothing.
    deliver("7k", {"3", "South"});
    deliver("7m", {"3", "1", "0", "0", "0", "0", "0", "0"});
    EXPECT_EQ(list.rowOfArea(3), nullptr);
}

} // namespace
} // namespace velmora::test
