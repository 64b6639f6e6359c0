#pragma once
// The rich text box of the status, chat and credits boxes: read-only text in colours and styles.
//
// Two ways to write:
// - appendLine: a whole line in one colour, after a line break unless the box is empty (the status box);
//   optionally only the last N lines are kept (setMaxLines).
// - the caret form the chat and credits boxes use, as the windows' code drives a rich text box: put the caret
//   at the end (selectEnd), set the colour and the two style switches of what is typed next (setSelColor,
//   setSelBold, setSelUnderline), then insert text there (insertText). Text inserted without a colour of its
//   own keeps the box's current colour: that of the character before the caret. A line break inside inserted
//   text is CR LF, a lone CR or a lone LF; each starts a new paragraph. setMaxParagraphs keeps only the last
//   N paragraphs after each insertText.
#include <QTextCharFormat>
#include <QTextEdit>

namespace velmora::platform {

class RichTextBox : public QTextEdit {
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    // Appends `text` as a new last line in `color` (an RGB colour or a palette index 0..15).
    void appendLine(const QString& text, const QColor& color);
    void appendLine(const QString& text, int paletteIndex);

    // Keeps only the last `lines` lines written by appendLine; 0 keeps all.
    void setMaxLines(int lines);

    // The caret form.
    void selectEnd();
    void selectStart();
    // The colour and styles the next inserted text takes.
    QColor selColor() const;
    void setSelColor(const QColor& color);
    bool selBold() const;
    void setSelBold(bool on);
    bool selUnderline() const;
    void setSelUnderline(bool on);
    // Inserts at the caret and leaves the caret after it, scrolled into view.
    void insertText(const QString& text);
    // Keeps only the last `paragraphs` paragraphs after each insertText; 0 keeps all.
    void setMaxParagraphs(int paragraphs);

    // The whole text, lines ended by "\n".
    QString text() const { return toPlainText(); }
    void clearText();

private:
    void trimToMaxLines();
    void trimToMaxParagraphs();
    // The format text inserted at the caret takes now.
    QTextCharFormat insertionFormat() const;

    int maxLines_ = 0;
    int maxParagraphs_ = 0;
    // Set by the selection setters; dropped when the caret moves.
    QTextCharFormat pending_;
    bool hasPending_ = false;
};

} // namespace velmora::platform
