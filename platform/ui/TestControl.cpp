#include "platform/ui/TestControl.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/MenuBar.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/RichTextBox.h"
#include "platform/ui/TabControl.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QHeaderView>
#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>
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
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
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
// "<window>@<instance>" names one of several open windows of one type (forms::getInstance); the control
// then follows after the last dot.
struct WindowName {
    QString window;
    QString instance;
    bool hasInstance = false;
    bool matches(const QWidget* w) const
    {
        return (window.isEmpty() || w->objectName() == window) &&
               (!hasInstance || w->property("instance").toString() == instance);
    }
};

QWidget* findControl(const QString& name)
{
    WindowName wanted;
    QString controlName = name;
    if (const int at = name.indexOf(QLatin1Char('@')); at > 0) {
        wanted.hasInstance = true;
        wanted.window = name.left(at);
        const QString rest = name.mid(at + 1);
        const int dot = rest.lastIndexOf(QLatin1Char('.'));
        wanted.instance = dot >= 0 ? rest.left(dot) : rest;
        controlName = dot >= 0 ? rest.mid(dot + 1) : wanted.window;
    } else if (const int dot = name.indexOf(QLatin1Char('.')); dot > 0) {
        wanted.window = name.left(dot);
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
        if (!wanted.matches(window))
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
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(control))
        return frame->title();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return box->text();
    if (auto* rich = qobject_cast<QTextEdit*>(control)) {
        if (auto* batched = dynamic_cast<RichTextBox*>(rich))
            batched->flush();
        return rich->toPlainText();
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        return plain->toPlainText();
    return control->windowTitle();
}

} // namespace

} // namespace velmora::platform

// Qt's own delivery of a key to the shortcuts of the focused window (what QTest uses): true when a shortcut
// took the key.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace velmora::platform {

