#pragma once
// The staff's NPC list: every NPC definition in a grid of eleven columns, as the NPC table stood when the window
// loaded. A click on a header sorts the NPC rows by that column (numbers as numbers), descending at the first
// click after loading, then ascending, and so on in turn.
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Sliders.h"

#include <QString>
#include <cstdint>

namespace velmora {

inline constexpr int NpcListColumns = 11;

// The texts of the "Type", "Visible" and "SpawnType" columns for NPC n; empty for a value without a name and
// for a number outside the NPC table.
QString GetNpcBehaviorText(std::int32_t n);
QString GetNpcVisibleText(std::int32_t n);
QString GetNpcSpawnUnitText(std::int32_t n);

class frmNPCList : public platform::Form {
    Q_OBJECT
public:
    frmNPCList();

    void Form_Load() override;
    void fgList_MouseUp(int button, int shift, float x, float y);
    // Sorts the NPC rows by `col` in the direction the next header click takes, then turns the direction.
    void sortByColumn(int col);

    platform::PictureBox* picBorder = nullptr;
    platform::FlexGrid* fgList = nullptr;
    platform::ScrollBar* scrlList = nullptr;

private:
    bool sortAscending_ = false;
};

// The list, shown modeless over the game window (created and filled on first use).
void ShowNpcList();

} // namespace velmora
