#pragma once
// Small messages that change what the current map shows or play a sound: footprints ("7o", "7p"), the
// bombs ("5u"), a potion picture over a player ("3m"), one map item slot ("0a"), sound effects ("2u",
// "2z") and a quest's name ("5z"). They write the records; the frame draws the result.
#include "client/codec/IncomingFields.h"

#include <functional>
#include <string>

namespace velmora {

// The most bombs one "5u" may lay on the map.
inline constexpr int BombCap = 1000;

void HandleAllFootprints(const IncomingFields& f); // "7o"
void HandleFootprint(const IncomingFields& f);     // "7p"
void HandleBombs(const IncomingFields& f);         // "5u"
void HandlePotionIcon(const IncomingFields& f);    // "3m"
void HandleMapItem(const IncomingFields& f);       // "0a"
void HandleSoundEffect(const IncomingFields& f);   // "2u"
void HandleSpellSound(const IncomingFields& f);    // "2z"
void HandleQuestName(const IncomingFields& f);     // "5z"

// The effect file of a sound number ("" for a number without one); number 9 draws one of three files.
std::string SoundEffectFile(int number);
// The draw behind number 9: called with n, returns a value from 0..n-1. Tests install fixed draws; an
// empty function restores the random one.
void SetSoundEffectDraw(std::function<int(int n)> draw);

} // namespace velmora
