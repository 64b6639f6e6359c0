#pragma once
// Stock phrases: the server shortens frequent texts to numbered tokens (PhraseTokenOpen, the index in
// plain decimal, PhraseTokenClose) inside messages that start with "#"; the stream reader puts the
// phrases back before the message is split into fields.
#include <cstddef>
#include <string>
#include <vector>

namespace velmora {

// Entries 0..PhraseCount, filled by InitPhraseTable (the start window's load runs it).
extern std::vector<std::string> PhraseTable;
extern int PhraseCount;

void InitPhraseTable();
// Replaces every token of index 0..PhraseCount, index by index in ascending order, each occurrence
// left to right. Anything else that looks like a token (leading zero, sign, blank, index out of range,
// a lone token character) stays as it is. Returns the text and leaves it in `text` as well.
//
// Taking out a token whose phrase is empty can join the text around it into a new token: that one is
// replaced only when its index is higher than every index taken out inside it (the ascending passes
// reach it after it formed); likewise a token that takes in characters of a phrase only when its index
// is higher than that phrase's. The work is one pass, linear in the text and the result.
std::string ExpandPhraseTokens(std::string& text);
// The same, bounded: false, with `text` unchanged, when the result would be longer than maxLength.
bool ExpandPhraseTokensWithin(std::string& text, std::size_t maxLength);

} // namespace velmora
