// Using the tile in front (Alt) by its kind, the sign text with its placeholders, and the guild rule of item
// use: what is sent, what the chat box gets, and what the window shows.
#include "client/core/modItemUse.h"
#include "platform/sys/Cp1252.h"
#include "tests/client/play/PlayFixture.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <functional>

namespace velmora::test {
namespace {

// Every test here starts connected to its own fake server, so whatever the client sends can be
// read back from server_.
class FrontTileTest : public PlayTest {
public:
    void SetUp() override
    {
        PlayTest::SetUp();
        // If the connection fails, the ASSERT ends the test before any case runs, since the sent
        // lists would otherwise be empty.
        ASSERT_TRUE(connectTo(server_));
    }

    // "USEITEM" is read as its slot (the token is the key table's business).
    std::vector<std::string> sent()
    {
        std::vector<std::string> out;
        // Each call to sentSince reads only what was sent since the previous read, so a case sees
        // only its own messages.
        for (const ProtocolMessage& m : sentSince(server_))
            out.push_back(m.id == "USEITEM" && !m.fields.empty() ? "USEITEM " + m.fields[0] : m.id);
        return out;
    }

    // The top-row case puts the player on (5, 0), and the move fields in the key test start from
    // (5, 7). So the player stands at x 5 facing up, and the tile in front is (5, 6).
    static TileRecord& front() { return CurrentMap.Tile(5, 6); }

