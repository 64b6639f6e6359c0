#pragma once
// The staff member's server-side settings (message switches, jail, timeout and tutorial maps, loot-collectible
// item) as the server's "3c" gave them, sent back with "Ok"; and a raw message box, "Send Packet (Test)", whose
// separators only its "Add Sep" button puts in.
#include "platform/ui/Buttons.h"
#include "platform/ui/ChangeMarks.h"
#include "platform/ui/Form.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/TextBox.h"

#include <QLabel>

namespace velmora {

class frmAdminSettings : public platform::Form {
    Q_OBJECT
public:
    frmAdminSettings();

    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdPacketAddSep_Click();
    void cmdPacketSend_Click();
    // Each change of a number box shows the numeric value of its text.
    void numberBox_Change(platform::TextBox* box);

    platform::CheckBox* chkSeeGuildMsg = nullptr;
    platform::CheckBox* chkSeePMs = nullptr;
    platform::CheckBox* chkSeeMapMsg = nullptr;
    platform::CheckBox* chkSeePartyMsg = nullptr;
    platform::TextBox* txtMapJail = nullptr;
    platform::ScrollBar* scrlJailX = nullptr;
    platform::ScrollBar* scrlJailY = nullptr;
    platform::TextBox* txtMapTimeout = nullptr;
    platform::TextBox* txtMapTutorial = nullptr;
    platform::ScrollBar* scrlTutorialX = nullptr;
    platform::ScrollBar* scrlTutorialY = nullptr;
    platform::TextBox* txtLootCollect = nullptr;
    platform::MultiLineTextBox* txtPacket = nullptr;
    platform::CommandButton* cmdPacketAddSep = nullptr;
    platform::CommandButton* cmdPacketSend = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

    // Which position bars the person moved since the window was filled: a bar that could not show the value it
    // was given sends that value back unchanged.
    platform::ChangeMarks marks;
};

} // namespace velmora
