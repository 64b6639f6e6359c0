// The real install program registers the built tutorial library for the user, and the client's host side
// then finds the library by its class name alone.
#include "platform/sys/ComponentLibrary.h"
#include "tests/support/ControlledProgram.h"
#include "tests/support/TempProgramFolder.h"
#include "tutorial/host/TutorialControl.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace velmora;

TEST(InstallerProgram, RegistersTheTutorialLibraryThatTheClientThenFindsByItsClassName)
{
    // The test's own program folder has no dll/: only the registration can lead to the library.
    test::TempProgramFolder home;
    const fs::path installed = home.path().parent_path() / "installed";
    fs::create_directories(installed / "dll");
    const fs::path library = installed / "dll" / "libVelmoraTutorial.so";
    fs::copy_file(VELMORA_TUTORIAL_BUILT_LIBRARY, library);
    fs::permissions(library, fs::perms(0755));

    test::ControlledProgram install(VELMORA_INSTALL_PROGRAM, installed);
    install.setEnvironment("VELMORA_REGISTRY", home.registryFile().string());
    ASSERT_TRUE(install.start());
    EXPECT_EQ(
        install.commandUntil("text txtMessage",
                             [](const std::string& a) { return a.find("Process complete.") != std::string::npos; }),
        "text Registering files....\\nLooking for libVelmoraTutorial.so... found.\\n"
        "Registering... success!\\nProcess complete.\\n");
    EXPECT_EQ(install.command("close frmMain"), "closed");
    EXPECT_EQ(install.waitForExit(), 0) << install.errors();

    const auto registration = platform::componentRegistration(VELMORA_TUTORIAL_CLASS);
    ASSERT_TRUE(registration);
    EXPECT_EQ(registration->library, library);
    QWidget window;
    std::string error;
    const auto control = TutorialControl::create(&window, &error);
    ASSERT_TRUE(control) << error;
    EXPECT_EQ(control->libraryFile(), library);
    EXPECT_EQ(control->pageIndex(), 0);
}
