// Mail: the compose window (attach, send, address book), the mailbox (list lines, reading, deleting, replying)
// and the blocked senders' cached list with its revision, in a temporary program folder.
#include "client/records/MailFiles.h"
#include "client/ui/social/frmMailboxBlockList.h"
#include "client/ui/social/frmMailboxMsg.h"
#include "client/ui/social/frmMailboxReceive.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Twips.h"
#include "tests/client/rooms/RoomsFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <filesystem>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace velmora::test {
namespace {

// Adds to the rooms fixture a data folder inside folder_, where the address book and each
// character's blocked list are written.
class MailTest : public RoomsTest {
public:
    void SetUp() override
    {
        RoomsTest::SetUp();
        std::filesystem::create_directories(folder_.file("data"));
    }
    static frmMailboxMsg& compose() { return platform::forms::get<frmMailboxMsg>(); }
    static frmMailboxReceive& mailbox() { return platform::forms::get<frmMailboxReceive>(); }
    std::string file(const char* relative) { return platform::readFile(folder_.file(relative)).value_or("<none>"); }
    // Three mails, each given as sender, subject and read flag: Orin's is read (1), while Bram's
    // and Tess's are new (0).
    static void twoMails() { deliver("7h", {"3", "Orin", "Hello", "1", "Bram", "Gift", "0", "Tess", "Hi", "0"}); }
};

TEST_F(MailTest, TheListShowsReadAndNewMailsAndOpeningOneMarksOnlyItsLine)
{
    twoMails();
    auto& box = mailbox();
    ASSERT_TRUE(box.isVisible());
    EXPECT_EQ(lines(*box.lstMessages), (std::vector<std::string>{"1: 'Hello' from Orin", "2: [new] 'Gift' from Bram",
                                                                 "3: [new] 'Hi' from Tess"}));
    EXPECT_TRUE(box.cmdReply->isHidden());
    // A "7i" answer that arrives while no line is selected rewrites no list line.
    deliver("7i", {"0", "Bram", "Gift", "For you", "0", "0", "0", ""});
    EXPECT_EQ(lines(*box.lstMessages)[1], "2: [new] 'Gift' from Bram") << "no line selected: none rewritten";
    // Selecting a line asks for that mail by its list index, which is 2 for Tess's third line.
    box.lstMessages->setListIndex(2);
    EXPECT_EQ(sent(), (std::vector<std::string>{"readmboxmsg 2"}));
    // The fifth and sixth fields are the item and its amount, so item 2 with 25 shows as "25 Red
    // Potion". Only the selected line loses its "[new]" mark.
    deliver("7i", {"0", "Tess", "Hi", "Come by", "2", "25", "0", ""});
    EXPECT_EQ(lines(*box.lstMessages)[2], "3: 'Hi' from Tess");
    EXPECT_EQ(lines(*box.lstMessages)[1], "2: [new] 'Gift' from Bram");
    EXPECT_EQ(box.frmMessage->Caption(), "From Tess");
    EXPECT_EQ(box.txtItemDesc->text(), "25 Red Potion");
    EXPECT_TRUE(box.cmdReply->isVisible());
    // Item 0 means no attachment, so the take button is hidden again.
    deliver("7i", {"0", "Tess", "Hi", "Again", "0", "0", "0", ""});
    EXPECT_TRUE(box.cmdTakeItem->isHidden());
    deliver("7h", {"0"});
    EXPECT_EQ(box.lstMessages->ListCount(), 0);
    EXPECT_TRUE(box.cmdDelete->isHidden());
    // The count 5 announces more mails than the one triple that follows, so the message is dropped
    // and the list stays empty.
    deliver("7h", {"5", "Orin", "Hello", "1"}); // more mails announced than sent: dropped
    EXPECT_EQ(box.lstMessages->ListCount(), 0);
}

TEST_F(MailTest, DeleteAsksTheSecondQuestionOnlyForAMailWithAnItemAndTheLastMailClosesTheWindow)
{
    twoMails();
    auto& box = mailbox();
    box.lstMessages->setListIndex(1);
    deliver("7i", {"0", "Bram", "Gift", "x", "2", "5", "0", ""});
    // Discards the read request made by selecting, so the next check sees only the delete.
    sent();
    // With an item attached the delete asks two questions, and answering Yes to retrieving makes
    // the last field 1.
    answering({{"Are you sure you wish to delete this message? This action is not reversable!",
                                  platform::MsgResult::Ok},
                                 {"Would you like to retrieve the attached item first?", platform::MsgResult::Yes}}, [&] { box.cmdDelete_Click(); });
    EXPECT_EQ(sent(), (std::vector<std::string>{"delmboxmsg 1 1"}));
    // An item number outside the item table, also one whose low 16 bits name an item: nothing shown, nothing
    // to retrieve.
    for (const char* outside : {"65537", "3000", "-7"}) {
        // 65537 is 1 in its low 16 bits, 3000 lies past the table and -7 is negative. Each leaves
        // the take button hidden, and the delete asks only the first question and ends in 0.
        deliver("7i", {"0", "Bram", "Gift", "x", outside, "5", "0", ""});
        EXPECT_TRUE(box.cmdTakeItem->isHidden()) << outside;
        answering({{"Are you sure you wish to delete this message? This action is not reversable!",
                    platform::MsgResult::Ok}}, [&] { box.cmdDelete_Click(); });
        EXPECT_EQ(sent(), (std::vector<std::string>{"delmboxmsg 1 0"})) << outside;
    }
    deliver("7i", {"0", "Bram", "Gift", "x", "0", "0", "0", ""});
    // Cancel on the first question sends nothing, so the one message expected below comes from the
    // Ok that follows.
    answering({{"Are you sure you wish to delete this message? This action is not reversable!",
                                  platform::MsgResult::Cancel}}, [&] { box.cmdDelete_Click(); });
    answering({{"Are you sure you wish to delete this message? This action is not reversable!",
                                  platform::MsgResult::Ok}}, [&] { box.cmdDelete_Click(); });
    EXPECT_EQ(sent(), (std::vector<std::string>{"delmboxmsg 1 0"}));
    // With one mail left, deleting it unloads the mailbox window.
    deliver("7h", {"1", "Orin", "Hello", "1"});
    box.lstMessages->setListIndex(0);
    deliver("7i", {"0", "Orin", "Hello", "x", "0", "0", "0", ""});
    answering({{"Are you sure you wish to delete this message? This action is not reversable!",
                                  platform::MsgResult::Ok}}, [&] { box.cmdDelete_Click(); });
    EXPECT_TRUE(box.isUnloaded());
}

TEST_F(MailTest, AttachingCutsTheAmountToTheStackAndRefusesBadValuesAndSoulboundItems)
{
    // Slot 1 holds 30 of item 2. Slots 2 and 3 hold item 3 with durability 20, and slot 2 differs
    // only by the extra 1, which brings the soulbound refusal below.
    put(1, 2, 30);
    put(2, 3, 0, 20, 1);
    put(3, 3, 0, 20);
    me().WeaponSlot = 3;
    me().RingSlot[1] = 1;
    auto& c = compose();
    // Opening the attach panel widens the window to kWideWidth, converted from twips by
    // platform::tw, and closing the panel narrows it back.
    c.cmdAttachItem_Click();
    EXPECT_EQ(c.width(), platform::tw(frmMailboxMsg::kWideWidth));
    EXPECT_EQ(lines(*c.lstInv)[0], "1: Red Potion (30)");
    EXPECT_EQ(lines(*c.lstInv)[2], "3: Sword (worn)");
    EXPECT_EQ(lines(*c.lstInv)[3], "4: <n/a>");
    c.lstInv->setListIndex(0);
    // Zero, a negative number, 2147366919 and text that is not a number each raise "Invalid
    // value!" and leave nothing attached.
    for (const char* bad : {"0", "-3", "2147366919", "abc"}) {
        c.txtValue->setText(QString::fromLatin1(bad));
        answering({{"Invalid value!", platform::MsgResult::Ok}}, [&] { c.cmdAttachOk_Click(); });
        EXPECT_EQ(c.AttachedSlot, 0) << bad;
    }
    // 2147366918 is accepted and then cut to the 30 in the stack. The cut value is written back
    // into the box and the label.
    c.txtValue->setText(QStringLiteral("2147366918"));
    c.cmdAttachOk_Click();
    EXPECT_EQ(c.AttachedSlot, 1);
    EXPECT_EQ(c.AttachedItem.Value, 30);
    EXPECT_EQ(c.txtValue->text(), "30");
    EXPECT_EQ(c.lblLocItemValue->text(), "30");
    c.lstInv->setListIndex(1);
    answering({{"You can't send soulbound items!", platform::MsgResult::Ok}}, [&] { c.cmdAttachOk_Click(); });
    EXPECT_EQ(c.AttachedSlot, 1);
    // The soulbound refusal kept slot 1 attached, and choosing the worn sword now replaces it.
    c.lstInv->setListIndex(2);
    c.cmdAttachOk_Click();
    EXPECT_EQ(c.AttachedSlot, 3) << "a worn weapon may be attached";
    EXPECT_EQ(c.lblLocItemDur->text(), "dur 20/50");
    c.cmdAttachClose_Click();
    EXPECT_EQ(c.width(), platform::tw(frmMailboxMsg::kNarrowWidth));
}

TEST_F(MailTest, SendCollapsesBlanksRefusesControlCharactersAndKeepsTheAddressBook)
{
    put(1, 2, 30);
    auto& c = compose();
    c.cmdAttachItem_Click();
    c.lstInv->setListIndex(0);
    c.txtValue->setText(QStringLiteral("7"));
    c.cmdAttachOk_Click();
    // With the attachment removed, the send below ends in 0 0.
    c.cmdRemoveItem_Click();
    // Runs of blanks in the name are collapsed and its ends trimmed, here to "Old Bram", even when
    // the send is refused for the CR LF in the message.
    c.txtPlayerName->setText(QStringLiteral("  Old   Bram "));
    c.txtSubject->setText(QStringLiteral("Hi"));
    c.txtMessage->setText(QStringLiteral("line one\r\nline two"));
    answering({{"Message contains invalid characters.", platform::MsgResult::Ok}}, [&] { c.cmdSend_Click(); });
    EXPECT_EQ(c.txtPlayerName->text(), "Old Bram") << "collapsed also when refused";
    c.txtMessage->setText(QStringLiteral("Take   care"));
    c.cmdSend_Click();
    EXPECT_EQ(sent(), (std::vector<std::string>{"sendmboxmsg Old Bram Hi Take care 0 0"}))
        << "a removed attachment sends nothing";
    EXPECT_EQ(file("data/mailnames.txt"), "Old Bram\r\n");
    settle();
    // "Old Bram" matches an entry exactly and "" is empty, so only "old bram", which differs only
    // in case, is added.
    for (const char* receiver : {"Old Bram", "old bram", ""}) {
        compose().txtPlayerName->setText(QString::fromLatin1(receiver));
        compose().cmdSend_Click();
        settle();
    }
    EXPECT_EQ(file("data/mailnames.txt"), "Old Bram\r\nold bram\r\n") << "exact duplicates and empty names stay out";
    auto& again = compose();
    again.cmdAddressBook_Click();
    EXPECT_EQ(lines(*again.lstAddressBook), (std::vector<std::string>{"Old Bram", "old bram"}));
    // Choosing an address copies it into the receiver box.
    again.lstAddressBook->setListIndex(1);
    EXPECT_EQ(again.txtPlayerName->text(), "old bram");
    // The file drops every entry equal to the chosen one apart from case, here both lines, while
    // the list drops only the selected line.
    again.cmdRemoveAddress_Click();
    EXPECT_EQ(file("data/mailnames.txt"), "") << "removal ignores case";
    EXPECT_EQ(again.lstAddressBook->ListCount(), 1) << "the list loses only the chosen line";
}

TEST_F(MailTest, ReplyIsRefusedWhileAComposeWindowIsOpenAndOtherwiseFillsIt)
{
    twoMails();
    mailbox().lstMessages->setListIndex(0);
    deliver("7i", {"0", "Orin", "Hello", "x", "0", "0", "0", ""});
    // A compose window is opened first, so the reply is refused with a dialog titled "Velmora
    // Mailer" and the mailbox stays open.
    ShowMailCompose();
    answering({{"You must send or close your current message first!", platform::MsgResult::Ok, "Velmora Mailer"}}, [&] { mailbox().cmdReply_Click(); });
    EXPECT_TRUE(mailbox().isVisible());
    compose().cmdCancel_Click();
    settle();
    auto& box = mailbox();
    // With the compose window gone, the reply fills in the sender and a "Re: " subject and unloads
    // the mailbox.
    box.cmdReply_Click();
    EXPECT_EQ(compose().txtPlayerName->text(), "Orin");
    EXPECT_EQ(compose().txtSubject->text(), "Re: Hello");
    EXPECT_TRUE(box.isUnloaded());
}

TEST_F(MailTest, BlockedSendersAreCachedWithTheirRevisionAndUnblockingRewritesAndRaisesIt)
{
    twoMails();
    mailbox().cmdBlockedList_Click();
    EXPECT_EQ(sent(), (std::vector<std::string>{"vwmbxbl 0"})) << "no settings file yet";
    // The fields are 1, revision 7, count 3, then the names. The list is written under the
    // character's own folder, data/Mira, one name per CR LF line.
    deliver("7q", {"1", "7", "3", "Vex", "Rook", "vex "});
    EXPECT_EQ(file("data/Mira/mailblocked.txt"), "Vex\r\nRook\r\nvex \r\n");
    EXPECT_EQ(ReadBlockedRev("Mira"), 7);
    auto& list = platform::forms::get<frmMailboxBlockList>();
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(lines(*list.lstBlockedList), (std::vector<std::string>{"Vex", "Rook", "vex "}));
    list.lstBlockedList->setListIndex(0);
    // Unblocking "Vex" also removes "vex " from the file, because lines are matched apart from
    // case and blanks, and the revision rises by one to 8.
    list.cmdRemoveAddress_Click();
    EXPECT_EQ(sent(), (std::vector<std::string>{"mboxunblksndr Vex"}));
    EXPECT_EQ(file("data/Mira/mailblocked.txt"), "Rook\r\n") << "every line equal apart from case and blanks";
    EXPECT_EQ(ReadBlockedRev("Mira"), 8);
    mailbox().cmdBlockedList_Click();
    EXPECT_EQ(sent(), (std::vector<std::string>{"vwmbxbl 8"}));
    // A leading 0 brings no list, and the window shows the one already read.
    deliver("7q", {"0"});
    EXPECT_EQ(lines(*list.lstBlockedList), (std::vector<std::string>{"Rook"}));
    // The name holding byte 1 drops the whole message, so neither the revision nor the file
    // changes.
    deliver("7q", {"1", "9", "1", "Bad\x01Name"});
    EXPECT_EQ(ReadBlockedRev("Mira"), 8) << "a name with a control byte drops the message";
    // A count of 0 empties the file and still stores revision 9.
    deliver("7q", {"1", "9", "0"});
    EXPECT_EQ(file("data/Mira/mailblocked.txt"), "");
    EXPECT_EQ(ReadBlockedRev("Mira"), 9);
}

TEST_F(MailTest, AFailedWriteKeepsTheOldListAndRevisionSoTheNextRequestAsksAgain)
{
    deliver("7q", {"1", "7", "2", "Vex", "Rook"});
    const std::filesystem::path folder = folder_.file("data/Mira");
    // Writes fail: a read-only folder, and (since the owner of every folder may still write to it) no byte may
    // be written to any file.
    ::chmod(folder.c_str(), 0500);
    // SIGXFSZ would end the process when a write passes the file size limit. Ignoring it makes
    // such a write fail with an error instead, and the old handler is kept in before for the
    // restore.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction before {};
    ::sigaction(SIGXFSZ, &ignore, &before);
    rlimit size{};
    ::getrlimit(RLIMIT_FSIZE, &size);
    // The soft limit becomes 0 while the hard limit is unchanged, so the process can raise the
    // limit back afterwards.
    const rlimit none{0, size.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &none);
    // Neither revision 12 nor the new names can be written, so nothing of this list is kept.
    deliver("7q", {"1", "12", "2", "Tess", "Quin"});
    auto& list = platform::forms::get<frmMailboxBlockList>();
    list.UnblockSender(0);
    ::setrlimit(RLIMIT_FSIZE, &size);
    ::sigaction(SIGXFSZ, &before, nullptr);
    ::chmod(folder.c_str(), 0700);
    // The folder mode, size limit and signal handler are restored before any check, so the reads
    // below work again.
    EXPECT_EQ(ReadBlockedRev("Mira"), 7) << "neither the new list's revision nor an unblock's";
    EXPECT_EQ(file("data/Mira/mailblocked.txt"), "Vex\r\nRook\r\n");
    mailbox().cmdBlockedList_Click();
    EXPECT_EQ(sent(), (std::vector<std::string>{"mboxunblksndr Vex", "vwmbxbl 7"})) << "the next request asks again";
}

TEST_F(MailTest, ACharacterNameNeverLeadsOutsideTheDataFolder)
{
    // Player 1 is named "../x". No x appears beside or above data, and MailFolder's parent is
    // still the program's data folder.
    AssignPlayerName(1, "../x");
    deliver("7q", {"1", "3", "1", "Vex"});
    EXPECT_FALSE(std::filesystem::exists(folder_.file("x")));
    EXPECT_FALSE(std::filesystem::exists(folder_.file("data/../x")));
    EXPECT_EQ(MailFolder("../x").parent_path(), platform::programPath("data"));
    EXPECT_EQ(ReadBlockedRev("../x"), 3);
}

} // namespace
} // namespace velmora::test
