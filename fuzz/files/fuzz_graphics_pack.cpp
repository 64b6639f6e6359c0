// Hostile graphics packs. The pack is read from memory and from a file, which must agree; then loaded
// as pack 0 of the program folder, where a failed read must leave the target surface as it was.
#include "client/records/modGraphicsPack.h"
#include "fuzz/support/FuzzSupport.h"

#include <span>

using velmora::platform::draw::Surface;
namespace fz = velmora::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto fromMemory = velmora::ReadGraphicsPack(std::span(data, size));

    const auto file = fz::programFolder() / "data" / "velmoradata.0";
    fz::writeBytes(file, fz::asText(data, size));
    const auto fromFile = velmora::ReadGraphicsPackFile(file.string());
    if (fromMemory.has_value() != fromFile.has_value() || (fromMemory && !velmora::platform::draw::samePixels(*fromMemory, *fromFile)))
        fz::fail("the pack reads differently from memory and from its file");

    // Loaded into a surface of a size of its own, so a sheet that reads is scaled.
    Surface target(3, 2);
    target.setPixel(1, 1, 0x123456);
    const Surface untouched = target;
    bool pictureGiven = false;
    velmora::SetGraphicsPackTarget(0, {&target, 3, 2, [&](const Surface&) { pictureGiven = true; }});
    velmora::LoadGraphicsPack(0);
    velmora::ClearGraphicsPackTargets();
    if (!fromFile && (pictureGiven || !velmora::platform::draw::samePixels(target, untouched)))
        fz::fail("a pack that does not read changed its targets");
    if (fromFile && !pictureGiven)
        fz::fail("a pack that reads did not reach its picture");
    return 0;
}
