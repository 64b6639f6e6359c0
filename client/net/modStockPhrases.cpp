#include "client/net/modStockPhrases.h"

#include "client/net/modClientTCP.h"
#include "platform/sys/StateReset.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace velmora {

std::vector<std::string> PhraseTable;
int PhraseCount = -1;
VELMORA_STATE_RESET(modStockPhrases, PhraseTable, PhraseCount);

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

namespace {

// An opening token character whose token is still being read: everything after it in the result is digits.
struct OpenToken {
    std::size_t at; // its position in the result
    int settled;    // the highest pass that changed the text inside it (-1: none); only a higher pass finds it
};

// Characters still to be read, and the pass that wrote them (-1: the message itself).
struct Source {
    std::string_view chars;
    int pass;
};

// The index a token's digits name, or -1 for anything the passes would not find (empty, leading zero,
// beyond the table).
int tokenIndex(std::string_view digits, int last)
{
    if (digits.empty() || digits.size() > 9 || (digits.size() > 1 && digits.front() == '0'))
        return -1;
    int index = 0;
    for (char c : digits)
        index = index * 10 + (c - '0');
    return index <= last ? index : -1;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

bool ExpandPhraseTokensWithin(std::string& text, std::size_t maxLength)
{
    // Most messages hold no token at all.
    if (PhraseTokenOpen.size() != 1 || PhraseTokenClose.size() != 1 || text.find(PhraseTokenOpen) == std::string::npos)
        return text.size() <= maxLength;
    const char open = PhraseTokenOpen.front();
    const char close = PhraseTokenClose.front();
    const int last = std::min(PhraseCount, static_cast<int>(PhraseTable.size()) - 1);

    // The text is read once, left to right. A token found is replaced at once when the ascending passes
    // would replace it; the phrase is then read like text, so what it forms with its neighbours is found
    // too. Only text after the oldest open token can still change, so the part before it is final.
    std::string out;
    out.reserve(std::min(text.size(), maxLength));
    std::vector<OpenToken> openTokens;
    std::vector<Source> sources{{text, -1}};
    while (!sources.empty()) {
        if (sources.back().chars.empty()) {
            sources.pop_back();
            continue;
        }
        std::string_view& chars = sources.back().chars;
        if (openTokens.empty()) {
            // Up to the next opening character nothing can change: copy it whole.
            const std::size_t plain = std::min(chars.find(open), chars.size());
            if (plain > 0) {
                out.append(chars.substr(0, plain));
                chars.remove_prefix(plain);
                if (out.size() > maxLength)
                    return false;
                continue;
            }
        }
        const char c = chars.front();
        const int pass = sources.back().pass;
        chars.remove_prefix(1);

        if (c == open) {
            openTokens.push_back({out.size(), pass});
            out.push_back(c);
        } else if (isDigit(c)) {
            out.push_back(c);
            if (!openTokens.empty())
                openTokens.back().settled = std::max(openTokens.back().settled, pass);
        } else if (c == close && !openTokens.empty()) {
            const OpenToken token = openTokens.back();
            openTokens.pop_back();
            const int index = tokenIndex(std::string_view(out).substr(token.at + 1), last);
            if (index >= 0 && index > std::max(token.settled, pass)) {
                out.resize(token.at);
                const std::string& phrase = PhraseTable[static_cast<std::size_t>(index)];
                if (!phrase.empty())
                    sources.push_back({phrase, index});
                else if (!openTokens.empty())
                    openTokens.back().settled = std::max(openTokens.back().settled, index);
            } else {
                out.push_back(c);
                openTokens.clear(); // a token character stays: no token can span it any more
            }
        } else {
            out.push_back(c);
            openTokens.clear();
        }
        const std::size_t finalPart = openTokens.empty() ? out.size() : openTokens.front().at;
        if (finalPart > maxLength)
            return false;
    }
    if (out.size() > maxLength)
        return false;
    text = std::move(out);
    return true;
}

std::string ExpandPhraseTokens(std::string& text)
{
    ExpandPhraseTokensWithin(text, std::string::npos);
    return text;
}

} // namespace velmora
