// The messages about players and map NPCs, applied as the dispatcher hands them over: others' steps, turns,
// attacks and positions over frames, the own position and data, what the status panel shows from the vitals
// and statistics, the own inventory, and the messages dropped whole for a field out of range.
#include "client/core/modSmoothMotion.h"
#include "platform/ui/Colors.h"
#include "tests/client/play/PlayFixture.h"

#include <QLabel>

namespace velmora::test {
namespace {

// Runs the message handlers through the play fixture and checks the shared records and the status
// panel controls they write; each helper is static because it touches only global state.
class PlayerMessagesTest : public PlayTest {
public:
    // Advances the stepping of every player and pet from 1 to HighIndex, then every map NPC slot
    // from 1 to MapNpcSlotCount, once per frame. Index 0 is never advanced. With the default of 16
    // ms, 13 frames leave a fresh step part way and 27 frames finish it.
    static void frames(int count, int delta = 16)
    {
        // Set once, before the loop, so it stays at delta after the call; a later call without a
        // delta puts it back to 16.
        FrameDelta = delta;
        for (int i = 0; i < count; ++i) {
            for (std::int32_t n = 1; n <= HighIndex; ++n) {
                AdvancePlayerStep(n);
                AdvancePetStep(n);
            }
            for (std::int32_t slot = 1; slot <= MapNpcSlotCount; ++slot)
                AdvanceMapNpcStep(slot);
        }
    }

