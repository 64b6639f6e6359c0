// Picture boxes, rich text boxes and control arrays.
#include "platform/ui/ClickArea.h"
#include "platform/ui/Colors.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/RichTextBox.h"

#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

using namespace velmora::platform;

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

TEST(RichTextBoxTest, LinesInColoursWithTheCaretAtTheEndAndAnOptionalCap)
{
    RichTextBox box;
    box.appendLine(QStringLiteral("Initializing..."), 7);
    box.appendLine(QStringLiteral("Welcome"), colorFromBgr(0x956831));
    EXPECT_EQ(box.text(), QStringLiteral("Initializing...\nWelcome\n"));
    EXPECT_EQ(box.textCursor().position(), box.document()->characterCount() - 1);
    auto colourOfLine = [&](int line) {
        return box.document()->findBlockByNumber(line).begin().fragment().charFormat().foreground().color();
    };
    EXPECT_EQ(colourOfLine(0), QColor(192, 192, 192));
    EXPECT_EQ(colourOfLine(1), QColor(49, 104, 149));

    box.setMaxLines(2);
    box.appendLine(QStringLiteral("third"), 12);
    EXPECT_EQ(box.text(), QStringLiteral("Welcome\nthird\n"));
    EXPECT_EQ(colourOfLine(1), QColor(255, 0, 0));
    box.clearText();
    EXPECT_EQ(box.text(), QString());
    EXPECT_EQ(qbColor(16), QColor(0, 0, 0)); // outside the palette
}

TEST(RichTextBoxTest, TextInsertedAtTheCaretTakesTheSelectionColourOrKeepsTheCurrentOne)
{
    RichTextBox box;
    auto colourOfLine = [&](int line) {
        const QTextBlock block = box.document()->findBlockByNumber(line);
        return (block.length() > 1 ? block.begin().fragment().charFormat() : block.charFormat()).foreground().color();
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
    const QTextCharFormat heading = box.document()->firstBlock().begin().fragment().charFormat();
    const QTextCharFormat body = box.document()->lastBlock().begin().fragment().charFormat();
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
