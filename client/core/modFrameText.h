#pragma once
// The texts of the frame, written over the map view in two passes with the game font and a one-pixel
// outline: first the names and rising texts of players and pets, then the NPCs' rising texts, the marks and
// texts on map tiles, the chat line being typed, the map caption and the status lines. While the map editor
// shows its letters, the tile marks come first, under the names.
#include "client/render/modText.h"

#include <cstdint>
#include <string>

namespace velmora {

// Where the texts that stay in place on the screen (caption, chat line, status lines) are drawn from: the
// top-left corner of the part of the back buffer the play field shows.
struct TextOrigin {
    int x = 0, y = 0;
};
TextOrigin FrameTextOrigin();

void DrawFrameTextsFirstPass();
// Also advances the log-out countdown while its line is shown, which may end the session.
void DrawFrameTextsSecondPass();

} // namespace velmora
