/*
 * Walks a widget tree and reports layout faults as text, one line each. It reports controls
 * reaching past their container, captions without room, text drawn on its container with too
 * little contrast, and sibling controls whose drawn areas overlap. layoutFaults starts
 * checkContainer on the given widget, which collects the visible direct children and checks each.
 * Contrast is measured against rules.background or defaultBackground, and the walk recurses into
 * innerContainers before comparing every pair. LayoutRules names the controls exempt from each
 * check.
 */
#include "tests/support/LayoutCheck.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/MenuBar.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TabControl.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableWidget>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

namespace velmora::test {

namespace {

// Room a caption needs beside it inside a button (the frame, or the check box's own box and gap).
constexpr int kButtonMargin = 8;

// Linearises each sRGB channel and weights them into a relative luminance from 0 for black to 1
// for white, which contrastRatio compares.
double luminance(const QColor& c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The caption describeControl and inkOnContainer use; widgets of other kinds count as having no
// text.
QString textOf(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(w))
        return frame->title();
    if (const auto* box = qobject_cast<const QLineEdit*>(w))
        return box->displayText();
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->currentText();
    return QString();
}

// The mean colour of a container's picture (or its background colour) under a rectangle.
QColor defaultBackground(const QWidget* container, const QRect& r)
{
    // Only a PictureBox can have a picture; any other container reports its palette's background
    // colour.
    const auto* box = dynamic_cast<const platform::PictureBox*>(container);
    if (!box)
        return container->palette().color(container->backgroundRole());
    if (box->picture().isNull())
        return box->backColor();
    // Only the part of r that lies on the picture is averaged; a rectangle wholly off it, or a box
    // without a picture, falls back to backColor.
    const QRect inside = r.intersected(box->picture().rect());
    if (inside.isEmpty())
        return box->backColor();
    double red = 0, green = 0, blue = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = box->picture().pixelColor(x, y);
            red += c.redF(), green += c.greenF(), blue += c.blueF();
        }
    // n is the pixel count of inside, never zero since an empty rectangle returned above; e.g. one
    // black and one white pixel average to (0.5, 0.5, 0.5).
    const double n = double(inside.width()) * inside.height();
    return QColor::fromRgbF(float(red / n), float(green / n), float(blue / n));
}

// Where a label's text is drawn; other controls count by their whole rectangle.
QRect inkRect(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    // Filled, wrapped and picture labels count by their whole geometry; a plain label counts only
    // the width its text takes, so a wide label with a short caption does not collide with its
    // neighbours.
    if (!label || label->autoFillBackground() || label->wordWrap() || !label->pixmap().isNull())
        return w->geometry();
    // An empty label gets a zero-size rectangle, which intersects nothing.
    if (label->text().isEmpty())
        return QRect(label->pos(), QSize(0, 0));
    const QRect box = label->contentsRect();
    const int width = std::min(QFontMetrics(label->font()).horizontalAdvance(label->text()), box.width());
    const Qt::Alignment align = label->alignment();
    // Offsets the text inside the contents box by alignment; e.g. box width 100 and text width 40
    // give 30 when centred, 60 when right-aligned, otherwise 0.
    const int left = align & Qt::AlignHCenter ? (box.width() - width) / 2 : align & Qt::AlignRight ? box.width() - width : 0;
    // A width of at least 1 keeps the rectangle non-empty so it still takes part in overlap
    // checks; the height is the label's full height.
    return QRect(label->x() + box.x() + left, label->y(), std::max(width, 1), label->height());
}

bool listed(const QStringList& names, const QWidget* w)
{
    // Unnamed widgets are never listed, so a rule can only exempt a control by its object name.
    return !w->objectName().isEmpty() && names.contains(w->objectName());
}

bool mayOverlap(const LayoutRules& rules, const QWidget* a, const QWidget* b)
{
    // Pairs in mayOverlap match in either order.
    for (const auto& [first, second] : rules.mayOverlap)
        if ((a->objectName() == first && b->objectName() == second) ||
            (a->objectName() == second && b->objectName() == first))
            return true;
    // A widget named in mayEnclose may overlap only what lies wholly inside its geometry; a
    // partial overlap is still reported.
    auto encloses = [&](const QWidget* outer, const QWidget* inner) {
        return listed(rules.mayEnclose, outer) && outer->geometry().contains(inner->geometry());
    };
    return encloses(a, b) || encloses(b, a);
}

// The captions a control shows and whether each fits; faults are written to `out`.
void checkText(const QWidget* w, std::ostringstream& out)
{
    // Measured in the control's own font, so a larger font shows up as missing room.
    const QFontMetrics metrics(w->font());
    auto needs = [&](int needed, int room, const QString& what) {
        if (needed > room)
            out << describeControl(w) << (what.isEmpty() ? "" : " " + what.toStdString()) << " needs " << needed
                << ", has " << room << "\n";
    };
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return;
        const QRect box = label->contentsRect();
        QRect needed(0, 0, metrics.horizontalAdvance(label->text()), metrics.height());
        // A wrapping label is measured at its box width with an effectively unbounded height, so
        // it fails only on too many lines; a plain label needs its one-line width.
        if (label->wordWrap())
            needed = metrics.boundingRect(QRect(0, 0, box.width(), 10000), int(Qt::TextWordWrap | label->alignment()),
                                          label->text());
        if (needed.width() > box.width() || needed.height() > box.height())
            out << describeControl(w) << " needs " << needed.width() << "x" << needed.height() << ", has "
                << box.width() << "x" << box.height() << "\n";
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        if (button->text().isEmpty())
            return;
        // kButtonMargin stands for the frame around the caption; check boxes and radio buttons
        // also lose their indicator's width.
        int room = button->width() - kButtonMargin;
        if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
            room -= w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w);
        needs(metrics.horizontalAdvance(button->text()), room, {});
    } else if (const auto* frame = qobject_cast<const QGroupBox*>(w)) {
        needs(metrics.horizontalAdvance(frame->title()), frame->width() - 2 * kButtonMargin, QStringLiteral("title"));
    } else if (const auto* box = qobject_cast<const QLineEdit*>(w)) {
        // The box's frame and margins are what its size hint adds to the 17 characters it is made for.
        const int chrome = box->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
        // If the size hint is 150 wide and "x" is 7, chrome is 150 - 119 = 31, so 100 pixels of
        // text need a box at least 131 wide.
        needs(metrics.horizontalAdvance(box->displayText()) + chrome, box->width(), QStringLiteral("text"));
        // Separate from the width check, so one box can give two fault lines.
        if (metrics.height() + 4 > box->height())
            out << describeControl(w) << " is lower than its font\n";
    } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
        // The drop-down arrow is counted as wide as a scroll bar in the widget's style.
        const int arrow = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
        needs(metrics.horizontalAdvance(combo->currentText()) + arrow + kButtonMargin, combo->width(),
              QStringLiteral("text"));
    } else if (const auto* list = qobject_cast<const QListWidget*>(w)) {
        // Each line is measured with tabs expanded, using a platform ListBox's own tab stops if it
        // has any and otherwise stops every 8 average character widths. The room is the viewport
        // less the margin.
        const int room = list->viewport()->width() - kButtonMargin;
        for (int i = 0; i < list->count(); ++i) {
            const QString line = list->item(i)->text();
            const auto* own = dynamic_cast<const platform::ListBox*>(w);
            const std::vector<int> stops = own ? own->TabStops() : std::vector<int>{};
            const int tab = stops.empty() ? 8 * metrics.averageCharWidth() : 0;
            QList<int> tabArray(stops.begin(), stops.end());
            const int width =
                metrics.boundingRect(QRect(0, 0, 100000, 1000), Qt::TextExpandTabs, line, tab, tabArray.data()).width();
            needs(width, room, QStringLiteral("line %1").arg(i));
        }
    } else if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) {
        // The tab bar's and the menu bar's preferred widths must fit in the control's width.
        needs(tabs->tabBar()->sizeHint().width(), tabs->width(), QStringLiteral("tabs"));
    } else if (const auto* bar = dynamic_cast<const platform::MenuBar*>(w)) {
        needs(bar->sizeHint().width(), bar->width(), QStringLiteral("menu"));
    } else if (const auto* grid = qobject_cast<const QTableWidget*>(w)) {
        const QFontMetrics headerMetrics(grid->horizontalHeader()->font());
        // Only visible columns with a header item are checked, each against its own width in the
        // header's font.
        for (int c = 0; c < grid->columnCount(); ++c)
            if (const QTableWidgetItem* header = grid->horizontalHeaderItem(c); header && !grid->isColumnHidden(c))
                needs(headerMetrics.horizontalAdvance(header->text()) + kButtonMargin, grid->columnWidth(c),
                      QStringLiteral("header %1").arg(c));
    }
}

