#include "client/ui/game/modDiceRolls.h"

#include "client/records/PartyRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/social/ctrlDiceRoll.h"

namespace velmora {

void ResetDiceRolls()
{
    ResetPartyList();
    auto& game = platform::forms::get<frmMainVelmora>();
    ctrlDiceRoll* first = game.DiceRolls.front();
    first->hide();
    first->ThisIndex = 0;
    const QRect field = game.picScreen->geometry();
    first->move(field.x() + field.width() - first->width() - 8, field.y() + field.height() - first->height() - 9);
}

bool ShowDiceRollPrompt(std::int16_t rollIndex, std::int16_t picture, std::string_view name)
{
    auto& game = platform::forms::get<frmMainVelmora>();
    std::size_t chosen = 0;
    while (chosen < game.DiceRolls.size() && !game.DiceRolls[chosen]->isHidden())
        ++chosen;
    if (chosen == game.DiceRolls.size()) {
        if (static_cast<int>(chosen) >= DiceRollPromptCap)
            return false;
        // Stacked upward from the first prompt, one prompt height apart.
        auto* loaded = new ctrlDiceRoll(&game);
        loaded->setObjectName(QStringLiteral("DiceRolls"));
        loaded->setProperty("index", static_cast<int>(chosen));
        const ctrlDiceRoll* first = game.DiceRolls.front();
        loaded->move(first->x(), first->y() - static_cast<int>(chosen) * first->height());
        loaded->hide();
        game.DiceRolls.push_back(loaded);
    }
    ctrlDiceRoll* prompt = game.DiceRolls[chosen];
    prompt->SetItem(rollIndex, picture, name);
    prompt->ThisIndex = static_cast<int>(chosen);
    prompt->show();
    static_cast<QWidget*>(prompt)->raise();
    return true;
}

void EndDiceRollPrompt(std::int16_t rollIndex)
{
    auto& game = platform::forms::get<frmMainVelmora>();
    for (ctrlDiceRoll* prompt : game.DiceRolls) {
        if (!prompt->isHidden() && prompt->GetRollIndex() == rollIndex) {
            prompt->hide();
            return;
        }
    }
}

} // namespace velmora
