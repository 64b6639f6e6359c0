#pragma once
// The tutorial window: it holds the tutorial control of the tutorial library, 400 x 400 pixels, and stays
// open until the control's Close is clicked. Opened from the start window it is modal and its closing
// reports the end of the tutorial to the server (`SendTutorialFinished`); opened during play it stands beside the game
// window and reports nothing.
//
// When the library cannot be used the window shows nothing: the reason is logged and, from the start
// window, the end of the tutorial is reported at once, as if it had been closed.
#include "platform/ui/Form.h"
#include "tutorial/host/TutorialControl.h"

#include <cstdint>
#include <memory>

namespace velmora {

class frmTutorial : public platform::Form {
    Q_OBJECT
public:
    frmTutorial();
    ~frmTutorial() override;

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;

    // The control's CloseMe: closes the window.
    void ctrlVelmoraTutorial1_CloseMe();

    // Null when the library could not be used.
    std::unique_ptr<TutorialControl> ctrlVelmoraTutorial1;

private:
    bool reportOnUnload_ = false; // the window is closing as the tutorial ends
};

// Turns the tutorial to `page` (a page the control does not have leaves it where it is) and shows it: from
// the start window modally, in place of the new-player prompt; during play beside the game window.
void ShowTutorialPage(std::int32_t page);

} // namespace velmora
