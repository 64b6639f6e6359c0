// The side panels and the two small windows in their widest states: every control inside its panel, no two
// visible controls over each other (but where the design nests them), every fixed caption fitting its label;
// and the grid's sizes and scrolling.
#include "client/ui/game/frmDrop.h"
#include "client/ui/game/frmItemInfo.h"
#include "client/ui/game/frmMainVelmoraLayout.h"
#include "client/ui/game/frmQuitMenu.h"
#include "tests/client/gamewin/GameWindowFixture.h"

#include <QFontMetrics>
#include <sstream>

namespace velmora::test {
namespace {

std::string describe(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w); label && !label->text().isEmpty())
        return w->objectName().toStdString() + " \"" + label->text().toStdString() + "\"";
    return w->objectName().toStdString();
}

// Where a label's text is drawn (the durability labels overlap by design, their centred texts must not).
QRect inkRect(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    if (!label)
        return w->geometry();
    const int width = QFontMetrics(label->font()).horizontalAdvance(label->text());
    const int left = label->alignment() & Qt::AlignHCenter ? (label->width() - width) / 2 : 0;
    return QRect(label->x() + left, label->y(), width, label->height());
}

std::string layoutFaults(QWidget* panel)
{
    std::ostringstream faults;
    std::vector<QWidget*> shown;
    for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden() && !child->isWindow())
            shown.push_back(child);
    for (const QWidget* w : shown) {
        if (!panel->rect().contains(w->geometry()))
            faults << describe(w) << " reaches past the panel's edge\n";
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
            if (needed > label->contentsRect().width())
                faults << describe(w) << " needs " << needed << " pixels, has " << label->contentsRect().width()
                       << "\n";
        }
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            if (inkRect(shown[i]).intersects(inkRect(shown[j])))
                faults << describe(shown[i]) << " and " << describe(shown[j]) << " overlap\n";
    return faults.str();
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
        EXPECT_EQ(layoutFaults(panel), "") << panel->objectName().toStdString();

    auto& info = platform::forms::get<frmItemInfo>();
    info.lblItemName->setText(QStringLiteral("Thirty characters in its name (Thirty characters, a name!)").left(30));
    info.lblItemType->setText(QStringLiteral("Equipment Naming Kit"));
    info.lblDurText->setText(QStringLiteral("Charge:"));
    info.lblItemSoulbound->setText(QStringLiteral("Yes (On Pickup)"));
    EXPECT_EQ(layoutFaults(&info), "");

    define(1, "Thirty characters in its name!", 12);
    put(1, 1, 2147483647);
    SelectedInvSlot = 1;
    auto& drop = platform::forms::get<frmDrop>();
    EXPECT_EQ(layoutFaults(&drop), "");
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
        EXPECT_EQ(layoutFaults(panel), "") << panel->objectName().toStdString();
    g.picDueling->hide(); // the challenge beneath it
    EXPECT_EQ(layoutFaults(g.picDuel), "");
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
        if (!w->isWindow() && w != g.picMessageTab)
            EXPECT_TRUE(client.contains(w->geometry())) << w->objectName().toStdString();
    // The boxes over the play field, where the window puts them.
    for (const QWidget* box :
         {static_cast<QWidget*>(g.picNpcConvo), static_cast<QWidget*>(g.picSign), static_cast<QWidget*>(g.picPassword)})
        EXPECT_TRUE(field.contains(box->geometry())) << box->objectName().toStdString();
    EXPECT_EQ(g.picNpcConvo->pos(), QPoint(48, 54));
}

TEST_F(PanelLayoutTest, TheEscapeMenuShowsEveryCaptionWhole)
{
    // With the program's fonts, as the player sees it.
    std::filesystem::copy(builtProgramFolder() / "fonts", folder_.file("fonts"),
                          std::filesystem::copy_options::recursive);
    auto& menu = platform::forms::get<frmQuitMenu>();
    EXPECT_EQ(layoutFaults(&menu), "");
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
