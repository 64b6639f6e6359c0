/*
 * Presents a grid whose first row and first column may each be fixed (0 or 1), mapped onto a
 * QTableWidget: the fixed row is the horizontal header's items, the fixed column the vertical
 * header's items, and the corner cell is only the kept text corner_. Public coordinates count the
 * fixed row and column, and Qt indices are those minus fixedRows_ and fixedCols_. The current cell
 * and selected range live in row_, col_, rowSel_ and colSel_, which the methods shown set through
 * select; select draws them with Qt's selection model and raises onRowColChange and onSelChange.
 * Mouse events from the cell viewport and both header viewports all go through mouseEvent. Sizes
 * are given in twips and converted with tw and toTwips.
 */
#include "platform/ui/FlexGrid.h"

#include "platform/ui/RaiseEvent.h"
#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <algorithm>
#include <optional>

namespace velmora::platform {

namespace {

// Indexed by an alignment value: value / 3 picks the horizontal column (left, centre, right) and
// value % 3 the vertical row (top, centre, bottom), so 4 is centred both ways and 7 is right and
// vertically centred.
constexpr Qt::Alignment kAlignments[9] = {
    Qt::AlignLeft | Qt::AlignTop,    Qt::AlignLeft | Qt::AlignVCenter,    Qt::AlignLeft | Qt::AlignBottom,
    Qt::AlignHCenter | Qt::AlignTop, Qt::AlignHCenter | Qt::AlignVCenter, Qt::AlignHCenter | Qt::AlignBottom,
    Qt::AlignRight | Qt::AlignTop,   Qt::AlignRight | Qt::AlignVCenter,   Qt::AlignRight | Qt::AlignBottom,
};

Qt::Alignment qtAlignment(int alignment)
{
    // Any value outside 0..8 reads as left and vertically centred.
    return alignment >= 0 && alignment < 9 ? kAlignments[alignment] : Qt::AlignLeft | Qt::AlignVCenter;
}

// The trimmed text parsed as a double: " 3.5 " gives 3.5, while "abc" or an empty text gives
// nothing.
std::optional<double> numberIn(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// -1, 0, 1 as `a` sorts before, with or after `b` in the order (ascending form of it).
int compareCells(const QString& a, const QString& b, int order)
{
    // Ascending and descending orders compare the same way here; setSort flips the result for
    // descending orders.
    switch (order) {
    case SortGenericAscending:
    case SortGenericDescending: {
        const auto na = numberIn(a), nb = numberIn(b);
        if (na && nb) {
            return *na < *nb ? -1 : *na > *nb ? 1 : 0;
        }
        // Reached only when not both are numbers, so this holds when exactly one is: "10" against
        // "abc" gives -1.
        if (na != nb && (na || nb)) {
            return na ? -1 : 1; // numbers before texts
        }
        return a.compare(b, Qt::CaseInsensitive);
    }
    case SortNumericAscending:
    case SortNumericDescending: {
        // A text that is not a number counts as 0, so "abc" ties with "0".
        const double da = numberIn(a).value_or(0), db = numberIn(b).value_or(0);
        return da < db ? -1 : da > db ? 1 : 0;
    }
    case SortStringNoCaseAscending:
    case SortStringNoCaseDescending:
        return a.compare(b, Qt::CaseInsensitive);
    default:
        // Any other order, including the case-sensitive string orders, compares the texts
        // case-sensitively.
        return a.compare(b, Qt::CaseSensitive);
    }
}

} // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Calls the base class explicitly because FlexGrid's own setSelectionMode(int) takes the
    // grid's selection modes, not Qt's.
    QTableWidget::setSelectionMode(QAbstractItemView::NoSelection); // the grid draws its own range
    // Tracking lets moves with no button held reach mouseMoveEvent and the header filters, keeping
    // mouseRow_ and mouseCol_ current.
    setMouseTracking(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The filters send the headers' mouse events to eventFilter, which treats them as clicks on
    // fixed cells.
    horizontalHeader()->viewport()->installEventFilter(this);
    verticalHeader()->viewport()->installEventFilter(this);
    horizontalHeader()->viewport()->setMouseTracking(true);
    verticalHeader()->viewport()->setMouseTracking(true);
    setCornerButtonEnabled(false);
    setRows(2);
    setCols(2);
    applyLook();
}

void FlexGrid::setRows(int rows)
{
    // There are never fewer rows than fixed rows; the Qt row count excludes the fixed row.
    rows = std::max(rows, fixedRows_);
    setRowCount(rows - fixedRows_);
    ensureHeaderItems();
    // A current cell or range end beyond the new last row moves back to it through select, which
    // raises the change events: going from 5 rows to 3 with row_ at 4 makes row_ 2.
    if (row_ >= rows || rowSel_ >= rows) {
        const int last = std::max(rows - 1, 0);
        select(std::min(row_, last), col_, std::min(rowSel_, last), colSel_);
    }
}

void FlexGrid::setCols(int cols)
{
    cols = std::max(cols, fixedCols_);
    setColumnCount(cols - fixedCols_);
    // alignments_ holds one entry per column, fixed ones included; new columns start as
    // AlignGeneral.
    alignments_.resize(std::size_t(std::max(cols, 0)), AlignGeneral);
    ensureHeaderItems();
    if (col_ >= cols || colSel_ >= cols) {
        const int last = std::max(cols - 1, 0);
        select(row_, std::min(col_, last), rowSel_, std::min(colSel_, last));
    }
}

void FlexGrid::setFixedRows(int fixed)
{
    // The count is read before fixedRows_ changes, so the Qt row count is recomputed against the
    // new fixed count.
    const int rows = Rows();
    // Clamped to 0 or 1, since each side has only one header to hold a fixed line.
    fixedRows_ = std::clamp(fixed, 0, 1);
    horizontalHeader()->setVisible(fixedRows_ == 1);
    setRowCount(std::max(rows - fixedRows_, 0));
    ensureHeaderItems();
}

void FlexGrid::setFixedCols(int fixed)
{
    const int cols = Cols();
    fixedCols_ = std::clamp(fixed, 0, 1);
    verticalHeader()->setVisible(fixedCols_ == 1);
    setColumnCount(std::max(cols - fixedCols_, 0));
    // Resized after the change, using the column count as it stands now.
    alignments_.resize(std::size_t(std::max(Cols(), 0)), AlignGeneral);
    ensureHeaderItems();
}

void FlexGrid::ensureHeaderItems()
{
    // Without items Qt's headers number the rows and columns; the grid's headers are empty until written.
    for (int c = 0; c < columnCount(); ++c) {
        if (!horizontalHeaderItem(c)) {
            setHorizontalHeaderItem(c, new QTableWidgetItem);
        }
    }
    for (int r = 0; r < rowCount(); ++r) {
        if (!verticalHeaderItem(r)) {
            setVerticalHeaderItem(r, new QTableWidgetItem);
        }
    }
}

// Returns the header item for a fixed cell and the body item otherwise. With one fixed row and one
// fixed column, (0, 3) is horizontalHeaderItem(2); the corner has no item, and a body cell never
// written has none either.
QTableWidgetItem* FlexGrid::cell(int row, int col) const
{
    if (!inGrid(row, col)) {
        return nullptr;
    }
    const bool fixedRow = row < fixedRows_, fixedCol = col < fixedCols_;
    if (fixedRow && fixedCol) {
        return nullptr;
    }
    if (fixedRow) {
        return horizontalHeaderItem(col - fixedCols_);
    }
    if (fixedCol) {
        return verticalHeaderItem(row - fixedRows_);
    }
    return item(row - fixedRows_, col - fixedCols_);
}

QTableWidgetItem* FlexGrid::makeCell(int row, int col)
{
    if (QTableWidgetItem* existing = cell(row, col)) {
        return existing;
    }
    // Only body cells are created here; header items come from ensureHeaderItems, and the corner
    // never gets one.
    if (!inGrid(row, col) || row < fixedRows_ || col < fixedCols_) {
        return nullptr;
    }
    auto* made = new QTableWidgetItem;
    // A new cell takes its column's alignment, so setColAlignment also governs cells written
    // later.
    applyAlignment(made, col);
    setItem(row - fixedRows_, col - fixedCols_, made);
    return made;
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    // The corner reads back the text stored for it, since it has no item.
    if (inGrid(row, col) && row < fixedRows_ && col < fixedCols_) {
        return corner_;
    }
    const QTableWidgetItem* item = cell(row, col);
    return item ? item->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    if (inGrid(row, col) && row < fixedRows_ && col < fixedCols_) {
        corner_ = text; // kept for reading back; the corner shows nothing
        return;
    }
    if (QTableWidgetItem* item = makeCell(row, col)) {
        item->setText(text);
    }
}

void FlexGrid::Clear()
{
    corner_.clear();
    // Only the texts are emptied; items, colours and alignments stay.
    for (int r = 0; r < Rows(); ++r) {
        for (int c = 0; c < Cols(); ++c) {
            if (QTableWidgetItem* item = cell(r, c)) {
                item->setText(QString());
            }
        }
    }
}

int FlexGrid::ColWidth(int col) const
{
    if (col < 0 || col >= Cols()) {
        return 0;
    }
    // Every fixed column shares the vertical header's width, and every fixed row the horizontal
    // header's height.
    return toTwips(col < fixedCols_ ? verticalHeader()->width() : columnWidth(col - fixedCols_));
}

void FlexGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= Cols()) {
        return;
    }
    if (col < fixedCols_) {
        verticalHeader()->setFixedWidth(tw(twips));
    } else {
        setColumnWidth(col - fixedCols_, tw(twips));
    }
}

