#include "platform/ui/RichTextBox.h"

#include "platform/ui/Colors.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace velmora::platform {

namespace {

std::vector<RichTextBox*>& liveBoxes()
{
    // Never destroyed: a box deleted during the program's exit still finds the list.
    static auto* boxes = new std::vector<RichTextBox*>;
    return *boxes;
}

// Boxes capped at fewer paragraphs trim exactly on every turn: laying out so few again costs next to nothing.
constexpr int kChunkedTrimFrom = 100;

} // namespace

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent)
{
    writeTimer_.setSingleShot(true);
    connect(&writeTimer_, &QTimer::timeout, this, &RichTextBox::writeWaiting);
    setReadOnly(true);
    setUndoRedoEnabled(false);
    liveBoxes().push_back(this);
    // Set after every change of the document's height, which is when the text edit sets the range anew.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { hideParagraphsOverCap(); });
}

RichTextBox::~RichTextBox()
{
    auto& boxes = liveBoxes();
    boxes.erase(std::find(boxes.begin(), boxes.end(), this));
}

const std::vector<RichTextBox*>& RichTextBox::all()
{
    return liveBoxes();
}

QTextDocument* RichTextBox::document() const
{
    const_cast<RichTextBox*>(this)->flush();
    return QTextEdit::document();
}

QTextCursor RichTextBox::textCursor() const
{
    const_cast<RichTextBox*>(this)->flush();
    return QTextEdit::textCursor();
}

QString RichTextBox::toPlainText() const
{
    const_cast<RichTextBox*>(this)->flush();
    return QTextEdit::toPlainText();
}

bool RichTextBox::event(QEvent* event)
{
    writeWaiting();
    return QTextEdit::event(event);
}

bool RichTextBox::viewportEvent(QEvent* event)
{
    writeWaiting();
    return QTextEdit::viewportEvent(event);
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
    hasPending_ = false;
    if (!waiting_.empty())
        return; // the caret is at the end of the waiting text already
    // Setting the caret where it is still makes the text edit repaint it and bring it into view: every chat
    // line starts here.
    const QTextCursor caret = QTextEdit::textCursor();
    if (!caret.atEnd() || caret.hasSelection()) {
        QTextCursor end(QTextEdit::document());
        end.movePosition(QTextCursor::End);
        setTextCursor(end);
        ensureCursorVisible();
    } else if (scrolledAwayFromTheEnd()) {
        ensureCursorVisible();
    }
}

