#pragma once
// The pet shelter: the pets kept at a shelter tile as rows in a scrollable list, and the three pet commands
// CallFromShelter (take the selected pet), LeaveAtShelter (leave the active pet) and RetrieveFromShelter (retrieve a
// lost pet for a fee). The server's
// "5n" fills and shows it (FillPetShelter); walking hides it. The window keeps only the rows, the selected row
// and the retrieval cost: the server decides what happens.
#include "client/ui/game/ctrlPet.h"
#include "platform/ui/ClickArea.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Sliders.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// One kept pet as "5n" lists it.
struct ShelteredPet {
    std::string name;
    std::int32_t level = 0;
    std::int32_t sprite = 0;
    std::int32_t bill = 0;
};

class frmPetShelter : public platform::Form {
    Q_OBJECT
public:
    static constexpr int kViewHeightTw = 6300; // picPetSelBorder's inner height
    static constexpr int kRowGapTw = 80;
    static constexpr int kArrowStepTw = 800;

    frmPetShelter();

    void setRetrievalCost(std::int32_t cost);
    void RefreshPetArray();

    void ctrlPet_GotFocus(int index);
    void cmdCallOn_Click();
    void cmdLeave_Click();
    void lblRetrievePet_Click();
    void scrlPets_Change();
    void cmdScrollUp_Click();
    void cmdScrollDown_Click();

    std::int16_t SelectedPet() const { return selected_; }
    std::int32_t RetrievalCost() const { return cost_; }

    // The canvas (picPetSelection) in twips: its top is the scroll offset (0 or negative), its height the
    // length of the whole list.
    int CanvasTopTw() const { return canvasTopTw_; }
    int CanvasHeightTw() const { return canvasHeightTw_; }
    void setCanvasTopTw(int twips);
    void setCanvasHeightTw(int twips);

    platform::PictureBox* picPetSelBorder = nullptr;
    platform::PictureBox* picPetSelection = nullptr;
    platform::ControlArray<ctrlPet> ctrlPets; // ctrlPet(0) exists from the start
    platform::ScrollBar* scrlPets = nullptr;
    platform::ClickLabel* cmdScrollUp = nullptr;
    platform::ClickLabel* cmdScrollDown = nullptr;
    platform::ClickLabel* cmdCallOn = nullptr;
    platform::ClickLabel* cmdLeave = nullptr;
    platform::ClickLabel* lblRetrievePet = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage background_;
    std::int16_t selected_ = 0;
    std::int32_t cost_ = 0;
    int canvasTopTw_ = 0;
    int canvasHeightTw_ = kViewHeightTw;
};

// The "5n" list: rebuilds the rows, sets the scroll range and the retrieval cost and shows the window, owned by
// the game window. Nothing happens when the own player has no pet out and no pet is kept.
void FillPetShelter(const std::vector<ShelteredPet>& pets, std::int32_t retrievalCost);

} // namespace velmora
