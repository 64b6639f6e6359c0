/*
 * Tests LoadOptions and SaveOptions against a temporary program folder whose options file sits
 * under "data". A test builds an OptionsFolder and, when it saves, first makes itself player 1
 * through BecomePlayer, because the saved section is named after that player. It seeds or reads
 * keys with PutIniString and GetIniString on OptionsFile() and checks the global option values.
 * The cases cover defaults for a missing section, lenient number reading with byte truncation, the
 * deferred scrolling-maps choice, the full set of keys a save writes, and a name that would
 * otherwise break the file's section lines.
 */
#include "client/core/LayerHooks.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modINI.h"
#include "client/records/modOptions.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Ini.h"
#include "tests/support/TempProgramFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace velmora;

namespace {

// A program folder as start-up leaves it: the options file lives in "data".
struct OptionsFolder : test::TempProgramFolder {
    // Hooks are installed and the "data" folder is created before any options are loaded or saved
    // there.
    OptionsFolder()
    {
        InstallLayerHooks();
        std::filesystem::create_directories(path() / "data");
    }
};

// ASSERT_TRUE inside a void helper returns only from the helper, so a failed table creation does
// not stop the calling test.
void BecomePlayer(std::string_view name)
{
    ASSERT_TRUE(CreatePlayerTable(1, 10));
    MyIndex = 1;
    AssignPlayerName(1, name);
}

} // namespace

TEST(Options, CharacterWithoutSectionGetsTheDefaults)
{
    OptionsFolder folder;
    MsgBarOpen = false;
    LoadOptions("Newcomer");
    EXPECT_EQ(PlaySFX, 0);         // sound on
    EXPECT_EQ(PlayMusicOption, 0); // music on
    EXPECT_EQ(MusicVolume, 100);
    EXPECT_EQ(SwearFilter, 1);
    for (auto f : ChatFilter)
        EXPECT_EQ(f, 1);
    EXPECT_EQ(FPSDelay, 4); // the default 10 is read as 4
    EXPECT_TRUE(MsgBarOpen);
    EXPECT_EQ(platform::forms::get<frmMainVelmora>().picMessageTab->x(), 0);
}

TEST(Options, FrameDelayAndLenientNumbers)
{
    OptionsFolder folder;
    struct Case {
        const char* stored;
        std::int32_t delay;
    };
    // A byte: a stored value beyond it keeps its low eight bits, like every byte key, before 10 becomes 4.
    for (const Case c : {Case{"10", 4}, Case{"8", 8}, Case{"0", 0}, Case{"300", 44}, Case{"-1", 255}, Case{"266", 4}}) {
        // Traced: 300 keeps its low eight bits as 44, -1 becomes 255, and 266 becomes 10, which
        // then turns into 4 like a stored 10.
        PutIniString(OptionsFile(), "Hero", "FPSDelay", c.stored);
        LoadOptions("Hero");
        EXPECT_EQ(FPSDelay, c.delay) << c.stored;
    }
    // Spaces around a number are accepted, and MEPos keeps 123456, so it is not truncated to a
    // byte.
    PutIniString(OptionsFile(), "Hero", "ShowFPS", " 1 ");
    PutIniString(OptionsFile(), "Hero", "DBodies", "yes");
    PutIniString(OptionsFile(), "Hero", "MEPos", "123456");
    LoadOptions("Hero");
    EXPECT_EQ(ShowFPS, 1);
    EXPECT_EQ(DBodies, 0); // not a number reads as 0
    EXPECT_EQ(MEPos, 123456);
}

TEST(Options, TheInventoryStyleIsTheGridOrTheListWhateverTheFileHolds)
{
    OptionsFolder folder;
    struct Case {
        const char* stored;
        std::uint8_t style;
    };
    // Only a value whose low eight bits are 1 gives style 1: 257 does, while 2, 255 and -1 all
    // give 0.
    for (const Case c : {Case{"1", 1}, Case{"0", 0}, Case{"2", 0}, Case{"255", 0}, Case{"-1", 0}, Case{"257", 1}}) {
        PutIniString(OptionsFile(), "Hero", "InvStyle", c.stored);
        LoadOptions("Hero");
        EXPECT_EQ(InvStyle, c.style) << c.stored;
    }
}

TEST(Options, ScrollingMapsChoiceTakesEffectAtTheNextLoad)
{
    OptionsFolder folder;
    BecomePlayer("Hero");
    LoadOptions("Hero");
    ASSERT_EQ(ScrlMaps, 0);
    ScrlMapsNext = 1; // ticked in the options window
    // The save writes ScrlMapsNext under the ScrlMaps key but leaves the live ScrlMaps alone until
    // the next load.
    SaveOptions();
    EXPECT_EQ(ScrlMaps, 0);
    EXPECT_EQ(GetIniString(OptionsFile(), "Hero", "ScrlMaps"), "1");
    LoadOptions("Hero");
    EXPECT_EQ(ScrlMaps, 1);
}

TEST(Options, SaveWritesEveryKeyAndMessageBarState)
{
    OptionsFolder folder;
    BecomePlayer("Hero");
    LoadOptions("Hero");
    MusicVolume = 55;
    ChatFilter[8] = 0;
    MsgBarOpen = false;
    SaveOptions();
    for (const char* key : {"Names",       "ShowFPS",     "hideGuildBars", "MsgDisplay",       "InvStyle", "ChatWindow",
                            "PlaySFX",     "PlayMusic",   "MusicVolume",   "ShowBroadcast",    "FPSDelay", "HideDamage",
                            "SwearFilter", "DBodies",     "NoFootprints",  "HideMapOwnerTags", "EquipDur", "ScrlMaps",
                            "ChatFilter0", "ChatFilter8", "MsgBarOpen"})
        EXPECT_FALSE(GetIniString(OptionsFile(), "Hero", key).empty()) << key;
    EXPECT_EQ(GetIniString(OptionsFile(), "Hero", "MusicVolume"), "55");
    EXPECT_EQ(GetIniString(OptionsFile(), "Hero", "ChatFilter8"), "0");
    EXPECT_EQ(GetIniString(OptionsFile(), "Hero", "MsgBarOpen"), "0");
    EXPECT_EQ(GetIniString(OptionsFile(), "Hero", "PetHotkeys"), ""); // written by its own box only
}

TEST(Options, HostileNameCannotBreakTheSectionLines)
{
    OptionsFolder folder;
    // The name holds a "]", a carriage return and a line feed, any of which could end the section
    // header or start a new one.
    BecomePlayer("Evil]\r\n[Hero");
    LoadOptions("Evil]\r\n[Hero");
    SaveOptions();
    // The file is flushed so the bytes read straight from disk include the save.
    platform::Ini::flush();
    const auto bytes = folder.read("data/options.ini");
    ASSERT_TRUE(bytes.has_value());
    std::vector<std::string> sections;
    std::istringstream lines(*bytes);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.front() == '[')
            sections.push_back(line);
    // Each of "]", CR and LF becomes "_", giving "Evil___[Hero"; the trailing "\r" is there
    // because getline splits only at the line feed of each CRLF line.
    EXPECT_EQ(sections, std::vector<std::string>{"[Evil___[Hero]\r"}) << *bytes;
    EXPECT_EQ(GetIniString(OptionsFile(), "Evil___[Hero", "MsgBarOpen"), "1");
}
