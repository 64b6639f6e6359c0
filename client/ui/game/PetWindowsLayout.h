#pragma once
// Where the pet shelter, the pet naming dialog and the capture-the-flag lobby place their controls, in twips
// (15 to the pixel): the windows build from it and the art generator paints their backgrounds to match.
#include "platform/ui/Twips.h"

namespace velmora::pet_windows_layout {

using platform::RectTw;

namespace shelter {
inline constexpr RectTw Client{0, 0, 5400, 8700};
inline constexpr RectTw Title{1245, 300, 3120, 480};
inline constexpr RectTw SelBorder{1245, 1050, 3120, 6300};
inline constexpr RectTw FirstRow{80, 80, 2925, 540};
inline constexpr RectTw Scroll{4365, 1080, 255, 6300};
inline constexpr RectTw ScrollUp{4680, 1080, 300, 300};
inline constexpr RectTw ScrollDown{4680, 7080, 300, 300};
inline constexpr RectTw CallOn{1245, 7560, 1440, 360};
inline constexpr RectTw Leave{2925, 7560, 1440, 360};
inline constexpr RectTw Retrieve{1245, 8040, 3120, 360};
} // namespace shelter

namespace pet_name {
inline constexpr RectTw Client{0, 0, 4200, 2700};
inline constexpr RectTw Title{240, 180, 3720, 300};
inline constexpr RectTw Sprite{240, 720, 480, 480};
inline constexpr RectTw NameCaption{960, 660, 3000, 240};
inline constexpr RectTw Name{960, 930, 3000, 330};
inline constexpr RectTw Ok{960, 1800, 1320, 420};
inline constexpr RectTw Cancel{2640, 1800, 1320, 420};
} // namespace pet_name

namespace ctf {
inline constexpr RectTw Client{0, 0, 5400, 4800};
inline constexpr RectTw DragMove{0, 0, 5400, 480};
inline constexpr RectTw Status{360, 720, 4680, 300};
inline constexpr RectTw List{360, 1140, 4680, 2400};
inline constexpr RectTw Join{360, 3840, 1440, 420};
inline constexpr RectTw Start{1980, 3840, 1440, 420};
inline constexpr RectTw Cancel{3600, 3840, 1440, 420};
} // namespace ctf

} // namespace velmora::pet_windows_layout
