#pragma once
// The chat line's text rules: the two word lists (one masks offensive words in chat as it is shown, the
// other refuses them in guild, pet and equipment names), the shouting test and the blank collapsing.
// Texts are cp1252 bytes; letter case is compared for the ASCII letters.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Lower case, in the order they are masked: a longer word comes before a shorter one it contains.
extern const std::array<std::string_view, 26> MaskWordList;
// Lower case; blanks and a full stop in an entry are part of what must match.
extern const std::array<std::string_view, 22> ForbiddenWordList;

// Every word of MaskWordList replaced by as many "*" as it has characters: each word in turn, found without
// regard to letter case, also inside longer words; every exact copy of the found spelling is masked with it.
// The text keeps its length.
std::string MaskChatWords(std::string_view text);

// Whether the lower-cased text contains any entry of ForbiddenWordList.
bool HasForbiddenWord(std::string_view text);

// Ten characters or more, of which more than half equal their own upper-case form and are not digits
// (capitals, blanks, punctuation and signs all count).
bool IsShoutingText(std::string_view text);

// The text without blanks at either end and with every run of blanks inside reduced to one.
std::string CollapseSpaces(std::string_view text);

// The text cut at every `separator`: n separators give n + 1 pieces, two in a row an empty piece.
std::vector<std::string_view> SplitAtEvery(std::string_view text, char separator);

} // namespace velmora
