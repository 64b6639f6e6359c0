// Picture boxes, rich text boxes and control arrays.
#include "platform/ui/ClickArea.h"
#include "platform/ui/Colors.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/RichTextBox.h"
#include "tests/support/CheckedAccess.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace velmora::platform;
using velmora::test::firstCharFormat;

namespace {

// A 4 x 2 sheet: black key pixels in column 0, red in 1, green in 2, blue in 3.
QImage sheet()
{
    QImage s(4, 2, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            s.setPixel(x, y, colours[x]);
        }
    }
    return s;
}

TEST(PictureBoxTest, DrawingKeepsItsPictureAndClsRestoresIt)
{
    PictureBox pic;
    pic.resize(6, 4);
    QImage background(6, 4, QImage::Format_RGB32);
    background.fill(qRgb(9, 9, 9));
    pic.setPicture(background);

    pic.paintFrom(4, 0, sheet(), QRect(0, 0, 4, 2)); // runs off the right edge: clipped
    EXPECT_EQ(pic.image().pixel(4, 0), qRgb(0, 0, 0));
    EXPECT_EQ(pic.image().pixel(5, 1), qRgb(255, 0, 0));

    pic.paintFromKeyed(0, 2, sheet(), QRect(0, 0, 3, 2), qRgb(0, 0, 0));
    EXPECT_EQ(pic.image().pixel(0, 2), qRgb(9, 9, 9)); // key colour left out
    EXPECT_EQ(pic.image().pixel(1, 3), qRgb(255, 0, 0));
    EXPECT_EQ(pic.image().pixel(2, 2), qRgb(0, 255, 0));
    EXPECT_EQ(pic.image().pixel(3, 2), qRgb(9, 9, 9)); // outside the source rectangle

    pic.paintFrom(0, 0, sheet(), QRect(-2, -2, 3, 3)); // source partly off the sheet: only its pixel (0, 0)
    EXPECT_EQ(pic.image().pixel(2, 2), qRgb(0, 0, 0));
    EXPECT_EQ(pic.image().pixel(0, 0), qRgb(9, 9, 9));

    pic.resize(8, 4); // what was drawn survives a resize
    EXPECT_EQ(pic.image().pixel(1, 3), qRgb(255, 0, 0));
    EXPECT_EQ(pic.ScaleWidth(), 8);

    pic.Cls();
    EXPECT_EQ(pic.image().pixel(1, 3), qRgb(9, 9, 9));
    EXPECT_EQ(pic.image().pixel(7, 0), qRgb(0, 0, 0)); // beyond the picture: the back colour
}

TEST(PictureBoxTest, MouseCoordinatesInPixelsOrTwips)
{
    PictureBox pic;
    pic.resize(100, 100);
    pic.show();
    QPointF at;
    int button = 0;
    pic.onMouseDown = [&](int b, int, float x, float y) {
        button = b;
        at = QPointF(x, y);
    };
    QTest::mousePress(&pic, Qt::RightButton, {}, QPoint(10, 20));
    EXPECT_EQ(button, 2);
    EXPECT_EQ(at, QPointF(10, 20));
    QTest::mouseRelease(&pic, Qt::RightButton, {}, QPoint(10, 20));
    pic.setMouseInTwips(true);
    QTest::mousePress(&pic, Qt::LeftButton, {}, QPoint(10, 20));
    EXPECT_EQ(at, QPointF(150, 300));
}

