#pragma once
// The top staff's raw message tester: any outgoing text typed by hand, separator and terminator put in only by
// their buttons, sent exactly as it stands; a character count; and a small music tester (play, fade out, stop).
// The window closes itself as soon as the own staff level is below the highest.
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/Timer.h"

namespace velmora {

class frmAdminDataTester : public platform::Form {
    Q_OBJECT
public:
    frmAdminDataTester();

    void Form_Load() override;
    void cmdSepChar_Click();
    void cmdEndChar_Click();
    void cmdCount_Click();
    void cmdSend_Click();
    void cmdCLose_Click();
    void cmdPlayMusic_Click();
    void cmdStopMusic_Click();
    void tmrMusicFade_Timer();
    void tmrSec_Timer();

    platform::MultiLineTextBox* txtData = nullptr;
    platform::CommandButton* cmdSepChar = nullptr;
    platform::CommandButton* cmdEndChar = nullptr;
    platform::CommandButton* cmdCount = nullptr;
    platform::CommandButton* cmdSend = nullptr;
    platform::CommandButton* cmdCLose = nullptr;
    platform::ListBox* lstMusic = nullptr;
    platform::CommandButton* cmdPlayMusic = nullptr;
    platform::CommandButton* cmdStopMusic = nullptr;
    platform::Timer* tmrMusicFade = nullptr;
    platform::Timer* tmrSec = nullptr;
};

// "/packettest": the tester shown over the game window.
void ShowAdminDataTester();

} // namespace velmora
