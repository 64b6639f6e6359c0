#pragma once
// The rich text box of the status and chat boxes: read-only lines, each in its own colour, appended
// at the end with the caret kept there; optionally only the last N lines are kept.
#include <QTextEdit>

namespace velmora::platform {

class RichTextBox : public QTextEdit {
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    // Appends `text` and a line break in `color` (an RGB colour or a palette index 0..15).
    void appendLine(const QString& text, const QColor& color);
    void appendLine(const QString& text, int paletteIndex);

    // Keeps only the last `lines` lines; 0 keeps all.
    void setMaxLines(int lines);

    // The whole text, lines ended by "\n".
    QString text() const { return toPlainText(); }
    void clearText() { clear(); }

private:
    void trimToMaxLines();

    int maxLines_ = 0;
};

} // namespace velmora::platform
