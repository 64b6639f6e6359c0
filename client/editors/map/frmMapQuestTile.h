#pragma once
// A quest tile: the quest and progress level it acts on, whether it acts when walked onto or when used, the
// message the player reads and a sound. Shown beside the editor (only when not yet visible) by the "Quest"
// option and by "Load" on a quest tile; OK stores the parameters as they are.
#include "client/editors/map/TileDialogParts.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/MultiLineTextBox.h"

#include <array>

namespace velmora {

class frmMapQuestTile : public platform::Form {
    Q_OBJECT
public:
    // The sound list's entries; a position is the sound number the server plays.
    static constexpr int kSoundCount = 9;

    frmMapQuestTile();

    void Form_Load() override;
    void cmdOk_Click();
    void cmdCancel_Click();

    QuestProgressBlock frmQuest;
    platform::Frame* fraType = nullptr;
    std::array<platform::OptionButton*, 2> optType{}; // 0 "Walk On", 1 "Use"
    platform::Frame* fraMessage = nullptr;
    platform::MultiLineTextBox* txtPlayerMsg = nullptr;
    platform::Frame* fraSound = nullptr;
    platform::ComboBox* cmbSound = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
};

void ShowMapQuestTileDialog();
// "Load" on quest tile (x, y): the dialog filled from it, shown beside the editor, "Quest" chosen.
void LoadQuestAttribute(int x, int y);

} // namespace velmora
