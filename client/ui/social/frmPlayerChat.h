#pragma once
// A private chat room: its members (the owner marked with "¤"), the room's lines each in its colour, and a
// message line that also takes the owner's commands (/pass, /rempass, /kick, /topic; /help for anyone). The room
// lives on the server; the window shows the copy the room messages keep.
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/RichTextBox.h"
#include "platform/ui/TextBox.h"

#include <cstdint>
#include <string>

namespace velmora {

inline constexpr char OwnerMark[] = "\xA4"; // "¤" in the code page
inline constexpr int ChatRoomLineLimit = 600;
inline constexpr int ChatRoomKeptLines = 1000;

class frmPlayerChat : public platform::Form {
    Q_OBJECT
public:
    frmPlayerChat();
    void Form_Load() override;

    void AddChatMessage(const std::string& msg, std::int32_t color);
    void RemoveFromList(std::int32_t index);

    // Enter in the message line: the line as a room line or a command.
    void SubmitLine();
    void cmdChangePwd_Click();
    void cmdKick_Click();
    void cmdQuit_Click();

    platform::ListBox* lstPlayers = nullptr;
    platform::RichTextBox* txtChat = nullptr;
    platform::TextBox* txtMessage = nullptr;
    platform::PictureBox* cmdChangePwd = nullptr;
    platform::PictureBox* cmdKick = nullptr;
    platform::PictureBox* cmdQuit = nullptr;
};

bool PlayerChatShown();

} // namespace velmora