TEST(PictureBoxTest, RasterOperationsCombineSourceAndTarget)
{
    // Target pixel 0x00F0F00F under source pixel 0x000FF0F0 (surfaces leave the top byte 0).
    struct Case {
        RasterOp op;
        QRgb expected;
    };
    const Case cases[] = {
        {RasterOp::SrcCopy, 0xFF0FF0F0},
        {RasterOp::SrcAnd, 0xFF00F000},
        {RasterOp::SrcPaint, 0xFFFFF0FF},
    };
    for (const Case& c : cases) {
        QImage target(3, 3, QImage::Format_RGB32);
        target.fill(0xFFF0F00Fu);
        QImage source(2, 2, QImage::Format_RGB32);
        source.fill(0x000FF0F0u);
        // Two pixels of the 2 x 2 rectangle lie off the target's right edge, one row off the source's bottom.
        bitBlt(target, 2, 1, 2, 3, source, 0, 0, c.op);
        EXPECT_EQ(target.pixel(2, 1), c.expected) << int(c.op);
        EXPECT_EQ(target.pixel(2, 2), c.expected) << int(c.op);
        EXPECT_EQ(target.pixel(1, 1), 0xFFF0F00Fu) << "left of the copy";
        EXPECT_EQ(target.pixel(2, 0), 0xFFF0F00Fu) << "above the copy";
    }
    // A two-half overlay: the mask (right) clears where the image (left) paints, keeps the rest.
    QImage overlay(2, 1, QImage::Format_RGB32);
    overlay.setPixel(0, 0, 0x00FFD040u); // image half
    overlay.setPixel(1, 0, 0x00000000u); // mask half: black where the image goes
    PictureBox pic;
    pic.resize(1, 1);
    pic.setBackColor(QColor(10, 20, 30));
    pic.BitBlt(0, 0, 1, 1, overlay, 1, 0, RasterOp::SrcAnd);
    pic.BitBlt(0, 0, 1, 1, overlay, 0, 0, RasterOp::SrcPaint);
    EXPECT_EQ(pic.image().pixel(0, 0), 0xFFFFD040u);
    // Copies far outside either picture draw nothing and do not overflow.
    pic.BitBlt(std::numeric_limits<int>::max() - 1, 0, 4, 4, overlay, 0, 0, RasterOp::SrcCopy);
    pic.BitBlt(0, 0, 4, 4, overlay, std::numeric_limits<int>::min() + 1, 0, RasterOp::SrcCopy);
    EXPECT_EQ(pic.image().pixel(0, 0), 0xFFFFD040u);
}

TEST(PictureBoxTest, PicturesFromSurfacesDrawOpaque)
{
    // A surface's pixels carry 0 in the top byte; grabbing the box must not make them transparent.
    QImage fromSurface(2, 2, QImage::Format_RGB32);
    fromSurface.fill(0x00336699u);
    PictureBox pic;
    pic.resize(2, 2);
    pic.setPicture(fromSurface);
    EXPECT_EQ(pic.picture().pixel(1, 1), 0xFF336699u);
    EXPECT_EQ(pic.grab().toImage().pixel(1, 1), 0xFF336699u);
}

TEST(PictureBoxTest, ABoxPaintsWhatItsDrawingHoldsBeforeAndAfterItIsMade)
{
    // A cleared box paints the back colour under the picture without making its drawing; what it paints must
    // be what the drawing then holds: a translucent back colour, a surface picture (top byte 0) smaller than
    // the box, and a resize while cleared.
    QImage fromSurface(3, 2, QImage::Format_RGB32);
    fromSurface.fill(0x00336699u);
    PictureBox pic;
    pic.resize(4, 3);
    pic.setBackColor(QColor(200, 100, 50, 60));
    pic.setPicture(fromSurface);
    pic.resize(5, 4);
    const QImage painted = pic.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(painted.size(), QSize(5, 4));
    EXPECT_EQ(painted.pixel(2, 1), 0xFF336699u);
    EXPECT_EQ(painted.pixel(4, 3), qRgb(200, 100, 50));
    EXPECT_EQ(pic.image(), painted);
    EXPECT_EQ(pic.grab().toImage().convertToFormat(QImage::Format_RGB32), painted);

    pic.image().setPixel(0, 0, qRgb(1, 2, 3)); // drawn on, then cleared again
    EXPECT_EQ(pic.grab().toImage().pixel(0, 0), qRgb(1, 2, 3));
    pic.Cls();
    EXPECT_EQ(pic.grab().toImage().convertToFormat(QImage::Format_RGB32), painted);
    EXPECT_EQ(pic.image(), painted);

    // A picture that only views its owner's pixels shows them as they were set, though the owner changes
    // them before the box is first shown.
    std::vector<QRgb> owner(15, 0x00102030u);
    PictureBox viewing;
    viewing.resize(5, 3);
    viewing.setPicture(QImage(reinterpret_cast<const uchar*>(owner.data()), 5, 3, 5 * sizeof(QRgb), QImage::Format_RGB32));
    std::fill(owner.begin(), owner.end(), 0x00FFFFFFu);
    owner.clear();
    owner.shrink_to_fit();
    EXPECT_EQ(viewing.grab().toImage().pixel(4, 2), 0xFF102030u);
}

