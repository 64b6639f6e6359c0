#include "client/ui/social/frmMailboxReceive.h"

#include "client/net/modSocialRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/MailFiles.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/social/MailControls.h"
#include "client/ui/social/SocialControls.h"
#include "client/ui/social/frmMailboxMsg.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/MsgBox.h"

#include <QLabel>

namespace velmora {

using namespace mail;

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
    paintBackground(this, "frmMailboxReceive");
    lblTitle = mailLabel(this, "lblTitle", "Mailbox", 120, 60, 3600);
    lblTitle->setFont(titleFont());
    lstMessages = new platform::ListBox(this);
    lstMessages->setObjectName(QStringLiteral("lstMessages"));
    lstMessages->setGeometry(twRect(120, 420, 3600, 4320));
    frmMessage = new platform::Frame(QString(), this);
    frmMessage->setObjectName(QStringLiteral("frmMessage"));
    frmMessage->setGeometry(twRect(3840, 360, 3840, 3000));
    txtMessage = new platform::MultiLineTextBox(frmMessage);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setGeometry(twRect(120, 300, 3600, 2580));
    txtMessage->setLocked(true);
    txtMessage->setScrollBars(platform::ScrollVertical);
    greenOnBlack(txtMessage);
    Frame1 = new platform::Frame(QStringLiteral("Item"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twRect(3840, 3420, 3840, 1320));
    picLocItem = social::picture(Frame1, "picLocItem", twRect(120, 300, 600, 600));
    txtItemDesc = new platform::TextBox(Frame1);
    txtItemDesc->setObjectName(QStringLiteral("txtItemDesc"));
    txtItemDesc->setGeometry(twRect(840, 300, 2880, 300));
    txtItemDesc->setReadOnly(true);
    greenOnBlack(txtItemDesc);
    cmdTakeItem = mailButton(Frame1, "cmdTakeItem", "Take Item", 840, 720, 1400);
    cmdReply = mailButton(this, "cmdReply", "Reply", 120, 4860, 1100);
    cmdDelete = mailButton(this, "cmdDelete", "Delete", 1320, 4860, 1100);
    cmdBlockSender = mailButton(this, "cmdBlockSender", "Block Sender", 2520, 4860, 1500);
    cmdNewMessage = mailButton(this, "cmdNewMessage", "New Message", 120, 5340, 1500);
    cmdBlockedList = mailButton(this, "cmdBlockedList", "Blocked List", 1740, 5340, 1500);
    cmdDeleteAll = mailButton(this, "cmdDeleteAll", "Delete All", 3360, 5340, 1300);
    cmdCLose = mailButton(this, "cmdCLose", "Close", 6480, 5340, 1200);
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

void frmMailboxReceive::Form_Load()
{
    frmMessage->setCaption(QString());
    txtMessage->setText(QString());
    SetItem(0, 0, 0, {});
}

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
    social::drawItem(*picLocItem, 4, 4, AttachedItem.Item);
}

std::optional<std::uint8_t> frmMailboxReceive::selectedPosition() const
{
    const int p = lstMessages->ListIndex();
    if (p < 0 || p > 255)
        return std::nullopt;
    return static_cast<std::uint8_t>(p);
}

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
    if (AttachedItem.Item > 0 &&
        platform::MsgBox(QStringLiteral("Would you like to retrieve the attached item first?"),
                         platform::MsgButtons::YesNo, platform::MsgIcon::None,
                         QStringLiteral("Velmora")) == platform::MsgResult::Yes)
        retrieve = 1;
    SendDeleteMailboxMessage(*p, retrieve);
    if (lstMessages->ListCount() == 1)
        platform::unloadForm(this);
}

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

void frmMailboxReceive::cmdNewMessage_Click()
{
    ShowMailCompose();
}

void frmMailboxReceive::cmdBlockedList_Click()
{
    SendRequestMailBlockList(ReadBlockedRev(GetPlayerName(MyIndex)));
}

void frmMailboxReceive::cmdCLose_Click()
{
    platform::unloadForm(this);
}

} // namespace velmora
