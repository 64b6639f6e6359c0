// Keys pressed on the real game window, the frame's movement and held-action steps run by hand, and the exact
// messages the server receives, as one table. Every action token read back carries the session seed and a
// counter that counts up by one, also across a use that was refused after its token was made.
#include "client/core/modAttack.h"
#include "client/core/modItemUse.h"
#include "client/core/modMovement.h"
#include "tests/client/play/PlayFixture.h"

#include <functional>
#include <optional>

namespace velmora::test {
namespace {

// One step of a row: a key pressed or released on the play field, one frame's own-player logic, or a message
// from the server.
struct Step {
    // Press and Release use key and modifiers, Server uses id and fields, and Frame uses neither.
    enum Kind { Press, Release, Frame, Server } kind;
    int key = 0;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    std::string id = {};
    std::vector<std::string> fields = {};
};

Step press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return {Step::Press, key, modifiers};
}
Step release(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return {Step::Release, key, modifiers};
}
// A frame runs no clock step. Time-gated checks therefore see the same moment across all the
// frames of a row.
const Step frame{Step::Frame};
Step fromServer(std::string id, std::vector<std::string> fields)
{
    return {Step::Server, 0, Qt::NoModifier, std::move(id), std::move(fields)};
}

// The marker is compared literally against each expected field, so it must never equal a real
// field value.
constexpr const char* kToken = "<token>";

struct Expected {
    std::string id;
    std::vector<std::string> fields; // kToken stands for the next action token
};

struct KeyRow {
    const char* name;
    std::function<void(PlayTest&)> setup;
    std::vector<Step> steps;
    std::vector<Expected> sent;
    std::vector<ChatLine> chat = {};
    std::function<void(PlayTest&)> check = {};
    int tokensSkipped = 0; // tokens made for requests that were then refused
};

class KeyControlTest : public PlayTest {
protected:
    // Keys go to picScreen, the play field, as real Qt key events through the game window's own
    // handlers.
    void run(const Step& step)
    {
        switch (step.kind) {
        case Step::Press:
            QTest::keyPress(game().picScreen, static_cast<Qt::Key>(step.key), step.modifiers);
            break;
        case Step::Release:
            QTest::keyRelease(game().picScreen, static_cast<Qt::Key>(step.key), step.modifiers);
            break;
        case Step::Frame:
            // The frame's own-player logic, in its order; the bombs have no part here.
            StepPlayer();
            RunHeldAttackOrTalk();
            break;
        case Step::Server:
            // Feeds a message to the client as if the server had sent it, for example "m" to put
            // the player back on a tile.
            deliver(step.id, step.fields);
            break;
        }
    }

