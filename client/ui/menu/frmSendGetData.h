#pragma once
// A small status window with a status line and a quit mark; Escape or the quit mark ends the program. No
// part of the client shows it: the log-in replies only set its status line and hide it.
#include "platform/ui/ClickArea.h"
#include "platform/ui/Form.h"

#include <string>

class QLabel;

namespace velmora {

class frmSendGetData : public platform::Form {
    Q_OBJECT
public:
    frmSendGetData();

    void Form_KeyDown(int& keyCode, int shift) override;
    void picQuit_Click();

    QLabel* lblStatus = nullptr;
    platform::ClickLabel* picQuit = nullptr;
};

// Sets the window's status line (loading it hidden when it is not loaded).
void SetSendGetDataStatus(const std::string& text);
// Hides the window when it is loaded; never loads it.
void HideSendGetData();

} // namespace velmora
