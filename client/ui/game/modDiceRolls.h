#pragma once
// The reset of the party list and of the dice-roll prompts, at program start and when a log-in is accepted, and
// the prompts' life: one per roll the server offers, hidden again by the answer or by the end of the roll.
#include <cstdint>
#include <string_view>

namespace velmora {

// The most dice-roll prompts loaded at once: as many as stack from the play field's bottom-right corner up to
// its top edge, so every prompt shown can be seen and clicked. A roll offered while that many are shown is
// not shown.
int DiceRollPromptCap();

// No party (see ResetPartyList); the first prompt hidden, its index 0, at the play field's bottom-right corner.
void ResetDiceRolls();
// Shows roll `rollIndex` of an item (picture, trimmed name) on the first hidden prompt, or on a new one stacked
// one prompt higher than the last; returns false when every one of the DiceRollPromptCap() prompts is shown.
bool ShowDiceRollPrompt(std::int16_t rollIndex, std::int16_t picture, std::string_view name);
// Hides the first shown prompt holding roll `rollIndex`; nothing when none holds it.
void EndDiceRollPrompt(std::int16_t rollIndex);

} // namespace velmora
