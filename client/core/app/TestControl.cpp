/*
 * Implements the game's own remote-control commands for end-to-end tests. StartTestControl hands
 * runCommand to the common platform control, which calls it with each command word and its
 * argument. When runCommand returns false, the common control runs its own commands instead. Each
 * handled command answers through answerTestCommand with a text read from the connection, the
 * socket, the windows or the modal widget.
 */
#include "client/core/app/TestControl.h"

#include "client/core/modGameLogic.h"
#include "client/net/modClientTCP.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/menu/frmMainMenu.h"
#include "client/ui/menu/frmTutorial.h"
#include "platform/ui/TestControl.h"

#include <QApplication>
#include <QByteArray>
#include <cstdlib>
#include <string>

namespace velmora {

namespace {

void answer(const std::string& text)
{
    platform::answerTestCommand(text);
}

// A tab's state is read from the picture its message bar shows. It is compared first with the
// selected picture and then with the unread one, and any other picture counts as normal. An index
// outside 0 to kChatTabs - 1 answers "missing".
std::string chatTabState(int index)
{
    if (index < 0 || index >= frmMainVelmora::kChatTabs)
        return "missing";
    const auto& game = platform::forms::get<frmMainVelmora>();
    const QImage& shown = game.imgMsgBar[static_cast<std::size_t>(index)]->picture();
    if (shown == game.picMsgTab_3[static_cast<std::size_t>(index)])
        return "tab selected";
    if (shown == game.picMsgTab_2[static_cast<std::size_t>(index)])
        return "tab unread";
    return "tab normal";
}

// The game's own commands; false for any other, which the common remote control then runs.
bool runCommand(const std::string& command, const std::string& argument)
{
    if (command == "connect") {
        answer(std::string("connect ") + (OpenServerConnection() ? "1" : "0"));
    } else if (command == "send") {
        // The argument is hex text: "0aff" becomes the two bytes 0x0A and 0xFF before they are
        // sent.
        TransmitMessage(QByteArray::fromHex(QByteArray::fromStdString(argument)).toStdString());
        answer("sent");
    } else if (command == "state") {
        answer("state " + std::to_string(GameConnection().Socket().State()));
    } else if (command == "tab") {
        // atoi gives 0 for text that is not a number, so "tab x" reports tab 0.
        answer(chatTabState(std::atoi(argument.c_str())));
    } else if (command == "modal") {
        const QWidget* modal = QApplication::activeModalWidget();
        answer("modal " + (modal ? modal->objectName().toStdString() : std::string("none")));
    } else if (command == "tutorialpage") {
        const bool shown = platform::forms::isLoaded<frmTutorial>() &&
                           platform::forms::get<frmTutorial>().ctrlVelmoraTutorial1 != nullptr;
        answer("tutorialpage " +
               std::to_string(shown ? platform::forms::get<frmTutorial>().ctrlVelmoraTutorial1->pageIndex() : -1));
    } else if (command == "percent") {
        answer("percent " + std::to_string(platform::forms::get<frmMainMenu>().PB->value()));
    } else if (command == "quit") {
        platform::forms::get<frmMainMenu>().picQuit_Click();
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
