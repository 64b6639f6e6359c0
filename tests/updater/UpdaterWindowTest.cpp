// The updater's window and procedure in-process: the command line, the progress display, the notes window
// and what Close starts.
#include "platform/sys/Shell.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/ProgressBar.h"
#include "tests/support/ControlledProgram.h"
#include "tests/support/FakeServer.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/ZipBuilder.h"
#include "updater/UpdaterCommandLine.h"
#include "updater/frmMain.h"
#include "updater/frmVersionInfo.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace velmora;
using test::HttpReply;
using test::HttpTestServer;
using test::pumpUntil;
using test::TempProgramFolder;
using updater::frmMain;
using updater::frmVersionInfo;

namespace {

// The test's own process is running but is not named like the client. It counts as "the client has
// ended".
const std::string OwnPid = std::to_string(::getpid()); // a running process that is not the client

// One start of a program, as the updater asked for it, recorded in place of really starting it.
struct Spawn {
    std::string program;
    std::vector<std::string> argv;
    fs::path folder;
};

class UpdaterWindowTest : public ::testing::Test {
protected:
    UpdaterWindowTest()
    {
        // Every start is recorded and answered with the made-up process id 4242, so no program
        // ever runs.
        platform::setSpawnFunction([this](const std::string& program, const std::vector<std::string>& argv,
                                          const fs::path& folder) -> std::optional<int> {
            spawns_.push_back({program, argv, folder});
            return 4242;
        });
    }
    // Loaded forms, the spawn hook and the command line are shared by the whole process. All three
    // are reset so the next test starts fresh.
    ~UpdaterWindowTest() override
    {
        platform::forms::destroyAll();
        platform::setSpawnFunction({});
        updater::SetCommandLine({});
    }

    // Loads the window with this command line and lets its procedure run until it stops.
    frmMain& run(const std::vector<std::string>& arguments)
    {
        // Set first, because get loads the form and the procedure it starts reads these arguments.
        updater::SetCommandLine(arguments);
        frmMain& form = platform::forms::get<frmMain>();
        // Ending the program is replaced by a counter, so a Close only bumps ended_.
        form.onEndProgram = [this] { ++ended_; };
        // Pumps events for up to 10 seconds until the procedure has stopped, whether it completed
        // or failed.
        EXPECT_TRUE(pumpUntil([&] { return form.UpdateFinished; }, 10000));
        return form;
    }

    static std::string log(const frmMain& form) { return form.txtInfo->toPlainText().toStdString(); }

    // The picture a button shows is the face `face` holds.
    static bool shows(const platform::PictureBox* button, const platform::PictureBox* face)
    {
        // The face must hold a picture. Otherwise two empty pictures would count as a match.
        return button->picture() == face->picture() && !face->picture().isNull();
    }

