/*
 * Keeps the game window's stack of dice-roll prompts: ShowDiceRollPrompt reuses the first hidden
 * prompt or creates one above the last, up to as many as fit in the play field, and
 * EndDiceRollPrompt hides the prompt of a finished roll. DiceRolls grows but is never shrunk here.
 */
#include "client/ui/game/modDiceRolls.h"

#include "client/records/PartyRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/social/ctrlDiceRoll.h"
#include "platform/ui/ControlBuilders.h"

namespace velmora {

namespace {

// Where the first prompt sits: at the play field's bottom-right corner.
QPoint firstPromptPlace(const frmMainVelmora& game)
{
    const QRect field = game.picScreen->geometry();
    // 8 and 9 pixels of margin from the field's right and bottom edges.
    return {field.x() + field.width() - ctrlDiceRoll::kWidth - 8, field.y() + field.height() - ctrlDiceRoll::kHeight - 9};
}

} // namespace

int DiceRollPromptCap()
{
    const auto& game = platform::forms::get<frmMainVelmora>();
    // The prompt heights that fit between the field's top and the first place, plus the first
    // itself; e.g. a first place 250 pixels below the top with prompts 60 high gives 250 / 60 + 1
    // = 5.
    return (firstPromptPlace(game).y() - game.picScreen->y()) / ctrlDiceRoll::kHeight + 1;
}

void ResetDiceRolls()
{
    ResetPartyList();
    auto& game = platform::forms::get<frmMainVelmora>();
    // Only the first prompt is reset; later ones keep their places.
    ctrlDiceRoll* first = game.DiceRolls.front();
    first->hide();
    first->ThisIndex = 0;
    first->move(firstPromptPlace(game));
}

bool ShowDiceRollPrompt(std::int16_t rollIndex, std::int16_t picture, std::string_view name)
{
    auto& game = platform::forms::get<frmMainVelmora>();
    std::size_t chosen = 0;
    while (chosen < game.DiceRolls.size() && !game.DiceRolls[chosen]->isHidden())
        ++chosen;
    if (chosen == game.DiceRolls.size()) {
        // With every prompt shown and the cap reached, the roll is not shown and false is
        // returned.
        if (static_cast<int>(chosen) >= DiceRollPromptCap())
            return false;
        // Stacked upward from the first prompt's place, one prompt height apart.
        auto* loaded = new ctrlDiceRoll(&game);
        const QPoint first = firstPromptPlace(game);
        platform::build::place(
            loaded, {"DiceRolls", static_cast<int>(chosen)},
            platform::RectTw::fromPixels(first.x(), first.y() - static_cast<int>(chosen) * ctrlDiceRoll::kHeight,
                                         loaded->width(), loaded->height()));
        loaded->hide();
        game.DiceRolls.push_back(loaded);
    }
    ctrlDiceRoll* prompt = game.DiceRolls[chosen];
    prompt->SetItem(rollIndex, picture, name);
    prompt->ThisIndex = static_cast<int>(chosen);
    prompt->show();
    // Raised so it draws over the play field.
    static_cast<QWidget*>(prompt)->raise();
    return true;
}

void EndDiceRollPrompt(std::int16_t rollIndex)
{
    auto& game = platform::forms::get<frmMainVelmora>();
    for (ctrlDiceRoll* prompt : game.DiceRolls) {
        // Only the first shown prompt with this roll index is hidden; no match does nothing.
        if (!prompt->isHidden() && prompt->GetRollIndex() == rollIndex) {
            prompt->hide();
            return;
        }
    }
}

} // namespace velmora
