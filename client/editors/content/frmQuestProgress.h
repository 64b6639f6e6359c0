#pragma once
// The quest requirement picker: a small modal window in which staff choose a quest and a progress level for the
// map editor's sign tiles, a map NPC slot's kill or visibility condition, or an NPC's item drop. The requesting
// window sets who asks and the values shown; Ok stores the choice back where the requester keeps it
// (ApplyQuestRequirement), Cancel stores nothing, View asks the server to open the quest in the quest editor.
#include "platform/ui/Buttons.h"
#include "platform/ui/ChangeMarks.h"
#include "platform/ui/Form.h"
#include "platform/ui/Sliders.h"

#include <cstdint>

class QLabel;

namespace velmora {

// Who asked for the picker.
enum QuestPickRequesterCode : std::uint8_t {
    QuestPickSign = 0,         // the map editor's sign tiles: EditorSignQuest, EditorSignQuestLevel
    QuestPickMapNpcKill = 1,   // the current map's NPC slot QuestPickNpcSlot: its kill condition
    QuestPickMapNpcVisible = 2, // the same slot's visibility condition
    QuestPickNpcDrop = 8,      // the NPC editor's drop slot DropSel
};
extern std::uint8_t QuestPickRequester;
// The map NPC slot (1..15) whose condition requesters 1 and 2 choose.
extern std::int16_t QuestPickNpcSlot;

class frmQuestProgress : public platform::Form {
    Q_OBJECT
public:
    frmQuestProgress();

    void scrlQuestProg_Change();
    void cmdViewQuest_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

    platform::ScrollBar* scrlQuestProg = nullptr;
    QLabel* lblQuestProgNum = nullptr;
    QLabel* lblQuestProgName = nullptr;
    platform::CommandButton* cmdViewQuest = nullptr;
    platform::ScrollBar* scrlQuestProgLevel = nullptr;
    QLabel* lblQuestProgLevel = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

    // The requester's pair as it was shown: a bar not changed since gives it back as stored, so a quest above
    // 1000 or a level above 99, which the bars cannot show, survives an unchanged Ok.
    std::int16_t shownQuest = 0;
    std::uint8_t shownLevel = 0;
    platform::ChangeMarks marks;
};

// Sets the requester (and for 1 and 2 the map NPC slot), shows the picker modal on the current values and
// returns when it is closed.
void ShowQuestPicker(std::uint8_t requester, std::int16_t quest, std::uint8_t level, platform::Form* owner,
                     std::int16_t npcSlot = 0);
// Ok: stores the choice for the requester and unloads the picker. Nothing is stored for an unknown requester, a
// map NPC slot outside 1..15, or an NPC editor that is closed, edits no NPC in 1..1000 or has no drop slot 0..4.
void ApplyQuestRequirement();
// The opener of the map properties window's "Quest (kill)" and "Quest (visible)" for map NPC slot 1..15: the
// picker on that slot's stored condition; a slot outside 1..15 opens nothing.
void ShowMapNpcQuestPicker(std::uint8_t requester, std::int16_t npcSlot, platform::Form* owner);

} // namespace velmora
