/*
 * Adds the game's own commands to the common remote test control. StartTestControl registers
 * runCommand, which the platform calls with each command word and its argument. Each command the
 * game knows reads or drives game state, such as the connection, chat tabs, the own player, key
 * and mouse input on the play field, modal windows and menu progress, and answers with one line
 * through answerTestCommand. Any other word makes runCommand return false, so the common control
 * handles it.
 */
#include "client/app/TestControl.h"

#include "client/core/modGameLogic.h"
#include "client/net/MessageFraming.h"
#include "client/net/modClientTCP.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modChatLog.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/menu/frmMainMenu.h"
#include "client/ui/menu/frmTutorial.h"
#include "platform/ui/TestControl.h"

#include <QApplication>
#include <QByteArray>
#include <QKeyEvent>
#include <QMouseEvent>
#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace velmora {

namespace {

void answer(const std::string& text)
{
    platform::answerTestCommand(text);
}

std::string chatTabState(int index)
{
    // An index outside the tab range answers "missing" before the arrays are indexed.
    if (index < 0 || index >= frmMainVelmora::kChatTabs)
        return "missing";
    const auto& game = platform::forms::get<frmMainVelmora>();
    // A tab's state comes from comparing its shown image with the selected and unread pictures;
    // any other image counts as normal.
    const QImage& shown = game.imgMsgBar[static_cast<std::size_t>(index)]->picture();
    if (shown == game.picMsgTab_3[static_cast<std::size_t>(index)])
        return "tab selected";
    if (shown == game.picMsgTab_2[static_cast<std::size_t>(index)])
        return "tab unread";
    return "tab normal";
}

// The own player as the frame sees it: "own <map> <x> <y> <dir> <moving> <waiting for a map>".
std::string ownPlayerState()
{
    // "own none" is the answer when MyIndex is not a player number.
    if (!IsPlayerNumber(MyIndex))
        return "own none";
    const PlayerRecord& me = Players[MyIndex];
    std::string state = "own";
    // Example: a player on map 3 at (10, 7) facing 2, not moving and not waiting answers "own 3 10
    // 7 2 0 0".
    for (const int value : {int(me.Map), int(me.X), int(me.Y), int(me.Dir), int(me.Moving), int(WaitingForMap)})
        state += " " + std::to_string(value);
    return state;
}

// The Qt key of a key name, and the character it types (empty for keys that type none).
std::optional<std::pair<int, QString>> keyNamed(const std::string& name)
{
    static const std::map<std::string, int> named = {
        {"Up", Qt::Key_Up},           {"Down", Qt::Key_Down}, {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},
        {"Control", Qt::Key_Control}, {"Alt", Qt::Key_Alt},   {"Shift", Qt::Key_Shift},   {"Return", Qt::Key_Return},
        {"Escape", Qt::Key_Escape},   {"End", Qt::Key_End},   {"Insert", Qt::Key_Insert},
    };
    if (const auto it = named.find(name); it != named.end())
        return std::pair{it->second, it->second == Qt::Key_Return ? QStringLiteral("\r") : QString()};
    if (name == "Backquote")
        return std::pair{int(Qt::Key_QuoteLeft), QStringLiteral("`")};
    // Example: "F5" gives Key_F1 + 4. "F0" and "F13" fail the 1..12 test, are longer than one
    // character and so end as unknown.
    if (name.size() >= 2 && name[0] == 'F' && std::isdigit(static_cast<unsigned char>(name[1]))) {
        const int n = std::atoi(name.c_str() + 1);
        if (n >= 1 && n <= 12)
            return std::pair{int(Qt::Key_F1) + n - 1, QString()};
    }
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
        // Qt codes letter keys by their upper-case ASCII value, while the event text keeps the
        // typed case: "a" becomes Key_A with the text "a".
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        return std::pair{int(c), QString(QChar(name[0]))};
    }
    return std::nullopt;
}

