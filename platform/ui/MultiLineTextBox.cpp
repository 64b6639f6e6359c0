#include "platform/ui/MultiLineTextBox.h"

#include "platform/ui/RaiseEvent.h"
#include "platform/ui/TextBox.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

namespace velmora::platform {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Qt's text with the box's line breaks: the document's LF becomes CR LF.
QString withCrLf(QString text)
{
    return text.replace(QLatin1Char('\n'), kCrLf);
}

// Characters of Text (CR LF) before a document position (LF).
int textOffset(const QTextDocument& document, int position)
{
    return position + document.findBlock(position).blockNumber();
}

} // namespace

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setScrollBars(ScrollNone);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { raiseEvent(onChange); });
}

QString MultiLineTextBox::normalised(const QString& text, int maxLength)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
            if (ch == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
                ++i;
            }
            if (maxLength > 0 && kept.size() + 2 > maxLength) {
                break;
            }
            kept += kCrLf;
            continue;
        }
        if (!TextBox::acceptsCharacter(ch)) {
            continue;
        }
        if (maxLength > 0 && kept.size() + 1 > maxLength) {
            break;
        }
        kept += ch;
    }
    return kept;
}

QString MultiLineTextBox::Text() const
{
    return withCrLf(toPlainText());
}

QString MultiLineTextBox::withoutRefused(QString text) const
{
    for (const QChar ch : refused_)
        text.remove(ch);
    return text;
}

void MultiLineTextBox::setText(const QString& text)
{
    QString kept = normalised(withoutRefused(text), maxLength_);
    if (kept == Text()) {
        return; // the same text again is no change
    }
    // One change of the text raises one Change, also when the new text replaces an old one.
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(kept.replace(kCrLf, QStringLiteral("\n")));
}

void MultiLineTextBox::appendUnchecked(QChar ch)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QString(ch));
}

void MultiLineTextBox::setScrollBars(int which)
{
    scrollBars_ = which;
    setHorizontalScrollBarPolicy((which & ScrollHorizontal) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy((which & ScrollVertical) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // A horizontal scroll bar means long lines stay whole, as in the original's boxes.
    setLineWrapMode((which & ScrollHorizontal) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

int MultiLineTextBox::SelStart() const
{
    return textOffset(*document(), textCursor().selectionStart());
}

void MultiLineTextBox::setSelStart(int start)
{
    // Back from Text's offset to the document's: every CR LF before it is one LF.
    const QString text = Text();
    start = std::clamp(start, 0, int(text.size()));
    const int position = start - int(text.left(start).count(kCrLf));
    QTextCursor cursor = textCursor();
    cursor.setPosition(position);
    setTextCursor(cursor);
}

void MultiLineTextBox::insertLimited(const QString& typed)
{
    const QTextCursor cursor = textCursor();
    const int selected = int(withCrLf(cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'))).size());
    const int room = maxLength_ - (int(Text().size()) - selected);
    if (maxLength_ > 0 && room <= 0) {
        return; // full: the text stays as it is
    }
    QString kept = normalised(withoutRefused(typed), maxLength_ > 0 ? room : 0);
    if (kept.isEmpty()) {
        return; // nothing of it may be typed, or a line break has no room
    }
    textCursor().insertText(kept.replace(kCrLf, QStringLiteral("\n")));
}

bool MultiLineTextBox::event(QEvent* e)
{
    if (e->type() == QEvent::ShortcutOverride && leavesKeyToWindowShortcuts(*static_cast<QKeyEvent*>(e))) {
        e->ignore(); // the window's menu may have this key
        return true;
    }
    return QPlainTextEdit::event(e);
}

void MultiLineTextBox::keyPressEvent(QKeyEvent* e)
{
    handleKey(e, *this, [this](QKeyEvent* key) {
        const QString typed = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ? kCrLf : key->text();
        const bool typing = !typed.isEmpty() && (typed == kCrLf || typed[0].isPrint()) &&
                            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (!typing) {
            QPlainTextEdit::keyPressEvent(key); // editing and moving keys
            return;
        }
        if (!isReadOnly()) {
            insertLimited(typed);
            ensureCursorVisible();
        }
    });
}

void MultiLineTextBox::keyReleaseEvent(QKeyEvent* e)
{
    handleKey(e, *this, [this](QKeyEvent* key) { QPlainTextEdit::keyReleaseEvent(key); });
}

void MultiLineTextBox::insertFromMimeData(const QMimeData* source)
{
    if (source && source->hasText() && !isReadOnly()) {
        insertLimited(source->text());
    }
}

} // namespace velmora::platform
