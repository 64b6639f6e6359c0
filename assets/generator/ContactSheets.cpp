/*
 * Builds review sheets from finished picture sheets. contactSheet cuts a sheet into equal cells
 * and copies each one onto a grey ground with gaps, showing transparent pixels as a checker and
 * labelling the rows and columns with text. tileFamilyJoins picks the ground and wall rows of the
 * tile sheet and lays each row out as a block of noise-chosen variants.
 */
#include "assets/generator/ContactSheets.h"

#include "assets/generator/Sheets.h"

#include <string>
#include <vector>

namespace velmora::art {

namespace {

// Gap separates cells, Margin is the left column reserved for row numbers, and Top is the strip
// reserved for column headings.
constexpr int Gap = 2, Margin = 40, Top = 16;
const Rgb Ground = rgb(64, 64, 68);

// The picture's transparent pixels as a checker, so shapes over nothing stay visible.
void copyShowingKey(Surface& target, int x, int y, const Surface& source, const platform::draw::Rect& cell)
{
    // The checker alternates in 4 x 4 squares.
    for (int row = 0; row < cell.height(); ++row)
        for (int col = 0; col < cell.width(); ++col) {
            const Rgb p = source.pixel(cell.left + col, cell.top + row);
            target.setPixel(x + col, y + row, p != Clear ? p : (col / 4 + row / 4) % 2 ? rgb(96, 40, 96) : rgb(60, 24, 60));
        }
}

} // namespace

Surface contactSheet(const Surface& sheet, int cellWidth, int cellHeight, int numbersPerRow)
{
    // Integer division drops any partial cell at the right or bottom of the sheet.
    const int columns = sheet.width() / cellWidth, rows = sheet.height() / cellHeight;
    Surface out(Margin + columns * (cellWidth + Gap), Top + rows * (cellHeight + Gap));
    out.fill(out.rect(), Ground);
    Canvas canvas(out);
    // Column headings are shown only when a row holds more than one numbered picture.
    for (int col = 0; col < columns && numbersPerRow > 1; ++col)
        canvas.text(Margin + col * (cellWidth + Gap), 1, "+" + std::to_string(col), rgb(220, 220, 200));
    for (int row = 0; row < rows; ++row) {
        const int y = Top + row * (cellHeight + Gap);
        // The label is centred for a 13-pixel font. Row 3 with 10 pictures per row reads "30".
        canvas.text(2, y + (cellHeight - 13) / 2, std::to_string(row * numbersPerRow), rgb(255, 240, 160));
        for (int col = 0; col < columns; ++col)
            copyShowingKey(out, Margin + col * (cellWidth + Gap), y, sheet,
                           {col * cellWidth, row * cellHeight, (col + 1) * cellWidth, (row + 1) * cellHeight});
    }
    return out;
}

Surface tileFamilyJoins(const Surface& tiles)
{
    // Each ground and wall family as a block of 8 x 4 tiles, the variants in a scrambled order so every one
    // meets every other; five blocks a line.
    constexpr int Wide = 8, High = 4, PerLine = 5, Cell = 32;
    // Each block is 8*32 + 20 = 276 pixels wide and 4*32 + 16 + 8 = 152 pixels high.
    constexpr int BlockWidth = Wide * Cell + Margin / 2, BlockHeight = High * Cell + Top + Gap * 4;
    std::vector<int> familyRows;
    for (int row = 0; row < TileRows; ++row)
        if (tileKind(row) == TileKind::Ground || tileKind(row) == TileKind::Wall)
            familyRows.push_back(row);
    // This is ceiling division: 12 family rows fill 3 lines of 5 blocks.
    const int lines = (int(familyRows.size()) + PerLine - 1) / PerLine;
    Surface out(PerLine * BlockWidth, lines * BlockHeight);
    out.fill(out.rect(), Ground);
    Canvas canvas(out);
    for (std::size_t b = 0; b < familyRows.size(); ++b) {
        const int row = familyRows[b];
        const int x0 = int(b) % PerLine * BlockWidth, y0 = int(b) / PerLine * BlockHeight;
        // The number in brackets is row * 7, the number of the row's first picture, with seven
        // variants per row as below.
        canvas.text(x0, y0 + 1, "row " + std::to_string(row) + " (" + std::to_string(row * 7) + ")",
                    rgb(255, 240, 160));
        for (int y = 0; y < High; ++y)
            for (int x = 0; x < Wide; ++x) {
                int variant = noise(x, y, row) % 7;
                // 19 = 2*7 + 5, so only variant 5 of row 2 is replaced.
                if (row * 7 + variant == 19) // the placeholder is no member of its row's family
                    variant = 0;
                out.bltFast(x0 + x * Cell, y0 + Top + y * Cell, tiles,
                            {variant * Cell, row * Cell, variant * Cell + Cell, row * Cell + Cell}, false);
            }
    }
    return out;
}

} // namespace velmora::art
