#include "client/core/app/TestControl.h"

#include "client/core/modGameLogic.h"
#include "client/net/MessageFraming.h"
#include "client/net/modClientTCP.h"
#include "client/records/modChatLog.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/menu/frmMainMenu.h"
#include "platform/ui/TestControl.h"

#include <QByteArray>
#include <cstdlib>
#include <optional>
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
    } else if (command == "tab") {
        answer(chatTabState(std::atoi(argument.c_str())));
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
