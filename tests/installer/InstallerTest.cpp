// The installer against component libraries built for the test.
#include "installer/frmMain.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempProgramFolder.h"

#include <QPlainTextEdit>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using velmora::installer::frmMain;
using velmora::platform::MsgIcon;
using velmora::platform::MsgResult;
using velmora::test::lastOf;
using velmora::test::ScriptedDialogs;
using velmora::test::TempProgramFolder;

namespace {

// Exact texts of the boxes the installer shows, matched word for word by ScriptedDialogs. In the
// mixed test they are expected for the "slow" fixture (kTimeOut), the "none" fixture
// (kEntryPointFailure), and for a file that is not a library or that others may change
// (kLoadFailure).
const QString kLoadFailure = "Failure loading control DLL";
const QString kEntryPointFailure = "Error #0xVX804834: Process failed in obtaining entry point or creating thread.";
const QString kTimeOut = "Error #0xVX873643: Process failed in signaled state or time-out.";

class InstallerTest : public ::testing::Test {
protected:
    // Runs before each test. It creates the dll folder so tests that install nothing still find
    // it. It also sets the wait limit to 300 ms so the "slow" fixture's routine times out quickly.
    void SetUp() override
    {
        fs::create_directories(dll());
        ::setenv("VELMORA_INSTALL_TIMEOUT_MS", "300", 1);
    }
    // Removes the variable so later tests in the same process do not inherit the short limit.
    void TearDown() override { ::unsetenv("VELMORA_INSTALL_TIMEOUT_MS"); }

    // The folder that RegisterComponents looks names up in. A name not in it is logged as "not
    // found!", as missing.so shows.
    fs::path dll() const { return folder_.path() / "dll"; }

    // Copies a fixture library into dll/ under `name`, owner-writable only.
    fs::path install(const std::string& fixture, const std::string& name) const
    {
        // copy_file with default options fails with an exception if the target already exists, so
        // each name can be installed once per dll folder.
        const fs::path to = dll() / name;
        fs::copy_file(fs::path(VELMORA_INSTALLER_FIXTURES) / (fixture + ".so"), to);
        // 0755 leaves write access to the owner alone. Tests widen it afterwards to show that such
        // files are refused.
        fs::permissions(to, fs::perms(0755));
        return to;
    }

    // What the component routines that ran wrote.
    std::string registrations() const { return folder_.read("registrations.log").value_or(""); }

    // RTLD_NOLOAD returns a handle only if the library is already in the process and never loads
    // it. The handle it returns adds a reference, so it is closed at once. A true result means the
    // installer still holds the library.
    static bool loaded(const fs::path& library)
    {
        void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (handle)
            ::dlclose(handle);
        return handle != nullptr;
    }

    // Each test gets its own temporary program folder. The dll folder and registrations.log both
    // live under it.
    TempProgramFolder folder_;
};

// Getting the form is enough to run the whole load sequence. No call is made, yet the log already
// holds a complete run over libVelmoraTutorial.so.
TEST_F(InstallerTest, LoadRegistersTheTutorialLibrary)
{
    install("ok", "libVelmoraTutorial.so");
    ScriptedDialogs dialogs;
    auto& form = velmora::platform::forms::get<frmMain>();
    EXPECT_EQ(form.Caption(), "Velmora Installer");
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Log(), "Registering files....\r\n"
                          "Looking for libVelmoraTutorial.so... found.\r\n"
                          "Registering... success!\r\n"
                          "Process complete.\r\n");
    // The text box shows the same lines as Log(), but each line ends with "\n" instead of "\r\n".
    EXPECT_EQ(form.txtMessage->toPlainText().toStdString(),
              "Registering files....\nLooking for libVelmoraTutorial.so... found.\nRegistering... success!\n"
              "Process complete.\n");
    EXPECT_EQ(registrations(), "ok register\n");
    // The library is unloaded once its routine returns.
    EXPECT_FALSE(loaded(dll() / "libVelmoraTutorial.so")); // released after its routine ended
    // Drops the forms made by get, so the next test's get does not hand back this already-loaded
    // form.
    velmora::platform::forms::destroyAll();
}

// A name that is not found is only logged. It is not counted as a failure and raises no box, which
// matches missing.so being left out of the count below.
TEST_F(InstallerTest, EmptyDllFolderFindsNothingAndShowsNoBox)
{
    ScriptedDialogs dialogs;
    auto& form = velmora::platform::forms::get<frmMain>();
    EXPECT_EQ(form.Log(), "Registering files....\r\n"
                          "Looking for libVelmoraTutorial.so... not found!\r\n"
                          "Process complete.\r\n");
    EXPECT_TRUE(dialogs.shown().empty());
    velmora::platform::forms::destroyAll();
}

