#pragma once
// The new-player prompt's places, in twips: its picture and the two click areas over the signs the picture
// paints. The window and the art generator share them, so a sign never drifts from its click area. Header
// only.
#include "client/ui/menu/frmMainMenuLayout.h"

namespace velmora::new_player_layout {

using menu_layout::RectTw;

// The picture: 299 x 164 pixels.
inline constexpr RectTw Window{0, 0, 299 * 15, 164 * 15};
// The upper sign: the detour through the tutorial.
inline constexpr RectTw Detour{480, 480, 3375, 735};
// The lower sign: on into the game without the tutorial.
inline constexpr RectTw Skip{600, 1320, 3375, 735};

} // namespace velmora::new_player_layout
