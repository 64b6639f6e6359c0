/*
 * Runs a chat room window: the room's lines in colour, the member list, and a message line whose
 * Enter key and three picture buttons become room requests. SubmitLine checks each line, then
 * sends it as chat or, when MyIndex equals ChatRoomOwner, as one of the owner's commands;
 * ownership is read from those globals on every call. AddChatMessage also writes the local notices
 * for refused lines and help.
 */
#include "client/ui/social/frmPlayerChat.h"

#include "client/net/modChatRequests.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "client/ui/social/ListLines.h"
#include "client/ui/social/PrintableText.h"
#include "client/ui/social/WindowLooks.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/FocusEvents.h"

#include <array>

namespace velmora {

namespace build = platform::build;
using looks::dressGreenOnBlack, looks::dressMailWindow;

namespace {

// Colour numbers 0 to 18 index this table; for example 5 is (128, 0, 128) and 15 is white, the two
// the notices below use.
constexpr std::array<QRgb, 19> kColours = {
    qRgb(0, 0, 0),       qRgb(0, 0, 128),    qRgb(0, 128, 0),     qRgb(0, 128, 128),   qRgb(128, 0, 0),
    qRgb(128, 0, 128),   qRgb(128, 128, 0),  qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(0, 0, 255),
    qRgb(0, 255, 0),     qRgb(0, 255, 255),  qRgb(255, 0, 0),     qRgb(255, 0, 255),   qRgb(255, 255, 0),
    qRgb(255, 255, 255), qRgb(226, 154, 65), qRgb(100, 165, 253), qRgb(96, 189, 119)};

// The room's commands are picture buttons: the hand shows over them.
const build::PictureOptions kPictureButton{.pointer = build::Pointer::Hand};

// The first n characters in ASCII lower case, or the whole text when shorter: "/HeLp me" with n 5
// gives "/help".
std::string leading(std::string_view text, std::size_t n)
{
    return platform::asciiLower(text.substr(0, std::min(n, text.size())));
}

bool blank(std::string_view text)
{
    return platform::trimBlanks(text).empty();
}

} // namespace

bool PlayerChatShown()
{
    return platform::forms::isLoaded<frmPlayerChat>() && platform::forms::get<frmPlayerChat>().isVisible();
}

frmPlayerChat::frmPlayerChat()
{
    setObjectName(QStringLiteral("frmPlayerChat"));
    setCaption(QStringLiteral("Velmora (Player Chat)"));
    setClientSizeTw(7200, 4800);
    dressMailWindow(this);
    txtChat = new platform::RichTextBox(this);
    build::place(txtChat, "txtChat", {120, 120, 5160, 4080});
    txtChat->setReadOnly(true);
    txtChat->setMaxParagraphs(ChatRoomKeptLines + 1);
    dressGreenOnBlack(txtChat);
    lstPlayers = build::listBox(this, "lstPlayers", {5400, 120, 1680, 3480});
    cmdChangePwd =
        looks::dressPictureButton(build::picture(this, "cmdChangePwd", {5400, 3720, 540, 420}, kPictureButton),
                                  "frmPlayerChat", "Change Password");
    cmdKick = looks::dressPictureButton(build::picture(this, "cmdKick", {5970, 3720, 540, 420}, kPictureButton),
                                        "frmPlayerChat", "Kick Player");
    cmdQuit = looks::dressPictureButton(build::picture(this, "cmdQuit", {6540, 3720, 540, 420}, kPictureButton),
                                        "frmPlayerChat", "Leave Room");
    txtMessage = build::textBox(this, "txtMessage", {120, 4320, 6960, 300}, {.maxLength = ChatRoomLineLimit});
    dressGreenOnBlack(txtMessage);

    // Enter (13) submits the line; the key is set to 0 so the box does nothing more with it.
    txtMessage->onKeyPress = [this](int& key) {
        if (key != 13)
            return;
        key = 0;
        SubmitLine();
    };
    cmdChangePwd->onClick = [this] { cmdChangePwd_Click(); };
    cmdKick->onClick = [this] { cmdKick_Click(); };
    cmdQuit->onClick = [this] { cmdQuit_Click(); };
    // Focus given to the log passes on to the message line, so typing always lands there.
    platform::FocusEvents::of(txtChat).onGotFocus = [this] { txtMessage->setFocus(); };
}

void frmPlayerChat::Form_Load()
{
    txtMessage->setMaxLength(ChatRoomLineLimit);
}

void frmPlayerChat::AddChatMessage(const std::string& msg, std::int32_t color)
{
    // Moving to the end first makes the colour and the new line follow the existing text, whatever
    // the user had selected. A colour number outside 0 to 18 leaves the current colour in place.
    txtChat->selectEnd();
    if (color >= 0 && color < static_cast<std::int32_t>(kColours.size()))
        txtChat->setSelColor(QColor(kColours[std::size_t(color)]));
    txtChat->insertText(platform::toUnicode(msg) + QStringLiteral("\n"));
}

// Matches the player's name with or without the owner mark and removes only the first matching
// line.
void frmPlayerChat::RemoveFromList(std::int32_t index)
{
    const QString name = platform::toUnicode(GetPlayerName(index));
    const QString marked = platform::toUnicode(OwnerMark) + name;
    for (int i = 0; i < lstPlayers->ListCount(); ++i) {
        if (lstPlayers->List(i) == marked || lstPlayers->List(i) == name) {
            list_lines::RemoveLineShifting(*lstPlayers, i);
            return;
        }
    }
}

void frmPlayerChat::SubmitLine()
{
    const std::string line(platform::trimBlanks(platform::fromUnicode(txtMessage->Text())));
    if (line.empty())
        return;
    // A refused line gets a white notice and returns before the box is cleared, so the text stays
    // for editing.
    if (!printable::PlainPrintable(line)) {
        AddChatMessage("Your message contains invalid characters.", 15);
        return;
    }
    if (line.size() > std::size_t(ChatRoomLineLimit)) {
        AddChatMessage("Your message is too long.", 15);
        return;
    }
    const bool owner = MyIndex == ChatRoomOwner;
    // argument(n) is the text from position n on, past the command word and its blank: for "/kick
    // Bob", argument(6) is "Bob"; for "/kick" alone it is empty.
    const auto argument = [&](std::size_t from) { return line.size() > from ? line.substr(from) : std::string(); };
    // A member's "/pass" command (the word alone or followed by a blank) is answered like "/help" rather than
    // sent to the room as chat, so a password typed by mistake is not shown to everyone; a line that only
    // begins with those letters ("/passage ...") is chat.
    const bool passWord = leading(line, 5) == "/pass" && (line.size() == 5 || line[5] == ' ');
    if (leading(line, 5) == "/help" || (!owner && passWord)) {
        if (owner) {
            AddChatMessage("Avaliable commands:", 5);
            AddChatMessage("/pass, /rempass, /kick, /topic", 5);
        } else {
            AddChatMessage("You have no available commands.", 5);
        }
    } else if (owner && leading(line, 5) == "/pass") {
        const std::string password = argument(6);
        // A password over 8 characters is refused and kept in the box; a blank one sends nothing,
        // but the box is still cleared.
        if (password.size() > 8) {
            AddChatMessage("Password may not be longer than 8 characters.", 15);
            return;
        }
        if (!blank(password))
            SendChatRoomNewPassword(password);
    } else if (owner && leading(line, 8) == "/rempass") {
        SendChatRoomNewPassword("");
    } else if (owner && leading(line, 5) == "/kick") {
        if (!blank(argument(6)))
            SendChatRoomKick(argument(6));
    } else if (owner && leading(line, 6) == "/topic") {
        if (!blank(argument(7)))
            SendChatRoomTopic(argument(7));
    } else {
        SendChatRoomMessage(line);
    }
    txtMessage->setText(QString());
}

void frmPlayerChat::cmdChangePwd_Click()
{
    txtMessage->setText(QStringLiteral("/pass "));
    txtMessage->setCursorPosition(txtMessage->text().size());
}

void frmPlayerChat::cmdKick_Click()
{
    const int selected = lstPlayers->ListIndex();
    if (MyIndex != ChatRoomOwner || selected < 0)
        return;
    // The owner mark is stripped only to compare with the player's own name; the trimmed entry is
    // sent as listed.
    std::string entry(platform::trimBlanks(platform::fromUnicode(lstPlayers->List(selected))));
    std::string name = entry;
    if (!name.empty() && name.front() == OwnerMark[0])
        name.erase(0, 1);
    if (name == GetPlayerName(MyIndex)) {
        AddChatMessage("You can't kick yourself!", 15);
        return;
    }
    SendChatRoomKick(entry);
}

void frmPlayerChat::cmdQuit_Click()
{
    // The leave request goes out before the window unloads.
    SendLeaveChatRoom();
    platform::unloadForm(this);
}

} // namespace velmora
