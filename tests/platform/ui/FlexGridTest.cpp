// The flexible grid: size and cell round trips, the current cell and range from code and from clicks, whole
// rows, colours by fill style, the header's MouseUp with MouseRow/MouseCol, and sorting by a clicked header
// (a 1,001-row grid, as the staff's NPC list has).
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace velmora::platform;

namespace {

// Fixture: the window parents the FlexGrid, so the grid goes with the window; log collects every
// raised event in order, for one string comparison per test.
struct Grid {
    QWidget window;
    FlexGrid* grid = new FlexGrid(&window);
    std::string log;

    // A space goes only between entries, so a log reads like "rc2,1 sel2,1" with no leading or
    // trailing blank.
    void note(const std::string& what) { log += (log.empty() ? "" : " ") + what; }

    explicit Grid(int rows = 5)
    {
        window.resize(500, 400);
        // The window is shown below, so visualRect and the simulated clicks work on real on-screen
        // geometry.
        grid->setGeometry(0, 0, 480, 380);
        grid->setCols(4);
        grid->setRows(rows);
        // A bare FlexGrid has one fixed column, as the plain grid below shows; dropping it makes
        // column 0 an ordinary data column.
        grid->setFixedCols(0);
        const char* headers[] = {"Date", "Item", "Price", "Seller"};
        for (int c = 0; c < 4; ++c) {
            grid->setTextMatrix(0, c, QString::fromLatin1(headers[c]));
            grid->setColWidth(c, 1500);
        }
        // Each handler records the state at the moment it fires: "rc" with Row,Col, "sel" with
        // RowSel,ColSel, "up" with button@MouseRow,MouseCol.
        grid->onRowColChange = [this] { note("rc" + std::to_string(grid->Row()) + "," + std::to_string(grid->Col())); };
        grid->onSelChange = [this] { note("sel" + std::to_string(grid->RowSel()) + "," + std::to_string(grid->ColSel())); };
        grid->onClick = [this] { note("click"); };
        grid->onMouseUp = [this](int button, int, float, float) {
            note("up" + std::to_string(button) + "@" + std::to_string(grid->MouseRow()) + "," +
                 std::to_string(grid->MouseCol()));
        };
        window.show();
    }

