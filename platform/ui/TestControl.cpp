#include "platform/ui/TestControl.h"

#include "platform/ui/ItemList.h"
#include "platform/ui/MsgBox.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSocketNotifier>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace velmora::platform {

namespace {

// How long an open box waits for its answer before it gives up with Cancel / No.
constexpr int kBoxAnswerWaitMs = 60000;

void writeLine(const std::string& line)
{
    const std::string text = line + "\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

// Text on one answer line: line breaks (CR LF, CR or LF) become "\n".
std::string oneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.replace(QLatin1Char('\n'), QStringLiteral("\\n")).toStdString();
}

// A command run later has been answered already ("control later"); its own answer is left out.
bool g_answerSuppressed = false;

TestCommandHandler g_programCommands;

void answer(const std::string& text)
{
    if (!g_answerSuppressed)
        writeLine("control " + text);
}

// "<window>.<control>" names one window's control; a bare name is looked for in the visible windows first
// and then in the hidden ones (a hidden window may have controls of the same names as a visible one), each
// group in the order of the windows' names so the answer never depends on chance.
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
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        return plain->toPlainText();
    return control->windowTitle();
}

void pressKey(QWidget* control, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(control, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(control, &release);
}

Qt::MouseButton qtButton(int code)
{
    return code == 1 ? Qt::LeftButton : code == 2 ? Qt::RightButton : code == 4 ? Qt::MiddleButton : Qt::NoButton;
}

} // namespace

Qt::KeyboardModifiers testModifiers(int mask)
{
    Qt::KeyboardModifiers modifiers;
    if (mask & 1)
        modifiers |= Qt::ShiftModifier;
    if (mask & 2)
        modifiers |= Qt::ControlModifier;
    if (mask & 4)
        modifiers |= Qt::AltModifier;
    return modifiers;
}

bool runTestMouseAction(QWidget* control, const std::string& rest)
{
    std::istringstream in(rest);
    std::string action;
    int button = 0, mask = 0;
    double x = 0, y = 0;
    in >> action >> button >> mask >> x >> y;
    const QPointF at(x, y);
    const Qt::MouseButton pressed = qtButton(button);
    const QPointer<QWidget> alive(control);
    auto send = [&](QEvent::Type type, Qt::MouseButton which, Qt::MouseButtons held) {
        if (alive.isNull()) // a handler may unload the control's window
            return;
        QMouseEvent event(type, at, control->mapToGlobal(at), which, held, testModifiers(mask));
        QApplication::sendEvent(control, &event);
    };
    if (action == "down") {
        send(QEvent::MouseButtonPress, pressed, pressed);
    } else if (action == "up") {
        send(QEvent::MouseButtonRelease, pressed, Qt::NoButton);
    } else if (action == "click") {
        send(QEvent::MouseButtonPress, pressed, pressed);
        send(QEvent::MouseButtonRelease, pressed, Qt::NoButton);
    } else if (action == "dblclick") {
        send(QEvent::MouseButtonPress, pressed, pressed);
        send(QEvent::MouseButtonRelease, pressed, Qt::NoButton);
        send(QEvent::MouseButtonDblClick, pressed, pressed);
        send(QEvent::MouseButtonRelease, pressed, Qt::NoButton);
    } else if (action == "move") {
        Qt::MouseButtons held;
        for (int code : {1, 2, 4})
            if (button & code)
                held |= qtButton(code);
        send(QEvent::MouseMove, Qt::NoButton, held);
    } else {
        return false;
    }
    return true;
}

namespace {

std::string geometryOf(const QWidget* control)
{
    const QRect place = control->isWindow() ? control->frameGeometry() : control->geometry();
    const QPoint screen = control->mapToGlobal(QPoint(0, 0));
    std::ostringstream out;
    out << "geometry " << place.x() << ' ' << place.y() << ' ' << control->width() << ' ' << control->height() << ' '
        << screen.x() << ' ' << screen.y();
    return out.str();
}

// A rich text box's paragraphs as runs of one colour each.
std::string paragraphsOf(const QTextEdit& box)
{
    QStringList paragraphs;
    for (QTextBlock block = box.document()->firstBlock(); block.isValid(); block = block.next()) {
        QString paragraph;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            QString text = it.fragment().text();
            text.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
            paragraph += QStringLiteral("{%1}%2").arg(it.fragment().charFormat().foreground().color().name(), text);
        }
        if (paragraph.isEmpty())
            paragraph = QStringLiteral("{%1}").arg(block.charFormat().foreground().color().name());
        paragraphs.push_back(paragraph);
    }
    return paragraphs.join(QLatin1Char('\t')).toStdString();
}

QString lineOf(const QListWidget& list, int i)
{
    return list.item(i)->text();
}

QString lineOf(const QComboBox& list, int i)
{
    return list.itemText(i);
}

// A list or combo box's lines, separated by a tab (a tab inside a line written as "\t").
template <class List> std::string listLines(const List& list)
{
    QStringList lines;
    for (int i = 0; i < list.count(); ++i) {
        QString line = lineOf(list, i);
        lines.push_back(line.replace(QLatin1Char('\t'), QStringLiteral("\\t")));
    }
    return lines.join(QLatin1Char('\t')).toStdString();
}

