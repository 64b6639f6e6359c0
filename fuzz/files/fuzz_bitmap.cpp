// Hostile bitmap files read from memory. A picture that reads must be within the size limits, must
// survive being written and read back pixel for pixel, and must draw scaled into a small surface.
#include "fuzz/support/FuzzSupport.h"
#include "platform/draw/Surface.h"

#include <span>
#include <string>

using velmora::platform::draw::Surface;
namespace draw = velmora::platform::draw;
namespace fz = velmora::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto picture = Surface::fromBitmap(std::span(data, size));
    if (!picture)
        return 0;
    if (picture->isNull() || picture->width() > draw::maxSurfaceSide || picture->height() > draw::maxSurfaceSide ||
        std::int64_t(picture->width()) * picture->height() > draw::maxSurfacePixels)
        fz::fail("a picture outside the size limits was read");

    const std::string written = picture->toBitmap();
    const auto again =
        Surface::fromBitmap(std::span(reinterpret_cast<const std::uint8_t*>(written.data()), written.size()));
    if (!again || !velmora::platform::draw::samePixels(*picture, *again))
        fz::fail("a picture written as a bitmap reads back differently");

    Surface small(7, 5);
    if (!small.bltStretch(small.rect(), *picture, picture->rect(), true))
        fz::fail("a whole picture does not scale into a small surface");
    return 0;
}