    TempProgramFolder folder_;
    HttpTestServer server_;
    std::vector<Spawn> spawns_;
    int ended_ = 0;
};

TEST(UpdaterCommandLine, ItemsAreTheArgumentsTrimmedWithThePidFromTheLastOnesLeadingNumber)
{
    const struct {
        std::vector<std::string> arguments;
        bool present;
        std::string baseUrl;
        std::vector<std::string> archives;
        std::int32_t pid;
    } rows[] = {
        {{}, false, "", {}, 0},
        {{"  ", ""}, false, "", {}, 0},
        {{"https://u.example/"}, true, "https://u.example/", {}, 0},
        {{"https://u.example/", "77"}, true, "https://u.example/", {}, 77},
        {{" https://u.example/ ", " a b.zip ", "", "c.zip", "123abc"},
         true,
         "https://u.example/",
         {"a b.zip", "c.zip"},
         123},
        {{"", "https://u.example/", "12.5", "99", ""}, true, "https://u.example/", {"12.5"}, 99},
        {{"u", "99999999999"}, true, "u", {}, 0},
        {{"u", "abc"}, true, "u", {}, 0},
    };
    for (const auto& row : rows) {
        const auto line = updater::ReadCommandLine(row.arguments);
        const std::string shown = ::testing::PrintToString(row.arguments);
        EXPECT_EQ(line.present, row.present) << shown;
        EXPECT_EQ(line.UpdateBaseUrl, row.baseUrl) << shown;
        EXPECT_EQ(line.UpdateFileList, row.archives) << shown;
        EXPECT_EQ(line.ClientProcessId, row.pid) << shown;
    }
}

TEST_F(UpdaterWindowTest, CommandLinesGiveTheirLogAndDownloads)
{
    std::string archive;
    {
        // The archive is made in the program folder and removed again, so the only trace of it
        // there is what unpacking writes.
        const fs::path file = folder_.file("made.zip");
        test::writeZip(file, {{.name = "hello.txt", .data = "hello"}});
        archive = test::readFile(file);
        fs::remove(file);
    }
    server_.serve("/up/a.zip", HttpReply::fixed(archive));
    const std::string url = server_.url("/up/");
    const std::string start = "Preparing to update...\n";
    // Pid 0, letters, empty, negative or missing all stop with this same error before any
    // download.
    const std::string pidProblem = start + "ERROR: Client process problem, unable to continue.\n";
    // With no archives, the log goes straight from checking the client to completion.
    const std::string complete = start + "Checking client conditions...\nClient update complete.\n";
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string log;
        std::vector<std::string> requests;
    } rows[] = {
        {"only base URL and pid", {url, OwnPid}, complete, {}},
        {"pid 0", {url, "0"}, pidProblem, {}},
        {"pid of letters", {url, "abc"}, pidProblem, {}},
        {"empty pid", {url, ""}, pidProblem, {}},
        {"negative pid", {url, "-5"}, pidProblem, {}},
        {"base URL alone", {url}, pidProblem, {}},
        {"pid 123abc is 123", {url, "123abc"}, complete, {}},
        {"empty archive skipped",
         {url, "", "a.zip", OwnPid},
         start + "Downloading file a.zip...\nDownload completed.\nChecking client conditions...\n"
                 "Processing update data...\nUpdating files...\nClient update complete.\n",
         {"/up/a.zip"}},
        {"name with a folder",
         {url, "a.zip", "a/b", OwnPid},
         start + "ERROR: Update file name 'a/b' is not a plain file name.\n",
         {}},
        {"name of dots", {url, "..", OwnPid}, start + "ERROR: Update file name '..' is not a plain file name.\n", {}},
        {"address not allowed",
         {"ftp://127.0.0.1/", "a.zip", OwnPid},
         start + "ERROR: The update address 'ftp://127.0.0.1/' is not allowed.\n",
         {}},
    };
    // The server keeps every request of the whole test. Each row looks only at those made after
    // the previous row.
    std::size_t requestsBefore = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        frmMain& form = run(row.arguments);
        EXPECT_EQ(log(form), row.log);
        std::vector<std::string> requested;
        const auto requests = server_.requests();
        for (std::size_t i = requestsBefore; i < requests.size(); ++i)
            requested.push_back(requests[i].target);
        requestsBefore = requests.size();
        EXPECT_EQ(requested, row.requests);
        // Stopped or complete: the Close face; without versions.txt the notes stay inactive.
        EXPECT_TRUE(shows(form.picClose, form.picClose_up));
        EXPECT_FALSE(form.shapeUpdateinfo->isHidden());
        // Destroyed after each row, so the next run loads a fresh form that reads the new command
        // line.
        platform::forms::destroyAll();
    }
    EXPECT_EQ(folder_.read("hello.txt"), "hello"); // the one row that downloaded also unpacked
    EXPECT_TRUE(spawns_.empty());
}

