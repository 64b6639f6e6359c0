/*
 * Accepts texts made only of bytes 32 to 126; tabs, newlines and higher bytes fail, and empty text
 * passes.
 */
#include "client/ui/social/PrintableText.h"

namespace velmora::printable {

bool PlainPrintable(std::string_view text)
{
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 32 || b > 126)
            return false;
    }
    return true;
}

} // namespace velmora::printable
