#pragma once
// The own party: its members as the party messages list them, whether the own player is in a party and
// whether the own player leads it.
#include "client/records/RecordTable.h"

#include <cstdint>
#include <string>

namespace velmora {

struct PartyMemberRecord {
    std::string Name;
    std::uint8_t Present = 0; // the member is shown while not 0
    std::int32_t PlayerIndex = 0;
    std::string Location;
    friend bool operator==(const PartyMemberRecord&, const PartyMemberRecord&) = default;
};

// The most members a party list may hold.
inline constexpr int PartyMemberCap = 100;

extern Table<PartyMemberRecord, 1> PartyMembers; // from 1
extern bool InParty;
extern std::uint8_t IsPartyLeader;

// No party: the list becomes the single entry 1, not present; not in a party, not the leader.
void ResetPartyList();

// True while the own player is in a party and some entry of the party list holds player number `player`;
// the table is not looked at outside a party.
bool IsPartyMember(std::int32_t player);

} // namespace velmora
