// Hostile saved passwords and cipher keys. The stored value goes to [LOGIN] Password of data/data.ini and
// is read back through the saved-login reader (all three stored forms); the decoders also get the text as
// it is. A key line, when the flag byte asks for one, becomes [SECURITY] CipherKey of data/client.ini.
//
// Input: one flag byte, then the text; with flag bit 0 the text ends at the first "\n" and the key follows.
// Properties: unscrambling either fails and leaves its text alone or empties it; a text scrambled and
// unscrambled comes back (codes 1..254); a password saved and loaded comes back padded with blanks, or, when
// its saved form is longer than a settings value can be, is not saved.
#include "client/codec/LegacyPassword.h"
#include "client/codec/modEncryption.h"
#include "client/records/modINI.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/sys/Ini.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace fz = velmora::fuzz;
using namespace velmora;

namespace {

void checkUnscramble(std::string_view text)
{
    std::string copy(text);
    try {
        (void)UnscrambleText(copy);
        if (!copy.empty())
            fz::fail("an unscrambled text was not emptied");
    } catch (const ScrambleFormatError&) {
        if (copy != text)
            fz::fail("a text that failed to unscramble was changed");
    }
}

void checkScrambleRoundTrip(std::string_view text, std::uint8_t seed)
{
    if (text.find_first_of(std::string_view("\0\xFF", 2)) != std::string_view::npos)
        return; // the wrap by 255 changes these two codes by design
    unsigned state = seed;
    SetScrambleDraw([&state](int n) {
        state = state * 1103515245u + 12345u;
        return int((state >> 16) % unsigned(n));
    });
    std::string plain(text);
    std::string scrambled = ScrambleText(plain);
    SetScrambleDraw({});
    if (UnscrambleText(scrambled) != text)
        fz::fail("a scrambled text does not come back");
}

std::string paddedToSix(std::string_view text)
{
    std::string out(text);
    out.resize((out.size() + 5) / 6 * 6, ' ');
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t flags = data[0];
    std::string_view text = fz::asText(data + 1, size - 1);
    std::string_view keyLine;
    const bool ownKey = flags & 1;
    if (ownKey) {
        const std::size_t newline = text.find('\n');
        if (newline != std::string_view::npos) {
            keyLine = text.substr(newline + 1);
            text = text.substr(0, newline);
        }
    }

    platform::Ini::clearCache(); // the files are rewritten faster than their time stamps change
    const auto& home = fz::programFolder();
    std::error_code ignored;
    std::filesystem::remove(home / "data" / "client.ini", ignored);
    if (ownKey)
        fz::writeBytes(home / "data" / "client.ini", "[SECURITY]\r\nCipherKey=" + std::string(keyLine) + "\r\n");
    const std::string key = CipherKey();

    // The decoders on the text as it is.
    checkUnscramble(text);
    (void)BlockDecryptHex(text, key);
    (void)BlockKeyBytes(text);
    (void)LegacyPrefixNumber(text);
    (void)CspDecryptLegacy(text, key);
    checkScrambleRoundTrip(text, flags);

    // The saved-login reader on the text as a stored value (a value ends at its line's end).
    const std::string_view stored = text.substr(0, text.find_first_of("\r\n"));
    fz::writeBytes(home / "data" / "data.ini", "[LOGIN]\r\nName=fuzz\r\nPassword=" + std::string(stored) + "\r\n");
    (void)LoadSavedName();
    (void)LoadSavedPassword();

    // A password saved and read back; the cipher ends a block's text at code 0. One whose saved form ("&" and
    // the cipher text) is longer than a settings value the reader reads is not saved at all.
    if ((flags & 2) && text.find('\0') == std::string_view::npos) {
        SaveLoginInfo("fuzz", text);
        const bool fits = 1 + BlockEncryptHex(text, key).size() < platform::Ini::defaultBufferSize;
        if (LoadSavedPassword() != (fits ? paddedToSix(text) : std::string()))
            fz::fail(fits ? "a saved password does not come back" : "a password too long to read back was saved");
    }
    return 0;
}
