#pragma once
// The reset of the party list and of the dice-roll prompt, at program start and when a log-in is accepted.
namespace velmora {

// No party (see ResetPartyList). The dice-roll prompt's part waits for that prompt control: hiding it,
// clearing its index and placing it at the play field's bottom-right corner.
void ResetDiceRolls();

} // namespace velmora