// The percentage is taken from 64-bit counts. With 3 000 000 000 of 4 000 000 000 bytes the bar
// shows 75 and the label 3000000 KB. A total of 0 means no length was announced: the bar turns
// busy and the label shows only what was read.
TEST_F(UpdaterWindowTest, ProgressShowsKilobytesAndAPercentageOf64BitCounts)
{
    const struct {
        std::int64_t read, total;
        const char* label;
        int percent;
        bool busy;
    } rows[] = {
        {0, 100, "", 0, false}, // nothing read yet: nothing changes
        {1500, 3000, "1.5 KB / 3 KB", 50, false},
        {3'000'000'000, 4'000'000'000, "3000000 KB / 4000000 KB", 75, false},
        {2500, 0, "2.5 KB", 0, true}, // no length announced: activity without an amount
    };
    for (const auto& row : rows) {
        // A fresh form for each row, so no row sees the label or bar left by the one before.
        frmMain form;
        form.DL_Progress(row.read, row.total);
        EXPECT_EQ(form.lblFileProg->text().toStdString(), row.label) << row.read;
        EXPECT_EQ(form.pgBar->Value(), row.percent) << row.read;
        EXPECT_EQ(form.pgBar->busy(), row.busy) << row.read;
    }
    // The user's decimal separator, as the start window writes its amounts.
    const QLocale saved;
    // In this locale 1500 bytes are written "1,5 KB" and 12 345 678 are written "12345,678 KB",
    // with no group separators. The saved default is restored afterwards.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    frmMain form;
    form.DL_Progress(1500, 12'345'678);
    EXPECT_EQ(form.lblFileProg->text().toStdString(), "1,5 KB / 12345,678 KB");
    QLocale::setDefault(saved);
}

// A block ends at the first blank line. Line breaks become \n and indentation is kept. In
// "\nHidden\n" the very first line is blank, so the block shown is empty.
TEST_F(UpdaterWindowTest, NotesShowTheFirstBlockOfVersionsTxtAndCloseRestartsTheClient)
{
    const struct {
        const char* notes;
        std::string shown;
    } rows[] = {
        {"Version 2\r\n  New maps\r\n \r\nVersion 1\r\n", "Version 2\n  New maps\n"},
        {"Only block\nno blank line", "Only block\nno blank line\n"}, // shown also without a blank line
        {"\nHidden\n", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.notes);
        folder_.write("versions.txt", row.notes);
        frmMain& form = run({server_.url("/"), OwnPid});
        // Notes are there: the inactive cover is hidden.
        ASSERT_TRUE(form.shapeUpdateinfo->isHidden());
        EXPECT_TRUE(shows(form.picUpdateInfo, form.picUpdateInfo_up));
        // Twice: the second opening shows the same block, not the block twice.
        for (int click = 0; click < 2; ++click) {
            std::optional<std::string> seen;
            // picUpdateInfo_Click returns only after the notes window has closed, so this zero
            // timer runs inside it. It reads the text, checks the window and presses Close.
            QTimer::singleShot(0, [&] {
                auto& notes = platform::forms::get<frmVersionInfo>();
                seen = notes.txtVersionInfo->toPlainText().toStdString();
                EXPECT_EQ(notes.Caption(), "Velmora (Version Info)");
                EXPECT_TRUE(notes.isVisible());
                notes.cmdClose->click();
            });
            form.picUpdateInfo_Click();
            EXPECT_EQ(seen, row.shown);
            // Closing the notes also unloads their form.
            EXPECT_FALSE(platform::forms::isLoaded<frmVersionInfo>());
        }
        spawns_.clear();
        form.picClose_Click();
        EXPECT_EQ(ended_, 1);
        ended_ = 0;
        ASSERT_EQ(spawns_.size(), 1u);
        // Close starts the client from the program folder, with only the program itself as
        // argv[0].
        EXPECT_EQ(spawns_[0].program, folder_.file("velmora").string());
        EXPECT_EQ(spawns_[0].argv, std::vector<std::string>{folder_.file("velmora").string()});
        EXPECT_EQ(spawns_[0].folder, folder_.path());
        platform::forms::destroyAll();
    }
}

