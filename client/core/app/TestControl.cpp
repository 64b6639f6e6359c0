#include "client/core/app/TestControl.h"

#include "client/core/modGameLogic.h"
#include "client/net/modClientTCP.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/menu/frmMainMenu.h"

#include <QApplication>
#include <QByteArray>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace velmora {

namespace {

void answer(const std::string& text)
{
    const std::string line = "control " + text + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

QWidget* findControl(const QString& name)
{
    for (QWidget* window : {static_cast<QWidget*>(&platform::forms::get<frmMainMenu>()),
                            static_cast<QWidget*>(&platform::forms::get<frmMainVelmora>())}) {
        if (window->objectName() == name)
            return window;
        if (auto* control = window->findChild<QWidget*>(name))
            return control;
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

void runCommand(const std::string& line)
{
    const auto space = line.find(' ');
    const std::string command = line.substr(0, space);
    const std::string argument = space == std::string::npos ? std::string() : line.substr(space + 1);
    if (command == "connect") {
        answer(std::string("connect ") + (OpenServerConnection() ? "1" : "0"));
    } else if (command == "send") {
        TransmitMessage(QByteArray::fromHex(QByteArray::fromStdString(argument)).toStdString());
        answer("sent");
    } else if (command == "state") {
        answer("state " + std::to_string(GameConnection().Socket().State()));
    } else if (command == "click" || command == "visible" || command == "enabled") {
        QWidget* control = findControl(QString::fromStdString(argument));
        if (control == nullptr) {
            answer("missing");
        } else if (command == "click") {
            click(control);
            answer("clicked");
        } else if (command == "visible") {
            answer(std::string("visible ") + (control->isHidden() ? "0" : "1"));
        } else {
            answer(std::string("enabled ") + (control->isEnabled() ? "1" : "0"));
        }
    } else if (command == "quit") {
        platform::forms::get<frmMainMenu>().picQuit_Click();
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
    auto* notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    auto* pending = new std::string;
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [notifier, pending] {
        char chunk[4096];
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0) {
            notifier->setEnabled(false); // the test closed its end
            return;
        }
        pending->append(chunk, static_cast<std::size_t>(n));
        // Commands may pump events and so re-enter this handler; each line is taken off before it runs.
        for (auto end = pending->find('\n'); end != std::string::npos; end = pending->find('\n')) {
            const std::string line = pending->substr(0, end);
            pending->erase(0, end + 1);
            runCommand(line);
        }
    });
}

} // namespace velmora
