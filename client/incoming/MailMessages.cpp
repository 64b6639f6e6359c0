/*
 * Handles mailbox messages: the list of mails, one opened mail and the blocked-sender list. Counts
 * are checked against the fields sent before anything is reserved, and every field is read before
 * a mailbox window changes, so a dropped message leaves the windows as they were.
 */
#include "client/incoming/MailMessages.h"

#include "client/incoming/IncomingChecks.h"
#include "client/records/MailFiles.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/social/frmMailboxBlockList.h"
#include "client/ui/social/frmMailboxReceive.h"
#include "platform/sys/Cp1252.h"

#include <vector>

namespace velmora {

namespace {

// A count of entries of `width` fields each from field `first` on: 0 or more, and no more than the message
// holds, so nothing is sized from a number alone.
std::int32_t readCount(const IncomingFields& f, std::size_t at, std::size_t first, std::size_t width)
{
    const std::int32_t n = f.int32(at);
    if (n < 0)
        DropMessage(f, "negative count");
    // Example: a count of 4 at width 3 from field 2 needs 2 + 12 = 14 to be no more than f.size().
    if (first + std::size_t(n) * width > f.size())
        DropMessage(f, "count beyond the fields sent");
    return n;
}

} // namespace

void HandleMailList(const IncomingFields& f)
{
    struct Mail {
        std::string sender, subject;
        bool read;
    };
    // Each mail takes three fields from field 2: sender, subject and a flag that marks it read
    // when it equals 1.
    const std::int32_t n = readCount(f, 1, 2, 3);
    std::vector<Mail> mails;
    mails.reserve(std::size_t(n));
    for (std::size_t i = 0; i < std::size_t(n); ++i) {
        const std::size_t at = 2 + 3 * i;
        mails.push_back({f.text(at), f.text(at + 1), f.strictByte(at + 2) == 1});
    }
    auto& box = platform::forms::get<frmMailboxReceive>();
    // The selection, the open mail and its buttons are cleared, because the new list may not hold
    // the mail shown before.
    box.lstMessages->setListIndex(-1);
    box.lstMessages->Clear();
    box.frmMessage->setCaption(QString());
    box.txtMessage->setText(QString());
    for (QWidget* b : {static_cast<QWidget*>(box.cmdReply), static_cast<QWidget*>(box.cmdDelete),
                       static_cast<QWidget*>(box.cmdBlockSender)})
        b->hide();
    QStringList lines;
    for (std::size_t i = 0; i < mails.size(); ++i)
        lines.push_back(platform::toUnicode(MailListLine(int(i) + 1, mails[i].subject, mails[i].sender, mails[i].read)));
    box.lstMessages->AddItems(lines);
    box.showModeless(&platform::forms::get<frmMainVelmora>());
}

void HandleMailOpened(const IncomingFields& f)
{
    f.int32(1);
    const std::string& sender = f.text(2);
    const std::string& subject = f.text(3);
    const std::string& text = f.text(4);
    const std::int32_t item = f.int32(5);
    const std::int32_t value = f.int32(6);
    const std::int32_t dur = f.int32(7);
    const std::string& extra = f.text(8);
    auto& box = platform::forms::get<frmMailboxReceive>();
    box.SenderName = sender;
    box.MsgSubject = subject;
    box.frmMessage->setCaption(platform::toUnicode("From " + sender));
    box.txtMessage->setText(platform::toUnicode(text));
    // The attached item's fields go to the window as sent.
    box.SetItem(item, value, dur, extra);
    for (QWidget* w : {static_cast<QWidget*>(box.frmMessage), static_cast<QWidget*>(box.cmdReply),
                       static_cast<QWidget*>(box.cmdDelete), static_cast<QWidget*>(box.cmdBlockSender)})
        w->show();
    // Without a selected line there is no line to mark read.
    const int line = box.lstMessages->ListIndex();
    // The selected line is rewritten with its read flag set.
    if (line >= 0)
        box.lstMessages->setList(line, platform::toUnicode(MailListLine(line + 1, subject, sender, true)));
}

void HandleBlockedSenders(const IncomingFields& f)
{
    // Only a flag of 1 carries a revision and names; any other value just reloads the stored list.
    const bool full = f.int32(1) == 1;
    std::int32_t revision = 0;
    std::vector<std::string> names;
    if (full) {
        revision = f.int32(2);
        const std::int32_t n = readCount(f, 3, 4, 1);
        for (std::size_t i = 0; i < std::size_t(n); ++i) {
            const std::string& name = f.text(4 + i);
            // One name a line: a control byte (a line break above all) would change the list.
            for (const char c : name)
                if (static_cast<unsigned char>(c) < 32)
                    DropMessage(f, "blocked name holding a control byte");
            names.push_back(name);
        }
    }
    auto& window = platform::forms::get<frmMailboxBlockList>();
    // CheckDir runs before a full list is stored and before the list is loaded.
    window.CheckDir();
    if (full)
        StoreBlockedList(GetPlayerName(MyIndex), revision, names);
    window.LoadList();
    window.showModeless(&platform::forms::get<frmMainVelmora>());
}

} // namespace velmora
