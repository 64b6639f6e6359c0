// The staff windows in the real program, one session: Mira, a developer (access 3) and invisible, on map 7 of five.
//   - The admin button opens the panel; the loading cover gives way to the six lists; Find and ">>" (no wrap);
//     Edit; Delete on Items; "Gimme"; the IP notes rewritten; "Change" not offered at 3; "Set"; the NPC list asked
//     for, "8f" opens the grid, header clicks sort down, then up.
//   - "BANLIST", "2w", "2x", "4u": rows, a search on Character, Delete on the search's second row.
//   - "3c" opens the settings, Ok unchanged sends them back; "2s"/"2t" the inventory with its duplicates; "5d" the
//     data list; "6r" the panel's notes; the invisibility label; the map editor's "Copy Map" and leaving the editor.
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/GameEntry.h"
#include "tests/support/BuiltProgram.h"
#include "tests/support/FakeServer.h"
#include "tests/support/MapMessages.h"
#include "tests/support/ProtocolMessages.h"
#include "tests/support/TempProgramFolder.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class AdminE2ETest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_.write("data/client.ini", loopbackServerSettings(server_.port()));
        ASSERT_TRUE(copyBuiltArt(folder_.path()));
        ASSERT_TRUE(client_.start()) << client_.errors();
        ASSERT_EQ(enterGame(client_, server_), "");
        server_.send("g", playerData(1, "Mira", kMap, 4, 6, 1, 3, 1));
        server_.send("0i", {"5", "1", "Goblin", "1", "0", "0", ""});
        server_.send("0i", {"9", "1", "Big GOBLIN", "1", "0", "0", ""});
        MapFixture map = fixtureMap();
        map.number = kMap;
        ASSERT_TRUE(sendUnknownMap(server_, map));
    }

    std::string command(const std::string& line, int timeoutMs = 10000) { return client_.command(line, timeoutMs); }
    void click(const std::string& control) { EXPECT_EQ(command("click " + control), "clicked") << control; }
    void clickLater(const std::string& control) { EXPECT_EQ(command("later click " + control), "later") << control; }
    void answerBox(const std::string& text, const std::string& answer)
    {
        EXPECT_TRUE(client_.waitForBox(text)) << text;
        EXPECT_EQ(command("answer " + answer), "answered") << text;
    }
    void settext(const std::string& box, const std::string& text)
    {
        EXPECT_EQ(command("settext " + box + " " + text), "typed") << box;
    }
    void select(const std::string& list, int line)
    {
        EXPECT_EQ(command("select " + list + " " + std::to_string(line)), "selected") << list;
    }
    std::string text(const std::string& control)
    {
        const std::string answer = command("text " + control);
        return answer.size() >= 5 ? answer.substr(5) : answer;
    }
    QStringList lines(const std::string& list)
    {
        const std::string answer = command("lines " + list);
        return QString::fromStdString(answer.size() >= 6 ? answer.substr(6) : answer).split(QLatin1Char('\t'));
    }
    bool shows(const std::string& window) { return command("waitwindow " + window) == "window shown"; }
    void expect(const char* id, const std::vector<std::string>& fields)
    {
        EXPECT_TRUE(server_.expectMessage(id, fields)) << id;
    }

    FakeServer server_;
    TempProgramFolder folder_;
    ClientProcess client_{folder_.path()};
};

