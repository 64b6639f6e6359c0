// The character panels: choosing a slot, creating (name checks, blanks, the Ultimate question),
// deleting with its question, leaving either panel, and the double click on a slot.
#include "client/core/modGameLogic.h"
#include "tests/client/login/LoginFixture.h"

namespace velmora::test {
namespace {

using platform::MsgResult;

// The text must match exactly, including the carriage return and line feed.
const QString kUltimateQuestion = QStringLiteral(
    "You are about to create an Ultimate Velmora Character, which will only last as long as you survive.\r\n"
    "Once this character dies it will be gone forever, are you sure you wish to continue?");

class CharacterPanelsTest : public LoginTest {
protected:
    // Each test starts connected, with an account name and the three-slot list shown, and with an
    // empty status line.
    void SetUp() override
    {
        LoginTest::SetUp();
        ASSERT_TRUE(connectTo(server_));
        LoginAccountName = "Mira";
        // Slot 1 a player character, slot 2 free, slot 3 a staff character.
        showList();
        menu().txtStatusMessage->clearText();
    }
    // The server's character list, which also unlocks the window after a request.
    static void showList()
    {
        // After the account name come five fields for each of the three slots, then one more. Slot
        // 2's are empty; slot 3 differs from slot 1 by a fifth field of 2.
        deliver("2",
                {"Mira", "Aria", "Mage", "12", "7", "0", "", "", "0", "0", "0", "Boss", "Knight", "60", "3", "2", "0"});
    }
    ProtocolMessage nextDeciphered() { return nextDecipheredFrom(server_); }
    void openCreation()
    {
        // The class list "4" opens the creation panel.
        deliver("4", {"0", "Warrior", "110", "40", "5", "9", "8", "7", "6", "4"});
        ASSERT_FALSE(menu().picNewCharMenu->isHidden());
    }

