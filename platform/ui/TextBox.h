#pragma once
// A one-line text box. It takes only characters that Windows-1252 can hold, and never the protocol's
// field separator (U+00FE) or message terminator (U+00ED), so typed text can always be sent. Change
// is raised for every change of the text, from code or typing; KeyDown, KeyPress and KeyUp work as
// KeyHandlers describes (a handler may swallow a key or change the typed character).
#include "platform/ui/Keyboard.h"

#include <QLineEdit>
#include <functional>

namespace velmora::platform {

class TextBox : public QLineEdit, public KeyHandlers {
public:
    explicit TextBox(QWidget* parent = nullptr);

    std::function<void()> onChange;

    QString Text() const { return text(); }
    void setText(const QString& text);
    // Shows `mask` for every character (password boxes); a null character shows the text.
    void setPasswordChar(QChar mask);

    // Whether a character may be typed into a text box.
    static bool acceptsCharacter(QChar ch);
    // The text without the characters a text box does not take.
    static QString withoutRefused(const QString& text);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
};

} // namespace velmora::platform