TEST(PictureBoxTest, AnOpaqueCopyOfAnRgbPictureMatchesQtsConversionAndOwnsItsPixels)
{
    // Mixed top bytes, an odd width, metadata, and pixels borrowed from a buffer that goes away after the call.
    std::vector<QRgb> pixels = {0x00336699u, 0xFF000000u, 0x7F102030u, 0x01FFFFFFu, 0x00000000u, 0x80ABCDEFu};
    QImage borrowed(reinterpret_cast<const uchar*>(pixels.data()), 3, 2, 3 * sizeof(QRgb), QImage::Format_RGB32);
    borrowed.setDotsPerMeterX(2835);
    borrowed.setText("source", "surface");
    const QImage expected = borrowed.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_RGB32);
    const QImage opaque = opaqueImage(borrowed);
    std::fill(pixels.begin(), pixels.end(), 0u);
    EXPECT_EQ(opaque.format(), QImage::Format_RGB32);
    EXPECT_EQ(opaque, expected);
    EXPECT_EQ(opaque.pixel(2, 1), 0xFFABCDEFu);
    EXPECT_EQ(opaque.dotsPerMeterX(), 2835);
    EXPECT_EQ(opaque.text("source"), "surface");
}

TEST(PictureBoxTest, SettingAPictureAgainShowsItAsItIsNow)
{
    // The conversion of a picture set before is reused; a picture changed since must not show its old pixels,
    // and setting the same picture again still wipes what was drawn over it.
    QImage tab(2, 2, QImage::Format_ARGB32);
    tab.fill(qRgb(10, 20, 30));
    PictureBox pic;
    pic.resize(2, 2);
    pic.setPicture(tab);
    pic.image().setPixel(0, 0, qRgb(200, 0, 0));
    pic.setPicture(tab);
    EXPECT_EQ(pic.image().pixel(0, 0), qRgb(10, 20, 30));

    tab.fill(qRgb(40, 50, 60));
    pic.setPicture(tab);
    EXPECT_EQ(pic.image().pixel(1, 1), qRgb(40, 50, 60));
    pic.setPicture(QImage());
    EXPECT_EQ(pic.image().pixel(1, 1), qRgb(0, 0, 0));
}

TEST(PictureBoxTest, AHiddenBoxDrawsAtItsOwnSize)
{
    // Qt holds a hidden widget's resize event back until it shows; the drawing must not wait for it.
    QWidget window;
    auto* pic = new PictureBox(&window);
    pic->setGeometry(0, 0, 192, 64);
    EXPECT_EQ(pic->image().size(), QSize(192, 64));
    QImage red(32, 32, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    pic->BitBlt(160, 32, 32, 32, red, 0, 0, RasterOp::SrcCopy);
    EXPECT_EQ(pic->image().pixel(191, 63), qRgb(255, 0, 0));

    // Cleared at a new size: the back colour and the picture, nothing of what was drawn before.
    pic->setGeometry(0, 0, 200, 70);
    QImage green(4, 4, QImage::Format_RGB32);
    green.fill(qRgb(0, 255, 0));
    pic->setPicture(green);
    pic->setBackColor(QColor(0, 0, 255));
    EXPECT_EQ(pic->image().size(), QSize(200, 70));
    EXPECT_EQ(pic->image().pixel(3, 3), qRgb(0, 255, 0));
    EXPECT_EQ(pic->image().pixel(191, 63), qRgb(0, 0, 255));
    EXPECT_EQ(pic->image().pixel(199, 69), qRgb(0, 0, 255));
}

TEST(PictureBoxTest, AMoveOverAControlIsNotAMoveOverItsWindow)
{
    PictureBox window;
    window.resize(100, 100);
    auto* control = new PictureBox(&window);
    control->setGeometry(10, 10, 20, 20);
    window.show();
    int windowMoves = 0, controlMoves = 0;
    window.onMouseMove = [&](int, int, float, float) { ++windowMoves; };
    control->onMouseMove = [&](int, int, float, float) { ++controlMoves; };
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), control->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(control, &move);
    EXPECT_EQ(controlMoves, 1);
    EXPECT_EQ(windowMoves, 0);
}

