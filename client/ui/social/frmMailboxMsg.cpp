/*
 * Builds the mail compose window and turns its fields into one send request. The attachment is
 * held in AttachedItem and AttachedSlot: cmdAttachOk copies a chosen inventory slot into them,
 * clearAttachment resets them, and ShowAttachedItem refreshes the labels after each change while
 * the timer repaints the picture. The attach list is revealed by widening the window and rebuilt
 * by UpdateInv each time. The address book is a child panel shown and hidden over the form, and
 * Send and Cancel both clear the attachment and unload the form.
 */
#include "client/ui/social/frmMailboxMsg.h"

#include "client/core/modChatFilters.h"
#include "client/net/modSocialRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/MailFiles.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/social/ItemPictures.h"
#include "client/ui/social/ListLines.h"
#include "client/ui/social/PrintableText.h"
#include "client/ui/social/SlotLines.h"
#include "client/ui/social/WindowLooks.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"

#include <QLabel>

namespace velmora {

namespace build = platform::build;
using panel_look::captionLook, looks::dressGreenOnBlack, looks::dressMailWindow, looks::dressPictureBox,
    looks::titleFont;

bool MailComposeShown()
{
    return platform::forms::isLoaded<frmMailboxMsg>() && platform::forms::get<frmMailboxMsg>().isVisible();
}

void ShowMailCompose()
{
    platform::forms::get<frmMailboxMsg>().showModeless(&platform::forms::get<frmMainVelmora>());
}

frmMailboxMsg::frmMailboxMsg()
{
    setObjectName(QStringLiteral("frmMailboxMsg"));
    setCaption(QStringLiteral("Velmora Mailer"));
    dressMailWindow(this);
    looks::paintWindowPicture(this, "frmMailboxMsg");
    lblTitle = build::label(this, "lblTitle", QStringLiteral("Mailer - New Message"), {120, 60, 5000, 285},
                            captionLook({.font = titleFont()}));
    build::label(this, "lblTo", QStringLiteral("To:"), {120, 480, 1000, 285}, captionLook());
    txtPlayerName = build::textBox(this, "txtPlayerName", {1200, 450, 3000, 300}, {.maxLength = 20});
    dressGreenOnBlack(txtPlayerName);
    cmdAddressBook = build::button(this, "cmdAddressBook", QStringLiteral("@"), {4260, 450, 375, 375});
    cmdAddressBook->setToolTip(QStringLiteral("Saved Names"));
    build::label(this, "lblSubject", QStringLiteral("Subject:"), {120, 870, 1000, 285}, captionLook());
    txtSubject = build::textBox(this, "txtSubject", {1200, 840, 3435, 300}, {.maxLength = 20});
    dressGreenOnBlack(txtSubject);
    build::label(this, "lblMessage", QStringLiteral("Message:"), {120, 1260, 1000, 285}, captionLook());
    txtMessage = build::textArea(this, "txtMessage", {120, 1560, 4515, 2760}, {.maxLength = 400});
    dressGreenOnBlack(txtMessage);
    // Enter is swallowed: a line break can only come from pasted text.
    txtMessage->onKeyPress = [](int& key) {
        if (key == 13)
            key = 0;
    };

    picLocItem = dressPictureBox(build::picture(this, "picLocItem", {4920, 480, 600, 600}, {.back = Qt::black}));
    lblLocItemName =
        build::label(this, "lblLocItemName", QStringLiteral("Item Name"), {5640, 450, 2400, 285}, captionLook());
    lblLocItemValue = build::label(this, "lblLocItemValue", QString(), {5640, 750, 2400, 285}, captionLook());
    lblLocItemDur =
        build::label(this, "lblLocItemDur", QStringLiteral("dur 1/1"), {5640, 1050, 2400, 285}, captionLook());
    cmdAttachItem = build::button(this, "cmdAttachItem", QStringLiteral("Attach"), {4920, 1500, 1200, 375});
    cmdRemoveItem = build::button(this, "cmdRemoveItem", QStringLiteral("Remove"), {6240, 1500, 1200, 375});

    picAddressBook = build::place(new QWidget(this), "picAddressBook", {4800, 2040, 3240, 2280});
    lstAddressBook = build::listBox(picAddressBook, "lstAddressBook", {60, 60, 3120, 1680});
    cmdRemoveAddress =
        build::button(picAddressBook, "cmdRemoveAddress", QStringLiteral("Delete Name"), {60, 1830, 1500, 375});

    cmdSend = build::button(this, "cmdSend", QStringLiteral("Send"), {4920, 4500, 1335, 375});
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), {6420, 4500, 1335, 375});

    // The list starts at x 8280, beyond kNarrowWidth (8160), so it lies outside the narrow window.
    // At kWideWidth (11840) its right edge, 8280 + 3420 = 11700, fits, which is how setWidth alone
    // shows or hides the attach panel.
    lstInv = build::listBox(this, "lstInv", {8280, 120, 3420, 3840});
    lblValue = build::label(this, "lblValue", QStringLiteral("Value: "), {8280, 4080, 800, 285}, captionLook());
    txtValue = build::textBox(this, "txtValue", {9120, 4050, 1200, 300});
    dressGreenOnBlack(txtValue);
    // The amount starts at 1, and lstInv_Click sets it back to 1 each time a counted item is
    // chosen.
    txtValue->setText(QStringLiteral("1"));
    cmdAttachOk = build::button(this, "cmdAttachOk", QStringLiteral("Ok"), {8280, 4500, 1575, 375});
    cmdAttachClose = build::button(this, "cmdAttachClose", QStringLiteral("Close"), {10020, 4500, 1575, 375});
    setHeight(5040);

    tmrBltItems = new platform::Timer(this, 1, true);
    tmrBltItems->onTick = [this] { tmrBltItems_Timer(); };
    cmdSend->onClick = [this] { cmdSend_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
    cmdAttachItem->onClick = [this] { cmdAttachItem_Click(); };
    cmdRemoveItem->onClick = [this] { cmdRemoveItem_Click(); };
    cmdAttachOk->onClick = [this] { cmdAttachOk_Click(); };
    cmdAttachClose->onClick = [this] { cmdAttachClose_Click(); };
    cmdAddressBook->onClick = [this] { cmdAddressBook_Click(); };
    cmdRemoveAddress->onClick = [this] { cmdRemoveAddress_Click(); };
    lstInv->onClick = [this] { lstInv_Click(); };
    lstAddressBook->onClick = [this] { lstAddressBook_Click(); };
    lstAddressBook->onDblClick = [this] { lstAddressBook_DblClick(); };
    // A click on the form itself, or focus entering the message text, hides the address book
    // panel, so it closes like a drop-down once the user moves on.
    onClick = [this] { picAddressBook->hide(); };
    platform::FocusEvents::of(txtMessage).onGotFocus = [this] { picAddressBook->hide(); };
}

