#pragma once
// MD5 and RC4 as the old saved-password form used them through the platform's base cryptographic
// provider: the RC4 key derived from the MD5 hash of a password with the provider's defaults, that is
// a 40-bit key (the hash's first five bytes) followed by eleven bytes of zero salt, so RC4 runs over
// a 16-byte key. Decryption only; RC4 is its own inverse.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora::platform::crypto {

std::array<std::uint8_t, 16> md5(std::string_view bytes);

// RC4 over `data` with `key` (1..256 bytes; an empty key gives the data back unchanged).
std::string rc4(std::string_view key, std::string_view data);

// The 16-byte RC4 key the base provider derives from an MD5 hash of `password` with no flags.
std::string baseProviderRc4Key(std::string_view password);

// Deciphers `data` under the key derived from `password` as above.
std::string baseProviderRc4Decrypt(std::string_view data, std::string_view password);

} // namespace velmora::platform::crypto