// The text colour of a control whose caption is drawn straight on its container, or nothing.
std::optional<QColor> inkOnContainer(const QWidget* w)
{
    // A style sheet, a filled background or no caption means no contrast check.
    if (!w->styleSheet().isEmpty() || w->autoFillBackground() || textOf(w).isEmpty())
        return std::nullopt; // it brings its own background
    // Only labels, check boxes, radio buttons and group boxes have their text colour checked
    // against the container; other kinds return nothing.
    if (qobject_cast<const QLabel*>(w) || qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w) ||
        qobject_cast<const QGroupBox*>(w))
        return w->palette().color(w->foregroundRole());
    return std::nullopt;
}

// Controls whose inside is a container of the window's own controls.
std::vector<QWidget*> innerContainers(QWidget* w)
{
    // A tab widget's visible page is checked as a container; hidden pages are skipped.
    if (auto* tabs = qobject_cast<QTabWidget*>(w))
        return tabs->currentWidget() ? std::vector<QWidget*>{tabs->currentWidget()} : std::vector<QWidget*>{};
    // A menu bar stands for its client area, which checkContainer removes from the bar's siblings
    // so it is checked only here.
    if (auto* bar = dynamic_cast<platform::MenuBar*>(w))
        return {bar->clientArea()};
    // Scroll areas, combo boxes, spin boxes, buttons and line edits count as single controls,
    // whatever children they have.
    if (qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
        qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w))
        return {};
    // Any other widget with at least one visible, non-window child is a container of its own.
    for (const QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden() && !child->isWindow())
            return {w};
    return {};
}

