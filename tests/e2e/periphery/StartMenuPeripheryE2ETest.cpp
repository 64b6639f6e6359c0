// The start window's periphery in the real program: the server demands a fresh updater during the version
// check and the client fetches it from a loopback HTTP server, showing its progress in the user's notation,
// then checks the version again and sends the request the player had started; failed downloads keep the old
// updater. Then the new-player prompt and the tutorial over the start window.
#include "client/codec/modEncryption.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/support/FakeServer.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/ProtocolMessages.h"
#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

// The sum the version check reports for the updater: its bytes added up as a 32-bit number.
std::string checksum(const std::string& bytes)
{
    std::uint32_t sum = 0;
    for (unsigned char c : bytes)
        sum += c;
    return std::to_string(static_cast<std::int32_t>(sum));
}

std::string updaterBody(std::size_t size)
{
    std::string body(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        body[i] = static_cast<char>((i * 7 + 3) % 251);
    return body;
}

class StartMenuPeripheryE2ETest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_.write("data/client.ini", loopbackServerSettings(server_.port()));
        folder_.write("velmoraupdater", kOldUpdater);
        ::chmod(folder_.file("velmoraupdater").c_str(), 0755);
    }

    void start(const std::string& locale = {})
    {
        if (!locale.empty())
            client_.setEnvironment("LC_ALL", locale);
        ASSERT_TRUE(client_.start()) << client_.errors();
    }

    void click(const std::string& control) { EXPECT_EQ(client_.command("click " + control), "clicked") << control; }
    std::string text(const std::string& control) { return client_.command("text " + control); }
    // Polls the program until `control` shows `expected`.
    bool shows(const std::string& control, const std::string& expected, int timeoutMs = 5000)
    {
        return pumpUntil([&] { return text(control) == "text " + expected; }, timeoutMs);
    }

    // A person asks for a new account; the client connects and reports its updater.
    void askForNewAccount()
    {
        click("picNewAccount");
        EXPECT_EQ(client_.command("type txtNAName Aldric"), "typed");
        EXPECT_EQ(client_.command("type txtNAPass s3cret"), "typed");
        EXPECT_EQ(client_.command("type txtNAPass2 s3cret"), "typed");
        click("chkTermsConditions");
        click("cmdCreateNewAccount");
        ASSERT_TRUE(server_.waitForClient());
        EXPECT_TRUE(server_.expectMessage("updaterchk", {checksum(kOldUpdater)}));
    }

    std::set<std::string> programFolderEntries() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_.path()))
            names.insert(entry.path().filename().string());
        return names;
    }

    mode_t updaterMode() const
    {
        struct stat st {};
        ::stat(folder_.file("velmoraupdater").c_str(), &st);
        return st.st_mode & 0777;
    }

    const std::string kOldUpdater = "#!old updater";
    FakeServer server_;
    HttpTestServer http_;
    TempProgramFolder folder_;
    ClientProcess client_{folder_.path()};
};

TEST_F(StartMenuPeripheryE2ETest, AFreshUpdaterIsFetchedInTheUsersNotationAndThePlayersRequestGoesOn)
{
    start("de_DE.UTF-8");
    const std::string body = updaterBody(40960);
    http_.serve("/files/updater-2.bin", HttpReply::drip(body, 12500, std::chrono::milliseconds(700)));
    askForNewAccount();
    // The server's name only ends the address; the file the client keeps is its own velmoraupdater.
    server_.send("4y", {"0", " " + http_.url("/files/") + " ", "updater-2.bin"});

    EXPECT_TRUE(shows("lblUpdater1", "Connecting..."));
    EXPECT_EQ(client_.command("visible picUpdater"), "visible 1");
    EXPECT_EQ(text("cmdOk"), "text Cancel");
    EXPECT_TRUE(shows("lblUpdater2", "12,5 KB / 40,96 KB")) << text("lblUpdater2");
    EXPECT_EQ(text("lblUpdater1"), "text Downloading file");
    EXPECT_EQ(text("lblFileName"), "text updater-2.bin");
    EXPECT_EQ(client_.command("percent"), "percent 31");
    EXPECT_EQ(folder_.read("velmoraupdater"), kOldUpdater) << "the old updater stays until the new one is whole";

    EXPECT_TRUE(shows("lblUpdater1", "Finished.", 8000));
    EXPECT_EQ(folder_.read("velmoraupdater"), body);
    EXPECT_EQ(updaterMode(), 0755u);
    ASSERT_EQ(http_.requests().size(), 1u);
    EXPECT_EQ(http_.requests()[0].target, "/files/updater-2.bin");

    // The version check again, with the new updater's sum; its acceptance sends the new account.
    EXPECT_TRUE(server_.expectMessage("updaterchk", {checksum(body)}));
    server_.send("4y", {"1"});
    ASSERT_TRUE(server_.waitForMessage("vchk").has_value());
    server_.send("4i", {"0"});
    const auto request = server_.nextMessage();
    ASSERT_TRUE(request && request->enciphered);
    EXPECT_EQ(request->id, "xnewaccount1x");
    EXPECT_EQ(request->fields.at(0), "Aldric");
}

