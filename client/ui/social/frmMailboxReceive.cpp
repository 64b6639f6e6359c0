/*
 * Builds the mailbox window and turns each button into one request keyed by the selected list
 * position. SetItem supplies the attached item shown and decides whether the item controls appear,
 * while the timer repaints its picture from AttachedItem. SenderName and MsgSubject are public
 * fields that Reply reads to prefill the compose window. Delete All always unloads the window
 * after its request, and Delete does so when the list had only one line.
 */
#include "client/ui/social/frmMailboxReceive.h"

#include "client/net/modSocialRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/MailFiles.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/social/ItemPictures.h"
#include "client/ui/social/WindowLooks.h"
#include "client/ui/social/frmMailboxMsg.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"

#include <QLabel>

namespace velmora {

namespace build = platform::build;
using panel_look::captionLook, looks::dressGreenOnBlack, looks::dressMailWindow, looks::dressPictureBox,
    looks::titleFont;

// For example, k 3, subject Hi and sender Guard on an unread mail give "3: [new] 'Hi' from Guard";
// once the mail is read the "[new] " marker is left out.
std::string MailListLine(int k, const std::string& subject, const std::string& sender, bool read)
{
    return std::to_string(k) + (read ? ": '" : ": [new] '") + subject + "' from " + sender;
}

bool MailboxShown()
{
    return platform::forms::isLoaded<frmMailboxReceive>() && platform::forms::get<frmMailboxReceive>().isVisible();
}

frmMailboxReceive::frmMailboxReceive()
{
    setObjectName(QStringLiteral("frmMailboxReceive"));
    setCaption(QStringLiteral("Velmora Mailbox"));
    setClientSizeTw(7800, 5880);
    dressMailWindow(this);
    looks::paintWindowPicture(this, "frmMailboxReceive");
    lblTitle = build::label(this, "lblTitle", QStringLiteral("Mailbox"), {120, 60, 3600, 285},
                            captionLook({.font = titleFont()}));
    lstMessages = build::listBox(this, "lstMessages", {120, 420, 3600, 4320});
    frmMessage = build::frame(this, "frmMessage", QString(), {3840, 360, 3840, 3000});
    txtMessage = build::textArea(frmMessage, "txtMessage", {120, 300, 3600, 2580});
    txtMessage->setLocked(true);
    dressGreenOnBlack(txtMessage);
    Frame1 = build::frame(this, "Frame1", QStringLiteral("Item"), {3840, 3420, 3840, 1320});
    picLocItem = dressPictureBox(build::picture(Frame1, "picLocItem", {120, 300, 600, 600}, {.back = Qt::black}));
    txtItemDesc = build::textBox(Frame1, "txtItemDesc", {840, 300, 2880, 300});
    txtItemDesc->setReadOnly(true);
    dressGreenOnBlack(txtItemDesc);
    cmdTakeItem = build::button(Frame1, "cmdTakeItem", QStringLiteral("Take Item"), {840, 720, 1400, 375});
    cmdReply = build::button(this, "cmdReply", QStringLiteral("Reply"), {120, 4860, 1100, 375});
    cmdDelete = build::button(this, "cmdDelete", QStringLiteral("Delete"), {1320, 4860, 1100, 375});
    cmdBlockSender = build::button(this, "cmdBlockSender", QStringLiteral("Block Sender"), {2520, 4860, 1500, 375});
    cmdNewMessage = build::button(this, "cmdNewMessage", QStringLiteral("New Message"), {120, 5340, 1500, 375});
    cmdBlockedList = build::button(this, "cmdBlockedList", QStringLiteral("Blocked List"), {1740, 5340, 1500, 375});
    cmdDeleteAll = build::button(this, "cmdDeleteAll", QStringLiteral("Delete All"), {3360, 5340, 1300, 375});
    cmdCLose = build::button(this, "cmdCLose", QStringLiteral("Close"), {6480, 5340, 1200, 375});
    tmrBltItems = new platform::Timer(this, 1, true);

    tmrBltItems->onTick = [this] { tmrBltItems_Timer(); };
    lstMessages->onClick = [this] { lstMessages_Click(); };
    cmdTakeItem->onClick = [this] { cmdTakeItem_Click(); };
    cmdBlockSender->onClick = [this] { cmdBlockSender_Click(); };
    cmdDelete->onClick = [this] { cmdDelete_Click(); };
    cmdDeleteAll->onClick = [this] { cmdDeleteAll_Click(); };
    cmdReply->onClick = [this] { cmdReply_Click(); };
    cmdNewMessage->onClick = [this] { cmdNewMessage_Click(); };
    cmdBlockedList->onClick = [this] { cmdBlockedList_Click(); };
    cmdCLose->onClick = [this] { cmdCLose_Click(); };
}

// Every load clears the caption, the text and the attached item, so a fresh window shows no mail
// until one is read.
void frmMailboxReceive::Form_Load()
{
    frmMessage->setCaption(QString());
    txtMessage->setText(QString());
    SetItem(0, 0, 0, {});
}

// A positive value puts the amount before the name, so value 25 reads "25 <name>" and 0 reads just
// the name. The picture, the Take Item button and the description are shown or hidden together.
void frmMailboxReceive::SetItem(std::int32_t num, std::int32_t value, std::int32_t dur, const std::string& text)
{
    // Only an item of the item table counts as attached: a number outside it (also one that 16 bits would wrap
    // into the table, such as 65537) is neither shown nor offered for retrieval when deleting.
    const bool item = Items.contains(num);
    AttachedItem.Item = item ? static_cast<std::int16_t>(num) : std::int16_t(0);
    AttachedItem.Value = value;
    AttachedItem.Dur = static_cast<std::int16_t>(dur);
    AttachedItem.Suffix = text;
    if (!item) {
        txtItemDesc->setText(QString());
    } else {
        const std::string name = GetSlotDisplayName(AttachedItem);
        txtItemDesc->setText(platform::toUnicode(value > 0 ? std::to_string(value) + " " + name : name));
    }
    picLocItem->setVisible(item);
    cmdTakeItem->setVisible(item);
    txtItemDesc->setVisible(item);
}

void frmMailboxReceive::tmrBltItems_Timer()
{
    picLocItem->Cls();
    item_pictures::drawItem(*picLocItem, 4, 4, AttachedItem.Item);
}

// The position is the zero-based list index, so the third line sends 2. No selection (ListIndex
// -1) and indexes above 255 give nothing, and each caller then sends no request.
std::optional<std::uint8_t> frmMailboxReceive::selectedPosition() const
{
    const int p = lstMessages->ListIndex();
    if (p < 0 || p > 255)
        return std::nullopt;
    return static_cast<std::uint8_t>(p);
}

// Only the request is sent; the text box and item controls are not changed here.
void frmMailboxReceive::lstMessages_Click()
{
    if (const auto p = selectedPosition())
        SendReadMailboxMessage(*p);
}

void frmMailboxReceive::cmdTakeItem_Click()
{
    if (const auto p = selectedPosition())
        SendTakeMailboxItem(*p);
}

void frmMailboxReceive::cmdBlockSender_Click()
{
    if (const auto p = selectedPosition())
        SendBlockMailSender(*p);
}

// Two questions come first: a confirmation, then whether to retrieve the item, asked only when
// AttachedItem holds an item number above 0. The answer travels as 1 or 0. When the list held a
// single line, the window is unloaded right after the request.
void frmMailboxReceive::cmdDelete_Click()
{
    const auto p = selectedPosition();
    if (!p)
        return;
    if (platform::MsgBox(QStringLiteral("Are you sure you wish to delete this message? This action is not reversable!"),
                         platform::MsgButtons::OkCancel, platform::MsgIcon::None,
                         QStringLiteral("Velmora")) == platform::MsgResult::Cancel)
        return;
    std::uint8_t retrieve = 0;
    if (AttachedItem.Item > 0 && platform::MsgBox(QStringLiteral("Would you like to retrieve the attached item first?"),
                                                  platform::MsgButtons::YesNo, platform::MsgIcon::None,
                                                  QStringLiteral("Velmora")) == platform::MsgResult::Yes)
        retrieve = 1;
    SendDeleteMailboxMessage(*p, retrieve);
    if (lstMessages->ListCount() == 1)
        platform::unloadForm(this);
}

// Any answer other than Ok stops here; after the request the window is unloaded without waiting
// for a reply.
void frmMailboxReceive::cmdDeleteAll_Click()
{
    if (platform::MsgBox(QStringLiteral("Are you sure you wish to delete all messages listed here? (You will also "
                                        "delete any unclaimed items attached to any of them and this action can't be "
                                        "reversed!)"),
                         platform::MsgButtons::OkCancel, platform::MsgIcon::None,
                         QStringLiteral("Velmora")) != platform::MsgResult::Ok)
        return;
    SendDeleteAllMail();
    platform::unloadForm(this);
}

// A compose window that is already shown is refused, so a draft in progress is never overwritten.
// Otherwise To gets SenderName and the subject gets a "Re: " prefix, so "Hi" becomes "Re: Hi".
// Focus moves to the message only after the window is shown, and the mailbox is then unloaded.
void frmMailboxReceive::cmdReply_Click()
{
    if (MailComposeShown()) {
        platform::MsgBox(QStringLiteral("You must send or close your current message first!"),
                         platform::MsgButtons::OkOnly, platform::MsgIcon::Critical, QStringLiteral("Velmora Mailer"));
        return;
    }
    auto& compose = platform::forms::get<frmMailboxMsg>();
    compose.txtPlayerName->setText(platform::toUnicode(SenderName));
    compose.txtSubject->setText(platform::toUnicode("Re: " + MsgSubject));
    ShowMailCompose();
    compose.txtMessage->setFocus();
    platform::unloadForm(this);
}

// Unlike Reply, a new message neither checks for a shown compose window nor closes the mailbox.
void frmMailboxReceive::cmdNewMessage_Click()
{
    ShowMailCompose();
}

// Only a request goes out, carrying the revision stored with the cached block file; the
// blocked-list window is not opened here.
void frmMailboxReceive::cmdBlockedList_Click()
{
    SendRequestMailBlockList(ReadBlockedRev(GetPlayerName(MyIndex)));
}

// Unloads the form rather than only hiding it.
void frmMailboxReceive::cmdCLose_Click()
{
    platform::unloadForm(this);
}

} // namespace velmora
