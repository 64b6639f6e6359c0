// Program start-up: the folders, the hidden game window, the session state and the start window's first
// status lines; the status routine itself.
#include "client/core/modGameLogic.h"
#include "client/records/PartyRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/menu/frmMainMenu.h"
#include "tests/client/ui/WindowTestFixture.h"
#include "tests/support/CheckedAccess.h"
#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <filesystem>
#include <set>

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

// Each line of the status box with its colour.
std::vector<std::pair<std::string, QColor>> statusLines(const frmMainMenu& menu)
{
    // Only non-empty blocks count. Each line's colour is taken from the format of its first
    // character.
    std::vector<std::pair<std::string, QColor>> lines;
    const QTextDocument* doc = menu.txtStatusMessage->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        if (block.text().isEmpty())
            continue;
        lines.emplace_back(block.text().toStdString(), firstCharFormat(block).foreground().color());
    }
    return lines;
}

// Relative names use forward slashes, and folders get a trailing "/", so a file "logs" and a
// folder "logs/" stay distinct. The sorted set lets the before and after listings be compared name
// by name.
std::set<std::string> entriesOf(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.insert(fs::relative(entry.path(), folder).generic_string() + (entry.is_directory() ? "/" : ""));
    return names;
}

using StartupTest = WindowTest;

TEST_F(StartupTest, FreshStartShowsTheStartWindowReadyWithTheWelcomeLine)
{
    // Every session global is set to the opposite of what start-up should leave, so each check
    // below proves Main() resets that value rather than finding a default.
    InGame = true;
    WaitingForMap = false;
    AutoRun = false;
    LastStepX = 3;
    InParty = true;
    IsPartyLeader = 1;

    // ASSERT, because every later check needs the windows that a completed start-up loads.
    ASSERT_TRUE(Main());

    // folder_ is the fixture's fresh program folder; the nested data/tilesets must exist as well
    // as the four top-level folders.
    for (const char* folder : {"maps", "data", "logs", "presettiles", "data/tilesets"})
        EXPECT_TRUE(fs::is_directory(folder_.file(folder))) << folder;

    // The game window is loaded but kept hidden; only the start window shows.
    ASSERT_TRUE(platform::forms::isLoaded<frmMainVelmora>());
    EXPECT_TRUE(platform::forms::get<frmMainVelmora>().isHidden());

    auto& menu = platform::forms::get<frmMainMenu>();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(menu.picPleaseWait->isHidden());
    EXPECT_TRUE(menu.picLogin->isEnabled());
    EXPECT_TRUE(menu.picLoginMenu->isHidden());
    // Exactly two lines, in order: the grey initializing line, then the green welcome line.
    const auto lines = statusLines(menu);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, "Initializing...");
    EXPECT_EQ(lines[0].second, QColor(192, 192, 192));
    EXPECT_EQ(lines[1].first, "Welcome to Velmora v0.9.8-36!");
    EXPECT_EQ(lines[1].second, QColor(0, 128, 0));
    // The first appended line must not be preceded by a line break.
    EXPECT_FALSE(menu.txtStatusMessage->text().startsWith(QLatin1Char('\n')));

    EXPECT_FALSE(InGame);
    EXPECT_TRUE(WaitingForMap);
    EXPECT_TRUE(AutoRun);
    // LastStepX is an optional that start-up clears (it was 3 above).
    EXPECT_FALSE(LastStepX.has_value());
    EXPECT_EQ(BankExpansionSlots, (std::array<std::int16_t, 3>{60, 120, 240}));
    EXPECT_FALSE(InParty);
    EXPECT_EQ(IsPartyLeader, 0);
    EXPECT_EQ(PartyMembers.last(), 1);
}