TEST(RichTextBoxTest, LinesInColoursWithTheCaretAtTheEndAndAnOptionalCap)
{
    RichTextBox box;
    box.appendLine(QStringLiteral("Initializing..."), 7);
    box.appendLine(QStringLiteral("Welcome"), colorFromBgr(0x956831));
    // The newest line is the last: no empty line after it, which would take the box's bottom row.
    EXPECT_EQ(box.text(), QStringLiteral("Initializing...\nWelcome"));
    EXPECT_EQ(box.document()->blockCount(), 2);
    EXPECT_EQ(box.textCursor().position(), box.document()->characterCount() - 1);
    auto colourOfLine = [&](int line) {
        return firstCharFormat(box.document()->findBlockByNumber(line)).foreground().color();
    };
    EXPECT_EQ(colourOfLine(0), QColor(192, 192, 192));
    EXPECT_EQ(colourOfLine(1), QColor(49, 104, 149));

    box.setMaxLines(2);
    box.appendLine(QStringLiteral("third"), 12);
    EXPECT_EQ(box.text(), QStringLiteral("Welcome\nthird"));
    EXPECT_EQ(colourOfLine(1), QColor(255, 0, 0));
    box.clearText();
    EXPECT_EQ(box.text(), QString());
    EXPECT_EQ(qbColor(16), QColor(0, 0, 0)); // outside the palette
}

TEST(RichTextBoxTest, TheListOfBoxesHoldsOnlyTheLiveOnes)
{
    auto contains = [](const RichTextBox* box) {
        const auto& all = RichTextBox::all();
        return std::find(all.begin(), all.end(), box) != all.end();
    };
    auto* window = new QWidget;
    auto* inWindow = new RichTextBox(window);
    {
        RichTextBox alone;
        EXPECT_TRUE(contains(inWindow));
        EXPECT_TRUE(contains(&alone));
    }
    EXPECT_TRUE(contains(inWindow));
    const std::size_t before = RichTextBox::all().size();
    delete window; // the box goes with its window
    EXPECT_EQ(RichTextBox::all().size(), before - 1);
    EXPECT_FALSE(contains(inWindow));
}

TEST(RichTextBoxTest, TextInsertedAtTheCaretTakesTheSelectionColourOrKeepsTheCurrentOne)
{
    RichTextBox box;
    auto colourOfLine = [&](int line) {
        const QTextBlock block = box.document()->findBlockByNumber(line);
        return firstCharFormat(block).foreground().color();
    };
    box.selectEnd();
    box.setSelColor(QColor(255, 0, 0));
    box.insertText(QStringLiteral("\r\nred"));
    box.selectEnd();
    box.insertText(QStringLiteral("\r\nstill red")); // no colour of its own: the one before the caret
    box.selectEnd();
    box.setSelColor(QColor(0, 255, 0));
    box.insertText(QStringLiteral("\r\n")); // an empty line keeps its colour for the next one
    box.selectEnd();
    box.insertText(QStringLiteral("\r\ngreen"));
    EXPECT_EQ(box.text(), QStringLiteral("\nred\nstill red\n\ngreen"));
    EXPECT_EQ(colourOfLine(1), QColor(255, 0, 0));
    EXPECT_EQ(colourOfLine(2), QColor(255, 0, 0));
    EXPECT_EQ(colourOfLine(4), QColor(0, 255, 0));
    EXPECT_EQ(box.selColor(), QColor(0, 255, 0));
    EXPECT_EQ(box.textCursor().position(), box.document()->characterCount() - 1);

    // Runs of one line in two colours; every form of line break starts a paragraph.
    box.clearText();
    box.selectEnd();
    box.setSelColor(QColor(1, 2, 3));
    box.insertText(QStringLiteral("Bob: "));
    box.setSelColor(QColor(4, 5, 6));
    box.insertText(QStringLiteral("a\rb\nc\r\nd"));
    EXPECT_EQ(box.text(), QStringLiteral("Bob: a\nb\nc\nd"));
    const QTextBlock first = box.document()->firstBlock();
    auto it = first.begin();
    EXPECT_EQ(it.fragment().text(), QStringLiteral("Bob: "));
    EXPECT_EQ(it.fragment().charFormat().foreground().color(), QColor(1, 2, 3));
    ++it;
    EXPECT_EQ(it.fragment().charFormat().foreground().color(), QColor(4, 5, 6));
    EXPECT_EQ(colourOfLine(3), QColor(4, 5, 6));
}

