#pragma once
// Pets and pet types: a player's whole pet ("5k"), a pet's step ("5l"), one pet property ("5m"), the pet
// shelter's list ("5n"), the pet menu ("7r"), the naming dialog's end ("7s"), renaming with an item ("8e"), a
// pet offered by another player ("7v"), a pet type's name and sprite ("6x") and naming a new pet ("6z").
#include "client/codec/IncomingFields.h"

#include <cstdint>

namespace velmora {

// The most pets one shelter list may name, and the most appearances "5m" may offer; a larger count drops the
// message.
inline constexpr std::int32_t kShelterPetCap = 1000;
inline constexpr std::int32_t kPetAppearanceCap = 255;

void HandlePlayerPet(const IncomingFields& f);      // "5k"
void HandlePetStep(const IncomingFields& f);        // "5l"
void HandlePetProperty(const IncomingFields& f);    // "5m"
void HandlePetShelterList(const IncomingFields& f); // "5n"
void HandleOpenPetMenu(const IncomingFields& f);    // "7r"
void HandleClosePetNaming(const IncomingFields& f); // "7s"
void HandlePetRenaming(const IncomingFields& f);    // "8e"
void HandlePetGiftOffer(const IncomingFields& f);   // "7v"
void HandlePetTypeSummary(const IncomingFields& f); // "6x"
void HandleNewPetNaming(const IncomingFields& f);   // "6z"

} // namespace velmora
