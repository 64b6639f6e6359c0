#pragma once
// The one checked reader every incoming message handler takes its fields from.
//
// A message is its identifier (field 0) and fields, each followed by the field separator, so the split
// ends with one more, empty field after the last one the server wrote. Handlers read every field they
// need first and change state only afterwards: any read that fails (field missing, not convertible,
// value out of range, index outside its table) throws MessageFieldError, and the dispatcher then drops
// the whole message with one line in the debug log. The connection stays.
//
// Conversions:
// - text: the field as received; trimmed: without leading and trailing blanks (spaces only).
// - int32 / int16 / byte: the field's numeric value (blanks, tabs and line feeds anywhere are skipped;
//   leading sign, digits, one "." and an exponent; "&H" hexadecimal and "&O" octal; no digits = 0),
//   rounded half to even, then the type's range.
// - number: the numeric value as a double (must be finite).
// - flag: an int32 used as a truth value (nonzero = true).
// - strict...: the whole field, blanks around it allowed, must be a number; empty or other text fails.
// Overloads with lo/hi also demand lo <= value <= hi; index() is the same for positions in a table.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct MessageFieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The numeric value of a field (see above); infinite when it is too large for a double.
double FieldNumericValue(std::string_view field);

// The fields of a message: the pieces between field separators, and the piece after the last one
// (empty for a well-formed message).
std::vector<std::string> SplitFields(std::string_view message);

class IncomingFields {
public:
    explicit IncomingFields(const std::vector<std::string>& fields) : fields_(fields) {}

    const std::vector<std::string>& list() const { return fields_; }
    std::size_t size() const { return fields_.size(); }
    bool has(std::size_t i) const { return i < fields_.size(); }
    const std::string& id() const { return text(0); }

    const std::string& text(std::size_t i) const;
    std::string trimmed(std::size_t i) const;

    std::int32_t int32(std::size_t i) const;
    std::int32_t int32(std::size_t i, std::int32_t lo, std::int32_t hi) const;
    std::int16_t int16(std::size_t i) const;
    std::int16_t int16(std::size_t i, std::int16_t lo, std::int16_t hi) const;
    std::uint8_t byte(std::size_t i) const;
    std::uint8_t byte(std::size_t i, std::uint8_t lo, std::uint8_t hi) const;
    double number(std::size_t i) const;
    bool flag(std::size_t i) const { return int32(i) != 0; }
    // A table position: int32 within lo..hi.
    std::int32_t index(std::size_t i, std::int32_t lo, std::int32_t hi) const { return int32(i, lo, hi); }

    std::int32_t strictInt32(std::size_t i) const;
    std::int32_t strictInt32(std::size_t i, std::int32_t lo, std::int32_t hi) const;
    std::int16_t strictInt16(std::size_t i) const;
    std::uint8_t strictByte(std::size_t i) const;
    double strictNumber(std::size_t i) const;

private:
    [[noreturn]] void fail(std::size_t i, std::string_view why) const;
    double value(std::size_t i) const;
    double strictValue(std::size_t i) const;
    template <typename T> T whole(std::size_t i, double v, T lo, T hi) const;

    const std::vector<std::string>& fields_;
};

} // namespace velmora