int FlexGrid::RowHeight(int row) const
{
    if (row < 0 || row >= Rows()) {
        return 0;
    }
    return toTwips(row < fixedRows_ ? horizontalHeader()->height() : rowHeight(row - fixedRows_));
}

void FlexGrid::setRowHeight(int row, int twips)
{
    if (row < 0 || row >= Rows()) {
        return;
    }
    if (row < fixedRows_) {
        horizontalHeader()->setFixedHeight(tw(twips));
    } else {
        QTableWidget::setRowHeight(row - fixedRows_, tw(twips));
    }
}

int FlexGrid::ColAlignment(int col) const
{
    // An unknown column gives 0, which kAlignments shows as left and top.
    return col >= 0 && col < int(alignments_.size()) ? alignments_[std::size_t(col)] : 0;
}

void FlexGrid::setColAlignment(int col, int alignment)
{
    if (col < 0 || col >= int(alignments_.size())) {
        return;
    }
    alignments_[std::size_t(col)] = alignment;
    // Starts below the fixed row, so the header keeps its default alignment; cells without items
    // get it when makeCell creates them.
    for (int r = fixedRows_; r < Rows(); ++r) {
        if (QTableWidgetItem* item = cell(r, col)) {
            applyAlignment(item, col);
        }
    }
}

