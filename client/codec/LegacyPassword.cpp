/*
 * Recovers the body of the oldest saved-password form. The first eight characters of the value
 * give a number, and the key text followed by that number in decimal is the password for the
 * platform's RC4 decryption of everything after them.
 */
#include "client/codec/LegacyPassword.h"

#include "platform/crypto/LegacyCrypto.h"

#include <limits>

namespace velmora {

namespace {

constexpr std::string_view PrefixOffset = "52479140";

} // namespace

std::optional<std::int32_t> LegacyPrefixNumber(std::string_view prefix)
{
    if (prefix.size() < PrefixOffset.size())
        return std::nullopt;
    std::int64_t number = 0;
    for (std::size_t i = 0; i < PrefixOffset.size(); ++i) {
        // A place is the character's code minus the offset digit's, so it may be negative or above
        // 9; a character one above its offset digit gives 1.
        const int place = static_cast<unsigned char>(prefix[i]) - static_cast<unsigned char>(PrefixOffset[i]);
        number = number * 10 + place;
        if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
    }
    return static_cast<std::int32_t>(number);
}

std::optional<std::string> CspDecryptLegacy(std::string_view value, std::string_view key)
{
    const std::optional<std::int32_t> number = LegacyPrefixNumber(value);
    if (!number)
        return std::nullopt;
    const std::string password = std::string(key) + std::to_string(*number);
    return platform::crypto::baseProviderRc4Decrypt(value.substr(PrefixOffset.size()), password);
}

} // namespace velmora