TEST(RichTextBoxTest, StyleSwitchesAndTheParagraphCap)
{
    RichTextBox box;
    box.selectEnd();
    box.setSelBold(true);
    box.setSelUnderline(true);
    box.insertText(QStringLiteral("Heading"));
    box.selectEnd();
    box.setSelBold(false);
    box.setSelUnderline(false);
    box.insertText(QStringLiteral("\r\nbody"));
    const QTextCharFormat heading = firstCharFormat(box.document()->firstBlock());
    const QTextCharFormat body = firstCharFormat(box.document()->lastBlock());
    EXPECT_TRUE(heading.fontWeight() >= QFont::Bold && heading.fontUnderline());
    EXPECT_FALSE(body.fontWeight() >= QFont::Bold || body.fontUnderline());
    box.selectStart();
    EXPECT_EQ(box.textCursor().position(), 0);

    box.clearText();
    box.setMaxParagraphs(3);
    for (const char* line : {"one", "two", "three", "four"}) {
        box.selectEnd();
        box.insertText(QStringLiteral("\r\n") + QString::fromLatin1(line));
    }
    EXPECT_EQ(box.text(), QStringLiteral("two\nthree\nfour"));
    EXPECT_EQ(box.textCursor().position(), box.document()->characterCount() - 1);
}

// Everything a reader can see of a rich text box: per paragraph its own colour and its runs' texts, colours
// and styles, then the caret and the colour the next text takes.
std::string dump(RichTextBox& box)
{
    std::string out;
    auto formatOf = [](const QTextCharFormat& f) {
        return f.foreground().color().name().toStdString() + (f.fontWeight() >= QFont::Bold ? "b" : "") +
               (f.fontUnderline() ? "u" : "");
    };
    for (QTextBlock block = box.document()->firstBlock(); block.isValid(); block = block.next()) {
        out += "[" + formatOf(block.charFormat()) + "]";
        for (auto it = block.begin(); !it.atEnd(); ++it)
            out += "{" + formatOf(it.fragment().charFormat()) + "}" + it.fragment().text().toStdString();
        out += "|";
    }
    return out + " caret " + std::to_string(box.textCursor().position()) + " of " +
           std::to_string(box.document()->characterCount()) + " next " + box.selColor().name().toStdString();
}