bool RichTextBox::scrolledAwayFromTheEnd() const
{
    // Brought into view, the last line sits on the bottom edge and the document's bottom margin stays below
    // it: a box at its end reads up to that margin under the maximum.
    const QScrollBar* bar = verticalScrollBar();
    const int margin = static_cast<int>(std::ceil(QTextEdit::document()->documentMargin()));
    return bar->value() < bar->maximum() - margin;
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
    if (!waiting_.empty())
        return waitingTailFormat_;
    // The character before the caret, or the paragraph's own format at the start of an empty paragraph.
    return QTextEdit::textCursor().charFormat();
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

namespace {

// Writes runs at the cursor. A new paragraph carries the format too, so an empty line keeps its colour for
// the next one.
template <class Runs>
void writeRuns(QTextCursor& cursor, const Runs& runs)
{
    for (const auto& run : runs) {
        if (run.startsParagraph)
            cursor.insertBlock(QTextBlockFormat(), run.format);
        if (!run.text.isEmpty())
            cursor.insertText(run.text, run.format);
    }
}

} // namespace

void RichTextBox::insertText(const QString& text)
{
    const QTextCharFormat format = insertionFormat();
    std::vector<Waiting> runs;
    qsizetype start = 0;
    for (bool startsParagraph = false;; startsParagraph = true) {
        qsizetype end = start;
        while (end < text.size() && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
            ++end;
        if (startsParagraph || end > start)
            runs.push_back({text.mid(start, end - start), format, startsParagraph});
        if (end == text.size())
            break;
        const bool crLf = text[end] == QLatin1Char('\r') && end + 1 < text.size() && text[end + 1] == QLatin1Char('\n');
        start = end + (crLf ? 2 : 1);
    }
    if (runs.empty())
        return;

    if (waiting_.empty()) {
        const QTextCursor caret = QTextEdit::textCursor();
        // Only text at the end of the document waits; anywhere else it goes in at once. So does all text of a
        // box of one paragraph: trimming a paragraph leaves the next one the format of the one trimmed, which
        // an empty last paragraph would hand on to the next text.
        if (!caret.atEnd() || caret.hasSelection() || maxParagraphs_ == 1) {
            QTextCursor cursor = caret;
            writeRuns(cursor, runs);
            setTextCursor(cursor);
            if (maxParagraphs_ > 0 && QTextEdit::document()->blockCount() > maxParagraphs_) {
                trimToMaxParagraphs();
                QTextCursor end(QTextEdit::document());
                end.movePosition(QTextCursor::End);
                setTextCursor(end);
            }
            ensureCursorVisible();
            return;
        }
    }
    for (Waiting& run : runs) {
        waitingParagraphs_ += run.startsParagraph ? 1 : 0;
        waiting_.push_back(std::move(run));
    }
    waitingTailFormat_ = format;
    dropWaitingBeyondMaxParagraphs();
    scheduleFlush();
}

// Paragraphs that the cap would trim away as soon as they reached the document are dropped while they wait.
void RichTextBox::dropWaitingBeyondMaxParagraphs()
{
    if (maxParagraphs_ == 0)
        return;
    // The document holds at least one paragraph; with waitingReplacesAll_ the first waiting run starts one.
    if (waitingReplacesAll_ ? waitingParagraphs_ <= maxParagraphs_ : waitingParagraphs_ < maxParagraphs_)
        return;
    int skip = waitingParagraphs_ - maxParagraphs_;
    while (!(waiting_.front().startsParagraph && skip == 0)) {
        if (waiting_.front().startsParagraph)
            --skip;
        waiting_.pop_front();
    }
    waitingParagraphs_ = maxParagraphs_;
    waitingReplacesAll_ = true;
}

void RichTextBox::scheduleFlush()
{
    // A hidden box is written when it is shown or read.
    if (writeTimer_.isActive() || !isVisible())
        return;
    const qint64 since = sinceWrite_.isValid() ? sinceWrite_.elapsed() : kWriteIntervalMs;
    writeTimer_.start(static_cast<int>(std::max<qint64>(0, kWriteIntervalMs - since)));
}

void RichTextBox::flush()
{
    writeWaiting();
    if (maxParagraphs_ > 0)
        trimToMaxParagraphs();
}

void RichTextBox::writeWaiting()
{
    writeTimer_.stop();
    if (waiting_.empty())
        return;
    sinceWrite_.start();
    // Taken first: writing sends events that would flush again.
    const std::deque<Waiting> runs = std::exchange(waiting_, {});
    const bool replacesAll = std::exchange(waitingReplacesAll_, false);
    waitingParagraphs_ = 0;
    QTextDocument* doc = QTextEdit::document();
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    if (replacesAll) {
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
    } else {
        cursor.movePosition(QTextCursor::End);
    }
    writeRuns(cursor, runs);
    cursor.endEditBlock();
    // The emptied paragraph before the first waiting one goes as the cap would take it.
    if (replacesAll) {
        QTextCursor first(doc->firstBlock());
        first.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        first.removeSelectedText();
    }
    if (maxParagraphs_ > 0)
        trimToMaxParagraphs(trimSlack());
    QTextCursor end(doc);
    end.movePosition(QTextCursor::End);
    setTextCursor(end);
    ensureCursorVisible();
}

void RichTextBox::setMaxParagraphs(int paragraphs)
{
    flush();
    maxParagraphs_ = std::max(0, paragraphs);
    if (maxParagraphs_ > 0)
        trimToMaxParagraphs();
}

int RichTextBox::trimSlack() const
{
    return maxParagraphs_ >= kChunkedTrimFrom ? maxParagraphs_ / 4 : 0;
}

void RichTextBox::trimToMaxParagraphs(int slack)
{
    QTextDocument* doc = QTextEdit::document();
    const int excess = doc->blockCount() - maxParagraphs_;
    if (excess <= slack)
        return;
    QTextCursor first(doc->firstBlock());
    first.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, excess);
    first.removeSelectedText();
}

void RichTextBox::hideParagraphsOverCap()
{
    QTextDocument* doc = QTextEdit::document();
    QScrollBar* bar = verticalScrollBar();
    const int over = maxParagraphs_ > 0 ? doc->blockCount() - maxParagraphs_ : 0;
    int top = 0;
    if (over > 0)
        top = static_cast<int>(doc->documentLayout()->blockBoundingRect(doc->findBlockByNumber(over)).top());
    if (bar->minimum() != top)
        bar->setMinimum(std::min(top, bar->maximum()));
}

bool RichTextBox::isEmpty() const
{
    return waiting_.empty() && QTextEdit::document()->isEmpty();
}

void RichTextBox::clearText()
{
    waiting_.clear();
    waitingParagraphs_ = 0;
    waitingReplacesAll_ = false;
    clear();
    hasPending_ = false;
}

} // namespace velmora::platform
