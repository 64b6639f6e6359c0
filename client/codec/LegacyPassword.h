#pragma once
// Reader of the oldest saved-password form: "*" followed by eight prefix characters and the RC4
// encipherment of the current form's body. The client never writes this form; the next save replaces it.
//
// The prefix gives a number (each character minus the matching digit of "52479140" is one decimal
// place); the RC4 key comes from the MD5 hash of the cipher key text followed by that number in
// decimal, derived as the platform's base provider did.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The decrypted body (block-cipher hex with its first 8 digits at its end), or nothing when the value
// is shorter than its eight prefix characters or its number does not fit in 32 bits.
std::optional<std::string> CspDecryptLegacy(std::string_view value, std::string_view key);

// The prefix number of the first eight characters, or nothing for fewer than eight characters or a
// number beyond 32 bits.
std::optional<std::int32_t> LegacyPrefixNumber(std::string_view prefix);

} // namespace velmora
