#include "client/core/modPlayerActions.h"

#include "client/net/MessageFraming.h"
#include "client/net/modClientTCP.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/game/modChatOutput.h"
#include "platform/sys/Clock.h"

namespace velmora {

void SendRest()
{
    if (!IsPlayerNumber(MyIndex))
        return;
    const std::int64_t now = platform::GetTickCount();
    PlayerRecord& own = Players[MyIndex];
    if (!platform::elapsedMoreThan(now, own.AttackTimer, 800))
        return;
    if (own.Resting != 0)
        AddChatLine("You are already resting!", 15, 7);
    else if (own.Poisoned != 0)
        AddChatLine("You try to rest but the poison makes you feel sick...", 2, 7);
    else
        TransmitFramed(PlainMessage("rest"));
    // The send pumps events, which may rebuild the player table: the record is looked up afresh.
    Players[MyIndex].AttackTimer = static_cast<std::int32_t>(now);
}

} // namespace velmora