namespace {

// A key as the keyboard delivers it to a control: first to the window's shortcuts (menu keys), then as a
// press and a release to the control.
void pressKey(QWidget* control, int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointer<QWidget> alive(control);
    if (qt_sendShortcutOverrideEvent(control, 0, key, modifiers, text, false, 1))
        return;
    if (!alive)
        return;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(control, &press);
    if (!alive)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(control, &release);
}

// The Qt key and the character it types of a key name: Return, Backspace, Escape, Delete, Tab, Space, Up,
// Down, Left, Right, Home, End, PageUp, PageDown, Insert, F1..F12, a letter or a digit.
std::optional<std::pair<int, QString>> namedKey(const std::string& name)
{
    static const std::map<std::string, std::pair<int, QString>> keys = {
        {"Return", {Qt::Key_Return, QStringLiteral("\r")}},  {"Backspace", {Qt::Key_Backspace, QStringLiteral("\b")}},
        {"Escape", {Qt::Key_Escape, QStringLiteral("\x1b")}}, {"Delete", {Qt::Key_Delete, QString()}},
        {"Tab", {Qt::Key_Tab, QStringLiteral("\t")}},        {"Space", {Qt::Key_Space, QStringLiteral(" ")}},
        {"Up", {Qt::Key_Up, QString()}},                     {"Down", {Qt::Key_Down, QString()}},
        {"Left", {Qt::Key_Left, QString()}},                 {"Right", {Qt::Key_Right, QString()}},
        {"Home", {Qt::Key_Home, QString()}},                 {"End", {Qt::Key_End, QString()}},
        {"PageUp", {Qt::Key_PageUp, QString()}},             {"PageDown", {Qt::Key_PageDown, QString()}},
        {"Insert", {Qt::Key_Insert, QString()}},
    };
    if (const auto it = keys.find(name); it != keys.end())
        return it->second;
    if (name.size() >= 2 && name[0] == 'F' && std::isdigit(static_cast<unsigned char>(name[1]))) {
        const int n = std::atoi(name.c_str() + 1);
        if (n >= 1 && n <= 12)
            return std::pair{int(Qt::Key_F1) + n - 1, QString()};
    }
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
        const QChar ch = QLatin1Char(name[0]);
        return std::pair{int(ch.toUpper().unicode()), QString(ch)};
    }
    return std::nullopt;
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

// A control's value: a scroll bar's or slider's position, a check box's 0/1, an option button's 0/1 (its
// being chosen), a progress bar's Value, a tab control's Tab, a list's or combo box's ListIndex.
std::optional<int> valueOf(QWidget* control)
{
    if (auto* check = qobject_cast<QCheckBox*>(control))
        return check->isChecked() ? 1 : 0;
    if (auto* option = qobject_cast<QRadioButton*>(control))
        return option->isChecked() ? 1 : 0;
    if (auto* slider = qobject_cast<QAbstractSlider*>(control))
        return slider->value();
    if (auto* bar = dynamic_cast<ProgressBar*>(control))
        return bar->Value();
    if (auto* tabs = dynamic_cast<TabControl*>(control))
        return tabs->Tab();
    if (auto* list = dynamic_cast<ListBox*>(control))
        return list->ListIndex();
    if (auto* combo = dynamic_cast<ComboBox*>(control))
        return combo->ListIndex();
    return std::nullopt;
}

// Sets a value as code would (events raised as the control raises them); false for a control without one.
bool setValueOf(QWidget* control, int value)
{
    if (auto* check = dynamic_cast<CheckBox*>(control))
        check->setValue(value);
    else if (auto* option = dynamic_cast<OptionButton*>(control))
        option->setValue(value != 0);
    else if (auto* slider = qobject_cast<QAbstractSlider*>(control))
        slider->setValue(value);
    else if (auto* tabs = dynamic_cast<TabControl*>(control))
        tabs->setTab(value);
    else if (auto* list = dynamic_cast<ListBox*>(control))
        list->setListIndex(value);
    else if (auto* combo = dynamic_cast<ComboBox*>(control))
        combo->setListIndex(value);
    else
        return false;
    return true;
}

// The lines of a list or combo box (nullopt for other controls).
std::optional<QStringList> linesOf(QWidget* control)
{
    QStringList lines;
    if (auto* list = dynamic_cast<ListBox*>(control)) {
        for (int i = 0; i < list->ListCount(); ++i)
            lines << list->List(i);
    } else if (auto* combo = dynamic_cast<ComboBox*>(control)) {
        for (int i = 0; i < combo->ListCount(); ++i)
            lines << combo->List(i);
    } else {
        return std::nullopt;
    }
    return lines;
}

// ItemData of a line of a list or combo box.
std::optional<int> itemDataOf(QWidget* control, int index)
{
    if (auto* list = dynamic_cast<ListBox*>(control))
        return list->ItemData(index);
    if (auto* combo = dynamic_cast<ComboBox*>(control))
        return combo->ItemData(index);
    return std::nullopt;
}

// A line of a list or combo box written on one answer line: a tab inside it as "\t".
std::string listLine(QString line)
{
    return oneLine(line.replace(QLatin1Char('\t'), QStringLiteral("\\t")));
}

// The place of a grid cell in the widget that draws it (the cells, or a header), or nullptr outside the grid.
QWidget* gridCellPlace(FlexGrid* grid, int row, int col, QPoint& at)
{
    if (row < 0 || col < 0 || row >= grid->Rows() || col >= grid->Cols())
        return nullptr;
    const int r = row - grid->FixedRows(), c = col - grid->FixedCols();
    if (r < 0 && c >= 0) {
        QHeaderView* header = grid->horizontalHeader();
        at = QPoint(header->sectionViewportPosition(c) + header->sectionSize(c) / 2, header->height() / 2);
        return header->viewport();
    }
    if (c < 0 && r >= 0) {
        QHeaderView* header = grid->verticalHeader();
        at = QPoint(header->width() / 2, header->sectionViewportPosition(r) + header->sectionSize(r) / 2);
        return header->viewport();
    }
    if (r < 0 || c < 0)
        return nullptr; // the corner takes no clicks
    grid->scrollToItem(grid->item(r, c) ? grid->item(r, c) : nullptr);
    grid->scrollTo(grid->model()->index(r, c));
    at = grid->visualRect(grid->model()->index(r, c)).center();
    return grid->viewport();
}

void clickAt(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    const QPointer<QWidget> alive(target);
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    if (!alive)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// A menu item of any window, by its name ("<window>.<item>" or the item alone).
MenuItem* findMenuItem(const QString& name)
{
    const int dot = name.indexOf(QLatin1Char('.'));
    const QString windowName = dot > 0 ? name.left(dot) : QString();
    const QString itemName = dot > 0 ? name.mid(dot + 1) : name;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!windowName.isEmpty() && window->objectName() != windowName)
            continue;
        for (QMenuBar* qtBar : window->findChildren<QMenuBar*>())
            if (auto* bar = dynamic_cast<MenuBar*>(qtBar))
                if (MenuItem* item = bar->item(itemName))
                    return item;
    }
    return nullptr;
}

