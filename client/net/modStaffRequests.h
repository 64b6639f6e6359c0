#pragma once
// The staff requests of the staff chat commands, the player windows' action lists and the admin windows. Each
// sender frames its message and hands it to TransmitMessage; the callers offer the actions only to staff, and
// the senders check nothing.
#include <cstdint>
#include <string_view>

namespace velmora {

// "admnewpet": a pet for `player` named `petName` with the sprite and the three numbers as read from the
// window's boxes (a fraction stays a fraction, always written with "."). The names are sent trimmed.
void SendAdminNewPet(std::string_view player, std::string_view petName, std::int16_t sprite, double level, double str,
                     double def);

} // namespace velmora
