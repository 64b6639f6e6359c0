// The private chat room: the room messages' member list and slot rules, the message line's commands for the
// owner and for a member, and the buttons.
#include "client/incoming/ChatRoomMessages.h"
#include "client/ui/social/frmPlayerChat.h"
#include "tests/client/rooms/RoomsFixture.h"

namespace velmora::test {
namespace {

// Each test starts with two players placed, so the member numbers 5 and 4 in the room messages
// resolve to the names Bram and Tess.
class ChatRoomTest : public RoomsTest {
public:
    void SetUp() override
    {
        RoomsTest::SetUp();
        placePlayer(5, "Bram", 3, 3);
        placePlayer(4, "Tess", 4, 4);
    }
    static frmPlayerChat& room() { return platform::forms::get<frmPlayerChat>(); }
    // The room's lines with their colours as "#rrggbb text".
    static std::vector<std::string> roomLines()
    {
        std::vector<std::string> out;
        const QTextDocument* doc = room().txtChat->document();
        // Blank blocks are skipped, and the colour is read from the first fragment of each block,
        // so a line written in one colour compares as a single "#rrggbb text" string.
        for (QTextBlock b = doc->firstBlock(); b.isValid(); b = b.next())
            if (!b.text().isEmpty())
                out.push_back(b.begin().fragment().charFormat().foreground().color().name().toStdString() + " " +
                              platform::fromUnicode(b.text()));
        return out;
    }
    // Puts the line in the message box and submits it, then returns what sent() reports, so each
    // case sees only the messages this one line produced.
    std::vector<std::string> type(const std::string& line)
    {
        room().txtMessage->setText(platform::toUnicode(line));
        room().SubmitLine();
        return sent();
    }
};

TEST_F(ChatRoomTest, TheWholeRoomListsMembersInSlotOrderWithTheOwnerMarked)
{
    // The fields are owner 4, last slot 2, then slots 5, 0 and 4, then an empty topic. Slot 1
    // holds 0 and gets no list line, and Tess, as player 4, is the owner and gets the \xA4 mark.
    deliver("4a", {"4", "2", "5", "0", "4", ""});
    ASSERT_TRUE(room().isVisible());
    EXPECT_EQ(lines(*room().lstPlayers), (std::vector<std::string>{"Bram", "\xA4Tess"}));
    EXPECT_EQ(roomLines(), (std::vector<std::string>{"#00ffff TOPIC: There is no topic currently set."}));
    EXPECT_EQ(ChatRoomMembers.last(), 2);
    deliver("4a", {"4", "0", "4", "Trade talk"});
    EXPECT_EQ(roomLines(), (std::vector<std::string>{"#00ffff TOPIC: Trade talk"}));
    // Starting from the one-slot room of the message above, each of these is dropped and last
    // index 0 stays: an owner that is not a number, a last slot of 300, and a last slot of 4 with
    // only one slot value.
    deliver("4a", {"x", "0", "4", ""});
    deliver("4a", {"4", "300", "4", ""});
    deliver("4a", {"4", "4", "4", ""});
    EXPECT_EQ(ChatRoomMembers.last(), 0) << "a bad owner, too many slots and missing slots drop the message";
}

TEST_F(ChatRoomTest, ASlotBeyondTheArrayAddsExactlyOneAndAnEmptiedSlotRemovesTheLeaver)
{
    // Owner 4, last slot 1, slots 4 and 0. The "4c" that follows names slot 4, which lies beyond
    // last index 1, and the array grows only to index 2, where Bram is stored.
    deliver("4a", {"4", "1", "4", "0", ""});
    deliver("4c", {"4", "5"});
    EXPECT_EQ(ChatRoomMembers.last(), 2);
    EXPECT_EQ(ChatRoomMembers[2], 5);
    EXPECT_EQ(lines(*room().lstPlayers), (std::vector<std::string>{"\xA4Tess", "Bram"}));
    EXPECT_EQ(roomLines().back(), "#008080 Bram has entered.");
    // Bram's line, the second, is selected so that emptying slot 0 below can be seen moving the
    // selection to index 0 along with that line.
    room().lstPlayers->setListIndex(1);
    deliver("4c", {"0", "0", "4"});
    EXPECT_EQ(lines(*room().lstPlayers), (std::vector<std::string>{"Bram"}));
    EXPECT_EQ(room().lstPlayers->ListIndex(), 0) << "the selection moves with its line";
    deliver("4c", {"1", "0"});
    EXPECT_EQ(lines(*room().lstPlayers), (std::vector<std::string>{"Bram"})) << "player 0 names nobody";
    deliver("4c", {"-1", "5"});
    EXPECT_EQ(ChatRoomMembers.last(), 2) << "a negative slot drops the message";
    room().hide();
    // The slot still changes while the window is hidden, but the visible list is left alone.
    deliver("4c", {"1", "4"});
    EXPECT_EQ(ChatRoomMembers[1], 4);
    EXPECT_EQ(lines(*room().lstPlayers), (std::vector<std::string>{"Bram"})) << "a hidden window keeps its list";
    // The third field picks the colour: 13 gives magenta, and the unknown 99 leaves the previous
    // colour in use.
    deliver("4b", {"0", "Tess: hi", "13"});
    EXPECT_EQ(roomLines().back(), "#ff00ff Tess: hi");
    deliver("4b", {"0", "plain", "99"});
    EXPECT_EQ(roomLines().back(), "#ff00ff plain") << "an unknown colour keeps the last one";
    // "4d" clears the owner and the members, back to last index 0.
    deliver("4d");
    EXPECT_EQ(ChatRoomOwner, 0);
    EXPECT_EQ(ChatRoomMembers.last(), 0);
}

TEST_F(ChatRoomTest, CommandsTakeTheirArgumentFromAFixedColumnForTheOwnerOnly)
{
    struct Case {
        bool owner;
        const char* line;
        std::vector<std::string> sent;
        const char* answer; // the last room line, or "" for none
        const char* left;   // what stays in the box
    };
    const std::string longest(600, 'a');
    // The argument starts at a fixed column after the command word, so "/PASSxsecret" still sets
    // "secret". Case is ignored and the separator is not checked. A non-owner gets the no-commands
    // answer only for a command word followed by a space or the end of the line, so "/passage" and
    // "/pass/x" go out as ordinary messages. A 9-character password and the \xE9 byte are refused,
    // and the text stays in the box.
    const Case cases[] = {
        {true, "/pass abcdefgh", {"plrchtnwpwd abcdefgh"}, "", ""},
        {true, "/pass abcdefghi", {}, "#ffffff Password may not be longer than 8 characters.", "/pass abcdefghi"},
        {true, "/pass", {}, "", ""},
        {true, "/PASSxsecret", {"plrchtnwpwd secret"}, "", ""},
        {true, "/rempass", {"plrchtnwpwd "}, "", ""},
        {true, "/kick Bram", {"kckplrcht Bram"}, "", ""},
        {true, "/kick ", {}, "", ""},
        {true, "/topic Trade", {"plrchttopic Trade"}, "", ""},
        {true, "/HELP", {}, "#800080 /pass, /rempass, /kick, /topic", ""},
        {false, "/help", {}, "#800080 You have no available commands.", ""},
        {false, "/pass secret", {}, "#800080 You have no available commands.", ""},
        {false, "/PASS", {}, "#800080 You have no available commands.", ""},
        {false, "/passage north is open", {"plchtmsg /passage north is open"}, "", ""},
        {false, "/pass/x", {"plchtmsg /pass/x"}, "", ""},
        {false, "/kick Bram", {"plchtmsg /kick Bram"}, "", ""},
        {false, "  hello  ", {"plchtmsg hello"}, "", ""},
        {false, longest.c_str(), {"plchtmsg " + longest}, "", ""},
        {false, "caf\xE9", {}, "#ffffff Your message contains invalid characters.", "caf\xE9"},
    };
    // Player 4 becomes the owner, so the owner cases set MyIndex to 4 and the others set it to 1.
    deliver("4a", {"4", "0", "4", ""});
    EXPECT_EQ(room().txtMessage->maxLength(), ChatRoomLineLimit);
    for (const Case& c : cases) {
        MyIndex = c.owner ? 4 : 1;
        const std::size_t before = roomLines().size();
        EXPECT_EQ(type(c.line), c.sent) << c.line;
        const auto after = roomLines();
        // A case that adds no room line compares as the empty string.
        EXPECT_EQ(after.size() > before ? after.back() : std::string(), c.answer) << c.line;
        EXPECT_EQ(platform::fromUnicode(room().txtMessage->text()), c.left) << c.line;
    }
    MyIndex = 1;
    // maxLength stops typing at the limit, so it is raised here to let a 601-character text reach
    // SubmitLine's own length check, while 600 passed above.
    room().txtMessage->setMaxLength(1000); // 601 characters arriving other than by typing
    EXPECT_EQ(type(std::string(601, 'b')), std::vector<std::string>{});
    EXPECT_EQ(roomLines().back(), "#ffffff Your message is too long.");
}

TEST_F(ChatRoomTest, TheKickButtonRefusesTheOwnEntryAndTheQuitButtonLeaves)
{
    deliver("4a", {"1", "1", "1", "5", ""});
    room().lstPlayers->setListIndex(0);
    room().cmdKick_Click();
    EXPECT_EQ(sent(), std::vector<std::string>{});
    EXPECT_EQ(roomLines().back(), "#ffffff You can't kick yourself!");
    room().lstPlayers->setListIndex(1);
    room().cmdKick_Click();
    EXPECT_EQ(sent(), (std::vector<std::string>{"kckplrcht Bram"}));
    room().cmdChangePwd_Click();
    EXPECT_EQ(room().txtMessage->text(), "/pass ");
    // The reference is kept before quitting because the quit unloads this window, and isUnloaded
    // must be asked of that same object.
    auto& quitting = room();
    quitting.cmdQuit_Click();
    EXPECT_EQ(sent(), (std::vector<std::string>{"lvplrcht"}));
    EXPECT_TRUE(quitting.isUnloaded());
}

TEST_F(ChatRoomTest, TheRoomTextKeepsItsLastThousandLines)
{
    // Colour 2 writes green. After ChatRoomKeptLines + 20 lines the first 20 are gone, and the
    // last kept is number ChatRoomKeptLines + 19.
    for (int i = 0; i < ChatRoomKeptLines + 20; ++i)
        room().AddChatMessage("line " + std::to_string(i), 2);
    const auto kept = roomLines();
    EXPECT_EQ(kept.size(), std::size_t(ChatRoomKeptLines));
    EXPECT_EQ(kept.back(), "#008000 line " + std::to_string(ChatRoomKeptLines + 19));
}

} // namespace
} // namespace velmora::test
