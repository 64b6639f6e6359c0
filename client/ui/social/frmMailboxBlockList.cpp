/*
 * Builds the blocked-senders window and keeps its list in step with the own character's cached
 * block file. LoadList fills the list from that file. The Delete Name button passes the selected
 * line to UnblockSender, which sends the request, drops the line from the list and rewrites the
 * cached file, in that order.
 */
#include "client/ui/social/frmMailboxBlockList.h"

#include "client/net/modSocialRequests.h"
#include "client/records/MailFiles.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/social/ListLines.h"
#include "client/ui/social/WindowLooks.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"

#include <QLabel>

namespace velmora {

namespace build = platform::build;
using panel_look::captionLook, looks::dressMailWindow, looks::titleFont;

frmMailboxBlockList::frmMailboxBlockList()
{
    setObjectName(QStringLiteral("frmMailboxBlockList"));
    setCaption(QStringLiteral("Velmora Mailbox"));
    setClientSizeTw(3600, 4200);
    dressMailWindow(this);
    lblTitle = build::label(this, "lblTitle", QStringLiteral("Blocked Senders"), {120, 60, 3360, 285},
                            captionLook({.font = titleFont()}));
    lstBlockedList = build::listBox(this, "lstBlockedList", {120, 420, 3360, 3120});
    cmdRemoveAddress = build::button(this, "cmdRemoveAddress", QStringLiteral("Delete Name"), {120, 3690, 1500, 375});
    cmdCLose = build::button(this, "cmdCLose", QStringLiteral("Close"), {2280, 3690, 1200, 375});
    cmdRemoveAddress->onClick = [this] { cmdRemoveAddress_Click(); };
    cmdCLose->onClick = [this] { cmdCLose_Click(); };
}

void frmMailboxBlockList::CheckDir()
{
    CheckMailFolder(GetPlayerName(MyIndex));
}

void frmMailboxBlockList::LoadList()
{
    list_lines::setLines(*lstBlockedList, ReadBlockedList(GetPlayerName(MyIndex)));
}

// A negative index, as ListIndex gives with no selection, does nothing, and so does one at or past
// ListCount. An empty line does nothing too, so a blank name never causes a request, a list change
// or a file change.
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
    // Close unloads the form rather than only hiding it.
    platform::unloadForm(this);
}

} // namespace velmora
