// The pet and pet type messages against the records and the game window: a player's whole pet (a pet and a
// follower), a pet's step in each direction, every pet property, the pet types' growth, the pet menu, and the
// messages that break a limit, which are dropped before anything changes.
#include "client/incoming/PetMessages.h"

#include "client/records/ContentRecords.h"
#include "client/records/SocialRecords.h"
#include "client/ui/game/frmPetName.h"
#include "client/ui/game/frmPetShelter.h"
#include "tests/client/gamewin/GameWindowFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <tuple>

namespace velmora::test {
namespace {

using Fields = std::vector<std::string>;

// Every pet field of player 2 and of the own player, the duel state, the signs and the pet types, to show that
// a dropped message changed nothing.
auto petState(const PlayerRecord& p)
{
    // Name is compared trimmed, so padding that came in with a message does not count as a change.
    // The tuple lets one EXPECT_EQ compare every field at once and print both sides when they
    // differ.
    return std::make_tuple(p.HasPet, p.PetName.trimmed(), p.PetSprite, p.PetX, p.PetY, p.PetMap, p.PetDir, p.PetHP,
                           p.PetMaxHP, p.PetExp, p.PetNextExp, p.PetPoints, p.PetFollowing, p.PetAttacking,
                           p.PetResting, p.PetAttackTimer, p.PetMoving, p.PetAutoAttack, p.PetLevel, p.PetStr, p.PetDef,
                           p.PetXOffset, p.PetYOffset, p.FollowerSlot, p.FollowerMap, p.InDuel, p.CarriesFlag);
}

// Fixture for the pet messages: each test starts with the pet types put through ResetPetTypes and
// with player 2, "Bram", placed at (6, 7), so messages naming player 2 have a player to change.
class PetMessagesTest : public GameWindowTest {
public:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        // Runs before placePlayer and before any test body, so the pet-type counts a test checks
        // start from what ResetPetTypes leaves.
        ResetPetTypes();
        placePlayer(2, "Bram", 6, 7);
    }

