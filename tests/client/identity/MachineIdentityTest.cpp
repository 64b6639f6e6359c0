/*
 * Checks how the machine identity is built and stored. It covers the signed serial-plus-date form
 * and the braced machine key, which CollectMachineIdentity creates on the first run and finds
 * again on later runs. It also covers the adapter form in pairs and the registry helpers that keep
 * numeric types and trim text. Each test that touches the registry creates a
 * test::TempProgramFolder before its first registry call.
 */
#include "client/records/basReg.h"
#include "client/records/modPCData.h"
#include "platform/sys/Registry.h"
#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>
#include <regex>

using namespace velmora;

TEST(MachineIdentity, FirstSerialFormIsSignedWithABlankBeforeNonNegative)
{
    // The sign takes one character, a blank or '-', and the digits are not padded. Any date text
    // is appended right after the digits as given.
    EXPECT_EQ(FormatMachineId1(0, ""), " 0");                               // unreadable serial (e.g. network path)
    EXPECT_EQ(FormatMachineId1(123456, "03/14/2019"), " 12345603/14/2019"); // date follows with no separator
    EXPECT_EQ(FormatMachineId1(-1985229329, "01/01/2020"), "-198522932901/01/2020"); // top bit set
}

TEST(MachineIdentity, MachineKeyIsMadeOnceAndKeptAcrossRuns)
{
    test::TempProgramFolder folder;
    // DetectWindowsNT is called before the first collection in this test.
    DetectWindowsNT();
    ASSERT_TRUE(CollectMachineIdentity());
    const std::string key = GetMachineKey();
    // The pattern matches 38 characters: two braces, 32 uppercase hex digits and four hyphens in
    // 8-4-4-4-12 groups. That length is why the next test checks for 38.
    EXPECT_TRUE(
        std::regex_match(key, std::regex(R"(\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\})")))
        << key;
    // A second collection must find the stored key and keep it rather than make a new one.
    ASSERT_TRUE(CollectMachineIdentity());
    EXPECT_EQ(GetMachineKey(), key);

    // The adapter form is always six pairs with blanks.
    EXPECT_TRUE(std::regex_match(MachineId2, std::regex(R"(([0-9A-F]{2} ){5}[0-9A-F]{2})"))) << MachineId2;
    EXPECT_FALSE(MachineId1.empty());
}

TEST(MachineIdentity, EmptyStoredKeyIsReplaced)
{
    test::TempProgramFolder folder;
    CreateRegKey(RegistryRoot::LocalMachine, MachineKeyPath);
    // A stored value that is empty counts as no key, so collection must write a fresh 38-character
    // key in its place.
    SetRegValue(RegistryRoot::LocalMachine, MachineKeyPath, MachineKeyValue, "");
    ASSERT_TRUE(RegKeyExists(RegistryRoot::LocalMachine, MachineKeyPath));
    ASSERT_TRUE(CollectMachineIdentity());
    EXPECT_EQ(GetMachineKey().size(), 38u);
}

TEST(MachineIdentity, RegistryValuesKeepTheirTypes)
{
    test::TempProgramFolder folder;
    // " 42 " comes back from the platform layer as an int32, while " 4x2 " stays text. GetRegValue
    // returns both of them trimmed.
    SetRegValue(RegistryRoot::LocalMachine, "Software\\test", "n", " 42 ");
    SetRegValue(RegistryRoot::LocalMachine, "Software\\test", "t", " 4x2 ");
    EXPECT_TRUE(std::holds_alternative<std::int32_t>(
        platform::Registry::getValue(RegistryRoot::LocalMachine, "Software\\test", "n")));
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, "Software\\test", "n"), "42");
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, "Software\\test", "t"), "4x2");
    // A missing key reads as an empty string from GetRegValue, while ReadHardwareRegistryValue
    // falls back to the default it is given.
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, "Software\\missing", "t"), "");
    EXPECT_EQ(ReadHardwareRegistryValue(RegistryRoot::LocalMachine, "Software\\missing", "t", "dflt"), "dflt");
}

TEST(MachineIdentity, TrimAtNulChar)
{
    // The explicit length 7 keeps the embedded NUL inside the std::string, and everything from the
    // NUL onward is cut off.
    EXPECT_EQ(TrimAtNulChar(std::string("abc\0def", 7)), "abc");
    EXPECT_EQ(TrimAtNulChar("abc"), "abc");
    EXPECT_EQ(TrimAtNulChar(""), "");
}
