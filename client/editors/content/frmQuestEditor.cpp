/*
 * Builds the quest editor window and keeps the working copy EditedQuest in step with its controls.
 * The left side edits quest-wide fields, and the Progress tab lists steps 1..StepCount. Each step
 * handler finds its step through selectedStep, so nothing is written while no line is selected.
 * lstProgress_Click loads a step into the controls under loading_, so the text and check handlers
 * fired by that loading write nothing back. The goal handlers do write: viewing a step can
 * normalise its goal kind, NPC number and value.
 */
#include "client/editors/content/frmQuestEditor.h"

#include "client/records/FixedText.h"
#include "client/ui/game/frmHelpMsg.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>

namespace velmora {

namespace {

namespace build = platform::build;

// Encodes to the record's byte form, trims with trimBlanks there, then decodes, so the box text is
// cut the same way the stored bytes are.
QString trimmedText(const QString& text)
{
    return platform::toUnicode(trimBlanks(platform::fromUnicode(text)));
}

} // namespace

frmQuestEditor::frmQuestEditor()
{
    build::window(this, "frmQuestEditor", QStringLiteral("Velmora (Quest Editor)"), 7200, 6900,
                  platform::designFont("Arial", 11));
    build::label(this, "lblName", QStringLiteral("Name"), {120, 150, 600, 255});
    txtName = build::textBox(this, "txtName", {720, 120, 2760, 315}, {.maxLength = 75});
    build::label(this, "lblExpCaption", QStringLiteral("Exp gained on completion:"), {120, 540, 2400, 255});
    lblExp = build::label(this, "lblExp", QStringLiteral("0"), {2520, 540, 960, 255});
    scrlExp = build::scrollBar(this, "scrlExp", {120, 840, 3360, 255}, {.min = 0, .max = 32767, .largeStep = 100});
    chkRepeatable = build::checkBox(this, "chkRepeatable", QStringLiteral("Repeatable quest"), {120, 1230, 3360, 285});
    chkDeathFail = build::checkBox(this, "chkDeathFail", QStringLiteral("Fail on Death"), {120, 1560, 3360, 285});
    chkDeathFail->setEnabled(false);
    chkDeathFail->setToolTip(QStringLiteral("Sent by the server; the quest save has no place for it"));
    auto* description = build::frame(this, "fraDescription", QStringLiteral("Description"), {120, 1950, 3360, 4320});
    txtDesc = build::textArea(description, "txtDesc", {120, 300, 3120, 3900}, {.maxLength = 255});

    // A single tab page holds every step control.
    SSTab1 = new platform::TabControl(this);
    SSTab1->setTabs(1);
    SSTab1->setTabCaption(0, QStringLiteral("Progress"));
    build::place(SSTab1, "SSTab1", {3600, 120, 3480, 6150});
    QWidget* page = SSTab1->page(0);
    lblScrlMax = build::label(page, "lblScrlMax", QStringLiteral("1  to  1"), {120, 120, 1500, 255});
    // Moving this bar resizes EditedQuest.Steps through scrlProgMax_Change, so its value is the
    // step count and never goes below 1.
    scrlProgMax = build::scrollBar(page, "scrlProgMax", {120, 420, 2640, 255}, {.min = 1, .max = QuestStepCap});
    cmdProgHelp = build::button(page, "cmdProgHelp", QStringLiteral("?"), {2880, 360, 420, 375});
    lstProgress = build::listBox(page, "lstProgress", {120, 840, 3180, 1500});
    txtProg = build::textArea(page, "txtProg", {120, 2460, 3180, 900}, {.maxLength = 150});
    Frame3 = build::frame(page, "Frame3", QStringLiteral("Goals"), {60, 3480, 3330, 2160});
    chkDeathFailProg =
        build::checkBox(Frame3, "chkDeathFailProg", QStringLiteral("Fail on Death"), {120, 270, 2880, 285});
    optGoal[0] = build::option(Frame3, {"optGoal", 0}, QStringLiteral("Defined Elsewhere"), {60, 570, 1890, 285});
    optGoal[1] = build::option(Frame3, {"optGoal", 1}, QStringLiteral("Kill # NPCs"), {1950, 570, 1320, 285});
    frmNpcNum = build::frame(Frame3, "frmNpcNum", QStringLiteral("NPC num"), {120, 900, 2940, 600});
    scrlNpcNum =
        build::scrollBar(frmNpcNum, "scrlNpcNum", {120, 270, 1500, 255}, {.min = 1, .max = NpcCount, .largeStep = 10});
    lblNpcNum = build::label(frmNpcNum, "lblNpcNum", QStringLiteral("1"), {1680, 270, 480, 255});
    lblNpcName = build::label(frmNpcNum, "lblNpcName", QString(), {2160, 270, 720, 255});
    frmGoalValue = build::frame(Frame3, "frmGoalValue", QStringLiteral("# Value"), {120, 1500, 2940, 570});
    scrlGoalValue = build::scrollBar(frmGoalValue, "scrlGoalValue", {120, 270, 1800, 255},
                                     {.min = 1, .max = 32767, .largeStep = 10});
    lblGoalValue = build::label(frmGoalValue, "lblGoalValue", QStringLiteral("1"), {2040, 270, 780, 255});
    // Both goal frames start disabled; optGoal_Click enables them only for a step whose goal is
    // "Kill # NPCs".
    frmNpcNum->setEnabled(false);
    frmGoalValue->setEnabled(false);
    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), {3600, 6390, 1680, 375});
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), {5400, 6390, 1680, 375});

    build::showValueIn(lblExp, scrlExp);
    build::showValueIn(lblNpcNum, scrlNpcNum);
    build::showValueIn(lblGoalValue, scrlGoalValue);
    build::showValueIn(lblScrlMax, scrlProgMax, [](int count) { return QStringLiteral("1  to  %1").arg(count); });
    scrlProgMax->onChange = [this] { scrlProgMax_Change(); };
    lstProgress->onClick = [this] { lstProgress_Click(); };
    // Each option passes its own index as the goal kind: 0 for "Defined Elsewhere", 1 for "Kill #
    // NPCs".
    for (int k = 0; k < 2; ++k)
        optGoal[std::size_t(k)]->onClick = [this, k] { optGoal_Click(k); };
    txtProg->onChange = [this] { txtProg_Change(); };
    chkDeathFailProg->onClick = [this] { chkDeathFailProg_Click(); };
    scrlNpcNum->onChange = [this] { scrlNpcNum_Change(); };
    scrlGoalValue->onChange = [this] { scrlGoalValue_Change(); };
    cmdProgHelp->onClick = [this] { cmdProgHelp_Click(); };
    cmdOk->onClick = [] { SaveQuestFromEditor(); };
    cmdCancel->onClick = [] { CloseQuestEditor(); };
    // Only the experience bar is marked, so the save can tell whether the bar was moved or still
    // shows a clamped value.
    marks.watch(scrlExp);
}

