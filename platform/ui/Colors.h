#pragma once
// Colours as the client's design writes them: an index of the 16-colour palette (0 black ... 15 white)
// or an RGB value written &HBBGGRR.
#include <QColor>
#include <cstdint>

namespace velmora::platform {

// Palette colour 0..15; any other index gives black.
QColor qbColor(int index);

// A colour value in the &HBBGGRR layout.
QColor colorFromBgr(std::uint32_t bgr);

} // namespace velmora::platform
