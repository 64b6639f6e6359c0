/*
 * Shows every NPC as a grid row of eleven columns, with the coded values turned into words by
 * three lookup helpers. Form_Load fits the grid to its border and rebuilds all rows from Npcs,
 * widening each column to its longest text. A click on a header cell sorts the grid by that
 * column. Each click switches between descending and ascending, and the first click after loading
 * sorts descending.
 */
#include "client/admin/frmNPCList.h"

#include "client/admin/StaffWindows.h"
#include "client/records/ContentRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <array>

namespace velmora {

namespace build = platform::build;

namespace {

// Column order for both the header row and each NPC's cells in Form_Load.
constexpr std::array<const char*, NpcListColumns> kHeaders{"Index", "Name",   "Type",    "HP",        "EXP",      "Str",
                                                           "Def",   "Poison", "Visible", "SpawnTime", "SpawnType"};
constexpr int kTwipsPerCharacter = 110;
constexpr int kWidthTw = 10800;
constexpr int kHeightTw = 6600;

// Looks value up in names; an unknown NPC or a value outside the list gives an empty string.
// Example: Behavior 3 gives "Shopkeep", and 5 gives "".
QString named(std::int32_t n, std::int32_t value, std::initializer_list<const char*> names)
{
    if (!Npcs.contains(n) || value < 0 || value >= std::int32_t(names.size()))
        return {};
    return QString::fromLatin1(names.begin()[value]);
}

} // namespace

QString GetNpcBehaviorText(std::int32_t n)
{
    // Passing -1 for an absent NPC makes named return empty without reading Npcs[n].
    return named(n, Npcs.contains(n) ? Npcs[n].Behavior : -1, {"Aggro", "Non-aggro", "Friendly", "Shopkeep", "Guard"});
}

QString GetNpcVisibleText(std::int32_t n)
{
    return named(n, Npcs.contains(n) ? Npcs[n].VisTime : -1, {"Always", "Day", "Night"});
}

QString GetNpcSpawnUnitText(std::int32_t n)
{
    return named(n, Npcs.contains(n) ? Npcs[n].SpawnRateType : -1, {"Seconds", "Minutes", "Hours", "Days"});
}

frmNPCList::frmNPCList()
{
    build::window(this, "frmNPCList", "NPC List", kWidthTw, kHeightTw, platform::designFont("Arial", 11));
    picBorder = build::picture(this, "picBorder", {0, 0, kWidthTw, kHeightTw});
    // The grid fills the border; loading the list fits it to the border again.
    fgList = new platform::FlexGrid(picBorder);
    build::place(fgList, "fgList", {0, 0, kWidthTw, kHeightTw});
    // Scroll bar along the border's right edge; Form_Load hides it.
    scrlList = build::scrollBar(picBorder, "scrlList", {kWidthTw - 255, 0, 255, kHeightTw},
                                {.min = 0, .max = 99, .largeStep = 10, .orientation = Qt::Vertical});
    fgList->setSelectionMode(platform::SelectionByRow);
    fgList->onMouseUp = [this](int button, int shift, float x, float y) { fgList_MouseUp(button, shift, x, y); };
}

void frmNPCList::Form_Load()
{
    scrlList->hide();
    // Reset at each load, so the first header click sorts descending.
    sortAscending_ = false;
    const QRect border = platform::geometryTw(picBorder);
    platform::placeTw(fgList, 0, 0, border.width(), border.height());
    fgList->setCols(NpcListColumns);
    // One fixed header row plus one row per NPC 1..NpcCount, so row n is NPC n until a sort.
    fgList->setRows(NpcCount + 1);
    fgList->setFixedRows(1);
    fgList->setFixedCols(0);
    std::array<int, NpcListColumns> widest{};
    for (int c = 0; c < NpcListColumns; ++c) {
        fgList->setTextMatrix(0, c, QString::fromLatin1(kHeaders[std::size_t(c)]));
        // Widths start from the header text length, so no column is narrower than its caption.
        widest[std::size_t(c)] = int(std::char_traits<char>::length(kHeaders[std::size_t(c)]));
    }
    // Drawing is paused while the cells are written and turned back on at the end.
    fgList->setRedraw(false);
    for (std::int32_t n = 1; n <= NpcCount; ++n) {
        const NpcRecord& npc = Npcs[n];
        const std::array<QString, NpcListColumns> cells{
            QString::number(n),
            platform::toUnicode(npc.Name.trimmed()),
            GetNpcBehaviorText(n),
            platform::toUnicode(npc.StartHP),
            platform::toUnicode(npc.ExpGiven),
            QString::number(npc.Str),
            QString::number(npc.Def),
            QString::number(npc.PoisonChance),
            GetNpcVisibleText(n),
            QString::number(npc.SpawnTime),
            GetNpcSpawnUnitText(n),
        };
        for (int c = 0; c < NpcListColumns; ++c) {
            fgList->setTextMatrix(n, c, cells[std::size_t(c)]);
            widest[std::size_t(c)] = std::max(widest[std::size_t(c)], int(cells[std::size_t(c)].size()));
        }
    }
    // Each column as wide as its longest text, at 110 twips a character.
    for (int c = 0; c < NpcListColumns; ++c)
        fgList->setColWidth(c, kTwipsPerCharacter * widest[std::size_t(c)]);
    fgList->setRedraw(true);
}

void frmNPCList::sortByColumn(int col)
{
    // Col and ColSel are both set to col, so that single column is the sort key.
    fgList->setCol(col);
    fgList->setColSel(col);
    fgList->setSort(sortAscending_ ? platform::SortGenericAscending : platform::SortGenericDescending);
    sortAscending_ = !sortAscending_;
}

void frmNPCList::fgList_MouseUp(int /*button*/, int /*shift*/, float /*x*/, float /*y*/)
{
    // Only clicks on the header row sort, and a negative column is ignored.
    if (fgList->MouseRow() != 0 || fgList->MouseCol() < 0)
        return;
    sortByColumn(fgList->MouseCol());
}

void ShowNpcList()
{
    platform::forms::get<frmNPCList>().showModeless(&platform::forms::get<frmMainVelmora>());
}

} // namespace velmora
