#pragma once
// The party panel's list: six rows, each a member's name (green, white when selected) and "Location:" with the
// map the member is on. A click on a row selects it, a click on the selected row clears the selection; the
// selection is the member's player number, which the panel's Kick label reads.
#include "platform/ui/ClickArea.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QLabel;

namespace velmora {

struct PartyPanelRow;

class ctrlParty : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRows = 6;
    static constexpr int kRowHeight = 26;

    explicit ctrlParty(QWidget* parent);

    // Names and maps of rows 1..6 ("" for a row without a member: its "Location:" is hidden) and their player
    // numbers; the highlight moves to the row holding `selectedPlayer`, or clears when no row holds it.
    // Returns the player number still selected (0 when the member is gone).
    std::int32_t Show(const std::array<PartyPanelRow, kRows>& rows, std::int32_t selectedPlayer);
    // Click on any label of row 1..6.
    void row_Click(int row);
    int selectedRow() const { return selectedRow_; }

    // The new selection's player number, 0 when cleared.
    std::function<void(std::int32_t)> onSelect;

    std::array<platform::ClickLabel*, kRows> lblPlayerName{};
    std::array<platform::ClickLabel*, kRows> lblLocText{};
    std::array<platform::ClickLabel*, kRows> lblLocation{};

private:
    void highlight(int row);

    std::array<std::int32_t, kRows> memberIndexes_{};
    int selectedRow_ = 0;
};

} // namespace velmora
