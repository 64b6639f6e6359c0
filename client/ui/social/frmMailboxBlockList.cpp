#include "client/ui/social/frmMailboxBlockList.h"

#include "client/net/modSocialRequests.h"
#include "client/records/MailFiles.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/social/MailControls.h"
#include "platform/sys/Cp1252.h"

#include <QLabel>

namespace velmora {

using namespace mail;

frmMailboxBlockList::frmMailboxBlockList()
{
    setObjectName(QStringLiteral("frmMailboxBlockList"));
    setCaption(QStringLiteral("Velmora Mailbox"));
    setClientSizeTw(3600, 4200);
    dressMailWindow(this);
    lblTitle = mailLabel(this, "lblTitle", "Blocked Senders", 120, 60, 3360);
    lblTitle->setFont(titleFont());
    lstBlockedList = new platform::ListBox(this);
    lstBlockedList->setObjectName(QStringLiteral("lstBlockedList"));
    lstBlockedList->setGeometry(twRect(120, 420, 3360, 3120));
    cmdRemoveAddress = mailButton(this, "cmdRemoveAddress", "Delete Name", 120, 3690, 1500);
    cmdCLose = mailButton(this, "cmdCLose", "Close", 2280, 3690, 1200);
    cmdRemoveAddress->onClick = [this] { cmdRemoveAddress_Click(); };
    cmdCLose->onClick = [this] { cmdCLose_Click(); };
}

void frmMailboxBlockList::CheckDir()
{
    CheckMailFolder(GetPlayerName(MyIndex));
}

void frmMailboxBlockList::LoadList()
{
    setLines(*lstBlockedList, ReadBlockedList(GetPlayerName(MyIndex)));
}

void frmMailboxBlockList::UnblockSender(int index)
{
    if (index < 0 || index >= lstBlockedList->ListCount())
        return;
    const std::string name = platform::fromUnicode(lstBlockedList->List(index));
    if (name.empty())
        return;
    SendUnblockMailSender(name);
    lstBlockedList->RemoveItem(index);
    UnblockName(GetPlayerName(MyIndex), name);
}

void frmMailboxBlockList::cmdRemoveAddress_Click()
{
    UnblockSender(lstBlockedList->ListIndex());
}

void frmMailboxBlockList::cmdCLose_Click()
{
    platform::unloadForm(this);
}

} // namespace velmora