void FlexGrid::applyAlignment(QTableWidgetItem* item, int col) const
{
    item->setTextAlignment(qtAlignment(ColAlignment(col)));
}

void FlexGrid::setRow(int row)
{
    if (row >= 0 && row < Rows()) {
        // In row selection mode the range runs from the current column to the last column.
        select(row, col_, row, selectionMode_ == SelectionByRow ? Cols() - 1 : col_);
    }
}

void FlexGrid::setCol(int col)
{
    if (col >= 0 && col < Cols()) {
        select(row_, col, selectionMode_ == SelectionByColumn ? Rows() - 1 : row_, col);
    }
}

void FlexGrid::setRowSel(int row)
{
    if (row >= 0 && row < Rows()) {
        select(row_, col_, row, colSel_);
    }
}

void FlexGrid::setColSel(int col)
{
    if (col >= 0 && col < Cols()) {
        select(row_, col_, rowSel_, col);
    }
}

void FlexGrid::select(int row, int col, int rowSel, int colSel)
{
    // Both events come after the state and the drawing change, so handlers read the new values; a
    // move of the current cell raises both, onRowColChange first.
    const bool cellMoved = row != row_ || col != col_;
    const bool rangeMoved = cellMoved || rowSel != rowSel_ || colSel != colSel_;
    row_ = row;
    col_ = col;
    rowSel_ = rowSel;
    colSel_ = colSel;
    showSelection();
    if (cellMoved) {
        raiseEvent(onRowColChange);
    }
    if (rangeMoved) {
        raiseEvent(onSelChange);
    }
}

void FlexGrid::showSelection()
{
    // Qt's selection only draws the range; the grid's state is row_/col_/rowSel_/colSel_.
    QItemSelectionModel* model = selectionModel();
    if (!model) {
        return;
    }
    model->clearSelection();
    // The range is clipped to body cells before converting to Qt indices: with one fixed row, row_
    // 0 and rowSel_ 3 give Qt rows 0 to 2, while a range lying wholly in the fixed row gives
    // bottom -1 and draws nothing.
    const int top = std::max(std::min(row_, rowSel_), fixedRows_) - fixedRows_;
    const int bottom = std::max(row_, rowSel_) - fixedRows_;
    const int left = std::max(std::min(col_, colSel_), fixedCols_) - fixedCols_;
    const int right = std::max(col_, colSel_) - fixedCols_;
    if (highLight_ == HighLightNever || top > bottom || left > right || bottom < 0 || right < 0) {
        return;
    }
    model->select(QItemSelection(this->model()->index(top, left), this->model()->index(bottom, right)),
                  QItemSelectionModel::Select);
}

