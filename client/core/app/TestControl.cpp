#include "client/core/app/TestControl.h"

#include "client/core/modGameLogic.h"
#include "client/net/MessageFraming.h"
#include "client/net/modClientTCP.h"
#include "client/records/modChatLog.h"
#include "client/ui/menu/frmMainMenu.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/MsgBox.h"

#include <QApplication>
#include <QByteArray>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace velmora {

namespace {

// How long an open box waits for its answer before it gives up with Cancel / No.
constexpr int kBoxAnswerWaitMs = 60000;

void writeLine(const std::string& line)
{
    const std::string text = line + "\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

// A command run later has been answered already ("control later"); its own answer is left out.
bool g_answerSuppressed = false;

void answer(const std::string& text)
{
    if (!g_answerSuppressed)
        writeLine("control " + text);
}

// "<window>.<control>" names one window's control; a bare name is looked for in the visible windows first
// and then in the hidden ones (the game window, hidden at the start, has controls of the same names as the
// start window's), each group in the order of the windows' names so the answer never depends on chance.
QWidget* findControl(const QString& name)
{
    QString windowName;
    QString controlName = name;
    if (const int dot = name.indexOf(QLatin1Char('.')); dot > 0) {
        windowName = name.left(dot);
        controlName = name.mid(dot + 1);
    }
    int index = -1; // "<name>#<n>": element n of a control array
    if (const int hash = controlName.indexOf(QLatin1Char('#')); hash > 0) {
        index = controlName.mid(hash + 1).toInt();
        controlName = controlName.left(hash);
    }
    QList<QWidget*> windows = QApplication::topLevelWidgets();
    std::stable_sort(windows.begin(), windows.end(), [](const QWidget* a, const QWidget* b) {
        if (a->isVisible() != b->isVisible())
            return a->isVisible();
        return a->objectName() < b->objectName();
    });
    for (QWidget* window : windows) {
        if (!windowName.isEmpty() && window->objectName() != windowName)
            continue;
        if (index < 0 && window->objectName() == controlName)
            return window;
        const QList<QWidget*> found = window->findChildren<QWidget*>(controlName);
        for (int n = 0; n < found.size(); ++n) {
            // An element carries its Index as the property "index"; without it, the n-th of that name counts.
            const QVariant elementIndex = found[n]->property("index");
            if (index < 0 || (elementIndex.isValid() ? elementIndex.toInt() == index : n == index))
                return found[n];
        }
    }
    return nullptr;
}

void click(QWidget* control)
{
    const QPointF centre(control->width() / 2.0, control->height() / 2.0);
    const QPointF global = control->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &release);
}

// One character as a key press and release, the way a keyboard delivers it.
void typeCharacter(QWidget* control, QChar ch)
{
    const ushort code = ch.unicode();
    const int key = code >= 0x20 && code < 0x7F ? int(QChar(code).toUpper().unicode()) : int(Qt::Key_unknown);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(control, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(control, &release);
}

QString textOf(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return box->text();
    if (auto* rich = qobject_cast<QTextEdit*>(control))
        return rich->toPlainText();
    return control->windowTitle();
}

// Boxes answered by the test instead of a person.
class RemoteDialogs : public platform::DialogHandler {
public:
    platform::DialogAnswer answer(const platform::DialogRequest& request) override
    {
        QString text = request.text;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        writeLine("box " + text.toStdString());
        reply_.reset();
        open_ = true;
        platform::pumpWhileOpen([this] { return reply_.has_value(); }, kBoxAnswerWaitMs);
        open_ = false;
        const std::string reply = reply_.value_or("");
        // Answered once the box has closed, so the test's next command finds what the box's caller does next.
        if (reply_)
            writeLine("control answered");
        reply_.reset();

        platform::DialogAnswer result;
        if (request.kind == platform::DialogRequest::Kind::Input) {
            result.result = platform::MsgResult::Ok;
            result.text = QString::fromStdString(reply);
        } else if (reply == "Yes") {
            result.result = platform::MsgResult::Yes;
        } else if (reply == "No") {
            result.result = platform::MsgResult::No;
        } else if (reply == "Ok") {
            result.result = platform::MsgResult::Ok;
        } else {
            result.result =
                request.buttons == platform::MsgButtons::YesNo ? platform::MsgResult::No : platform::MsgResult::Cancel;
        }
        return result;
    }

    bool isOpen() const { return open_; }
    void setReply(std::string reply) { reply_ = std::move(reply); }

private:
    bool open_ = false;
    std::optional<std::string> reply_;
};

RemoteDialogs* g_dialogs = nullptr;

void runCommand(const std::string& line);

// Splits "<name> <rest>" (rest may be empty or hold blanks).
std::pair<std::string, std::string> nameAndRest(const std::string& argument)
{
    const auto space = argument.find(' ');
    if (space == std::string::npos)
        return {argument, {}};
    return {argument.substr(0, space), argument.substr(space + 1)};
}

void runControlCommand(const std::string& command, const std::string& argument)
{
    const auto [name, rest] = nameAndRest(argument);
    QWidget* control = findControl(QString::fromStdString(name));
    if (control == nullptr) {
        answer("missing");
        return;
    }
    if (command == "click") {
        click(control);
        answer("clicked");
    } else if (command == "visible") {
        answer(std::string("visible ") + (control->isHidden() ? "0" : "1"));
    } else if (command == "enabled") {
        answer(std::string("enabled ") + (control->isEnabled() ? "1" : "0"));
    } else if (command == "text") {
        answer("text " + textOf(control).toStdString());
    } else if (command == "type") {
        control->setFocus();
        for (QChar ch : QString::fromStdString(rest))
            typeCharacter(control, ch);
        answer("typed");
    } else if (command == "settext") {
        if (auto* box = qobject_cast<QLineEdit*>(control))
            box->setText(QString::fromStdString(rest));
        answer("typed");
    } else if (command == "select") {
        const int index = std::atoi(rest.c_str());
        if (auto* combo = dynamic_cast<platform::ComboBox*>(control))
            combo->setListIndex(index);
        else if (auto* list = dynamic_cast<platform::ListBox*>(control))
            list->setListIndex(index);
        answer("selected");
    }
}

void runCommand(const std::string& line)
{
    const auto [command, argument] = nameAndRest(line);
    if (command == "connect") {
        answer(std::string("connect ") + (OpenServerConnection() ? "1" : "0"));
    } else if (command == "send") {
        std::vector<std::string> words;
        for (const QByteArray& word : QByteArray::fromStdString(argument).split(' '))
            words.push_back(QByteArray::fromHex(word).toStdString());
        const std::vector<MessageField> fields(words.begin() + 1, words.end());
        const std::optional<std::string> message = PlainMessage(words.front(), fields);
        if (message)
            TransmitMessage(*message);
        answer(message ? "sent" : "refused");
    } else if (command == "debug") {
        answer(std::string("debug ") + (ChatLogDebug ? "1" : "0"));
    } else if (command == "state") {
        answer("state " + std::to_string(GameConnection().Socket().State()));
    } else if (command == "later") {
        answer("later");
        QTimer::singleShot(0, qApp, [deferred = argument] {
            g_answerSuppressed = true;
            runCommand(deferred);
            g_answerSuppressed = false;
        });
    } else if (command == "answer") {
        if (g_dialogs != nullptr && g_dialogs->isOpen()) {
            g_dialogs->setReply(argument); // the box answers "control answered" when it closes
        } else {
            answer("no box");
        }
    } else if (command == "quit") {
        platform::forms::get<frmMainMenu>().picQuit_Click();
    } else if (command == "click" || command == "visible" || command == "enabled" || command == "text" ||
               command == "type" || command == "settext" || command == "select") {
        runControlCommand(command, argument);
    } else if (!command.empty()) {
        answer("unknown " + command);
    }
}

} // namespace

void StartTestControl()
{
    const char* enabled = std::getenv("VELMORA_TEST_CONTROL");
    if (enabled == nullptr || std::string(enabled) != "1")
        return;
    g_dialogs = new RemoteDialogs;
    platform::setDialogHandler(g_dialogs);
    auto* notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    auto* pending = new std::string;
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [notifier, pending] {
        static std::vector<char> chunk(64 * 1024);
        const ssize_t n = ::read(STDIN_FILENO, chunk.data(), chunk.size());
        if (n <= 0) {
            notifier->setEnabled(false); // the test closed its end
            return;
        }
        // Only the new bytes are searched for a line end, so a long command costs linear time.
        const std::size_t searchFrom = pending->size();
        pending->append(chunk.data(), static_cast<std::size_t>(n));
        if (pending->find('\n', searchFrom) == std::string::npos)
            return;
        // Commands may pump events and so re-enter this handler; each line is taken off before it runs.
        for (auto end = pending->find('\n'); end != std::string::npos; end = pending->find('\n')) {
            const std::string line = pending->substr(0, end);
            pending->erase(0, end + 1);
            // A command that arrives while a deferred one runs (answering its box) is answered as usual.
            const bool suppressed = std::exchange(g_answerSuppressed, false);
            runCommand(line);
            g_answerSuppressed = suppressed;
        }
    });
}

} // namespace velmora
