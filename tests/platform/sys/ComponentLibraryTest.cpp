/*
 * Tests the per-user registration of component classes and the opening of component library files.
 * registerComponentClass writes a section for the class into registry.ini beside a temporary
 * program folder, componentRegistration reads it back and unregisterComponentClass removes it,
 * with class names matched regardless of case. A refused name or path leaves the file unchanged
 * byte for byte. openFile reports each failure as the class, the path and a reason, and modulePath
 * maps an address to the file that holds it.
 */
#include "platform/sys/ComponentLibrary.h"

#include "tests/support/TempProgramFolder.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace velmora::platform;
using velmora::test::TempProgramFolder;

namespace {

TEST(ComponentLibrary, RegistrationsAreKeptPerUserUnderTheClassName)
{
    TempProgramFolder home;
    EXPECT_FALSE(componentRegistration("Vx.ctrlThing"));
    ASSERT_TRUE(registerComponentClass("Vx.ctrlThing", "/opt/old/libThing.so", 1));
    // This name differs only in case, so it replaces the first registration: the section keeps the
    // first spelling, and the path, with its inner space, and the version come from this call.
    ASSERT_TRUE(registerComponentClass("vx.CTRLTHING", "/opt/vx/lib Thing.so", 3)); // replaces the older one
    // Each value is written as name=type:value with CRLF line ends, sz for the path and dword for
    // the version.
    EXPECT_EQ(home.read("../registry.ini"),
              "[HKEY_CURRENT_USER\\Software\\Classes\\Vx.ctrlThing]\r\nLibrary=sz:/opt/vx/lib Thing.so\r\n"
              "AbiVersion=dword:3\r\n");
    const auto registration = componentRegistration("Vx.ctrlThing");
    ASSERT_TRUE(registration);
    EXPECT_EQ(registration->library, "/opt/vx/lib Thing.so");
    EXPECT_EQ(registration->abiVersion, 3u);

    ASSERT_TRUE(unregisterComponentClass("Vx.ctrlThing"));
    EXPECT_FALSE(componentRegistration("Vx.ctrlThing"));
}

TEST(ComponentLibrary, WhatTheRegistryCouldNotKeepIsRefusedAndChangesNothing)
{
    TempProgramFolder home;
    ASSERT_TRUE(registerComponentClass("Vx.ctrlThing", "/opt/vx/libThing.so", 1));
    const auto before = home.read("../registry.ini");
    // Each entry is refused: a name that is empty or holds a backslash or slash, or a path that is
    // empty, starts or ends with whitespace, or holds a line break.
    const struct {
        const char* className;
        const char* library;
    } refused[] = {
        {"", "/opt/a.so"},
        {"Vx\\ctrlThing", "/opt/a.so"},
        {"Vx/ctrlThing", "/opt/a.so"},
        {"Vx.ctrlThing", ""},
        {"Vx.ctrlThing", " /opt/a.so"},
        {"Vx.ctrlThing", "/opt/a.so\t"},
        {"Vx.ctrlThing", "/opt\n/a.so"},
    };
    for (const auto& r : refused)
        EXPECT_FALSE(registerComponentClass(r.className, r.library, 1)) << r.className << " " << r.library;
    // No refused call wrote anything, so the earlier registration is still the one read back.
    EXPECT_EQ(home.read("../registry.ini"), before);
    EXPECT_EQ(componentRegistration("Vx.ctrlThing")->library, "/opt/vx/libThing.so");
    EXPECT_FALSE(unregisterComponentClass("Vx/ctrlThing"));
}

TEST(ComponentLibrary, ARegistrationWithoutItsVersionServesNoVersion)
{
    TempProgramFolder home;
    // Written by hand: one section has no AbiVersion and the other has no Library.
    home.write("../registry.ini", "[HKEY_CURRENT_USER\\Software\\Classes\\Vx.ctrlThing]\r\nLibrary=sz:/opt/a.so\r\n"
                                  "[HKEY_CURRENT_USER\\Software\\Classes\\Vx.ctrlEmpty]\r\nAbiVersion=dword:1\r\n");
    EXPECT_EQ(componentRegistration("Vx.ctrlThing")->abiVersion, 0u);
    // A section naming no library counts as no registration at all.
    EXPECT_FALSE(componentRegistration("Vx.ctrlEmpty")); // no library named
}

TEST(ComponentLibrary, FilesThatAreNoComponentLibraryAreRefusedWithTheirReason)
{
    TempProgramFolder home;
    home.write("dll/libText.so", "not a library");
    const struct {
        fs::path file;
        const char* said;
    } cases[] = {
        {home.file("dll/libMissing.so"), "no such library"},
        {home.file("dll"), "is not a regular file"},
        {home.file("dll/libText.so"), "cannot be loaded"},
    };
    for (const auto& c : cases) {
        const auto opened = ComponentLibrary::openFile(c.file, "Vx.ctrlThing", 1, 8);
        EXPECT_FALSE(opened.library);
        // rfind at position 0 returns 0 only when the error starts with this text, so further
        // detail may follow the reason.
        EXPECT_EQ(opened.error.rfind("Vx.ctrlThing: " + c.file.native() + ": " + c.said, 0), 0u) << opened.error;
    }
}

TEST(ComponentLibrary, AModuleFindsItsOwnFile)
{
    const fs::path program = QCoreApplication::applicationFilePath().toStdString();
    // The address of modulePath itself lies in the test program, so the lookup must give that
    // program's file; canonical resolves links before comparing.
    EXPECT_EQ(fs::canonical(modulePath(reinterpret_cast<const void*>(&modulePath))), fs::canonical(program));
    EXPECT_TRUE(modulePath(nullptr).empty());
}

} // namespace
