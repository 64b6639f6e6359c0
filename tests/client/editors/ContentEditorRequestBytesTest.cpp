// The exact bytes of the shop, weather, capture-area, music, spell, available-sprite and map-editor requests,
// against one golden file; the layouts' promises that a golden file would hide are checked apart.
#include "client/net/modClientTCP.h"
#include "tests/client/RequestGolden.h"
#include "tests/client/editors/EditorFixture.h"
#include "tests/support/CommaDecimalLocale.h"

namespace velmora::test {
namespace {

// Adds nothing to EditorTest: the send functions write into the fixture's server_, which these
// tests read through requestGoldenEntry, sentSince and received().
class ContentEditorRequestBytesTest : public EditorTest {};

TEST_F(ContentEditorRequestBytesTest, EveryRequestMatchesTheGoldenBytes)
{
    std::string golden;
    // Each entry is made by requestGoldenEntry from a label and one send call, and entries are
    // appended in call order, so reordering these calls changes the text compared with the golden
    // file at the end.
    const auto add = [&](const std::string& name, const std::function<void()>& send) {
        golden += requestGoldenEntry(server_, name, send);
    };
    add("request shop 3", [] { SendRequestEditShop(3); });
    add("local weather", [] { SendRequestWeather(); });
    add("request the weather groups", [] { SendRequestEditWeather(); });
    add("request the capture areas", [] { SendRequestEditGuildCaptureArea(); });
    add("request the music areas", [] { SendRequestEditMusic(); });
    add("request the spells, enciphered", [] { SendRequestEditSpell(); });
    add("request the available sprites, enciphered", [] { SendRequestEditAvailableSprites(); });
    add("open the map editor", [] { SendRequestEditMap(); });

    // Shop 500 is reset to a default-constructed ShopRecord, so its bytes depend only on
    // ShopRecord's defaults.
    Shops[500] = ShopRecord{};
    add("save shop 500, every slot empty", [] { SendSaveShop(500); });
    ShopRecord& shop = Shops[3];
    // The names carry leading and trailing spaces so the golden bytes show how the save treats
    // them; the window tests expect the shop name to go out trimmed.
    shop.Name = " Armoury ";
    shop.JoinSay = "  Welcome ";
    shop.LeaveSay = "Bye";
    shop.RepairsItems = 1;
    ShopTradeSlot& first = shop.Trade[1];
    // Offers 1 to 3 of slot 1 mix filled and empty values: offer 2 gives nothing (item 0, amount
    // 0) but gets 3 of item 9, and offer 3 gives 2 of item 7 and gets nothing.
    const int give[] = {5, 0, 7}, giveValue[] = {1, 0, 2}, get[] = {1, 9, 0}, getValue[] = {100, 3, 0};
    for (int k = 1; k <= 3; ++k) {
        first.GiveItem[k] = give[k - 1];
        first.GiveValue[k] = giveValue[k - 1];
        first.GetItem[k] = get[k - 1];
        first.GetValue[k] = getValue[k - 1];
    }
    first.MinLevel = 10;
    first.MaxPlayerLevel = 20;
    // Slot 8 is the last of the eight trade slots. PayKind 1 with Price 4.5 is the real-money
    // case, and the window test finds that price as the last of the slot's sixteen fields.
    ShopTradeSlot& paid = shop.Trade[8];
    paid.GetItem[1] = 12;
    paid.GetValue[1] = 1;
    paid.PayKind = 1;
    paid.Price = 4.5;
    {
        const CommaDecimalLocale german; // a comma locale must not change the price
        // This fails rather than skips when the comma locale cannot be set, and kMissing names
        // why, so the price check is never lost without notice.
        ASSERT_TRUE(german.active()) << CommaDecimalLocale::kMissing;
        // This entry is sent inside the locale's scope; the locale object ends at the closing
        // brace, so every later entry is built without it.
        add("save shop 3, a trade in slot 1 and a real-money price in slot 8", [] { SendSaveShop(3); });
    }

    // The last of the five values is the one the save leaves out: the weather window test sends
    // index, name, 7, 5 and 150 for the record {"Odd", 7, 5, 150, 0}.
    WeatherGroups[7] = WeatherRecord{" Coast ", 2, 300, 30, 1};
    add("save weather group 7: the state byte stays home", [] { SendSaveWeather(7); });
    CaptureAreas[50].Name = " North Keep ";
    add("save capture area 50", [] { SendSaveGuildCaptureArea(50); });
    // The record holds a name, a music number and a loop flag, in the order the music window test
    // stores {"Harbour", 200, 1}.
    MusicAreas[255] = MusicAreaRecord{"Harbour ", 12, 1};
    add("save music area 255", [] { SendSaveMusic(255); });

    SpellRecord& spell = Spells[4];
    spell.Name = " Fireball ";
    spell.ClassReq = 2;
    spell.LevelReq = 15;
    spell.MagiReq = 30;
    spell.AnimKind = 1;
    spell.AnimOffset = 3;
    spell.Sound = 7;
    spell.Type = 1;
    spell.Delay = 1000;
    // A negative Data1 puts a minus sign through the enciphered save.
    spell.Data1 = -25;
    spell.Data2 = 2;
    spell.AnimNum = 11;
    spell.MpCost = 40;
    add("save spell 4, enciphered", [] { SendSaveSpell(4); });

    // Fields run from sprite 0 to SpriteCount inclusive, so a count of 0 gives only index 0's
    // flag, and the count of 4 below gives five fields.
    SpriteCount = 0;
    SpriteAvailable.recreate(0, 10);
    SpriteAvailable[0] = 1;
    add("available sprites with SpriteCount 0: one field", [] { SendSaveAvailableSprites(); });
    SpriteCount = 4;
    // The table is rebuilt up to index 4. Flags at 2 and 4 make the five fields 0, 0, 1, 0 and 1.
    SpriteAvailable.recreate(4, 10);
    SpriteAvailable[2] = 1;
    SpriteAvailable[4] = 1;
    add("available sprites 0 to 4", [] { SendSaveAvailableSprites(); });

    // All entries are compared at once against the stored text, which sourcePath locates in the
    // source tree.
    EXPECT_TRUE(matchesGoldenFile(sourcePath("tests/client/editors/golden/content_editor_requests.txt"), golden));
}

TEST_F(ContentEditorRequestBytesTest, LayoutsHoldTheirFieldCountsAndBlockLengths)
{
    // Only the bytes after this point are searched below, so earlier traffic cannot move the '*'
    // that is found.
    const std::size_t before = server_.received().size();
    Shops[1] = ShopRecord{};
    SendSaveShop(1);
    SendRequestEditSpell();
    SendRequestEditAvailableSprites();
    const auto messages = sentSince(server_);
    // Exactly one message per call, in call order, so indexes 0 to 2 are the shop, the spell
    // request and the sprites request.
    ASSERT_EQ(messages.size(), 3u);
    // Five shop fields and sixteen per trade slot, as the shop's edit message carries them.
    EXPECT_EQ(messages[0].fields.size(), 5u + 8u * 16u);
    EXPECT_TRUE(messages[1].enciphered);
    EXPECT_EQ(messages[2].id, "REQUESTEDITAVSPRITES");
    const std::string wire = server_.received().substr(before);
    // The spell request's digit count is the number of bytes strictly between the first '*' and
    // the next '\xED' byte. The sprites request's count runs from that byte to the following one,
    // less the byte itself and one more character.
    const std::size_t spellStart = wire.find('*');
    ASSERT_NE(spellStart, std::string::npos);
    const std::size_t spellEnd = wire.find('\xED', spellStart);
    const std::size_t spritesEnd = wire.find('\xED', spellEnd + 1);
    // 17 characters make three 16-character blocks, 21 make four: 48 and 64 hexadecimal digits.
    EXPECT_EQ(spellEnd - spellStart - 1, 48u);
    EXPECT_EQ(spritesEnd - spellEnd - 2, 64u);
}

// A sprite the table does not hold (SpriteCount above what the server sent) goes out as 0, never as garbage.
TEST_F(ContentEditorRequestBytesTest, AvailableSpritesBeyondTheTableSendZero)
{
    // The table is rebuilt only up to index 1, while SpriteCount 3 asks for indexes 0 to 3, so
    // indexes 2 and 3 lie outside it.
    SpriteCount = 3;
    SpriteAvailable.recreate(1, 10);
    SpriteAvailable[1] = 1;
    SendSaveAvailableSprites();
    const auto messages = sentSince(server_);
    ASSERT_EQ(messages.size(), 1u);
    // There are four fields, one per index from 0 to 3: index 1's flag, 0 for the unset index 0,
    // and 0 for indexes 2 and 3, which lie outside the table.
    EXPECT_EQ(messages[0].fields, (std::vector<std::string>{"0", "1", "0", "0"}));
}

} // namespace
} // namespace velmora::test