    // This field is not part of the play state and lives on across rows. The first token read back
    // must carry counter 2, and each later one the next number.
    int lastCounter_ = 1;
};

TEST_F(KeyControlTest, KeysAndFramesSendExactlyTheseMessages)
{
    FakeServer server;
    ASSERT_TRUE(connectTo(server));
    // The game window must be shown for key events on picScreen to reach its handlers.
    shownGame();

    auto tile = [](int x, int y) -> TileRecord& { return CurrentMap.Tile(x, y); };
    const KeyRow rows[] = {
        {"walking up sends the move from the old tile",
         [](PlayTest&) {},
         {press(Qt::Key_Up), frame, release(Qt::Key_Up)},
         {{"pmv", {kToken, "0", "1", "5", "7", "12"}}},
         {},
         [](PlayTest& t) {
             // After one frame the player is already on row 6, with a 32-pixel offset still to
             // draw. The pmv carries the old tile (5, 7) and map 12. Across the rows, the
             // direction field is 0 up, 1 down, 2 left, 3 right, and the next field is 1 for
             // walking, 2 for running.
             EXPECT_EQ(t.me().Y, 6);
             EXPECT_EQ(t.me().YOffset, 32);
             EXPECT_EQ(t.me().Moving, 1);
         }},
        {"auto-run runs",
         [](PlayTest&) { AutoRun = true; },
         {press(Qt::Key_Down), frame},
         {{"pmv", {kToken, "1", "2", "5", "7", "12"}}},
         {},
         [](PlayTest& t) { EXPECT_EQ(t.me().YOffset, -32); }},
        {"auto-run with Shift held walks",
         [](PlayTest&) { AutoRun = true; },
         {press(Qt::Key_Shift, Qt::ShiftModifier), press(Qt::Key_Right, Qt::ShiftModifier), frame},
         {{"pmv", {kToken, "3", "1", "5", "7", "12"}}}},
        {"Shift held without auto-run runs",
         [](PlayTest&) {},
         {press(Qt::Key_Shift, Qt::ShiftModifier), press(Qt::Key_Left, Qt::ShiftModifier), frame},
         {{"pmv", {kToken, "2", "2", "5", "7", "12"}}},
         {},
         [](PlayTest& t) { EXPECT_EQ(t.me().X, 4); }},
        {"a step first closes the container that is open in front",
         [](PlayTest&) {
             // An open holder at (5, 6) is closed with its coordinates before the move goes out,
             // and the open flag returns to 0.
             CurrentMapExtra.ContainerOpen = -1;
             CurrentMapExtra.ContainerX = 5;
             CurrentMapExtra.ContainerY = 6;
         },
         {press(Qt::Key_Down), frame},
         {{"closeih", {"5", "6"}}, {"pmv", {kToken, "1", "1", "5", "7", "12"}}},
         {},
         [](PlayTest&) { EXPECT_EQ(CurrentMapExtra.ContainerOpen, 0); }},
        {"the edge towards a linked map asks for it and sends no turn",
         [](PlayTest& t) {
             // The player faces left on row 0 while the map above is linked. Pressing up asks for
             // map 0's way, sends no turn, and stays on row 0 until the map arrives.
             t.me().Y = 0;
             t.me().Dir = 2;
             CurrentMap.Up = 12;
         },
         {press(Qt::Key_Up), frame},
         {{"requestnewmap", {"0"}}},
         {},
         [](PlayTest& t) {
             EXPECT_TRUE(WaitingForMap);
             EXPECT_EQ(t.me().Y, 0);
         }},
        {"the edge blocked that way only turns",
         [](PlayTest& t) {
             // The own tile (5, 0) is blocked upward, so no map is asked for. The player, facing
             // down, only turns up.
             t.me().Y = 0;
             t.me().Dir = 1;
             CurrentMap.Up = 12;
             CurrentMapExtra.DirBlock(5, 0).Blocked[0] = 1;
         },
         {press(Qt::Key_Up), frame},
         {{"playerdir", {"0"}}},
         {},
         [](PlayTest&) { EXPECT_FALSE(WaitingForMap); }},
        {"a blocked tile in front only turns",
         [&](PlayTest& t) {
             // The player faces left. The blocked tile turns the player up without moving.
             t.me().Dir = 2;
             tile(5, 6).Type = TileKindBlocked;
         },
         {press(Qt::Key_Up), frame},
         {{"playerdir", {"0"}}}},
        {"the own tile's block that way refuses without a turn when already facing it",
         [](PlayTest&) { CurrentMapExtra.DirBlock(5, 7).Blocked[0] = 1; },
         {press(Qt::Key_Up), frame},
         {}},
        {"a closed key door refuses",
         [&](PlayTest&) { tile(5, 6).Type = TileKindKeyDoor; },
         {press(Qt::Key_Up), frame},
         {}},
        {"an invisible player walks through a closed key door",
         [&](PlayTest& t) {
             // The same closed key door that refuses in the previous row lets an invisible player
             // through.
             tile(5, 6).Type = TileKindKeyDoor;
             t.me().Invisible = 1;
         },
         {press(Qt::Key_Up), frame},
         {{"pmv", {kToken, "0", "1", "5", "7", "12"}}}},
        {"a warp above the own level refuses with the level line at most once a second",
         [&](PlayTest& t) {
             // Data4 holds the level needed. The two frames run at the same clock time, so the
             // refusal line appears only once.
             tile(5, 6).Type = TileKindWarp;
             tile(5, 6).Data4 = 30;
             t.me().Level = 12;
         },
         {press(Qt::Key_Up), frame, frame},
         {},
         {{"You must be at least level 30 to continue!", 12, 7}}},
        {"another player on the front tile refuses",
         [](PlayTest&) { placePlayer(2, "Bob", 5, 6); },
         {press(Qt::Key_Up), frame},
         {}},
        {"the targeted player's pet on the front tile refuses",
         [](PlayTest& t) {
             // Cass stands elsewhere, but Cass's pet on map 12 sits on the front tile. It blocks
             // because its owner is the target, and the next row without the target walks.
             placePlayer(3, "Cass", 9, 9);
             Players[3].PetMap = 12;
             Players[3].PetX = 5;
             Players[3].PetY = 6;
             t.me().TargetType = 2;
             t.me().Target = 3;
         },
         {press(Qt::Key_Up), frame},
         {}},
        {"a pet that is not the target does not block",
         [](PlayTest&) {
             placePlayer(3, "Cass", 9, 9);
             Players[3].PetMap = 12;
             Players[3].PetX = 5;
             Players[3].PetY = 6;
         },
         {press(Qt::Key_Up), frame},
         {{"pmv", {kToken, "0", "1", "5", "7", "12"}}}},
        {"a large NPC covers the tiles right of and below its own",
         [](PlayTest&) {
             // The NPC at (4, 5) also covers (5, 5), (4, 6) and (5, 6), so the front tile (5, 6)
             // is taken.
             Npcs[7].Size = 2; // any size but 0 is large
             SetMapNpcNum(4, 7);
             MapNpcs[4].X = 4;
             MapNpcs[4].Y = 5;
         },
         {press(Qt::Key_Up), frame},
         {}},
        {"the own follower never blocks",
         [](PlayTest& t) {
             MapNpcs[2].Num = 8;
             MapNpcs[2].X = 5;
             MapNpcs[2].Y = 6;
             // The NPC in slot 2 stands on the front tile, yet as the own follower it is walked
             // over.
             t.me().FollowerSlot = 2;
         },
         {press(Qt::Key_Up), frame},
         {{"pmv", {kToken, "0", "1", "5", "7", "12"}}}},
        {"with player clipping another player does not block",
         [](PlayTest&) {
             placePlayer(2, "Bob", 5, 6);
             // With clipping on, Bob standing on (5, 6) does not stop the step.
             CurrentMapExtra.PlayerClip = 1;
         },
         {press(Qt::Key_Up), frame},
         {{"pmv", {kToken, "0", "1", "5", "7", "12"}}}},
        {"put back on the tile of the last step: one attempt is skipped",
         [](PlayTest&) {},
         {press(Qt::Key_Up), frame, fromServer("m", {"5", "7"}), frame, frame},
         {{"pmv", {kToken, "0", "1", "5", "7", "12"}}, {"pmv", {kToken, "0", "1", "5", "7", "12"}}}},
        {"the emote key turns without stepping, and facing the key's way sends nothing",
         [](PlayTest& t) { t.me().Dir = 2; },
         {press(Qt::Key_QuoteLeft), press(Qt::Key_Left), frame, press(Qt::Key_Down), frame},
         {{"playerdir", {"1"}}},
         {},
         [](PlayTest& t) {
             // The player already faces left, so Left with the emote key held sends nothing. Down
             // turns the player to 1 and sends playerdir 1, and no step is taken.
             EXPECT_EQ(t.me().Y, 7);
             EXPECT_EQ(t.me().Dir, 1);
         }},
        {"Control attacks; its release stops the attack",
         [](PlayTest&) {},
         {press(Qt::Key_Control, Qt::ControlModifier), frame, frame, release(Qt::Key_Control)},
         {{"attack", {kToken}}, {"stpak", {}}}},
        {"Control and Alt together: only the attack",
         [](PlayTest&) {},
         {press(Qt::Key_Control, Qt::ControlModifier), press(Qt::Key_Alt, Qt::ControlModifier | Qt::AltModifier),
          frame},
         {{"attack", {kToken}}}},
        {"Alt with nothing usable in front talks",
         [](PlayTest&) {},
         {press(Qt::Key_Alt, Qt::AltModifier), frame},
         {{"npctalk", {}}}},
        {"Alt in front of a chest that needs no key opens it",
         [&](PlayTest&) { tile(5, 6).Type = TileKindChest; },
         {press(Qt::Key_Alt, Qt::AltModifier), frame},
         {{"openchest", {}}}},
        {"Enter picks up", [](PlayTest&) {}, {press(Qt::Key_Return), release(Qt::Key_Return)}, {{"mapgetitem", {}}}},
        {"a worn item used while moving is refused after its token was made",
         [](PlayTest& t) {
             Items[60].Type = 1;
             t.me().Inv[4].Item = 60;
             t.me().Moving = 1;
             // The token is made before the refusal, so this row sends nothing but uses up one
             // counter value (tokensSkipped 1).
             UseInventoryItem(4);
         },
         {},
         {},
         {{"Cannot change equipment while moving!", 12, 7}},
         {},
         1},
        {"F2 casts its spell",
         [](PlayTest&) {
             // The F2 hotkey casts a spell, and usefkey names the key, 2, before the token.
             Hotkeys[2] = {1, 3};
         },
         {press(Qt::Key_F2)},
         {{"usefkey", {"2", kToken}}},
         {},
         [](PlayTest& t) {
             EXPECT_EQ(t.me().CastedSpell, 1);
             EXPECT_EQ(t.me().Attacking, 1);
         }},
        {"F2 while walking refuses the cast",
         [](PlayTest& t) {
             Hotkeys[2] = {1, 3};
             // Moving refuses the cast before anything is sent.
             t.me().Moving = 1;
         },
         {press(Qt::Key_F2)},
         {},
         {{"Cannot cast while walking!", 12, 7}}},
        {"F3 uses its potion",
         [](PlayTest& t) {
             Items[40].Type = 5;
             t.me().Inv[9].Item = 40;
             // F3 is bound to inventory slot 9, so the use names the slot 9 before the token.
             Hotkeys[3] = {2, 9};
         },
         {press(Qt::Key_F3)},
         {{"USEITEM", {"9", kToken}}}},
        {"F3 bound to a sword uses nothing but shows the attack pose",
         [](PlayTest& t) {
             Items[41].Type = 2;
             t.me().Inv[7].Item = 41;
             // A sword bound to a key sends nothing but still sets the attack pose.
             Hotkeys[3] = {2, 7};
         },
         {press(Qt::Key_F3)},
         {},
         {},
         [](PlayTest& t) { EXPECT_EQ(t.me().Attacking, 1); }},
        {"F5 binds the selected spell",
         [](PlayTest&) {
             HotkeyAssignMode = 1;
             auto& list = *game().lstSpells;
             list.clear();
             list.addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
             // With the list at index 3, the binding goes out as spell 4, and assign mode returns
             // to 0.
             list.setListIndex(3);
         },
         {press(Qt::Key_F5)},
         {{"hotkey", {"5", "1", "4"}}},
         {},
         [](PlayTest&) { EXPECT_EQ(HotkeyAssignMode, 0); }},
        {"F6 binds a bomb by its last slot",
         [](PlayTest& t) {
             HotkeyAssignMode = 2;
             Items[50].Type = 18;
             t.me().Inv[3].Item = 50;
             t.me().Inv[40].Item = 50;
             // Slot 3 is selected, yet the bomb is bound by slot 40, the last slot holding item
             // 50.
             SelectedInvSlot = 3;
         },
         {press(Qt::Key_F6)},
         {{"hotkey", {"6", "2", "40"}}}},
        {"F7 binds a potion by its first slot",
         [](PlayTest& t) {
             HotkeyAssignMode = 2;
             Items[51].Type = 6;
             t.me().Inv[3].Item = 51;
             t.me().Inv[40].Item = 51;
             // Slot 40 is selected, yet the potion is bound by slot 3, the first slot holding item
             // 51.
             SelectedInvSlot = 40;
         },
         {press(Qt::Key_F7)},
         {{"hotkey", {"7", "2", "3"}}}},
        {"pet key 1 sends the pet's attack command",
         [](PlayTest& t) {
             t.me().HasPet = 1;
             // Pressing 4 right after, on the same clock time, sends nothing more.
             t.me().PetMap = 12;
         },
         {press(Qt::Key_1), press(Qt::Key_4)},
         {{"pet", {"0"}}},
         {},
         [](PlayTest& t) { EXPECT_EQ(t.me().Attacking, 1); }},
        {"pet keys do nothing while text is typed",
         [](PlayTest& t) {
             t.me().HasPet = 1;
             t.me().PetMap = 12;
             // Text in the chat input stops the pet keys.
             ChatInput = "hi";
         },
         {press(Qt::Key_2)},
         {}},
        {"Insert rests", [](PlayTest&) {}, {press(Qt::Key_Insert)}, {{"rest", {}}}},
        // The gates, each at its edge: a full wait is not yet enough, one millisecond more is.
        {"Insert a second after the last action does nothing",
         [](PlayTest& t) { t.actedAgo(1000); },
         {press(Qt::Key_Insert)},
         {}},
        {"Insert just over a second after it rests",
         [](PlayTest& t) { t.actedAgo(1001); },
         {press(Qt::Key_Insert)},
         {{"rest", {}}}},
        {"a spell key a second after the last action casts nothing",
         [](PlayTest& t) {
             Hotkeys[2] = {1, 3};
             t.actedAgo(1000);
         },
         {press(Qt::Key_F2)},
         {}},
        {"a spell key just over a second after it casts",
         [](PlayTest& t) {
             Hotkeys[2] = {1, 3};
             t.actedAgo(1001);
         },
         {press(Qt::Key_F2)},
         {{"usefkey", {"2", kToken}}}},
        {"a spell key casts nothing while the timed bar is locked",
         [](PlayTest& t) {
             Hotkeys[2] = {1, 3};
             // The locked bar stops the cast even without any recent action.
             t.me().BarLock = 1;
         },
         {press(Qt::Key_F2)},
         {}},
        {"a pet key 800 ms after the last action does nothing",
         [](PlayTest& t) {
             t.me().HasPet = 1;
             t.me().PetMap = 12;
             t.actedAgo(800);
         },
         {press(Qt::Key_1)},
         {}},
        {"a pet key just over 800 ms after it commands the pet",
         [](PlayTest& t) {
             t.me().HasPet = 1;
             t.me().PetMap = 12;
             t.actedAgo(801);
         },
         {press(Qt::Key_1)},
         {{"pet", {"0"}}}},
        {"a second after a cast the character still stands",
         [](PlayTest& t) {
             t.me().CastedSpell = 1;
             // At exactly 1000 ms the cast still holds the player, so no pmv is sent and
             // CastedSpell stays set. At 1001 ms the next row walks and clears it.
             t.actedAgo(1000);
         },
         {press(Qt::Key_Up), frame},
         {},
         {},
         [](PlayTest& t) { EXPECT_EQ(t.me().CastedSpell, 1); }},
        {"just over a second after a cast it walks",
         [](PlayTest& t) {
             t.me().CastedSpell = 1;
             t.actedAgo(1001);
         },
         {press(Qt::Key_Up), frame},
         {{"pmv", {kToken, "0", "1", "5", "7", "12"}}},
         {},
         [](PlayTest& t) { EXPECT_EQ(t.me().CastedSpell, 0); }},
        {"End flips auto-run once, on its release",
         [](PlayTest&) { AutoRun = true; },
         {press(Qt::Key_End), press(Qt::Key_End), release(Qt::Key_End)},
         {},
         {{"Autorun now disabled.", 15, 7}},
         [](PlayTest&) { EXPECT_FALSE(AutoRun); }},
        {"Escape closes the conversation and the sign",
         [](PlayTest&) {
             game().picNpcConvo->show();
             game().picSign->show();
             ConvOpen = true;
             // Escape must also clear the conversation state and the NPC number, not only hide the
             // two pictures.
             TalkNpcNum = 5;
         },
         {press(Qt::Key_Escape)},
         {},
         {},
         [](PlayTest&) {
             EXPECT_TRUE(game().picNpcConvo->isHidden());
             EXPECT_TRUE(game().picSign->isHidden());
             EXPECT_FALSE(ConvOpen);
             EXPECT_EQ(TalkNpcNum, 0);
         }},
        {"every key is ignored while a map is awaited",
         [](PlayTest&) { WaitingForMap = true; },
         {press(Qt::Key_Insert), press(Qt::Key_Control, Qt::ControlModifier)},
         {},
         {},
         [](PlayTest&) { EXPECT_FALSE(ControlKeyHeld); }},
    };

    for (const KeyRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The play state is reset for each row, but lastCounter_ carries the token count on from
        // row to row.
        resetPlay();
        row.setup(*this);
        for (const Step& step : row.steps)
            run(step);
        const std::vector<ProtocolMessage> sent = sentSince(server);
        std::string ids;
        for (const ProtocolMessage& m : sent)
            ids += m.id + " ";
        // An ASSERT here ends the whole test, not just the row. The sent ids are printed so the
        // mismatch is visible, and the loop below never indexes past row.sent.
        ASSERT_EQ(sent.size(), row.sent.size()) << "sent: " << ids;
        // Counter values used by refused requests are added first, so the next expected token
        // follows them.
        lastCounter_ += row.tokensSkipped;
        for (std::size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i].id, row.sent[i].id);
            ASSERT_EQ(sent[i].fields.size(), row.sent[i].fields.size()) << sent[i].id;
            for (std::size_t k = 0; k < sent[i].fields.size(); ++k) {
                if (row.sent[i].fields[k] != kToken) {
                    EXPECT_EQ(sent[i].fields[k], row.sent[i].fields[k]) << sent[i].id << " field " << k + 1;
                    continue;
                }
                // The pre-increment uses up a counter value for every token field, so each later
                // token must carry the next number.
                EXPECT_EQ(FakeServer::actionToken(sent[i].fields[k]),
                          std::optional<ActionTokenValue>({kSeed, ++lastCounter_}))
                    << sent[i].id;
            }
        }
        // The chat lines must match exactly, including each line's two numbers.
        EXPECT_EQ(chatLines(), row.chat);
        if (row.check)
            row.check(*this);
        // Releasing every key that might be held lets the next row start with nothing held and no
        // running or attacking left over.
        for (int key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Shift, Qt::Key_Control,
                        Qt::Key_Alt, Qt::Key_QuoteLeft})
            QTest::keyRelease(game().picScreen, static_cast<Qt::Key>(key));
        sentSince(server); // a release of Control may have stopped an attack
    }
}

} // namespace
} // namespace velmora::test