TEST_F(AdminE2ETest, AStaffMemberWorksThroughTheStaffWindows)
{
    // The panel and its lists.
    ASSERT_EQ(command("visible cmdAdminPanel"), "visible 1");
    click("cmdAdminPanel");
    ASSERT_TRUE(shows("frmAdminPanel"));
    EXPECT_TRUE(pumpUntil([&] { return command("visible frmAdminPanel.picLoading") == "visible 0"; }, 60000));
    EXPECT_EQ(command("count lstIndex_0"), "count 1000");
    EXPECT_EQ(command("count lstIndex_2"), "count 2000");
    EXPECT_EQ(command("count lstIndex_5"), "count 1000");
    settext("txtSearch", "gob");
    click("cmdFind");
    EXPECT_EQ(command("value lstIndex_0"), "value 4");
    click("cmdFindNext");
    EXPECT_EQ(command("value lstIndex_0"), "value 8");
    clickLater("cmdFindNext");
    answerBox("NPC not found.", "Ok");
    EXPECT_EQ(command("value lstIndex_0"), "value 8");
    click("cmdEdit");
    expect("EDITNPC", {"9"});
    EXPECT_EQ(command("clicktab tabIndex 2"), "tab 2");
    select("lstIndex_2", 41);
    click("frmAdminPanel.cmdDelete");
    expect("EDITITEM", {"42"});
    select("lstIndex_2", 9);
    for (const auto& [amount, sent] : std::vector<std::pair<std::string, std::string>>{
             {"1", "1"}, {"2.5", "2"}, {"3.5", "4"}, {"12ab", "12"}}) {
        settext("txtGimmeVal", amount);
        click("cmdCreateItem");
        expect("admgiveitem", {"10", sent});
    }
    for (const std::string refused : {"0.5", "2147366919"}) {
        settext("txtGimmeVal", refused);
        clickLater("cmdCreateItem");
        answerBox("Invalid value!", "Ok");
    }
    EXPECT_EQ(command("clicktab tabMain 1"), "tab 1");
    settext("txtIPReason", "first  line\\nsecond");
    click("cmdIPAdd");
    expect("iptagadd", {"255.255.255.255", "first line. second. "});
    EXPECT_EQ(command("clicktab tabMain 2"), "tab 2");
    settext("txtGuildName", "Knights");
    settext("txtGuildFounder", "Bob");
    click("cmdGuildChangeFounder"); // not offered at access 3: nothing goes out
    select("cmbGameTime", 6);
    click("cmdSetGT");
    expect("timecyc", {"6"});

    click("cmdNPCList");
    expect("reqnpclistdata", {});
    EXPECT_EQ(command("enabled cmdNPCList"), "enabled 0");
    server_.send("8f");
    ASSERT_TRUE(shows("frmNPCList"));
    EXPECT_EQ(command("enabled cmdNPCList"), "enabled 1");
    EXPECT_EQ(command("cell fgList 5 1"), "cell Goblin");
    EXPECT_EQ(command("clickcell fgList 0 0"), "clicked");
    EXPECT_EQ(command("cell fgList 1 0"), "cell 1000");
    EXPECT_EQ(command("clickcell fgList 0 0"), "clicked");
    EXPECT_EQ(command("cell fgList 1 0"), "cell 1");
    EXPECT_EQ(command("close frmNPCList"), "closed");

    // The ban list.
    EXPECT_EQ(command("clicktab frmAdminPanel.tabMain 1"), "tab 1");
    click("cmdBanlist");
    expect("BANLIST", {});
    server_.send("2w");
    ASSERT_TRUE(shows("frmBanlist"));
    const auto ban = [](const std::string& n, const std::string& identity) {
        return std::vector<std::string>{n, identity, "10.0.0.1", "HD", "MAC", "KEY", "Vera", "01/02/2026 3:04:05 PM",
                                        "spam", ""};
    };
    server_.send("2x", ban("2", "a1/Bob"));
    server_.send("2x", ban("4", "a2/Ann"));
    server_.send("2x", ban("9", "a3/Joanna"));
    server_.send("4u");
    EXPECT_TRUE(pumpUntil([&] { return command("enabled frmBanlist.cmdSearch") == "enabled 1"; }));
    EXPECT_EQ(lines("lstBans"), (QStringList{"2: a1/Bob", "4: a2/Ann", "9: a3/Joanna"}));
    EXPECT_EQ(command("visible cmdDeleteAll"), "visible 0");
    select("cmbSearchType", 1);
    settext("txtFind", "ann");
    click("frmBanlist.cmdSearch");
    EXPECT_EQ(lines("lstBans"), (QStringList{"4: a2/Ann", "9: a3/Joanna"}));
    select("lstBans", 1);
    click("frmBanlist.cmdDelete");
    expect("DELETEBAN", {"9"});
    EXPECT_EQ(lines("lstBans"), (QStringList{"4: a2/Ann", "9:"}));
    click("frmBanlist.cmdClose");

    // The settings sent back as they came.
    server_.send("3c", {"1", "0", "1", "0", "5", "3", "7", "4", "2", "1", "9", "77"});
    ASSERT_TRUE(shows("frmAdminSettings"));
    EXPECT_EQ(command("value chkSeeMapMsg"), "value 1");
    click("frmAdminSettings.cmdOk");
    expect("ADMINSETTINGS", {"1", "0", "1", "0", "5", "3", "7", "4", "2", "1", "9", "77"});

    // A player's inventory with two copies of one item.
    server_.send("2s");
    ASSERT_TRUE(shows("frmAdminPlayerInfo"));
    settext("frmAdminPlayerInfo.txtName", " Bob ");
    click("cmdLookup");
    expect("ADPLINV", {"Bob"});
    std::vector<std::string> inventory{"2", "Bob"};
    for (int slot = 1; slot <= 100; ++slot)
        inventory.insert(inventory.end(), {slot == 3 || slot == 7 ? "1" : "0", "1", "U1", "0"});
    server_.send("2t", inventory);
    EXPECT_TRUE(pumpUntil([&] { return text("frmInv") == "Bob's Inventory"; })) << text("frmInv");
    select("cmbType", 1);
    EXPECT_EQ(text("txtDuped"), "Duped items: 3 & 7, 7 & 3, ");
    EXPECT_EQ(command("visible lblDupe"), "visible 1");

    // Data lines, IP notes, invisibility.
    server_.send("5d", {"first"});
    server_.send("5d", {"second"});
    ASSERT_TRUE(shows("frmAdminList"));
    EXPECT_TRUE(pumpUntil([&] { return lines("lstData") == QStringList{"first", "second"}; }));
    server_.send("6r", {"known proxy"});
    EXPECT_TRUE(pumpUntil([&] { return text("txtIPReason") == "known proxy"; }));
    click("lblInvisible");
    expect("SETINVISIBLE", {});

    // The map list's warp, then the map editor's copy: the list owned by the editor, a row sends "copymap" and
    // closes it.
    server_.send("0n");
    ASSERT_TRUE(shows("frmMapEditor"));
    EXPECT_EQ(command("menuclick mnuCopyMap"), "menu clicked");
    expect("mapreport", {});
    ASSERT_TRUE(shows("frmMapReport"));
    EXPECT_EQ(text("cmdWarp"), "Copy Map");
    for (int n = 1; n <= 5; ++n)
        server_.send("2l", {std::to_string(n), "Map " + std::to_string(n)});
    const QStringList named{"1: Map 1", "2: Map 2", "3: Map 3", "4: Map 4", "5: Map 5"};
    EXPECT_TRUE(pumpUntil([&] { return lines("lstMapReport") == named; })) << lines("lstMapReport").join('|').toStdString();
    EXPECT_EQ(command("enabled cmdWarp"), "enabled 1");
    select("lstMapReport", 4);
    click("cmdWarp");
    expect("copymap", {"5"});
    EXPECT_TRUE(pumpUntil([&] { return command("visible frmMapReport") != "visible 1"; }));
    EXPECT_EQ(command("menuclick mnuCopyMap"), "menu clicked");
    expect("mapreport", {});
    ASSERT_TRUE(shows("frmMapReport"));
    EXPECT_EQ(command("close frmMapEditor"), "closed");
    EXPECT_TRUE(pumpUntil([&] { return command("visible frmMapReport") != "visible 1"; }));
}

} // namespace
} // namespace velmora::test
