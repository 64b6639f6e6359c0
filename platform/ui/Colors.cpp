#include "platform/ui/Colors.h"

#include <array>

namespace velmora::platform {

QColor qbColor(int index)
{
    static constexpr std::array<std::array<int, 3>, 16> palette{{{0, 0, 0},
                                                                 {0, 0, 128},
                                                                 {0, 128, 0},
                                                                 {0, 128, 128},
                                                                 {128, 0, 0},
                                                                 {128, 0, 128},
                                                                 {128, 128, 0},
                                                                 {192, 192, 192},
                                                                 {128, 128, 128},
                                                                 {0, 0, 255},
                                                                 {0, 255, 0},
                                                                 {0, 255, 255},
                                                                 {255, 0, 0},
                                                                 {255, 0, 255},
                                                                 {255, 255, 0},
                                                                 {255, 255, 255}}};
    if (index < 0 || index >= int(palette.size())) {
        return QColor(0, 0, 0);
    }
    const auto& c = palette[std::size_t(index)];
    return QColor(c[0], c[1], c[2]);
}

QColor colorFromBgr(std::uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace velmora::platform
