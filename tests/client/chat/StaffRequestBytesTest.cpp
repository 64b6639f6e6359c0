// The exact bytes of the staff requests that warp, change and look up players, against one golden file.
// Enciphered requests are also shown deciphered.
#include "client/net/modStaffRequests.h"
#include "tests/client/RequestGolden.h"
#include "tests/client/chat/ChatFixture.h"
#include "tests/support/Golden.h"

#include <functional>

namespace velmora::test {
namespace {

using StaffRequestBytesTest = ChatTest;

// The test joins one entry per call, in call order, into a single text and compares it with the
// golden file, so adding, removing or reordering an entry changes the expected file as well.
TEST_F(StaffRequestBytesTest, EveryStaffRequestMatchesTheGoldenBytes)
{
    std::string golden;
    // Each entry comes from requestGoldenEntry with the fixture's server_, the label and the send
    // call, and is appended to the text the golden file is checked against.
    auto add = [&](const std::string& name, const std::function<void()>& send) {
        golden += requestGoldenEntry(server_, name, send);
    };

    add("warp a player: name as given, then map", [] { SendWarpPlayer("Bob Smith", 12); });
    add("access level 0", [] { SendSetAccess("Bob", 0); });
    add("access level 255: one byte, written as 255", [] { SendSetAccess("Bob", 255); });
    // The leading blank in " Bob" is kept on purpose: the golden bytes show whether the name is
    // sent as typed.
    add("a player's sprite: name, then sprite", [] { SendSetPlayerSprite(" Bob", 140); });
    add("own sprite", [] { SendSetSprite(33); });
    add("own sprite, negative as typed", [] { SendSetSprite(-1); });
    add("invisibility: identifier, separator, terminator", [] { SendSetInvisible(); });
    add("ban list: identifier, separator, terminator", [] { SendRequestBanList(); });
    add("lift ban entry 9", [] { SendDeleteBan("9"); });
    add("lift a ban by the text typed, not trimmed", [] { SendDeleteBan(" Bob "); });
    add("give item 5, one of it", [] { SendAdminGiveItem(5, 1); });
    // The amount 2147366918 is the largest this test gives, paired with item 2000, and its digits
    // are fixed by the golden file.
    add("give the largest amount", [] { SendAdminGiveItem(2000, 2147366918); });
    add("a player's inventory for the staff window", [] { SendAdminInventoryLookup("Ann"); });

    EXPECT_TRUE(matchesGoldenFile(sourcePath("tests/client/chat/golden/staff_requests.txt"), golden));
}

TEST_F(StaffRequestBytesTest, ANameHoldingTheSeparatorOrTheTerminatorSendsNothing)
{
    // The count of bytes the server has received so far is recorded, so only what the four calls
    // below send is checked.
    const std::size_t before = receivedSoFar();
    // \xFE and \xED are the separator and terminator codes, placed inside a name, a ban entry and
    // on their own; each call must drop its whole request.
    SendWarpPlayer("B\xFEob", 1);
    SendSetAccess("B\xEDob", 2);
    SendDeleteBan("9\xFE");
    SendAdminInventoryLookup("\xED");
    // An empty result means none of the four calls sent anything, not even part of a request.
    EXPECT_TRUE(sentSince(before).empty());
}

} // namespace
} // namespace velmora::test
