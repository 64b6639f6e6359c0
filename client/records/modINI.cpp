/*
 * Wraps the platform settings layer for plain reads and writes, and keeps the saved login in
 * [LOGIN]. SaveLoginInfo enciphers the password to hex, moves its first eight digits to the end,
 * prefixes "&" and writes owner-only, then removes the older data.ini. LoadSavedPassword reads
 * through SavedLoginReadFile and undoes the rotation in storedCipherHex, after the legacy decipher
 * for the "*" form. It then deciphers the result. A value failing any of these steps reads as no
 * password.
 */
#include "client/records/modINI.h"

#include "client/codec/LegacyPassword.h"
#include "client/codec/modEncryption.h"
#include "platform/sys/Ini.h"
#include "platform/sys/Numeric.h"
#include "platform/sys/Paths.h"

#include <optional>
#include <system_error>

namespace velmora {

namespace {

constexpr std::string_view LoginSection = "LOGIN";
constexpr std::string_view OlderLoginFile = "data.ini";
// Characters the saved form moves from the front of the cipher text to its end.
constexpr std::size_t RotatedDigits = 8;

// Stops cut or altered text before it reaches the decipher. "ABC" fails on length, and a
// 16-character value containing "G" fails on its digits.
bool isCipherHex(std::string_view hex)
{
    return !hex.empty() && hex.size() % 16 == 0 &&
           hex.find_first_not_of("0123456789ABCDEFabcdef") == std::string_view::npos;
}

// The stored value's block-cipher hex, or nothing when it cannot be taken apart.
std::optional<std::string> storedCipherHex(const std::string& value)
{
    // An empty stored value is not a failure; it passes on as empty hex.
    if (value.empty())
        return std::string();
    std::string hex;
    if (value.front() == '&' || value.front() == '*') {
        std::string body = value.substr(1);
        if (value.front() == '*') {
            std::optional<std::string> legacy = CspDecryptLegacy(body, CipherKey());
            if (!legacy)
                return std::nullopt;
            body = std::move(*legacy);
        }
        if (body.size() < RotatedDigits)
            return std::nullopt;
        // Undoes the save's rotation. H = "0123456789ABCDEF" is stored as "&89ABCDEF01234567", and
        // here the last eight digits, "01234567", go back in front of "89ABCDEF".
        hex = body.substr(body.size() - RotatedDigits) + body.substr(0, body.size() - RotatedDigits);
    } else {
        hex = value;
    }
    if (!isCipherHex(hex))
        return std::nullopt;
    return hex;
}

} // namespace

std::string GetIniString(const std::filesystem::path& file, std::string_view section, std::string_view key)
{
    return platform::Ini::getString(file, section, key);
}

void PutIniString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                  std::string_view value)
{
    platform::Ini::putString(file, section, key, value);
}

std::int32_t GetIniInt(const std::filesystem::path& file, std::string_view section, std::string_view key,
                       std::string_view defaultValue)
{
    // The default is parsed as a 16-bit number: "100" gives 100, and "abc" gives 0.
    const std::int16_t fallback = platform::textToInt16(defaultValue).value_or(0);
    return platform::Ini::getInt(file, section, key, fallback);
}

std::filesystem::path SavedLoginFile()
{
    return platform::programPath("data/data.ini");
}

std::filesystem::path SavedLoginReadFile()
{
    if (platform::programFileExists(OlderLoginFile))
        return platform::programPath(OlderLoginFile);
    return SavedLoginFile();
}

void SaveLoginInfo(std::string_view name, std::string_view password)
{
    const std::filesystem::path file = SavedLoginFile();
    std::error_code ignored;
    // Creating data/ may fail; that error is dropped and the writes below are still attempted.
    std::filesystem::create_directories(file.parent_path(), ignored);

    std::string stored;
    if (!password.empty()) {
        const std::string hex = BlockEncryptHex(password, CipherKey());
        stored = "&" + hex.substr(RotatedDigits) + hex.substr(0, RotatedDigits);
        // A value longer than the settings reader reads would come back cut, and cut cipher text is no
        // password or a wrong one: such a password is not saved, as if the player had not asked for it.
        if (stored.size() >= platform::Ini::defaultBufferSize)
            stored.clear();
    }
    using platform::FileAccess;
    // The name is written even when no password is kept. The empty stored form then overwrites any
    // earlier password, so saving without one clears it.
    platform::Ini::putString(file, LoginSection, "Name", name, FileAccess::OwnerOnly);
    platform::Ini::putString(file, LoginSection, "Password", stored, FileAccess::OwnerOnly);

    // The older file goes only after both writes. Once it is gone, readers switch to
    // data/data.ini, which by then holds the new values.
    if (platform::programFileExists(OlderLoginFile)) {
        const std::filesystem::path older = platform::programPath(OlderLoginFile);
        std::filesystem::remove(older, ignored);
        platform::Ini::forget(older);
    }
}

std::string LoadSavedName()
{
    return GetIniString(SavedLoginReadFile(), LoginSection, "Name");
}

std::string LoadSavedPassword()
{
    const std::optional<std::string> hex =
        storedCipherHex(GetIniString(SavedLoginReadFile(), LoginSection, "Password"));
    if (!hex)
        return {};
    return BlockDecryptHex(*hex, CipherKey());
}

} // namespace velmora
