#include "client/core/modChatFilters.h"

#include "platform/sys/Cp1252.h"

namespace velmora {

const std::array<std::string_view, 26> MaskWordList = {
    "motherfucker", "fucking", "fuck",    "fvck",    "phuck",   "shit",     "sh1t",    "sh!t", "bitch",
    "b1tch",        "b!tch",   "bastard", "asshole", "a55hole", "jackass",  "dumbass", "ass",  "dick",
    "d1ck",         "cunt",    "piss",    "prick",   "wanker",  "bollocks", "cock",    "slut",
};

const std::array<std::string_view, 22> ForbiddenWordList = {
    "fuck",  "shit",   "$hit",    "sh!t", "bitch",    "b!tch", "cunt",  "dick",  "cock",  "whore", "slut",
    "penis", "vagina", "bastard", "a$$",  "blow job", " ass ", " tit ", " cum ", " rape", "piss ", " ass.",
};

std::string MaskChatWords(std::string_view text)
{
    // Each word in list order masks every spelling of itself. Masking writes "*", which no word holds, and no
    // word overlaps itself, so one pass over a lower-cased copy finds and masks all of a word's spellings:
    // one pass per word, linear in the text whatever it holds.
    std::string masked(text);
    std::string lower = platform::asciiLower(masked);
    for (std::string_view word : MaskWordList) {
        for (std::size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + word.size())) {
            masked.replace(at, word.size(), word.size(), '*');
            lower.replace(at, word.size(), word.size(), '*');
        }
    }
    return masked;
}

bool HasForbiddenWord(std::string_view text)
{
    const std::string lower = platform::asciiLower(text);
    for (std::string_view entry : ForbiddenWordList) {
        if (lower.find(entry) != std::string::npos)
            return true;
    }
    return false;
}

bool IsShoutingText(std::string_view text)
{
    if (text.size() < 10)
        return false;
    std::size_t counted = 0;
    for (char c : text) {
        if (platform::asciiUpper(c) == c && !(c >= '0' && c <= '9'))
            ++counted;
    }
    return counted * 2 > text.size();
}

std::string CollapseSpaces(std::string_view text)
{
    std::string collapsed;
    for (char c : platform::trimBlanks(text)) {
        if (c == ' ' && !collapsed.empty() && collapsed.back() == ' ')
            continue;
        collapsed += c;
    }
    return collapsed;
}

std::vector<std::string_view> SplitAtEvery(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t cut = text.find(separator); cut != std::string_view::npos; cut = text.find(separator, start)) {
        pieces.push_back(text.substr(start, cut - start));
        start = cut + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

} // namespace velmora
