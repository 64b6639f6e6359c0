#include "platform/ui/TextBox.h"

#include "platform/sys/Cp1252.h"
#include "platform/ui/RaiseEvent.h"

#include <QValidator>

namespace velmora::platform {

namespace {

constexpr char16_t FieldSeparator = 0x00FE;
constexpr char16_t MessageTerminator = 0x00ED;

// Refuses any edit that would bring in a character the box does not take (typing or pasting).
class TextBoxValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        for (QChar ch : input) {
            if (!TextBox::acceptsCharacter(ch)) {
                return Invalid;
            }
        }
        return Acceptable;
    }
};

} // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new TextBoxValidator(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString&) { raiseEvent(onChange); });
}

bool TextBox::acceptsCharacter(QChar ch)
{
    const char16_t c = ch.unicode();
    return c != FieldSeparator && c != MessageTerminator && unicodeToCp1252(c).has_value();
}

QString TextBox::withoutRefused(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (QChar ch : text) {
        if (acceptsCharacter(ch)) {
            kept.append(ch);
        }
    }
    return kept;
}

void TextBox::setText(const QString& text)
{
    // Text set by code obeys the same rule as typed text, so whatever the box holds can be sent.
    QLineEdit::setText(withoutRefused(text));
}

void TextBox::setPasswordChar(QChar mask)
{
    if (mask.isNull()) {
        setEchoMode(QLineEdit::Normal);
        return;
    }
    setEchoMode(QLineEdit::Password);
    setStyleSheet(QStringLiteral("lineedit-password-character: %1").arg(int(mask.unicode())));
}

bool TextBox::event(QEvent* e)
{
    if (e->type() == QEvent::ShortcutOverride && leavesKeyToWindowShortcuts(*static_cast<QKeyEvent*>(e))) {
        e->ignore(); // the window's menu may have this key
        return true;
    }
    return QLineEdit::event(e);
}

void TextBox::keyPressEvent(QKeyEvent* e)
{
    handleKey(e, *this, [this](QKeyEvent* key) { QLineEdit::keyPressEvent(key); });
}

void TextBox::keyReleaseEvent(QKeyEvent* e)
{
    handleKey(e, *this, [this](QKeyEvent* key) { QLineEdit::keyReleaseEvent(key); });
}

} // namespace velmora::platform
