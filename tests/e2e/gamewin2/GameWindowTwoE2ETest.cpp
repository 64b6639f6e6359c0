// The rest of the game window in the real program: the server shows the spell panel and the person casts from
// it; an NPC conversation arrives, is asked for, shown and closed; the server asks a question in its prompt and
// asks again before the answer; the escape menu quits the game with the log-out countdown.
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/GameEntry.h"
#include "tests/e2e/LogoutCountdown.h"
#include "tests/support/BuiltProgram.h"
#include "tests/support/FakeServer.h"
#include "tests/support/MapMessages.h"
#include "tests/support/ProtocolMessages.h"
#include "tests/support/TempProgramFolder.h"

#include <QElapsedTimer>
#include <QImage>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class GameWindowTwoE2ETest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_.write("data/client.ini", loopbackServerSettings(server_.port()));
        ASSERT_TRUE(copyBuiltArt(folder_.path()));
        ASSERT_TRUE(client_.start()) << client_.errors();
        ASSERT_EQ(enterGame(client_, server_), "");
        entered_.start();
        // Mira's own data: access 0, on map 7 at (4, 6).
        server_.send("g", playerData(1, "Mira", kMap, 4, 6, 0));
    }

    // The map Mira stands on arrives, of the given moral; returns when the client has it.
    void sendMap(std::uint8_t moral)
    {
        MapFixture map = fixtureMap();
        map.number = kMap;
        map.moral = moral;
        ASSERT_TRUE(sendUnknownMap(server_, map));
        ASSERT_TRUE(pumpUntil([&] { return command("own") == "own 7 4 6 0 0 0"; })) << command("own");
    }

    std::string command(const std::string& line) { return client_.command(line); }
    void click(const std::string& control) { EXPECT_EQ(command("click " + control), "clicked") << control; }
    bool visible(const std::string& control) { return command("visible " + control) == "visible 1"; }
    std::string text(const std::string& control)
    {
        const std::string answer = command("text " + control);
        return answer.size() >= 5 ? answer.substr(5) : answer;
    }
    QImage playField()
    {
        const std::string file = (folder_.path() / "field.png").string();
        EXPECT_EQ(command("savefield " + file), "saved");
        return QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32);
    }

    FakeServer server_;
    QElapsedTimer entered_;
    TempProgramFolder folder_;
    ClientProcess client_{folder_.path()};
};

TEST_F(GameWindowTwoE2ETest, TheServerShowsTheSpellPanelAndCastSendsTheSlotWithAToken)
{
    server_.send("0s", {"3", "Fire Bolt", "0", "0", "0", "0"});
    std::vector<std::string> spellSlots(20, "0");
    spellSlots[0] = "3"; // slot 1 holds the spell; the others are free
    server_.send("0w", spellSlots);
    ASSERT_TRUE(pumpUntil([&] { return visible("picPlayerSpells"); }));

    // The acceptance counts as an action: the first cast waits until a second has passed since it.
    pumpUntil([&] { return entered_.elapsed() > 1100; }, 2500);
    click("lblCast");

    const auto cast = server_.waitForMessage("cast");
    ASSERT_TRUE(cast);
    ASSERT_EQ(cast->fields.size(), 2u);
    EXPECT_EQ(cast->fields[0], "1");
    EXPECT_TRUE(FakeServer::actionToken(cast->fields[1]).has_value()) << cast->fields[1];
    click("lblCast");
    EXPECT_TRUE(server_.expectNothing(200)) << "a second cast within the second";
}