TEST_F(UpdaterWindowTest, WithoutVersionsTxtTheNotesStayShutAndCloseOnlyEnds)
{
    frmMain& form = run({server_.url("/"), OwnPid});
    EXPECT_EQ(log(form), "Preparing to update...\nChecking client conditions...\nClient update complete.\n");
    EXPECT_FALSE(form.shapeUpdateinfo->isHidden());
    // With no notes, the button shows its pressed face, which marks it as inactive, and a click
    // opens nothing.
    EXPECT_TRUE(shows(form.picUpdateInfo, form.picUpdateInfo_down));
    form.picUpdateInfo_Click();
    EXPECT_FALSE(platform::forms::isLoaded<frmVersionInfo>());
    form.picClose_Click();
    EXPECT_EQ(ended_, 1);
    EXPECT_TRUE(spawns_.empty());
    EXPECT_FALSE(form.isVisible());
}

TEST_F(UpdaterWindowTest, TheClientIsTheProcessOfItsIdWhoseNameEndsWithVelmoraInAnyCase)
{
    const auto startCopy = [&](const std::string& name) {
        fs::copy_file(VELMORA_DUMMY_CLIENT, folder_.file(name));
        auto program = std::make_unique<test::ControlledProgram>(folder_.file(name), folder_.path());
        // With VELMORA_DUMMY_HOLD set, each copy runs until its input is closed, so its pid stays
        // live for the checks.
        program->setEnvironment("VELMORA_DUMMY_HOLD", "1");
        EXPECT_TRUE(program->start());
        return program;
    };
    const auto upper = startCopy("OldVELMORA");
    const auto other = startCopy("velmora.bak");
    const auto upperPid = static_cast<std::int32_t>(upper->processId());
    frmMain form;
    // A match needs both the pid and a process name ending in "velmora", case ignored.
    // "OldVELMORA" matches; "velmora.bak" and the test process do not.
    EXPECT_TRUE(form.IsProcessRunning("velmora", upperPid));
    EXPECT_FALSE(form.IsProcessRunning("velmora", static_cast<std::int32_t>(other->processId())));
    EXPECT_FALSE(form.IsProcessRunning("velmora", static_cast<std::int32_t>(::getpid())));
    upper->closeInput();
    EXPECT_EQ(upper->waitForExit(), 0);
    EXPECT_FALSE(form.IsProcessRunning("velmora", upperPid));
    other->closeInput();
    EXPECT_EQ(other->waitForExit(), 0);
    EXPECT_EQ(ended_, 0);
}

TEST_F(UpdaterWindowTest, TheCloseButtonShowsItsFacesForTheState)
{
    // Pid "0" makes the procedure stop with an error soon after it starts. The checks before the
    // pump see the window while it is still running.
    updater::SetCommandLine({server_.url("/"), "0"});
    frmMain& form = platform::forms::get<frmMain>();
    form.onEndProgram = [this] { ++ended_; };
    EXPECT_EQ(form.Caption(), "Velmora (Updater)");
    EXPECT_EQ(form.size(), QSize(386, 311));
    EXPECT_TRUE(form.lblFileProg->isHidden());
    EXPECT_TRUE(form.pgBar->isHidden());
    // While running: the Cancel face, the notes inactive; the faces lie outside the window.
    EXPECT_TRUE(shows(form.picClose, form.picCancel_up));
    EXPECT_TRUE(shows(form.picUpdateInfo, form.picUpdateInfo_down));
    EXPECT_FALSE(form.shapeUpdateinfo->isHidden());
    // The face pictures sit at x ≥ the window's width, outside the visible area, where they only
    // hold pictures for the button.
    EXPECT_GE(form.picCancel_up->x(), form.width());
    // Pressing shows the pressed face, letting go the normal one.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // Pressing swaps in the Cancel pressed face, because the procedure has not finished yet.
    QCoreApplication::sendEvent(form.picClose, &press);
    EXPECT_TRUE(shows(form.picClose, form.picCancel_down));
    ASSERT_TRUE(pumpUntil([&] { return form.UpdateFinished; }));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(200, 200), QPointF(200, 200), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // The release point (200, 200) lies outside the button, so there is no click. By now the
    // procedure has finished, so the face returns to Close rather than Cancel, and nothing ends.
    QCoreApplication::sendEvent(form.picClose, &release); // let go outside: no click
    EXPECT_TRUE(shows(form.picClose, form.picClose_up));
    EXPECT_EQ(ended_, 0);
}

} // namespace