// Each load starts narrow with the address book hidden, showing whatever attachment AttachedItem
// still holds.
void frmMailboxMsg::Form_Load()
{
    ShowAttachedItem();
    picAddressBook->hide();
    setWidth(kNarrowWidth);
}

// List line k-1 holds slot k; lstInv_Click and cmdAttachOk rely on that by adding 1 to ListIndex.
// A slot whose item is not in Items still gets a "<n/a>" line, so the numbering stays aligned. For
// example, slot 3 holding 50 of a counted item reads "3: <name> (50)".
void frmMailboxMsg::UpdateInv()
{
    lstInv->Clear();
    QStringList lines;
    for (std::int32_t n = 1; n <= InventorySlotCount; ++n) {
        const std::int32_t item = GetPlayerInvItem(MyIndex, n);
        std::string line = std::to_string(n) + ": ";
        if (!Items.contains(item))
            line += "<n/a>";
        else {
            line += GetSlotDisplayName(Players[MyIndex].Inv[n]);
            // The worn mark depends on the slot number through WornArmourSlot, not on the item,
            // and is added only for items that are neither counted nor currency.
            if (social::CountedOrCurrency(item))
                line += " (" + std::to_string(GetPlayerInvValue(MyIndex, n)) + ")";
            else if (social::WornArmourSlot(n))
                line += " (worn)";
        }
        lines.push_back(platform::toUnicode(line));
    }
    lstInv->AddItems(lines);
    lstInv->setListIndex(0);
}

