#include "platform/ui/RichTextBox.h"

#include "platform/ui/Colors.h"

#include <QTextBlock>
#include <QTextCursor>

namespace velmora::platform {

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
}

void RichTextBox::appendLine(const QString& text, const QColor& color)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setForeground(color);
    // Each line is a block of its own. The break goes before a line rather than after it, so the newest line
    // is the last one and, scrolled to the end, sits at the bottom of the box instead of an empty one.
    if (!document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(text, format);
    trimToMaxLines();
    selectEnd();
}

void RichTextBox::appendLine(const QString& text, int paletteIndex)
{
    appendLine(text, qbColor(paletteIndex));
}

void RichTextBox::setMaxLines(int lines)
{
    maxLines_ = std::max(0, lines);
    trimToMaxLines();
}

void RichTextBox::trimToMaxLines()
{
    if (maxLines_ == 0) {
        return;
    }
    while (document()->blockCount() > maxLines_) {
        QTextCursor first(document()->firstBlock());
        first.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        first.removeSelectedText();
    }
}

void RichTextBox::selectEnd()
{
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    setTextCursor(end);
    hasPending_ = false;
    ensureCursorVisible();
}

void RichTextBox::selectStart()
{
    QTextCursor start(document());
    start.movePosition(QTextCursor::Start);
    setTextCursor(start);
    hasPending_ = false;
    ensureCursorVisible();
}

QTextCharFormat RichTextBox::insertionFormat() const
{
    if (hasPending_)
        return pending_;
    // The character before the caret, or the paragraph's own format at the start of an empty paragraph.
    return textCursor().charFormat();
}

QColor RichTextBox::selColor() const
{
    const QTextCharFormat format = insertionFormat();
    if (format.foreground().style() == Qt::NoBrush)
        return palette().color(QPalette::Text);
    return format.foreground().color();
}

void RichTextBox::setSelColor(const QColor& color)
{
    pending_ = insertionFormat();
    pending_.setForeground(color);
    hasPending_ = true;
}

bool RichTextBox::selBold() const
{
    return insertionFormat().fontWeight() >= QFont::Bold;
}

void RichTextBox::setSelBold(bool on)
{
    pending_ = insertionFormat();
    pending_.setFontWeight(on ? QFont::Bold : QFont::Normal);
    hasPending_ = true;
}

bool RichTextBox::selUnderline() const
{
    return insertionFormat().fontUnderline();
}

void RichTextBox::setSelUnderline(bool on)
{
    pending_ = insertionFormat();
    pending_.setFontUnderline(on);
    hasPending_ = true;
}

void RichTextBox::insertText(const QString& text)
{
    const QTextCharFormat format = insertionFormat();
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QTextCursor cursor = textCursor();
    const QStringList paragraphs = normalised.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        // A new paragraph carries the format too, so an empty line keeps its colour for the next one.
        if (i > 0)
            cursor.insertBlock(QTextBlockFormat(), format);
        cursor.insertText(paragraphs[i], format);
    }
    setTextCursor(cursor);
    if (maxParagraphs_ > 0 && document()->blockCount() > maxParagraphs_) {
        trimToMaxParagraphs();
        QTextCursor end(document());
        end.movePosition(QTextCursor::End);
        setTextCursor(end);
    }
    ensureCursorVisible();
}

void RichTextBox::setMaxParagraphs(int paragraphs)
{
    maxParagraphs_ = std::max(0, paragraphs);
    if (maxParagraphs_ > 0)
        trimToMaxParagraphs();
}

void RichTextBox::trimToMaxParagraphs()
{
    const int excess = document()->blockCount() - maxParagraphs_;
    if (excess <= 0)
        return;
    QTextCursor first(document()->firstBlock());
    first.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, excess);
    first.removeSelectedText();
}

void RichTextBox::clearText()
{
    clear();
    hasPending_ = false;
}

} // namespace velmora::platform
