/*
 * Tests the machine-identity helpers against made-up folder trees. The MAC address comes from
 * folders holding type, ifindex and address files, one folder per adapter. biosDate and
 * volumeSerial take a folder and fall back to empty or zero when it is missing. newGuidString
 * makes fresh braced upper-case GUIDs.
 */
#include "platform/sys/MachineInfo.h"

#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>

using namespace velmora::platform;
using velmora::test::TempProgramFolder;

namespace {

// Writes an adapter's three files, each ending in a newline.
void addAdapter(const TempProgramFolder& home, const std::string& name, const std::string& type,
                const std::string& index, const std::string& address)
{
    home.write("net/" + name + "/type", type + "\n");
    home.write("net/" + name + "/ifindex", index + "\n");
    home.write("net/" + name + "/address", address + "\n");
}

TEST(MachineInfo, TheFirstRealAdapterGivesTheAddress)
{
    TempProgramFolder home;
    addAdapter(home, "lo", "772", "1", "00:00:00:00:00:00");
    addAdapter(home, "dummy0", "1", "2", "00:00:00:00:00:00"); // no address
    addAdapter(home, "wlan0", "1", "4", "aa:bb:cc:dd:ee:ff");
    addAdapter(home, "eth0", "1", "3", "00:1a:2b:3c:4d:5e");
    addAdapter(home, "broken", "1", "0", "00:1a:2b");
    // Loopback-typed lo, dummy0 with an all-zero address and broken with its short address give
    // nothing. Of wlan0 and eth0, this test expects eth0, the one with the lower index, written as
    // upper-case hex pairs separated by spaces.
    EXPECT_EQ(macAddress(home.file("net")), "00 1A 2B 3C 4D 5E");

    TempProgramFolder empty;
    addAdapter(empty, "lo", "772", "1", "00:00:00:00:00:00");
    // A folder with only a loopback adapter gives noMacAddress, and a missing folder gives six
    // zero pairs.
    EXPECT_EQ(macAddress(empty.file("net")), noMacAddress);
    EXPECT_EQ(macAddress(empty.file("missing")), "00 00 00 00 00 00");
}

TEST(MachineInfo, BiosDateAndVolumeSerialFallBackWhenUnavailable)
{
    TempProgramFolder home;
    home.write("dmi/bios_date", "03/14/2019\n");
    EXPECT_EQ(biosDate(home.file("dmi")), "03/14/2019");
    EXPECT_EQ(biosDate(home.file("nowhere")), "");
    EXPECT_EQ(volumeSerial(home.file("nowhere")), 0);
    // Two spellings of the same folder give the same serial.
    EXPECT_EQ(volumeSerial(home.path()), volumeSerial(home.path() / "."));
}

TEST(MachineInfo, GuidsAreNewBracedAndUpperCase)
{
    // The GUID must have version digit 4 and a variant digit from 8 to B, and all twenty must
    // differ.
    const std::regex form("\\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\\}");
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        const std::string guid = newGuidString();
        EXPECT_EQ(guid.size(), 38u);
        EXPECT_TRUE(std::regex_match(guid, form)) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 20u);
}

} // namespace
