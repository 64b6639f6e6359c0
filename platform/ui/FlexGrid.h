#pragma once
// A flexible grid: Rows x Cols cells addressed (row, col) from the top-left, the first FixedRows rows and
// FixedCols columns being the grey headers that stay in place while the rest scrolls. This grid has at
// most one fixed row and one fixed column (larger values count as one), which is all the client's grids use.
//
// Row and Col are the current cell, RowSel and ColSel the other corner of the selected range; setting Row
// or Col (code or a click) resets RowSel/ColSel to them, and with whole-row selection the range spans every
// non-fixed column. RowColChange is raised when the current cell changes and SelChange when the range does,
// from code or a click. A press on a cell makes it current; a press on a header selects nothing. Mouse
// handlers get positions in pixels of the grid (MouseHandlers), MouseRow and MouseCol the cell under the
// pointer; order for one press: MouseDown, MouseUp, Click.
//
// CellBackColor and CellForeColor write the current cell, or the whole selected range when FillStyle is 1.
// Sort orders the non-fixed rows (whole rows, stable) by the columns Col..ColSel.
#include "platform/ui/MouseControl.h"

#include <QTableWidget>
#include <functional>
#include <vector>

namespace velmora::platform {

// Values of the grid's properties, as the design writes them.
enum GridSelectionMode { SelectionFree = 0, SelectionByRow = 1, SelectionByColumn = 2 };
enum GridFillStyle { FillSingle = 0, FillRepeat = 1 };
enum GridHighLight { HighLightNever = 0, HighLightAlways = 1, HighLightWithFocus = 2 };
// ColAlignment: 0..8 are left/centre/right (in threes) by top/centre/bottom; 9 is general (text left).
enum GridAlignment { AlignLeftCenter = 1, AlignCenterCenter = 4, AlignRightCenter = 7, AlignGeneral = 9 };
enum GridSort {
    SortNone = 0,
    SortGenericAscending = 1, // numbers as numbers (before texts), texts without regard to case
    SortGenericDescending = 2,
    SortNumericAscending = 3,
    SortNumericDescending = 4,
    SortStringNoCaseAscending = 5,
    SortStringNoCaseDescending = 6,
    SortStringAscending = 7,
    SortStringDescending = 8,
};

class FlexGrid : public QTableWidget, public MouseHandlers {
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    std::function<void()> onRowColChange;
    std::function<void()> onSelChange;

    int Rows() const { return rowCount() + fixedRows_; }
    void setRows(int rows);
    int Cols() const { return columnCount() + fixedCols_; }
    void setCols(int cols);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int fixed);
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int fixed);

    // Reads out of range give "" / 0; writes to them do nothing.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // The current cell's text.
    QString Text() const { return TextMatrix(row_, col_); }
    void setText(const QString& text) { setTextMatrix(row_, col_, text); }
    // Empties every cell, headers too; the size stays.
    void Clear();

    // Column width in twips.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);
    int ColAlignment(int col) const;
    void setColAlignment(int col, int alignment);

    int Row() const { return row_; }
    void setRow(int row);
    int Col() const { return col_; }
    void setCol(int col);
    int RowSel() const { return rowSel_; }
    void setRowSel(int row);
    int ColSel() const { return colSel_; }
    void setColSel(int col);
    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }

    int SelectionMode() const { return selectionMode_; }
    void setSelectionMode(int mode);
    int HighLight() const { return highLight_; }
    void setHighLight(int highLight);
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int style) { fillStyle_ = style; }
    QColor CellBackColor() const;
    void setCellBackColor(const QColor& color);
    QColor CellForeColor() const;
    void setCellForeColor(const QColor& color);
    QColor GridColor() const { return gridColor_; }
    void setGridColor(const QColor& color);
    bool Redraw() const { return updatesEnabled(); }
    void setRedraw(bool on) { setUpdatesEnabled(on); }
    // 0 no border, 1 a single line.
    void setBorderStyle(int style) { setFrameShape(style == 0 ? QFrame::NoFrame : QFrame::Box); }
    void setSort(int order);

    // The cell at a position in pixels of the grid: (row, col), (-1, -1) outside every cell.
    std::pair<int, int> cellAt(QPoint gridPixels) const;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool inGrid(int row, int col) const { return row >= 0 && row < Rows() && col >= 0 && col < Cols(); }
    // The Qt item holding a cell, made on first use (nullptr for the corner, and out of range).
    QTableWidgetItem* cell(int row, int col) const;
    QTableWidgetItem* makeCell(int row, int col);
    void applyAlignment(QTableWidgetItem* item, int col) const;
    void paintCells(const std::function<void(QTableWidgetItem&)>& paint);
    void ensureHeaderItems();
    // Sets the current cell and range, raising RowColChange and SelChange for what changed.
    void select(int row, int col, int rowSel, int colSel);
    void showSelection();
    // A mouse event of a part of the grid (cells or headers), told to the mouse handlers in grid pixels.
    void mouseEvent(QWidget* part, QMouseEvent* e);
    void applyLook();

    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
    int mouseRow_ = 0, mouseCol_ = 0;
    int selectionMode_ = SelectionFree;
    int highLight_ = HighLightAlways;
    int fillStyle_ = FillSingle;
    QColor gridColor_ = QColor(Qt::gray);
    QString corner_;
    std::vector<int> alignments_;
};

} // namespace velmora::platform