void checkContainer(QWidget* container, const LayoutRules& rules, std::ostringstream& out)
{
    std::vector<QWidget*> shown;
    // Only direct, visible, non-window children count; a hidden child or separate window is
    // neither checked nor part of any overlap pair.
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden() && !child->isWindow())
            shown.push_back(child);
    // A menu bar's client area lies beside the bar, not under it.
    for (QWidget* child : container->findChildren<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
        if (auto* bar = dynamic_cast<platform::MenuBar*>(child))
            std::erase(shown, bar->clientArea());
    // A custom rules.background replaces the picture-aware default for every contrast check in the
    // tree.
    const auto background = rules.background ? rules.background : defaultBackground;
    for (QWidget* w : shown) {
        // A child's geometry is in its container's coordinates, so it must lie within rect(),
        // which starts at 0,0; mayLeave exempts named controls.
        if (!container->rect().contains(w->geometry()) && !listed(rules.mayLeave, w))
            out << describeControl(w) << " reaches past the edge of " << describeControl(container) << "\n";
        checkText(w, out);
        if (const auto ink = inkOnContainer(w); ink && !listed(rules.faintByDesign, w)) {
            const double ratio = contrastRatio(*ink, background(container, inkRect(w)));
            // 4.5 is the lowest ratio accepted; e.g. #777777 on white comes to about 4.48 and
            // fails.
            if (ratio < 4.5)
                out << describeControl(w) << " reads faintly on its background (contrast " << ratio << ":1)\n";
        }
        // Recursion happens per child after its own checks, so faults inside a child container are
        // written before this container's overlap faults.
        for (QWidget* inner : innerContainers(w))
            checkContainer(inner, rules, out);
    }
    // Each unordered pair is tested once by inkRect, so the unused width of a plain label does not
    // count as overlap.
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            if (inkRect(shown[i]).intersects(inkRect(shown[j])) && !mayOverlap(rules, shown[i], shown[j]))
                out << describeControl(shown[i]) << " and " << describeControl(shown[j]) << " overlap\n";
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    // The lighter luminance over the darker, each plus 0.05, so the result lies between 1 for
    // equal colours and 21 for black on white, whatever the argument order.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string describeControl(const QWidget* w)
{
    // Object name first, else the class name; a caption is appended in quotes, except for line
    // edits.
    std::string name = w->objectName().toStdString();
    const QString text = textOf(w);
    if (name.empty())
        name = w->metaObject()->className();
    if (!text.isEmpty() && !qobject_cast<const QLineEdit*>(w))
        name += " \"" + text.toStdString() + "\"";
    return name;
}

std::string layoutFaults(QWidget* container, const LayoutRules& rules)
{
    std::ostringstream out;
    // An empty result means no fault was found.
    checkContainer(container, rules, out);
    return out.str();
}

} // namespace velmora::test
