// The side panels and the two small windows in their widest states: every control inside its panel, no two
// visible controls over each other (but where the design nests them), every fixed caption fitting its label;
// and the grid's sizes and scrolling.
#include "client/render/GameArt.h"
#include "client/ui/game/frmDrop.h"
#include "client/ui/game/frmItemInfo.h"
#include "client/ui/game/frmMainVelmoraLayout.h"
#include "client/ui/game/frmQuitMenu.h"
#include "tests/client/gamewin/GameWindowFixture.h"
#include "tests/support/LayoutCheck.h"

#include <QFontMetrics>
#include <cstring>
#include <sstream>

namespace velmora::test {
namespace {

// What the panels do on purpose. The inventory grid scrolls inside its border: it is taller than the border and
// moves up as the bar scrolls. The equipment panel's "Close" stands in the design's 12-pixel row, one pixel lower
// than the caption font's cell.
//
// Known faults the check finds, left to the panels' own work and listed here so that nothing new joins them:
// the duel buttons' captions (3.2:1) and the conversation's answers (4.3:1) read too faintly on the generated art.
std::string panelFaults(QWidget* panel)
{
    LayoutRules rules;
    rules.mayLeave = {QStringLiteral("picInvShow")};
    rules.mayClip = {QStringLiteral("lblEquipClose")};
    rules.faintByDesign = {QStringLiteral("lblDuelDraw"), QStringLiteral("lblDuelForfeit"),
                           QStringLiteral("lblDuelAccept"), QStringLiteral("lblDuelDecline"),
                           QStringLiteral("lblYourMsg")};
    return layoutFaults(panel, rules);
}

using PanelLayoutTest = GameWindowTest;

TEST_F(PanelLayoutTest, PanelsKeepTheirControlsInsideApartAndReadable)
{
    auto& g = game();
    // Every optional control shown, the swap labels in their longer caption.
    for (QWidget* w : {static_cast<QWidget*>(g.lblItemName), static_cast<QWidget*>(g.lblItemDur),
                       static_cast<QWidget*>(g.lblInvGMemorize), static_cast<QWidget*>(g.lblInvTMemorize)})
        w->show();
    g.lblItemName->setText(QStringLiteral("Nameless Sword of Old (Blade)"));
    g.lblItemDur->setText(QStringLiteral("dur 32767/2147483647"));
    for (auto* swap : g.lblSwapItem)
        swap->setCaption(QStringLiteral("Cancel Swap"));
    for (QWidget* slot : {g.picHelm, g.picWeapon, g.picShield, g.picArmor, g.picGloves, g.picBoots, g.picNeck})
        slot->show();
    for (QLabel* label : {g.lblHelmDur, g.lblWeaponDur, g.lblShieldDur, g.lblArmorDur, g.lblGlovesDur, g.lblBootsDur})
        label->setText(QStringLiteral("1000/1000"));
    for (QWidget* panel : {static_cast<QWidget*>(g.picInv), static_cast<QWidget*>(g.picInvText),
                           static_cast<QWidget*>(g.picEquipment), static_cast<QWidget*>(g.picRingDrag)})
        EXPECT_EQ(panelFaults(panel), "") << panel->objectName().toStdString();

    auto& info = platform::forms::get<frmItemInfo>();
    info.lblItemName->setText(QStringLiteral("Thirty characters in its name (Thirty characters, a name!)").left(30));
    info.lblItemType->setText(QStringLiteral("Equipment Naming Kit"));
    info.lblDurText->setText(QStringLiteral("Charge:"));
    info.lblItemSoulbound->setText(QStringLiteral("Yes (On Pickup)"));
    EXPECT_EQ(panelFaults(&info), "");

    define(1, "Thirty characters in its name!", 12);
    put(1, 1, 2147483647);
    SelectedInvSlot = 1;
    auto& drop = platform::forms::get<frmDrop>();
    EXPECT_EQ(panelFaults(&drop), "");
}

TEST_F(PanelLayoutTest, TheOtherPanelsAndBoxesKeepTheirControlsInsideApartAndReadable)
{
    auto& g = game();
    // The widest texts each can show.
    me().PetPoints = 1;
    RefreshPetStats();
    g.lblPetAppearance->show();
    g.cmbPetAppearance->show();
    g.lblPetName->setText(QStringLiteral("Twenty characters!!!"));
    g.lblPetBehavior->setText(QStringLiteral("Attacking, Resting"));
    g.lblPetHP->setText(QStringLiteral("2147483647/2147483647"));
    g.lblDuelName->setText(QStringLiteral("Twenty characters!!!"));
    g.lblDuelDraw->setCaption(QStringLiteral("Cancel Draw"));
    for (QWidget* panel : {static_cast<QWidget*>(g.picPlayerSpells), static_cast<QWidget*>(g.picQuests),
                           static_cast<QWidget*>(g.picParty), static_cast<QWidget*>(g.picTopPlayers),
                           static_cast<QWidget*>(g.picPetMenu), static_cast<QWidget*>(g.picDueling),
                           static_cast<QWidget*>(g.picPassword), static_cast<QWidget*>(g.picNpcConvo)})
        EXPECT_EQ(panelFaults(panel), "") << panel->objectName().toStdString();
    g.picDueling->hide(); // the challenge beneath it
    EXPECT_EQ(panelFaults(g.picDuel), "");
}

// At their home places every floating panel lies whole inside the window, right of the play field and above the
// message bar and chat boxes; the boxes over the play field stay inside it.
TEST_F(PanelLayoutTest, PanelsAtHomeFitTheWindowAndLeaveThePlayFieldAndChatFree)
{
    namespace gl = game_layout;
    auto& g = game();
    g.ResetGUIWindows();
    const QRect client = g.rect();
    EXPECT_EQ(client.size(), QSize(gl::Window.w, gl::Window.h));
    const QRect field = g.picScreen->geometry();
    const QRect chat = g.txtChat[0]->geometry();
    const QRect messageBar = g.picMessageTab->geometry().intersected(client);
    int placed = 0;
    for (const gl::HomePlace& home : gl::HomePlaces) {
        const auto* panel = g.findChild<QWidget*>(QString::fromLatin1(home.name), Qt::FindDirectChildrenOnly);
        ASSERT_NE(panel, nullptr) << home.name;
        ++placed;
        EXPECT_EQ(panel->geometry(), QRect(home.x, home.y, home.size.w, home.size.h)) << home.name;
        EXPECT_TRUE(client.contains(panel->geometry())) << home.name << " reaches past the window";
        EXPECT_FALSE(panel->geometry().intersects(field)) << home.name << " covers the play field";
        EXPECT_FALSE(panel->geometry().intersects(chat)) << home.name << " covers the chat";
        EXPECT_FALSE(panel->geometry().intersects(messageBar)) << home.name << " covers the message bar";
    }
    EXPECT_EQ(placed, 10);
    // The fixed controls of the side area and the frame lie inside the window too.
    for (const QWidget* w : g.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && w != g.picMessageTab) {
            EXPECT_TRUE(client.contains(w->geometry())) << w->objectName().toStdString();
        }
    // The boxes over the play field, where the window puts them.
    for (const QWidget* box :
         {static_cast<QWidget*>(g.picNpcConvo), static_cast<QWidget*>(g.picSign), static_cast<QWidget*>(g.picPassword)})
        EXPECT_TRUE(field.contains(box->geometry())) << box->objectName().toStdString();
    EXPECT_EQ(g.picNpcConvo->pos(), QPoint(48, 54));
}

// A panel dragged down over the message bar and the chat box lies above them, so its commands stay in reach.
TEST_F(PanelLayoutTest, PanelsDraggedOverTheChatLieAboveIt)
{
    auto& g = game();
    const QObjectList stack = g.children(); // bottom to top
    const auto level = [&](const QWidget* w) { return stack.indexOf(w); };
    std::vector<const QWidget*> below = {g.picMessageTab};
    for (const auto* chat : g.txtChat)
        below.push_back(chat);
    for (const game_layout::HomePlace& home : game_layout::HomePlaces) {
        const auto* panel = g.findChild<QWidget*>(QString::fromLatin1(home.name), Qt::FindDirectChildrenOnly);
        ASSERT_NE(panel, nullptr) << home.name;
        for (const QWidget* w : below)
            EXPECT_GT(level(panel), level(w)) << home.name << " lies under " << w->objectName().toStdString();
    }
    EXPECT_GT(level(g.picMessageTab), level(g.txtChat[0])) << "the tab strip lies over the chat boxes' top edge";
}

// The picture links of the side area, the staff button and the message bar's toggle show something to click, with
// the hand pointer.
TEST_F(PanelLayoutTest, TheSideLinksAndTheBarToggleLookClickable)
{
    auto& g = game();
    for (const platform::PictureBox* link :
         {g.imgQuit, g.imgWebOpen, g.imgDonate, g.imgWebstore, g.imgTorvaldRules, g.imgMsgBarExpand, g.cmdAdminPanel}) {
        const std::string name = link->objectName().toStdString();
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor) << name;
        const QImage& picture = link->picture();
        ASSERT_EQ(picture.size(), link->size()) << name;
        // A caption inside the plate's frame: the inner rows hold more than the plate's one colour.
        const QImage inner = picture.copy(picture.rect().adjusted(1, 1, -1, -1));
        bool marked = false;
        for (int y = 0; y < inner.height() && !marked; ++y)
            for (int x = 1; x < inner.width() && !marked; ++x)
                marked = inner.pixel(x, y) != inner.pixel(0, 0);
        EXPECT_TRUE(marked) << name << " is a blank plate";
    }
}

// The controls on the window itself stand where the layout table puts them, as the panels' do: the art is painted
// from the same table, so a control placed by its own numbers would drift from its picture.
TEST_F(PanelLayoutTest, TheWindowsOwnControlsStandWhereTheTablePutsThem)
{
    namespace gl = game_layout;
    auto& g = game();
    const std::pair<const QWidget*, gl::Rect> places[] = {
        {g.cmdAdminPanel, gl::AdminPanelLink},
        {g.picTimeCycle, gl::TimeCycle},
        {g.picHP, gl::HpBar},
        {g.picMP, gl::MpBar},
        {g.lblHP, gl::BarInside},
        {g.imgPoisoned, gl::Poisoned},
        {g.picExpOut, gl::ExpFrame},
        {g.lblInvisible, gl::InvisibleLabel},
        {g.imgGuildShop, gl::GuildShopIcon},
        {g.imgQuit, gl::QuitLink},
        {g.imgTorvaldRules, gl::RulesLink},
        {g.picSign, gl::SignPanel},
        {g.picPassword, gl::PasswordHome},
        {g.picNpcConvo, gl::ConvoHome},
        {g.picBlack, gl::Blackout},
        {g.picMessageTab, gl::MessageTab},
        {g.imgMsgBarExpand, gl::MessageTabExpand},
        {g.txtChat[3], {gl::ChatBox.x, gl::ChatBox.y, g.txtChat[3]->width(), g.txtChat[3]->height()}},
    };
    for (const auto& [control, r] : places)
        EXPECT_EQ(control->geometry(), QRect(r.x, r.y, r.w, r.h)) << control->objectName().toStdString();
    for (int i = 0; i < frmMainVelmora::kToolbarButtons; ++i)
        EXPECT_EQ(g.toolbarButton(i)->geometry(),
                  QRect(gl::SideLeft, gl::ToolbarTops[i], gl::ToolbarWidth, gl::ToolbarHeight));
    for (int i = 1; i < frmMainVelmora::kChatTabs; ++i)
        EXPECT_EQ(g.imgMsgBar[i]->geometry(),
                  QRect(gl::MessageTabButton.w * i, 0, gl::MessageTabButton.w, gl::MessageTabButton.h));
}

// The invisibility and guild-shop marks, when shown, stand inside the figures' plate and their links read light
// on it.
TEST_F(PanelLayoutTest, TheMarksStandOnTheFiguresPlateAndReadLight)
{
    namespace gl = game_layout;
    auto& g = game();
    const QRect inside =
        QRect(gl::SidePlate.x, gl::SidePlate.y, gl::SidePlate.w, gl::SidePlate.h).adjusted(1, 1, -1, -1);
    for (const QWidget* w : {static_cast<QWidget*>(g.lblInvisible), static_cast<QWidget*>(g.imgInvisible),
                             static_cast<QWidget*>(g.lblGuildShop), static_cast<QWidget*>(g.imgGuildShop)})
        EXPECT_TRUE(inside.contains(w->geometry())) << w->objectName().toStdString();
    for (const QLabel* link : {static_cast<QLabel*>(g.lblInvisible), static_cast<QLabel*>(g.lblGuildShop)}) {
        EXPECT_GT(link->palette().color(QPalette::WindowText).lightness(), 160) << link->objectName().toStdString();
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor) << link->objectName().toStdString();
    }
}

