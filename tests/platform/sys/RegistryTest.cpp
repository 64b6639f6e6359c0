/*
 * Tests the file-backed registry while a TempProgramFolder is in scope, during which storePath is
 * that folder's registry file. Key paths match without regard to case, trailing separator or slash
 * direction, and the two roots are kept apart. A missing value reads as monostate from getValue
 * and as empty text from getText. Numbers come back as int32 or as their decimal text.
 */
#include "platform/sys/Registry.h"

#include "platform/sys/MachineInfo.h"
#include "tests/support/TempProgramFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

using namespace velmora::platform;
using velmora::test::TempProgramFolder;

namespace {

constexpr auto LM = RegistryRoot::LocalMachine;

TEST(Registry, KeysAndValuesLiveInTheRegistryFile)
{
    TempProgramFolder home;
    EXPECT_EQ(Registry::storePath(), home.registryFile());
    EXPECT_FALSE(Registry::keyExists(LM, "Software\\vx1"));
    EXPECT_EQ(Registry::getText(LM, "Software\\vx1", "num"), "");
    // Only getValue can tell a missing value from stored empty text: the same key and name later
    // hold std::string() and read as such.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(Registry::getValue(LM, "Software\\vx1", "num")));

    ASSERT_TRUE(Registry::createKey(LM, "Software\\vx1"));
    EXPECT_TRUE(Registry::keyExists(LM, "SOFTWARE\\VX1\\")); // case and a trailing separator do not matter
    EXPECT_FALSE(Registry::keyExists(RegistryRoot::CurrentUser, "Software\\vx1"));
    EXPECT_EQ(Registry::getText(LM, "Software\\vx1", "num"), ""); // the key exists, the value does not

    // Surrounding blanks do not survive: "  {ABC}  " reads back as "{ABC}".
    ASSERT_TRUE(Registry::setText(LM, "Software\\vx1", "num", "  {ABC}  "));
    // setNumber creates Software\Other on the way, without a createKey first.
    ASSERT_TRUE(Registry::setNumber(LM, "Software\\Other", "count", -5));
    EXPECT_EQ(Registry::getValue(LM, "software\\vx1", "NUM"), Registry::Value(std::string("{ABC}")));
    EXPECT_EQ(Registry::getValue(LM, "Software\\Other", "count"), Registry::Value(std::int32_t(-5)));
    EXPECT_EQ(Registry::getText(LM, "Software\\Other", "count"), "-5");
    ASSERT_TRUE(Registry::setText(LM, "Software\\vx1", "num", ""));
    EXPECT_EQ(Registry::getValue(LM, "Software\\vx1", "num"), Registry::Value(std::string()));

    // Each value lives on one line of the file, as the hand-written file in
    // ABrokenNumberReadsAsMissing shows, so a line break is refused. A value with an empty name is
    // refused too.
    EXPECT_FALSE(Registry::setText(LM, "Software\\vx1", "num", "two\r\nlines"));
    EXPECT_FALSE(Registry::setText(LM, "Software\\vx1", "", "nameless"));
}

TEST(Registry, DeletingAKeyRemovesItsValuesOnly)
{
    TempProgramFolder home;
    constexpr auto CU = RegistryRoot::CurrentUser;
    ASSERT_TRUE(Registry::setText(CU, "Software\\Classes\\vx.Class", "Library", "/opt/a.so"));
    ASSERT_TRUE(Registry::setNumber(CU, "Software\\Classes\\vx.Class\\Sub", "n", 1));
    ASSERT_TRUE(Registry::setText(LM, "Software\\Classes\\vx.Class", "Library", "/opt/b.so"));

    // Slashes and any case name the same key. Only this key's values go: the Sub key below keeps
    // its value, and deleting a missing key still returns true.
    EXPECT_TRUE(Registry::deleteKey(CU, "software/classes/VX.CLASS"));
    EXPECT_FALSE(Registry::keyExists(CU, "Software\\Classes\\vx.Class"));
    EXPECT_EQ(Registry::getText(CU, "Software\\Classes\\vx.Class", "Library"), "");
    EXPECT_EQ(Registry::getText(CU, "Software\\Classes\\vx.Class\\Sub", "n"), "1");          // a key below stays
    EXPECT_EQ(Registry::getText(LM, "Software\\Classes\\vx.Class", "Library"), "/opt/b.so"); // other root
    EXPECT_TRUE(Registry::deleteKey(CU, "Software\\Classes\\vx.Class"));                     // already gone
}

TEST(Registry, ABrokenNumberReadsAsMissing)
{
    TempProgramFolder home;
    // The store is written directly in its line form, one bracketed section per root and key. The
    // value n carries a stray character after its digits.
    home.write("../registry.ini", "[HKEY_LOCAL_MACHINE\\Software\\vx1]\r\nn=dword:12x\r\nt=plain text\r\n");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(Registry::getValue(LM, "Software\\vx1", "n")));
    EXPECT_EQ(Registry::getText(LM, "Software\\vx1", "t"), "plain text");
}

TEST(Registry, TheBiosDateIsReadOnly)
{
    TempProgramFolder home;
    const char* key = "Hardware\\Description\\System";
    // The BIOS date refuses writes and always reads as biosDate(), not from the store.
    EXPECT_FALSE(Registry::setText(LM, key, "SystemBiosDate", "01/01/1990"));
    EXPECT_EQ(Registry::getText(LM, key, "SystemBiosDate"), biosDate());
}

TEST(Registry, WithoutAnOverrideTheStoreIsInTheUsersConfigFolder)
{
    TempProgramFolder home; // restores VELMORA_REGISTRY afterwards
    // The destructor puts XDG_CONFIG_HOME back even when an ASSERT ends the test early.
    struct RestoreConfig {
        std::optional<std::string> saved;
        ~RestoreConfig()
        {
            if (saved)
                ::setenv("XDG_CONFIG_HOME", saved->c_str(), 1);
            else
                ::unsetenv("XDG_CONFIG_HOME");
        }
    } restore{std::getenv("XDG_CONFIG_HOME") ? std::optional<std::string>(std::getenv("XDG_CONFIG_HOME"))
                                             : std::nullopt};
    ::unsetenv("VELMORA_REGISTRY");
    ::setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
    // With VELMORA_REGISTRY unset, the store sits under XDG_CONFIG_HOME in a velmora folder.
    EXPECT_EQ(Registry::storePath(), home.path() / "velmora" / "registry.ini");
    ASSERT_TRUE(Registry::setText(LM, "Software\\vx1", "num", "x")); // the folder is made
    EXPECT_TRUE(home.read("velmora/registry.ini").has_value());
}

} // namespace
