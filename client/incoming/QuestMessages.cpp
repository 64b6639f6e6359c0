/*
 * Reads the quest messages into the quest table and the own player's quest log, then refreshes the
 * quest editor or the quest panel. The definition handler reads every step into a temporary list
 * first, then rebuilds the quest's step table from that list and the steps it held before. The
 * slot and counter handlers read their fields before writing into the own log, and they redraw
 * only while the game window's quest panel is visible.
 */
#include "client/incoming/QuestMessages.h"

#include "client/editors/content/frmIndex.h"
#include "client/editors/content/frmQuestEditor.h"
#include "client/incoming/IncomingChecks.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modQuests.h"

#include <vector>

namespace velmora {

namespace {

// A step as "6b" carries it; a step without a kill goal has no NPC and count.
struct StepRead {
    std::string Text;
    std::uint8_t FailOnDeath = 0;
    std::uint8_t GoalKind = 0;
    // Set only for a kill goal (GoalKind 1); otherwise left at 0.
    std::int16_t NpcNum = 0;
    std::int16_t GoalValue = 0;
};

// True while the quest panel of the game window is visible; the handlers redraw only then.
bool questPanelShown()
{
    return !platform::forms::get<frmMainVelmora>().picQuests->isHidden();
}

} // namespace

void HandleQuestDefinition(const IncomingFields& f)
{
    const std::int32_t q = f.index(1, 1, QuestCount);
    const std::string& name = f.text(2);
    const std::string& description = f.text(3);
    const std::int32_t expReward = f.int32(4);
    // Capped at QuestStepCap, so the loop below reads at most that many steps.
    const std::uint8_t stepCount = f.byte(5, 0, QuestStepCap);
    const std::uint8_t repeatable = f.byte(6);
    const std::uint8_t failOnDeath = f.byte(7);
    std::vector<StepRead> steps;
    // Index of the current step's first field: a kill-goal step takes five fields, any other
    // three. With goal kinds 1 then 0, the steps start at fields 8 and 13, and the next field
    // would be 16.
    std::size_t p = 8;
    for (int s = 1; s <= stepCount; ++s) {
        StepRead step;
        // The step fields are read strictly: an empty or non-numeric one drops the message.
        step.Text = f.trimmed(p);
        step.FailOnDeath = f.strictByte(p + 1);
        step.GoalKind = f.strictByte(p + 2);
        if (step.GoalKind == 1) {
            step.NpcNum = f.strictInt16(p + 3);
            step.GoalValue = f.strictInt16(p + 4);
            p += 5;
        } else {
            p += 3;
        }
        steps.push_back(std::move(step));
    }

    QuestRecord& quest = Quests[q];
    quest.Name = name;
    quest.Description = description;
    quest.ExpReward = expReward;
    quest.StepCount = stepCount;
    quest.Repeatable = repeatable;
    quest.FailOnDeath = failOnDeath;
    // Steps 1..StepCount, each keeping what this message does not carry; none for a count of 0.
    Table<QuestProgressStep, 1> resized;
    resized.recreate(stepCount, QuestStepCap);
    for (int s = 1; s <= stepCount; ++s) {
        QuestProgressStep& kept = resized[s];
        // A step the quest did not have before starts from default values.
        if (quest.Steps.contains(s))
            kept = quest.Steps[s];
        const StepRead& read = steps[std::size_t(s - 1)];
        kept.Text = read.Text;
        kept.FailOnDeath = read.FailOnDeath;
        kept.GoalKind = read.GoalKind;
        // A step without a kill goal keeps its earlier NPC and count.
        if (read.GoalKind == 1) {
            kept.NpcNum = read.NpcNum;
            kept.GoalValue = read.GoalValue;
        }
    }
    quest.Steps = std::move(resized);
    OpenQuestEditor(static_cast<std::int16_t>(q));
}

void HandleQuestSlot(const IncomingFields& f)
{
    PlayerRecord& me = OwnPlayer(f);
    const std::int32_t slot = f.index(1, 1, QuestLogSlotCount);
    // Quest number 0 marks an emptied slot.
    const auto questNum = static_cast<std::int16_t>(f.int32(2, 0, QuestCount));
    const auto progress = f.byte(3);
    const std::string title = f.trimmed(4);
    const std::string task = f.trimmed(5);
    // Field 6 counts when the message reaches it, the empty field after the last separator included.
    const bool counterSent = f.has(6);
    const std::int16_t hasCounter = counterSent ? f.int16(6) : 0;
    // Counts are read only when field 6 is 1 and fields 7 and 8 both arrived; otherwise both
    // become 0.
    const bool countsSent = counterSent && hasCounter == 1 && f.has(7) && f.has(8);
    const std::int16_t done = countsSent ? f.int16(7) : 0;
    const std::int16_t needed = countsSent ? f.int16(8) : 0;

    PlayerQuestSlot& entry = me.Quest[slot];
    // Without field 6, the slot's counter values stay as they were.
    if (counterSent) {
        entry.HasCounter = hasCounter;
        entry.CountDone = done;
        entry.CountNeeded = needed;
    }
    entry.QuestNum = questNum;
    entry.Progress = progress;
    if (questNum > 0) {
        // An emptied slot keeps its old texts.
        entry.Title = title;
        entry.Task = task;
    }
    if (!questPanelShown())
        return;
    // An emptied slot rebuilds the list; a filled one shows its own details.
    if (questNum < 1)
        RefreshQuestList();
    else
        ShowQuestDetails(slot);
}

void HandleQuestCounter(const IncomingFields& f)
{
    PlayerRecord& me = OwnPlayer(f);
    const std::int32_t slot = f.index(1, 1, QuestLogSlotCount);
    const std::int16_t done = f.int16(2);
    const std::int16_t needed = f.int16(3);
    me.Quest[slot].CountDone = done;
    me.Quest[slot].CountNeeded = needed;
    if (!questPanelShown())
        return;
    // Only when the selected line stands for this slot.
    const int line = platform::forms::get<frmMainVelmora>().lstQuests->ListIndex();
    // QuestListSlots maps list lines, counted from 1, to log slots, hence the +1; a negative index
    // means no line is selected.
    if (line >= 0 && QuestListSlots[line + 1] == slot)
        ShowQuestDetails(slot);
}

void HandleQuestIndex(const IncomingFields&)
{
    // Lists quests 1..QuestCount by their padded names.
    ShowIndexList(IndexKind::Quests, QuestCount, [](int n) { return std::string(Quests[n].Name.padded()); });
}

} // namespace velmora