// Turns the list position into a 1-based step number: no selection gives -1 + 1 = 0, which is
// refused along with any number past StepCount or missing from Steps.
QuestProgressStep* frmQuestEditor::selectedStep()
{
    const int s = lstProgress->ListIndex() + 1;
    if (s < 1 || s > EditedQuest.StepCount || !EditedQuest.Steps.contains(s))
        return nullptr;
    return &EditedQuest.Steps[s];
}

// Steps are 1-based, so line k shows step k + 1 as "k+1: text". Clear followed by AddItems leaves
// nothing selected, so the step handlers stop writing until a line is clicked again.
void frmQuestEditor::RefreshSteps()
{
    QStringList lines;
    for (int s = 1; s <= EditedQuest.StepCount; ++s)
        lines << QString::number(s) + QStringLiteral(": ") + platform::toUnicode(EditedQuest.Steps[s].Text.trimmed());
    lstProgress->Clear();
    lstProgress->AddItems(lines);
}

// Example: going from 5 steps to 3 keeps steps 1..3 and drops 4 and 5. Going from 3 to 5 keeps
// 1..3 and adds empty steps 4 and 5.
void frmQuestEditor::scrlProgMax_Change()
{
    const int count = scrlProgMax->value();
    EditedQuest.StepCount = static_cast<std::uint8_t>(count);
    // Steps 1..count, keeping those that stay; new ones empty.
    Table<QuestProgressStep, 1> steps;
    steps.recreate(count, QuestStepCap);
    // The copy also stops at the old table's last index, so a grown table never reads past the old
    // one.
    for (int s = 1; s <= count && s <= EditedQuest.Steps.last(); ++s)
        steps[s] = EditedQuest.Steps[s];
    EditedQuest.Steps = std::move(steps);
    // The list is rebuilt unselected, so the text box and goal controls may still show a step that
    // is no longer selected; edits to them are not stored.
    RefreshSteps();
}