// Boxes answered by the test instead of a person.
class RemoteDialogs : public DialogHandler {
public:
    DialogAnswer answer(const DialogRequest& request) override
    {
        writeLine("box " + oneLine(request.text));
        // Boxes stack: one opened while this one waits (data handled during the wait) is on top, and an
        // answer goes to the top box alone. Each box waits for its own answer, so a box below is not
        // closed by the answer of the one above it.
        std::optional<std::string> ownReply;
        open_.push_back(&ownReply);
        pumpWhileOpen([&ownReply] { return ownReply.has_value(); }, kBoxAnswerWaitMs);
        open_.pop_back();
        const std::string reply = ownReply.value_or("");
        // Answered once the box has closed, so the test's next command finds what the box's caller does next.
        if (ownReply)
            writeLine("control answered");

        DialogAnswer result;
        if (request.kind == DialogRequest::Kind::Input) {
            result.result = MsgResult::Ok;
            result.text = QString::fromStdString(reply);
        } else if (reply == "Yes") {
            result.result = MsgResult::Yes;
        } else if (reply == "No") {
            result.result = MsgResult::No;
        } else if (reply == "Ok") {
            result.result = MsgResult::Ok;
        } else {
            result.result = request.buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Cancel;
        }
        return result;
    }

    bool isOpen() const { return !open_.empty(); }
    void setReply(std::string reply) { *open_.back() = std::move(reply); }

private:
    std::vector<std::optional<std::string>*> open_; // the open boxes' answers, the top box last
};

RemoteDialogs* g_dialogs = nullptr; // set while the control is on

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
        answer("text " + oneLine(textOf(control)));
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
        if (auto* combo = dynamic_cast<ComboBox*>(control))
            combo->setListIndex(index);
        else if (auto* list = dynamic_cast<ListBox*>(control))
            list->setListIndex(index);
        answer("selected");
    } else if (command == "close") {
        control->window()->close();
        answer("closed");
    } else if (command == "key") {
        if (rest == "Return")
            pressKey(control, Qt::Key_Return, QStringLiteral("\r"));
        else if (rest == "Backspace")
            pressKey(control, Qt::Key_Backspace, QStringLiteral("\b"));
        answer("pressed");
    } else if (command == "lines") {
        if (auto* rich = qobject_cast<QTextEdit*>(control))
            answer("lines " + paragraphsOf(*rich));
        else if (auto* list = qobject_cast<QListWidget*>(control))
            answer("lines " + listLines(*list));
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            answer("lines " + listLines(*combo));
        else
            answer("lines");
    } else if (command == "mouse") {
        answer(runTestMouseAction(control, rest) ? "mouse" : "unknown mouse");
    } else if (command == "geometry") {
        answer(geometryOf(control));
    } else if (command == "grab") {
        answer(!rest.empty() && control->grab().save(QString::fromStdString(rest), "PNG") ? "grabbed" : "not grabbed");
    } else if (command == "pointer") {
        std::istringstream in(rest);
        int x = 0, y = 0;
        in >> x >> y;
        QCursor::setPos(control->mapToGlobal(QPoint(x, y)));
        answer("pointer");
    }
}

// "pointer <x> <y>" (screen) or "pointer <name> <x> <y>" (of the control).
void placePointer(const std::string& argument)
{
    std::istringstream in(argument);
    int x = 0, y = 0;
    if (in >> x >> y) {
        QCursor::setPos(x, y);
        answer("pointer");
        return;
    }
    runControlCommand("pointer", argument);
}

void runCommand(const std::string& line)
{
    const auto [command, argument] = nameAndRest(line);
    if (g_programCommands && g_programCommands(command, argument))
        return;
    if (command == "later") {
        answer("later");
        QTimer::singleShot(0, qApp, [deferred = argument] {
            // It may run inside another deferred command (in the modal window that one opened), whose own
            // answer must stay left out when it ends.
            const bool outer = std::exchange(g_answerSuppressed, true);
            runCommand(deferred);
            g_answerSuppressed = outer;
        });
    } else if (command == "answer") {
        if (g_dialogs != nullptr && g_dialogs->isOpen()) {
            g_dialogs->setReply(argument); // the box answers "control answered" when it closes
        } else {
            answer("no box");
        }
    } else if (command == "pointer") {
        placePointer(argument);
    } else if (command == "click" || command == "visible" || command == "enabled" || command == "text" ||
               command == "type" || command == "settext" || command == "select" || command == "close" ||
               command == "key" || command == "lines" || command == "mouse" || command == "geometry" ||
               command == "grab") {
        runControlCommand(command, argument);
    } else if (!command.empty()) {
        answer("unknown " + command);
    }
}

} // namespace

void answerTestCommand(const std::string& text)
{
    answer(text);
}

bool startTestControl(TestCommandHandler programCommands)
{
    const char* enabled = std::getenv("VELMORA_TEST_CONTROL");
    if (enabled == nullptr || std::string(enabled) != "1" || g_dialogs != nullptr)
        return false;
    g_programCommands = std::move(programCommands);
    static RemoteDialogs dialogs;
    g_dialogs = &dialogs;
    setDialogHandler(g_dialogs);
    // The notifier and the connection (with what it holds) go with the application object.
    auto* notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    auto pending = std::make_shared<std::string>();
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
    return true;
}

} // namespace velmora::platform
