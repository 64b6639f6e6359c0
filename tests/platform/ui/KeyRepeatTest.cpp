// A held key: the window system repeats it as release-press pairs marked auto-repeat. The game must see
// one key-down per press (repeats included, as the original platform sent them) and one key-up, on the
// real release, or a held End flips auto-run on every repeat and held arrows drop between repeats.
#include "platform/ui/Form.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TextBox.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <string>

using namespace velmora::platform;

namespace {

class frmHeldKeys : public Form {
public:
    TextBox* txtChat = new TextBox(this);
    std::string log;

    frmHeldKeys()
    {
        setKeyPreview(true);
        txtChat->onKeyDown = [this](int& keyCode, int) { log += "txt.Down" + std::to_string(keyCode) + " "; };
        txtChat->onKeyUp = [this](int& keyCode, int) { log += "txt.Up" + std::to_string(keyCode) + " "; };
        show();
        txtChat->setFocus();
    }
    void Form_KeyDown(int& keyCode, int) override { log += "form.Down" + std::to_string(keyCode) + " "; }
    void Form_KeyUp(int& keyCode, int) override { log += "form.Up" + std::to_string(keyCode) + " "; }
};

void send(QWidget* to, QEvent::Type type, Qt::Key key, bool autoRepeat)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(to, &event);
}

TEST(HeldKeys, AutoRepeatReleasesReachNoKeyUpAndTheKeyStaysDown)
{
    frmHeldKeys& f = forms::get<frmHeldKeys>();
    const struct {
        Qt::Key key;
        int code;
    } keys[] = {{Qt::Key_End, vk::End}, {Qt::Key_Up, vk::Up}, {Qt::Key_F5, vk::F1 + 4}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.code);
        f.log.clear();
        const std::string c = std::to_string(k.code);
        send(f.txtChat, QEvent::KeyPress, k.key, false);
        for (int repeat = 0; repeat < 2; ++repeat) {
            send(f.txtChat, QEvent::KeyRelease, k.key, true);
            EXPECT_NE(GetAsyncKeyState(k.code), 0) << "still held between repeats";
            send(f.txtChat, QEvent::KeyPress, k.key, true);
        }
        EXPECT_NE(GetAsyncKeyState(k.code), 0);
        send(f.txtChat, QEvent::KeyRelease, k.key, false);
        EXPECT_EQ(GetAsyncKeyState(k.code), 0);
        EXPECT_EQ(f.log, "form.Down" + c + " txt.Down" + c + " form.Down" + c + " txt.Down" + c + " form.Down" + c +
                             " txt.Down" + c + " form.Up" + c + " txt.Up" + c + " ");
    }
    forms::destroyAll();
}

} // namespace
