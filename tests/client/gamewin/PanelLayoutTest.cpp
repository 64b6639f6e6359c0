// The side panels and the two small windows in their widest states: every control inside its panel, no two
// visible controls over each other (but where the design nests them), every fixed caption fitting its label;
// and the grid's sizes and scrolling.
#include "client/ui/game/frmDrop.h"
#include "client/ui/game/frmItemInfo.h"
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
