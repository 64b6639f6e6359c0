#pragma once
// The escape menu: back to the start window, out of the program, into the game options, or back to the game.
// Made anew at each opening and shown modally over the game window; leaving goes through RequestLogout.
#include "platform/ui/ClickArea.h"
#include "platform/ui/Form.h"

#include <QImage>

namespace velmora {

class frmQuitMenu : public platform::Form {
    Q_OBJECT
public:
    frmQuitMenu();

    void Form_Load() override;

    void lblOptions_Click();
    void lblMainMenu_Click();
    void lblQuit_Click();
    void lblCancel_Click();
    // The label under the pointer turns green; the window's own background turns them all back.
    void label_MouseMove(platform::ClickLabel* label);
    void Form_MouseMove();

    platform::ClickLabel* lblOptions = nullptr;
    platform::ClickLabel* lblMainMenu = nullptr;
    platform::ClickLabel* lblQuit = nullptr;
    platform::ClickLabel* lblCancel = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage background_;
};

// Opens the menu modally over the game window and returns when it has closed.
void ShowQuitMenu();

} // namespace velmora
