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
//
// Text inserted at the end waits in the box and goes into the document in one go: while the box is shown, on
// the next event-loop turn but at most once every kWriteIntervalMs (a busy chat's lines are laid out and
// painted a few at a time, not one by one), and before anything else touches the box (an event, a read
// through this class, any other way of writing). Laying out a document line by line is what made a busy
// chat slow; a hidden tab costs only the waiting lines, at most the last setMaxParagraphs of them.
//
// A long box at its paragraph cap trims in chunks: removing the first paragraphs makes the document's layout
// move every paragraph after them, so trimming a few on every turn cost each new line in proportion to the
// lines kept. Between two trims the document holds up to a quarter of the cap more paragraphs than the cap,
// which nobody sees: the scroll bar stops at the first kept paragraph, and every read through this class
// (document, textCursor, toPlainText, text, flush) trims to the cap exactly first.
#include <QElapsedTimer>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QTimer>

#include <deque>
#include <vector>

namespace velmora::platform {

class RichTextBox : public QTextEdit {
public:
    // The shortest time between two writes of waiting text while the box is shown.
    static constexpr int kWriteIntervalMs = 200;

    explicit RichTextBox(QWidget* parent = nullptr);
    ~RichTextBox() override;

    // Every box alive, oldest first: for tools that empty every box at once without walking all widgets.
    static const std::vector<RichTextBox*>& all();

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
    // Nothing written: no text in the document and none waiting for it.
    bool isEmpty() const;

    // Writes the waiting text into the document now, trimmed to the cap exactly.
    void flush();
    // Writes the waiting text into the document now as the event loop does, trimming in chunks.
    void writeWaiting();
    // The document, caret and text with nothing waiting: these hide QTextEdit's own so that every reader
    // through this class sees what was written.
    QTextDocument* document() const;
    QTextCursor textCursor() const;
    QString toPlainText() const;

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    // Whether the box shows less than its last line (as after a person scrolled up).
    bool scrolledAwayFromTheEnd() const;
    // Text waiting for the document: a run in one format, after a paragraph break when startsParagraph.
    struct Waiting {
        QString text;
        QTextCharFormat format;
        bool startsParagraph = false;
    };

    void trimToMaxLines();
    // Trims the document to the cap; `slack` more paragraphs than the cap are left alone.
    void trimToMaxParagraphs(int slack = 0);
    // How many paragraphs over the cap the document may hold between two trims.
    int trimSlack() const;
    // Keeps the paragraphs over the cap above the scroll range.
    void hideParagraphsOverCap();
    void dropWaitingBeyondMaxParagraphs();
    void scheduleFlush();
    // The format text inserted at the caret takes now.
    QTextCharFormat insertionFormat() const;

    int maxLines_ = 0;
    int maxParagraphs_ = 0;
    // Set by the selection setters; dropped when the caret moves.
    QTextCharFormat pending_;
    bool hasPending_ = false;

    std::deque<Waiting> waiting_;
    // How many waiting runs start a paragraph.
    int waitingParagraphs_ = 0;
    // The waiting paragraphs alone fill the box: the document's text goes, and the first waiting run starts
    // the first paragraph.
    bool waitingReplacesAll_ = false;
    // The format of the character before the caret once the waiting text is in.
    QTextCharFormat waitingTailFormat_;
    // Runs the next write of waiting text while the box is shown.
    // Without a parent: a child's arrival is an event to the box, which writes.
    QTimer writeTimer_;
    // Since the last write of waiting text.
    QElapsedTimer sinceWrite_;
};

} // namespace velmora::platform