// Text written at the end waits and goes into the document in one go. Whatever the moment it goes in, the
// box must read the same as one written straight through: a box read after every step is compared with one
// read only at the end, with and without a paragraph cap small enough to trim many times.
TEST(RichTextBoxTest, WaitingTextReadsTheSameAsTextWrittenStraightThrough)
{
    struct Step {
        const char* text;
        int colour; // -1 keeps the current one
        bool bold;
    };
    const Step steps[] = {
        {"\r\nred", 12, false},      {"\r\nstill red", -1, false}, {"\r\n", 10, false},
        {"\r\n", -1, false},         {"\r\ngreen", -1, true},      {" and more", 9, false},
        {"a\rb\nc\r\n\r\nd", 14, false}, {"", 13, false},               {"\r\n\r\n\r\n", -1, false},
        {"\r\nlast", 11, true},      {"\r\n", 15, false},          {"tail", -1, false},
    };
    for (int cap : {0, 1, 2, 3, 5}) {
        for (std::size_t rounds : {1u, 3u}) {
            RichTextBox straight;
            RichTextBox batched;
            straight.setMaxParagraphs(cap);
            batched.setMaxParagraphs(cap);
            for (std::size_t r = 0; r < rounds; ++r) {
                for (const Step& step : steps) {
                    for (RichTextBox* box : {&straight, &batched}) {
                        box->selectEnd();
                        if (step.colour >= 0)
                            box->setSelColor(qbColor(step.colour));
                        box->setSelBold(step.bold);
                        box->insertText(QString::fromLatin1(step.text));
                    }
                    straight.flush();
                }
            }
            SCOPED_TRACE("cap " + std::to_string(cap) + ", rounds " + std::to_string(rounds));
            EXPECT_EQ(dump(batched), dump(straight));
            if (cap > 0) {
                EXPECT_EQ(batched.document()->blockCount(), cap);
            }
        }
    }
}

// A shown box writes its waiting text on a turn of the event loop without being read; a hidden one when it is
// shown. Both end scrolled to the newest line.
TEST(RichTextBoxTest, WaitingTextReachesTheDocumentOnTheNextTurnOrWhenShown)
{
    QWidget window;
    window.resize(200, 60);
    RichTextBox box(&window);
    box.setGeometry(0, 0, 200, 60);
    box.setMaxParagraphs(50);
    const auto& plain = static_cast<const QTextEdit&>(box); // reads without flushing
    auto write = [&](int lines) {
        for (int n = 0; n < lines; ++n) {
            box.selectEnd();
            box.insertText(QStringLiteral("\r\nline %1").arg(n));
        }
    };
    EXPECT_TRUE(box.isEmpty());
    write(100);
    EXPECT_FALSE(box.isEmpty()) << "waiting text counts";
    EXPECT_TRUE(plain.document()->isEmpty()) << "asking does not write the waiting text";
    window.show();
    EXPECT_EQ(plain.document()->lastBlock().text(), QStringLiteral("line 99"));
    EXPECT_EQ(plain.document()->blockCount(), 50);

    write(3);
    // Written at most every kWriteIntervalMs: this soon after the last write, on a later turn.
    EXPECT_TRUE(QTest::qWaitFor([&] { return plain.document()->lastBlock().text() == QStringLiteral("line 2"); },
                                10 * RichTextBox::kWriteIntervalMs));
    EXPECT_EQ(plain.document()->blockCount(), 50);
    EXPECT_GT(box.verticalScrollBar()->value(), 0);
    EXPECT_TRUE(box.viewport()->rect().contains(box.cursorRect())) << "the newest line is out of view";
    box.clearText();
    EXPECT_TRUE(box.isEmpty());
}

