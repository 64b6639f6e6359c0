#pragma once
// The mailbox: the mails the server holds for the own character, one of them read with its attached item, and
// the requests about them (read, take the item, delete, delete all, block the sender). It keeps nothing of its
// own: every change comes back as a fresh list from the server.
#include "client/records/PlayerRecords.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"

#include <cstdint>
#include <optional>
#include <string>

class QLabel;

namespace velmora {

class frmMailboxReceive : public platform::Form {
    Q_OBJECT
public:
    frmMailboxReceive();
    void Form_Load() override;

    void SetItem(std::int32_t num, std::int32_t value, std::int32_t dur, const std::string& text);

    void lstMessages_Click();
    void cmdTakeItem_Click();
    void cmdBlockSender_Click();
    void cmdDelete_Click();
    void cmdDeleteAll_Click();
    void cmdReply_Click();
    void cmdNewMessage_Click();
    void cmdBlockedList_Click();
    void cmdCLose_Click();
    void tmrBltItems_Timer();

    std::string SenderName;
    std::string MsgSubject;
    InventorySlot AttachedItem;

    QLabel* lblTitle = nullptr;
    platform::ListBox* lstMessages = nullptr;
    platform::Frame* frmMessage = nullptr;
    platform::MultiLineTextBox* txtMessage = nullptr;
    platform::Frame* Frame1 = nullptr;
    platform::PictureBox* picLocItem = nullptr;
    platform::TextBox* txtItemDesc = nullptr;
    platform::CommandButton* cmdTakeItem = nullptr;
    platform::CommandButton* cmdReply = nullptr;
    platform::CommandButton* cmdDelete = nullptr;
    platform::CommandButton* cmdBlockSender = nullptr;
    platform::CommandButton* cmdNewMessage = nullptr;
    platform::CommandButton* cmdBlockedList = nullptr;
    platform::CommandButton* cmdDeleteAll = nullptr;
    platform::CommandButton* cmdCLose = nullptr;
    platform::Timer* tmrBltItems = nullptr;

private:
    // The selected mail's position as the requests carry it (0..255); nothing without a selection or beyond.
    std::optional<std::uint8_t> selectedPosition() const;
};

// The list line of the mail at position k (from 1).
std::string MailListLine(int k, const std::string& subject, const std::string& sender, bool read);
bool MailboxShown();

} // namespace velmora
