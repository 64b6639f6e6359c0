#include "client/render/GameArt.h"

#include "platform/sys/Paths.h"

#include <functional>
#include <map>
#include <string_view>
#include <utility>

namespace velmora {

using platform::draw::Surface;

namespace {

// Bitmaps decoded once per file content. Windows are built again and again from the same few megabytes of
// pictures (every opening of a panel, every session), and reading and decoding them was most of that work.
// An entry is found by the file's bytes (length and hash), so a file replaced on disk is decoded afresh and
// the same picture found under another program folder is not.
struct DecodedBitmap {
    std::optional<Surface> surface; // nothing when the bytes are not a readable bitmap
    QImage image;                   // the surface as a picture of its own, made when first asked for
};

// Beyond this many decoded bytes the store starts again, so a long session keeps no more than a few windows'
// worth of pictures.
constexpr std::size_t kMaxDecodedBytes = 96u << 20;

struct DecodedBitmaps {
    std::map<std::pair<std::size_t, std::size_t>, DecodedBitmap> entries; // (length, hash) -> picture
    std::size_t bytes = 0;
    std::string buffer; // the file being looked up, kept between reads of files of usual size
};

DecodedBitmaps& decodedBitmaps()
{
    static DecodedBitmaps store;
    return store;
}

DecodedBitmap* decodedBitmap(const std::string& relative)
{
    // Found once: each look through the folders costs a few system calls.
    const std::filesystem::path file = platform::programPath(relative);
    if (!platform::isRegularFile(file))
        return nullptr;
    DecodedBitmaps& store = decodedBitmaps();
    std::string& bytes = store.buffer;
    const bool read = platform::readFileInto(file, bytes);
    const std::pair key(bytes.size(), std::hash<std::string_view>{}(bytes));
    DecodedBitmap* found = nullptr;
    if (read) {
        if (const auto known = store.entries.find(key); known != store.entries.end()) {
            found = &known->second;
        } else {
            auto surface = Surface::fromBitmap(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
            // The surface and, at most, its picture.
            const std::size_t size =
                surface ? 2 * std::size_t(surface->height()) * std::size_t(surface->width()) * sizeof(platform::draw::Rgb)
                        : 0;
            if (store.bytes + size > kMaxDecodedBytes) {
                store.entries.clear();
                store.bytes = 0;
            }
            store.bytes += size;
            found = &store.entries.emplace(key, DecodedBitmap{std::move(surface), {}}).first->second;
        }
    }
    if (bytes.capacity() > (4u << 20)) {
        bytes.clear();
        bytes.shrink_to_fit();
    }
    return found;
}

std::optional<Surface> loadBitmap(const std::string& relative)
{
    const DecodedBitmap* decoded = decodedBitmap(relative);
    return decoded ? decoded->surface : std::nullopt;
}

} // namespace

std::string ResourcePictureFile(std::string_view name)
{
    return "art\\" + std::string(name) + ".bmp";
}

std::string WindowPictureFile(std::string_view window, std::string_view control)
{
    std::string file = "art\\" + std::string(window);
    if (!control.empty())
        file += "." + std::string(control);
    return file + ".bmp";
}

std::string ControlArrayPictureFile(std::string_view window, std::string_view control, int index)
{
    return "art\\" + std::string(window) + "." + std::string(control) + "." + std::to_string(index) + ".bmp";
}

std::optional<Surface> LoadControlArrayPicture(std::string_view window, std::string_view control, int index)
{
    return loadBitmap(ControlArrayPictureFile(window, control, index));
}

std::optional<Surface> LoadResourcePicture(std::string_view name)
{
    return loadBitmap(ResourcePictureFile(name));
}

std::optional<Surface> LoadWindowSurface(std::string_view window, std::string_view control)
{
    return loadBitmap(WindowPictureFile(window, control));
}

QImage LoadWindowPicture(std::string_view window, std::string_view control)
{
    DecodedBitmap* decoded = decodedBitmap(WindowPictureFile(window, control));
    if (!decoded || !decoded->surface)
        return QImage();
    // Shared with every caller: a caller that paints on its copy gets a picture of its own (Qt copies on write).
    if (decoded->image.isNull())
        decoded->image = decoded->surface->image().copy();
    return decoded->image;
}

} // namespace velmora
