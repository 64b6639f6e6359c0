/*
 * Builds the quest requirement picker and moves a quest number and progress level between it and
 * the requester's storage. ShowQuestPicker stores the requester code and map NPC slot in two
 * globals, loads both bars and the shown pair, clears the change marks and shows the window modal.
 * Ok runs ApplyQuestRequirement, which reads those globals to choose where the pair goes and then
 * unloads the picker. View only asks the server for the quest.
 */
#include "client/editors/content/frmQuestProgress.h"

#include "client/editors/content/frmNpcEditor.h"
#include "client/editors/map/MapEditorState.h"
#include "client/net/modEditorRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/MapRecords.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/StateReset.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>

namespace velmora {

std::uint8_t QuestPickRequester = 0;
std::int16_t QuestPickNpcSlot = 0;
VELMORA_STATE_RESET(frmQuestProgress, QuestPickRequester, QuestPickNpcSlot);

namespace {

namespace build = platform::build;

frmQuestProgress& picker()
{
    return platform::forms::get<frmQuestProgress>();
}

} // namespace

frmQuestProgress::frmQuestProgress()
{
    build::window(this, "frmQuestProgress", QStringLiteral("Velmora (Quest Progression)"), 4800, 2340,
                  platform::designFont("Arial", 11));
    lblQuestProgNum = build::label(this, "lblQuestProgNum", QStringLiteral("0"), {120, 150, 600, 255});
    lblQuestProgName = build::label(this, "lblQuestProgName", QStringLiteral("none"), {780, 150, 2700, 255});
    cmdViewQuest = build::button(this, "cmdViewQuest", QStringLiteral("View"), {3600, 90, 1080, 345});
    scrlQuestProg =
        build::scrollBar(this, "scrlQuestProg", {120, 540, 4560, 255}, {.min = 0, .max = QuestCount, .largeStep = 10});
    build::label(this, "Label6", QStringLiteral("If on progress level:"), {120, 960, 2000, 255});
    lblQuestProgLevel = build::label(this, "lblQuestProgLevel", QStringLiteral("0"), {2160, 960, 600, 255});
    scrlQuestProgLevel =
        build::scrollBar(this, "scrlQuestProgLevel", {120, 1320, 4560, 255}, {.min = 0, .max = 99, .largeStep = 10});
    // The level bar is usable only while a quest is chosen; see scrlQuestProg_Change.
    scrlQuestProgLevel->setEnabled(false);
    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), {1440, 1800, 1560, 375});
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), {3120, 1800, 1560, 375});
    cmdOk->setDefault(true);
    cmdCancel->setCancel(true);
    build::showValueIn(lblQuestProgNum, scrlQuestProg);
    build::showValueIn(lblQuestProgLevel, scrlQuestProgLevel);
    scrlQuestProg->onChange = [this] { scrlQuestProg_Change(); };
    cmdViewQuest->onClick = [this] { cmdViewQuest_Click(); };
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
    // The whole window is watched, so both bars are tracked for keptUnlessChanged.
    marks.watch(this);
}

void frmQuestProgress::scrlQuestProg_Change()
{
    const int q = scrlQuestProg->value();
    lblQuestProgName->setText(q != 0 ? platform::toUnicode(Quests[q].Name.trimmed()) : QStringLiteral("none"));
    // Setting the quest to 0 disables the level bar but keeps its value, and Ok still stores that
    // level.
    scrlQuestProgLevel->setEnabled(q != 0);
}

void frmQuestProgress::cmdViewQuest_Click()
{
    // With no quest chosen, View sends nothing.
    if (scrlQuestProg->value() > 0)
        SendEditQuest(scrlQuestProg->value());
}

void frmQuestProgress::cmdOk_Click()
{
    ApplyQuestRequirement();
}

void frmQuestProgress::cmdCancel_Click()
{
    platform::unloadForm(this);
}