// "gamekey press Up 0": one key event on the game window's play field.
void pressOrReleaseKey(const std::string& argument)
{
    std::istringstream in(argument);
    std::string action, name;
    // A missing mask stays 0, meaning no modifiers.
    int mask = 0;
    in >> action >> name >> mask;
    const auto key = keyNamed(name);
    // An unknown key or an action other than press or release sends no event.
    if (!key || (action != "press" && action != "release")) {
        answer("unknown key");
        return;
    }
    QWidget* field = platform::forms::get<frmMainVelmora>().picScreen;
    QKeyEvent event(action == "press" ? QEvent::KeyPress : QEvent::KeyRelease, key->first,
                    platform::testModifiers(mask), key->second);
    // sendEvent delivers the event at once, so the answer comes only after the play field has
    // handled it.
    QApplication::sendEvent(field, &event);
    answer("key");
}

// The game's own commands; false for any other, which the common remote control then runs.
bool runCommand(const std::string& command, const std::string& argument)
{
    if (command == "connect") {
        answer(std::string("connect ") + (OpenServerConnection() ? "1" : "0"));
    } else if (command == "send") {
        std::vector<std::string> words;
        // Each blank-separated word is hex-decoded; the first is the message name and the rest are
        // its fields.
        for (const QByteArray& word : QByteArray::fromStdString(argument).split(' '))
            words.push_back(QByteArray::fromHex(word).toStdString());
        const std::vector<MessageField> fields(words.begin() + 1, words.end());
        const std::optional<std::string> message = PlainMessage(words.front(), fields);
        if (message)
            TransmitMessage(*message);
        // "refused" is the answer when PlainMessage builds no message; then nothing is
        // transmitted.
        answer(message ? "sent" : "refused");
    } else if (command == "debug") {
        answer(std::string("debug ") + (ChatLogDebug ? "1" : "0"));
    } else if (command == "state") {
        answer("state " + std::to_string(GameConnection().Socket().State()));
    } else if (command == "tab") {
        answer(chatTabState(std::atoi(argument.c_str())));
    } else if (command == "own") {
        answer(ownPlayerState());
    } else if (command == "gamekey") {
        pressOrReleaseKey(argument);
    } else if (command == "gamemouse") {
        // "gamemouse down 2 0 40 40": one mouse action on the play field.
        answer(platform::runTestMouseAction(platform::forms::get<frmMainVelmora>().picScreen, argument)
                   ? "mouse"
                   : "unknown mouse");
    } else if (command == "modal") {
        const QWidget* modal = QApplication::activeModalWidget();
        answer("modal " + (modal ? modal->objectName().toStdString() : std::string("none")));
    } else if (command == "tutorialpage") {
        // The answer is -1 when the tutorial window is not loaded or has no tutorial control.
        const bool shown = platform::forms::isLoaded<frmTutorial>() &&
                           platform::forms::get<frmTutorial>().ctrlVelmoraTutorial1 != nullptr;
        answer("tutorialpage " +
               std::to_string(shown ? platform::forms::get<frmTutorial>().ctrlVelmoraTutorial1->pageIndex() : -1));
    } else if (command == "percent") {
        answer("percent " + std::to_string(platform::forms::get<frmMainMenu>().PB->value()));
    } else if (command == "quit") {
        platform::forms::get<frmMainMenu>().picQuit_Click();
    } else if (command == "savefield") {
        const QImage field = platform::forms::get<frmMainVelmora>().picScreen->snapshot();
        // The argument is the file path, and the play field is saved there as a PNG.
        answer(field.save(QString::fromStdString(argument), "PNG") ? "saved" : "not saved");
    } else if (command == "logout") {
        // The argument is read with atoi, so text without a number passes 0.
        RequestLogout(std::atoi(argument.c_str()));
        answer("logout");
    } else {
        return false;
    }
    return true;
}

} // namespace

void StartTestControl()
{
    platform::startTestControl(runCommand);
}

} // namespace velmora