// Chooses a menu item as the person would: a click on the bar, and on the item in the menu that opens.
void chooseMenuItem(MenuItem& item)
{
    auto* menu = qobject_cast<QMenu*>(item.parent());
    auto* top = menu ? dynamic_cast<MenuItem*>(menu->menuAction()) : &item;
    auto* bar = top ? dynamic_cast<MenuBar*>(top->parent()) : nullptr;
    if (!bar)
        return;
    clickAt(bar, bar->actionGeometry(top).center());
    if (menu && menu->isVisible()) {
        clickAt(menu, menu->actionGeometry(&item).center());
        menu->hide(); // a refused choice leaves the menu open
    }
}

// A rich text box's paragraphs as runs of one colour each.
std::string paragraphsOf(QTextEdit& box)
{
    if (auto* batched = dynamic_cast<RichTextBox*>(&box))
        batched->flush();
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
        // "\n" in the text is a line break of a multi-line box.
        QString text = QString::fromStdString(rest);
        if (auto* lines = dynamic_cast<MultiLineTextBox*>(control))
            lines->setText(text.replace(QStringLiteral("\\n"), QStringLiteral("\r\n")));
        else if (auto* combo = dynamic_cast<ComboBox*>(control))
            combo->setText(text);
        else if (auto* box = qobject_cast<QLineEdit*>(control))
            box->setText(text);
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
        // "key <name> <key> [mask]": the key with Shift (1), Ctrl (2), Alt (4) held.
        std::istringstream in(rest);
        std::string keyName;
        int mask = 0;
        in >> keyName >> mask;
        const auto key = namedKey(keyName);
        if (!key) {
            answer("unknown key");
            return;
        }
        // Keys go to the active window, as a person's do: its shortcuts work and its controls take the focus. A
        // hidden window never becomes active, so the keys go to it as it is, without waiting.
        QWidget* window = control->window();
        if (window->isVisible() && !window->isActiveWindow()) {
            window->activateWindow();
            pumpWhileOpen([window] { return window->isActiveWindow(); }, 2000);
        }
        control->setFocus();
        const Qt::KeyboardModifiers modifiers = testModifiers(mask);
        pressKey(control, key->first, (modifiers & (Qt::ControlModifier | Qt::AltModifier)) ? QString() : key->second,
                 modifiers);
        answer("pressed");
    } else if (command == "lines") {
        if (auto* rich = qobject_cast<QTextEdit*>(control)) {
            answer("lines " + paragraphsOf(*rich));
        } else if (const auto lines = linesOf(control)) {
            std::string joined;
            for (const QString& line : *lines)
                joined += (joined.empty() ? "" : "\t") + listLine(line);
            answer("lines " + joined);
        } else {
            answer("lines");
        }
    } else if (command == "count") {
        const auto lines = linesOf(control);
        answer(lines ? "count " + std::to_string(lines->size()) : "no list");
    } else if (command == "line" || command == "itemdata" || command == "selected") {
        const int index = std::atoi(rest.c_str());
        const auto lines = linesOf(control);
        if (!lines) {
            answer("no list");
        } else if (command == "line") {
            answer("line " + listLine(lines->value(index)));
        } else if (command == "itemdata") {
            answer("itemdata " + std::to_string(itemDataOf(control, index).value_or(0)));
        } else {
            auto* list = dynamic_cast<ListBox*>(control);
            // A combo box has one selected line, its ListIndex.
            const bool selected = list ? list->Selected(index) : valueOf(control) == index;
            answer(std::string("selected ") + (selected ? "1" : "0"));
        }
    } else if (command == "setselected") {
        std::istringstream in(rest);
        int index = -1, on = 1;
        in >> index >> on;
        if (auto* list = dynamic_cast<ListBox*>(control)) {
            list->setSelected(index, on != 0);
            answer("selected");
        } else {
            answer("no list");
        }
    } else if (command == "value") {
        const auto value = valueOf(control);
        answer(value ? "value " + std::to_string(*value) : "no value");
    } else if (command == "setvalue") {
        answer(setValueOf(control, std::atoi(rest.c_str())) ? "value set" : "no value");
    } else if (command == "tabcaption") {
        auto* tabs = dynamic_cast<TabControl*>(control);
        answer(tabs ? "tabcaption " + oneLine(tabs->TabCaption(std::atoi(rest.c_str()))) : "no tabs");
    } else if (command == "clicktab") {
        auto* tabs = dynamic_cast<TabControl*>(control);
        const int tab = std::atoi(rest.c_str());
        if (!tabs || tab < 0 || tab >= tabs->Tabs()) {
            answer("no tab");
            return;
        }
        clickAt(tabs->tabBar(), tabs->tabBar()->tabRect(tab).center());
        answer("tab " + std::to_string(tabs->Tab()));
    } else if (command == "cell" || command == "clickcell") {
        auto* grid = dynamic_cast<FlexGrid*>(control);
        std::istringstream in(rest);
        int row = -1, col = -1, button = 1;
        in >> row >> col >> button;
        QPoint at;
        QWidget* place = grid ? gridCellPlace(grid, row, col, at) : nullptr;
        if (!place) {
            answer("no cell");
        } else if (command == "cell") {
            answer("cell " + oneLine(grid->TextMatrix(row, col)));
        } else {
            clickAt(place, at, qtButton(button));
            answer("clicked");
        }
    } else if (command == "gridsel") {
        auto* grid = dynamic_cast<FlexGrid*>(control);
        std::ostringstream out;
        if (grid)
            out << "gridsel " << grid->Row() << ' ' << grid->Col() << ' ' << grid->RowSel() << ' ' << grid->ColSel();
        answer(grid ? out.str() : "no grid");
    } else if (command == "gridsize") {
        auto* grid = dynamic_cast<FlexGrid*>(control);
        answer(grid ? "gridsize " + std::to_string(grid->Rows()) + " " + std::to_string(grid->Cols()) : "no grid");
    } else if (command == "tooltip") {
        answer("tooltip " + oneLine(control->toolTip()));
    } else if (command == "pointershape") {
        answer("pointershape " + std::to_string(MousePointer(control)));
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
    } else if (command == "menu" || command == "menuclick") {
        MenuItem* item = findMenuItem(QString::fromStdString(argument));
        if (!item) {
            answer("missing");
        } else if (command == "menu") {
            answer(std::string("menu enabled=") + (item->reachable() ? "1" : "0") +
                   " checked=" + (item->Checked() ? "1" : "0") + " visible=" + (item->Visible() ? "1" : "0") + " " +
                   oneLine(item->Caption()));
        } else {
            const bool reachable = item->reachable();
            chooseMenuItem(*item);
            answer(reachable ? "menu clicked" : "menu refused");
        }
    } else if (command == "waitwindow") {
        // "waitwindow <window>[@<instance>] [ms]": events flow until the window is on screen.
        const auto [name, rest] = nameAndRest(argument);
        const int timeoutMs = rest.empty() ? 10000 : std::atoi(rest.c_str());
        const QString wanted = QString::fromStdString(name);
        const bool shown = pumpWhileOpen(
            [&wanted] {
                const QWidget* window = findControl(wanted);
                return window && window->isWindow() && window->isVisible();
            },
            timeoutMs);
        answer(shown ? "window shown" : "window missing");
    } else if (command == "click" || command == "visible" || command == "enabled" || command == "text" ||
               command == "type" || command == "settext" || command == "select" || command == "close" ||
               command == "key" || command == "lines" || command == "mouse" || command == "geometry" ||
               command == "grab" || command == "count" || command == "line" || command == "itemdata" ||
               command == "selected" || command == "setselected" || command == "value" || command == "setvalue" ||
               command == "tabcaption" || command == "clicktab" || command == "cell" || command == "clickcell" ||
               command == "gridsel" || command == "gridsize" || command == "tooltip" || command == "pointershape") {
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