    FakeServer server_;
};

// Both the key door and the locked chest refuse with this line when the key is not carried.
constexpr const char* kLocked = "It's locked and you don't seem to have the proper key.";

TEST_F(FrontTileTest, EachKindOfTileInFrontDoesItsOwnThing)
{
    // used is what UseFrontTile returns, sent and chat are the exact lists expected, and check is
    // an optional extra look at state after the use.
    struct Case {
        const char* name;
        std::function<void(PlayTest&)> setup;
        bool used;
        std::vector<std::string> sent;
        std::vector<ChatLine> chat = {};
        std::function<void()> check = {};
    };
    // Writes the item number into a slot of Players[1]'s inventory, where the key and tool search
    // is expected to find it.
    auto keyIn = [](int slot, int item) { Players[1].Inv[slot].Item = static_cast<std::int16_t>(item); };
    const Case cases[] = {
        {"key door: its key is used",
         [&](PlayTest&) {
             // A key door names its key in Data1. Chests and item holders keep theirs in Data2,
             // and resources name their tool in Data1.
             front() = {.Type = TileKindKeyDoor, .Data1 = 30};
             keyIn(5, 30);
         },
         true,
         {"USEITEM 5"}},
        {"key door without the key",
         [&](PlayTest&) { front() = {.Type = TileKindKeyDoor, .Data1 = 30}; },
         true,
         {},
         {{kLocked, 15, 7}}},
        {"open chest: nothing, and no talk either",
         [&](PlayTest&) {
             front() = {.Type = TileKindChest};
             // An already opened chest is still a use (true), yet sends nothing and writes no chat
             // line.
             TileStates(5, 6).OpenState = 1;
         },
         true,
         {}},
        {"chest without a lock", [&](PlayTest&) { front() = {.Type = TileKindChest}; }, true, {"openchest"}},
        {"locked chest with its key",
         [&](PlayTest&) {
             front() = {.Type = TileKindChest, .Data2 = 31};
             keyIn(8, 31);
         },
         true,
         {"USEITEM 8"}},
        {"locked chest without its key",
         [&](PlayTest&) { front() = {.Type = TileKindChest, .Data2 = 31}; },
         true,
         {},
         {{kLocked, 15, 7}}},
        {"item holder without a lock is opened and remembered",
         [&](PlayTest&) { front() = {.Type = TileKindItemHolder}; },
         true,
         {"openih"},
         {},
         [] {
             // The position is kept so that a later step can close this holder. The key test's
             // "closeih 5 6" relies on it.
             EXPECT_EQ(CurrentMapExtra.ContainerX, 5);
             EXPECT_EQ(CurrentMapExtra.ContainerY, 6);
         }},
        {"item holder while a container is open",
         [&](PlayTest&) {
             front() = {.Type = TileKindItemHolder};
             // With a container flagged open, the holder is still counted as used but nothing is
             // sent.
             CurrentMapExtra.ContainerOpen = -1;
         },
         true,
         {}},
        {"locked item holder: the first slot with the key",
         [&](PlayTest&) {
             // The key sits in slot 30 and in slot 12. The expected "USEITEM 12" shows the search
             // takes the lowest slot, not the one written last.
             front() = {.Type = TileKindItemHolder, .Data2 = 33};
             keyIn(30, 33);
             keyIn(12, 33);
         },
         true,
         {"USEITEM 12"}},
        {"quest tile that is used",
         [&](PlayTest&) { front() = {.Type = TileKindQuest, .Data3 = 1}; },
         true,
         {"usequesttile"}},
        {"quest tile that is walked on", [&](PlayTest&) { front() = {.Type = TileKindQuest}; }, false, {}},
        {"bank", [&](PlayTest&) { front() = {.Type = TileKindBank}; }, true, {"openbank"}},
        {"pet shelter", [&](PlayTest&) { front() = {.Type = TileKindPetShelter}; }, true, {"openpet"}},
        {"resource with its tool",
         [&](PlayTest&) {
             front() = {.Type = TileKindResource, .Data1 = 44};
             keyIn(2, 44);
         },
         true,
         {"USEITEM 2"}},
        {"resource without its tool",
         [&](PlayTest&) { front() = {.Type = TileKindResource, .Data1 = 44}; },
         true,
         {},
         {{"You don't seem to have the neccessary tool.", 15, 7}}},
        {"password door shows the password box",
         [&](PlayTest&) { front() = {.Type = TileKindPasswordDoor}; },
         true,
         {},
         {},
         [] { EXPECT_FALSE(game().picPassword->isHidden()); }},
        {"sign whose text has not come yet asks for it",
         [&](PlayTest&) { front() = {.Type = TileKindSign}; },
         true,
         {"CHKSIGN"}},
        {"a shown sign is put away",
         [&](PlayTest&) {
             front() = {.Type = TileKindSign};
             game().picSign->show();
         },
         true,
         {},
         {},
         [] { EXPECT_TRUE(game().picSign->isHidden()); }},
        {"an empty tile has nothing to use", [](PlayTest&) {}, false, {}},
        {"facing out of the map on the top row",
         [&](PlayTest& t) {
             // On row 0, the tile in front would lie above the map. The bank on (5, 0) is the
             // player's own tile, so nothing is used and no openbank goes out.
             t.me().Y = 0;
             CurrentMap.Tile(5, 0).Type = TileKindBank;
         },
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh play state, so tiles, keys and open windows from the
        // previous case cannot leak in.
        resetPlay();
        c.setup(*this);
        EXPECT_EQ(UseFrontTile(), c.used);
        EXPECT_EQ(sent(), c.sent);
        EXPECT_EQ(chatLines(), c.chat);
        if (c.check)
            c.check();
    }
}

TEST_F(FrontTileTest, ASignShowsItsTextWithThePlaceholdersFilledOnItsStylesPicture)
{
    auto& g = game();
    // The two style pictures are taken before any case runs, so each case can compare the shown
    // picture against them.
    const QImage styles[] = {g.picSign_type[0]->picture(), g.picSign_type[2]->picture()};
    // These guards make the picture comparison mean something. The pictures must be loaded, styles
    // 0 and 2 must differ, and their size is fixed at 405 by 261.
    ASSERT_FALSE(styles[0].isNull()) << "the generated sign pictures are loaded";
    ASSERT_NE(styles[0], styles[1]);
    ASSERT_EQ(styles[0].size(), QSize(405, 261));

    struct Case {
        const char* name;
        std::int16_t style;
        std::uint8_t captureArea;
        std::string text;
        QString shown;
        int picture;
    };
    // Case one: $player becomes the own name Mira, the byte in the text becomes CR LF, $PLAYER
    // stays as written, and with capture area 0 $gcaowner shows "-n/a-". Case two: area 3 leads to
    // owner guild 4, whose acronym KNT replaces every occurrence. Case three: style 9 has no
    // picture, so style 0's picture is shown.
    const Case cases[] = {
        {"placeholders, line break; the capitals are no placeholder", 2, 0, "Welcome $player\xD1$PLAYER: $gcaowner",
         QStringLiteral("Welcome Mira\r\n$PLAYER: -n/a-"), 1},
        {"the guild holding the map's capture area", 0, 3, "Held by $gcaowner and $gcaowner",
         QStringLiteral("Held by KNT and KNT"), 0},
        {"a style without a picture shows the first", 9, 0, "x", QStringLiteral("x"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetPlay();
        // These are set again after every reset, so the capture-area lookup always has guild 4 and
        // its tag.
        CaptureAreas[3].OwnerGuild = 4;
        GuildList[4].Acronym = "KNT";
        CurrentMapExtra.CaptureArea = c.captureArea;
        front() = {.Type = TileKindSign, .Data1 = c.style};
        // The text is already present, so the sign is shown at once instead of sending CHKSIGN as
        // in the first test.
        CurrentMapExtra.SignText(5, 6) = c.text;
        EXPECT_TRUE(UseFrontTile());
        EXPECT_FALSE(g.picSign->isHidden());
        // The text label and both background labels must carry the same filled-in text.
        for (QLabel* label : {g.lblSignText, g.lblSignTextBG, g.lblSignTextBG2})
            EXPECT_EQ(label->text(), c.shown) << label->objectName().toStdString();
        EXPECT_EQ(g.picSign->picture(), styles[c.picture]);
    }
    // Showing a sign whose text is already known sends nothing to the server.
    EXPECT_TRUE(sent().empty());
}

TEST_F(FrontTileTest, ItemsOfAGuildAndItemsWithTheirOwnWindowSendNoUse)
{
    struct Case {
        const char* name;
        std::int16_t type, guildReq;
        const char* ownGuild;
        std::vector<std::string> sent;
        std::vector<ChatLine> chat;
    };
    // Guild 3's tag has a trailing blank, yet the refusal shows "ABC" and " ABC " counts as the
    // own guild, so tags are trimmed. Guild number 75 lies outside the list and yields an empty
    // tag. Types 27 and 34 open a window and send nothing.
    const Case cases[] = {
        {"another guild's item", 5, 3, "", {}, {{"This can only be used by members of ABC!", 15, 7}}},
        {"the own guild's item (tags compared trimmed)", 5, 3, " ABC ", {"USEITEM 4"}, {}},
        {"a guild number outside the list has no tag",
         5,
         75,
         "ABC",
         {},
         {{"This can only be used by members of !", 15, 7}}},
        {"the rename kit opens its window instead", 27, 0, "", {}, {}},
        {"the class change opens its window instead", 34, 0, "", {}, {}},
        {"anything else is used", 9, 0, "", {"USEITEM 4"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetPlay();
        GuildList[3].Acronym = "ABC ";
        MyGuild.Acronym = c.ownGuild;
        Items[70].Type = c.type;
        Items[70].GuildReq = c.guildReq;
        // Item 70 sits in slot 4, which is why any sent use reads "USEITEM 4".
        me().Inv[4].Item = 70;
        // A window the item opens is modal: note it and close it, as the player would.
        QString opened;
        // A zero timer fires on the next pass of any event loop. If the item opens a modal window
        // that waits in its own loop, the timer closes it from there. Otherwise it fires at the
        // processEvents below and finds nothing.
        QTimer::singleShot(0, [&opened] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->windowModality() != Qt::NonModal) {
                    opened = w->objectName();
                    w->close();
                }
        });
        UseInventoryItem(4);
        // This lets the timer fire even when no window opened, so it cannot carry over into the
        // next case.
        QCoreApplication::processEvents();
        EXPECT_EQ(opened.toStdString(), c.type == 27 ? "frmRenameEquip" : c.type == 34 ? "frmChangeClass" : "");
        EXPECT_EQ(sent(), c.sent);
        EXPECT_EQ(chatLines(), c.chat);
        // Only a use that was actually sent sets the attack timer. A refusal or an opened window
        // leaves it empty.
        EXPECT_EQ(me().AttackTimer.has_value(), !c.sent.empty()) << "a use starts the attack timer";
    }
}

} // namespace
} // namespace velmora::test
