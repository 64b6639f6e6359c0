/*
 * Holds the session flag, listed with the state the one reset restores.
 */
#include "client/records/GameSession.h"

#include "platform/sys/StateReset.h"


namespace velmora {

bool InGame = false;
VELMORA_STATE_RESET(gameSession, InGame);

void ResetSessionState()
{
    platform::ResetRegisteredState();
}

} // namespace velmora
