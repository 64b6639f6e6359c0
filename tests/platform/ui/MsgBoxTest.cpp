// Message and input boxes answered by ScriptedDialogs, and events that keep flowing while a box is up.
#include "platform/ui/MsgBox.h"

#include "tests/support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace velmora::platform;
using velmora::test::ScriptedDialogs;

namespace {

TEST(MsgBoxTest, ScriptedAnswersComeBackInOrder)
{
    // Answers are used in the order they were queued. Each expectation names the text and title
    // that the next box must show.
    ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("Delete it?"), QStringLiteral("Velmora"), MsgResult::Yes);
    dialogs.expectMessage(QStringLiteral("Sure?"), QStringLiteral("Velmora"), MsgResult::Cancel);
    dialogs.expectInput(QStringLiteral("Amount:"), QStringLiteral("Drop"), QStringLiteral("12"));
    EXPECT_EQ(MsgBox(QStringLiteral("Delete it?"), MsgButtons::YesNo, MsgIcon::Exclamation, QStringLiteral("Velmora")),
              MsgResult::Yes);
    EXPECT_EQ(MsgBox(QStringLiteral("Sure?"), MsgButtons::YesNoCancel, MsgIcon::None, QStringLiteral("Velmora")),
              MsgResult::Cancel);
    // The default "1" is recorded in shown() while the script supplies "12" as the answer.
    EXPECT_EQ(InputBox(QStringLiteral("Amount:"), QStringLiteral("Drop"), QStringLiteral("1")), QStringLiteral("12"));
    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_EQ(dialogs.shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(dialogs.shown()[2].defaultText, QStringLiteral("1"));
    // All three queued answers were used.
    EXPECT_EQ(dialogs.pending(), 0u);
}

TEST(MsgBoxTest, UnexpectedOrDifferentBoxFailsTheTestAndTakesTheWayOut)
{
    MsgResult answer = MsgResult::Ok;
    // The ScriptedDialogs lives inside the block, so its failure is reported within
    // EXPECT_NONFATAL_FAILURE, which requires the failure message to contain the given text.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            answer =
                MsgBox(QStringLiteral("Nobody asked"), MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Velmora"));
        },
        "unexpected message box: \"Nobody asked\"");
    // An unscripted YesNo box answers No. The mismatched OkCancel box below answers Cancel.
    EXPECT_EQ(answer, MsgResult::No);

    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.expectMessage(QStringLiteral("Right text"), QStringLiteral("Velmora"), MsgResult::Ok);
            answer = MsgBox(QStringLiteral("Right text"), MsgButtons::OkCancel, MsgIcon::None, QStringLiteral("Other"));
        },
        "but got message box \"Right text\" titled \"Other\"");
    EXPECT_EQ(answer, MsgResult::Cancel);

    // No box is shown. The failure comes when dialogs goes out of scope with its expectation still
    // pending.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.expectMessage(QStringLiteral("Never"), QStringLiteral("Velmora"), MsgResult::Ok);
        },
        "never shown: \"Never\"");
}

TEST(MsgBoxTest, EventsPendingWhenTheBoxOpensAreHandledBeforeItAnswers)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("Wait"), QString(), MsgResult::Ok);
    bool delivered = false;
    // This zero-delay timer is queued before the box opens. Delivered being true shows that MsgBox
    // ran the event loop before returning the scripted answer.
    QTimer::singleShot(0, [&] { delivered = true; });
    MsgBox(QStringLiteral("Wait"));
    EXPECT_TRUE(delivered);
}

TEST(MsgBoxTest, BoxCanBeHeldOpenUntilLaterEventsArrived)
{
    ScriptedDialogs dialogs;
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    // A 1 ms timer keeps ticking while the box is up.
    timer.start(1);
    // whenReady holds back the scripted answer until the predicate is true, here after three
    // ticks.
    dialogs.expectMessage(QStringLiteral("Connection lost"), QStringLiteral("Velmora"), MsgResult::Ok).whenReady([&] {
        return ticks >= 3;
    });
    EXPECT_EQ(MsgBox(QStringLiteral("Connection lost"), MsgButtons::OkOnly, MsgIcon::None, QStringLiteral("Velmora")),
              MsgResult::Ok);
    EXPECT_GE(ticks, 3);

    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs late;
            late.expectMessage(QStringLiteral("Never ready"), QString(), MsgResult::Ok)
                .whenReady([] { return false; }, 20);
            MsgBox(QStringLiteral("Never ready"));
        },
        "not reached within 20 ms");
}

// Without ScriptedDialogs the boxes are real modal dialogs; the person here is a timer that answers.
TEST(MsgBoxTest, RealDialogsShowServerTextAsPlainTextAndReturnTheAnswer)
{
    // The markup includes an image reference, and the box must show all of it as literal text.
    const QString markup = QStringLiteral("<b>Gandalf</b> <img src=\"file:///etc/passwd\">");
    QString shownText;
    bool plain = false;
    // The timer fires inside the modal box's event loop, finds the box as the active modal widget,
    // and answers it.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed ASSERT here returns only from the lambda, not from the test.
        ASSERT_NE(box, nullptr);
        shownText = box->text();
        plain = box->textFormat() == Qt::PlainText;
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(MsgBox(markup, MsgButtons::YesNo, MsgIcon::Exclamation, QStringLiteral("Velmora")), MsgResult::Yes);
    EXPECT_EQ(shownText, markup);
    EXPECT_TRUE(plain);

    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Every label in the input dialog must be plain text, so the markup prompt is not
        // rendered.
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }
        dialog->setTextValue(QStringLiteral("typed"));
        dialog->accept();
    });
    EXPECT_EQ(InputBox(markup, QStringLiteral("Velmora"), QStringLiteral("default")), QStringLiteral("typed"));

    // Closes the dialog instead of accepting it.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(InputBox(QStringLiteral("Name:")), QString()); // cancelled: empty
}

} // namespace
