/*
 * These tests cover the record caches, which are ini files in the program's "data" folder. Each
 * entry sits in section DATA under "N<key>" as scrambled text whose fields are split by Sep. The
 * Ensure functions write the files, Load reads them back into the global Npcs and Items tables,
 * and SaveMiscData2Record writes a single entry. Each test starts from a new program folder with
 * cleared tables, so no test sees another's records.
 */
#include "client/records/RecordCaches.h"

#include "client/codec/modEncryption.h"
#include "client/records/ContentRecords.h"
#include "client/records/modINI.h"
#include "platform/sys/Ini.h"
#include "platform/sys/Paths.h"
#include "tests/support/TempProgramFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

// The field separator byte inside an entry's unscrambled text.
const std::string Sep = "\xFE";

// A program folder with its "data" folder and freshly cleared tables.
struct CacheFolder : test::TempProgramFolder {
    CacheFolder()
    {
        // The tables are globals shared by every test, so they are cleared here as well as the
        // folder being made new.
        std::filesystem::create_directories(path() / "data");
        ClearNpcRecords();
        ClearItemRecords();
        ClearShopRecords();
    }
};

void putEntry(const char* file, int key, std::string plain)
{
    // Scrambled before storing, because Load reads entries in that form and skips text that is not
    // scrambled (see N11 below).
    PutIniString(platform::programPath(file), "DATA", "N" + std::to_string(key), ScrambleText(plain));
}

} // namespace

TEST(RecordCaches, ClearedShopLineHasEmptyTexts)
{
    CacheFolder folder;
    // The key comes first, then "0", then four empty text fields.
    EXPECT_EQ(MiscData3Line(3), "3" + Sep + "0" + Sep + Sep + Sep + Sep);
}

TEST(RecordCaches, FirstRunWritesEveryEntryAndOnlyMissingFilesAreWrittenAgain)
{
    CacheFolder folder;
    EnsureMiscData1();
    EnsureMiscData2();
    EnsureMiscData3();
    // Flushed before the existence checks, so that the checks see what was written rather than
    // writes still pending.
    platform::Ini::flush();
    for (const char* f : {"data/miscdata1.ini", "data/miscdata2.ini", "data/miscdata3.ini"})
        ASSERT_TRUE(platform::programFileExists(f)) << f;
    EXPECT_FALSE(GetIniString(platform::programPath("data/miscdata2.ini"), "DATA", "N2000").empty());
    // Key 2000 has an entry and 2001 has none, so the written keys stop at 2000.
    EXPECT_EQ(GetIniString(platform::programPath("data/miscdata2.ini"), "DATA", "N2001"), "");

    LoadMiscData2();
    EXPECT_EQ(Items[2000].Revision, 0);
    EXPECT_EQ(Items[2000].Name.trimmed(), "");

    // A changed record is not written again while its file exists; a deleted file is.
    Npcs[4].Revision = 9;
    // Only miscdata3 is deleted, so only that file may be rewritten, and the change to Npcs[4] is
    // not saved.
    std::filesystem::remove(folder.path() / "data/miscdata3.ini");
    EnsureMiscData1();
    EnsureMiscData3();
    platform::Ini::flush();
    EXPECT_TRUE(platform::programFileExists("data/miscdata3.ini"));
    ClearNpcRecords();
    LoadMiscData1();
    // Revision 0 shows that miscdata1 kept its first contents.
    EXPECT_EQ(Npcs[4].Revision, 0);
}

TEST(RecordCaches, RecordRoundTripsThroughItsEntry)
{
    CacheFolder folder;
    Items[5].Revision = 77;
    Items[5].Name = "Iron Sword";
    Items[5].Pic = 12;
    Items[5].Type = 1;
    Items[5].CarryOne = 1;
    Items[5].Data1 = -3;
    Items[5].Data2 = 100000;
    Items[5].Data3 = 7;
    Items[5].DataText = "4\xA7"
                        "5\xA7";
    Items[5].GuildReq = 2;
    SaveMiscData2Record(5);
    ClearItemRecords();
    LoadMiscData2();
    EXPECT_EQ(Items[5].Revision, 77);
    EXPECT_EQ(Items[5].Name.trimmed(), "Iron Sword");
    // The name is padded to 30 characters, while trimmed() gives back the text as it was set.
    EXPECT_EQ(Items[5].Name.padded().size(), 30u);
    EXPECT_EQ(Items[5].Pic, 12);
    EXPECT_EQ(Items[5].Data1, -3);
    EXPECT_EQ(Items[5].Data2, 100000);
    EXPECT_EQ(Items[5].DataText, "4\xA7"
                                 "5\xA7");
    EXPECT_EQ(Items[5].GuildReq, 2);
}

TEST(RecordCaches, DamagedOrForeignEntriesAreSkipped)
{
    CacheFolder folder;
    const char* file = "data/miscdata1.ini";
    // Fields after the key: revision 5, name "Rat", sprite 3, then 1, then attack text "Squeak".
    const std::string good = Sep + "5" + Sep + "Rat" + Sep + "3" + Sep + "1" + Sep + "Squeak" + Sep;
    putEntry(file, 1, "1" + good);                          // sound
    putEntry(file, 7, "9" + good);                          // names another record
    putEntry(file, 8, "8" + Sep + "5" + Sep + "Rat" + Sep); // too few fields
    putEntry(file, 9, "9" + Sep + "5" + Sep + "Rat" + Sep + "99999" + Sep + "1" + Sep + "x" + Sep); // sprite too big
    putEntry(file, 10, "1" + Sep + "2" + Sep + "3" + Sep + "4" + Sep + "300" + Sep + "x" + Sep);    // key mismatch
    PutIniString(platform::programPath(file), "DATA", "N11", "not a scramble");
    putEntry(file, 12, "1200" + good); // beyond the table
    LoadMiscData1();
    EXPECT_EQ(Npcs[1].Revision, 5);
    EXPECT_EQ(Npcs[1].Name.trimmed(), "Rat");
    EXPECT_EQ(Npcs[1].AttackSay.trimmed(), "Squeak");
    for (int k : {7, 8, 9, 10, 11, 12}) {
        EXPECT_EQ(Npcs[k].Revision, 0) << k;
        EXPECT_EQ(Npcs[k].Name.trimmed(), "") << k;
    }
    // A rejected entry leaves no part behind, so the sprite stays 0 rather than 99999.
    EXPECT_EQ(Npcs[9].Sprite, 0);
}

TEST(RecordCaches, EntriesAreFoundByTheirKeysAsAReadOfEachKeyFindsThem)
{
    CacheFolder folder;
    auto line = [](int k, const char* name) {
        std::string plain = std::to_string(k) + Sep + "1" + Sep + name + Sep + "0" + Sep + "0" + Sep + "x" + Sep;
        return ScrambleText(plain);
    };
    // Keys in any case count; a key with a leading zero names no entry; of two lines with one key the first
    // counts; the section name is found in any case too.
    folder.write("data/miscdata1.ini", "[data]\r\nn2=" + line(2, "Two") + "\r\nN03=" + line(3, "Three") +
                                           "\r\nN4=" + line(4, "First") + "\r\nN4=" + line(4, "Second") + "\r\n");
    // The file was written directly, outside PutIniString, so the Ini cache is cleared to make
    // Load read the new text.
    platform::Ini::clearCache();
    LoadMiscData1();
    EXPECT_EQ(Npcs[2].Name.trimmed(), "Two");
    EXPECT_EQ(Npcs[3].Name.trimmed(), "");
    EXPECT_EQ(Npcs[4].Name.trimmed(), "First");
}
