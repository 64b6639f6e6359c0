/*
 * Shows kRows party rows, each made of a name, a "Location:" caption and a map name, all of them
 * clickable. Show fills the rows and remembers each row's player index. Clicking a row toggles a
 * single highlighted row, with a white name against green names elsewhere, and reports that row's
 * player, or 0, through onSelect. Rows count from 1 in highlight and row_Click, and 0 means none.
 */
#include "client/ui/social/ctrlParty.h"

#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/social/WindowLooks.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>

namespace velmora {

namespace {

const QColor kGreen(0, 255, 0);
const QColor kWhite(255, 255, 255);

// A row's labels are in the windows' light ink until the row's highlight colours the name.
platform::build::TextLook rowLook(const char* designFont, int pixelSize)
{
    return {.font = platform::designFont(designFont, pixelSize), .ink = panel_look::ink(panel_look::kPanelInk)};
}

} // namespace

ctrlParty::ctrlParty(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ctrlParty"));
    looks::dressDarkWindow(this);
    namespace build = platform::build;
    using platform::RectTw;
    // The rows' places, designed in pixels.
    for (int i = 0; i < kRows; ++i) {
        // Each row takes kRowHeight pixels: the name sits on its first 13-pixel line and the
        // location on the next.
        const int y = i * kRowHeight;
        lblPlayerName[i] = build::clickLabel(this, {"lblPlayerName", i}, QStringLiteral("Player %1 Name").arg(i + 1),
                                             RectTw::fromPixels(0, y, 174, 13), rowLook("Arial", 11));
        lblLocText[i] = build::clickLabel(this, {"lblLocText", i}, QStringLiteral("Location:"),
                                          RectTw::fromPixels(6, y + 13, 56, 13), rowLook("Arial Narrow", 10));
        lblLocation[i] = build::clickLabel(this, {"lblLocation", i}, QStringLiteral("Map Name"),
                                           RectTw::fromPixels(64, y + 13, 110, 13), rowLook("Arial", 10));
        // All three labels of a row report the same 1-based row.
        for (platform::ClickLabel* l : {lblPlayerName[i], lblLocText[i], lblLocation[i]})
            l->onClick = [this, row = i + 1] { row_Click(row); };
    }
    // No row starts highlighted, so every name is green.
    highlight(0);
}

void ctrlParty::highlight(int row)
{
    selectedRow_ = row;
    for (int i = 0; i < kRows; ++i)
        platform::setInk(lblPlayerName[i], panel_look::ink(i + 1 == row ? kWhite : kGreen));
}

std::int32_t ctrlParty::Show(const std::array<PartyPanelRow, kRows>& rows, std::int32_t selectedPlayer)
{
    int holding = 0;
    for (int i = 0; i < kRows; ++i) {
        const PartyPanelRow& shown = rows[std::size_t(i)];
        memberIndexes_[std::size_t(i)] = shown.PlayerIndex;
        lblPlayerName[i]->setText(platform::toUnicode(shown.Name));
        lblLocation[i]->setText(platform::toUnicode(shown.Location));
        // The "Location:" caption is hidden on rows that have no name.
        lblLocText[i]->setVisible(!shown.Name.empty());
        // Only the first matching row counts, and a selected player of 0 never matches.
        if (selectedPlayer != 0 && shown.PlayerIndex == selectedPlayer && holding == 0)
            holding = i + 1;
    }
    // The highlight follows the member, so Kick names the member the player sees highlighted.
    highlight(holding);
    // Member 17 found in row 3 gives holding 3 and a return of 17; a member who has left returns
    // 0, so the caller can drop its selection.
    return holding != 0 ? selectedPlayer : 0;
}

void ctrlParty::row_Click(int row)
{
    if (row < 1 || row > kRows)
        return;
    // Clicking the highlighted row again clears the highlight.
    const int next = row == selectedRow_ ? 0 : row;
    const std::int32_t player = next != 0 ? memberIndexes_[std::size_t(next - 1)] : 0;
    // A row with no player, index 0, clears the highlight and reports 0.
    highlight(player != 0 ? next : 0);
    if (onSelect)
        onSelect(player);
}

} // namespace velmora
