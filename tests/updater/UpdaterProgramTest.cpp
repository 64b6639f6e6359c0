// The real velmoraupdater, headless in a temporary program folder, against the loopback HTTP server, with a
// small program copied in as `velmora` standing in for the client. The log is read through the remote
// control and compared line for line.
#include "tests/support/ControlledProgram.h"
#include "tests/support/FakeServer.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/ZipBuilder.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace velmora::test;
using namespace std::chrono_literals;

namespace {

const std::string NotTheClientPid = std::to_string(::getpid()); // a running process that is not the client

// The answer of "text <control>" with its line breaks back.
std::string unescaped(const std::string& answer)
{
    std::string text = answer.rfind("text ", 0) == 0 ? answer.substr(5) : answer;
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class UpdaterProgramTest : public ::testing::Test {
protected:
    UpdaterProgramTest()
    {
        fs::copy_file(VELMORA_DUMMY_CLIENT, home() / "velmora");
        folder_.write("data/readme.txt", "old readme");
        folder_.write("keep.txt", "kept");
    }

    fs::path home() const { return folder_.path(); }

    // An archive made here, as served.
    std::string zip(const std::vector<ZipItem>& items)
    {
        const fs::path file = home().parent_path() / "made.zip";
        writeZip(file, items);
        std::string bytes = readFile(file);
        fs::remove(file);
        return bytes;
    }

    // Starts the stand-in client; it runs until endClient(). Its process id.
    std::string startClient()
    {
        client_ = std::make_unique<ControlledProgram>(home() / "velmora", home());
        client_->setEnvironment("VELMORA_DUMMY_HOLD", "1");
        EXPECT_TRUE(client_->start());
        return std::to_string(client_->processId());
    }
    void endClient()
    {
        client_->closeInput();
        EXPECT_EQ(client_->waitForExit(), 0);
    }

    ControlledProgram& startUpdater(const std::vector<std::string>& arguments)
    {
        updater_ = std::make_unique<ControlledProgram>(VELMORA_UPDATER_PROGRAM, home());
        updater_->setArguments(arguments);
        EXPECT_TRUE(updater_->start());
        return *updater_;
    }

    // The log as it is once its last line is `last`.
    std::string logEndingWith(const std::string& last, int timeoutMs = 10000)
    {
        const std::string answer = updater_->commandUntil(
            "text txtInfo", [&](const std::string& a) { return endsWith(unescaped(a), last + "\n"); }, timeoutMs);
        if (answer.empty())
            return unescaped(updater_->command("text txtInfo")) + "(still waiting for \"" + last + "\")";
        return unescaped(answer);
    }

    // Close ends the updater.
    void closeUpdater()
    {
        EXPECT_EQ(updater_->command("click picClose"), "clicked");
        EXPECT_EQ(updater_->waitForExit(), 0) << updater_->errors();
    }

    // What the stand-in client recorded of its starts.
    std::string starts() const { return folder_.read("started.log").value_or(""); }

    // Temporary files of downloads and of unpacking anywhere in the program folder.
    std::vector<std::string> temporaryFiles() const
    {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(home())) {
            const std::string name = entry.path().filename().string();
            if (name.find(".velmora-tmp-") != std::string::npos)
                found.push_back(entry.path().lexically_relative(home()).string());
        }
        return found;
    }

    // The program folder outside updates/, without the stand-in client and its record.
    TreeSnapshot installed() const
    {
        TreeSnapshot all = snapshot(home());
        std::erase_if(all, [](const auto& item) {
            return item.first.rfind("updates", 0) == 0 || item.first == "velmora" || item.first == "started.log";
        });
        return all;
    }

    TempProgramFolder folder_;
    HttpTestServer server_;
    std::unique_ptr<ControlledProgram> client_;
    std::unique_ptr<ControlledProgram> updater_;
};

TEST_F(UpdaterProgramTest, UpdatesTheFolderAfterTheClientEndsAndRestartsIt)
{
    const std::string a =
        zip({{.name = "Data\\README.TXT", .data = "new readme"}, {.name = "maps/1.map", .data = "m1"}});
    const std::string b = zip({{.name = "versions.txt", .data = "Version 2\r\nFaster\r\n\r\nVersion 1\r\n"},
                               {.name = "maps/1.map", .data = "m1 from b"}});
    server_.serve("/up/a.zip", HttpReply::fixed(a));
    server_.serve("/up/b.zip", HttpReply::fixed(b));
    const std::string pid = startClient();
    startUpdater({server_.url("/up/"), "a.zip", "b.zip", pid});

    const std::string downloaded = "Preparing to update...\n"
                                   "Downloading file a.zip...\nDownload completed.\n"
                                   "Downloading file b.zip...\nDownload completed.\n"
                                   "Checking client conditions...\n";
    EXPECT_EQ(logEndingWith("Checking client conditions..."), downloaded);
    EXPECT_EQ(folder_.read("updates/a.zip"), a);
    EXPECT_EQ(folder_.read("updates/b.zip"), b);
    // While the client runs nothing moves on: a few checks of its process later the log is the same.
    pumpUntil([] { return false; }, 350);
    EXPECT_EQ(unescaped(updater_->command("text txtInfo")), downloaded);
    EXPECT_EQ(folder_.read("data/readme.txt"), "old readme");
    EXPECT_EQ(updater_->command("visible shapeUpdateinfo"), "visible 1");

    endClient();
    EXPECT_EQ(logEndingWith("Client update complete."),
              downloaded + "Processing update data...\nUpdating files...\n"
                           "Processing update data...\nUpdating files...\nClient update complete.\n");
    // "Data\README.TXT" replaced data/readme.txt; the later archive won for maps/1.map.
    EXPECT_EQ(folder_.read("data/readme.txt"), "new readme");
    EXPECT_FALSE(fs::exists(home() / "Data"));
    EXPECT_EQ(folder_.read("maps/1.map"), "m1 from b");
    EXPECT_EQ(folder_.read("keep.txt"), "kept");
    EXPECT_TRUE(temporaryFiles().empty());

    // The notes button is active and shows the first block of versions.txt.
    EXPECT_EQ(updater_->command("visible shapeUpdateinfo"), "visible 0");
    EXPECT_EQ(updater_->command("later click picUpdateInfo"), "later");
    EXPECT_EQ(updater_->commandUntil("visible frmVersionInfo", [](const std::string& a) { return a == "visible 1"; }),
              "visible 1");
    EXPECT_EQ(updater_->command("text frmVersionInfo.txtVersionInfo"), "text Version 2\\nFaster\\n");
    EXPECT_EQ(updater_->command("click cmdClose"), "clicked");

    ASSERT_EQ(starts(), "started " + home().string() + " 0\n");
    closeUpdater();
    // Close started the client again, from the program folder, without arguments.
    EXPECT_TRUE(pumpUntil([&] { return starts().size() > ("started " + home().string() + " 0\n").size(); }));
    EXPECT_EQ(starts(), "started " + home().string() + " 0\nstarted " + home().string() + " 0\n");
}

TEST_F(UpdaterProgramTest, FailuresStopWithTheirLogLeavingTheFolderAsItWas)
{
    const std::string good = zip({{.name = "data/readme.txt", .data = "new readme"}});
    // Its first entry is fine, the second fails its CRC only when read.
    const fs::path badFile = home().parent_path() / "bad.zip";
    writeZip(badFile, {{.name = "keep.txt", .data = "replaced"}, {.name = "x.txt", .data = "x"}});
    patchCrc(badFile, "x.txt", 0x12345678);
    const std::string bad = readFile(badFile);
    fs::remove(badFile);
    const std::string prepared = "Preparing to update...\nDownloading file a.zip...\n";
    const struct {
        const char* name;
        HttpReply second;
        std::string log;
        const char* staleSecond; // an older b.zip in updates/ before the run
    } rows[] = {
        {"404", HttpReply::withStatus(404, "not here"),
         prepared + "Download completed.\nDownloading file b.zip...\nCouldn't connect\n", "stale"},
        {"cut download", HttpReply::cut(std::string(4000, 'z'), 1000),
         prepared + "Download completed.\nDownloading file b.zip...\nConnection lost\n", "stale"},
        {"bad second archive", HttpReply::fixed(bad),
         prepared + "Download completed.\nDownloading file b.zip...\nDownload completed.\n"
                    "Checking client conditions...\nProcessing update data...\nUpdating files...\n"
                    "Processing update data...\nUpdating files...\n"
                    "ERROR: b.zip: entry \"x.txt\" fails its CRC check\n",
         nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(home() / "updates");
        if (row.staleSecond)
            folder_.write("updates/b.zip", row.staleSecond);
        server_.serve("/up/a.zip", HttpReply::fixed(good));
        server_.serve("/up/b.zip", row.second);
        const TreeSnapshot before = installed();

        startUpdater({server_.url("/up/"), "a.zip", "b.zip", NotTheClientPid});
        const std::string last = row.log.substr(row.log.rfind('\n', row.log.size() - 2) + 1);
        EXPECT_EQ(logEndingWith(last.substr(0, last.size() - 1)), row.log);
        EXPECT_EQ(updater_->command("visible shapeUpdateinfo"), "visible 1");
        EXPECT_EQ(updater_->command("visible pgBar"), "visible 0");
        closeUpdater();

        EXPECT_EQ(installed(), before);
        EXPECT_TRUE(temporaryFiles().empty()) << ::testing::PrintToString(temporaryFiles());
        EXPECT_EQ(folder_.read("updates/a.zip"), good);
        if (row.staleSecond) {
            EXPECT_EQ(folder_.read("updates/b.zip"), row.staleSecond); // never replaced by a failed download
        }
        EXPECT_EQ(starts(), "");
    }
}

TEST_F(UpdaterProgramTest, CancelDuringADownloadEndsAtOnceAndLeavesNoPartialFile)
{
    server_.serve("/up/a.zip", HttpReply::drip(std::string(100000, 'q'), 100, 100ms));
    folder_.write("updates/a.zip", "older archive");
    const TreeSnapshot before = installed();
    startUpdater({server_.url("/up/"), "a.zip", NotTheClientPid});
    EXPECT_EQ(logEndingWith("Downloading file a.zip..."), "Preparing to update...\nDownloading file a.zip...\n");
    // Some of it has arrived.
    EXPECT_NE(updater_->commandUntil("text lblFileProg", [](const std::string& a) { return endsWith(a, " KB"); }), "");
    closeUpdater();
    EXPECT_EQ(folder_.read("updates/a.zip"), "older archive");
    EXPECT_TRUE(temporaryFiles().empty()) << ::testing::PrintToString(temporaryFiles());
    EXPECT_EQ(installed(), before);
}

TEST_F(UpdaterProgramTest, CancelWhileWaitingForTheClientUnpacksNothing)
{
    const std::string a = zip({{.name = "data/readme.txt", .data = "new readme"}});
    server_.serve("/up/a.zip", HttpReply::fixed(a));
    const std::string pid = startClient();
    const TreeSnapshot before = installed();
    startUpdater({server_.url("/up/"), "a.zip", pid});
    EXPECT_EQ(
        logEndingWith("Checking client conditions..."),
        "Preparing to update...\nDownloading file a.zip...\nDownload completed.\nChecking client conditions...\n");
    closeUpdater();
    EXPECT_EQ(installed(), before);
    EXPECT_EQ(folder_.read("updates/a.zip"), a);
    EXPECT_TRUE(temporaryFiles().empty());
    endClient();
    EXPECT_EQ(starts(), "started " + home().string() + " 0\n"); // the client's own start only
}

TEST_F(UpdaterProgramTest, ArgumentsThatLookLikeQtOptionsAreTheUpdatersOwnToCheck)
{
    // The server chooses these; Qt must never read them as its own options (a platform plugin, a folder to
    // load plugins from), so the updater's checks refuse them as an address.
    const std::vector<std::vector<std::string>> commandLines = {
        {"-platform", "bogus", "123"},
        {"-platformpluginpath", home().string(), "-style", "bogus", NotTheClientPid},
    };
    for (const auto& arguments : commandLines) {
        SCOPED_TRACE(arguments[0]);
        startUpdater(arguments);
        const std::string refusal = "ERROR: The update address '" + arguments[0] + "' is not allowed.";
        EXPECT_EQ(logEndingWith(refusal), "Preparing to update...\n" + refusal + "\n");
        closeUpdater();
    }
}

TEST_F(UpdaterProgramTest, AnEmptyCommandLineEndsAtOnce)
{
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"  ", ""}}) {
        ControlledProgram& updater = startUpdater(arguments);
        EXPECT_EQ(updater.waitForExit(), 0) << updater.errors();
    }
}

} // namespace
