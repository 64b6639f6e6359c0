#pragma once
// The log-out line "Logging out in N seconds..." as the play field draws it, for end-to-end tests that look
// at the field: the line is drawn here with the client's own text code and the pictures must match exactly.
#include "client/render/modText.h"
#include "platform/draw/Surface.h"

#include <QImage>
#include <array>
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

// The log-out lines of every count over one background, drawn once for a test that looks at the field often.
class LogoutCountdownPictures {
public:
    explicit LogoutCountdownPictures(const QImage& background)
    {
        for (int n = 1; n <= 10; ++n)
            pictures_[n - 1] =
                withFieldText(background, 5, 352, "Logging out in " + std::to_string(n) + " seconds...", 0x0000FF);
    }

    // The count of the log-out line the field shows, 0 for none.
    int shown(const QImage& field) const
    {
        for (int n = 10; n >= 1; --n) {
            if (pictures_[n - 1] == field)
                return n;
        }
        return 0;
    }

private:
    std::array<QImage, 10> pictures_;
};

} // namespace velmora::test
