#pragma once
// Readable protocol bytes for the tests of this folder: "|" stands for the terminator 0xED, "^" for the
// field separator 0xFE, "[" and "]" for the phrase token characters 0xA7 and 0xA2.
#include <string>
#include <string_view>

namespace velmora::test {

inline std::string wire(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        switch (c) {
        case '|':
            c = '\xED';
            break;
        case '^':
            c = '\xFE';
            break;
        case '[':
            c = '\xA7';
            break;
        case ']':
            c = '\xA2';
            break;
        default:
            break;
        }
    }
    return out;
}

} // namespace velmora::test