    // Player data "g" for player n on (x, y) of map 12 facing down; the other fields as given.
    static std::vector<std::string> playerData(int n, const char* name, int x, int y, int access = 0, int poisoned = 0,
                                               int invisible = 0)
    {
        // Fields in order: index, name, two fixed fields, x, y, direction, access, four zeros, the
        // guild name with blanks around it so trimming is checked, a fixed field, the invisible
        // flag, the poisoned flag, and five zeros: 21 fields in all.
        return {std::to_string(n),
                name,
                "4",
                "12",
                std::to_string(x),
                std::to_string(y),
                "1",
                std::to_string(access),
                "0",
                "0",
                "0",
                "0",
                "  Night Watch ",
                "2",
                std::to_string(invisible),
                std::to_string(poisoned),
                "0",
                "0",
                "0",
                "0",
                "0"};
    }
};

// The step message "i" carries index, x, y, direction and a moving value. From (4,7) to (5,7) with
// direction 3 the position changes at once, and the offset starts a full tile of 32 back and
// counts towards 0.
TEST_F(PlayerMessagesTest, OthersStepTurnAndAttackAsTheServerSays)
{
    placePlayer(2, "Bob", 4, 7);
    deliver("i", {"2", "5", "7", "3", "1"});
    EXPECT_EQ(Players[2].X, 5);
    EXPECT_EQ(Players[2].XOffset, -32) << "drawn on the tile it came from";
    EXPECT_EQ(Players[2].Moving, 1);
    // 13 frames of 16 ms leave the offset strictly between -32 and 0; 14 more, 27 in all, bring it
    // to 0 and clear Moving.
    frames(13);
    EXPECT_GT(Players[2].XOffset, -32);
    EXPECT_LT(Players[2].XOffset, 0);
    frames(14);
    EXPECT_EQ(Players[2].XOffset, 0);
    EXPECT_EQ(Players[2].Moving, 0);

    // A turn in the middle of a step stands the player on the new tile.
    deliver("i", {"2", "5", "6", "0", "2"});
    // Three frames put the upward step part way, so the turn that follows has an offset to clear.
    frames(3);
    deliver("k", {"2", "2"});
    EXPECT_EQ(Players[2].Dir, 2);
    EXPECT_EQ(Players[2].YOffset, 0);
    EXPECT_EQ(Players[2].Moving, 0);

    // Moving the clock first shows that AttackTimer is stamped with the time of delivery and not
    // kept from earlier.
    clock_.advance(5);
    deliver("n", {"2"});
    EXPECT_EQ(Players[2].Attacking, 1);
    EXPECT_EQ(Players[2].AttackTimer, clock_.now());

    // A direction with no way to slide puts the player on the tile at once.
    deliver("i", {"2", "6", "6", "9", "1"});
    // No slide starts, so the offset is already 0 and a single frame ends the step.
    EXPECT_EQ(Players[2].XOffset, 0);
    frames(1);
    EXPECT_EQ(Players[2].Moving, 0);
}

// The owner steps up from (4,7) to (4,6). A following pet at (4,8) takes the tile left behind; in
// every other case the pet keeps its tile and PetMoving stays 0.
TEST_F(PlayerMessagesTest, AFollowingPetStepsOntoTheTileItsOwnerLeaves)
{
    struct Case {
        const char* name;
        std::uint8_t hasPet, following, petX, petY;
        std::uint8_t petXAfter, petYAfter;
        std::uint8_t petMoving;
    };
    const Case cases[] = {
        {"one tile behind: follows", 1, 1, 4, 8, 4, 7, 2},
        {"already on the new tile: stays", 1, 1, 4, 6, 4, 6, 0},
        {"not following: stays", 1, 0, 4, 8, 4, 8, 0},
        {"no pet out: only the player moves", 0, 1, 4, 8, 4, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh play state so the pet fields of the case before cannot
        // carry over.
        resetPlay();
        placePlayer(2, "Bob", 4, 7);
        PlayerRecord& p = Players[2];
        p.HasPet = c.hasPet;
        p.PetFollowing = c.following;
        p.PetX = c.petX;
        p.PetY = c.petY;
        deliver("i", {"2", "4", "6", "0", "2"});
        EXPECT_EQ(p.Y, 6);
        EXPECT_EQ(p.PetX, c.petXAfter);
        EXPECT_EQ(p.PetY, c.petYAfter);
        EXPECT_EQ(p.PetMoving, c.petMoving);
        // A pet stepping up from y 8 to y 7 is drawn one tile below, so its offset starts at 32
        // and 14 frames of 16 ms bring it to 0.
        if (c.petMoving != 0) {
            EXPECT_EQ(p.PetYOffset, 32);
            frames(14);
            EXPECT_EQ(p.PetMoving, 0);
            EXPECT_EQ(p.PetYOffset, 0);
        }
    }
}

// Map NPC messages address a slot: "j" carries slot, x, y, direction and a moving value, "l" slot
// and direction, "o" the slot alone.
TEST_F(PlayerMessagesTest, MapNpcsStepTurnAndAttack)
{
    // Gives slot 3 an NPC number before its messages arrive.
    MapNpcs[3].Num = 9;
    // Direction 0 moves up, so the NPC is drawn one tile below the new tile, a YOffset of 32.
    deliver("j", {"3", "6", "4", "0", "1"});
    EXPECT_EQ(MapNpcs[3].X, 6);
    EXPECT_EQ(MapNpcs[3].Y, 4);
    EXPECT_EQ(MapNpcs[3].YOffset, 32);
    // 30 frames are more than the 14 needed at 30 ms, so the step is surely over.
    frames(30, 30); // 14 frames of 30 ms bring it home
    EXPECT_EQ(MapNpcs[3].YOffset, 0);
    EXPECT_EQ(MapNpcs[3].Moving, 0);

    deliver("j", {"3", "7", "4", "3", "1"});
    EXPECT_EQ(MapNpcs[3].XOffset, -32);
    // Two frames leave the sideways step part way; the turn must stand the NPC on its tile, and
    // the frame after it shows the slide does not resume.
    frames(2, 30);
    deliver("l", {"3", "1"});
    EXPECT_EQ(MapNpcs[3].Dir, 1);
    EXPECT_EQ(MapNpcs[3].XOffset, 0);
    EXPECT_EQ(MapNpcs[3].Moving, 0);
    frames(1, 30);
    EXPECT_EQ(MapNpcs[3].XOffset, 0) << "a turned NPC stays where it is";

    deliver("o", {"3"});
    EXPECT_EQ(MapNpcs[3].Attacking, 1);
    EXPECT_EQ(MapNpcs[3].AttackTimer, clock_.now());
}

// "4j" places any player by index, "3j" and "m" place the own player by x and y; only "m" also
// stops the own motion. All three end the wait for a map.
TEST_F(PlayerMessagesTest, PositionsPlaceWithoutSlidingAndEndTheWaitOfAWarp)
{
    placePlayer(2, "Bob", 4, 7);
    Players[2].Moving = 1;
    Players[2].YOffset = 20;
    WaitingForMap = true;
    deliver("4j", {"2", "9", "3"});
    EXPECT_EQ(Players[2].X, 9);
    EXPECT_EQ(Players[2].Y, 3);
    EXPECT_EQ(Players[2].YOffset, 20) << "the motion is left alone";
    EXPECT_FALSE(WaitingForMap) << "whoever the message is about";

    WaitingForMap = true;
    me().Moving = 1;
    me().YOffset = 12;
    deliver("3j", {"2", "3"});
    EXPECT_EQ(me().X, 2);
    EXPECT_EQ(me().YOffset, 12);
    EXPECT_FALSE(WaitingForMap);

    WaitingForMap = true;
    deliver("m", {"8", "9"});
    EXPECT_EQ(me().X, 8);
    EXPECT_EQ(me().Y, 9);
    EXPECT_EQ(me().Moving, 0);
    EXPECT_EQ(me().YOffset, 0);
    EXPECT_FALSE(WaitingForMap);

    // Before the log-in reply there is no own player: nothing changes.
    MyIndex = 0;
    WaitingForMap = true;
    deliver("m", {"1", "1"});
    EXPECT_EQ(Players[1].X, 8);
    EXPECT_TRUE(WaitingForMap);
}

// Own data with access 3 shows and enables the admin panel, and the poisoned flag shows its mark;
// the guild name is stored without its blanks.
TEST_F(PlayerMessagesTest, PlayerDataFillsTheRecordAndTheOwnPanel)
{
    auto& g = game();
    // Before the session only the own record is taken.
    InGame = false;
    deliver("g", playerData(2, "Bob", 3, 3));
    EXPECT_EQ(GetPlayerName(2), "");
    deliver("g", playerData(1, "Mira", 6, 8, 3, 1));
    EXPECT_EQ(me().X, 6);
    EXPECT_EQ(me().GuildName, "Night Watch");
    EXPECT_FALSE(g.cmdAdminPanel->isHidden());
    EXPECT_TRUE(g.cmdAdminPanel->isEnabled());
    EXPECT_FALSE(g.imgPoisoned->isHidden());

    InGame = true;
    UpKeyHeld = true;
    // In the session the own data also clears the held up key; access 2 hides and disables the
    // admin panel, and the invisible flag shows both invisible controls.
    deliver("g", playerData(1, "", 6, 8, 2, 0, 1));
    EXPECT_EQ(GetPlayerName(1), "Mira") << "an empty name keeps the old one";
    EXPECT_TRUE(g.cmdAdminPanel->isHidden()) << "access 2 is no admin";
    EXPECT_FALSE(g.cmdAdminPanel->isEnabled());
    EXPECT_TRUE(g.imgPoisoned->isHidden());
    EXPECT_FALSE(UpKeyHeld);
    EXPECT_FALSE(g.lblInvisible->isHidden());
    EXPECT_FALSE(g.imgInvisible->isHidden());
    EXPECT_EQ(g.lblInvisible->Caption(), QStringLiteral("invisible"));

    // Another player's data leaves the own panel and keys; the name message keeps a name too.
    UpKeyHeld = true;
    me().InMapEditor = 1;
    // Access 5 of player 2 must not show the own admin panel, nor clear the held key.
    deliver("g", playerData(2, "Bob", 3, 3, 5));
    EXPECT_TRUE(UpKeyHeld);
    EXPECT_TRUE(g.cmdAdminPanel->isHidden());
    // "3d" sets a name by index; an empty name is ignored as in the data message.
    deliver("3d", {"2", ""});
    EXPECT_EQ(GetPlayerName(2), "Bob");
    deliver("3d", {"2", "Robert"});
    EXPECT_EQ(GetPlayerName(2), "Robert");
}

// The hit point and mana messages "a" and "b" carry player, maximum and value. The label shows the
// value, held at the maximum, and the filling is 104 wide when full, scaled by value over maximum
// and rounded: 50 of 200 gives 26, 40 of 80 gives 52, 20 of 100 gives 20.8, so 21.
TEST_F(PlayerMessagesTest, TheStatusPanelShowsTheOwnVitalsAndStatistics)
{
    auto& g = game();
    struct Bar {
        const char* name;
        const char* id;
        int player;
        const char* maximum;
        const char* value;
        QString label;
        int width;
        int colour;
    };
    // Where the label column repeats an earlier value, that case leaves the label alone: a maximum
    // of 0 or below keeps "50", and another player's message keeps the "0" of the case before it.
    const Bar bars[] = {
        {"a quarter of the hit points: light red", "a", 1, "200", "50", "50", 26, 12},
        {"a maximum of 0 leaves the number, empties the bar", "a", 1, "0", "7", "50", 0, 0},
        {"a maximum below 0 likewise", "a", 1, "-5", "7", "50", 0, 0},
        {"above the maximum: full and green", "a", 1, "200", "300", "200", 104, 2},
        {"far below 0: an empty bar, no overflow", "a", 1, "100", "-2147483648", "-2147483648", 0, 0},
        {"far below a maximum of 1", "b", 1, "1", "-2147483647", "-2147483647", 0, 0},
        {"below 0 against the largest maximum", "a", 1, "2147483647", "-2147483648", "-2147483648", 0, 0},
        {"none left", "a", 1, "100", "0", "0", 0, 0},
        {"another player's hit points change no bar", "a", 2, "10", "10", "0", 0, 0},
        {"mana half full: light blue", "b", 1, "80", "40", "40", 52, 9},
        {"mana a fifth: grey", "b", 1, "100", "20", "20", 21, 8},
        {"mana full: blue", "b", 1, "100", "100", "100", 104, 1},
    };
    for (const Bar& b : bars) {
        SCOPED_TRACE(b.name);
        const bool hp = std::string_view(b.id) == "a";
        // Cases run in order on one panel, so each one also checks what the case before left
        // behind.
        deliver(b.id, {std::to_string(b.player), b.maximum, b.value});
        EXPECT_EQ((hp ? g.lblHP : g.lblMP)->text(), b.label);
        const platform::Shape* filling = hp ? g.shpHP : g.shpMP;
        EXPECT_EQ(filling->width(), b.width);
        EXPECT_EQ(filling->x(), 0);
        EXPECT_EQ(filling->fillColor(), platform::qbColor(b.colour));
    }
    // The own hit points end at 0 from the "none left" case; player 2's record still takes its
    // value even though no bar changes.
    EXPECT_EQ(GetPlayerHP(1), 0);
    EXPECT_EQ(Players[2].HP, 10);

    // Gives the class table room up to index 2, so class 2 below is in range and class 3 in the
    // range test is not.
    ASSERT_TRUE(Classes.recreate(2, 255));
    Classes[2].Name = "Knight";
    // "d" carries strength, defence, two more statistics, class, level, experience, experience for
    // the next level and points. Strength 12.5 is stored as 12 but shown as sent, and to the next
    // level is 1000 minus 900, so 100.
    deliver("d", {"12.5", "8", "7", "6", "2", "14", "900", "1000", "3"});
    EXPECT_EQ(me().Str, 12) << "halves round to even";
    EXPECT_EQ(g.lblSTR->text(), QStringLiteral("12.5"));
    EXPECT_EQ(g.lblDEF->text(), QStringLiteral("8"));
    EXPECT_EQ(g.lblClass->text(), QStringLiteral("Knight              ")) << "the 20-character field as stored";
    EXPECT_EQ(g.lblLevel->text(), QStringLiteral("14"));
    EXPECT_EQ(g.lblExp->text(), QStringLiteral("900"));
    EXPECT_EQ(g.lblTNL->text(), QStringLiteral("100"));
    EXPECT_EQ(g.lblPoints->text(), QStringLiteral("3"));

    // "e" carries level, experience, the next level's experience and points: 2000 minus 1200 gives
    // 800 to the next level.
    deliver("e", {"15", "1200", "2000", "0"});
    EXPECT_EQ(me().Level, 15);
    EXPECT_EQ(g.lblTNL->text(), QStringLiteral("800"));
    EXPECT_EQ(g.lblPoints->text(), QStringLiteral("0"));

    // "1v" carries player and poisoned flag; only player 1's flag moves the own mark.
    deliver("1v", {"1", "1"});
    EXPECT_FALSE(g.imgPoisoned->isHidden());
    deliver("1v", {"2", "0"});
    EXPECT_FALSE(g.imgPoisoned->isHidden()) << "another player's cure leaves the own mark";
    EXPECT_EQ(Players[2].Poisoned, 0);
    deliver("1v", {"1", "0"});
    EXPECT_TRUE(g.imgPoisoned->isHidden());

    // "h" carries player and invisible flag, handled the same way for the own mark.
    deliver("h", {"1", "1"});
    EXPECT_FALSE(g.lblInvisible->isHidden());
    deliver("h", {"2", "0"});
    EXPECT_FALSE(g.lblInvisible->isHidden()) << "the mark follows the own flag";
    deliver("h", {"1", "0"});
    EXPECT_TRUE(g.imgInvisible->isHidden());

    deliver("1w", {"5"});
    EXPECT_EQ(ServerShutdownCountdown, 5);
    deliver("1w", {"0"});
    EXPECT_EQ(ServerShutdownCountdown, 0);

    // Sprite, name mark and name highlight each carry a player index and one value.
    deliver("f", {"2", "31"});
    deliver("6o", {"2", "1"});
    deliver("5w", {"2", "1"});
    EXPECT_EQ(Players[2].Sprite, 31);
    EXPECT_EQ(Players[2].NameMark, 1);
    EXPECT_EQ(Players[2].NameHighlight, 1);
}

// "7" carries 100 slots of 5 fields: item, value, a number, the soulbound flag and a suffix. For
// slot k the item is k+10 and the value k*100, so slot 100 holds 10000 and slot 3, with 3 % 2 = 1,
// is soulbound.
TEST_F(PlayerMessagesTest, TheOwnInventoryAndWornSlotsAreReplaced)
{
    std::vector<std::string> all;
    for (int k = 1; k <= 100; ++k) {
        for (const std::string& f : {std::to_string(k + 10), std::to_string(k * 100), std::to_string(k % 7),
                                     std::to_string(k % 2), k == 5 ? std::string(" Blade") : std::string()})
            all.push_back(f);
    }
    deliver("7", all);
    EXPECT_EQ(me().Inv[1].Item, 11);
    EXPECT_EQ(me().Inv[100].Value, 10000);
    EXPECT_EQ(me().Inv[3].Soulbound, 1);
    EXPECT_EQ(me().Inv[5].Suffix, " Blade") << "stored as sent";

    // "8" replaces one slot by number and leaves the others: slot 4 keeps item 14.
    deliver("8", {"3", "0", "0", "0", "0", ""});
    EXPECT_EQ(me().Inv[3].Item, 0);
    EXPECT_EQ(me().Inv[4].Item, 14);

    // "9" carries 11 worn slots: armor first, boots seventh, the four rings last.
    deliver("9", {"1", "2", "3", "4", "5", "6", "12", "7", "8", "9", "10"});
    EXPECT_EQ(me().ArmorSlot, 1);
    EXPECT_EQ(me().BootsSlot, 12);
    EXPECT_EQ(me().RingSlot[4], 10);
}

// Each case snapshots the players, the NPCs and a panel label, delivers one bad message and
// expects all three unchanged.
TEST_F(PlayerMessagesTest, AMessageWithAFieldOutOfRangeIsDroppedBeforeAnythingChanges)
{
    placePlayer(2, "Bob", 4, 7);
    MapNpcs[3].Num = 9;
    ASSERT_TRUE(Classes.recreate(2, 255));
    // One field short of the 500 a full inventory needs.
    std::vector<std::string> shortInventory(499, "1");
    struct Case {
        const char* name;
        const char* id;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"hit points of player 0", "a", {"0", "10", "10"}},
        {"hit points of a player above HighIndex", "a", {"7", "10", "10"}},
        {"a step of player -1", "i", {"-1", "1", "1", "0", "1"}},
        {"a step to x 256", "i", {"2", "256", "1", "0", "1"}},
        {"a turn to direction -1", "k", {"2", "-1"}},
        {"a sprite wider than 16 bits", "f", {"2", "40000"}},
        {"the data of player 9", "g", playerData(9, "Zed", 1, 1)},
        {"a position of player 0", "4j", {"0", "1", "1"}},
        {"an NPC step in slot 16", "j", {"16", "1", "1", "0", "1"}},
        {"an NPC turn in slot 0", "l", {"0", "1"}},
        {"an NPC attack in slot 16", "o", {"16"}},
        {"inventory slot 101", "8", {"101", "5", "1", "1", "0", ""}},
        {"inventory slot 0", "8", {"0", "5", "1", "1", "0", ""}},
        {"a worn slot of 101", "9", {"1", "2", "3", "4", "5", "6", "101", "7", "8", "9", "10"}},
        {"a worn slot of -1", "9", {"-1", "2", "3", "4", "5", "6", "7", "7", "8", "9", "10"}},
        {"class 3 of a table of 0..2", "d", {"1", "1", "1", "1", "3", "1", "1", "1", "1"}},
        {"an inventory of 499 fields", "7", shortInventory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto players = Players;
        const auto npcs = MapNpcs;
        const QString level = game().lblLevel->text();
        deliver(c.id, c.fields);
        EXPECT_TRUE(Players == players);
        EXPECT_TRUE(MapNpcs == npcs);
        EXPECT_EQ(game().lblLevel->text(), level);
    }
}

} // namespace
} // namespace velmora::test