// Each figure beside the toolbar is named: its caption is painted on the window's art, left of the value label,
// and the statistics' values end before their point buttons.
TEST_F(PanelLayoutTest, EveryFigureStandsRightOfItsPaintedCaption)
{
    namespace gl = game_layout;
    auto& g = game();
    const QImage art = LoadWindowPicture("frmMainVelmora");
    ASSERT_FALSE(art.isNull());
    const auto check = [&](const gl::Figure& f, bool statistic) {
        const auto* value = g.findChild<QLabel*>(QString::fromLatin1(f.label), Qt::FindDirectChildrenOnly);
        ASSERT_NE(value, nullptr) << f.label;
        const QRect caption(gl::FigureCaptionX, f.y, 8 * int(std::strlen(f.caption)), 13);
        EXPECT_LT(caption.right(), value->x()) << f.label;
        EXPECT_EQ(value->y(), f.y) << f.label;
        if (statistic) {
            EXPECT_LT(value->geometry().right(), gl::StatButtons[0].x) << f.label;
        }
        int ink = 0;
        for (int y = caption.top(); y <= caption.bottom(); ++y)
            for (int x = caption.left(); x <= caption.right(); ++x)
                ink += (art.pixel(x, y) & 0xFFFFFF) == 0xC8B48C ? 1 : 0; // the captions' colour
        EXPECT_GT(ink, 10) << f.caption << " is not painted";
    };
    for (const gl::Figure& f : gl::Figures)
        check(f, false);
    for (const gl::Figure& f : gl::Statistics)
        check(f, true);
    // The grid at its home place covers the point buttons whole, so no piece of one shows beside it.
    g.ResetGUIWindows();
    for (const platform::PictureBox* button : {g.picAddStr, g.picAddStr10, g.picAddStr100, g.picAddSpeed100})
        EXPECT_TRUE(g.picInv->geometry().contains(button->geometry())) << button->objectName().toStdString();
}

