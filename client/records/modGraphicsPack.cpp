#include "client/records/modGraphicsPack.h"

#include "platform/draw/DecodedBitmaps.h"
#include "platform/sys/Paths.h"
#include "platform/sys/StateReset.h"

#include <QFile>
#include <array>

namespace velmora {

using platform::draw::Surface;

namespace {

std::array<GraphicsPackTarget, GraphicsPackCount> targets;
VELMORA_STATE_RESET(modGraphicsPack, targets);

std::int32_t readInt32(const std::uint8_t* p)
{
    return std::int32_t(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                        std::uint32_t(p[3]) << 24);
}

// Where the sheet's bytes lie in a pack of `packSize` bytes, from its header and last directory record.
struct EntrySpan {
    std::uint64_t offset, size;
};
std::optional<EntrySpan> lastEntry(std::uint64_t packSize, std::span<const std::uint8_t> header, const auto& readRecord)
{
    if (packSize < GraphicsPackHeaderSize || header.size() < 2)
        return std::nullopt;
    const std::int16_t count = std::int16_t(header[0] | header[1] << 8);
    if (count <= 0)
        return std::nullopt;
    const std::uint64_t directoryEnd = GraphicsPackHeaderSize + std::uint64_t(count) * GraphicsPackRecordSize;
    if (directoryEnd > packSize)
        return std::nullopt;
    std::array<std::uint8_t, 8> record{};
    if (!readRecord(directoryEnd - GraphicsPackRecordSize, record))
        return std::nullopt;
    const std::int32_t size = readInt32(record.data()), position = readInt32(record.data() + 4);
    if (size < 1 || position < 1 || std::uint64_t(position) - 1 + std::uint64_t(size) > packSize)
        return std::nullopt;
    return EntrySpan{std::uint64_t(position) - 1, std::uint64_t(size)};
}

} // namespace

std::string GraphicsPackFile(int pack)
{
    return "data\\velmoradata." + std::to_string(pack);
}

std::optional<Surface> ReadGraphicsPack(std::span<const std::uint8_t> pack)
{
    auto entry = lastEntry(pack.size(), pack, [&](std::uint64_t at, std::array<std::uint8_t, 8>& record) {
        std::copy_n(pack.begin() + std::ptrdiff_t(at), record.size(), record.begin());
        return true;
    });
    if (!entry)
        return std::nullopt;
    // Decoded once per content: the same packs are loaded at every game entry and by many windows.
    const platform::draw::DecodedBitmap* sheet = platform::draw::decodeBitmapOnce(pack.subspan(entry->offset, entry->size));
    return sheet ? std::optional(sheet->surface) : std::nullopt;
}

std::optional<Surface> ReadGraphicsPackFile(const std::string& path)
{
    QFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Mapped for the decoding rather than read into a buffer: a pack is megabytes, and only its header,
    // directory and sheet are touched. What cannot be mapped (an empty file) is read.
    const qint64 length = file.size();
    if (uchar* mapped = length > 0 ? file.map(0, length) : nullptr) {
        auto sheet = ReadGraphicsPack(std::span<const std::uint8_t>(mapped, std::size_t(length)));
        file.unmap(mapped);
        return sheet;
    }
    const QByteArray bytes = file.readAll();
    return ReadGraphicsPack(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
}

void SetGraphicsPackTarget(int pack, GraphicsPackTarget target)
{
    if (pack >= 0 && pack < GraphicsPackCount)
        targets[std::size_t(pack)] = std::move(target);
}

void ClearGraphicsPackTargets()
{
    targets = {};
}

bool LoadGraphicsPack(std::uint8_t pack)
{
    const std::string file = GraphicsPackFile(pack);
    if (!platform::programFileExists(file))
        return false;
    auto sheet = ReadGraphicsPackFile(platform::programPath(file).string());
    if (!sheet || pack >= GraphicsPackCount)
        return false;
    // The handler may replace the targets (a window reloading), so work on a copy.
    const GraphicsPackTarget target = targets[pack];
    const bool sized = target.surface && target.width > 0 && target.height > 0 &&
                       (target.width != sheet->width() || target.height != sheet->height());
    if (sized) {
        Surface scaled(target.width, target.height);
        if (scaled.bltStretch(scaled.rect(), *sheet, sheet->rect(), false))
            *target.surface = std::move(scaled);
    }
    // The sheet's pixels are shared with both targets (and the store of decoded pictures), not copied.
    if (target.picture)
        target.picture(*sheet);
    if (target.surface && !sized)
        *target.surface = std::move(*sheet);
    return true;
}

} // namespace velmora
