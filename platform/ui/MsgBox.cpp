/*
 * Shows message and input boxes either as modal Qt dialogs or, when a handler is installed, as
 * requests the handler answers after pending events are pumped. The handler lives in one global
 * that setDialogHandler swaps. pumpWhileOpen lets a handler keep events flowing until a condition
 * holds or time runs out.
 */
#include "platform/ui/MsgBox.h"

#include "platform/ui/DoEvents.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

namespace velmora::platform {

namespace {

// Not owned: the caller keeps it alive while installed.
DialogHandler* g_handler = nullptr;

QString boxTitle(const QString& title)
{
    // An empty title shows the application's name.
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

QMessageBox::Icon qtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

MsgResult realMessageBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title)
{
    QMessageBox box(qtIcon(icon), boxTitle(title), text, QMessageBox::NoButton, QApplication::activeWindow());
    // Texts come from the server too: shown as they are, never read as markup.
    box.setTextFormat(Qt::PlainText);
    switch (buttons) {
    case MsgButtons::OkOnly:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    box.exec();
    // A box closed without a button has no standard button here and falls to the default case.
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
        return MsgResult::Yes;
    case QMessageBox::No:
        return MsgResult::No;
    case QMessageBox::Cancel:
        return MsgResult::Cancel;
    case QMessageBox::Ok:
        return MsgResult::Ok;
    // The escape answer follows the buttons: a YesNo box closed with Escape answers No, OkOnly
    // answers Ok, the others Cancel.
    default:
        // Closed with Escape or the close box: the box's way out.
        return buttons == MsgButtons::OkOnly  ? MsgResult::Ok
               : buttons == MsgButtons::YesNo ? MsgResult::No
                                              : MsgResult::Cancel;
    }
}

DialogAnswer askHandler(const DialogRequest& request)
{
    // The box is up: whatever is pending is handled now, before the answer comes back.
    DoEvents();
    // Called only while g_handler is set; the pumped events may show further boxes, which nest
    // here.
    return g_handler->answer(request);
}

} // namespace

MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title)
{
    if (g_handler) {
        DialogRequest request;
        request.kind = DialogRequest::Kind::Message;
        request.text = text;
        request.title = title;
        request.buttons = buttons;
        request.icon = icon;
        return askHandler(request).result;
    }
    return realMessageBox(text, buttons, icon, title);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    if (g_handler) {
        DialogRequest request;
        request.kind = DialogRequest::Kind::Input;
        request.text = prompt;
        request.title = title;
        request.defaultText = defaultText;
        return askHandler(request).text;
    }
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(boxTitle(title));
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        // Every label of the dialog is made plain, as the prompt's label cannot be picked out on
        // its own.
        label->setTextFormat(Qt::PlainText); // the prompt may be the server's text
    }
    // Cancel and accepting an empty line both give an empty text.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

DialogHandler* setDialogHandler(DialogHandler* handler)
{
    DialogHandler* previous = g_handler;
    // The previous handler is returned so a test can put it back.
    g_handler = handler;
    return previous;
}

bool pumpWhileOpen(const std::function<bool()>& done, int timeoutMs)
{
    // Already done: no loop is started and no wait occurs.
    if (done()) {
        return true;
    }
    QElapsedTimer elapsed;
    elapsed.start();
    QEventLoop loop;
    bool reached = false;
    // The loop sleeps until events arrive; the poll timer only bounds the wait and re-checks `done`.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        reached = done();
        // The timeout is checked only on a tick, so the wait can overrun timeoutMs by up to one 5
        // ms interval.
        if (reached || elapsed.elapsed() >= timeoutMs) {
            loop.quit();
        }
    });
    poll.start();
    loop.exec();
    // Checked once more after the loop, for the case where the timeout ended it while events
    // handled in the meantime made done true.
    return reached || done();
}

} // namespace velmora::platform
