// Fixed-length texts and the record tables: padding, cutting, trimming, and what an index outside the
// bounds does.
#include "client/records/FixedText.h"
#include "client/records/RecordTable.h"

#include <gtest/gtest.h>
#include <string>

namespace velmora {
namespace {

TEST(FixedText, StoresExactlyItsLengthAndReadsTrimmed)
{
    // stored is assigned to a 20-character text, padded is the full 20-character form, and trimmed
    // is what remains without the blanks at either end.
    struct Case {
        std::string stored;
        std::string padded;
        std::string trimmed;
    };
    const Case cases[] = {
        {"", std::string(20, ' '), ""},
        {"Town", "Town" + std::string(16, ' '), "Town"},
        {"  Old Mill  ", "  Old Mill  " + std::string(8, ' '), "Old Mill"},
        // A 21-character map name loses its last character.
        {"The Northern Outpost!", "The Northern Outpost", "The Northern Outpost"},
        {std::string(20, ' '), std::string(20, ' '), ""},
        // cp1252 bytes (é, þ, í) are kept as single bytes, never re-encoded.
        {"Caf\xE9 \xFE\xED", "Caf\xE9 \xFE\xED" + std::string(13, ' '), "Caf\xE9 \xFE\xED"},
    };
    for (const Case& c : cases) {
        // A fresh text for each case, so no earlier case's content can show through.
        FixedText<20> text;
        text = c.stored;
        EXPECT_EQ(text.padded(), c.padded) << c.stored;
        EXPECT_EQ(text.padded().size(), 20u);
        EXPECT_EQ(text.trimmed(), c.trimmed) << c.stored;
        // isBlank holds exactly when the trimmed form is empty, as in the all-blank case.
        EXPECT_EQ(text.isBlank(), c.trimmed.empty()) << c.stored;
    }
}

TEST(FixedText, FreshAndBlankedReadEmptyAndCompareTrimmed)
{
    FixedText<30> name;
    EXPECT_EQ(name.padded(), std::string(30, ' '));
    name = "Sword";
    // Both sides are compared trimmed, so surrounding blanks do not matter.
    EXPECT_TRUE(name.sameTextAs(" Sword  "));
    EXPECT_FALSE(name.sameTextAs("sword")); // case counts
    name.blank();
    EXPECT_TRUE(name.isBlank());
    EXPECT_EQ(name.trimmed(), "");
}

TEST(TrimBlanks, RemovesOnlyBlanksAtBothEnds)
{
    EXPECT_EQ(trimBlanks("  a b  "), "a b");
    EXPECT_EQ(trimBlanks("   "), "");
    EXPECT_EQ(trimBlanks("\ta\t"), "\ta\t"); // tabs are not blanks
}

TEST(FixedTable, IndexesFromItsFirstNumberAndIgnoresOthers)
{
    // Valid indexes are 1 to 3; the table holds three entries.
    FixedTable<int, 1, 3> table;
    table[1] = 10;
    table[3] = 30;
    EXPECT_EQ(table[1], 10);
    EXPECT_EQ(table[3], 30);
    // 1 << 40 makes sure that a wide index is not cut down into the valid range. A write outside
    // the range is lost, and a read gives 0.
    for (long long outside : {0LL, 4LL, -1LL, 1LL << 40}) {
        table[outside] = 99; // lost
        EXPECT_EQ(table[outside], 0) << outside;
        EXPECT_FALSE(table.contains(outside));
    }
    EXPECT_EQ(table[1], 10);
    EXPECT_EQ(table[2], 0);
    EXPECT_EQ(table[3], 30);
}

TEST(Table, StartsEmptyAndChangesSizeOnlyWithinItsCap)
{
    // With First = 1, an empty table reports last() as 0, which is First - 1, and reads 0 at index
    // 1.
    Table<int, 1> table;
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.last(), 0);
    EXPECT_EQ(table[1], 0);

    // A size above the cap returns false and leaves the table as it was.
    EXPECT_FALSE(table.recreate(11, 10));
    EXPECT_TRUE(table.empty());
    ASSERT_TRUE(table.recreate(3, 10));
    table[3] = 7;

    // Growth keeps the contents; beyond the cap nothing changes.
    EXPECT_FALSE(table.growTo(11, 10));
    EXPECT_EQ(table.last(), 3);
    ASSERT_TRUE(table.growTo(5, 10));
    EXPECT_EQ(table.last(), 5);
    EXPECT_EQ(table[3], 7);
    EXPECT_TRUE(table.growTo(2, 10)); // never shrinks
    EXPECT_EQ(table.last(), 5);

    // append returns the new entry's index. Once the cap is reached it returns First - 1 and the
    // size stays 6.
    EXPECT_EQ(table.append(6), 6);
    EXPECT_EQ(table.append(6), 0); // full: First - 1
    EXPECT_EQ(table.last(), 6);

    // Recreating drops the old contents, and entries beyond the new size read 0.
    ASSERT_TRUE(table.recreate(2, 10));
    EXPECT_EQ(table[2], 0); // recreated fresh
    EXPECT_EQ(table[3], 0);
    table.resetToOne();
    EXPECT_EQ(table.size(), 1);
}

TEST(TileGrid, WalksColumnsWithinRowsAndIgnoresOutsideTiles)
{
    TileGrid<int> grid;
    grid(3, 2) = 5;
    // Tiles run row by row, 16 to a row: (3, 2) is index 3 + 16 * 2 = 35, and index 191 = 15 + 16
    // * 11 is the last of 192 tiles.
    EXPECT_EQ(grid.atIndex(3 + 16 * 2), 5);
    grid.atIndex(191) = 9;
    EXPECT_EQ(grid(15, 11), 9);
    // Each coordinate lies just outside the 16 by 12 grid, so the write is lost and the read gives
    // 0.
    for (auto [x, y] : {std::pair{16, 0}, std::pair{0, 12}, std::pair{-1, 0}, std::pair{0, -1}}) {
        grid(x, y) = 1;
        EXPECT_EQ(grid(x, y), 0) << x << "," << y;
    }
    grid.atIndex(192) = 1;
    EXPECT_EQ(grid.atIndex(192), 0);
    EXPECT_EQ(grid(0, 0), 0);
}

} // namespace
} // namespace velmora
