#include "client/render/GameArt.h"

#include "platform/sys/Paths.h"

namespace velmora {

using platform::draw::Surface;

namespace {

std::optional<Surface> loadBitmap(const std::string& relative)
{
    if (!platform::programFileExists(relative))
        return std::nullopt;
    const auto bytes = platform::readFile(platform::programPath(relative));
    if (!bytes)
        return std::nullopt;
    return Surface::fromBitmap(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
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
    auto picture = loadBitmap(WindowPictureFile(window, control));
    return picture ? picture->image().copy() : QImage();
}

} // namespace velmora
