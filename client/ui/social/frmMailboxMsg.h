#pragma once
// Composing one mail: receiver, subject, text and at most one attached inventory item (with an amount for a
// counted item). The attach panel to the right is shown by widening the window; the address book panel lists
// the receivers used before (data/mailnames.txt). Nothing is awaited after Send: the window closes.
#include "client/records/PlayerRecords.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"

#include <cstdint>

class QLabel;

namespace velmora {

class frmMailboxMsg : public platform::Form {
    Q_OBJECT
public:
    static constexpr int kNarrowWidth = 8160;
    static constexpr int kWideWidth = 11840;
    static constexpr double kMaxAmount = 2147366918;

    frmMailboxMsg();
    void Form_Load() override;

    // The attach list: one line per inventory slot of the own player, the first chosen.
    void UpdateInv();

    void cmdSend_Click();
    void cmdCancel_Click();
    void cmdAttachItem_Click();
    void cmdRemoveItem_Click();
    void cmdAttachOk_Click();
    void cmdAttachClose_Click();
    void cmdAddressBook_Click();
    void cmdRemoveAddress_Click();
    void lstInv_Click();
    void lstAddressBook_Click();
    void lstAddressBook_DblClick();
    void tmrBltItems_Timer();

    std::int16_t AttachedSlot = 0;
    InventorySlot AttachedItem;

    QLabel* lblTitle = nullptr;
    platform::TextBox* txtPlayerName = nullptr;
    platform::TextBox* txtSubject = nullptr;
    platform::MultiLineTextBox* txtMessage = nullptr;
    platform::CommandButton* cmdSend = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
    platform::CommandButton* cmdAttachItem = nullptr;
    platform::CommandButton* cmdRemoveItem = nullptr;
    platform::CommandButton* cmdAddressBook = nullptr;
    platform::PictureBox* picLocItem = nullptr;
    QLabel* lblLocItemName = nullptr;
    QLabel* lblLocItemValue = nullptr;
    QLabel* lblLocItemDur = nullptr;
    platform::Timer* tmrBltItems = nullptr;
    QWidget* picAddressBook = nullptr;
    platform::ListBox* lstAddressBook = nullptr;
    platform::CommandButton* cmdRemoveAddress = nullptr;
    platform::ListBox* lstInv = nullptr;
    QLabel* lblValue = nullptr;
    platform::TextBox* txtValue = nullptr;
    platform::CommandButton* cmdAttachOk = nullptr;
    platform::CommandButton* cmdAttachClose = nullptr;

private:
    void ShowAttachedItem();
    void ShowAddressBook();
    void clearAttachment();
};

// Whether the compose window is loaded and shown (never creates it).
bool MailComposeShown();
// The compose window, shown modeless over the game window.
void ShowMailCompose();

} // namespace velmora
