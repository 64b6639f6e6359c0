#pragma once
// Writing a 32-bit value into a record field of its own width. The accessors take 32-bit values; a field
// narrower than that keeps its old value when the value does not fit, instead of wrapping to another number.
#include "platform/sys/Numeric.h"

#include <cstdint>

namespace velmora {

inline void storeIfFits(std::int32_t& field, std::int32_t value)
{
    field = value;
}

inline void storeIfFits(std::int16_t& field, std::int32_t value)
{
    if (auto fitted = platform::toInt16(value))
        field = *fitted;
}

inline void storeIfFits(std::uint8_t& field, std::int32_t value)
{
    if (auto fitted = platform::toByte(value))
        field = *fitted;
}

} // namespace velmora
