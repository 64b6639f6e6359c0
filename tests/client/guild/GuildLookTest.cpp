// How the guild window's main, member and bank panels and a capture area list of three rows look.
#include "client/ui/guild/frmGCAList.h"
#include "tests/client/guild/GuildFixture.h"

namespace velmora::test {
namespace {

class GuildLookTest : public GuildTest {
public:
    void resetGuild() override
    {
        GuildTest::resetGuild();
        MyGuild.Motd = "Raid at nine. Bring potions and your best armour.";
        MyGuild.Exp = "3000000000";
        MyGuild.NextExp = "6000000000";
        MyGuild.Founder = {"Mira", 5};
        MyGuild.General[1] = {"Gus", 2.5};
        MyGuild.Commander[1] = {"Cora", 1};
        MyGuild.Member[1] = {"Bob", 1, 0.5};
        MyGuild.Member[2] = {"Milo", 0, 0};
        MyGuild.Trainee[1] = {"Tess", 0};
        AssignPlayerName(2, "Bob");
        define(1, "Gold", 12);
        define(3, "Sword", 1, 1, 60);
        put(1, 1, 250);
        put(2, 3, 0, 40);
        me().WeaponSlot = 2;
        bank(1, 1, 900, 0);
        bank(2, 3, 1, 60);
        CurrentMap.Guild = 1;
    }

    static QImage grabPanel(QWidget* panel)
    {
        panel->show();
        panel->raise();
        return panel->window()->grab(panel->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    static std::filesystem::path golden(const char* name)
    {
        return sourcePath(std::string("tests/client/guild/golden/") + name + ".png");
    }
};

TEST_F(GuildLookTest, MainMemberAndBankPanels)
{
    auto& w = openGuild();
    EXPECT_TRUE(matchesGoldenImage(golden("guild-main"), grabPanel(w.picMain)));
    w.lblMembers_Click();
    w.seat_Click(0, GuildRankMember);
    EXPECT_TRUE(matchesGoldenImage(golden("guild-members"), grabPanel(w.picMembers)));
    w.lblBank[1].onClick();
    EXPECT_TRUE(matchesGoldenImage(golden("guild-bank"), grabPanel(w.picBank)));
}

TEST_F(GuildLookTest, CaptureAreaListOfThreeRows)
{
    CaptureAreas[1] = {"North Keep", 2, 3661, 3, 40, 2, 86400, 1};
    CaptureAreas[2] = {"Old Mill", 0, 0, 1, 75, 0, 0, 0};
    CaptureAreas[3] = {"Tower of Dawn", 3, 120, 3, 100, 1, 500, 0};
    OpenCaptureAreaList();
    auto& list = platform::forms::get<frmGCAList>();
    EXPECT_TRUE(matchesGoldenImage(golden("capture-area-list"), list.grab().toImage().convertToFormat(QImage::Format_RGB32)));
}

} // namespace
} // namespace velmora::test
