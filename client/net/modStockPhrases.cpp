#include "client/net/modStockPhrases.h"

#include "client/net/modClientTCP.h"

#include <algorithm>

namespace velmora {

std::vector<std::string> PhraseTable;
int PhraseCount = -1;

void InitPhraseTable()
{
    const std::string fs = FieldSeparator;
    PhraseTable = {
        "velmora",
        "brannock",
        "velmora",
        "Your poison has been cured!",
        "You've cured",
        "'s poison!",
        "Could not cast spell!",
        "0" + fs + "0" + fs + "0" + fs + "0" + fs,
        "has been tragically killed by a",
        "will be missed...",
        "You have died a tragic death and shall be missed.",
        "has broken, you poor bastard.",
        "has broken",
        "you poor bastard",
        "is about to break!",
        "Your inventory is full.",
        "You picked up",
        "You dropped",
        "You can only carry one of these!",
        "To many items already on the ground.",
        "You cannot attack any player for thou art an admin!",
        "You cannot attack",
        "You are below level 10, you cannot attack another player yet!",
        "is below level 10, you cannot attack this player yet!",
        "This is a safe zone!",
        "has defeated",
        "in a duel!",
        "You hit",
        "with a",
        "hit points.",
        "hit you for",
        "has been annihilated by",
        "has been obliterated by",
        "has been slaughtered by",
        "has been killed by",
        "You lost no experience points.",
        "You received no experience points from that weak insignificant player.",
        "experience points",
        "",
        "",
        "more days until Christmas!",
        "Torvald has appeared!",
        " has entered the Velmora realm!",
        " has left Velmora!",
        " has gained insight on skud evolution...",
        " has increased in magic power...",
        " has gained a level...",
        " is finished training!",
        " has risen to the rank of ",
        " has reached the absolute maximum height of power! Behold ",
        "Velmora Overlord",
        "'s power is overwhelming...",
        "Duel starts in ",
        "Duel commence!",
        "You have been banned from Velmora and can no longer play!",
        "You are still banned from Velmora!",
        "Your ban expires: ",
        " has been booted for (",
        "You have lost your connection with Velmora.",
        "Server is full! Please wait and try again in a few minutes or visit ",
        "",
        "Server is up but currently disabled for testing and/or maintenance. Please try again later or visit ",
        "Server is currently unavailable, please try again later or visit ",
        "Packet Flooding",
        "Player is not online.",
        "You cannot kick yourself!",
        " has been banned from Velmora by ",
        "Trying to use powers not available",
        "There is no shop here.",
        "You can only carry one of these!",
        "Trade unsuccessful, inventory full.",
        "The trade was successful!",
        "Trade unsuccessful.",
        "Item has been totally restored for ",
        "This item is in perfect condition!",
        " has evolved into a skudling...",
        " has evolved slightly...",
        " has evolved to become a mature skud!",
        "Your",
        "inside",
    };
    PhraseCount = static_cast<int>(PhraseTable.size()) - 1;
}

std::string ExpandPhraseTokens(std::string& text)
{
    // Most messages hold no token at all; the table pass is only worth it when one may be there.
    if (text.find(PhraseTokenOpen) == std::string::npos) {
        return text;
    }
    const int last = std::min(PhraseCount, static_cast<int>(PhraseTable.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        const std::string token = PhraseTokenOpen + std::to_string(i) + PhraseTokenClose;
        const std::string& phrase = PhraseTable[static_cast<std::size_t>(i)];
        for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at)) {
            text.replace(at, token.size(), phrase);
            at += phrase.size();
        }
    }
    return text;
}

} // namespace velmora
