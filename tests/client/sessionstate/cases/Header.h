#pragma once
// Variables defined in a header.
#include <string>

namespace sample {

inline int HeaderCounter = 0; // reported: HeaderCounter
inline constexpr int HeaderLimit = 3;
inline const std::string HeaderName = "sample";
extern std::string HeaderDeclared;

inline int nextNumber()
{
    static int number = 0; // reported: nextNumber()::number
    return ++number;
}

} // namespace sample
