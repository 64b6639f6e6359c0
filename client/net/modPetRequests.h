#pragma once
// The requests about the own pet: its orders and points from the pet panel and the pet keys, the pet shelter's
// choices, naming a pet made from an item, and the answer to another player's pet gift. Every pet order is one
// message with the order's number first; the senders check nothing.
#include <cstdint>
#include <string_view>

namespace velmora {

// What a pet request asks for, as the server numbers it.
enum class PetCommand : std::uint8_t {
    Attack = 0,
    Run = 1,
    Rest = 2,
    Follow = 3,
    Release = 4,          // the pet is gone for good
    AddStrength = 5,      // one point
    AddDefence = 6,       // one point
    CallFromShelter = 7,  // with the kept pet's name
    LeaveAtShelter = 8,   // the pet following now
    RetrieveFromShelter = 9,
    AutoAttack = 10,      // with 1 on, 0 off
    Appearance = 11,      // with the chosen appearance's list position
};

// "pet": the command alone, with a number, or with a name.
void SendPetCommand(PetCommand command);
void SendPetCommand(PetCommand command, std::int32_t value);
void SendPetCommand(PetCommand command, std::string_view name);

// "acptpet": yes or no to the pet that player `giver` offers.
void SendAnswerPetGift(std::int32_t giver, bool accept);
// "makepet": the pet item's new pet gets `name`; "renamepet": the pet of inventory slot `slot` is renamed.
void SendMakePet(std::string_view name);
void SendRenamePet(std::string_view name, std::int32_t slot);

} // namespace velmora
