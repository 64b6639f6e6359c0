// The shared test fixtures themselves: the temporary program folder and golden files.
#include "platform/sys/Ini.h"
#include "platform/sys/Paths.h"
#include "tests/support/Golden.h"
#include "tests/support/TempProgramFolder.h"

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace fs = std::filesystem;
namespace velmora {
namespace {

using test::TempProgramFolder;

TEST(TempProgramFolder, GivesEachTestItsOwnFolderRegistryAndSettingsCache)
{
    // The setting is saved so the check after the scope can show that the folder object puts
    // VELMORA_HOME back, or leaves it unset, when it is destroyed.
    const char* before = std::getenv("VELMORA_HOME");
    const std::string saved = before ? before : "<unset>";
    fs::path first;
    {
        TempProgramFolder home;
        first = home.path();
        EXPECT_EQ(platform::programFolder(), home.path());
        EXPECT_EQ(std::getenv("VELMORA_REGISTRY"), home.registryFile().native());
        // This value must not show up in the next folder's read below, which shows that the
        // settings cache does not carry entries from one folder to the next.
        ASSERT_TRUE(platform::Ini::putString(platform::programPath("data.ini"), "S", "k", "first"));
    }
    // The whole folder is deleted along with the object.
    EXPECT_FALSE(fs::exists(first));
    const char* after = std::getenv("VELMORA_HOME");
    EXPECT_EQ(after ? after : "<unset>", saved);

    TempProgramFolder next;
    EXPECT_NE(next.path(), first);
    EXPECT_EQ(platform::Ini::getString(platform::programPath("data.ini"), "S", "k", "none"), "none");
}

TEST(Golden, ADifferenceWritesTheActualFileAndNamesBoth)
{
    TempProgramFolder home;
    const fs::path expected = home.file("golden/out.txt");
    home.write("golden/out.txt", "line one\nline two\n");

    EXPECT_TRUE(test::matchesGoldenFile(expected, "line one\nline two\n"));
    // A mismatch writes the actual text beside the golden file, with .actual put before the
    // extension. Its message names both paths and the first differing offset: "line one\n" is 9
    // bytes and "line " 5 more, so at byte 14 't' and '2' part.
    const auto result = test::matchesGoldenFile(expected, "line one\nline 2\n");
    ASSERT_FALSE(result);
    const fs::path actual = home.file("golden/out.actual.txt");
    EXPECT_EQ(home.read("golden/out.actual.txt"), "line one\nline 2\n");
    const std::string message = result.message();
    EXPECT_NE(message.find(expected.native()), std::string::npos) << message;
    EXPECT_NE(message.find(actual.native()), std::string::npos) << message;
    EXPECT_NE(message.find("byte 14"), std::string::npos) << message;

    EXPECT_TRUE(test::matchesGoldenFile(expected, "line one\nline two\n"));
    EXPECT_FALSE(fs::exists(actual)); // a passing run clears what a failing one left
    // A missing golden file counts as a mismatch, and its actual file is still written.
    EXPECT_FALSE(test::matchesGoldenFile(home.file("golden/missing.txt"), "x"));
    EXPECT_TRUE(fs::exists(home.file("golden/missing.actual.txt")));
}

TEST(Golden, AGoldenFileOfTheSourceTreeGetsItsActualOutputInTheBuildFolder)
{
    TempProgramFolder source, build;
    const auto setting = [](const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    // Both settings are put back in the loop below; the checks in between are EXPECTs, which do
    // not return early, so the restore always runs.
    const auto savedSource = setting("VELMORA_SOURCE_DIR"), savedBuild = setting("VELMORA_BINARY_DIR");
    ::setenv("VELMORA_SOURCE_DIR", source.path().c_str(), 1);
    ::setenv("VELMORA_BINARY_DIR", build.path().c_str(), 1);
    source.write("tests/x/golden/out.txt", "kept");
    EXPECT_FALSE(test::matchesGoldenFile(test::sourcePath("tests/x/golden/out.txt"), "changed"));
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    EXPECT_FALSE(test::matchesGoldenImage(test::sourcePath("tests/x/golden/shot.png"), image));
    for (const auto* name : {"SOURCE", "BINARY"}) {
        const std::string key = std::string("VELMORA_") + name + "_DIR";
        // The first letter is enough to tell the two names apart.
        const auto& saved = name[0] == 'S' ? savedSource : savedBuild;
        if (saved)
            ::setenv(key.c_str(), saved->c_str(), 1);
        else
            ::unsetenv(key.c_str());
    }
    EXPECT_FALSE(fs::exists(source.file("tests/x/golden/out.actual.txt")));
    EXPECT_FALSE(fs::exists(source.file("tests/x/golden/shot.actual.png")));
    // For a golden file inside the source tree, the actual output goes under golden-actual in the
    // build folder, at the same relative path, and nothing is written into the source tree.
    EXPECT_EQ(build.read("golden-actual/tests/x/golden/out.actual.txt"), "changed");
    EXPECT_TRUE(fs::exists(build.file("golden-actual/tests/x/golden/shot.actual.png")));
}

TEST(Golden, ImagesAreComparedPixelByPixel)
{
    TempProgramFolder home;
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    const fs::path expected = home.file("shot.png");
    fs::create_directories(expected.parent_path());
    ASSERT_TRUE(image.save(QString::fromStdString(expected.native()), "PNG"));

    EXPECT_TRUE(test::matchesGoldenImage(expected, image));
    // Changing one channel by one unit at a single pixel is enough to fail, and the message gives
    // that pixel's coordinates.
    image.setPixel(2, 1, qRgb(10, 20, 31));
    const auto result = test::matchesGoldenImage(expected, image);
    ASSERT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("(2, 1)"), std::string::npos) << result.message();
    QImage written(QString::fromStdString(home.file("shot.actual.png").native()));
    EXPECT_EQ(written.pixel(2, 1), qRgb(10, 20, 31));
    // A 3 by 3 crop of the 4 by 3 image fails on its size, even though every remaining pixel
    // matches.
    EXPECT_FALSE(test::matchesGoldenImage(expected, image.copy(0, 0, 3, 3)));
}

} // namespace
} // namespace velmora