void ShowQuestPicker(std::uint8_t requester, std::int16_t quest, std::uint8_t level, platform::Form* owner,
                     std::int16_t npcSlot)
{
    QuestPickRequester = requester;
    // Other requesters leave QuestPickNpcSlot at its earlier value; ApplyQuestRequirement reads it
    // only for codes 1 and 2.
    if (requester == QuestPickMapNpcKill || requester == QuestPickMapNpcVisible)
        QuestPickNpcSlot = npcSlot;
    frmQuestProgress& p = picker();
    p.scrlQuestProg->setValue(quest);
    p.scrlQuestProgLevel->setValue(level);
    // The quest's name shows also when setting the bar changed nothing.
    p.scrlQuestProg_Change();
    // The pair is recorded and the marks cleared only after the bars are set, so loading them does
    // not count as a change. An unchanged Ok then returns exactly these stored values.
    p.shownQuest = quest;
    p.shownLevel = level;
    p.marks.clear();
    p.showModal(owner);
}

void ShowMapNpcQuestPicker(std::uint8_t requester, std::int16_t npcSlot, platform::Form* owner)
{
    if (npcSlot < 1 || npcSlot > MapNpcSlotCount)
        return;
    // Any requester other than QuestPickMapNpcKill reads the slot's visibility pair.
    const bool kill = requester == QuestPickMapNpcKill;
    const MapExtraRecord& m = CurrentMapExtra;
    ShowQuestPicker(requester, kill ? m.NpcQuestKillQuest[npcSlot] : m.NpcQuestVisQuest[npcSlot],
                    kill ? m.NpcQuestKillLevel[npcSlot] : m.NpcQuestVisLevel[npcSlot], owner, npcSlot);
}

void ApplyQuestRequirement()
{
    frmQuestProgress& p = picker();
    // Each bar gives back its stored value unless it was moved. Example: a stored quest above the
    // bar's QuestCount shows clamped, and an untouched Ok still returns the stored number.
    const auto quest = platform::keptUnlessChanged(p.marks, p.scrlQuestProg, p.shownQuest, p.scrlQuestProg->value());
    const auto level =
        platform::keptUnlessChanged(p.marks, p.scrlQuestProgLevel, p.shownLevel, p.scrlQuestProgLevel->value());
    const std::int16_t slot = QuestPickNpcSlot;
    // Checked again here because the slot global outlives the call that set it.
    const bool slotValid = slot >= 1 && slot <= MapNpcSlotCount;
    switch (QuestPickRequester) {
    case QuestPickSign:
        EditorSignQuest = quest;
        EditorSignQuestLevel = level;
        break;
    case QuestPickMapNpcKill:
        if (slotValid) {
            CurrentMapExtra.NpcQuestKillQuest[slot] = quest;
            CurrentMapExtra.NpcQuestKillLevel[slot] = level;
        }
        break;
    case QuestPickMapNpcVisible:
        if (slotValid) {
            CurrentMapExtra.NpcQuestVisQuest[slot] = quest;
            CurrentMapExtra.NpcQuestVisLevel[slot] = level;
        }
        break;
    case QuestPickNpcDrop:
        // The NPC editor may have closed while the picker was open, and then nothing is stored.
        if (platform::forms::isLoaded<frmNpcEditor>()) {
            frmNpcEditor& e = platform::forms::get<frmNpcEditor>();
            const std::int16_t n = e.GetEditorIndex();
            const int d = e.DropSel;
            if (n >= 1 && n <= NpcCount && d >= 0 && d < NpcDropSlots) {
                // DropSel counts from 0 while Drop counts from 1: DropSel 0 writes Drop[1].
                Npcs[n].Drop[d + 1].Quest = quest;
                Npcs[n].Drop[d + 1].QuestLevel = level;
                e.showDropQuest(d, quest);
            }
        }
        break;
    // An unknown requester code stores nothing, but the picker is still unloaded below.
    default:
        break;
    }
    platform::unloadForm(&p);
}

} // namespace velmora
