// The exact bytes of every request the start window sends, plain and enciphered, with the identity
// fields, checked against one golden file. Enciphered requests are also shown deciphered there, so a
// change of a field is visible in the file and not only as different hexadecimal text.
#include "tests/client/RequestGolden.h"
#include "tests/client/login/LoginFixture.h"
#include "tests/support/Golden.h"

#include <functional>

namespace velmora::test {
namespace {

using RequestBytesTest = LoginTest;

TEST_F(RequestBytesTest, EveryAccountAndCharacterRequestMatchesTheGoldenBytes)
{
    FakeServer server;
    ASSERT_TRUE(connectTo(server));
    // An updater file exists, so the first updater check reports it as present.
    folder_.write("velmoraupdater", std::string("\x01\x02\xFF", 3));
    // Packs 0 to 8 are written, each with different contents, except pack 3 (absent) and pack 5
    // (empty).
    for (int pack = 0; pack <= 8; ++pack) {
        if (pack == 3)
            continue; // missing: "0"
        folder_.write("data/velmoradata." + std::to_string(pack), pack == 5 ? "" : std::string(pack + 1, 'A'));
    }

    // Entries are appended in call order, and the golden file keeps that order.
    std::string golden;
    golden += requestGoldenEntry(server, "new account, blanks around the name and password",
                                 [] { SendNewAccount("  Mira Vale  ", " pass word "); });
    golden += requestGoldenEntry(server, "change password: the machine key is the sixth field",
                                 [] { SendChangePassword("Mira", "old", " new "); });
    golden += requestGoldenEntry(server, "delete account", [] { SendDeleteAccount("Mira", "secret"); });
    golden += requestGoldenEntry(server, "log in", [] { SendLogin(" Mira ", "secret"); });
    // The password request reads the log-in account name, so it is set first.
    golden += requestGoldenEntry(server, "password request names the log-in account", [] {
        LoginAccountName = "Mira";
        SendPasswordRequest();
    });
    golden += requestGoldenEntry(server, "add character without the ultimate tick",
                                 [] { SendAddCharacter(" Dawn  Rider ", 0, 2, 3, 0); });
    golden += requestGoldenEntry(server, "add an ultimate character", [] { SendAddCharacter("Dusk", 0, 0, 1, 1); });
    golden += requestGoldenEntry(server, "delete character", [] { SendDeleteCharacter(2); });
    golden += requestGoldenEntry(server, "class list request is plain", [] { SendGetClasses(); });
    golden += requestGoldenEntry(server, "use a staff character (access 2) in slot 3, hidden", [] {
        LoginAccountName = "Mira";
        // Access 2 marks slot 3 as staff, so the hidden flag goes into the request.
        CharSlotAccess[3] = 2;
        SendUseCharacter(3, 1);
    });
    golden += requestGoldenEntry(server, "use a player character: no hidden-log-in field", [] {
        // A player slot (access 0) leaves out the hidden-log-in field even though hidden is asked
        // for.
        CharSlotAccess[1] = 0;
        SendUseCharacter(1, 1);
    });
    golden += requestGoldenEntry(server, "updater check with the updater present", [] { SendVersionCheck(0); });
    golden += requestGoldenEntry(server, "version check: pack 3 missing (0), pack 5 empty (empty field)",
                                 [] { SendVersionCheck(1); });
    // The updater is removed so the last check shows the missing case next to the present one.
    std::filesystem::remove(folder_.file("velmoraupdater"));
    golden += requestGoldenEntry(server, "updater check with the updater missing", [] { SendVersionCheck(0); });

    EXPECT_TRUE(matchesGoldenFile(sourcePath("tests/client/login/golden/requests.txt"), golden));
}

TEST_F(RequestBytesTest, ARequestWithTheSeparatorInAFieldIsNotSentAtAll)
{
    FakeServer server;
    ASSERT_TRUE(connectTo(server));
    // The literal is split so the escaped byte and the letters after it stay separate characters.
    SendLogin("Mi\xFE"
              "ra",
              "secret");
    // A byte in the password also keeps the new-account request from being sent.
    SendNewAccount("Mira", "pa\xEDss");
    SendGetClasses();
    // The class list request arriving as the only message shows that both earlier requests were
    // dropped, not just delayed.
    EXPECT_TRUE(server.expectMessage("getclasses", {}));
    EXPECT_TRUE(server.expectNothing(200));
}

} // namespace
} // namespace velmora::test