// A download that finds nothing or breaks off says so and leaves the old updater working.
TEST_F(StartMenuPeripheryE2ETest, AFailedDownloadKeepsTheOldUpdater)
{
    start();
    http_.serve("/files/missing", HttpReply::withStatus(404, "no such file"));
    http_.serve("/files/cut", HttpReply::cut(updaterBody(50000), 20000));
    const std::set<std::string> before = programFolderEntries();
    askForNewAccount();
    const struct {
        const char* file;
        const char* status;
        const char* command;
    } cases[] = {{"missing", "Couldn't connect", "Ok"}, {"cut", "Connection lost", "Cancel"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        server_.send("4y", {"0", http_.url("/files/"), c.file});
        EXPECT_TRUE(shows("lblUpdater1", c.status));
        EXPECT_EQ(text("cmdOk"), std::string("text ") + c.command);
        EXPECT_EQ(folder_.read("velmoraupdater"), kOldUpdater);
        EXPECT_EQ(updaterMode(), 0755u);
        EXPECT_EQ(programFolderEntries(), before) << "no temporary file is left";
        EXPECT_TRUE(server_.expectNothing(200)) << "nothing is retried";
    }
    // The command only hides the panel; the window stays locked but for quitting.
    click("cmdOk");
    EXPECT_EQ(client_.command("visible picUpdater"), "visible 0");
    EXPECT_EQ(client_.command("enabled picLogin"), "enabled 0");
}

TEST_F(StartMenuPeripheryE2ETest, TheNewPlayerPromptAndTheTutorialOverTheStartWindow)
{
    const char* build = std::getenv("VELMORA_BINARY_DIR");
    fs::create_directories(folder_.file("dll"));
    fs::copy_file(fs::path(build ? build : ".") / "program" / "dll" / "libVelmoraTutorial.so",
                  folder_.file("dll/libVelmoraTutorial.so"));
    start();
    EXPECT_EQ(client_.command("connect"), "connect 1");
    ASSERT_TRUE(server_.waitForClient());

    server_.send("6g");
    EXPECT_TRUE(pumpUntil([&] { return client_.command("modal") == "modal frmNewPlayer"; }));
    EXPECT_EQ(text("frmNewPlayer"), "text Velmora");
    click("cmdDetour");
    click("cmdDetour");
    click("cmdSkip");
    EXPECT_TRUE(server_.expectMessage("newplr", {"0"}));
    EXPECT_TRUE(server_.expectMessage("newplr", {"0"}));
    EXPECT_TRUE(server_.expectMessage("newplr", {"1"}));
    EXPECT_EQ(client_.command("visible frmNewPlayer"), "visible 1");

    server_.send("6h", {"2"});
    EXPECT_TRUE(pumpUntil([&] { return client_.command("modal") == "modal frmTutorial"; }));
    EXPECT_EQ(client_.command("tutorialpage"), "tutorialpage 2");
    EXPECT_NE(client_.command("visible frmNewPlayer"), "visible 1") << "the tutorial replaced the prompt";
    click("frmTutorial.cmdClose");
    EXPECT_TRUE(server_.expectMessage("fintutrl", {}));
    EXPECT_TRUE(pumpUntil([&] { return client_.command("modal") == "modal none"; }));
    EXPECT_EQ(client_.command("tutorialpage"), "tutorialpage -1");
    EXPECT_TRUE(server_.expectNothing(200));
}

} // namespace
} // namespace velmora::test
