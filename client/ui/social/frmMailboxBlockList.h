#pragma once
// The own character's blocked mail senders, as cached in data/<character>/mailblocked.txt; a name can be
// unblocked here (the server is told, the cached copy rewritten and its revision raised).
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/ItemList.h"

class QLabel;

namespace velmora {

class frmMailboxBlockList : public platform::Form {
    Q_OBJECT
public:
    frmMailboxBlockList();

    // Creates the character's folder when missing.
    void CheckDir();
    // Fills the list from the cached file (created empty when missing).
    void LoadList();
    // Unblocks the name at list position `index`.
    void UnblockSender(int index);

    void cmdRemoveAddress_Click();
    void cmdCLose_Click();

    QLabel* lblTitle = nullptr;
    platform::ListBox* lstBlockedList = nullptr;
    platform::CommandButton* cmdRemoveAddress = nullptr;
    platform::CommandButton* cmdCLose = nullptr;
};

} // namespace velmora
