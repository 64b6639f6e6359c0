/*
 * Holds the own party's member list, whether the own player is in a party, and whether they lead
 * it. ResetPartyList returns all three to the no-party state, and IsPartyMember scans the list
 * only while InParty is set.
 */
#include "client/records/PartyRecords.h"

#include "platform/sys/StateReset.h"

namespace velmora {

Table<PartyMemberRecord, 1> PartyMembers;
bool InParty = false;
std::uint8_t IsPartyLeader = 0;
VELMORA_STATE_RESET(partyRecords, PartyMembers, InParty, IsPartyLeader);

void ResetPartyList()
{
    PartyMembers.resetToOne();
    InParty = false;
    IsPartyLeader = 0;
}

bool IsPartyMember(std::int32_t player)
{
    if (!InParty)
        return false;
    for (const PartyMemberRecord& member : PartyMembers)
        if (member.PlayerIndex == player)
            return true;
    return false;
}

} // namespace velmora
