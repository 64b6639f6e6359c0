/*
 * Holds the animation counters, the pointer position and the preview sprite that the drawing
 * reads, together with the installed window questions.
 */
#include "client/render/ViewState.h"

#include "platform/sys/StateReset.h"

namespace velmora {

std::int16_t WeatherFrame = 0;
std::int16_t RestFrame = 0;
std::int32_t MouseTileX = 0;
std::int32_t MouseTileY = 0;
float MousePixelX = 0;
float MousePixelY = 0;
std::int16_t PreviewSprite = 0;

namespace {

CharacterDrawingQuestions questions;
VELMORA_STATE_RESET(viewState, WeatherFrame, RestFrame, MouseTileX, MouseTileY, MousePixelX, MousePixelY,
    PreviewSprite, questions);

bool ask(const std::function<bool()>& question)
{
    // An empty function is never called, so a question that is not installed reads as false.
    return question && question();
}

} // namespace

void SetCharacterDrawingQuestions(CharacterDrawingQuestions q)
{
    // Replaces both questions at once: a member left empty turns that question back to false.
    questions = std::move(q);
}

bool SpriteChangeShown()
{
    return ask(questions.SpriteChangeShown);
}

bool AdminSpriteChangeShown()
{
    return ask(questions.AdminSpriteChangeShown);
}

} // namespace velmora
