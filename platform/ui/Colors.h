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

// A colour property: &HBBGGRR, or with the top bit set (&H800000nn) system colour nn, shown in the classic
// scheme of the original platform (window white, window text black, button face light grey ...). A system
// colour without an entry there gives black.
inline constexpr std::uint32_t kSystemDesktop = 0x80000001;
inline constexpr std::uint32_t kSystemWindow = 0x80000005;
inline constexpr std::uint32_t kSystemWindowText = 0x80000008;
inline constexpr std::uint32_t kSystemHighlight = 0x8000000D;
inline constexpr std::uint32_t kSystemButtonFace = 0x8000000F;
inline constexpr std::uint32_t kSystemButtonText = 0x80000012;
QColor colorFromOle(std::uint32_t value);

} // namespace velmora::platform