    QPoint cellCentre(int row, int col) const
    {
        // Grid coordinates count the fixed rows and columns but model indexes do not, so they are
        // subtracted: with one fixed row, grid cell (3,1) is model index (2,1).
        return grid->visualRect(grid->model()->index(row - grid->FixedRows(), col - grid->FixedCols())).center();
    }
    void clickCell(int row, int col) { QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(row, col)); }
    void clickHeader(int col)
    {
        QHeaderView* header = grid->horizontalHeader();
        // Point in the middle of the section, in the header viewport's coordinates;
        // sectionViewportPosition already allows for horizontal scrolling.
        const QPoint at(header->sectionViewportPosition(col) + header->sectionSize(col) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
};

TEST(FlexGrid, SizeCellsAndWidthsRoundTrip)
{
    Grid g;
    EXPECT_EQ(g.grid->Rows(), 5);
    EXPECT_EQ(g.grid->Cols(), 4);
    EXPECT_EQ(g.grid->FixedRows(), 1);
    EXPECT_EQ(g.grid->FixedCols(), 0);
    g.grid->setTextMatrix(3, 2, QStringLiteral("2,500,000g"));
    EXPECT_EQ(g.grid->TextMatrix(3, 2), QStringLiteral("2,500,000g"));
    EXPECT_EQ(g.grid->TextMatrix(0, 1), QStringLiteral("Item")) << "row 0 is the header";
    EXPECT_EQ(g.grid->horizontalHeaderItem(1)->text(), QStringLiteral("Item"));
    EXPECT_EQ(g.grid->horizontalHeaderItem(3)->text(), QStringLiteral("Seller"));
    // Row 9 lies past Rows()-1 = 4.
    EXPECT_EQ(g.grid->TextMatrix(9, 0), QString()) << "out of range reads empty";
    g.grid->setTextMatrix(9, 0, QStringLiteral("x")); // and writes nothing
    EXPECT_EQ(g.grid->ColWidth(1), 1500);
    // ColWidth keeps the twips it was given; the widget's own column width is the pixel value tw
    // converts them to.
    EXPECT_EQ(g.grid->columnWidth(1), tw(1500));
    g.grid->setColAlignment(2, AlignRightCenter);
    EXPECT_EQ(g.grid->ColAlignment(2), AlignRightCenter);
    // item() takes model rows, so item(2,2) is the cell written at grid row 3 above; it carries
    // the column's alignment.
    EXPECT_EQ(g.grid->item(2, 2)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));

    g.grid->setRows(16);
    EXPECT_EQ(g.grid->TextMatrix(3, 2), QStringLiteral("2,500,000g")) << "growing keeps the cells";
    // Clear empties the text only; the row count stays at 16.
    g.grid->Clear();
    EXPECT_EQ(g.grid->TextMatrix(3, 2), QString());
    EXPECT_EQ(g.grid->TextMatrix(0, 0), QString()) << "Clear empties the headers too";
    EXPECT_EQ(g.grid->Rows(), 16);

    // A default grid has 2 rows, one fixed row and one fixed column.
    FlexGrid plain;
    EXPECT_EQ(plain.Rows(), 2);
    EXPECT_EQ(plain.FixedCols(), 1);
    plain.setTextMatrix(1, 0, QStringLiteral("side"));
    EXPECT_EQ(plain.TextMatrix(1, 0), QStringLiteral("side")) << "a fixed column is a cell too";
}

// One scenario: the selection mode to set, the actions, the events they must raise in order, and
// the final Row, Col, RowSel and ColSel.
struct SelectCase {
    const char* name;
    int selectionMode;
    std::function<void(Grid&)> act;
    const char* expectedLog;
    int row, col, rowSel, colSel;
};

const SelectCase selectCases[] = {
    {"code sets the current cell; RowSel/ColSel follow, and the same cell raises nothing", SelectionFree,
     [](Grid& g) {
         // With the current cell starting at (1,1), this logs "rc2,1" then "sel2,1": the column is
         // kept and the range collapses onto the new cell.
         g.grid->setRow(2);
         g.grid->setCol(3);
         // The same cell again raises no event; setRowSel then raises only "sel4,3", and the
         // out-of-range row adds nothing.
         g.grid->setCol(3);
         g.grid->setRowSel(4);
         g.grid->setRow(99); // ignored
     },
     "rc2,1 sel2,1 rc2,3 sel2,3 sel4,3", 2, 3, 4, 3},
    {"a click on a cell makes it current, then MouseUp, then Click", SelectionFree,
     [](Grid& g) { g.clickCell(3, 1); }, "rc3,1 sel3,1 up1@3,1 click", 3, 1, 3, 1},
    {"whole rows: a click selects the row across every column", SelectionByRow,
     [](Grid& g) {
         // setSelectionMode ran just before act, so clearing drops whatever it logged and the log
         // starts with the click.
         g.log.clear();
         // By row, the current column becomes 0 and ColSel 3, the last column, while MouseCol
         // still reports the clicked column 2.
         g.clickCell(2, 2);
         g.grid->setRow(4);
     },
     "rc2,0 sel2,3 up1@2,2 click rc4,0 sel4,3", 4, 0, 4, 3},
    {"a click on the header selects nothing; MouseUp tells the header cell", SelectionFree,
     [](Grid& g) { g.clickHeader(2); }, "up1@0,2 click", 1, 1, 1, 1},
};

// Runs CurrentCellAndRange once per entry of selectCases.
class FlexGridSelection : public ::testing::TestWithParam<SelectCase> {};

TEST_P(FlexGridSelection, CurrentCellAndRange)
{
    Grid g;
    g.grid->setSelectionMode(GetParam().selectionMode);
    GetParam().act(g);
    EXPECT_EQ(g.log, GetParam().expectedLog);
    EXPECT_EQ(g.grid->Row(), GetParam().row);
    EXPECT_EQ(g.grid->Col(), GetParam().col);
    EXPECT_EQ(g.grid->RowSel(), GetParam().rowSel);
    EXPECT_EQ(g.grid->ColSel(), GetParam().colSel);
}

// The descriptions hold spaces and punctuation that test names may not, so cases are named by
// index: case0 to case3.
INSTANTIATE_TEST_SUITE_P(Selection, FlexGridSelection, ::testing::ValuesIn(selectCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(FlexGrid, CellBackColorPaintsOneCellOrTheWholeRange)
{
    Grid g;
    const QColor gold(241, 189, 86);
    g.grid->setRow(2);
    g.grid->setCol(1);
    // Only the current cell (2,1) changes: FillSingle paints just the current cell.
    g.grid->setCellBackColor(gold);
    EXPECT_EQ(g.grid->CellBackColor(), gold);
    // A cell never written may have no item; that counts as no brush, so the neighbouring grid
    // cell (2,2) stayed unpainted.
    EXPECT_EQ(g.grid->item(1, 2) ? g.grid->item(1, 2)->background().style() : Qt::NoBrush, Qt::NoBrush);

    // A row painted as the market does: range over the row, fill style "repeat", then the cell put back.
    g.grid->setRow(3);
    g.grid->setCol(0);
    g.grid->setColSel(3);
    // FillRepeat makes the next colour cover the whole range, row 3 from column 0 to 3.
    g.grid->setFillStyle(FillRepeat);
    g.grid->setCellBackColor(Qt::red);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(g.grid->item(2, c)->background().color(), QColor(Qt::red)) << c;
    // Model (1,1) is grid (2,1), still gold from the first paint.
    EXPECT_NE(g.grid->item(1, 1)->background().color(), QColor(Qt::red)) << "other rows keep theirs";
    g.grid->setFillStyle(FillSingle);
    g.grid->setRow(2);
    g.grid->setCol(1);
    // Reading the colour back from (2,1) proves the red range left the gold cell untouched.
    EXPECT_EQ(g.grid->CellBackColor(), gold);
}

TEST(FlexGrid, HeaderClicksSortEveryRowByThatColumn)
{
    // The staff list: 1,001 rows, a header row, sorted by the clicked column, descending then ascending.
    Grid g(1001);
    for (int r = 1; r <= 1000; ++r) {
        g.grid->setTextMatrix(r, 0, QString::number(r));
        // r%3 gives 1 for "Ant", 2 for an empty cell and 0 for "bat"; column 2 holds (r*37)%101,
        // e.g. r=3 gives 111%101 = 10.
        g.grid->setTextMatrix(r, 1, r % 3 == 0 ? QStringLiteral("bat") : r % 3 == 1 ? QStringLiteral("Ant") : QString());
        g.grid->setTextMatrix(r, 2, QString::number((r * 37) % 101));
    }
    bool ascending = false;
    // Replaces the fixture's logger: only clicks on the header row sort, the clicked column
    // becomes the key, and the order alternates, starting descending.
    g.grid->onMouseUp = [&](int, int, float, float) {
        if (g.grid->MouseRow() != 0)
            return;
        g.grid->setCol(g.grid->MouseCol());
        g.grid->setColSel(g.grid->MouseCol());
        g.grid->setSort(ascending ? SortGenericAscending : SortGenericDescending);
        ascending = !ascending;
    };
    g.clickHeader(0);
    // As text "999" would sort above "1000"; 1000 on top shows a numeric comparison.
    EXPECT_EQ(g.grid->TextMatrix(1, 0), QStringLiteral("1000")) << "numbers compare as numbers";
    EXPECT_EQ(g.grid->TextMatrix(1000, 0), QStringLiteral("1"));
    EXPECT_EQ(g.grid->TextMatrix(0, 0), QStringLiteral("Date")) << "the header stays";

    // Second click: ascending on column 2, checked by the non-decreasing values below.
    g.clickHeader(2);
    int previous = -1;
    for (int r = 1; r <= 1000; ++r) {
        const int value = g.grid->TextMatrix(r, 2).toInt();
        ASSERT_GE(value, previous) << "row " << r;
        previous = value;
    }
    // Whole rows move: each row's columns still belong together.
    for (int r = 1; r <= 1000; ++r) {
        const int n = g.grid->TextMatrix(r, 0).toInt();
        // Each row's column 2 must still equal (n*37)%101 for its own n from column 0.
        ASSERT_EQ(g.grid->TextMatrix(r, 2).toInt(), (n * 37) % 101) << "row " << r;
    }

    // Third click: descending on column 1; "bat" sorts above "Ant" ignoring case, and empty cells
    // go last.
    g.clickHeader(1);
    EXPECT_EQ(g.grid->TextMatrix(1, 1), QStringLiteral("bat")) << "texts without regard to case, descending";
    EXPECT_EQ(g.grid->TextMatrix(1000, 1), QString());
    // Stable: equal names keep the order the column-2 sort gave them.
    EXPECT_LE(g.grid->TextMatrix(1, 2).toInt(), g.grid->TextMatrix(2, 2).toInt());
}

TEST(FlexGrid, SortOrdersOfTheDesign)
{
    struct Order {
        int sort;
        const char* expected;
    };
    // Case-sensitive ordering puts "B" before "a" because uppercase letters have lower character
    // codes; case-insensitive keeps "a" first.
    for (const Order& o : {Order{SortGenericAscending, "2 10 a B"}, Order{SortNumericDescending, "10 2 a B"},
                           Order{SortStringNoCaseAscending, "10 2 a B"}, Order{SortStringAscending, "10 2 B a"}}) {
        FlexGrid grid;
        grid.setCols(1);
        grid.setFixedCols(0);
        grid.setRows(5);
        // The four cells go into grid rows 1 to 4, below the default fixed header row 0.
        const char* cells[] = {"a", "10", "B", "2"};
        for (int r = 0; r < 4; ++r)
            grid.setTextMatrix(r + 1, 0, QString::fromLatin1(cells[r]));
        // The current column picks the sort key column.
        grid.setCol(0);
        grid.setSort(o.sort);
        QStringList got;
        for (int r = 1; r < 5; ++r)
            got << grid.TextMatrix(r, 0);
        EXPECT_EQ(got.join(QLatin1Char(' ')).toStdString(), o.expected) << "sort " << o.sort;
    }
}

} // namespace
