#pragma once
// The log-out line "Logging out in N seconds..." as the play field draws it, for end-to-end tests that look
// at the field: the line is drawn here with the client's own text code and the pictures must match exactly.
#include "client/render/modText.h"
#include "platform/draw/Surface.h"
#include "tests/support/FakeServer.h"

#include <QElapsedTimer>
#include <QImage>
#include <array>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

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

    // Waits for the line to show and checks the count began at 10: the first count seen may be lower only by
    // the whole seconds that passed since `asked` (a loaded machine may look late, never early), so a late look
    // does not fail the test and a countdown starting from another number still does.
    template <class Field> ::testing::AssertionResult beganAtTen(const QElapsedTimer& asked, Field field) const
    {
        int first = 0;
        if (!pumpUntil([&] { return (first = shown(field())) > 0; }))
            return ::testing::AssertionFailure() << "no log-out line shown";
        const auto secondsPassed = static_cast<int>(asked.elapsed() / 1000);
        if (first > 10 || first < 10 - secondsPassed)
            return ::testing::AssertionFailure() << "first count " << first << " after " << asked.elapsed() << " ms";
        return ::testing::AssertionSuccess();
    }

private:
    std::array<QImage, 10> pictures_;
};

} // namespace velmora::test
