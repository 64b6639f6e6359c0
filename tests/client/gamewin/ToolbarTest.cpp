// The toolbar's clicks that stay on this side (the trade button on a shop map, the party button, the quest
// panel), the web links and the joke picture, and panels dragged by their titles with the pointer placed.
#include "client/records/LoginRecords.h"
#include "client/records/PartyRecords.h"
#include "platform/sys/Numeric.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "tests/client/gamewin/GameWindowFixture.h"

namespace velmora::test {
namespace {

class ToolbarTest : public GameWindowTest {
public:
    void TearDown() override
    {
        platform::setSpawnFunction({});
        GameWindowTest::TearDown();
    }
};

TEST_F(ToolbarTest, ButtonsThatActOnThisSide)
{
    auto& g = game();
    CurrentMap.Shop = 0;
    g.picTrade_Click();
    EXPECT_TRUE(g.picTrade->isEnabled()) << "no shop here";
    CurrentMap.Shop = 4;
    g.picTrade_Click();
    EXPECT_FALSE(g.picTrade->isEnabled());
    EXPECT_EQ(sent(), (std::vector<std::string>{"trade", "trade"}));

    InParty = false;
    g.cmdParty_Click();
    EXPECT_TRUE(g.picParty->isHidden());
    EXPECT_EQ(chatLines(), (std::vector<ChatLine>{{"You are not in a party!", 15, 7}}));
    InParty = true;
    g.cmdParty_Click();
    EXPECT_FALSE(g.picParty->isHidden());
    g.cmdParty_Click();
    EXPECT_TRUE(g.picParty->isHidden());
    InParty = false;

    g.cmdQuests_Click();
    EXPECT_FALSE(g.picQuests->isHidden());
    g.cmdQuests_Click();
    EXPECT_TRUE(g.picQuests->isHidden());

    // The inventory button opens the view of the style in use with its swap label reset.
    for (const std::uint8_t style : {0, 1}) {
        InvStyle = style;
        SwapSourceSlot = 4;
        g.lblSwapItem[style]->setCaption(QStringLiteral("Cancel Swap"));
        g.picInventory_Click();
        EXPECT_FALSE((style == 0 ? g.picInv : g.picInvText)->isHidden()) << int(style);
        EXPECT_EQ(g.tmrInv->Enabled(), style == 0);
        EXPECT_EQ(SwapSourceSlot, 0);
        EXPECT_EQ(textOf(g.lblSwapItem[style]), "Swap");
        g.picInventory_Click();
        EXPECT_TRUE((style == 0 ? g.picInv : g.picInvText)->isHidden()) << int(style);
    }
}

TEST_F(ToolbarTest, WebLinksOpenTheGamesPages)
{
    std::vector<std::string> opened;
    platform::setSpawnFunction([&](const std::string&, const std::vector<std::string>& argv,
                                   const std::filesystem::path&) -> std::optional<int> {
        opened.push_back(argv.back());
        return 1;
    });
    WebSiteAddress = "https://velmora.example";
    DonationAddress = "give.php";
    AssignPlayerName(MyIndex, "Mira Vale\xE9");
    auto& g = game();
    g.imgWebOpen_Click();
    g.imgDonate_Click();
    g.imgWebstore_Click();
    // The name is encoded, so a blank or a cp1252 letter still makes an address that opens.
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://velmora.example", "https://velmora.example/give.php",
                                        "https://velmora.example/index.php?action=gamestore&pn=Mira%20Vale%E9"}));
}

TEST_F(ToolbarTest, TheJokePictureAnswersWithOneOfTwoBoxes)
{
    const QString answers[] = {QStringLiteral("Velmora rocks! Bahahahahahahaha... *cough* ...ahahahaha! -Torvald"),
                               QStringLiteral("Ouch! Watch where you click... -Torvald")};
    // Either box may come: they are only recorded.
    struct Recorder : platform::DialogHandler {
        std::vector<platform::DialogRequest> shown;
        platform::DialogAnswer answer(const platform::DialogRequest& request) override
        {
            shown.push_back(request);
            return {};
        }
    } recorder;
    platform::DialogHandler* previous = platform::setDialogHandler(&recorder);
    for (int k = 0; k < 20; ++k)
        game().imgTorvaldRules_Click();
    platform::setDialogHandler(previous);
    ASSERT_EQ(recorder.shown.size(), 20u);
    for (const auto& box : recorder.shown) {
        EXPECT_TRUE(box.text == answers[0] || box.text == answers[1]) << box.text.toStdString();
        EXPECT_EQ(box.title, QStringLiteral("Velmora"));
        EXPECT_EQ(box.icon, platform::MsgIcon::Exclamation);
    }
}

// A held title moves the panel of its code every tick: its middle under the pointer, its top K pixels above,
// less the window's outer corner; both inventory titles move the panel of the style in use.
TEST_F(ToolbarTest, TitlesDragTheirPanelsWithThePointer)
{
    auto& g = shownGame();
    const int wl = g.Left() / platform::TwipsPerPixel, wt = g.Top() / platform::TwipsPerPixel;
    struct Case {
        platform::ClickLabel* title;
        std::uint8_t invStyle;
        platform::PictureBox* panel;
        int k;
    };
    const Case cases[] = {
        {g.lblSpellsTitle, 0, g.picPlayerSpells, 35},
        {g.lblInvTitle, 0, g.picInv, 35},
        {g.lblInvTitle, 1, g.picInvText, 27},
        {g.lblInvTextTitle, 0, g.picInv, 35},
        {g.lblWhosOnline, 0, g.picWhoOnline, 27},
        {g.lblTopPlayers, 0, g.picTopPlayers, 27},
        {g.lblPetTitle, 0, g.picPetMenu, 34},
        {g.lblQuests, 0, g.picQuests, 34},
        {g.lblParty, 0, g.picParty, 34},
        {g.lblEquipTitle, 0, g.picEquipment, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel->objectName().toStdString());
        InvStyle = c.invStyle;
        g.ResetGUIWindows();
        const QPoint pointer(wl + 333, wt + 211);
        platform::setCursorPos(pointer);
        QTest::mousePress(c.title, Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_TRUE(g.tmrWindows->Enabled());
        g.tmrWindows_Timer();
        const int left = static_cast<int>(platform::roundHalfEven(333 - c.panel->width() / 2.0));
        EXPECT_EQ(c.panel->pos(), QPoint(left, 211 - c.k));
        EXPECT_EQ(CursorPoint.x, pointer.x());
        QTest::mouseRelease(c.title, Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_FALSE(g.tmrWindows->Enabled());
    }
    // Off the window's left edge: no clamping.
    DragWindow = 6;
    platform::setCursorPos(QPoint(wl + 10, wt + 10));
    g.tmrWindows_Timer();
    EXPECT_EQ(g.picQuests->pos(), QPoint(10 - g.picQuests->width() / 2, 10 - 34));
    g.ResetGUIWindows();
    EXPECT_EQ(g.picQuests->pos(), QPoint(552, 96));
}

} // namespace
} // namespace velmora::test
