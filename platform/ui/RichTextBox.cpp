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
    // Each line is a block of its own; the text after the last line break is an empty block.
    cursor.insertText(text, format);
    cursor.insertBlock();
    trimToMaxLines();
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    setTextCursor(end);
    ensureCursorVisible();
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
    // The last block is the empty one after the final line break.
    while (document()->blockCount() - 1 > maxLines_) {
        QTextCursor first(document()->firstBlock());
        first.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        first.removeSelectedText();
    }
}

} // namespace velmora::platform
