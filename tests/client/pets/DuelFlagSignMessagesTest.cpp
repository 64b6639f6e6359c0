// Duel, flag, sign and web-link messages against the game window: the challenge and the running duel, the duel
// marks, a flag taken, a sign's text and picture, and a server's web link, which opens only after the player's
// Yes and only as a plain web address.
#include "client/incoming/DuelFlagSignMessages.h"

#include "client/records/SocialRecords.h"
#include "platform/sys/Shell.h"
#include "tests/client/gamewin/GameWindowFixture.h"
#include "tests/support/ScriptedDialogs.h"

namespace velmora::test {
namespace {

class DuelFlagSignMessagesTest : public GameWindowTest {
public:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        placePlayer(2, "Bram", 6, 7);
        platform::setSpawnFunction(
            [this](const std::string& program, const std::vector<std::string>& argv, const std::filesystem::path&) {
                opened_.push_back(program + " " + argv.back());
                return std::optional<int>(4242);
            });
    }
    void TearDown() override
    {
        platform::setSpawnFunction({});
        GameWindowTest::TearDown();
    }

    std::vector<std::string> opened_;
};

TEST_F(DuelFlagSignMessagesTest, ChallengeRunningDuelAndItsEndDriveTheDuelBox)
{
    auto& g = game();
    deliver("4v", {"2.9"}); // rounded down: player 2
    EXPECT_FALSE(g.picDuel->isHidden());
    EXPECT_TRUE(g.picDueling->isHidden());
    EXPECT_EQ(textOf(g.lblDuelName), "Bram");

    deliver("4x", {"2", "1"});
    EXPECT_EQ(std::tie(DuelActive, DuelOpponent), std::make_tuple(1, 2));
    EXPECT_FALSE(g.picDueling->isHidden());
    EXPECT_EQ(textOf(g.lblDuelingPlayerName), "Bram");
    g.lblDuelDraw->setCaption(QStringLiteral("Cancel Draw"));

    // The end stores any opponent number, hides the box and gives the draw label back its caption.
    deliver("4x", {"99", "0"});
    EXPECT_EQ(std::tie(DuelActive, DuelOpponent), std::make_tuple(0, 99));
    EXPECT_TRUE(g.picDuel->isHidden());
    EXPECT_EQ(g.lblDuelDraw->Caption(), QStringLiteral("Draw"));
    deliver("4x", {"2", "3"}); // any value but 1 ends it, also with nothing shown
    EXPECT_EQ(DuelActive, 3);
    EXPECT_TRUE(g.picDuel->isHidden());
}

TEST_F(DuelFlagSignMessagesTest, DuelMarksChangeOnlyThePlayersNamedAndFlagsOnlyForKind0)
{
    Players[1].InDuel = 5;
    deliver("5e", {"0", "2", "1"});
    EXPECT_EQ(Players[2].InDuel, 1);
    EXPECT_EQ(Players[1].InDuel, 5);
    deliver("5e", {"2", "1", "0"});
    EXPECT_EQ(std::tie(Players[1].InDuel, Players[2].InDuel), std::make_tuple(0, 0));

    for (const char* kind : {"1", "00", " 0"})
        deliver("5c", {kind, "2", "3", "4"});
    EXPECT_EQ(CurrentMapExtra.FlagTaken(3, 4), 0);
    EXPECT_EQ(Players[2].CarriesFlag, 0);
    deliver("5c", {"0", "2", "3", "4"});
    EXPECT_EQ(CurrentMapExtra.FlagTaken(3, 4), 1);
    EXPECT_EQ(Players[2].CarriesFlag, 1);
}

TEST_F(DuelFlagSignMessagesTest, SignTextIsStoredAndShownOnTheTilesSignPicture)
{
    auto& g = game();
    CurrentMap.Tile(4, 5).Data1 = 3;
    CurrentMap.Tile(6, 5).Data1 = 9; // no such style: the first picture
    deliver("5a", {"Welcome, $player!\xD1\xD1Mind the step.", "4", "5"});
    EXPECT_EQ(CurrentMapExtra.SignText(4, 5), "Welcome, $player!\xD1\xD1Mind the step.");
    EXPECT_FALSE(g.picSign->isHidden());
    EXPECT_EQ(textOf(g.lblSignText), "Welcome, Mira!\r\n\r\nMind the step.");
    EXPECT_EQ(g.picSign->picture(), g.picSign_type[3]->picture());
    deliver("5a", {"Old", "6", "5"});
    EXPECT_EQ(g.picSign->picture(), g.picSign_type[0]->picture());
}

TEST_F(DuelFlagSignMessagesTest, WebLinkOpensOnlyAfterYesAndOnlyAPlainAddress)
{
    ScriptedDialogs dialogs;
    const QString question = QStringLiteral("Open this web page in your browser?\n\nhttp://");
    dialogs.expectMessage(question + QStringLiteral("velmora.example/news?id=3"), QStringLiteral("Velmora"),
                          platform::MsgResult::Yes);
    deliver("4z", {"velmora.example/news?id=3"});
    EXPECT_EQ(opened_, std::vector<std::string>{"xdg-open http://velmora.example/news?id=3"});

    dialogs.expectMessage(question + QStringLiteral("velmora.example/"), QStringLiteral("Velmora"),
                          platform::MsgResult::No);
    deliver("4z", {"velmora.example/"});
    // Empty, or no plain address once "http://" is put in front: no question at all.
    deliver("4z", {""});
    deliver("4z", {"bad host/with blank"});
    deliver("4z", {"evil.example/\x01"});
    EXPECT_EQ(opened_.size(), 1u);

    // A second link while the question is open is dropped.
    dialogs
        .expectMessage(question + QStringLiteral("first.example/"), QStringLiteral("Velmora"), platform::MsgResult::Yes)
        .whenReady([] {
            deliver("4z", {"second.example/"});
            return true;
        });
    deliver("4z", {"first.example/"});
    EXPECT_EQ(opened_.back(), "xdg-open http://first.example/");
    EXPECT_EQ(opened_.size(), 2u);
    EXPECT_EQ(dialogs.pending(), 0u);
    EXPECT_EQ(dialogs.shown().size(), 3u);
}

} // namespace
} // namespace velmora::test
