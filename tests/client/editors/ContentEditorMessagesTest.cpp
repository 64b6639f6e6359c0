// The messages of the shop, spell, pet type, weather, music, capture area and available-sprite editors: the index
// lists, what each edit message stores and which editor it opens with which caption, the sprite-change item, and
// a table of malformed messages that leave every table, edit copy and window as they were.
#include "client/editors/content/frmAvailableSprites.h"
#include "client/editors/content/frmGuildCaptureArea.h"
#include "client/editors/content/frmMusicEditor.h"
#include "client/editors/content/frmPetEditor.h"
#include "client/editors/content/frmShopEditor.h"
#include "client/editors/content/frmSpellEditor.h"
#include "client/editors/content/frmVirusEditor.h"
#include "client/editors/content/frmWeatherEditor.h"
#include "client/ui/social/frmSpriteChange2.h"
#include "tests/client/editors/EditorFixture.h"

namespace velmora::test {
namespace {

class ContentEditorMessagesTest : public EditorTest {
public:
    // The index-list messages all fill this one shared window.
    static frmIndex& index() { return platform::forms::get<frmIndex>(); }
    template <class W> static bool shown()
    {
        // isLoaded is checked first, so a window that was never loaded counts as not shown, and
        // get is only called on one that is loaded.
        return platform::forms::isLoaded<W>() && platform::forms::get<W>().isVisible();
    }
    // Builds the fields of an "0q" message: the shop number, name, two greetings and "1", then 8
    // trades of 16 fields, 133 in all; the first field of trade 2 is "5", which the edit test
    // reads back as Shops[3].Trade[2].GiveItem[1].
    static std::vector<std::string> shopFields(int n)
    {
        std::vector<std::string> f{std::to_string(n), "Armoury", "Hi", "Bye", "1"};
        for (int t = 1; t <= 8; ++t)
            for (int i = 0; i < 16; ++i)
                f.push_back(i == 0 && t == 2 ? "5" : "0");
        return f;
    }
};

TEST_F(ContentEditorMessagesTest, IndexListsShowEveryEntryOfTheirKind)
{
    // Names with blanks show how the list spells them: " Last " appears as "500: Last" and "
    // Harbour" as "3: Harbour", while an empty name still gives "12: ".
    Shops[500].Name = " Last ";
    Spells[4].Name = "Fireball";
    MusicAreas[3].Name = "  Harbour";
    WeatherGroups[255].Name = "Storm";
    CaptureAreas[12].Name = "";
    struct Row {
        const char* id;
        IndexKind kind;
        const bool* flag;
        int count;
        int probe;
        const char* line;
    };
    const std::vector<Row> table{
        {"0o", IndexKind::Shops, &ShopEditMode, ShopCount, 500, "500: Last"},
        {"0r", IndexKind::Spells, &SpellEditMode, SpellCount, 4, "4: Fireball"},
        {"6w", IndexKind::PetTypes, &PetEditMode, 3, 3, "3: Owl"},
        {"7d", IndexKind::MusicAreas, &MusicEditMode, MusicAreaCount, 3, "3: Harbour"},
        {"7j", IndexKind::CaptureAreas, &CaptureAreaEditMode, CaptureAreaCount, 12, "12: "},
        {"3x", IndexKind::WeatherGroups, &WeatherEditMode, WeatherGroupCount, 255, "255: Storm"},
    };
    for (const Row& row : table) {
        // The modes are cleared before each message, so the flag check proves that this message
        // set its own mode.
        ClearIndexModes();
        deliver(row.id);
        EXPECT_EQ(IndexListKind, row.kind) << row.id;
        EXPECT_TRUE(*row.flag) << row.id;
        EXPECT_EQ(index().lstIndex->ListCount(), row.count) << row.id;
        // List positions start at 0, so entry n sits at n - 1; the selection then starts at the
        // first entry.
        EXPECT_EQ(index().lstIndex->List(row.probe - 1), QString::fromLatin1(row.line)) << row.id;
        EXPECT_EQ(index().lstIndex->ListIndex(), 0) << row.id;
    }
    // Before any "6x" the pet type table is 0..1: one entry.
    ResetPetTypes();
    deliver("6w");
    EXPECT_EQ(index().lstIndex->ListCount(), 1);
    EXPECT_EQ(index().lstIndex->List(0), QStringLiteral("1: "));
}

TEST_F(ContentEditorMessagesTest, EditMessagesFillTheirCopyAndOpenTheEditorWithItsCaption)
{
    deliver("3w", {"7", "  Coast", "3", "300", "30", "2"});
    // The edit copy keeps the name exactly as sent, leading blanks included.
    EXPECT_EQ(WeatherEdit, (WeatherRecord{"  Coast", 3, 300, 30, 2}));
    EXPECT_EQ(WeatherGroups[7], WeatherRecord{}); // the table changes only on Ok
    frmWeatherEditor& weather = platform::forms::get<frmWeatherEditor>();
    EXPECT_TRUE(weather.isVisible());
    EXPECT_EQ(weather.Caption(), QStringLiteral("Weather Editor (weathergroup #7)"));
    EXPECT_EQ(weather.GetEditorIndex(), 7);
    // The rain label is the rest of the snow share: 30 gives 70%.
    EXPECT_EQ(weather.lblRainChance->text(), QStringLiteral("70%"));
    EXPECT_EQ(weather.lblSnowChance->text(), QStringLiteral("30%"));
    // An empty snow share reads 0 (a plain byte).
    deliver("3w", {"8", "Dry", "0", "5", "", "0"});
    EXPECT_EQ(WeatherEdit.Intensity, 0);
    EXPECT_EQ(weather.GetEditorIndex(), 8);

    deliver("7e", {"3", "  Harbour", "2", "1"});
    EXPECT_EQ(MusicAreaEdit, (MusicAreaRecord{"  Harbour", 2, 1}));
    frmMusicEditor& music = platform::forms::get<frmMusicEditor>();
    EXPECT_EQ(music.Caption(), QStringLiteral("Music Editor (music area #3)"));
    // The name box shows "Harbour" trimmed, while MusicAreaEdit keeps the leading blanks.
    EXPECT_EQ(music.txtName->Text(), QStringLiteral("Harbour"));

    deliver("7l", {"50", "North Keep"});
    EXPECT_EQ(CaptureAreaEdit.Name, "North Keep");
    frmGuildCaptureArea& area = platform::forms::get<frmGuildCaptureArea>();
    EXPECT_EQ(area.Caption(), QStringLiteral("Guild Capture Area Editor (Area #50)"));
    // Area 50 opens here, and the malformed table refuses 51, so 50 is the highest area accepted.
    EXPECT_EQ(area.GetEditorIndex(), 50);

    deliver("0q", shopFields(3));
    frmShopEditor& shop = platform::forms::get<frmShopEditor>();
    EXPECT_TRUE(shop.isVisible());
    EXPECT_EQ(shop.Caption(), QStringLiteral("Shop Editor (Shop #3)"));
    // Unlike weather, the shop message writes straight into Shops.
    EXPECT_EQ(Shops[3].Trade[2].GiveItem[1], 5);

    deliver("0t", {"4", "Fireball", "0", "3", "10", "1", "7", "1", "100", "20", "0", "2", "15"});
    EXPECT_EQ(platform::forms::get<frmSpellEditor>().Caption(), QStringLiteral("Spell Editor (Spell #4)"));

    deliver("7y", {"2", "Plague", "1", "4", "1", "30", "20"});
    EXPECT_EQ(platform::forms::get<frmVirusEditor>().Caption(), QStringLiteral("Virus Editor (Virus #2)"));
}

TEST_F(ContentEditorMessagesTest, PetTypeForEditingReadsItsGrowthStagesAndGrowsTheTable)
{
    // After the name come four fields, the stage count (2), one more field, then one pair per
    // stage, so stage 2 is (20, 42).
    deliver("6y", {"3", " Owl ", "4", "0", "7", "50", "2", "1", "10", "41", "20", "42"});
    const PetTypeRecord& owl = PetTypes[3];
    EXPECT_EQ(owl.Name.trimmed(), "Owl");
    EXPECT_EQ(owl.GrowthCount, 2);
    EXPECT_EQ(owl.Growth.last(), 2);
    EXPECT_EQ(owl.Growth[2], (PetGrowthEntry{20, 42}));
    EXPECT_EQ(owl.Str, PetStatMinimum); // raised on opening, in the record too
    frmPetEditor& e = platform::forms::get<frmPetEditor>();
    EXPECT_EQ(e.Caption(), QStringLiteral("Pet Editor (Pet Type #3)"));
    EXPECT_EQ(e.lblSTR->text(), QStringLiteral("5"));

    // No growth stage: one empty stage stays, so the editor has a stage 1; a type above the table grows it.
    deliver("6y", {"9", "Bat", "1", "5", "5", "10", "0", "0"});
    // Type 9 lies above the table, so the count grows to 9.
    EXPECT_EQ(PetTypeCount, 9);
    // Stages are numbered from 1, so a last index of 1 with GrowthCount 0 is the one empty stage
    // that is kept.
    EXPECT_EQ(PetTypes[9].Growth.last(), 1);
    EXPECT_EQ(PetTypes[9].GrowthCount, 0);
    EXPECT_EQ(e.lstGrowth->ListCount(), 1);
}

TEST_F(ContentEditorMessagesTest, SpriteChangeItemOpensTheChooserOnlyForItsOwnSlot)
{
    define(30, "Mirror", 17);
    define(31, "Rock", 1);
    me().Inv[5].Item = 30;
    me().Inv[6].Item = 31;
    me().Inv[7].Item = 2500; // a number outside the item table
    // Each slot is refused for its own reason: 6 holds the Rock, 7 an item number outside the
    // table, and 8 nothing; 0 and 101 are outside the inventory, and "x" is not a number.
    for (const char* slot : {"6", "7", "8", "0", "101", "x"}) {
        deliver("2h", {slot});
        EXPECT_FALSE(shown<frmSpriteChange2>()) << slot;
    }
    deliver("2h", {"5"});
    ASSERT_TRUE(shown<frmSpriteChange2>());
    // The chooser remembers the slot whose item opened it.
    EXPECT_EQ(platform::forms::get<frmSpriteChange2>().invNum(), 5);
}

TEST_F(ContentEditorMessagesTest, AvailableSpritesFillThenOpen)
{
    SpriteCount = 3;
    SpriteAvailable.recreate(3, 10);
    // With SpriteCount 3 the list covers sprites 0 to 3, four entries, one field each; "2f" only
    // fills the list and "2g" opens the window.
    deliver("2f", {"1", "0", "1", "0"});
    deliver("2g");
    frmAvailableSprites& w = platform::forms::get<frmAvailableSprites>();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.lstSprites->ListCount(), 4);
    EXPECT_EQ(w.lstSprites->List(0), QStringLiteral("sprite 0 is available"));
    EXPECT_EQ(w.lstSprites->List(1), QStringLiteral("sprite 1 is not"));
    // The check box reads 1, the same as sprite 0, which is available.
    EXPECT_EQ(w.chkAvailable->Value(), 1);
    // The bar's maximum equals SpriteCount, the highest sprite number.
    EXPECT_EQ(w.scrlSprite->maximum(), 3);
}

TEST_F(ContentEditorMessagesTest, MalformedMessagesLeaveEverythingAsItWas)
{
    // The values set here differ from the defaults, so any malformed message that wrote through
    // would show.
    WeatherGroups[7].Name = "Kept";
    WeatherEdit = WeatherRecord{"Edit", 1, 2, 3, 4};
    MusicAreaEdit = MusicAreaRecord{"Edit", 5, 1};
    CaptureAreaEdit.Name = "Edit";
    // Each row breaks one field: weather and music numbers 0 and 256, capture area 51, pet types
    // 1001 and -1, a stage count of 300, and shop 501 all fall outside their tables.
    const std::vector<std::pair<std::string, std::vector<std::string>>> table{
        {"3v", {"0", "X"}},
        {"3v", {"256", "X"}},
        {"3w", {"0", "X", "1", "1", "1", "1"}},
        {"3w", {"256", "X", "1", "1", "1", "1"}},
        {"3w", {"7", "X", "", "1", "1", "1"}},    // strict kind empty
        {"3w", {"7", "X", "1", "abc", "1", "1"}}, // strict chance no number
        {"3w", {"7", "X", "1", "40000", "1", "1"}},
        {"3w", {"7", "X", "300", "1", "1", "1"}},
        {"7e", {"0", "X", "1", "1"}},
        {"7e", {"256", "X", "1", "1"}},
        {"7e", {"3", "X", "", "1"}},
        {"7e", {"3", "X", "1", "2x"}},
        {"7l", {"0", "X"}},
        {"7l", {"51", "X"}},
        {"6y", {"1001", "X", "1", "5", "5", "10", "0", "0"}},
        {"6y", {"-1", "X", "1", "5", "5", "10", "0", "0"}},
        {"6y", {"3", "X", "1", "5", "5", "10", "2", "0", "10", "41"}}, // short of its second stage
        {"6y", {"3", "X", "1", "5", "5", "10", "300", "0"}},
        {"0q", {"501"}},
    };
    // Copies are taken before any message, and every row is compared against them, so each row
    // must leave things exactly as they were.
    const auto groups = WeatherGroups;
    const auto pets = PetTypes;
    const auto count = PetTypeCount;
    const auto shops = Shops;
    for (const auto& [id, fields] : table) {
        deliver(id, fields);
        EXPECT_TRUE(WeatherGroups == groups && WeatherEdit == (WeatherRecord{"Edit", 1, 2, 3, 4}) &&
                    MusicAreaEdit == (MusicAreaRecord{"Edit", 5, 1}) && CaptureAreaEdit.Name == "Edit" &&
                    PetTypes == pets && PetTypeCount == count && Shops == shops)
            << id << " " << fields[0];
    }
    // No editor window was opened by any of the rows.
    for (bool open : {shown<frmWeatherEditor>(), shown<frmMusicEditor>(), shown<frmGuildCaptureArea>(),
                      shown<frmPetEditor>(), shown<frmShopEditor>()})
        EXPECT_FALSE(open);
    // The same id with a valid number does rename the group, keeping its blanks, so the refusals
    // above came from the bad fields.
    deliver("3v", {"7", " Renamed "});
    EXPECT_EQ(WeatherGroups[7].Name, " Renamed ");
}

} // namespace
} // namespace velmora::test