TEST_F(GameWindowTwoE2ETest, AConversationIsAskedForShownAndClosedThenShownFromTheCache)
{
    server_.send("3n", {"4", "0"}); // Mira talks to NPC 4
    // Message 1 of conversation 12 (three messages), spoken by map NPC 2, revision 5: not held, so asked for.
    const std::vector<std::string> show = {"12", "3", "1", "2", "5"};
    server_.send("3o", show);
    ASSERT_TRUE(server_.expectMessage("updatenpcconv", {"4", "1"}));
    EXPECT_FALSE(visible("picNpcConvo"));

    std::vector<std::string> text5v = {"12", "1", "5", "Well met, $player!"};
    const std::vector<std::vector<std::string>> replies = {{"2", "Tell me more", "0", "0"},
                                                           {"0", "", "0", "0"},
                                                           {"3", "Farewell", "0", "0"},
                                                           {"0", "", "0", "0"},
                                                           {"0", "", "0", "0"}};
    for (const auto& reply : replies)
        text5v.insert(text5v.end(), reply.begin(), reply.end());
    text5v.insert(text5v.end(), {"0", "0", "0", "0"});
    server_.send("5v", text5v);
    ASSERT_TRUE(pumpUntil([&] { return visible("picNpcConvo"); }));
    EXPECT_EQ(text("lblNpcMsg"), "Well met, Mira!");
    EXPECT_EQ(text("lblYourMsg#0"), "1. Tell me more");
    EXPECT_EQ(text("lblYourMsg#1"), "");
    EXPECT_EQ(text("lblYourMsg#2"), "3. Farewell");

    server_.send("6i");
    EXPECT_TRUE(pumpUntil([&] { return !visible("picNpcConvo"); }));

    // The same message again: the copy held is current, so it is shown without asking.
    server_.send("3n", {"4", "0"});
    server_.send("3o", show);
    EXPECT_TRUE(pumpUntil([&] { return visible("picNpcConvo"); }));
    EXPECT_EQ(text("lblNpcMsg"), "Well met, Mira!");
    EXPECT_TRUE(server_.expectNothing(200));
}

TEST_F(GameWindowTwoE2ETest, TheServerPromptTakesTheNewerQuestionAndOkSendsTheTrimmedAnswer)
{
    server_.send("3s", {"askname", "What is your name?"});
    ASSERT_TRUE(pumpUntil([&] { return visible("frmInput"); }));
    EXPECT_EQ(command("modal"), "modal frmInput");
    EXPECT_EQ(text("frmInput.txtMessage"), "What is your name?");

    // A second question while the first is open replaces it, and the answer goes under its identifier.
    server_.send("3s", {"askpet", "Name your pet:"});
    EXPECT_TRUE(pumpUntil([&] { return text("frmInput.txtMessage") == "Name your pet:"; }));
    EXPECT_EQ(command("settext frmInput.txtData   Rex  "), "typed");
    click("frmInput.cmdOk");
    EXPECT_TRUE(server_.expectBytes("askpet\xFE"
                                    "Rex\xFE"
                                    "1\xFE\xED"));
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmInput"); }));
    EXPECT_EQ(command("modal"), "modal none");
    EXPECT_TRUE(server_.expectNothing(200)) << "one answer only";
}

TEST_F(GameWindowTwoE2ETest, QuitTheGameOnAnOrdinaryMapLogsOutWithTheCountdown)
{
    sendMap(0);
    pumpUntil([] { return false; }, 300); // the map's last pieces settle
    const QImage background = playField();

    EXPECT_EQ(command("later click imgQuit"), "later");
    ASSERT_TRUE(pumpUntil([&] { return visible("frmQuitMenu"); }));
    EXPECT_EQ(command("modal"), "modal frmQuitMenu");
    EXPECT_EQ(text("frmQuitMenu.lblQuit"), "Quit the Game");
    const LogoutCountdownPictures countdown(background);
    QElapsedTimer asked;
    asked.start();
    click("frmQuitMenu.lblQuit");
    EXPECT_TRUE(server_.expectMessage("logout", {}));
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmQuitMenu"); }));
    EXPECT_TRUE(countdown.beganAtTen(asked, [&] { return playField(); }));
    EXPECT_TRUE(visible("frmMainVelmora")) << "the window stays while the countdown runs";
    EXPECT_TRUE(server_.hasClient());
}

} // namespace
} // namespace velmora::test
