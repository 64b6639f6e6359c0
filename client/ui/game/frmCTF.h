#pragma once
// The capture-the-flag lobby, opened when the own player stands on a capture-the-flag game tile. It shows a
// waiting status and can be dragged by its handle and closed; the game itself is not played from here, so
// "Join Game" and "Start Game" do nothing.
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Timer.h"

class QLabel;

namespace velmora {

class frmCTF : public platform::Form {
    Q_OBJECT
public:
    frmCTF();

    void cmdCancel_Click();
    void imgDragMove_MouseDown(int button, int shift, float x, float y);
    void imgDragMove_MouseUp(int button, int shift, float x, float y);
    void tmrWindowDrag_Timer();
    bool isDragging() const { return dragging_; }

    QLabel* lblGameStatus = nullptr;
    platform::ListBox* List1 = nullptr;
    platform::CommandButton* cmdJoin = nullptr;
    platform::CommandButton* cmdStart = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
    platform::PictureBox* imgDragMove = nullptr;
    platform::Timer* tmrWindowDrag = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage background_;
    bool dragging_ = false;
    float dragX_ = 0; // the press point within imgDragMove, in twips
    float dragY_ = 0;
};

// Shows the lobby modeless over the game window, or brings it to the front.
void ShowCaptureTheFlagLobby();

} // namespace velmora
