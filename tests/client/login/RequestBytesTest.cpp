// The exact bytes of every request the start window sends, plain and enciphered, with the identity
// fields, checked against one golden file. Enciphered requests are also shown deciphered there, so a
// change of a field is visible in the file and not only as different hexadecimal text.
#include "client/codec/modEncryption.h"
#include "tests/client/login/LoginFixture.h"
#include "tests/support/Golden.h"

#include <functional>

namespace velmora::test {
namespace {

class RequestBytesTest : public LoginTest {
protected:
    // What the server receives for one request, as a golden-file entry.
    std::string entry(FakeServer& server, const std::string& name, const std::function<void()>& send)
    {
        const std::size_t before = server.received().size();
        send();
        EXPECT_TRUE(pumpUntil([&] { return server.received().find('\xED', before) != std::string::npos; })) << name;
        const std::string bytes = server.received().substr(before);
        std::string out = "# " + name + "\n" + describeBytes(bytes, 1 << 20) + "\n";
        if (!bytes.empty() && bytes.front() == '*') {
            const std::string hex = bytes.substr(1, bytes.size() - 2);
            out += "deciphered: " + describeBytes(BlockDecryptHex(hex, CipherKey()), 1 << 20) + "\n";
        }
        return out;
    }
};

TEST_F(RequestBytesTest, EveryAccountAndCharacterRequestMatchesTheGoldenBytes)
{
    FakeServer server;
    ASSERT_TRUE(connectTo(server));
    folder_.write("velmoraupdater", std::string("\x01\x02\xFF", 3));
    for (int pack = 0; pack <= 8; ++pack) {
        if (pack == 3)
            continue; // missing: "0"
        folder_.write("data/velmoradata." + std::to_string(pack), pack == 5 ? "" : std::string(pack + 1, 'A'));
    }

    std::string golden;
    golden += entry(server, "new account, blanks around the name and password",
                    [] { SendNewAccount("  Mira Vale  ", " pass word "); });
    golden += entry(server, "change password: the machine key is the sixth field",
                    [] { SendChangePassword("Mira", "old", " new "); });
    golden += entry(server, "delete account", [] { SendDeleteAccount("Mira", "secret"); });
    golden += entry(server, "log in", [] { SendLogin(" Mira ", "secret"); });
    golden += entry(server, "password request names the log-in account", [] {
        LoginAccountName = "Mira";
        SendPasswordRequest();
    });
    golden +=
        entry(server, "add character without the ultimate tick", [] { SendAddCharacter(" Dawn  Rider ", 0, 2, 3, 0); });
    golden += entry(server, "add an ultimate character", [] { SendAddCharacter("Dusk", 0, 0, 1, 1); });
    golden += entry(server, "delete character", [] { SendDeleteCharacter(2); });
    golden += entry(server, "class list request is plain", [] { SendGetClasses(); });
    golden += entry(server, "use a staff character (access 2) in slot 3, hidden", [] {
        LoginAccountName = "Mira";
        CharSlotAccess[3] = 2;
        SendUseCharacter(3, 1);
    });
    golden += entry(server, "use a player character: no hidden-log-in field", [] {
        CharSlotAccess[1] = 0;
        SendUseCharacter(1, 1);
    });
    golden += entry(server, "updater check with the updater present", [] { SendVersionCheck(0); });
    golden +=
        entry(server, "version check: pack 3 missing (0), pack 5 empty (empty field)", [] { SendVersionCheck(1); });
    std::filesystem::remove(folder_.file("velmoraupdater"));
    golden += entry(server, "updater check with the updater missing", [] { SendVersionCheck(0); });

    EXPECT_TRUE(matchesGoldenFile(sourcePath("tests/client/login/golden/requests.txt"), golden));
}

TEST_F(RequestBytesTest, ARequestWithTheSeparatorInAFieldIsNotSentAtAll)
{
    FakeServer server;
    ASSERT_TRUE(connectTo(server));
    SendLogin("Mi\xFE"
              "ra",
              "secret");
    SendNewAccount("Mira", "pa\xEDss");
    SendGetClasses();
    EXPECT_TRUE(server.expectMessage("getclasses", {}));
    EXPECT_TRUE(server.expectNothing(200));
}

} // namespace
} // namespace velmora::test