// An item number not in Items blanks all three labels and returns early. Counted items show their
// amount and no durability. Others show Dur over the item's Data1, prefixed "dur " for types 1 to
// 4 and "chrg " for type 26, so Dur 7 with Data1 20 reads "dur 7/20"; any other type shows no
// durability.
void frmMailboxMsg::ShowAttachedItem()
{
    if (!Items.contains(AttachedItem.Item)) {
        for (QLabel* l : {lblLocItemValue, lblLocItemName, lblLocItemDur})
            l->setText(QString());
        return;
    }
    const ItemRecord& item = Items[AttachedItem.Item];
    if (social::CountedOrCurrency(AttachedItem.Item)) {
        lblLocItemValue->setText(QString::number(AttachedItem.Value));
        lblLocItemDur->setText(QString());
    } else {
        lblLocItemValue->setText(QString());
        const QString dur = QString::number(AttachedItem.Dur) + QLatin1Char('/') + QString::number(item.Data1);
        if (item.Type >= 1 && item.Type <= 4)
            lblLocItemDur->setText(QStringLiteral("dur ") + dur);
        else if (item.Type == 26)
            lblLocItemDur->setText(QStringLiteral("chrg ") + dur);
        else
            lblLocItemDur->setText(QString());
    }
    lblLocItemName->setText(platform::toUnicode(GetSlotDisplayName(AttachedItem)));
}

void frmMailboxMsg::tmrBltItems_Timer()
{
    picLocItem->Cls();
    item_pictures::drawItem(*picLocItem, 4, 4, AttachedItem.Item);
}

// The list is rebuilt before widening, so it shows the inventory as it is now.
void frmMailboxMsg::cmdAttachItem_Click()
{
    UpdateInv();
    setWidth(kWideWidth);
}

void frmMailboxMsg::cmdAttachClose_Click()
{
    setWidth(kNarrowWidth);
}

// With no selection the item is taken as 0. The amount box is shown only for counted or currency
// items, and cmdAttachOk later reads that visibility to decide whether an amount applies.
void frmMailboxMsg::lstInv_Click()
{
    const std::int32_t item = lstInv->ListIndex() < 0 ? 0 : GetPlayerInvItem(MyIndex, lstInv->ListIndex() + 1);
    const bool counted = social::CountedOrCurrency(item);
    lblValue->setVisible(counted);
    txtValue->setVisible(counted);
    if (counted)
        txtValue->setText(QStringLiteral("1"));
}

void frmMailboxMsg::cmdAttachOk_Click()
{
    // isHidden reflects the setVisible choice made by lstInv_Click, whether or not the window
    // currently shows the box.
    const bool amount = !txtValue->isHidden();
    double typed = platform::numericValue(platform::fromUnicode(txtValue->Text()));
    // Only a shown amount box is checked. The range test is negated so that any value failing
    // either comparison, NaN included, is refused before the selection is even looked at.
    if (amount && !(typed > 0 && typed <= kMaxAmount)) {
        platform::MsgBox(QStringLiteral("Invalid value!"), platform::MsgButtons::OkOnly, platform::MsgIcon::Exclamation,
                         QStringLiteral("Velmora"));
        return;
    }
    if (lstInv->ListIndex() < 0)
        return;
    const std::int32_t slot = lstInv->ListIndex() + 1;
    const std::int32_t item = GetPlayerInvItem(MyIndex, slot);
    if (!Items.contains(item))
        return;
    const InventorySlot& held = Players[MyIndex].Inv[slot];
    // Soulbound slots are refused before AttachedItem is touched, so a previous attachment stays
    // as it was.
    if (held.Soulbound == 1) {
        platform::MsgBox(QStringLiteral("You can't send soulbound items!"), platform::MsgButtons::OkOnly,
                         platform::MsgIcon::Critical, QStringLiteral("Velmora"));
        return;
    }
    // An amount above what the slot holds is lowered to the slot's value and written back into the
    // box. Typing 500 with 120 in the slot attaches 120, and the box then reads 120.
    if (social::CountedOrCurrency(item) && typed > GetPlayerInvValue(MyIndex, slot)) {
        typed = GetPlayerInvValue(MyIndex, slot);
        txtValue->setText(QString::number(GetPlayerInvValue(MyIndex, slot)));
    }
    // The whole slot is copied, so durability and suffix come with it. Value is replaced by the
    // typed amount only when the box is shown, and a conversion that yields nothing stores 0.
    AttachedItem = held;
    if (amount)
        AttachedItem.Value = platform::toInt32(typed).value_or(0);
    AttachedSlot = static_cast<std::int16_t>(slot);
    ShowAttachedItem();
}

