#pragma once
// The new-player prompt: a character entering the game for the first time is offered the tutorial. The
// picture shows two signs; a click on the upper one asks for the detour through the tutorial
// (`SendNewPlayerRoute(true)`), on the lower one for the way on into the game (`SendNewPlayerRoute(false)`). The
// prompt stays open after a click: the server's answer closes it ("6h" replaces it by the tutorial, entering the game unloads it).
#include "platform/ui/ClickArea.h"
#include "platform/ui/Form.h"

#include <QImage>

namespace velmora {

class frmNewPlayer : public platform::Form {
    Q_OBJECT
public:
    frmNewPlayer();

    void Form_Load() override;

    void cmdDetour_Click();
    void cmdSkip_Click();

    platform::ClickArea* cmdDetour = nullptr;
    platform::ClickArea* cmdSkip = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage background_;
};

// Shows the prompt modally and returns when it is closed ("6g").
void ShowNewPlayerPrompt();
// Unloads the prompt when it is shown (entering the game, the tutorial replacing it).
void CloseNewPlayerPrompt();

} // namespace velmora
