// How the guild window's main, member and bank panels and a capture area list of three rows look.
#include "client/ui/guild/frmCreateGuild.h"
#include "client/ui/guild/frmGCAList.h"
#include "client/ui/guild/frmGuildBuy.h"
#include "client/ui/guild/frmGuildDeposit.h"
#include "client/ui/guild/frmGuildNewFounder.h"
#include "client/ui/guild/frmGuildNewMOTD.h"
#include "client/ui/guild/frmGuildSellItem.h"
#include "tests/client/guild/GuildFixture.h"
#include "tests/support/LayoutCheck.h"

#include <QTimer>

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
    // The pictures come from the art generator, at the sizes the window places them.
    for (const auto* panel : {w.picMain, w.picMembers, w.picBank, w.picShop, w.picGuildNone})
        EXPECT_EQ(panel->picture().size(), QSize(529, 417)) << panel->objectName().toStdString();
    EXPECT_EQ(w.picOnline->picture().size(), QSize(12, 14));
    EXPECT_NE(w.picOnline->picture(), w.picOffline->picture());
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

// Every panel of the guild window and every guild dialog, filled as in play, passes the shared layout check.
TEST_F(GuildLookTest, EveryGuildWindowPassesTheLayoutCheck)
{
    auto& w = openGuild();
    LayoutRules rules;
    // The design's rows of seats overlap by 20 twips (the member rows 235 twips apart with 255-twip labels), and
    // each tax label starts 15 twips inside its name label, so name and tax read as one strip.
    for (const char* a : {"lblGuildMember", "lblGuildMemberTax", "lblGuildMemberMOTD"})
        for (const char* b : {"lblGuildMember", "lblGuildMemberTax", "lblGuildMemberMOTD"})
            rules.mayOverlap.push_back({QString::fromLatin1(a), QString::fromLatin1(b)});
    for (const char* rank : {"Founder", "General", "Commander", "Trainee"}) {
        const QString name = QStringLiteral("lblGuild") + QString::fromLatin1(rank);
        rules.mayOverlap.push_back({name, name});
        rules.mayOverlap.push_back({name, name + QStringLiteral("Tax")});
        rules.mayOverlap.push_back({name + QStringLiteral("Tax"), name + QStringLiteral("Tax")});
    }
    // The design sets "Change" and "Refresh" 15 twips over the message box's lower edge and "Ok" 15 twips over
    // the invitation box's right edge.
    rules.mayOverlap.push_back({QStringLiteral("txtGuildMOTD"), QStringLiteral("lblSetGuildMOTD")});
    rules.mayOverlap.push_back({QStringLiteral("txtGuildMOTD"), QStringLiteral("lblrefreshMOTD")});
    rules.mayOverlap.push_back({QStringLiteral("txtNewPlayer"), QStringLiteral("lblInvitePlayer")});
    // The buy window's title has its shadow copy behind it, dark on purpose.
    rules.mayOverlap.push_back({QStringLiteral("lblGuildShopBG"), QStringLiteral("lblGuildShop")});
    rules.faintByDesign << QStringLiteral("lblGuildShopBG");
    // A capture row's labels stand where the design puts them, each a line 15 to 45 twips into the next; the
    // percent box lies on the bar; the list's frame reaches 15 twips under its scroll bar. The status is dark
    // red on the dark row as the design colours it.
    for (const auto& [a, b] : {std::pair{"lblAreaName", "Label1"}, {"lblOwnerName", "picTakenBorder"},
                               {"lblStatus", "Label3"}, {"lblStatus", "lblCurrentTime"}, {"Label3", "Label4"},
                               {"lblCurrentTime", "lblRecord"}, {"picTakenBar", "lblTakenPercent"},
                               {"picListBorder", "scrlList"}})
        rules.mayOverlap.push_back({QString::fromLatin1(a), QString::fromLatin1(b)});
    rules.faintByDesign << QStringLiteral("lblStatus");
    const auto check = [&rules](QWidget* window, const char* what) {
        window->show();
        EXPECT_EQ(layoutFaults(window, rules), "") << what;
    };
    w.lblMain_Click();
    check(w.picMain, "main panel");
    w.lblMembers_Click();
    w.seat_Click(0, GuildRankMember);
    ASSERT_TRUE(w.frmMemberInfo->isVisible());
    check(w.picMembers, "member panel");
    w.lblBank[1].onClick();
    check(w.picBank, "bank panel");
    w.lblShop[2].onClick();
    check(w.picShop, "shop panel");
    w.picShop->hide();
    w.picMembers->hide();
    w.picBank->hide();
    w.picMain->hide();
    check(w.picGuildNone, "panel without a guild");

    // The modal dialogs are checked while they are up, then closed.
    QTimer::singleShot(0, [&] {
        check(&platform::forms::get<frmGuildNewMOTD>(), "message of the day");
        platform::forms::get<frmGuildNewMOTD>().cmdCancel_Click();
    });
    w.lblSetGuildMOTD_Click();
    w.lstInv->setListIndex(0);
    QTimer::singleShot(0, [&] {
        check(&platform::forms::get<frmGuildDeposit>(), "amount dialog");
        platform::forms::get<frmGuildDeposit>().cmdCancel_Click();
    });
    w.lblBankStore_Click();
    QTimer::singleShot(0, [&] {
        check(&platform::forms::get<frmGuildSellItem>(), "sell dialog");
        platform::forms::get<frmGuildSellItem>().cmdCancel_Click();
    });
    w.lblShopSell_Click();
    MyGuild.General[1] = {"Gus", 0};
    QTimer::singleShot(0, [&] {
        check(&platform::forms::get<frmGuildNewFounder>(), "new founder");
        platform::forms::get<frmGuildNewFounder>().cmdCancel_Click();
    });
    ShowGuildNewFounder();

    BrowsedGuildShop.GuildName = "Red Hand";
    BrowsedGuildShop.GuildIndex = 2;
    BrowsedGuildShop.Slot[1] = {3, 1, 40, 300};
    ShowGuildShop();
    ShowGuildBuyWindow();
    check(&platform::forms::get<frmGuildBuy>(), "buy window");

    GuildCreateToken = 4711;
    auto& create = platform::forms::get<frmCreateGuild>();
    create.showModeless(&game());
    check(&create, "creation dialog");

    CaptureAreas[1] = {"North Keep", 2, 3661, 3, 40, 2, 86400, 1};
    CaptureAreas[2] = {"Old Mill", 0, 0, 1, 75, 0, 0, 0};
    OpenCaptureAreaList();
    check(&platform::forms::get<frmGCAList>(), "capture area list");
}

} // namespace
} // namespace velmora::test