// Only AttachedSlot and the item number are reset; the other copied fields keep their old values.
void frmMailboxMsg::clearAttachment()
{
    AttachedSlot = 0;
    AttachedItem.Item = 0;
    ShowAttachedItem();
}

void frmMailboxMsg::cmdRemoveItem_Click()
{
    clearAttachment();
}

// Each field is collapsed and written back into its box before checking, so the user sees exactly
// the text that is checked and sent. The fields are checked in the order receiver, subject,
// message; the first unprintable one is reported and nothing is sent.
void frmMailboxMsg::cmdSend_Click()
{
    txtPlayerName->setText(platform::toUnicode(CollapseSpaces(platform::fromUnicode(txtPlayerName->Text()))));
    txtSubject->setText(platform::toUnicode(CollapseSpaces(platform::fromUnicode(txtSubject->Text()))));
    txtMessage->setText(platform::toUnicode(CollapseSpaces(platform::fromUnicode(txtMessage->Text()))));
    const std::string receiver = platform::fromUnicode(txtPlayerName->Text());
    const std::string subject = platform::fromUnicode(txtSubject->Text());
    const std::string message = platform::fromUnicode(txtMessage->Text());
    for (const auto& [text, refusal] : {std::pair{&receiver, "Receiver name contains invalid characters."},
                                        std::pair{&subject, "Subject contains invalid characters."},
                                        std::pair{&message, "Message contains invalid characters."}}) {
        if (!printable::PlainPrintable(*text)) {
            platform::MsgBox(QString::fromLatin1(refusal), platform::MsgButtons::OkOnly, platform::MsgIcon::None,
                             QStringLiteral("Velmora"));
            return;
        }
    }
    // Nothing attached sends amount 0, also after a removed attachment.
    SendMailboxMessage(receiver, subject, message, AttachedSlot, AttachedSlot > 0 ? AttachedItem.Value : 0);
    // The receiver is added to the address book on every send, before the attachment is cleared.
    AddAddressBookName(receiver);
    clearAttachment();
    platform::unloadForm(this);
}

void frmMailboxMsg::cmdCancel_Click()
{
    clearAttachment();
    platform::unloadForm(this);
}

// The @ button toggles the panel; opening it goes through ShowAddressBook, so the list is reread.
void frmMailboxMsg::cmdAddressBook_Click()
{
    if (picAddressBook->isVisible())
        picAddressBook->hide();
    else
        ShowAddressBook();
}

// The list is reread from the file on each opening, so names added by Send or removed by Delete
// Name appear at once.
void frmMailboxMsg::ShowAddressBook()
{
    list_lines::setLines(*lstAddressBook, ReadAddressBook());
    picAddressBook->show();
}

void frmMailboxMsg::lstAddressBook_Click()
{
    if (lstAddressBook->ListIndex() >= 0)
        txtPlayerName->setText(lstAddressBook->List(lstAddressBook->ListIndex()));
}

// A double click fills the To box as a single click does, then closes the panel.
void frmMailboxMsg::lstAddressBook_DblClick()
{
    lstAddressBook_Click();
    picAddressBook->hide();
}

// The name is removed from the file first, then from the list; with no selection nothing happens.
void frmMailboxMsg::cmdRemoveAddress_Click()
{
    const int line = lstAddressBook->ListIndex();
    if (line < 0)
        return;
    RemoveAddressBookName(platform::fromUnicode(lstAddressBook->List(line)));
    lstAddressBook->RemoveItem(line);
}

} // namespace velmora
