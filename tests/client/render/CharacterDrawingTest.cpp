// Players, pets, NPCs, their names, marks, bars and spell animations in the view: the placement rules with
// the examples they are known by (a name "Ann" on tile (5, 5) at (164, 140), a guild mate's bar 28 pixels at
// full health ...), the cuts at the view's edges, the pictures chosen by step, attack and transformation,
// and the 3 x 3 view's shift.
#include "client/render/modBarDrawing.h"
#include "client/render/modNameDrawing.h"
#include "client/render/modNpcDrawing.h"
#include "client/render/modPetDrawing.h"
#include "client/render/modPlayerDrawing.h"
#include "client/render/modSpellDrawing.h"
#include "tests/client/render/ViewDrawingFixture.h"

namespace velmora::test {
namespace {

constexpr std::uint32_t kPalette0 = 0;

// Fixture that adds player, NPC and picture helpers to ViewDrawingTest; each entry passed to
// runCases pairs a description, a setup, a drawing call and the list of draws it is expected to
// make.
class CharacterDrawing : public ViewDrawingTest {
protected:
    // Player 2 on tile (5, 5) facing down, sprite 3: the body at (160, 156).
    static PlayerRecord& ann()
    {
        // Only these fields are set, so any other field of player 2 keeps whatever the case set
        // before or after calling ann().
        PlayerRecord& p = Players[2];
        p.Name = "Ann";
        p.X = 5;
        p.Y = 5;
        p.Dir = 1;
        p.Sprite = 3;
        return p;
    }
    // Map NPC slot `slot` holding NPC `number` on tile (x, y), its health bar shown at 50 of 100.
    static MapNpcRecord& npcWithBar(int slot, int number, int x, int y)
    {
        // The slot's NPC number goes through SetMapNpcNum rather than a plain store, so the case
        // sees the NPC as it is when it arrives; HP 50 of MaxHP 100 is the half bar that the
        // health-bar expectations below trace.
        SetMapNpcNum(slot, std::int16_t(number)); // with its large mark, as an NPC arrives
        MapNpcRecord& npc = MapNpcs[slot];
        npc.X = std::uint8_t(x);
        npc.Y = std::uint8_t(y);
        npc.ShowHealthBar = 1;
        npc.HP = 50;
        npc.MaxHP = 100;
        return npc;
    }
    // cell32(column, sprite) is the 32 x 32 cell at column x 32 across and sprite x 32 down; the
    // row-11 case below spells it out as {96, 96, 128, 124} for column 3, sprite 3, cut to 28
    // rows.
    static Draw body(int column, int sprite, int x, int y) { return copy(SpriteSurface, cell32(column, sprite), x, y); }
    static const Surface& picture(ResourcePicture p) { return ResourceSurface(p); }
};

TEST_F(CharacterDrawing, NamesAndGuildNamesSitOverTheHeadInTheirColours)
{
    // Returns a setup that gives Ann these five name-colour fields in this order: access,
    // player-killer state, mark, highlight and red name.
    auto name = [](std::uint8_t access, std::uint8_t pk, std::uint8_t mark, std::uint8_t highlight, std::uint8_t red) {
        return [=] {
            PlayerRecord& p = ann();
            p.Access = access;
            p.PkState = pk;
            p.NameMark = mark;
            p.NameHighlight = highlight;
            p.RedName = red;
        };
    };
    auto drawAnn = [] { DrawPlayerNameAndGuild(2); };
    // Alone, "Ann" sits at 16 - 4 x 3 + 5 x 32 = 164 across and 16 above the body's 156, so at
    // 140.
    runCases({
        {"no guild: the name centred on the tile", name(0, 0, 0, 0, 0), drawAnn,
         [] { return std::vector<Draw>{text("Ann", 164, 140, PaletteColour(6))}; }},
        {"guild Foo: one line, guild first",
         [&] {
             name(0, 0, 0, 0, 0)();
             Players[2].GuildName = "Foo";
             Players[2].GuildRank = 1;
         },
         drawAnn,
         [] {
             // Guild first at 148, then the name 28 pixels further right at 176, both on the same
             // line.
             return std::vector<Draw>{text("Foo", 148, 140, colourRef(100, 165, 253)),
                                      text("Ann", 176, 140, PaletteColour(6))};
         }},
        {"a founder's guild name is red",
         [&] {
             // Access 2 with guild rank 4 turns the guild red (palette 4), and the name takes
             // access 2's colour (palette 3).
             name(2, 0, 0, 0, 0)();
             Players[2].GuildName = "Foo";
             Players[2].GuildRank = 4;
         },
         drawAnn,
         [] {
             return std::vector<Draw>{text("Foo", 148, 140, PaletteColour(4)), text("Ann", 176, 140, PaletteColour(3))};
         }},
        {"the highlight wins over a player killer", name(0, 1, 0, 1, 0), drawAnn,
         [] { return std::vector<Draw>{text("Ann", 164, 140, colourRef(226, 154, 65))}; }},
        {"a player killer", name(3, 1, 0, 0, 0), drawAnn,
         [] { return std::vector<Draw>{text("Ann", 164, 140, PaletteColour(12))}; }},
        {"access 5: black with a dark grey outline", name(5, 0, 0, 0, 0), drawAnn,
         [] { return std::vector<Draw>{text("Ann", 164, 140, 0, colourRef(43, 43, 43))}; }},
        {"a marked name", name(0, 0, 1, 0, 0), drawAnn,
         [] { return std::vector<Draw>{text("Ann", 164, 140, colourRef(240, 227, 193), PaletteColour(6))}; }},
        {"a red name's outline", name(1, 0, 1, 0, 1), drawAnn,
         [] { return std::vector<Draw>{text("Ann", 164, 140, PaletteColour(8), PaletteColour(4))}; }},
        {"a moving player's name moves with him, rounded half to even",
         [&] {
             // With rounding half to even, 12.5 becomes 12 and -7.5 becomes -8, so the name moves
             // to 164 + 12 = 176 and 140 - 8 = 132.
             name(4, 0, 0, 0, 0)();
             Players[2].XOffset = 12.5;
             Players[2].YOffset = -7.5;
         },
         drawAnn, [] { return std::vector<Draw>{text("Ann", 176, 132, PaletteColour(4))}; }},
        {"a pet's name, white, two pixels lower than a player's",
         [] {
             // Pet tile (2, 3): 16 - 4 x 3 + 2 x 32 = 68 across; a player's name on row 3 would be
             // at 76, and the pet's name sits two lower at 78.
             PlayerRecord& p = ann();
             p.HasPet = 1;
             p.PetMap = 7;
             p.PetName = "Rex";
             p.PetX = 2;
             p.PetY = 3;
         },
         [] { DrawPetName(2); }, [] { return std::vector<Draw>{text("Rex", 68, 78, PaletteColour(15))}; }},
        {"no pet name during the own duel",
         [] {
             // DuelActive alone is what keeps the pet name from being drawn, although the pet's
             // map and name are set.
             PlayerRecord& p = ann();
             p.PetMap = 7;
             p.PetName = "Rex";
             DuelActive = 1;
         },
         [] { DrawPetName(2); }, [] { return std::vector<Draw>{}; }},
    });
}

TEST_F(CharacterDrawing, RisingTextsFollowTheirOwnerAndSkipPictures)
{
    // Resets the list to one in-use record; TileY -1 keeps the text on the owner's row, TileX -1
    // on the owner itself; kind 1 marks an item picture, which this drawing call skips.
    auto entry = [](FloatingTextList& list, std::string textOf, int tileX, int rise, std::uint8_t kind = 0) {
        list.resetToOne();
        FloatingTextRecord& e = list[0];
        e.InUse = 1;
        e.Kind = kind;
        e.Text = std::move(textOf);
        e.TileX = std::int16_t(tileX);
        e.TileY = -1;
        e.Rise = std::int16_t(rise);
        e.TextColour = 14;
        e.OutlineColour = 4;
    };
    // "-25" has length 3: 16 - 12 + 5 x 32 = 164 across; 160 - 12 - rise 6 = 142 down.
    runCases({
        {"over a player: 16 - 4 x length + 32 x column, 12 above the tile less the rise",
         [&] { entry(ann().FloatingTexts, "-25", -1, 6); }, [] { DrawPlayerFloatingTexts(2); },
         [] { return std::vector<Draw>{text("-25", 164, 142, PaletteColour(14), PaletteColour(4))}; }},
        {"at tile 3 of a moving player: still moved by the player's offset",
         [&] {
             // Column 3 gives 16 - 4 x 2 + 96 = 104, and the owner's XOffset 10 still moves it to
             // 114; with rise 0 it lands at 160 - 12 = 148.
             entry(ann().FloatingTexts, "+5", 3, 0);
             Players[2].XOffset = 10;
         },
         [] { DrawPlayerFloatingTexts(2); },
         [] { return std::vector<Draw>{text("+5", 114, 148, PaletteColour(14), PaletteColour(4))}; }},
        {"an item picture entry is not written", [&] { entry(ann().FloatingTexts, "gold", -1, 0, 1); },
         [] { DrawPlayerFloatingTexts(2); }, [] { return std::vector<Draw>{}; }},
        {"over a map NPC: 4 pixels higher than over a player",
         [&] {
             // The same entry over an NPC on the same tile rises to 138, four above the player's
             // 142.
             MapNpcs[4].Num = 1;
             MapNpcs[4].X = 5;
             MapNpcs[4].Y = 5;
             entry(MapNpcs[4].FloatingTexts, "-25", -1, 6);
         },
         [] { DrawMapNpcFloatingTexts(4); },
         [] { return std::vector<Draw>{text("-25", 164, 138, PaletteColour(14), PaletteColour(4))}; }},
        {"over a large map NPC: 16 further right",
         [&] {
             // Big adds 16 across, so 164 + 16 = 180, at the same height as a normal NPC.
             MapNpcs[4].Num = 1;
             MapNpcs[4].Big = 1;
             MapNpcs[4].X = 5;
             MapNpcs[4].Y = 5;
             entry(MapNpcs[4].FloatingTexts, "-25", -1, 6);
         },
         [] { DrawMapNpcFloatingTexts(4); },
         [] { return std::vector<Draw>{text("-25", 180, 138, PaletteColour(14), PaletteColour(4))}; }},
    });
}

TEST_F(CharacterDrawing, TheBodyPictureGoesByFacingStepAndAttack)
{
    // Returns a setup facing Ann in direction dir (0 up, 1 down, 2 left, 3 right, as the case
    // names show) with the given walking offsets.
    auto facing = [](int dir, double xOffset, double yOffset) {
        return [=] {
            PlayerRecord& p = ann();
            p.Dir = std::uint8_t(dir);
            p.XOffset = xOffset;
            p.YOffset = yOffset;
        };
    };
    // The attack's age is set as kNow less the given milliseconds, held in the 32-bit AttackTimer.
    auto attack = [](std::int64_t age) {
        return [=] {
            PlayerRecord& p = ann();
            p.Attacking = 1;
            p.AttackTimer = std::int32_t(kNow - age);
        };
    };
    auto drawAnn = [] { DrawPlayer(2); };
    // Standing: up shows column 1, left 7, down 3, right 9. Walking up, offset 15 still shows the
    // step, 16 the standing column 0; walking down, -17 shows the step column 4 and -16 the
    // standing column 3. An attack facing down shows column 5 until it is 500 ms old.
    runCases({
        {"standing facing up shows the walking step", facing(0, 0, 0), drawAnn,
         [] { return std::vector<Draw>{body(1, 3, 160, 156)}; }},
        {"standing facing left shows the walking step", facing(2, 0, 0), drawAnn,
         [] { return std::vector<Draw>{body(7, 3, 160, 156)}; }},
        {"standing facing down", facing(1, 0, 0), drawAnn, [] { return std::vector<Draw>{body(3, 3, 160, 156)}; }},
        {"standing facing right", facing(3, 0, 0), drawAnn, [] { return std::vector<Draw>{body(9, 3, 160, 156)}; }},
        {"walking up, offset 15: step", facing(0, 0, 15), drawAnn,
         [] { return std::vector<Draw>{body(1, 3, 160, 171)}; }},
        {"walking up, offset 16: standing", facing(0, 0, 16), drawAnn,
         [] { return std::vector<Draw>{body(0, 3, 160, 172)}; }},
        {"walking down, offset -17: step", facing(1, 0, -17), drawAnn,
         [] { return std::vector<Draw>{body(4, 3, 160, 139)}; }},
        {"walking down, offset -16: standing", facing(1, 0, -16), drawAnn,
         [] { return std::vector<Draw>{body(3, 3, 160, 140)}; }},
        {"an attack 499 ms old", attack(499), drawAnn, [] { return std::vector<Draw>{body(5, 3, 160, 156)}; }},
        {"an attack 500 ms old", attack(500), drawAnn, [] { return std::vector<Draw>{body(3, 3, 160, 156)}; }},
        {"on the top row moving up: moved down to row 0, whole",
         [] {
             // Row 0 less 4 plus the offset 2 would put the body at -2; it is drawn at 0 whole,
             // with no rows cut.
             ann().Y = 0;
             Players[2].Dir = 0;
             Players[2].YOffset = 2;
         },
         drawAnn, [] { return std::vector<Draw>{body(1, 3, 160, 0)}; }},
        {"on row 11 with offset 8: at 356, cut to 28 rows",
         [] {
             // 11 x 32 - 4 + 8 = 356, and the view ends at 384, so only 28 of the 32 rows are
             // copied.
             ann().Y = 11;
             Players[2].YOffset = 8;
         },
         drawAnn,
         [] {
             return std::vector<Draw>{copy(SpriteSurface, {96, 96, 128, 124}, 160, 356)};
         }},
        {"transformation -10 facing right, 48 left and 32 up",
         [] {
             // Transformation -10 uses the 128 x 96 SUNKDEMON picture, drawn 48 left and 32 up of
             // the body: 160 - 48 = 112, 156 - 32 = 124.
             ann().Sprite = -10;
             Players[2].Dir = 3;
         },
         drawAnn,
         [] {
             return std::vector<Draw>{copy(picture(SUNKDEMON), {0, 0, 128, 96}, 112, 124)};
         }},
        {"transformation -11 attacking right, 16 left and 20 up",
         [&] {
             // Transformation -11 uses 64 x 92 BIGBLUEBIRD cells; attacking right takes the cell
             // at 704, drawn 16 left and 20 up: 144, 136.
             attack(100)();
             Players[2].Sprite = -11;
             Players[2].Dir = 3;
         },
         drawAnn,
         [] {
             return std::vector<Draw>{copy(picture(BIGBLUEBIRD), {704, 0, 768, 92}, 144, 136)};
         }},
        {"the own player is drawn with the sprite being chosen",
         [] {
             // When the first question answers true, player 1 is drawn with PreviewSprite 9 in
             // place of its transformation; tile (2, 2) puts the body at 64, 60.
             SetCharacterDrawingQuestions({[] { return true; }, {}});
             PreviewSprite = 9;
             Players[1].Sprite = -10;
             Players[1].X = 2;
             Players[1].Y = 2;
             Players[1].Dir = 1;
         },
         [] { DrawPlayer(1); }, [] { return std::vector<Draw>{body(3, 9, 64, 60)}; }},
        {"others keep their transformation while the own player chooses",
         [] {
             // The same true answer leaves player 2's transformation -11 alone, and standing right
             // shows its cell at 192.
             SetCharacterDrawingQuestions({[] { return true; }, {}});
             ann().Sprite = -11;
         },
         drawAnn,
         [] {
             return std::vector<Draw>{copy(picture(BIGBLUEBIRD), {192, 0, 256, 92}, 144, 136)};
         }},
    });
}

// Checks what the drawing calls change in the records, not what they draw.
TEST_F(CharacterDrawing, AttackFlagsClearOnlyAfterASecondAndTheLastSidewaysLookStays)
{
    struct Aged {
        std::int64_t age;
        bool cleared;
    };
    // A 1000 ms old attack stays set and a 1001 ms old one is cleared; the rule is the same for a
    // player, a map NPC and a pet, and every round starts from resetRecords.
    for (const Aged a : {Aged{1000, false}, Aged{1001, true}}) {
        resetRecords();
        ann().Attacking = 1;
        Players[2].AttackTimer = std::int32_t(kNow - a.age);
        MapNpcs[3].Num = 1;
        MapNpcs[3].Attacking = 1;
        MapNpcs[3].AttackTimer = std::int32_t(kNow - a.age);
        Players[2].HasPet = 1;
        Players[2].PetMap = 7;
        Players[2].PetAttacking = 1;
        Players[2].PetAttackTimer = std::int32_t(kNow - a.age);
        DrawPlayer(2);
        DrawMapNpc(3);
        DrawPlayerPet(2);
        // Cleared means the flag and its timer are both zero.
        EXPECT_EQ(Players[2].Attacking == 0 && !Players[2].AttackTimer, a.cleared) << a.age;
        EXPECT_EQ(MapNpcs[3].Attacking == 0 && !MapNpcs[3].AttackTimer, a.cleared) << a.age;
        EXPECT_EQ(Players[2].PetAttacking == 0 && !Players[2].PetAttackTimer, a.cleared) << a.age;
    }

    // Transformation -10 facing left, then up: the left-facing picture stays.
    resetRecords();
    // Facing left stores 128, the left edge of SUNKDEMON's left-facing cell, in TransformFacing;
    // facing up afterwards draws that same cell again.
    ann().Sprite = -10;
    Players[2].Dir = 2;
    DrawPlayer(2);
    EXPECT_EQ(Players[2].TransformFacing, 128);
    Players[2].Dir = 0;
    clearBackBuffer();
    DrawPlayer(2);
    EXPECT_TRUE(drawn({copy(picture(SUNKDEMON), {128, 0, 256, 96}, 112, 124)}));
}

TEST_F(CharacterDrawing, MarksAndIconsOnTheBody)
{
    runCases({
        {"party member and target: both marks under the feet, then the body",
         [] {
             // The party mark and the target mark both go 4 right and 24 below the body (164,
             // 180), and both come before the body so that it covers them.
             ann();
             InParty = true;
             // Slot 2 of the party list points at player 2; with InParty false in the next case,
             // this entry alone shows no mark.
             PartyMembers.recreate(2, PartyMemberCap);
             PartyMembers[2].PlayerIndex = 2;
             Players[1].Target = 2;
             Players[1].TargetType = 0;
         },
         [] { DrawPlayer(2); },
         [] {
             return std::vector<Draw>{copy(picture(PARTYICON), {0, 0, 24, 13}, 164, 180),
                                      copy(picture(TARGETICON), {0, 0, 24, 13}, 164, 180), body(3, 3, 160, 156)};
         }},
        {"not in a party: no party mark",
         [] {
             ann();
             InParty = false;
             PartyMembers.recreate(2, PartyMemberCap);
             PartyMembers[2].PlayerIndex = 2;
         },
         [] { DrawPlayer(2); }, [] { return std::vector<Draw>{body(3, 3, 160, 156)}; }},
        {"every icon, in order",
         [] {
             // Every icon comes after the body, in this order. Flag colour 1 takes the 32-wide
             // cell at 32, and potion icon 3 the 7-wide cell at 14; the duel shield sits 24 above
             // the body at 132.
             PlayerRecord& p = ann();
             p.CarriesFlag = 1;
             p.FlagColour = 1;
             p.InDuel = 1;
             p.Poisoned = 1;
             p.PotionIcon = 3;
             p.InMapEditor = 1;
             p.ChatBubble = 1;
         },
         [] { DrawPlayer(2); },
         [] {
             return std::vector<Draw>{body(3, 3, 160, 156),
                                      copy(picture(CTFFLAGS), {32, 0, 64, 32}, 160, 156),
                                      copy(picture(DUELICON), {0, 0, 24, 24}, 164, 132),
                                      copy(picture(POISON), {0, 0, 20, 16}, 158, 153),
                                      copy(picture(POTIONICONS), {14, 0, 21, 11}, 158, 155),
                                      copy(picture(MAPEDITORICON), {0, 0, 16, 15}, 182, 155),
                                      copy(picture(CHATBUBBLE), {0, 0, 21, 20}, 176, 151)};
         }},
        {"no duel shield while the own player duels",
         [] {
             // The duel shield of another player is left out while the own player is in a duel.
             ann().InDuel = 1;
             DuelActive = 1;
         },
         [] { DrawPlayer(2); }, [] { return std::vector<Draw>{body(3, 3, 160, 156)}; }},
        {"on the top row the bubble and the emote are cut so that they start at row 0",
         [] {
             // The bubble starts 5 above the body, here at -5, so its first 5 rows are cut. Emotes
             // are 21 rows tall, so emote 2 is rows 21..42; it starts 10 above, so 10 rows are cut
             // and it begins at 31.
             ann().Y = 0;
             Players[2].ChatBubble = 1;
             Players[2].Emote = 2;
         },
         [] {
             DrawPlayer(2);
             DrawPlayerEmote(2);
         },
         [] {
             return std::vector<Draw>{body(3, 3, 160, 0), copy(picture(CHATBUBBLE), {0, 5, 21, 20}, 176, 0),
                                      copy(picture(EMOTES), {0, 31, 21, 42}, 176, 0)};
         }},
        {"an emote over transformation -10: 48 left and 32 up of the normal place",
         [] {
             // An emote normally sits 16 right and 10 above the body (176, 146); over
             // transformation -10 it moves to 176 - 48 = 128 and 146 - 32 = 114.
             ann().Sprite = -10;
             Players[2].Emote = 1;
         },
         [] { DrawPlayerEmote(2); },
         [] {
             return std::vector<Draw>{copy(picture(EMOTES), {0, 0, 21, 21}, 128, 114)};
         }},
        {"an emote above 9 lies below the pictures", [] { ann().Emote = 10; }, [] { DrawPlayerEmote(2); },
         [] { return std::vector<Draw>{}; }},
    });
}

TEST_F(CharacterDrawing, PetsOnTheOwnMapWithTheirTargetMarkAndAnimation)
{
    // Returns std::ref so a case can chain .get() to change one more field on the same record.
    auto pet = [] {
        PlayerRecord& p = ann();
        p.HasPet = 1;
        p.PetMap = 7;
        p.PetSprite = 4;
        p.PetX = 3;
        p.PetY = 3;
        p.PetDir = 1;
        return std::ref(p);
    };
    // Set once before the cases: spell 6 is a small animation, number 2, which the pet animation
    // cases draw.
    Spells[6].AnimKind = 0;
    Spells[6].AnimNum = 2;
    runCases({
        {"a pet targeted by the own player",
         [&] {
             // Target type 2 with Target 2 marks the pet of player 2; the mark goes at 96 + 4 =
             // 100 and 92 + 24 = 116, under the pet's body.
             pet();
             Players[1].Target = 2;
             Players[1].TargetType = 2;
         },
         [] { DrawPlayerPet(2); },
         [] {
             return std::vector<Draw>{copy(picture(TARGETICON), {0, 0, 24, 13}, 100, 116), body(3, 4, 96, 92)};
         }},
        {"the player's own target type does not mark the pet",
         [&] {
             pet();
             Players[1].Target = 2;
             Players[1].TargetType = 0;
         },
         [] { DrawPlayerPet(2); }, [] { return std::vector<Draw>{body(3, 4, 96, 92)}; }},
        {"a pet attack 499 ms old",
         [&] {
             pet().get().PetAttacking = 1;
             Players[2].PetAttackTimer = std::int32_t(kNow - 499);
         },
         [] { DrawPlayerPet(2); }, [] { return std::vector<Draw>{body(5, 4, 96, 92)}; }},
        {"a pet on another map", [&] { pet().get().PetMap = 8; }, [] { DrawPlayerPet(2); },
         [] { return std::vector<Draw>{}; }},
        {"a map that hides pets: neither body, mark nor animation",
         [&] {
             // HidePets takes precedence over the pet's animation and the own player's target:
             // nothing at all is drawn.
             pet().get().PetSpellAnim = 6;
             Players[1].Target = 2;
             Players[1].TargetType = 2;
             CurrentMapExtra.HidePets = 1;
         },
         [] { DrawPlayerPet(2); }, [] { return std::vector<Draw>{}; }},
        {"the pet's small animation on the pet",
         [&] {
             // Frame 4 of small animation 2 is cell32(4, 2); PetSpellAnimX -1 puts it at the pet's
             // own body place, 96, 92.
             pet().get().PetSpellAnim = 6;
             Players[2].PetSpellAnimFrame = 4;
             Players[2].PetSpellAnimX = -1;
         },
         [] { DrawPlayerPet(2); },
         [] {
             return std::vector<Draw>{body(3, 4, 96, 92), copy(SpellSurface, cell32(4, 2), 96, 92)};
         }},
    });
}

TEST_F(CharacterDrawing, MapNpcsAndBodyMarkers)
{
    // NPC 5 is a normal 32 x 32 sprite 6; NPC 6 has Size 1 and so is drawn from the large sheet as
    // sprite 2.
    Npcs[5].Sprite = 6;
    Npcs[6].Sprite = 2;
    Npcs[6].Size = 1;
    auto npc = [](int number) {
        return [=] {
            // Slot 3 on tile (4, 6) facing right puts a normal body in column 9 at 128, 6 x 32 - 4
            // = 188.
            SetMapNpcNum(3, std::int16_t(number));
            MapNpcs[3].X = 4;
            MapNpcs[3].Y = 6;
            MapNpcs[3].Dir = 3;
        };
    };
    runCases({
        {"an empty slot", npc(0), [] { DrawMapNpc(3); }, [] { return std::vector<Draw>{}; }},
        {"a normal NPC, targeted, with an emote",
         [&] {
             // Target type 1 marks a map NPC; emote 4 is rows 63..84, placed 16 right and 10 above
             // the body.
             npc(5)();
             MapNpcs[3].Emote = 4;
             Players[1].Target = 3;
             Players[1].TargetType = 1;
         },
         [] { DrawMapNpc(3); },
         [] {
             return std::vector<Draw>{copy(picture(TARGETICON), {0, 0, 24, 13}, 132, 212), body(9, 6, 128, 188),
                                      copy(picture(EMOTES), {0, 63, 21, 84}, 144, 178)};
         }},
        {"a large NPC: 64 x 64 from the large sheet at the tile's corner", npc(6), [] { DrawMapNpc(3); },
         [] {
             // Large cells are 64 x 64: column 9 x 64 = 576, sprite 2 x 64 = 128, drawn at 128,
             // 188 with no extra shift.
             return std::vector<Draw>{copy(BigSpriteSurface, {576, 128, 640, 192}, 128, 188)};
         }},
        {"an NPC attack 500 ms old shows the standing picture",
         [&] {
             npc(5)();
             MapNpcs[3].Attacking = 1;
             MapNpcs[3].AttackTimer = std::int32_t(kNow - 500);
         },
         [] { DrawMapNpc(3); }, [] { return std::vector<Draw>{body(9, 6, 128, 188)}; }},
        {"a marker with picture 7: the lying body (384, 224)-(416, 256)",
         [] {
             // Marker {7, 9, 10}: picture 7 on tile (9, 10), so drawn at 288, 320; the lying-body
             // cell is row 7, 7 x 32 = 224.
             CurrentMapExtra.Marker[2] = {7, 9, 10};
         },
         [] { DrawMapMarker(2); },
         [] {
             return std::vector<Draw>{copy(SpriteSurface, {384, 224, 416, 256}, 288, 320)};
         }},
        {"a marker with picture 0",
         [] {
             CurrentMapExtra.Marker[2] = {0, 9, 10};
         },
         [] { DrawMapMarker(2); }, [] { return std::vector<Draw>{}; }},
    });
}

TEST_F(CharacterDrawing, BarsAndMarksOverCharacters)
{
    Npcs[5].Sprite = 6;
    Npcs[6].Size = 1;
    // Gives Ann and the own player the same guild name, which is what lets Ann's bars show.
    auto mate = [](std::int32_t hp, std::int32_t maxHp, std::int32_t mp, std::int32_t maxMp) {
        return [=] {
            PlayerRecord& p = ann();
            p.GuildName = "VEL";
            Players[1].GuildName = "VEL";
            p.HP = hp;
            p.MaxHP = maxHp;
            p.MP = mp;
            p.MaxMP = maxMp;
        };
    };
    // The 30 x 6 border goes 1 right and 38 below the body, here at 161, 194.
    auto border = [](int x, int y) { return copy(picture(HPMPBARSBORDER), {0, 0, 30, 6}, x, y); };
    // The expected timed bar: a 38 x 5 black frame made of four fills, then a green fill w pixels
    // wide inside it, left out when w is 0.
    auto timedBar = [](int x, int y, int w) {
        std::vector<Draw> d{fill({x, y, x + 38, y + 1}, 0), fill({x, y, x + 1, y + 4}, 0),
                            fill({x + 37, y, x + 38, y + 4}, 0), fill({x, y + 4, x + 38, y + 5}, 0)};
        if (w > 0)
            d.push_back(fill({x + 1, y + 1, x + 1 + w, y + 4}, platform::draw::rgb(100, 220, 50)));
        return d;
    };
    runCases({
        {"a guild mate at full health: 28 pixels from bx + 2", mate(100, 100, 0, 50), [] { DrawPlayerStatus(2); },
         [&] {
             // Full health fills all 28 pixels, from 162 to 190.
             return std::vector<Draw>{border(161, 194), copy(picture(HPMPBARS), {0, 0, 28, 2}, 162, 195)};
         }},
        {"a guild mate at 1 of 100: no fill", mate(1, 100, 25, 50), [] { DrawPlayerStatus(2); },
         [&] {
             // HP 1 of 100 gives 28 x 0.01, under one pixel, so no fill. MP 25 of 50 gives 14
             // pixels, set against the bar's right end at 190, so x 176, one row band lower at
             // 197.
             return std::vector<Draw>{border(161, 194), copy(picture(HPMPBARS), {0, 2, 14, 4}, 176, 197)};
         }},
        {"no guild bars for another guild",
         [&] {
             mate(100, 100, 0, 50)();
             Players[1].GuildName = "FOO";
         },
         [] { DrawPlayerStatus(2); }, [] { return std::vector<Draw>{}; }},
        {"guild bars hidden by the option",
         [&] {
             mate(100, 100, 0, 50)();
             hideGuildBars = 1;
         },
         [] { DrawPlayerStatus(2); }, [] { return std::vector<Draw>{}; }},
        {"a timed bar of 2000 ms after 1000 ms: 18 pixels",
         [] {
             // 1000 of 2000 ms fills 36 x 0.5 = 18 pixels; the frame sits 3 left and 5 below the
             // body: 157, 161.
             ann().BarStartTick = std::int32_t(kNow - 1000);
             Players[2].BarDuration = 2000;
         },
         [] { DrawPlayerTimedBar(2); }, [&] { return timedBar(157, 161, 18); }},
        {"a timed bar at column 15 moves left to 474",
         [] {
             // 15 x 32 - 3 = 477 would run past 512, so the frame is moved left to 512 - 38 = 474;
             // started now, it has no fill.
             ann().X = 15;
             Players[2].BarStartTick = std::int32_t(kNow);
             Players[2].BarDuration = 2000;
         },
         [] { DrawPlayerTimedBar(2); }, [&] { return timedBar(474, 161, 0); }},
        {"resting and frozen; the resting frame on the top row is cut to start at row 0",
         [] {
             // RestFrame 3 takes the 32-wide cell at 96; it would start 8 above row 0, so 8 rows
             // are cut. The 40 x 40 frost starts 4 left and 4 above the body, so 4 rows are cut.
             ann().Y = 0;
             Players[2].Resting = 1;
             Players[2].Frozen = 1;
             RestFrame = 3;
         },
         [] { DrawPlayerStatus(2); },
         [] {
             return std::vector<Draw>{copy(picture(RESTING), {96, 8, 128, 32}, 188, 0),
                                      copy(picture(FROZEN), {0, 4, 40, 40}, 156, 0)};
         }},
        {"frozen on the bottom row is cut at 384",
         [] {
             // On row 11 the frost starts at 348, so 384 - 348 = 36 of its 40 rows remain.
             ann().Y = 11;
             Players[2].Frozen = 1;
         },
         [] { DrawPlayerStatus(2); },
         [] {
             return std::vector<Draw>{copy(picture(FROZEN), {0, 0, 40, 36}, 156, 348)};
         }},
        {"a rising item picture, 21 x 21, 16 above the tile less its rise",
         [] {
             PlayerRecord& p = ann();
             // A 32 x 32 item cell is stretched into a 21 x 21 box: 165..186 across and 139..160
             // down.
             p.FloatingTexts.resetToOne();
             p.FloatingTexts[0] = {1, 1, "", 5, 0, 9, -1, -1, 0, 0};
         },
         [] { DrawPlayerStatus(2); },
         [] {
             return std::vector<Draw>{stretch(ItemSurface, cell32(2, 1), {165, 139, 186, 160})};
         }},
        {"a normal NPC's health bar", [] { npcWithBar(3, 5, 4, 6); }, [] { DrawMapNpcHealthBar(3); },
         [] {
             // Border at 128 + 1 = 129 and 192 + 34 = 226; 50 of 100 fills 14 pixels set against
             // the right end: 130 + 28 - 14 = 144.
             return std::vector<Draw>{copy(picture(NPCHPBORDER), {0, 0, 30, 4}, 129, 226),
                                      copy(picture(HPMPBARS), {0, 0, 14, 2}, 144, 227)};
         }},
        {"a large NPC's health bar: 16 right and 30 lower", [] { npcWithBar(3, 6, 4, 6); },
         [] { DrawMapNpcHealthBar(3); },
         [] {
             // The large NPC's bar moves to 129 + 16 = 145 and 226 + 30 = 256.
             return std::vector<Draw>{copy(picture(NPCHPBORDER), {0, 0, 30, 4}, 145, 256),
                                      copy(picture(HPMPBARS), {0, 0, 14, 2}, 160, 257)};
         }},
        {"any non-zero Size is large, for the bar as for the body: 16 right and 30 lower",
         [] {
             // Size 2 puts the bar exactly where Size 1 does.
             Npcs[7].Size = 2;
             npcWithBar(3, 7, 4, 6);
         },
         [] { DrawMapNpcHealthBar(3); },
         [] {
             return std::vector<Draw>{copy(picture(NPCHPBORDER), {0, 0, 30, 4}, 145, 256),
                                      copy(picture(HPMPBARS), {0, 0, 14, 2}, 160, 257)};
         }},
        {"the own pet's health bar and resting mark",
         [] {
             // Own pet on tile (2, 2): border at 65, 98; 30 of 40 fills 28 x 0.75 = 21 pixels, at
             // 66 + 28 - 21 = 73. The resting mark comes from DrawPlayerStatus.
             PlayerRecord& p = Players[1];
             p.HasPet = 1;
             p.PetMap = 7;
             p.PetX = 2;
             p.PetY = 2;
             p.PetHP = 30;
             p.PetMaxHP = 40;
             p.PetResting = 1;
         },
         [] {
             DrawPetHealthBar(1);
             DrawPlayerStatus(1);
         },
         [] {
             return std::vector<Draw>{copy(picture(NPCHPBORDER), {0, 0, 30, 4}, 65, 98),
                                      copy(picture(HPMPBARS), {0, 0, 21, 2}, 73, 99),
                                      copy(picture(RESTING), {0, 0, 32, 32}, 92, 56)};
         }},
    });
}

TEST_F(CharacterDrawing, TimedBarsClearOneTickAfterTheirEnd)
{
    // Started exactly 2000 ms ago with a duration of 2000, so the bar is at its very end; BarLock
    // is set to show that it is cleared too.
    ann().BarStartTick = std::int32_t(kNow - 2000);
    Players[2].BarDuration = 2000;
    Players[2].BarLock = 1;
    MapNpcs[3].Num = 1;
    MapNpcs[3].BarStartTick = std::int32_t(kNow - 2000);
    MapNpcs[3].BarDuration = 2000;
    DrawPlayerTimedBar(2);
    DrawMapNpcTimerBar(3);
    EXPECT_EQ(Players[2].BarDuration, 2000) << "at its end the bar is still full";
    EXPECT_EQ(MapNpcs[3].BarDuration, 2000);

    // One tick later nothing is drawn, and the player's start, duration and lock, and the NPC's
    // start and duration, are all zeroed.
    clock_->advance(1);
    clearBackBuffer();
    DrawPlayerTimedBar(2);
    DrawMapNpcTimerBar(3);
    EXPECT_TRUE(drawn({}));
    EXPECT_EQ(std::tie(Players[2].BarStartTick, Players[2].BarDuration, Players[2].BarLock),
              std::make_tuple(0, std::int16_t(0), std::int16_t(0)));
    EXPECT_EQ(std::tie(MapNpcs[3].BarStartTick, MapNpcs[3].BarDuration), std::make_tuple(0, std::int16_t(0)));
}

TEST_F(CharacterDrawing, SpellAnimationsOnCastersAndTargetTiles)
{
    // Spells 1 to 4 are big animation 3; big cells are 96 x 96, so frame 2 spans 192..288 across
    // and row 3 spans 288..384 down.
    Spells[1] = {};
    Spells[1].AnimKind = 1; // big, offset None
    Spells[1].AnimNum = 3;
    Spells[2] = Spells[1];
    Spells[2].AnimOffset = 1; // Up
    Spells[3] = Spells[1];
    Spells[3].AnimOffset = 2; // Down
    Spells[4] = Spells[1];
    Spells[4].AnimOffset = 7; // counts as None
    Spells[5].AnimNum = 5;    // small
    Npcs[6].Size = 1;
    auto cast = [](int spell, int x, int y, int targetX = -1, int targetY = -1) {
        return [=] {
            PlayerRecord& p = ann();
            p.X = std::uint8_t(x);
            p.Y = std::uint8_t(y);
            p.SpellAnim = std::int16_t(spell);
            p.SpellAnimFrame = 2;
            p.SpellAnimX = std::int16_t(targetX);
            p.SpellAnimY = std::int16_t(targetY);
        };
    };
    // Frame 2 of animation 3, with its rows cut to top..bottom and its columns ending at right.
    auto big = [](int top, int bottom, int right = 288) { return Rect{192, 288 + top, right, 288 + bottom}; };
    auto onAnn = [] { DrawPlayerSpell(2, PlayerBodyPosition(2)); };
    // The caster's body at 160, 156 puts the cell 32 left and 32 up at 128, 124. At column 15 it
    // starts at 448 and keeps 512 - 448 = 64 columns; on row 11 it starts at 316 and keeps 384 -
    // 316 = 68 rows.
    runCases({
        {"big, None, caster on row 5: 32 left and 32 up, 96 x 96", cast(1, 5, 5), onAnn,
         [&] { return std::vector<Draw>{copy(BigSpellSurface, big(0, 96), 128, 124)}; }},
        {"big, None, caster on row 0: the lower 64 rows at y 0", cast(1, 5, 0), onAnn,
         [&] { return std::vector<Draw>{copy(BigSpellSurface, big(32, 96), 128, 0)}; }},
        {"big, Up, caster on row 1: rows 32..95", cast(2, 5, 1), onAnn,
         [&] { return std::vector<Draw>{copy(BigSpellSurface, big(32, 96), 128, 0)}; }},
        {"big, Down, caster on row 0: all rows 32 lower", cast(3, 5, 0), onAnn,
         [&] { return std::vector<Draw>{copy(BigSpellSurface, big(0, 96), 128, 32)}; }},
        {"an offset outside 0..2 counts as None", cast(4, 5, 5), onAnn,
         [&] { return std::vector<Draw>{copy(BigSpellSurface, big(0, 96), 128, 124)}; }},
        {"at x 448 cut to 64 columns", cast(1, 15, 5), onAnn,
         [&] { return std::vector<Draw>{copy(BigSpellSurface, big(0, 96, 256), 448, 124)}; }},
        {"at x 400 whole",
         [&] {
             // 13 x 32 + 16 - 32 = 400, and 400 + 96 = 496 stays within 512, so it is drawn whole.
             cast(1, 13, 5)();
             Players[2].XOffset = 16;
         },
         onAnn, [&] { return std::vector<Draw>{copy(BigSpellSurface, big(0, 96), 400, 124)}; }},
        {"at target tile column 15: x 448, cut to 64 columns", cast(1, 5, 5, 15, 4), onAnn,
         [&] { return std::vector<Draw>{copy(BigSpellSurface, big(0, 96, 256), 448, 96)}; }},
        {"near the left edge: the cell's left moves right", cast(1, 0, 5), onAnn,
         [&] {
             // On column 0 the cell would start at -32, so its left 32 columns are cut: 192 + 32 =
             // 224, drawn at 0.
             return std::vector<Draw>{copy(BigSpellSurface, {224, 288, 288, 384}, 0, 124)};
         }},
        {"on the bottom row the cell is cut at 384", cast(1, 5, 11), onAnn,
         [&] { return std::vector<Draw>{copy(BigSpellSurface, big(0, 68), 128, 316)}; }},
        {"small on the caster", cast(5, 5, 5), onAnn,
         [] { return std::vector<Draw>{copy(SpellSurface, cell32(2, 5), 160, 156)}; }},
        {"a large NPC's animation: 16 right and 16 down",
         [] {
             // The large NPC's body at 128, 188 plus 16 each way, less 32, gives 112, 172.
             MapNpcs[3].Num = 6;
             MapNpcs[3].Big = 1;
             MapNpcs[3].X = 4;
             MapNpcs[3].Y = 6;
             MapNpcs[3].SpellAnim = 1;
             MapNpcs[3].SpellAnimFrame = 2;
             MapNpcs[3].SpellAnimX = -1;
         },
         [] { DrawMapNpcSpell(3); }, [&] { return std::vector<Draw>{copy(BigSpellSurface, big(0, 96), 112, 172)}; }},
        {"spell 0, -1, 501 and a kind other than small or big draw nothing",
         [] {
             Spells[7].AnimKind = 2;
             Spells[7].AnimNum = 1;
         },
         [&] {
             // Spells 0, -1 and 501, and spell 7 with AnimKind 2, each draw nothing, even on a
             // caster in the middle of the view.
             for (int spell : {0, -1, 501, 7}) {
                 cast(spell, 5, 5)();
                 onAnn();
             }
         },
         [] { return std::vector<Draw>{}; }},
    });
}

TEST_F(CharacterDrawing, TheThreeByThreeViewMovesEverythingIntoTheMiddleCellAfterTheCuts)
{
    Spells[1].AnimKind = 1;
    Spells[1].AnimNum = 3;
    runCases({
        {"a body on row 11 is cut in view coordinates, then moved",
         [] {
             // With ScrlMaps 1 the body is first cut at 384 as in the single view, then moved by
             // 512, 384: 672, 740.
             ScrlMaps = 1;
             ann().Y = 11;
             Players[2].YOffset = 8;
         },
         [] { DrawPlayer(2); },
         [] {
             return std::vector<Draw>{copy(SpriteSurface, {96, 96, 128, 124}, 672, 740)};
         }},
        {"a big animation at a target tile lands in the middle cell, cut at the view's right",
         [] {
             // Target tile (15, 4): frame 0 at 448, 96 is cut to 64 columns, then moved to 960,
             // 480.
             ScrlMaps = 1;
             PlayerRecord& p = ann();
             p.SpellAnim = 1;
             p.SpellAnimX = 15;
             p.SpellAnimY = 4;
         },
         [] { DrawPlayerSpell(2, PlayerBodyPosition(2)); },
         [] {
             return std::vector<Draw>{copy(BigSpellSurface, {0, 288, 64, 384}, 960, 480)};
         }},
        {"a timed bar keeps its view clamp, then moves",
         [] {
             // The single view's clamp to 474, 161 is kept, then moved to 986, 545.
             ScrlMaps = 1;
             ann().X = 15;
             Players[2].BarStartTick = std::int32_t(kNow);
             Players[2].BarDuration = 2000;
         },
         [] { DrawPlayerTimedBar(2); },
         [] {
             return std::vector<Draw>{fill({986, 545, 1024, 546}, 0), fill({986, 545, 987, 549}, 0),
                                      fill({1023, 545, 1024, 549}, 0), fill({986, 549, 1024, 550}, 0)};
         }},
    });
}

TEST_F(CharacterDrawing, NamesOnNeighbourMapsInTheThreeByThreeView)
{
    // Ann on column 0 is 12 tiles away from the own player on column 12, so her name is looked for
    // on the right neighbour, which is map 7 again.
    auto view = [] {
        ScrlMaps = 1;
        Players[1].X = 12;
        Players[1].Y = 5;
        ann().X = 0;             // 12 tiles left of the own player: too far on the own map
        NeighbourMapNums[2] = 7; // the map continues into itself on the right
        NeighbourMaps[2].Revision = 1;
    };
    runCases({
        {"near the own player: the current map's cell",
         [] {
             // Nearby, the name lands in the middle cell: 164 + 512 = 676 and 140 + 384 = 524.
             ScrlMaps = 1;
             Players[1].X = 7;
             Players[1].Y = 5;
             ann();
         },
         [] { DrawPlayerNameAndGuild(2); }, [] { return std::vector<Draw>{text("Ann", 676, 524, PaletteColour(6))}; }},
        {"found on the right neighbour across the border: its cell", view, [] { DrawPlayerNameAndGuild(2); },
         [] { return std::vector<Draw>{text("Ann", 1028, 524, PaletteColour(6))}; }},
        {"a neighbour that is not loaded: no name",
         [&] {
             // Revision 0 marks the right neighbour as not loaded, so Ann is not found there.
             view();
             NeighbourMaps[2].Revision = 0;
         },
         [] { DrawPlayerNameAndGuild(2); }, [] { return std::vector<Draw>{}; }},
    });
}

TEST_F(CharacterDrawing, BadNumbersDrawNothingAndNeverFault)
{
    // Bars of a maximum of 0 or below draw their border only; a negative value no fill; a value above its
    // maximum fills the bar and no more.
    runCases({
        {"a guild mate with HP but a maximum of 0, and negative MP",
         [] {
             // MaxHP 0 draws the border only, and MP -5 draws no MP fill, although MaxMP is 50.
             PlayerRecord& p = ann();
             p.GuildName = Players[1].GuildName = "VEL";
             p.HP = 40;
             p.MaxHP = 0;
             p.MP = -5;
             p.MaxMP = 50;
         },
         [] { DrawPlayerStatus(2); },
         [] {
             return std::vector<Draw>{copy(ResourceSurface(HPMPBARSBORDER), {0, 0, 30, 6}, 161, 194)};
         }},
        {"an NPC with more HP than its maximum, and one with a negative maximum",
         [] {
             // NPC in slot 3 on (3, 6): border 97, 226; HP 500 of 100 is capped at the full 28
             // pixels from 98. Slot 4 on (4, 6), with a negative maximum, gets only its border at
             // 129.
             npcWithBar(3, 1, 3, 6).HP = 500;
             npcWithBar(4, 1, 4, 6).MaxHP = -100;
         },
         [] {
             DrawMapNpcHealthBar(3);
             DrawMapNpcHealthBar(4);
         },
         [] {
             return std::vector<Draw>{copy(ResourceSurface(NPCHPBORDER), {0, 0, 30, 4}, 97, 226),
                                      copy(ResourceSurface(HPMPBARS), {0, 0, 28, 2}, 98, 227),
                                      copy(ResourceSurface(NPCHPBORDER), {0, 0, 30, 4}, 129, 226)};
         }},
        {"a pet with a negative maximum",
         [] {
             // The pet's border at 1, 34 is tile (0, 0)'s place; a negative maximum draws no fill.
             PlayerRecord& p = ann();
             p.PetMap = 7;
             p.PetHP = 3;
             p.PetMaxHP = -3;
         },
         [] { DrawPetHealthBar(2); },
         [] {
             return std::vector<Draw>{copy(ResourceSurface(NPCHPBORDER), {0, 0, 30, 4}, 1, 34)};
         }},
        {"a timed bar that starts in the far future",
         [] {
             // A start a billion ms ahead leaves the frame alone at 157, 161 with no fill.
             ann().BarStartTick = std::int32_t(kNow + 1'000'000'000);
             Players[2].BarDuration = 1;
         },
         [] { DrawPlayerTimedBar(2); },
         [] {
             return std::vector<Draw>{fill({157, 161, 195, 162}, 0), fill({157, 161, 158, 165}, 0),
                                      fill({194, 161, 195, 165}, 0), fill({157, 165, 195, 166}, 0)};
         }},
        {"out-of-range players, slots and markers",
         {},
         [] {
             // Player index 0, index 7, -1 and 1 << 30, used as a player, slot or marker number,
             // must draw nothing and must not fault.
             for (int n : {0, 7, -1, 1 << 30}) {
                 DrawPlayer(n);
                 DrawPlayerPet(n);
                 DrawPlayerEmote(n);
                 DrawPlayerStatus(n);
                 DrawPlayerNameAndGuild(n);
                 DrawPetHealthBar(n);
                 DrawMapNpc(n);
                 DrawMapNpcSpell(n);
                 DrawMapNpcHealthBar(n);
                 DrawMapNpcTimerBar(n);
                 DrawMapNpcFloatingTexts(n);
                 DrawMapMarker(n);
             }
         },
         [] { return std::vector<Draw>{}; }},
    });
}

} // namespace
} // namespace velmora::test