    // "5k" for a pet (not a follower) with distinct values in every field.
    static Fields wholePet(const char* player, const char* name = " Rex ")
    {
        // The nineteen fields, in the order the next test reads them back: player, has-pet 1,
        // name, level 7, strength 11, defence 12, points 3, max health 90, health 80, next
        // experience 500, experience 250, auto-attack 1, sprite 42, x 4, y 6, map 12, direction 2,
        // following 1, resting 0. Every value differs, so a field read from the wrong place shows
        // up.
        return {player, "1", name, "7", "11", "12", "3", "90", "80", "500",
                "250",  "1", "42", "4", "6",  "12", "2", "1",  "0"};
    }
};

// A follower message is shorter, twelve fields, and after the name its fields hold other things
// than a pet's, as the expectations below show.
TEST_F(PetMessagesTest, WholePetFillsEveryFieldAndAFollowerReadsItsSlotAndTheTailFromField6)
{
    // Player 2 is Bram from the fixture; the message fills his record, not the own player's.
    deliver("5k", wholePet("2"));
    const PlayerRecord& bram = Players[2];
    EXPECT_EQ(bram.HasPet, 1);
    // The name arrived as " Rex "; only the trimmed text is checked, so kept or dropped blanks
    // both pass.
    EXPECT_EQ(bram.PetName.trimmed(), "Rex");
    EXPECT_EQ(std::tie(bram.PetLevel, bram.PetStr, bram.PetDef), std::make_tuple(7, 11, 12));
    EXPECT_EQ(std::tie(bram.PetPoints, bram.PetMaxHP, bram.PetHP, bram.PetNextExp, bram.PetExp),
              std::make_tuple(3, 90, 80, 500, 250));
    EXPECT_EQ(bram.PetAutoAttack, 1);
    EXPECT_EQ(bram.PetSprite, 42);
    EXPECT_EQ(std::tie(bram.PetX, bram.PetY, bram.PetMap, bram.PetDir, bram.PetFollowing, bram.PetResting),
              std::make_tuple(4, 6, 12, 2, 1, 0));

    // The own follower: slot 3 on map 12, sprite 9 at (1, 2); the follower picture is shown.
    game().picFollower->hide();
    // Field by field: player 1, has-pet 1, name "&NPC&", slot 3, follower map 12, sprite 9, x 1, y
    // 2, map 12, direction 1, following 1, resting 1.
    deliver("5k", {"1", "1", "&NPC&", "3", "12", "9", "1", "2", "12", "1", "1", "1"});
    EXPECT_EQ(me().PetName.trimmed(), "&NPC&");
    EXPECT_EQ(std::tie(me().FollowerSlot, me().FollowerMap, me().PetSprite), std::make_tuple(3, 12, 9));
    EXPECT_EQ(std::tie(me().PetX, me().PetY, me().PetMap, me().PetDir, me().PetFollowing, me().PetResting),
              std::make_tuple(1, 2, 12, 1, 1, 1));
    // The follower message carries no level, so the own player's level stays at its starting 0.
    EXPECT_EQ(me().PetLevel, 0);
    // The picture was hidden just before, so this shows that the follower message itself showed
    // it.
    EXPECT_FALSE(game().picFollower->isHidden());
}

// The menu opens only for an own pet, and a "5k" with has-pet 0 hides every pet control at once.
TEST_F(PetMessagesTest, OwnPetOpensTheMenuAndNoPetHidesMenuFollowerAndAppearance)
{
    deliver("5k", wholePet("1"));
    // "7r" comes after the own pet arrives; the menu shows that pet's figures, such as strength
    // 11.
    deliver("7r");
    auto& g = game();
    EXPECT_FALSE(g.picPetMenu->isHidden());
    EXPECT_EQ(textOf(g.lblPetSTR), "11");
    // Kind 10 with three appearances and choice 2 makes the appearance list visible, so the no-pet
    // message below has something to hide.
    deliver("5m", {"10", "1", "3", "2"});
    EXPECT_FALSE(g.cmbPetAppearance->isHidden());
    // Shown by hand, so the hidden check below proves that the no-pet message hides it.
    g.picFollower->show();

    // Only three fields: with has-pet 0 the name "Rex" sent along is not kept.
    deliver("5k", {"1", "0", "Rex"});
    EXPECT_EQ(me().HasPet, 0);
    EXPECT_EQ(me().PetName.trimmed(), "");
    // The object name in the failure text tells which of the four widgets stayed visible.
    for (const QWidget* w : {static_cast<QWidget*>(g.picPetMenu), static_cast<QWidget*>(g.picFollower),
                             static_cast<QWidget*>(g.lblPetAppearance), static_cast<QWidget*>(g.cmbPetAppearance)})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();

    // "7r" opens nothing without a pet, nor for a follower.
    deliver("7r");
    // With HasPet 0 the menu stays hidden.
    EXPECT_TRUE(g.picPetMenu->isHidden());
    // The own player now has a follower, and the menu still stays hidden for it.
    deliver("5k", {"1", "1", "&NPC&", "3", "12", "9", "1", "2", "12", "1", "1", "1"});
    deliver("7r");
    EXPECT_TRUE(g.picPetMenu->isHidden());

    // Outside a game session "5k" changes nothing.
    InGame = false;
    // InGame is put back at once, before the check, so the rest of the test and the fixture's
    // teardown run inside a session.
    deliver("5k", wholePet("2", "Other"));
    InGame = true;
    EXPECT_EQ(Players[2].HasPet, 0);
}

TEST_F(PetMessagesTest, StepStartsThePetOnItsOldTileForEachDirection)
{
    // Each row gives a direction and the pixel offsets the pet must start with: one 32-pixel tile
    // back toward where it came from, and 0, 0 for direction 7, which matches none of the four.
    const struct {
        const char* dir;
        double x, y;
    } rows[] = {{"0", 0, 32}, {"1", 0, -32}, {"2", 32, 0}, {"3", -32, 0}, {"7", 0, 0}};
    for (const auto& row : rows) {
        // Both offsets start at 5, so the 0, 0 of direction 7 shows that the offsets were set and
        // not left as they were.
        Players[2].PetXOffset = Players[2].PetYOffset = 5;
        // Fields: player 2, new x 9, new y 10, direction, moving 2.
        deliver("5l", {"2", "9", "10", row.dir, "2"});
        EXPECT_EQ(std::tie(Players[2].PetXOffset, Players[2].PetYOffset), std::make_tuple(row.x, row.y))
            << "direction " << row.dir;
        // The tile already holds the new place; only the offsets keep the pet drawn on the old
        // tile until it moves.
        EXPECT_EQ(std::tie(Players[2].PetX, Players[2].PetY, Players[2].PetMoving), std::make_tuple(9, 10, 2));
    }
}

TEST_F(PetMessagesTest, EveryPropertyKindChangesItsFieldsAndRefreshesTheOpenMenu)
{
    deliver("5k", wholePet("1"));
    deliver("7r");
    auto& g = game();
    // The clock moves so the attack timer gets a nonzero tick, which is read back the same way and
    // cast to the 32 bits the field holds.
    clock_.advance(1234);
    // Each "5m" row below is kind, player, then that kind's values; the menu is already open, so
    // every message also refreshes it.
    const auto now = static_cast<std::int32_t>(platform::GetTickCount());
    const struct {
        Fields fields;
        std::function<bool(const PlayerRecord&)> holds;
        const char* what;
    } rows[] = {
        {{"0", "1", "0", "14", "11"},
         [](auto& p) { return p.PetFollowing == 0 && p.PetX == 14 && p.PetY == 11; },
         "following and place"},
        {{"1", "1", "1"}, [](auto& p) { return p.PetResting == 1; }, "resting"},
        {{"2", "1", "3"}, [](auto& p) { return p.PetDir == 3; }, "direction"},
        {{"3", "1"}, [now](auto& p) { return p.PetAttacking == 1 && p.PetAttackTimer == now; }, "attack"},
        {{"4", "1", "8", "900", "10", "2", "44"},
         [](auto& p) {
             // Level-up fields: level 8, next experience 900, experience 10, points 2, sprite 44.
             return p.PetLevel == 8 && p.PetNextExp == 900 && p.PetExp == 10 && p.PetPoints == 2 && p.PetSprite == 44;
         },
         "level-up"},
        {{"5", "1", "33", "120"}, [](auto& p) { return p.PetHP == 33 && p.PetMaxHP == 120; }, "health"},
        {{"6", "1", "21"}, [](auto& p) { return p.PetStr == 21; }, "strength"},
        {{"7", "1", "22"}, [](auto& p) { return p.PetDef == 22; }, "defence"},
        {{"9", "1", "45"}, [](auto& p) { return p.PetSprite == 45; }, "sprite"},
    };
    // Each row's check runs right after its message, on the own player's record; the streamed text
    // names the row that failed.
    for (const auto& row : rows) {
        deliver("5m", row.fields);
        EXPECT_TRUE(row.holds(me())) << row.what;
    }
    // The menu shows the figures as they stand now.
    EXPECT_EQ(textOf(g.lblPetSTR), "21");
    // After all rows the menu shows strength 21, defence 22 and health 33 of 120, from the last
    // row of each of those kinds.
    EXPECT_EQ(textOf(g.lblPetDEF), "22");
    EXPECT_EQ(textOf(g.lblPetHP), "33/120");

    // Kind 8 and a kind between the whole numbers change nothing, but still refresh the menu.
    const auto before = petState(me());
    // Set outside any message, so the label can only show 30 if the "4.5" message refreshed the
    // menu.
    me().PetStr = 30; // as if changed elsewhere: the refresh shows it
    // "4.5" is not a whole kind; read as kind 4 these fields would be a level-up to level 1, so
    // unchanged fields show it was not rounded.
    deliver("5m", {"4.5", "1", "1", "2", "3"});
    EXPECT_EQ(textOf(g.lblPetSTR), "30");
    // Put back, so the snapshot comparison below covers only the "4.5" and kind 8 messages.
    me().PetStr = 21;
    // Kind 8 has no row in the table; with 77 as its value nothing may change.
    deliver("5m", {"8", "1", "77"});
    EXPECT_EQ(petState(me()), before);
}

// Rows: n appearances, the server's choice s, the expected count n + 1 ("Normal" plus 1 to n), and
// the expected chosen entry. A choice above n, such as 5 with n of 3, falls back to entry 0,
// "Normal".
TEST_F(PetMessagesTest, AppearanceChoicesListNormalAndTheNumbersAndChooseTheServersEntry)
{
    auto& g = game();
    const struct {
        const char* n;
        const char* s;
        int count;
        int chosen;
    } rows[] = {{"3", "5", 4, 0}, {"3", "2", 4, 2}, {"1", "1", 2, 1}, {"255", "255", 256, 255}};
    for (const auto& row : rows) {
        deliver("5m", {"10", "1", row.n, row.s});
        EXPECT_EQ(g.cmbPetAppearance->ListCount(), row.count) << row.n;
        EXPECT_EQ(g.cmbPetAppearance->ListIndex(), row.chosen) << row.n << " " << row.s;
        // Entry 0 reads "Normal" in every row.
        EXPECT_EQ(platform::fromUnicode(g.cmbPetAppearance->List(0)), "Normal");
    }
    // After the last row, with n of 255, the entries after "Normal" are the numbers, so entry 3
    // reads "3".
    EXPECT_EQ(platform::fromUnicode(g.cmbPetAppearance->List(3)), "3");
    // The server's own choice is not sent back as a request.
    EXPECT_EQ(sent(), std::vector<std::string>{});
    // n of 0 changes nothing.
    deliver("5m", {"10", "1", "0", "0"});
    // Setting the server's choice sent no request. n of 0 then leaves the 256 entries of the last
    // row.
    EXPECT_EQ(g.cmbPetAppearance->ListCount(), 256);
}

// PetTypes' last() is its highest index; types never shrink when a lower number arrives.
TEST_F(PetMessagesTest, PetTypesGrowToTheHighestNumberNamedAndNeverShrink)
{
    // Five types to start with, index 4 named "Wolf".
    GrowPetTypes(5, PetTypeCap);
    PetTypes[4].Name = "Wolf";
    // Type 12 arrives while only 5 exist: the types grow to 12, and type 12 gets the name and
    // sprite.
    deliver("6x", {"12", "Dragon", "30"});
    EXPECT_EQ(PetTypeCount, 12);
    EXPECT_EQ(PetTypes.last(), 12);
    EXPECT_EQ(PetTypes[12].Name.trimmed(), "Dragon");
    EXPECT_EQ(PetTypes[12].Sprite, 30);
    // Existing types keep their data, and the new ones in between, such as 8, start with empty
    // names.
    EXPECT_EQ(PetTypes[4].Name.trimmed(), "Wolf");
    EXPECT_EQ(PetTypes[8].Name.trimmed(), "");
    // A lower number, 3, changes that type and keeps the count at 12.
    deliver("6x", {"3", "Cat", "2"});
    EXPECT_EQ(PetTypeCount, 12);
    EXPECT_EQ(PetTypes[3].Name.trimmed(), "Cat");
}

// After each row below, the test checks that no pet, type, duel, sign, form or request changed.
TEST_F(PetMessagesTest, AMessageBreakingALimitIsDroppedWholeAndChangesNothing)
{
    // Both players get a whole pet and a type 5 exists, so a dropped row that still wrote anything
    // would differ from the snapshots.
    deliver("5k", wholePet("2"));
    deliver("5k", wholePet("1"));
    deliver("6x", {"5", "Wolf", "3"});
    // The rows use player numbers 0 and 7, a 16 or 12 where small values stand, too few fields,
    // counts of 1001 or 40000, -1, 256, and text where a number belongs. The test expects each one
    // dropped whole.
    const struct {
        const char* id;
        Fields fields;
    } rows[] = {
        {"5k", {"0", "1", "X", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}},
        {"5k", {"7", "1", "X", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}},
        {"5k", {"2", "1", "X", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "16", "1", "1", "1", "1", "1"}},
        {"5k", {"2", "1", "&NPC&", "16", "12", "9", "1", "2", "12", "1", "1", "1"}},
        {"5k", {"2", "1", "X", "1", "1"}},
        {"5l", {"0", "1", "1", "1", "1"}},
        {"5l", {"7", "1", "1", "1", "1"}},
        {"5l", {"2", "1", "12", "1", "1"}},
        {"5m", {"6", "0", "9"}},
        {"5m", {"6", "7", "9"}},
        {"5m", {"0", "2", "1", "16", "1"}},
        {"5m", {"10", "1", "256", "1"}},
        {"5n", {"1001"}},
        {"5n", {"2", "A", "1", "1", "0", "B", "1", "1"}},
        {"6x", {"1001", "Huge", "1"}},
        {"6x", {"-1", "Below", "1"}},
        {"6z", {"40000"}},
        {"7v", {"0"}},
        {"7v", {"7"}},
        {"8e", {"40000"}},
        {"4v", {"0"}},
        {"4v", {"7"}},
        {"4v", {"abc"}},
        {"4x", {"2", "256"}},
        {"4x", {"2", "-1"}},
        {"4x", {"0", "1"}},
        {"4x", {"7", "1"}},
        {"4x", {"2", "one"}},
        {"5e", {"2", "7", "1"}},
        {"5a", {"Hello", "16", "1"}},
        {"5a", {"Hello", "1", "12"}},
    };
    // Snapshots are taken after the setup messages and before any row.
    const auto own = petState(me());
    const auto bram = petState(Players[2]);
    const auto types = std::make_tuple(PetTypeCount, PetTypes.last(), PetTypes[5].Name.trimmed());
    // Each row is checked on its own, so a failure names the row's message id and first field.
    for (const auto& row : rows) {
        deliver(row.id, row.fields);
        EXPECT_EQ(petState(me()), own) << row.id << " " << row.fields.front();
        EXPECT_EQ(petState(Players[2]), bram) << row.id << " " << row.fields.front();
        EXPECT_EQ(std::make_tuple(PetTypeCount, PetTypes.last(), PetTypes[5].Name.trimmed()), types) << row.id;
        // No row may start a duel or show the duel or sign box, though "4v", "4x", "5e" and "5a"
        // rows are among them.
        EXPECT_EQ(std::tie(DuelActive, DuelOpponent), std::make_tuple(0, 0)) << row.id;
        EXPECT_TRUE(game().picDuel->isHidden()) << row.id;
        EXPECT_TRUE(game().picSign->isHidden()) << row.id;
        // The shelter and naming forms must not load either, though "5n", "6z" and "8e" rows are
        // present.
        EXPECT_FALSE(platform::forms::isLoaded<frmPetShelter>()) << row.id;
        EXPECT_FALSE(platform::forms::isLoaded<frmPetName>()) << row.id;
    }
    // No sign text landed on tile (1, 1), the coordinate the two "5a" rows share.
    EXPECT_EQ(CurrentMapExtra.SignText(1, 1), "");
    // No request went out, such as an answer to the "7v" rows.
    EXPECT_EQ(sent(), std::vector<std::string>{});
}

} // namespace
} // namespace velmora::test