    FakeServer server_;
};

// Label indices are 0-based while SelectedCharSlot is 1-based, so index 2 selects slot 3.
TEST_F(CharacterPanelsTest, SelectingASlotShowsTheCommandsThatFitIt)
{
    struct Case {
        int index;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {0, {"picUseChar", "picDelChar", "cmdCancelChar"}},
        {1, {"picNewChar", "cmdCancelChar"}},
        {2, {"picUseChar", "picUseCharInvisible", "picDelChar", "cmdCancelChar"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        auto& p = panels();
        click(p.lblCharacterClass[c.index]);
        EXPECT_EQ(SelectedCharSlot, c.index + 1);
        EXPECT_FALSE(p.shpCharSelect->isHidden());
        std::vector<std::string> shown;
        for (QWidget* w : {static_cast<QWidget*>(p.picNewChar), static_cast<QWidget*>(p.picUseChar),
                           static_cast<QWidget*>(p.picUseCharInvisible), static_cast<QWidget*>(p.picDelChar),
                           static_cast<QWidget*>(p.cmdCancelChar)})
            if (!w->isHidden())
                shown.push_back(w->objectName().toStdString());
        EXPECT_EQ(shown, c.shown);
    }
}

// The list is delivered again before each further request because it unlocks the window. Using the
// staff slot hidden adds a third field "1" to "usechar".
TEST_F(CharacterPanelsTest, DoubleClickOnAFreeSlotAsksForClassesAndOnAStaffSlotUsesItHidden)
{
    QTest::mouseDClick(panels().picCharSprite[1], Qt::LeftButton);
    EXPECT_TRUE(server_.expectMessage("getclasses", {}));
    EXPECT_EQ(lastStatus(), "Getting available classes...");

    showList();
    click(panels().picCharSprite[2]);
    click(panels().picUseCharInvisible);
    EXPECT_TRUE(server_.expectMessage("usechar", {"3", "Mira", "1"}));
    showList();
    QTest::mouseDClick(panels().picCharSprite[0], Qt::LeftButton);
    EXPECT_TRUE(server_.expectMessage("usechar", {"1", "Mira"})) << "a player character never sends the choice";
}

// A name of blanks is ignored silently. A slash is refused with the text left as typed, and a high
// character empties the box; neither sends anything.
TEST_F(CharacterPanelsTest, CreatingRefusesBadNamesAndCollapsesBlanks)
{
    openCreation();
    auto& m = menu();
    auto& p = panels();

    m.txtNewCharName->setText(QStringLiteral("    "));
    click(p.picAddChar);
    EXPECT_TRUE(statusLines().empty());

    m.txtNewCharName->setText(QStringLiteral("Da  wn/"));
    click(p.picAddChar);
    EXPECT_EQ(lastStatus(), "Invalid character name.");
    EXPECT_EQ(m.txtNewCharName->text(), QStringLiteral("Da  wn/")) << "refused before the blanks are collapsed";

    m.txtNewCharName->setText(QStringLiteral("Zoë"));
    click(p.picAddChar);
    EXPECT_EQ(lastStatus(), "You cannot use high ascii chars in your name, please reenter.");
    EXPECT_TRUE(m.txtNewCharName->text().isEmpty());
    EXPECT_TRUE(server_.expectNothing(100));

    // SelectCharSlot takes the 0-based index, so 1 chooses slot 2.
    SelectCharSlot(1); // the new character goes to the free slot 2
    m.txtNewCharName->setText(QStringLiteral("  Dawn   Rider "));
    click(p.picAddChar);
    EXPECT_EQ(m.txtNewCharName->text(), QStringLiteral("Dawn Rider"));
    const ProtocolMessage add = nextDeciphered();
    EXPECT_EQ(add.id, "addchar");
    // Fields: name, two zeros, slot, then the Ultimate flag, 0 here.
    EXPECT_EQ(add.fields, (std::vector<std::string>{"Dawn Rider", "0", "0", "2", "0"}));
    EXPECT_EQ(lastStatus(), "Sending character addition data...");
}

// A level field of 520 in slot 1 is what makes the Ultimate box show here.
TEST_F(CharacterPanelsTest, AnUltimateCharacterIsCreatedOnlyAfterItsQuestionIsAnsweredYes)
{
    deliver("2", {"Mira", "Old", "Mage", "520", "7", "0", "", "", "0", "0", "0", "", "", "0", "0", "0", "0"});
    openCreation();
    ASSERT_FALSE(menu().chkUltimate->isHidden());
    SelectCharSlot(1);
    click(menu().chkUltimate);
    ASSERT_TRUE(menu().chkUltimate->isTicked());
    menu().txtNewCharName->setText(QStringLiteral("Brave"));

    // Answering No sends nothing and keeps the tick; answering Yes sends the request with the
    // Ultimate flag set to 1.
    dialogs_.expectMessage(kUltimateQuestion, kTitle, MsgResult::No);
    click(panels().picAddChar);
    EXPECT_TRUE(server_.expectNothing(100));
    EXPECT_TRUE(menu().chkUltimate->isTicked()) << "the tick stays";

    dialogs_.expectMessage(kUltimateQuestion, kTitle, MsgResult::Yes);
    click(panels().picAddChar);
    EXPECT_EQ(nextDeciphered().fields, (std::vector<std::string>{"Brave", "0", "0", "2", "1"}));
}

TEST_F(CharacterPanelsTest, DeletingAsksFirstAndCancellingLeavesThePanels)
{
    const QString question = QStringLiteral("Are you sure you wish to delete this character?");
    click(panels().picCharSprite[2]);
    dialogs_.expectMessage(question, kTitle, MsgResult::No);
    click(panels().picDelChar);
    EXPECT_TRUE(server_.expectNothing(100));
    dialogs_.expectMessage(question, kTitle, MsgResult::Yes);
    click(panels().picDelChar);
    const ProtocolMessage del = nextDeciphered();
    EXPECT_EQ(del.id, "delchar");
    // Only the slot number is sent; the list is delivered again afterwards to unlock the window.
    EXPECT_EQ(del.fields, (std::vector<std::string>{"3"}));
    showList();

    // Leaving the creation panel goes back to the list on the same connection; leaving the list
    // closes the socket and returns to the log-in panel.
    openCreation();
    click(panels().cmdCancelNewChar);
    EXPECT_EQ(lastStatus(), "Cancelled character creation.");
    EXPECT_FALSE(menu().picCharsMenu->isHidden());
    EXPECT_TRUE(menu().picNewCharMenu->isHidden());
    EXPECT_TRUE(SocketIsOpen());

    click(panels().cmdCancelChar);
    EXPECT_EQ(lastStatus(), "Cancelled login.");
    EXPECT_FALSE(SocketIsOpen());
    EXPECT_FALSE(menu().picLoginMenu->isHidden());
    EXPECT_TRUE(menu().picCharsMenu->isHidden());
}

} // namespace
} // namespace velmora::test
