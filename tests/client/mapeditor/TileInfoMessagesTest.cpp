// "1a" and "1b": one cyan line on the action channel describing a tile of the current map, or its text with a
// password door's password deciphered, only while the editor is open; a tile off the map drops the message.
#include "client/codec/modEncryption.h"
#include "client/incoming/TileInfoMessages.h"
#include "tests/client/mapeditor/TileDialogFixture.h"

namespace velmora::test {
namespace {

TEST_F(TileDialogTest, TileInformationDescribesEveryKindFromTheMapCopy)
{
    enter();
    struct Case {
        TileRecord tile;
        std::string text; // the tile's text in the map copy
        std::string line;
    };
    const Case cases[] = {
        {{}, "", "Tile 4, 6 has no assigned attribute."},
        {{.Type = TileKindBlocked}, "", "Tile 4, 6 is blocking all movement."},
        {{.Type = TileKindWarp, .Data1 = 7, .Data2 = 3, .Data3 = 9, .Data4 = 12}, "",
         "Tile 4, 6 warps to: map 7, x 3, y 9 (requires level 12)"},
        {{.Type = TileKindWarp, .Data1 = 7, .Data2 = 3, .Data3 = 9, .Data4 = 0}, "", "Tile 4, 6 warps to: map 7, x 3, y 9"},
        {{.Type = TileKindItem, .Data1 = 9, .Data2 = 250}, "", "Tile 4, 6 contains item: 9 (Gold), value: 250"},
        {{.Type = TileKindNpcAvoid}, "", "Tile 4, 6 is blocking npc movement."},
        {{.Type = TileKindKeyDoor, .Data1 = 7, .Data2 = 1}, "",
         "Tile 4, 6 is locked. Key: 7 (Long SWORD), takes after unlock: yes"},
        {{.Type = TileKindKeyDoor, .Data1 = 0, .Data2 = 0}, "", "Tile 4, 6 is locked. Key: 0 (), takes after unlock: no"},
        {{.Type = TileKindKeyOpen, .Data1 = 3, .Data2 = 7}, "", "Tile 4, 6 opens a locked door at location 3, 7"},
        {{.Type = TileKindPasswordDoor, .Data1 = 1}, " sesame ", "Tile 4, 6 is locked. Password: sesame"},
        {{.Type = TileKindPasswordDoor, .Data1 = 1}, "  ", "Tile 4, 6 is locked. Password: (unknown)"},
        {{.Type = TileKindSprite, .Data1 = 42}, "", "Tile 4, 6 changes your sprite to #42 temporarily"},
        {{.Type = TileKindDamage, .Data1 = 30, .Data2 = 11}, "",
         "Tile 4, 6 causes 30 hp loss unless 'Red Potion' (item 11) is equipped"},
        {{.Type = TileKindDamage, .Data1 = 30, .Data2 = 0}, "", "Tile 4, 6 causes 30 hp loss"},
        {{.Type = TileKindHeal, .Data1 = 250}, "", "Tile 4, 6 heals 250 hp"},
        {{.Type = TileKindChest}, "", "Tile 4, 6 is a chest containing nothing."},
        {{.Type = TileKindChest, .Data1 = 2000, .Data4 = 5}, "", "Tile 4, 6 is a chest containing 'Last Sword'."},
        {{.Type = TileKindChest, .Data1 = 9, .Data2 = 7, .Data3 = 0, .Data4 = 500}, "",
         "Tile 4, 6 is a locked chest containing 500 'Gold'. Key: 7 (Long SWORD), takes after unlock: no"},
        {{.Type = TileKindItemHolder, .Data1 = 16}, "", "Tile 4, 6 is a item container. Size: 16"},
        {{.Type = TileKindItemHolder, .Data1 = 4, .Data2 = 3, .Data3 = 1}, "",
         "Tile 4, 6 is a locked item container. Key: 3 (Short Sword), takes after unlock: yes Size: 4"},
        {{.Type = TileKindBank}, "", ""},
    };
    for (const Case& c : cases) {
        CurrentMap.Tile(4, 6) = c.tile;
        CurrentMapExtra.TileText(4, 6) = c.text;
        const std::size_t before = chatLines().size();
        deliver("1a", {"4", "6"});
        const auto lines = chatLines();
        ASSERT_EQ(lines.size(), before + 1) << c.line;
        // An empty line keeps the colour it was added in, on its block.
        EXPECT_EQ(lines.back(), (ChatLine{c.line, 3, 7}));
    }
    // Off the map, the message is dropped.
    const std::size_t before = chatLines().size();
    deliver("1a", {"16", "6"});
    deliver("1b", {"4", "12", "x"});
    EXPECT_EQ(chatLines().size(), before);
}

TEST_F(TileDialogTest, TileTextShowsAPasswordDoorsPasswordDecipheredOnlyInTheEditor)
{
    const std::string cipher = BlockEncryptHex("sesame  ", CipherKey());
    CurrentMap.Tile(2, 3) = TileRecord{.Type = TileKindPasswordDoor, .Data1 = 1};
    CurrentMap.Tile(5, 3) = TileRecord{.Type = TileKindSign};
    CurrentMap.Tile(4, 6) = TileRecord{.Type = TileKindWarp, .Data1 = 7};
    // With the editor closed: "1a" adds nothing, "1b" shows the text as it came.
    deliver("1a", {"4", "6"});
    deliver("1b", {"2", "3", cipher});
    enter();
    deliver("1b", {"2", "3", cipher});
    deliver("1b", {"5", "3", "A sign"});        // no password door
    deliver("1b", {"2", "3", "not hex at all"}); // no cipher text
    const std::vector<ChatLine> expected = {{cipher, 3, 7},
                                            {"Tile 2, 3 is locked. Password: sesame", 3, 7},
                                            {"A sign", 3, 7},
                                            {"not hex at all", 3, 7}};
    EXPECT_EQ(chatLines(), expected);
}

} // namespace
} // namespace velmora::test
