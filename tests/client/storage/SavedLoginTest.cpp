// The saved login in data/data.ini: the stored forms, the older data.ini, unusable values and the
// file's permissions; and the cipher key setting it is enciphered under.
#include "client/codec/modEncryption.h"
#include "client/records/modINI.h"
#include "platform/crypto/LegacyCrypto.h"
#include "tests/support/TempProgramFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace velmora;

namespace {

class SavedLogin : public ::testing::Test {
protected:
    test::TempProgramFolder home;

    // Writes a file with a LOGIN section, CRLF line ends and the given stored password value.
    void storePassword(std::string_view file, const std::string& value) const
    {
        home.write(file, "[LOGIN]\r\nName=someone\r\nPassword=" + value + "\r\n");
    }
    unsigned mode(std::string_view relative) const
    {
        // Returns only the nine permission bits, so an owner-only file reads as 0600.
        struct stat st {};
        EXPECT_EQ(::stat(home.file(relative).c_str(), &st), 0);
        return st.st_mode & 0777;
    }
    static std::string hexOf(std::string_view password) { return BlockEncryptHex(password, DefaultCipherKey); }
    // Moves the first eight hex characters to the end, so "0123456789AB" becomes "89AB01234567".
    // The hex must have at least eight characters.
    static std::string rotated(const std::string& hex) { return hex.substr(8) + hex.substr(0, 8); }
};

TEST_F(SavedLogin, SaveThenLoadGivesThePasswordPaddedToSixAndAnOwnerOnlyFile)
{
    SaveLoginInfo("alice", "hunter2");
    EXPECT_EQ(LoadSavedName(), "alice");
    // The loaded password is padded with blanks to a multiple of six: 7 characters become 12, 5
    // become 6, and 6 stay 6.
    EXPECT_EQ(LoadSavedPassword(), "hunter2     ");
    // The saved form is "&" followed by the rotated hex of the block cipher text.
    EXPECT_EQ(GetIniString(home.file("data/data.ini"), "LOGIN", "Password"), "&" + rotated(hexOf("hunter2")));
    EXPECT_EQ(mode("data/data.ini"), 0600u);

    // Saving an empty password clears the stored value instead of enciphering nothing.
    SaveLoginInfo("alice", "");
    EXPECT_EQ(GetIniString(home.file("data/data.ini"), "LOGIN", "Password"), "");
    EXPECT_EQ(LoadSavedPassword(), "");
}

TEST_F(SavedLogin, APasswordWhoseSavedFormTheReaderWouldCutIsNotSaved)
{
    const std::string fits(1872, 'p'), tooLong(1878, 'p');
    // The 1 counts the "&" prefix. 4999 is the longest value the reader returns, as the last test
    // shows, so 1872 characters fit and 1878 do not.
    ASSERT_LE(1 + hexOf(fits).size(), 4999u);
    ASSERT_GT(1 + hexOf(tooLong).size(), 4999u);

    SaveLoginInfo("carol", fits);
    EXPECT_EQ(LoadSavedPassword(), fits);

    // The name is still saved, but the password is written empty rather than cut to a form that
    // could not be deciphered.
    SaveLoginInfo("dave", tooLong);
    EXPECT_EQ(LoadSavedName(), "dave");
    EXPECT_EQ(GetIniString(home.file("data/data.ini"), "LOGIN", "Password"), "");
    EXPECT_EQ(LoadSavedPassword(), "");
}

TEST_F(SavedLogin, ASaveMakesAnExistingReadableFileOwnerOnlyAndKeepsItsOtherSections)
{
    // A file readable by others that holds another section, so the save has to tighten the mode
    // without dropping MOTD.
    home.write("data/data.ini", "[MOTD]\r\nMotd=welcome\r\n");
    ::chmod(home.file("data/data.ini").c_str(), 0644);
    SaveLoginInfo("bob", "pw");
    EXPECT_EQ(mode("data/data.ini"), 0600u);
    PutIniString(home.file("data/data.ini"), "LOGIN", "SavePass", " 0");
    EXPECT_EQ(mode("data/data.ini"), 0600u);
    EXPECT_EQ(GetIniString(home.file("data/data.ini"), "MOTD", "Motd"), "welcome");
}

TEST_F(SavedLogin, OlderFileTakesPrecedenceUntilTheFirstSave)
{
    // The older file sits at the program folder's root and holds the bare hex with no prefix.
    home.write("data.ini", "[LOGIN]\r\nName=old\r\nPassword=" + hexOf("oldpw") + "\r\n");
    home.write("data/data.ini", "[LOGIN]\r\nName=new\r\n");
    EXPECT_EQ(LoadSavedName(), "old");
    EXPECT_EQ(LoadSavedPassword(), "oldpw ");

    SaveLoginInfo("newer", "x");
    // The first save removes the older file, so later loads read data/data.ini.
    EXPECT_FALSE(home.read("data.ini").has_value());
    EXPECT_EQ(LoadSavedName(), "newer");
    EXPECT_EQ(LoadSavedPassword(), "x     ");
}

TEST_F(SavedLogin, StoredFormsAndUnusableValues)
{
    const std::string h = hexOf("pass1234");
    // The oldest form: eight prefix characters, then the RC4 encipherment of the "&" body under the
    // MD5-derived key of the cipher key and the prefix number.
    auto legacy = [&](const std::string& prefix, std::int32_t number) {
        const std::string password = std::string(DefaultCipherKey) + std::to_string(number);
        // Since RC4 applies the same keystream both ways, running decryption on the "&" body
        // produces the body that the reader's own RC4 step turns back into it. The key text is the
        // cipher key followed by the decimal number.
        return "*" + prefix + platform::crypto::baseProviderRc4Decrypt(rotated(h), password);
    };
    struct Case {
        std::string stored, expected;
    };
    const Case cases[] = {
        {"&" + rotated(h), "pass1234    "},
        {h, "pass1234    "}, // no prefix: the cipher text itself
        {legacy("52479140", 0), "pass1234    "},
        {legacy("53479140", 1000000), "pass1234    "},
        {legacy("5247914:", 10), "pass1234    "},
        {legacy("42479140", -10000000), "pass1234    "},
        {"", ""},
        {"&1234567", ""},                              // too short to rearrange
        {"*1234", ""},                                 // no prefix number
        {"*\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF" + h, ""}, // prefix number beyond 32 bits
        {"&" + rotated(h).replace(3, 1, "Q"), ""},     // not hexadecimal
        {"&" + rotated(h).substr(0, 20), ""},          // not whole blocks
        {"*52479140" + std::string(16, 'x'), ""},      // deciphers to rubbish
    };
    for (const Case& c : cases) {
        storePassword("data/data.ini", c.stored);
        // Each case overwrites the file. The case index in the message shows which row failed.
        EXPECT_EQ(LoadSavedPassword(), c.expected) << "case " << (&c - cases);
    }
}

TEST_F(SavedLogin, CipherKeyComesFromTheSettingWithTheBuiltInDefault)
{
    // With no client.ini, and again with an empty setting, the built-in default is used.
    EXPECT_EQ(CipherKey(), "k7wq2m9rxb4");
    home.write("data/client.ini", "[SECURITY]\r\nCipherKey=\r\n");
    EXPECT_EQ(CipherKey(), "k7wq2m9rxb4");

    home.write("data/client.ini", "[SECURITY]\r\nCipherKey=00112233445566778899\r\n");
    EXPECT_EQ(CipherKey(), "00112233445566778899");
    // The configured key enciphers the save and deciphers the load. Six characters need no
    // padding.
    SaveLoginInfo("carol", "secret");
    EXPECT_EQ(LoadSavedPassword(), "secret");
    EXPECT_EQ(GetIniString(home.file("data/data.ini"), "LOGIN", "Password"),
              "&" + rotated(BlockEncryptHex("secret", "00112233445566778899")));
}

TEST_F(SavedLogin, IniPrimitives)
{
    const auto file = home.file("data/misc.ini");
    std::filesystem::create_directories(file.parent_path());
    PutIniString(file, "A", "k", " 7 ");
    // Section and key names match regardless of case, and the value comes back trimmed of its
    // blanks.
    EXPECT_EQ(GetIniString(file, "a", "K"), "7");
    EXPECT_EQ(GetIniInt(file, "A", "k", "0"), 7);
    EXPECT_EQ(GetIniInt(file, "A", "missing", "12"), 12);
    // A default that is not a number yields 0.
    EXPECT_EQ(GetIniInt(file, "A", "missing", "abc"), 0);
    EXPECT_EQ(GetIniString(home.file("data/none.ini"), "A", "k"), "");

    PutIniString(file, "A", "long", std::string(6000, 'n'));
    // Values are read back cut to 4999 characters, the limit the save check above is built on.
    EXPECT_EQ(GetIniString(file, "A", "long").size(), 4999u);
}

} // namespace