// A long capped box trims in chunks between writes, yet nobody sees more than the cap: every read through the
// box is trimmed exactly, and scrolled to the top the view starts at the first kept line, not at a line the
// next trim takes.
TEST(RichTextBoxTest, ALongCappedBoxShowsAndReadsExactlyItsCapBetweenTrims)
{
    constexpr int kCap = 200;
    RichTextBox box;
    box.setGeometry(0, 0, 300, 80);
    box.setMaxParagraphs(kCap);
    box.show();
    const auto& plain = static_cast<const QTextEdit&>(box); // reads without trimming
    int written = 0;
    bool sawLinesOverTheCap = false;
    for (int lines : {kCap - 1, 1, 7, 30, 60, 450}) {
        for (int n = 0; n < lines; ++n, ++written) {
            box.selectEnd();
            box.insertText(QStringLiteral("\r\nline %1").arg(written));
            box.writeWaiting(); // as the event loop does
        }
        SCOPED_TRACE(std::to_string(written) + " lines written");
        const int over = plain.document()->blockCount() - kCap;
        sawLinesOverTheCap = sawLinesOverTheCap || over > 0;
        // The first block is the empty line before the first line written, until trimmed.
        const QString firstKept = written + 1 <= kCap ? QString() : QStringLiteral("line %1").arg(written - kCap);
        EXPECT_TRUE(plain.viewport()->rect().contains(plain.cursorRect())) << "the newest line is out of view";
        if (over > 0) {
            box.verticalScrollBar()->setValue(box.verticalScrollBar()->minimum());
            EXPECT_EQ(plain.cursorForPosition(QPoint(5, 1)).block().text(), firstKept) << "the top line shown";
            EXPECT_EQ(plain.cursorForPosition(QPoint(5, 1)).blockNumber(), over);
        }
        EXPECT_EQ(box.document()->blockCount(), std::min(written + 1, kCap));
        EXPECT_EQ(box.document()->firstBlock().text(), firstKept);
        EXPECT_EQ(box.document()->lastBlock().text(), QStringLiteral("line %1").arg(written - 1));
        EXPECT_EQ(box.verticalScrollBar()->minimum(), 0) << "an exact read leaves nothing over the cap";
    }
    EXPECT_TRUE(sawLinesOverTheCap) << "the box trimmed on every turn";
}

TEST(RichTextBoxTest, ANewLineBringsAScrolledUpBoxBackToTheEndAndLeavesABoxAtItsEndWhereItIs)
{
    RichTextBox box;
    box.setGeometry(0, 0, 300, 80);
    box.show();
    for (int n = 0; n < 40; ++n) {
        box.selectEnd();
        box.insertText(QStringLiteral("\r\nline %1").arg(n));
    }
    box.writeWaiting();
    QScrollBar* bar = box.verticalScrollBar();
    const auto& plain = static_cast<const QTextEdit&>(box);
    ASSERT_TRUE(plain.viewport()->rect().contains(plain.cursorRect()));
    const int atEnd = bar->value();
    box.selectEnd(); // at its end already: nothing moves
    EXPECT_EQ(bar->value(), atEnd);
    bar->setValue(atEnd - 30); // a person scrolls up by about two lines
    ASSERT_FALSE(plain.viewport()->rect().contains(plain.cursorRect()));
    box.selectEnd();
    EXPECT_TRUE(plain.viewport()->rect().contains(plain.cursorRect())) << "the newest line is out of view";
    EXPECT_EQ(bar->value(), atEnd);
}

TEST(ControlArrayTest, HandlersGetTheIndexAlsoForElementsLoadedAtRunTime)
{
    QWidget panel;
    panel.show();
    ControlArray<ClickLabel> lblYourMsg;
    lblYourMsg.add(0, new ClickLabel(QStringLiteral("first"), &panel));
    lblYourMsg[0].setGeometry(10, 10, 50, 20);
    std::vector<int> clicked;
    lblYourMsg.setWiring(
        [&](ClickLabel& label, int index) { label.onClick = [&clicked, index] { clicked.push_back(index); }; });

    ClickLabel* added = lblYourMsg.load(4);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->parentWidget(), &panel);
    EXPECT_EQ(added->geometry(), QRect(10, 10, 50, 20));
    EXPECT_FALSE(added->isVisibleTo(&panel)); // loaded hidden, shown by the code that loads it
    EXPECT_EQ(lblYourMsg.load(4), added);
    added->show();

    QTest::mouseClick(&lblYourMsg[0], Qt::LeftButton);
    QTest::mouseClick(added, Qt::LeftButton);
    EXPECT_EQ(clicked, (std::vector<int>{0, 4}));
    EXPECT_EQ(lblYourMsg.LBound(), 0);
    EXPECT_EQ(lblYourMsg.UBound(), 4);

    lblYourMsg.unload(4);
    EXPECT_FALSE(lblYourMsg.exists(4));
    EXPECT_EQ(lblYourMsg.UBound(), 0);
    EXPECT_EQ(lblYourMsg.Count(), 1);
}

} // namespace