TEST_F(InstallerTest, EveryKindOfComponentGivesItsLineBoxAndCount)
{
    const fs::path slow = install("slow", "slow.so");
    install("ok", "ok.so");
    install("error", "error.so");
    install("none", "none.so");
    folder_.write("dll/notlib.so", "not a library at all");
    const fs::path writable = install("ok", "writable.so");
    // 0666 makes the file writable by others, and the installer refuses to load such a file.
    fs::permissions(writable, fs::perms(0666));

    // The boxes must appear in exactly this order, one per failed file in list order. The error
    // fixture's routine ran and failed without a box of its own.
    ScriptedDialogs dialogs;
    dialogs.expectMessage(kTimeOut, "", MsgResult::Ok);
    dialogs.expectMessage(kEntryPointFailure, "", MsgResult::Ok);
    dialogs.expectMessage(kLoadFailure, "", MsgResult::Ok);
    dialogs.expectMessage(kLoadFailure, "", MsgResult::Ok);
    // The count 5 covers error, slow, none, notlib and writable. missing.so is not counted because
    // it was never found.
    dialogs.expectMessage("5 files failed to register.", "Velmora Installer Error", MsgResult::Ok);
    frmMain form;
    const int failures =
        form.RegisterComponents({"ok.so", "error.so", "slow.so", "none.so", "notlib.so", "writable.so", "missing.so"});

    EXPECT_EQ(failures, 5);
    EXPECT_EQ(form.Log(), "Registering files....\r\n"
                          "Looking for ok.so... found.\r\nRegistering... success!\r\n"
                          "Looking for error.so... found.\r\nRegistering... failed!\r\n"
                          "Looking for slow.so... found.\r\nRegistering... failed!\r\n"
                          "Looking for none.so... found.\r\nRegistering... failed!\r\n"
                          "Looking for notlib.so... found.\r\nRegistering... failed!\r\n"
                          "Looking for writable.so... found.\r\nRegistering... failed!\r\n"
                          "Looking for missing.so... not found!\r\n"
                          "Process complete.\r\n");
    ASSERT_EQ(dialogs.shown().size(), 5u);
    EXPECT_EQ(lastOf(dialogs.shown()).icon, MsgIcon::Critical);
    // The routines that ran; the library writable by others was never loaded, so its routine did not run.
    EXPECT_EQ(registrations(), "ok register\nerror register\nslow register\n");
    EXPECT_FALSE(loaded(writable));

    // The timed-out routine is still running and its library stays loaded; let it end.
    ASSERT_TRUE(loaded(slow));
    // The slow fixture exports ReleaseRegistration, which lets its waiting routine finish. The
    // handle taken here only lends the call a reference.
    void* handle = ::dlopen(slow.c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr);
    reinterpret_cast<void (*)()>(::dlsym(handle, "ReleaseRegistration"))();
    ::dlclose(handle);
    // After this test's own handle is dropped, the library is still in the process. The
    // installer's reference to it has not been released.
    EXPECT_TRUE(loaded(slow));
}

// "U" and "u" both run the unregister routine, and "" runs register. Any other command raises the
// box and returns false without loading anything, so registrations.log holds only three lines.
TEST_F(InstallerTest, CommandsChooseTheRoutine)
{
    const fs::path ok = install("ok", "ok.so");
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Unknown command handle", "", MsgResult::Ok);
    frmMain form;
    EXPECT_TRUE(form.RegisterComponent(ok.string(), "U"));
    EXPECT_TRUE(form.RegisterComponent(ok.string(), "u"));
    EXPECT_TRUE(form.RegisterComponent(ok.string(), ""));
    EXPECT_FALSE(form.RegisterComponent(ok.string(), "x"));
    EXPECT_EQ(registrations(), "ok unregister\nok unregister\nok register\n");
    EXPECT_FALSE(loaded(ok));
}

TEST_F(InstallerTest, OnlyFilesOfTheOwnDllFolderAreLoaded)
{
    const fs::path ok = install("ok", "ok.so");
    // A copy outside dll/ and a symbolic link inside it both name a real library, yet each is
    // refused with kLoadFailure.
    fs::copy_file(ok, folder_.path() / "beside.so");
    fs::create_symlink(ok, dll() / "link.so");
    ScriptedDialogs dialogs;
    dialogs.expectMessage(kLoadFailure, "", MsgResult::Ok);
    dialogs.expectMessage(kLoadFailure, "", MsgResult::Ok);
    frmMain form;
    EXPECT_FALSE(form.RegisterComponent((folder_.path() / "beside.so").string(), ""));
    EXPECT_FALSE(form.RegisterComponent((dll() / "link.so").string(), ""));
    EXPECT_EQ(registrations(), "");
    // Paths may be written with "\" and in another case, as the client writes them.
    EXPECT_TRUE(form.RegisterComponent(folder_.path().string() + "\\DLL\\OK.so", ""));
}

// Each case starts from a fresh dll folder, so install's copy_file never meets an existing ok.so.
// The folder's mode is set last, after the copy into it is done.
TEST_F(InstallerTest, AComponentOthersMayChangeIsNotLoaded)
{
    const struct {
        const char* what;
        fs::perms folder, file;
    } cases[] = {
        {"the dll folder writable by others", fs::perms(0777), fs::perms(0755)},
        {"the file writable by the group", fs::perms(0755), fs::perms(0775)},
        {"the file writable by others", fs::perms(0755), fs::perms(0757)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dll());
        fs::create_directories(dll());
        const fs::path ok = install("ok", "ok.so");
        fs::permissions(ok, c.file);
        fs::permissions(dll(), c.folder);
        ScriptedDialogs dialogs;
        dialogs.expectMessage(kLoadFailure, "", MsgResult::Ok);
        frmMain form;
        EXPECT_FALSE(form.RegisterComponent(ok.string(), ""));
        EXPECT_EQ(registrations(), "");
        EXPECT_FALSE(loaded(ok));
    }
    fs::permissions(dll(), fs::perms(0755));
}

TEST_F(InstallerTest, AComponentOwnedBySomeoneElseIsNotLoaded)
{
    // chown to another user only works for root, so the test is skipped otherwise.
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    const fs::path ok = install("ok", "ok.so");
    ASSERT_EQ(::chown(ok.c_str(), 65534, 65534), 0);
    ScriptedDialogs dialogs;
    dialogs.expectMessage(kLoadFailure, "", MsgResult::Ok);
    frmMain form;
    EXPECT_FALSE(form.RegisterComponent(ok.string(), ""));
    EXPECT_EQ(registrations(), "");
}

} // namespace