void FlexGrid::setSelectionMode(int mode)
{
    selectionMode_ = mode;
    if (mode == SelectionByRow) {
        // Switching to row selection selects the current row from its first body column to its
        // last column; other modes leave the range as it is.
        select(row_, std::min(fixedCols_, Cols() - 1), row_, Cols() - 1);
    }
}

void FlexGrid::setHighLight(int highLight)
{
    highLight_ = highLight;
    showSelection();
}

QColor FlexGrid::CellBackColor() const
{
    const QTableWidgetItem* item = cell(row_, col_);
    const QBrush brush = item ? item->background() : QBrush();
    if (brush.style() != Qt::NoBrush) {
        return brush.color();
    }
    // With no colour set, a fixed cell reports the palette's Button colour and a body cell its
    // Base colour.
    return palette().color(row_ < fixedRows_ || col_ < fixedCols_ ? QPalette::Button : QPalette::Base);
}

QColor FlexGrid::CellForeColor() const
{
    const QTableWidgetItem* item = cell(row_, col_);
    const QBrush brush = item ? item->foreground() : QBrush();
    return brush.style() != Qt::NoBrush ? brush.color() : palette().color(QPalette::Text);
}

void FlexGrid::paintCells(const std::function<void(QTableWidgetItem&)>& paint)
{
    // The current cell, or with fill style "repeat" every cell of the selected range.
    const bool range = fillStyle_ == FillRepeat;
    // Without FillRepeat only the current cell is painted; either way, makeCell creates body items
    // so the colour sticks, and fixed cells are painted only when their header item exists.
    const int top = range ? std::min(row_, rowSel_) : row_, bottom = range ? std::max(row_, rowSel_) : row_;
    const int left = range ? std::min(col_, colSel_) : col_, right = range ? std::max(col_, colSel_) : col_;
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) {
            if (QTableWidgetItem* item = makeCell(r, c)) {
                paint(*item);
            }
        }
    }
}

void FlexGrid::setCellBackColor(const QColor& color)
{
    paintCells([&color](QTableWidgetItem& item) { item.setBackground(color); });
}

void FlexGrid::setCellForeColor(const QColor& color)
{
    paintCells([&color](QTableWidgetItem& item) { item.setForeground(color); });
}

void FlexGrid::setGridColor(const QColor& color)
{
    gridColor_ = color;
    applyLook();
}

void FlexGrid::applyLook()
{
    // The grid line colour exists only as a style sheet rule.
    setStyleSheet(QStringLiteral("QTableView { gridline-color: %1; }").arg(gridColor_.name()));
}

void FlexGrid::setSort(int order)
{
    // Orders outside the known range, and grids with fewer than two body rows, leave the grid
    // unchanged.
    if (order <= SortNone || order > SortStringDescending || rowCount() < 2) {
        return;
    }
    // The key columns are the selected span from left to right, compared in that order; keys are
    // read with grid coordinates, so a fixed key column sorts by the header texts.
    const int firstKey = std::max(std::min(col_, colSel_), 0);
    const int lastKey = std::max(col_, colSel_);
    // Each ascending order is odd and its descending partner even, matching the pairs in
    // compareCells.
    const bool descending = order % 2 == 0;
    struct Line {
        QStringList keys;
        QList<QTableWidgetItem*> items;
        QTableWidgetItem* header;
    };
    std::vector<Line> lines;
    lines.reserve(std::size_t(rowCount()));
    for (int r = 0; r < rowCount(); ++r) {
        Line line;
        for (int c = firstKey; c <= lastKey; ++c) {
            line.keys.push_back(TextMatrix(r + fixedRows_, c));
        }
        for (int c = 0; c < columnCount(); ++c) {
            // Items are taken out of the table, along with each row's vertical header item, so a
            // row's header text moves with it.
            line.items.push_back(takeItem(r, c));
        }
        line.header = takeVerticalHeaderItem(r);
        lines.push_back(std::move(line));
    }
    // The stable sort keeps rows whose keys are all equal in their present order.
    std::stable_sort(lines.begin(), lines.end(), [&](const Line& a, const Line& b) {
        for (qsizetype k = 0; k < a.keys.size(); ++k) {
            const int order_ = compareCells(a.keys[k], b.keys[k], order);
            if (order_ != 0) {
                return descending ? order_ > 0 : order_ < 0;
            }
        }
        return false;
    });
    for (int r = 0; r < rowCount(); ++r) {
        Line& line = lines[std::size_t(r)];
        for (int c = 0; c < columnCount(); ++c) {
            setItem(r, c, line.items[c]);
        }
        // A row that had no header item gets an empty one, so Qt does not number it.
        setVerticalHeaderItem(r, line.header ? line.header : new QTableWidgetItem);
    }
}

