#include "platform/draw/DecodedBitmaps.h"

#include <QHashFunctions>
#include <map>
#include <utility>

namespace velmora::platform::draw {

namespace {

// Beyond this many bytes of decoded pictures the store starts again. One session needs about 105 MB: the
// graphics packs decode to about 31 MB, the art folder to about 37 MB, and the window pictures made as
// QImages at most as much again. The bound keeps all of that, with room for pictures replaced on disk.
constexpr std::size_t kMaxDecodedBytes = 160u << 20;
// Any fixed value but 0, which asks for Qt's slower deterministic hash.
constexpr std::size_t kHashSeed = 0x9E3779B9;
// What an entry costs besides its pixels, so that many tiny pictures also reach the bound.
constexpr std::size_t kEntryOverhead = 512;

struct Store {
    std::map<std::pair<std::size_t, std::size_t>, DecodedBitmap> entries; // (length, hash) -> picture
    std::size_t bytes = 0;
};

Store& store()
{
    static Store decoded;
    return decoded;
}

std::size_t imageBytes(int width, int height)
{
    return std::size_t(width) * std::size_t(height) * sizeof(Rgb);
}

} // namespace

DecodedBitmap* decodeBitmapOnce(std::span<const std::uint8_t> bytes)
{
    Store& s = store();
    // Qt's hash of a memory block with a seed runs on the processor's AES instructions where it has them,
    // three times as fast as std::hash: a session's pictures are some 60 MB to hash at each load.
    const std::pair key(bytes.size(), qHashBits(bytes.data(), bytes.size(), kHashSeed));
    if (const auto known = s.entries.find(key); known != s.entries.end())
        return &known->second;
    auto surface = Surface::fromBitmap(bytes);
    if (!surface)
        return nullptr;
    const std::size_t size = surface->bytesPerLine() * std::size_t(surface->height()) + kEntryOverhead;
    if (s.bytes + size > kMaxDecodedBytes) {
        s.entries.clear();
        s.bytes = 0;
    }
    s.bytes += size;
    return &s.entries.emplace(key, DecodedBitmap{std::move(*surface), {}}).first->second;
}

const QImage& decodedImage(DecodedBitmap& decoded)
{
    if (decoded.image.isNull() && !decoded.surface.isNull()) {
        decoded.image = decoded.surface.toImage();
        store().bytes += imageBytes(decoded.image.width(), decoded.image.height());
    }
    return decoded.image;
}

void clearDecodedBitmaps()
{
    store().entries.clear();
    store().bytes = 0;
}

} // namespace velmora::platform::draw