void frmQuestEditor::lstProgress_Click()
{
    QuestProgressStep* step = selectedStep();
    if (!step)
        return;
    // loading_ stops txtProg_Change and chkDeathFailProg_Click from writing the values that are
    // only being shown.
    loading_ = true;
    txtProg->setText(platform::toUnicode(step->Text.trimmed()));
    chkDeathFailProg->setValue(step->FailOnDeath != 0 ? 1 : 0);
    loading_ = false;
    // Any stored goal kind other than 1 is shown as "Defined Elsewhere".
    const int kind = step->GoalKind == 1 ? 1 : 0;
    optGoal[std::size_t(kind)]->setValue(true);
    // Called directly so the frames and bars follow the step even when that option was already
    // set. Because optGoal_Click writes the kind back, a stored kind other than 0 or 1 becomes 0
    // once the step is viewed.
    optGoal_Click(kind);
}

void frmQuestEditor::optGoal_Click(int kind)
{
    QuestProgressStep* step = selectedStep();
    if (!step)
        return;
    frmNpcNum->setEnabled(kind == 1);
    frmGoalValue->setEnabled(kind == 1);
    if (kind == 1) {
        const std::int16_t npc = step->NpcNum;
        const std::int16_t value = step->GoalValue;
        // An NPC outside 1..NpcCount or a value below 1 is shown as 1. The two calls below then
        // store that 1 in the step.
        scrlNpcNum->setValue(npc < 1 || npc > NpcCount ? 1 : npc);
        scrlGoalValue->setValue(value < 1 ? 1 : value);
        // Called directly so the NPC name label and the step follow the bars even when setValue
        // did not change them.
        scrlNpcNum_Change();
        scrlGoalValue_Change();
    }
    // Written last and for both kinds. Picking "Defined Elsewhere" keeps the step's NPC and value
    // but disables their frames.
    step->GoalKind = static_cast<std::uint8_t>(kind);
}

void frmQuestEditor::txtProg_Change()
{
    QuestProgressStep* step = selectedStep();
    // No step is changed while a step is being loaded or none is selected.
    if (!step || loading_)
        return;
    step->Text = platform::fromUnicode(trimmedText(txtProg->Text()));
    // Rewrites only the selected line, in the same "n: text" form RefreshSteps uses, so the
    // selection and the loaded step stay in place.
    lstProgress->setList(lstProgress->ListIndex(), QString::number(lstProgress->ListIndex() + 1) +
                                                       QStringLiteral(": ") +
                                                       platform::toUnicode(step->Text.trimmed()));
}

void frmQuestEditor::chkDeathFailProg_Click()
{
    if (QuestProgressStep* step = selectedStep(); step && !loading_)
        step->FailOnDeath = static_cast<std::uint8_t>(chkDeathFailProg->Value());
}

void frmQuestEditor::scrlNpcNum_Change()
{
    const int npc = scrlNpcNum->value();
    // The bar's range 1..NpcCount keeps this index inside Npcs. The name shows even when no step
    // is selected.
    lblNpcName->setText(platform::toUnicode(Npcs[npc].Name.trimmed()));
    if (QuestProgressStep* step = selectedStep())
        step->NpcNum = static_cast<std::int16_t>(npc);
}

void frmQuestEditor::scrlGoalValue_Change()
{
    if (QuestProgressStep* step = selectedStep())
        step->GoalValue = static_cast<std::int16_t>(scrlGoalValue->value());
}

void frmQuestEditor::cmdProgHelp_Click()
{
    ShowHelpMessage("Quest Progress Steps",
                    "You may create up to a maximum of 20 'progress steps' per quest. In doing this you create the "
                    "path from the start of the quest to the end.\r\n\r\n"
                    "The text in each progress entry is displayed to the player within a quest progress window. The "
                    "player's current quest progress is saved in his/her data and once the value reaches 1 past the "
                    "maximum entry the quest is completed and the set EXP is given accordingly.\r\n\r\n"
                    "For example: If there are 3 steps to the quest and the player is on step 3, if the player solves "
                    "that step and moves on to the next, since 3 was the maximum the quest has been completed and will "
                    "terminate.",
                    this);
}

} // namespace velmora
