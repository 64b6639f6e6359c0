/*
 * Keeps the private chat room's member table, owner and topic in step with the server and mirrors
 * them in the room window. The whole-room message rebuilds ChatRoomMembers and the player list
 * from scratch. Slot messages then fill single slots of that table or append one slot to it.
 * Closing unloads the window before the room state is reset.
 */
#include "client/incoming/ChatRoomMessages.h"

#include "client/incoming/IncomingChecks.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/social/frmPlayerChat.h"
#include "platform/sys/Cp1252.h"

#include <vector>

namespace velmora {

void HandleChatRoom(const IncomingFields& f)
{
    const std::uint8_t owner = f.strictByte(1);
    // n is the last slot index, so there are n+1 member fields from field 3 and the topic is at
    // 4+n: n = 2 reads members at 3, 4, 5 and the topic at 6.
    const std::int32_t n = f.int32(2, 0, ChatRoomSlotCap - 1);
    if (!f.has(4 + std::size_t(n)))
        DropMessage(f, "fewer member members than announced");
    std::vector<std::uint8_t> members;
    for (std::size_t i = 0; i <= std::size_t(n); ++i)
        members.push_back(f.byte(3 + i));
    const std::string& topic = f.text(4 + std::size_t(n));

    auto& room = platform::forms::get<frmPlayerChat>();
    ChatRoomMembers.recreate(n, ChatRoomSlotCap - 1);
    room.lstPlayers->Clear();
    ChatRoomOwner = owner;
    for (int i = 0; i <= n; ++i) {
        const std::uint8_t player = members[std::size_t(i)];
        ChatRoomMembers[i] = player;
        // A 0 slot is kept in the table as empty but not listed; the owner's name gets the
        // OwnerMark prefix.
        if (player != 0)
            room.lstPlayers->AddItem(
                platform::toUnicode((player == owner ? std::string(OwnerMark) : std::string()) + GetPlayerName(player)));
    }
    ChatRoomTopic = topic;
    room.txtChat->clearText();
    room.AddChatMessage(topic.empty() ? std::string("TOPIC: There is no topic currently set.") : "TOPIC: " + topic, 11);
    room.showModeless(&platform::forms::get<frmMainVelmora>());
}

void HandleChatRoomLine(const IncomingFields& f)
{
    // Field 1 is read and its value is not used.
    f.int32(1);
    const std::string& line = f.text(2);
    const std::int16_t colour = f.int16(3);
    platform::forms::get<frmPlayerChat>().AddChatMessage(line, colour);
}

void HandleChatRoomSlot(const IncomingFields& f)
{
    // The slot is read as a number first, so a value past the table's end turns into an append:
    // with the last slot at 3, a request of 10 fills slot 4.
    const double requested = f.number(1);
    if (requested < 0)
        DropMessage(f, "negative member slot");
    std::int32_t slot = 0;
    if (requested > ChatRoomMembers.last()) {
        // The table cannot grow past ChatRoomSlotCap slots.
        if (ChatRoomMembers.last() + 1 >= ChatRoomSlotCap)
            DropMessage(f, "more member members than a room has");
        slot = ChatRoomMembers.last() + 1;
    } else {
        slot = f.int32(1);
    }
    const std::uint8_t player = f.byte(2);
    // The piece after the last separator is always there: a third field makes the message one longer.
    const std::int32_t leaver = f.size() > 4 ? f.int32(3) : 0;
    if (slot > ChatRoomMembers.last())
        ChatRoomMembers.append(ChatRoomSlotCap - 1);
    ChatRoomMembers[slot] = player;
    // The member table is updated even while the room window is closed; only the window's list and
    // lines wait for it.
    if (!PlayerChatShown())
        return;
    auto& room = platform::forms::get<frmPlayerChat>();
    if (player != 0) {
        const std::string name = GetPlayerName(player);
        room.lstPlayers->AddItem(platform::toUnicode(name));
        room.AddChatMessage(name + " has entered.", 3);
    } else {
        // A leaving player is removed by the number in field 3, which is 0 when the message has no
        // third field.
        room.RemoveFromList(leaver);
    }
}

void HandleChatRoomClosed(const IncomingFields&)
{
    if (PlayerChatShown())
        platform::forms::unload<frmPlayerChat>();
    ResetChatRoomState();
}

void HandleChatRoomPassword(const IncomingFields&)
{
    OpenChatRoomPasswordPrompt();
}

void HandleChatBubble(const IncomingFields& f)
{
    const std::int32_t player = ReadPlayerNumber(f, 1);
    const std::uint8_t bubble = f.byte(2);
    Players[player].ChatBubble = bubble;
}

} // namespace velmora
