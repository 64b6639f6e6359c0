// Pets, duels, flags, signs, web links and the capture-the-flag lobby in the real program: the own pet arrives and
// its menu opens; the shelter lists, selects, sends and scrolls; the naming dialog refuses, sends and waits for the
// server; a gift is answered; duel, flag and sign messages show in the panels and the view; a web link opens only
// after Yes; stepping onto the lobby's tile opens it, and it is dragged and closed.
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/GameEntry.h"
#include "tests/support/BuiltProgram.h"
#include "tests/support/FakeServer.h"
#include "tests/support/Golden.h"
#include "tests/support/MapMessages.h"
#include "tests/support/ProtocolMessages.h"
#include "tests/support/TempProgramFolder.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace velmora::test {
namespace {

// Map 7 with the capture-the-flag lobby's tile above (4, 6) and another game's tile left of it.
MapFixture petMap()
{
    MapFixture map = fixtureMap();
    map.number = kMap;
    // (4, 5) keeps the fixture's data1, while (3, 6) gets data1 1; the lobby test relies on this,
    // since stepping Left onto (3, 6) must open nothing and facing Up onto (4, 5) must open the
    // lobby.
    map.tile(4, 5).type = 13;
    map.tile(3, 6).type = 13;
    map.tile(3, 6).data1 = 1;
    // The sign test's "5a" message names this tile as (9, 2).
    map.tile(9, 2).type = 11; // a sign of style 2
    map.tile(9, 2).data1 = 2;
    return map;
}

// A "5n" list: n pets named Pet1.. with the given bills.
std::vector<std::string> shelterList(const std::vector<int>& bills, int cost)
{
    // Each pet adds four fields (name, its number twice, its bill) between the count and the cost;
    // for example, shelterList({0, 250, 0}, 40) gives "3", "Pet1", "1", "1", "0", "Pet2", "2",
    // "2", "250", "Pet3", "3", "3", "0", "40".
    std::vector<std::string> f{std::to_string(bills.size())};
    for (std::size_t i = 0; i < bills.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        f.insert(f.end(), {"Pet" + n, n, n, std::to_string(bills[i])});
    }
    f.push_back(std::to_string(cost));
    return f;
}

// Each test starts in the game on map 7 with Mira, who is player 1, at (4, 6) facing down, and
// Bram, player 2, at (8, 6); the map arrives as an unknown map, so the client takes it from the
// server.
class PetsE2ETest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_.write("data/client.ini", loopbackServerSettings(server_.port()));
        // The built art is copied so the view draws real images for the field comparisons and the
        // golden image below.
        ASSERT_TRUE(copyBuiltArt(folder_.path()));
        // A stand-in for the desktop's opener, found first on PATH: it writes down what it was asked to open.
        const std::filesystem::path bin = folder_.path() / "bin";
        std::filesystem::create_directories(bin);
        {
            // The inner block closes the stream, which writes the script out before chmod makes it
            // runnable; each call appends its first argument as one line of opened.txt.
            std::ofstream script(bin / "xdg-open");
            script << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << (folder_.path() / "opened.txt").string() << "'\n";
        }
        ::chmod((bin / "xdg-open").c_str(), 0755);
        const char* path = std::getenv("PATH");
        client_.setEnvironment("PATH", bin.string() + ":" + (path ? path : "/usr/bin:/bin"));
        ASSERT_TRUE(client_.start()) << client_.errors();
        // enterGame reports a failure as text, so an empty string means the client reached the
        // game.
        ASSERT_EQ(enterGame(client_, server_), "");
        server_.send("g", playerData(1, "Mira", kMap, 4, 6, Down));
        server_.send("g", playerData(2, "Bram", kMap, 8, 6, Down));
        ASSERT_TRUE(sendUnknownMap(server_, petMap()));
        ASSERT_TRUE(pumpUntil([&] { return command("own") == "own 7 4 6 1 0 0"; })) << command("own");
    }

    std::string command(const std::string& line) { return client_.command(line); }
    void click(const std::string& control) { EXPECT_EQ(command("click " + control), "clicked") << control; }
    bool visible(const std::string& control) { return command("visible " + control) == "visible 1"; }
    // Strips the five-character "text " prefix; a shorter answer, such as an error word, is
    // returned whole.
    std::string text(const std::string& control)
    {
        const std::string answer = command("text " + control);
        return answer.size() >= 5 ? answer.substr(5) : answer;
    }
    // "x y w h" of a control in its parent.
    std::string place(const std::string& control)
    {
        // The answer is a leading word and then x y w h, and only those four numbers are kept; an
        // answer of fewer than five words, such as "missing", comes back as it is.
        const QStringList parts = QString::fromStdString(command("geometry " + control)).split(QLatin1Char(' '));
        return parts.size() >= 5 ? parts.mid(1, 4).join(QLatin1Char(' ')).toStdString() : parts.join(' ').toStdString();
    }
    void answerBox(const std::string& boxText, const std::string& reply)
    {
        ASSERT_TRUE(client_.waitForBox(boxText)) << boxText;
        EXPECT_EQ(command("answer " + reply), "answered");
    }
    std::string lastChatLine()
    {
        // The control's lines come back separated by tabs; the last one is the newest chat line.
        const QStringList lines =
            QString::fromStdString(command("lines frmMainVelmora.txtChat#7")).split(QLatin1Char('\t'));
        return lines.last().toStdString();
    }
    QImage playField()
    {
        // Each capture is converted to RGB32, so captures saved at different times compare in one
        // pixel format.
        const std::string file = (folder_.path() / "field.png").string();
        EXPECT_EQ(command("savefield " + file), "saved");
        return QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32);
    }
    std::string opened()
    {
        std::ifstream in(folder_.path() / "opened.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    FakeServer server_;
    TempProgramFolder folder_;
    ClientProcess client_{folder_.path()};
};

TEST_F(PetsE2ETest, OwnPetMenuAndTheShelterListSelectSendAndScroll)
{
    // Taken before the pet arrives, so the comparison below shows that the pet was drawn.
    const QImage before = playField();
    server_.send("5k", {"1", "1", "Rex", "7", "11", "12", "3", "90", "80", "500", "250", "1", "42", "2", "3", "7", "1",
                        "1", "0"});
    server_.send("7r");
    ASSERT_TRUE(pumpUntil([&] { return visible("picPetMenu"); }));
    EXPECT_EQ(text("lblPetName"), "Rex");
    // The menu's auto-attack box takes the pet's setting, which counts as its click.
    EXPECT_TRUE(server_.expectMessage("pet", {"10", "1"}));
    server_.send("5m", {"6", "1", "21"});
    EXPECT_TRUE(pumpUntil([&] { return text("lblPetSTR") == "21"; })) << text("lblPetSTR");
    server_.send("5m", {"10", "1", "3", "5"});
    EXPECT_TRUE(pumpUntil([&] { return visible("cmbPetAppearance"); }));
    // The pet stands on (2, 3) of the map: the view shows it.
    pumpUntil([] { return false; }, 300);
    EXPECT_NE(playField(), before);

    server_.send("5n", shelterList({0, 250, 0}, 40));
    ASSERT_TRUE(pumpUntil([&] { return visible("frmPetShelter"); }));
    // Rows of 540 and 735 twips, 80 apart (36 and 49 pixels at 5, 46 and 101).
    EXPECT_EQ(place("frmPetShelter.ctrlPet#0"), "5 5 195 36");
    EXPECT_EQ(place("frmPetShelter.ctrlPet#1"), "5 46 195 49");
    EXPECT_EQ(place("frmPetShelter.ctrlPet#2"), "5 101 195 36");
    // Three rows fit in the view, so the scroll bar stays disabled.
    EXPECT_EQ(command("enabled frmPetShelter.scrlPets"), "enabled 0");

    click("frmPetShelter.cmdCallOn");
    EXPECT_TRUE(pumpUntil([&] { return lastChatLine().find("You must choose a pet first.") != std::string::npos; }))
        << lastChatLine();
    // Clicking row 1 selects Pet2, so the next call-on sends "7" with that name.
    EXPECT_EQ(command("mouse frmPetShelter.ctrlPet#1 click 1 0 120 10"), "mouse");
    click("frmPetShelter.cmdCallOn");
    EXPECT_TRUE(server_.expectMessage("pet", {"7", "Pet2"}));
    click("frmPetShelter.cmdLeave");
    EXPECT_TRUE(server_.expectMessage("pet", {"8"}));
    const std::string question = "Are you sure you'd like to have them retrieve your pet for you at a cost of 40 ?";
    // The click is deferred so that the command can return while the question box is open;
    // answerBox then answers that box.
    EXPECT_EQ(command("later click frmPetShelter.lblRetrievePet"), "later");
    answerBox(question, "No");
    // "No" sends nothing.
    EXPECT_TRUE(server_.expectNothing(200));
    EXPECT_EQ(command("later click frmPetShelter.lblRetrievePet"), "later");
    answerBox(question, "Yes");
    EXPECT_TRUE(server_.expectMessage("pet", {"9"}));

    // Fewer pets: exactly those rows.
    server_.send("5n", shelterList({5}, 0));
    // A single pet with a nonzero bill gets the tall 49-pixel row, as Pet2 with 250 did; with a
    // cost of 0 the retrieve label stays hidden.
    EXPECT_TRUE(pumpUntil([&] { return place("frmPetShelter.ctrlPet#0") == "5 5 195 49"; }));
    EXPECT_NE(command("visible frmPetShelter.ctrlPet#1"), "visible 1");
    EXPECT_FALSE(visible("frmPetShelter.lblRetrievePet"));

    // Ten tall rows: 8230 twips of list in a 6300-twip view; the arrows stop at both ends.
    server_.send("5n", shelterList(std::vector<int>(10, 250), 0));
    // Ten rows take 10 × 735 + 9 × 80 gaps + 2 × 80 margins = 8230 twips. The overhang of 1930
    // twips is 128 pixels at 15 twips a pixel, so after four clicks down the list sits at −128
    // with a height of 548, and four clicks up bring it back to 0.
    EXPECT_TRUE(pumpUntil([&] { return command("enabled frmPetShelter.scrlPets") == "enabled 1"; }));
    for (int i = 0; i < 4; ++i)
        click("frmPetShelter.cmdScrollDown");
    EXPECT_EQ(place("frmPetShelter.picPetSelection"), "0 -128 208 548");
    for (int i = 0; i < 4; ++i)
        click("frmPetShelter.cmdScrollUp");
    EXPECT_EQ(place("frmPetShelter.picPetSelection"), "0 0 208 548");

    // A step hides the shelter; no pet hides the menu, the follower and the appearance choice.
    EXPECT_EQ(command("gamekey press Left 0"), "key");
    EXPECT_EQ(command("gamekey release Left 0"), "key");
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmPetShelter"); }));
    // The second field "0" removes the own pet.
    server_.send("5k", {"1", "0", "Rex"});
    EXPECT_TRUE(pumpUntil([&] { return !visible("picPetMenu"); }));
    EXPECT_FALSE(visible("picFollower"));
    EXPECT_FALSE(visible("cmbPetAppearance"));
    EXPECT_FALSE(visible("lblPetAppearance"));
    // An empty list, with a count of 0 and a cost of 0, must not bring the shelter back.
    server_.send("5n", {"0", "0"});
    // The pump always runs the full 300 ms, and then the visibility is checked.
    EXPECT_TRUE(pumpUntil([] { return false; }, 300) || !visible("frmPetShelter"));
    EXPECT_FALSE(visible("frmPetShelter"));
}

TEST_F(PetsE2ETest, NamingRefusesSendsAndWaitsForTheServerAndAGiftIsAnswered)
{
    server_.send("6z", {"3"});
    ASSERT_TRUE(pumpUntil([&] { return command("modal") == "modal frmPetName"; })) << command("modal");
    const struct {
        const char* name;
        const char* refusal;
    } refusals[] = {
        {"Bad!", "Invalid name, only letters, numbers, spaces, and _ allowed in names."},
        {"big shit", "That name contains inappropriate language!"},
        {"ab", "Name must be at least three characters in length."},
    };
    // Each refused name raises only a box, answered with Ok; the dialog stays open for the next
    // try.
    for (const auto& r : refusals) {
        EXPECT_EQ(command(std::string("settext frmPetName.txtName ") + r.name), "typed");
        EXPECT_EQ(command("later click frmPetName.cmdOk"), "later");
        answerBox(r.refusal, "Ok");
    }
    // The name is typed with surrounding spaces; the message carries it trimmed.
    EXPECT_EQ(command("settext frmPetName.txtName  Fluffy "), "typed");
    click("frmPetName.cmdOk");
    EXPECT_TRUE(server_.expectMessage("makepet", {"Fluffy"}));
    // Sending does not close the dialog: it waits for the server's "7s".
    EXPECT_EQ(command("modal"), "modal frmPetName");
    server_.send("6z", {"2"}); // while open: only the type changes
    pumpUntil([] { return false; }, 200);
    EXPECT_EQ(command("modal"), "modal frmPetName");
    server_.send("7s");
    EXPECT_TRUE(pumpUntil([&] { return command("modal") == "modal none"; }));

    // "8e" opens the same dialog for renaming, and "renamepet" carries the new name with the
    // number it received.
    server_.send("8e", {"17"});
    ASSERT_TRUE(pumpUntil([&] { return command("modal") == "modal frmPetName"; }));
    EXPECT_EQ(command("settext frmPetName.txtName Sir Fluff"), "typed");
    click("frmPetName.cmdOk");
    EXPECT_TRUE(server_.expectMessage("renamepet", {"Sir Fluff", "17"}));
    EXPECT_TRUE(pumpUntil([&] { return command("modal") == "modal none"; }));

    // Bram's pet is announced first, so the gift question can name it as Spot.
    server_.send("5k",
                 {"2", "1", "Spot", "1", "1", "1", "0", "10", "10", "10", "0", "0", "3", "8", "7", "7", "1", "1", "0"});
    const std::string gift = "Bram has offered to give you Spot (pet). Do you accept?";
    server_.send("7v", {"2"});
    answerBox(gift, "No");
    // The answer goes back with the giver's number and 0 for No or 1 for Yes.
    EXPECT_TRUE(server_.expectMessage("acptpet", {"2", "0"}));
    server_.send("7v", {"2"});
    answerBox(gift, "Yes");
    EXPECT_TRUE(server_.expectMessage("acptpet", {"2", "1"}));
}

TEST_F(PetsE2ETest, DuelFlagAndSignShowInThePanelsAndTheViewAndALinkOpensOnlyAfterYes)
{
    server_.send("4v", {"2"});
    ASSERT_TRUE(pumpUntil([&] { return visible("picDuel"); }));
    EXPECT_EQ(text("lblDuelName"), "Bram");
    // "4x" with 1 starts the duel panel, and with 0 ends it, leaving "Draw" in lblDuelDraw.
    server_.send("4x", {"2", "1"});
    EXPECT_TRUE(pumpUntil([&] { return visible("picDueling"); }));
    EXPECT_EQ(text("lblDuelingPlayerName"), "Bram");
    server_.send("4x", {"2", "0"});
    EXPECT_TRUE(pumpUntil([&] { return !visible("picDuel"); }));
    EXPECT_EQ(text("lblDuelDraw"), "Draw");

    server_.send("5e", {"0", "2", "1"});
    server_.send("5c", {"0", "1", "10", "3"});
    server_.send("5a", {"Hello $player!\xD1\xD1"
                        "Mind the step.",
                        "9", "2"});
    // The sign's $player is replaced by the own name, Mira.
    ASSERT_TRUE(pumpUntil([&] { return visible("picSign"); }));
    EXPECT_EQ(text("lblSignText"), "Hello Mira!\\n\\nMind the step.");
    pumpUntil([] { return false; }, 300);
    // The view with the duel, flag and sign state is compared against a stored image.
    EXPECT_TRUE(matchesGoldenImage(sourcePath("tests/e2e/pets/golden/duel_flag_sign_view.png"), playField()));

    server_.send("4z", {"velmora.example/news?id=3"});
    answerBox("Open this web page in your browser?\\n\\nhttp://velmora.example/news?id=3", "Yes");
    EXPECT_TRUE(pumpUntil([&] { return opened() == "http://velmora.example/news?id=3\n"; })) << opened();
    server_.send("4z", {"velmora.example/other"});
    answerBox("Open this web page in your browser?\\n\\nhttp://velmora.example/other", "No");
    // After No, the opener is never run, so opened.txt still holds only the first address.
    pumpUntil([] { return false; }, 300);
    EXPECT_EQ(opened(), "http://velmora.example/news?id=3\n");
}

TEST_F(PetsE2ETest, TheLobbyOpensOnItsTileMovesByItsHandleAndClosesByEscapeAndHidesOnAStep)
{
    // Another game's tile opens nothing. The frame tests a step while the key is held.
    EXPECT_EQ(command("gamekey press Left 0"), "key");
    pumpUntil([] { return false; }, 400);
    EXPECT_EQ(command("gamekey release Left 0"), "key");
    // Compared with NE, because the lobby form may not exist at all yet.
    EXPECT_NE(command("visible frmCTF"), "visible 1");
    // Puts Mira back on (4, 6) facing Up, then a press of Up meets the lobby tile at (4, 5) and
    // opens the form.
    const auto faceTheLobby = [&] {
        server_.send("g", playerData(1, "Mira", kMap, 4, 6, Up));
        server_.send("m", {"4", "6"});
        ASSERT_TRUE(pumpUntil([&] { return command("own") == "own 7 4 6 0 0 0"; })) << command("own");
        EXPECT_EQ(command("gamekey press Up 0"), "key");
        ASSERT_TRUE(pumpUntil([&] { return visible("frmCTF"); }));
        EXPECT_EQ(command("gamekey release Up 0"), "key");
    };
    faceTheLobby();
    EXPECT_EQ(text("frmCTF.lblGameStatus"), "Game status: Waiting");

    // The handle is grabbed 30, 15 inside the frame, so moving the pointer to 300, 200 puts the
    // frame at 270, 185.
    EXPECT_EQ(command("mouse frmCTF.imgDragMove down 1 0 30 15"), "mouse");
    EXPECT_EQ(command("pointer 300 200"), "pointer");
    EXPECT_TRUE(pumpUntil([&] { return place("frmCTF").rfind("270 185", 0) == 0; })) << place("frmCTF");
    EXPECT_EQ(command("mouse frmCTF.imgDragMove up 1 0 30 15"), "mouse");

    EXPECT_EQ(command("gamekey press Escape 0"), "key");
    EXPECT_EQ(command("gamekey release Escape 0"), "key");
    // Escape destroys the form, so the query then answers "missing" rather than "visible 0".
    EXPECT_TRUE(pumpUntil([&] { return command("visible frmCTF") == "missing"; })) << command("visible frmCTF");

    faceTheLobby();
    EXPECT_EQ(command("gamekey press Right 0"), "key");
    EXPECT_EQ(command("gamekey release Right 0"), "key");
    // A step only hides the reopened form, so it still exists and reports "visible 0".
    EXPECT_TRUE(pumpUntil([&] { return command("visible frmCTF") == "visible 0"; })) << command("visible frmCTF");
}

} // namespace
} // namespace velmora::test
