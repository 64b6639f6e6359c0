#include "client/ui/game/modDiceRolls.h"

#include "client/records/PartyRecords.h"

namespace velmora {

void ResetDiceRolls()
{
    ResetPartyList();
    // Still to come with the dice-roll prompt control (DiceRolls(0) of the game window): hide it, set its
    // ThisIndex to 0 and place it 9 pixels above and 8 left of the play field's bottom-right corner.
}

} // namespace velmora
