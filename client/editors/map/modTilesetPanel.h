#pragma once
// The scroll control of the custom tileset panel drawn over the play field while a set is edited: an up
// button, a down button and a thumb, fixed rectangles in play-field pixels. A drag of the thumb maps its
// travel of 304 pixels onto the rows 0 .. H - 12; the buttons move one row on release.
#include <cstdint>

namespace velmora {

// The three rectangles at their start places (the thumb at the top).
void InitEditorButtonRects();
// The first row shown for a thumb dragged to play-field y (between the buttons) in a set of `height` rows. A set
// of 12 rows or fewer does not scroll: 0.
std::int16_t TilesetPanelRowAt(float y, int height);
// The play field's mouse events while the panel is shown.
void TilesetPanelMouseMove(float x, float y);
void TilesetPanelMouseUp(int button, float x, float y);

} // namespace velmora
