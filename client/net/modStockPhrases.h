#pragma once
// Stock phrases: the server shortens frequent texts to numbered tokens (PhraseTokenOpen, the index in
// plain decimal, PhraseTokenClose) inside messages that start with "#"; the stream reader puts the
// phrases back before the message is split into fields.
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
std::string ExpandPhraseTokens(std::string& text);

} // namespace velmora
