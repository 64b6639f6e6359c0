/*
 * Keeps the game window's quest list in step with the own quest log and answers quest requirement
 * tests. RefreshQuestList writes the list lines and QuestListSlots together, so list line n
 * (counted from 1) leads back to its log slot. ShowQuestDetails finds a quest's line by rebuilding
 * the text that line should have and comparing it with each list entry, and it rebuilds the list
 * when nothing matches. The requirement test reads any player's log slots directly.
 */
#include "client/ui/game/modQuests.h"

#include "client/records/ContentRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/StateReset.h"

#include <QPlainTextEdit>

namespace velmora {

FixedTable<std::uint8_t, 1, QuestLogSlotCount> QuestListSlots{};
VELMORA_STATE_RESET(modQuests, QuestListSlots);

namespace {

frmMainVelmora& game()
{
    return platform::forms::get<frmMainVelmora>();
}

std::string questName(std::int32_t quest)
{
    return Quests[quest].Name.trimmed();
}

} // namespace

void RefreshQuestList()
{
    auto& g = game();
    g.lstQuests->Clear();
    int line = 1;
    for (int slot = 1; slot <= QuestLogSlotCount; ++slot) {
        // Each entry is zeroed as the loop passes it, and `line` never runs ahead of `slot`, so a
        // write at `line` only touches entries that have already been zeroed. Quests in slots 2
        // and 5 give two lines and QuestListSlots 2, 5, 0, ...
        QuestListSlots[slot] = 0;
        const std::int32_t quest = GetPlayerQuestNum(MyIndex, slot);
        // A quest number of 0 or below marks an empty slot.
        if (quest <= 0)
            continue;
        g.lstQuests->AddItem(platform::toUnicode(std::to_string(line) + ": " + questName(quest)));
        QuestListSlots[line] = static_cast<std::uint8_t>(slot);
        ++line;
    }
    g.txtQuest->setPlainText(QString());
}

void ShowQuestDetails(std::int32_t slot)
{
    auto& g = game();
    if (g.picQuests->isHidden())
        return;
    const PlayerQuestSlot& entry = Players[MyIndex].Quest[slot];
    const std::string name = questName(entry.QuestNum);
    for (int line = 0; line < g.lstQuests->ListCount(); ++line) {
        // Text matching picks the first line that shows this quest's name.
        if (platform::fromUnicode(g.lstQuests->List(line)) != std::to_string(line + 1) + ": " + name)
            continue;
        // The quest text only changes when the matching line is the selected one, but the search
        // ends either way.
        if (line == g.lstQuests->ListIndex()) {
            std::string text(platform::trimBlanks(entry.Title));
            if (entry.HasCounter == 1)
                text += "\nProgress: " + std::to_string(entry.CountDone) + "/" + std::to_string(entry.CountNeeded);
            g.txtQuest->setPlainText(platform::toUnicode(text));
        }
        return;
    }
    RefreshQuestList(); // a quest the list does not show yet
}

std::int32_t GetPlayerQuestNum(std::int32_t player, std::int32_t slot)
{
    return Players[player].Quest[slot].QuestNum;
}

std::int32_t GetPlayerQuestProgress(std::int32_t player, std::int32_t slot)
{
    return Players[player].Quest[slot].Progress;
}

bool PlayerMeetsQuestRequirement(std::int32_t player, std::int32_t quest, std::int32_t progress)
{
    // Quest 0 asks for nothing.
    if (quest == 0)
        return true;
    if (progress > 0) {
        // Only the first slot holding the quest decides: that slot at progress 2 fails a test for
        // 3, even when a later slot holds the same quest at 3.
        for (int slot = 1; slot <= QuestLogSlotCount; ++slot)
            if (GetPlayerQuestNum(player, slot) == quest)
                return GetPlayerQuestProgress(player, slot) == progress;
        return false;
    }
    // Progress 0 or below asks for room to take the quest: any empty slot passes, and a full log
    // fails.
    for (int slot = 1; slot <= QuestLogSlotCount; ++slot)
        if (GetPlayerQuestNum(player, slot) == 0)
            return true;
    return false;
}

} // namespace velmora
