#pragma once
// Fixed-length texts of the game's records.
//
// A fixed text of N characters always holds exactly N single-byte (cp1252) characters: a shorter value is
// padded on the right with blanks, a longer one is cut to N. It is shown, compared and sent trimmed of the
// blanks at both ends. Every record field of that kind is a FixedText<N>, so no caller pads or cuts by hand.
// A fresh fixed text is N blanks (it reads as the empty text).
#include "platform/sys/Cp1252.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

// The text with the blanks (only the character 32) at both ends removed; other bytes are kept as they are.
inline std::string trimBlanks(std::string_view text)
{
    return std::string(platform::trimBlanks(text));
}

template <std::size_t N> class FixedText {
public:
    static constexpr std::size_t Length = N;

    FixedText() { blank(); }
    // Implicit on purpose: a text of any length converts to the field, as an assignment to it does.
    FixedText(std::string_view text) { assign(text); }
    FixedText(const char* text) { assign(viewOf(text)); }
    FixedText(const std::string& text) { assign(text); }

    FixedText& operator=(std::string_view text) { return assign(text); }
    FixedText& operator=(const char* text) { return assign(viewOf(text)); }
    FixedText& operator=(const std::string& text) { return assign(text); }

    // Stores the text blank-padded or cut to N characters.
    FixedText& assign(std::string_view text)
    {
        const std::size_t kept = std::min(text.size(), N);
        std::copy_n(text.begin(), kept, chars_.begin());
        std::fill(chars_.begin() + kept, chars_.end(), ' ');
        return *this;
    }

    // N blanks: the value the clear routines write.
    void blank() { chars_.fill(' '); }

    // All N characters, padding included (what the binary files store).
    std::string_view padded() const { return std::string_view(chars_.data(), N); }

    // The text as shown, compared and sent.
    std::string trimmed() const { return trimBlanks(padded()); }

    bool isBlank() const
    {
        return std::all_of(chars_.begin(), chars_.end(), [](char c) { return c == ' '; });
    }

    // Compares the trimmed text with a text trimmed the same way (exact, case counts).
    bool sameTextAs(std::string_view text) const { return trimmed() == trimBlanks(text); }

    friend bool operator==(const FixedText&, const FixedText&) = default;

private:
    static std::string_view viewOf(const char* text) { return text ? std::string_view(text) : std::string_view(); }

    std::array<char, N> chars_{};
};

} // namespace velmora
