#pragma once
// The log-out line "Logging out in N seconds..." as the play field draws it, for end-to-end tests that look
// at the field: the line is drawn here with the client's own text code and the pictures must match exactly.
#include "client/render/modText.h"
#include "platform/draw/Surface.h"

#include <QImage>
#include <cstdint>
#include <string>

namespace velmora::test {

// `background` with a text written over it as the frame writes its texts (black outline).
inline QImage withFieldText(const QImage& background, int x, int y, const std::string& text, std::uint32_t colour)
{
    SelectGameFont(0);
    platform::draw::Surface picture = platform::draw::Surface::fromImage(background);
    DrawOutlinedText(picture, x, y, text, colour, 0);
    return picture.image().copy();
}

// The count of the log-out line the field shows over `background`, 0 for none.
inline int logoutCountdownShown(const QImage& background, const QImage& field)
{
    for (int n = 10; n >= 1; --n) {
        if (withFieldText(background, 5, 352, "Logging out in " + std::to_string(n) + " seconds...", 0x0000FF) == field)
            return n;
    }
    return 0;
}

} // namespace velmora::test
