/*
 * Implements MD5 and RC4 over nettle, and builds the base provider's RC4 key from a password's MD5
 * hash, which baseProviderRc4Decrypt then feeds to rc4 over the data.
 */
#include "platform/crypto/LegacyCrypto.h"

#include <nettle/arcfour.h>
#include <nettle/md5.h>

namespace velmora::platform::crypto {

namespace {

constexpr std::size_t BaseProviderKeyBytes = 5;   // 40 bits
constexpr std::size_t BaseProviderSaltBytes = 11; // zero salt the provider adds to 40-bit keys

const std::uint8_t* bytesOf(std::string_view text)
{
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

} // namespace

std::array<std::uint8_t, 16> md5(std::string_view bytes)
{
    md5_ctx ctx;
    md5_init(&ctx);
    md5_update(&ctx, bytes.size(), bytesOf(bytes));
    std::array<std::uint8_t, 16> digest{};
    md5_digest(&ctx, digest.size(), digest.data());
    return digest;
}

std::string rc4(std::string_view key, std::string_view data)
{
    // A key over nettle's maximum is not used for ciphering either; the data comes back as given.
    if (key.empty() || key.size() > ARCFOUR_MAX_KEY_SIZE)
        return std::string(data);
    arcfour_ctx ctx;
    arcfour_set_key(&ctx, key.size(), bytesOf(key));
    // RC4 output is as long as its input, so the buffer is sized to data and filled in place.
    std::string out(data.size(), '\0');
    arcfour_crypt(&ctx, data.size(), reinterpret_cast<std::uint8_t*>(out.data()), bytesOf(data));
    return out;
}

std::string baseProviderRc4Key(std::string_view password)
{
    const std::array<std::uint8_t, 16> hash = md5(password);
    // The first five digest bytes plus eleven zero bytes make the 16-byte key: 5 + 11 = 16.
    std::string key(reinterpret_cast<const char*>(hash.data()), BaseProviderKeyBytes);
    key.append(BaseProviderSaltBytes, '\0');
    return key;
}

std::string baseProviderRc4Decrypt(std::string_view data, std::string_view password)
{
    return rc4(baseProviderRc4Key(password), data);
}

} // namespace velmora::platform::crypto