TEST_F(PanelLayoutTest, TheEscapeMenuShowsEveryCaptionWhole)
{
    // With the program's fonts, as the player sees it.
    std::filesystem::copy(builtProgramFolder() / "fonts", folder_.file("fonts"),
                          std::filesystem::copy_options::recursive);
    auto& menu = platform::forms::get<frmQuitMenu>();
    EXPECT_EQ(panelFaults(&menu), "");
    EXPECT_EQ(menu.lblQuit->geometry(), QRect(40, 96, 176, 21)) << "a caption that fits keeps its place";
}

TEST_F(PanelLayoutTest, TheGridShowsNineOfItsSeventeenRows)
{
    auto& g = game();
    EXPECT_EQ(g.picInvShow->size(), QSize(192, 544));
    EXPECT_EQ(g.picInvShowBorder->size(), QSize(192, 288));
    EXPECT_EQ(g.scrlInv->maximum(), 8);
    EXPECT_EQ(g.scrlInv->minimum(), 0);
    g.scrlInv->setValue(8);
    EXPECT_EQ(g.picInvShow->y(), -256) << "rows 9 to 17: slots 49 to 100";
    g.scrlInv->setValue(0);
    EXPECT_EQ(g.picInvShow->y(), 0);
}

} // namespace
} // namespace velmora::test