TEST_F(StartupTest, FoldersAlreadyThereInAnyCaseOrAsFilesAreLeftAlone)
{
    // Each case gets its own TempProgramFolder, prepared by its lambda before Main() runs.
    struct Case {
        const char* name;
        std::function<void(const TempProgramFolder&)> prepare;
    };
    const Case cases[] = {
        {"second start",
         [](const TempProgramFolder& f) {
             for (const char* folder : {"maps", "data", "logs", "presettiles", "data/tilesets"})
                 fs::create_directories(f.file(folder));
         }},
        {"other letter case",
         [](const TempProgramFolder& f) {
             // With differently cased names, start-up must reuse these folders rather than make
             // "maps" or "data/tilesets" beside them; the check at the loop below forbids such
             // near-duplicates.
             fs::create_directories(f.file("Maps"));
             fs::create_directories(f.file("DATA/TileSets"));
         }},
        {"a file with a folder's name", [](const TempProgramFolder& f) { f.write("logs", "not a folder"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempProgramFolder folder;
        c.prepare(folder);
        // Snapshot before start-up; every name in it must still exist afterwards.
        const auto before = entriesOf(folder.path());
        ASSERT_TRUE(Main());
        auto after = entriesOf(folder.path());
        // erase returns 0 for a name that vanished, which fails the check; what is left in `after`
        // is only the new entries.
        for (const auto& name : before)
            EXPECT_TRUE(after.erase(name)) << name << " went away";
        // Only what was missing, under its own name; the registry and settings files start-up writes aside.
        std::erase_if(after, [](const std::string& n) { return n.find('.') != std::string::npos; });
        for (const auto& name : after) {
            // A new entry must not equal any earlier one ignoring case; e.g. with "Maps/" present,
            // a new "maps/" compares equal, so expectedNew is false and the case fails.
            const bool expectedNew = std::none_of(before.begin(), before.end(), [&](const std::string& b) {
                return QString::fromStdString(b).compare(QString::fromStdString(name), Qt::CaseInsensitive) == 0;
            });
            EXPECT_TRUE(expectedNew) << name << " made beside an existing entry";
        }
        // TearDown runs only once after all cases, so each case's windows are destroyed here,
        // letting the next Main() start with none loaded.
        platform::forms::destroyAll();
    }
}

TEST_F(StartupTest, AFolderThatCannotBeMadeStopsStartUpWithAMessage)
{
    // A plain file named data blocks the creation of data/tilesets, so the error is reported for
    // the tilesets path and says "Not a directory".
    folder_.write("data", "a file where the data folder belongs");
    // The scripted dialogs expect exactly this text and title, and answer Ok.
    ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("Could not create the folder %1: Not a directory")
                              .arg(QString::fromStdString((folder_.path() / "data" / "tilesets").string())),
                          QStringLiteral("Velmora"), platform::MsgResult::Ok);
    // The failed folder stops start-up before the start window is ever loaded.
    EXPECT_FALSE(Main());
    EXPECT_FALSE(platform::forms::isLoaded<frmMainMenu>());
}

TEST_F(StartupTest, StatusLinesAppendInTheirColoursAndTakeTheFocusOnlyWhenTheWindowShows)
{
    // The game window is made active first, so the check after the first append can tell whether
    // the start window took the focus.
    auto& game = platform::forms::get<frmMainVelmora>();
    game.show();
    game.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&game));

    AppendMenuStatus("first", 12);
    auto& menu = platform::forms::get<frmMainMenu>();
    // Appending to a hidden start window leaves the active window unchanged.
    EXPECT_EQ(QApplication::activeWindow(), &game) << "a hidden start window must not take the focus";

    menu.show();
    AppendMenuStatus("second", 99); // out of range: light grey
    // Activation is asynchronous, so the test waits for it; once the window is shown, the append
    // gives it the focus.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&menu));

    const auto lines = statusLines(menu);
    // Both lines are kept in order; the out-of-range 99 falls back to (192, 192, 192).
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::make_pair(std::string("first"), QColor(255, 0, 0)));
    EXPECT_EQ(lines[1], std::make_pair(std::string("second"), QColor(192, 192, 192)));
}

} // namespace
} // namespace velmora::test