std::pair<int, int> FlexGrid::cellAt(QPoint gridPixels) const
{
    // The cells come first, then the top header (always row 0), then the left header (always
    // column 0); a point on none of them gives (-1, -1).
    const QPoint inCells = viewport()->mapFrom(this, gridPixels);
    const QPoint inTop = horizontalHeader()->viewport()->mapFrom(this, gridPixels);
    const QPoint inLeft = verticalHeader()->viewport()->mapFrom(this, gridPixels);
    int row = -1, col = -1;
    if (viewport()->rect().contains(inCells)) {
        row = rowAt(inCells.y());
        col = columnAt(inCells.x());
        return {row < 0 ? -1 : row + fixedRows_, col < 0 ? -1 : col + fixedCols_};
    }
    if (fixedRows_ && horizontalHeader()->isVisible() && horizontalHeader()->viewport()->rect().contains(inTop)) {
        col = horizontalHeader()->logicalIndexAt(inTop.x());
        return {0, col < 0 ? -1 : col + fixedCols_};
    }
    if (fixedCols_ && verticalHeader()->isVisible() && verticalHeader()->viewport()->rect().contains(inLeft)) {
        row = verticalHeader()->logicalIndexAt(inLeft.y());
        return {row < 0 ? -1 : row + fixedRows_, 0};
    }
    return {-1, -1};
}

void FlexGrid::mouseEvent(QWidget* part, QMouseEvent* e)
{
    const QPointF at = part->mapTo(this, e->position());
    // Handlers get the event in the grid's own coordinates, whichever part it arrived on.
    QMouseEvent inGridPixels(e->type(), at, e->globalPosition(), e->button(), e->buttons(), e->modifiers());
    const auto [row, col] = cellAt(at.toPoint());
    // mouseRow_ and mouseCol_ keep the last cell under the pointer when it leaves the cells.
    if (row >= 0 && col >= 0) {
        mouseRow_ = row;
        mouseCol_ = col;
    }
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        // A press on a cell makes it current; headers only report where they were pressed.
        if (row >= fixedRows_ && col >= fixedCols_) {
            if (selectionMode_ == SelectionByRow) {
                select(row, fixedCols_, row, Cols() - 1);
            } else if (selectionMode_ == SelectionByColumn) {
                select(fixedRows_, col, Rows() - 1, col);
            } else {
                select(row, col, row, col);
            }
        }
        // Reported after select, so a press handler sees the cell just made current.
        mousePressed(&inGridPixels);
        break;
    case QEvent::MouseButtonRelease:
        mouseReleased(this, &inGridPixels);
        break;
    case QEvent::MouseButtonDblClick:
        mouseDoubleClicked(&inGridPixels);
        break;
    case QEvent::MouseMove:
        mouseMoved(&inGridPixels);
        break;
    default:
        break;
    }
    // Accepted so that no parent widget also acts on the event.
    e->accept();
}

void FlexGrid::mousePressEvent(QMouseEvent* e)
{
    // Focus is taken here because the base class's press handling, which would take it, does not
    // run.
    setFocus(Qt::MouseFocusReason);
    mouseEvent(viewport(), e);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* e)
{
    mouseEvent(viewport(), e);
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    mouseEvent(viewport(), e);
}

void FlexGrid::mouseMoveEvent(QMouseEvent* e)
{
    mouseEvent(viewport(), e);
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* e)
{
    // The headers are cells of the grid: their mouse events are the grid's (no resizing, no sorting of
    // their own).
    const bool header = watched == horizontalHeader()->viewport() || watched == verticalHeader()->viewport();
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (header) {
            mouseEvent(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(e));
            // Returning true keeps the header from acting on the event itself, so it neither
            // resizes nor sorts.
            return true;
        }
        break;
    default:
        break;
    }
    return QTableWidget::eventFilter(watched, e);
}

} // namespace velmora::platform
