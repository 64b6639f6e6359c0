#include "client/render/GameArt.h"

#include "platform/draw/DecodedBitmaps.h"
#include "platform/sys/Paths.h"

namespace velmora {

using platform::draw::Surface;

namespace {

std::string& fileBuffer()
{
    static std::string buffer; // the file being looked up, kept between reads of files of usual size
    return buffer;
}

// The picture in the program folder's file, decoded once per file content (see DecodedBitmaps.h).
platform::draw::DecodedBitmap* decodedBitmap(const std::string& relative)
{
    // Found once: each look through the folders costs a few system calls.
    const std::filesystem::path file = platform::programPath(relative);
    if (!platform::isRegularFile(file))
        return nullptr;
    std::string& bytes = fileBuffer();
    platform::draw::DecodedBitmap* found = nullptr;
    if (platform::readFileInto(file, bytes))
        found = platform::draw::decodeBitmapOnce(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (bytes.capacity() > (4u << 20)) {
        bytes.clear();
        bytes.shrink_to_fit();
    }
    return found;
}

std::optional<Surface> loadBitmap(const std::string& relative)
{
    const platform::draw::DecodedBitmap* decoded = decodedBitmap(relative);
    // The pixels are shared with the store until either changes them.
    return decoded ? std::optional(decoded->surface) : std::nullopt;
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
    platform::draw::DecodedBitmap* decoded = decodedBitmap(WindowPictureFile(window, control));
    // Shared with every caller: a caller that paints on its copy gets a picture of its own (Qt copies on write).
    return decoded ? platform::draw::decodedImage(*decoded) : QImage();
}

} // namespace velmora
