#pragma once
// The own quest log as the game window's quest panel shows it, and the quest requirement test the conversation
// box asks before it offers a reply.
#include "client/records/PlayerRecords.h"
#include "client/records/RecordTable.h"

#include <cstdint>

namespace velmora {

// For each line of the quest list (line 1 first), the quest log slot 1..20 it shows; 0 past the last line.
extern FixedTable<std::uint8_t, 1, QuestLogSlotCount> QuestListSlots;

// Rebuilds the quest list: one line "<n>: <quest name>" per filled slot in slot order, QuestListSlots beside it,
// and an empty quest text.
void RefreshQuestList();
// While the quest panel shows: when the line of the slot's quest is the selected one, the quest text becomes the
// slot's title, with "Progress: <done>/<needed>" on a second line for a slot that counts kills. A slot whose quest
// has no line rebuilds the list.
void ShowQuestDetails(std::int32_t slot);

// Quest slot 1..20 of a player: its quest number and progress (0 outside the player table or the slots).
std::int32_t GetPlayerQuestNum(std::int32_t player, std::int32_t slot);
std::int32_t GetPlayerQuestProgress(std::int32_t player, std::int32_t slot);
// Quest 0 is always met; progress above 0 is met when the first slot holding the quest has exactly that
// progress; progress 0 is met when any slot is free.
bool PlayerMeetsQuestRequirement(std::int32_t player, std::int32_t quest, std::int32_t progress);

} // namespace velmora
