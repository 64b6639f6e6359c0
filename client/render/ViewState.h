#pragma once
// What the map view's drawing reads besides the records: the animation counters the game window's timers
// advance, the pointer over the play field, and what it must ask of the windows above the drawing (the
// sprite-choice windows). The windows write the counters and the pointer and install
// the questions; a question not installed reads as false.
#include <cstdint>
#include <functional>

namespace velmora {

extern std::int16_t WeatherFrame; // frame of the weather overlay: 0..3, or 0..13 for the second overlay
extern std::int16_t RestFrame;    // frame 0..6 of the resting mark

// The pointer on the play field: the view tile under it and its position in pixels.
extern std::int32_t MouseTileX;
extern std::int32_t MouseTileY;
extern float MousePixelX;
extern float MousePixelY;

// The sprite chosen in an open sprite-choice window; the own player is drawn with it while one is shown.
extern std::int16_t PreviewSprite;

struct CharacterDrawingQuestions {
    std::function<bool()> SpriteChangeShown;                // the player's sprite-choice window is shown
    std::function<bool()> AdminSpriteChangeShown;           // the staff sprite-choice window is shown
};
void SetCharacterDrawingQuestions(CharacterDrawingQuestions questions);
bool SpriteChangeShown();
bool AdminSpriteChangeShown();

} // namespace velmora
