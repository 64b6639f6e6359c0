/*
 * Tests the launch helpers through a replaceable spawn function. FakeSpawner installs a recorder
 * in its constructor and removes it in its destructor, so openWebPage and openDocument can be
 * checked for what they would start without starting anything. Results are Started, Refused when
 * the input is rejected before any spawn, and Failed when the spawner returns no pid. The last
 * test uses real spawning to show that arguments arrive literally in the given folder.
 */
#include "platform/sys/Shell.h"

#include "platform/sys/StateReset.h"
#include "tests/support/TempProgramFolder.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace fs = std::filesystem;
using namespace velmora::platform;
using velmora::test::TempProgramFolder;

namespace {

// Records what would have been started instead of starting it.
class FakeSpawner {
public:
    // One recorded launch: the program and the full argv, whose first element is the program name
    // again.
    struct Call {
        std::string program;
        std::vector<std::string> argv;
    };
    explicit FakeSpawner(bool succeed = true)
    {
        // The lambda captures this, so the fake must stay alive while it is installed. The
        // destructor removes it for that reason. The working-folder argument is ignored.
        setSpawnFunction([this, succeed](const std::string& program, const std::vector<std::string>& argv,
                                         const fs::path&) -> std::optional<int> {
            calls.push_back({program, argv});
            return succeed ? std::optional<int>(4242) : std::nullopt;
        });
    }
    ~FakeSpawner() { setSpawnFunction({}); }
    std::vector<Call> calls;
};

TEST(Shell, TheStateResetRemovesAnInstalledSpawner)
{
    FakeSpawner spawner;
    // The reset drops the installed function, so startProgram spawns for real. A missing program
    // then yields nullopt, and the fake records nothing.
    ResetRegisteredState();
    EXPECT_EQ(startProgram("/nonexistent/velmora-program", {}), std::nullopt);
    EXPECT_TRUE(spawner.calls.empty());
}

TEST(Shell, OnlyWebAddressesAreOpenedAndNeverThroughAShell)
{
    struct Case {
        std::string url;
        bool accepted;
    };
    // Only http or https with a host is accepted. Control characters, blanks, non-ASCII bytes,
    // other schemes and text before the scheme are refused. Characters such as $( ) are harmless
    // here, since the whole address is one argv element.
    const Case cases[] = {
        {"http://example.com", true},
        {"HTTPS://Example.com/path?q=1&r=$(id)#top", true}, // handed over as one argument, never interpreted
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"http://example.com/\nrm -rf ~", false},
        {"http://example.com/\r", false},
        {"https://exa mple.com", false},
        {std::string("http://a\0b", 10), false},
        {"ftp://example.com", false},
        {"http://", false},
        {"http:///path", false},
        {"--help http://example.com", false},
        {"", false},
        {"http://caf\xE9.com", false},
    };
    for (const auto& c : cases) {
        // A fresh recorder for each case, so calls holds that case's launch alone.
        FakeSpawner spawner;
        EXPECT_EQ(openWebPage(c.url), c.accepted ? ShellResult::Started : ShellResult::Refused) << c.url;
        if (!c.accepted) {
            EXPECT_TRUE(spawner.calls.empty()) << c.url;
            continue;
        }
        ASSERT_EQ(spawner.calls.size(), 1u);
        EXPECT_EQ(spawner.calls[0].program, "xdg-open");
        EXPECT_EQ(spawner.calls[0].argv, (std::vector<std::string>{"xdg-open", c.url}));
    }
}

TEST(Shell, AFailingLauncherIsReported)
{
    FakeSpawner spawner(false);
    // A spawner returning nullopt means Failed, not Refused, since the address itself was
    // acceptable.
    EXPECT_EQ(openWebPage("https://example.com"), ShellResult::Failed);
}

TEST(Shell, DocumentsAreExistingFilesGivenByAbsolutePath)
{
    TempProgramFolder home;
    home.write("updates/-notes.txt", "x");
    FakeSpawner spawner;
    EXPECT_EQ(openDocument(home.file("updates/missing.txt")), ShellResult::Refused);
    EXPECT_EQ(openDocument(home.file("updates")), ShellResult::Refused);
    const fs::path before = fs::current_path();
    fs::current_path(home.file("updates"));
    // The relative name is made absolute against the current folder. xdg-open thus gets a path
    // starting with a slash and cannot read "-notes.txt" as an option.
    const ShellResult result = openDocument("-notes.txt"); // a name that looks like an option
    fs::current_path(before);
    EXPECT_EQ(result, ShellResult::Started);
    ASSERT_EQ(spawner.calls.size(), 1u);
    EXPECT_EQ(spawner.calls[0].argv, (std::vector<std::string>{"xdg-open", home.file("updates/-notes.txt")}));
}

TEST(Shell, StartedProgramsGetTheirArgumentsLiterallyInTheirFolder)
{
    TempProgramFolder home;
    // If a shell read this text, a file named pwned would appear. A literal argument instead
    // creates a file with exactly this name.
    const std::string odd = "a;b $(touch pwned) `x` | c";
    const auto pid = startProgram("touch", {odd, "second"}, home.path());
    ASSERT_TRUE(pid.has_value());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // startProgram returns once the child is started, so the test waits up to ten seconds for
    // "second", the last file touch makes.
    while (!fs::exists(home.file("second")) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(fs::exists(home.path() / odd));
    EXPECT_TRUE(fs::exists(home.file("second")));
    EXPECT_FALSE(fs::exists(home.file("pwned")));

    // Neither a missing program nor an empty name yields a pid.
    EXPECT_FALSE(startProgram(home.file("no-such-program"), {}).has_value());
    EXPECT_FALSE(startProgram("", {}).has_value());
}

} // namespace
