#include "client/incoming/ConversationMessages.h"

#include "client/incoming/IncomingChecks.h"
#include "client/net/modPlayRequests.h"
#include "client/records/ContentRecords.h"
#include "client/ui/game/frmMainVelmora.h"

#include <array>

namespace velmora {

namespace {

// Messages 1..25 are shown; the others are stored only.
constexpr int kLastShownMessage = 25;

bool shownIndex(std::int32_t index)
{
    return index >= 1 && index <= kLastShownMessage;
}

// Shows the message ConvMessageNum of ConvScriptNum when the cache holds it, else asks the server for it.
void showOrAsk()
{
    if (ConvCache[ConvScriptNum].Msgs.contains(ConvMessageNum))
        ShowNpcConversation();
    else
        SendUpdateNpcConversation();
}

} // namespace

void HandleConversationPartner(const IncomingFields& f)
{
    const std::int16_t npc = f.int16(1);
    f.int32(2); // converted, not used
    TalkNpcNum = npc;
}

void HandleConversationShow(const IncomingFields& f)
{
    const std::int32_t conversation = f.index(1, 0, ConvNumberCap);
    const std::int32_t highest = f.strictInt32(2, 0, ConvMessageCap);
    const std::int16_t index = f.int16(3, 0, ConvMessageCap);
    const std::int16_t speaker = f.int16(4);
    const std::int32_t revision = f.int32(5);

    ConvScriptNum = conversation;
    ConvMessageNum = index;
    ConvNpcSlot = speaker;
    EndConvMessageList(conversation, highest);
    ConvCacheEntry& entry = ConvCache.store(conversation);
    if (entry.HighestMsg < index)
        entry.HighestMsg = static_cast<std::uint8_t>(index);
    // A message beyond the list the server named is not held either: it is asked for like a stale copy.
    if (entry.Msgs.contains(index) && entry.Msgs[index].Num == revision)
        ShowNpcConversation();
    else
        SendUpdateNpcConversation();
}

void HandleConversationText(const IncomingFields& f)
{
    const std::int32_t conversation = f.index(1, 0, ConvNumberCap);
    const std::int32_t index = f.index(2, 0, ConvMessageCap);
    const std::int32_t revision = f.int32(3);
    const std::string& statement = f.text(4);
    std::array<ConvResponseSlot, 5> replies{};
    for (std::size_t r = 0; r < replies.size(); ++r) {
        const std::size_t first = 5 + 4 * r;
        replies[r].Target = f.byte(first);
        replies[r].Text = f.text(first + 1);
        replies[r].QuestNum = f.int16(first + 2);
        replies[r].QuestLevel = f.byte(first + 3);
    }
    const std::int32_t giveItem = f.int32(25);
    const std::int32_t giveValue = f.int32(26);
    const std::int32_t takeItem = f.int32(27);
    const std::int32_t takeValue = f.int32(28);

    // The list ends at this message: later copies are dropped and asked for anew when named again. Past the
    // cache's budget the oldest stored copy makes room.
    ConvMessage& m = StoreConvMessage(conversation, index);
    m.Num = revision;
    m.Statement = statement;
    for (int r = 1; r <= 5; ++r)
        m.Response[r] = replies[std::size_t(r - 1)];
    m.GiveItem = giveItem;
    m.GiveValue = giveValue;
    m.TakeItem = takeItem;
    m.TakeValue = takeValue;
    if (shownIndex(index)) {
        ConvMessageNum = static_cast<std::int16_t>(index);
        ConvScriptNum = conversation;
        ShowNpcConversation();
    }
}

void HandleConversationNext(const IncomingFields&)
{
    ConvMessageNum = ConvReplyTarget;
    if (shownIndex(ConvMessageNum))
        showOrAsk();
}

void HandleConversationEnd(const IncomingFields&)
{
    platform::forms::get<frmMainVelmora>().picNpcConvo->hide();
    ConvOpen = false;
    TalkNpcNum = 0;
}

} // namespace velmora
