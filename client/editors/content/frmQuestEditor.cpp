#include "client/editors/content/frmQuestEditor.h"

#include "client/editors/content/EditorControls.h"
#include "client/records/FixedText.h"
#include "client/ui/game/frmHelpMsg.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>

namespace velmora {

namespace {

using namespace editors;
using platform::placeTw;

QString trimmedText(const QString& text)
{
    return platform::toUnicode(trimBlanks(platform::fromUnicode(text)));
}

} // namespace

frmQuestEditor::frmQuestEditor()
{
    setObjectName(QStringLiteral("frmQuestEditor"));
    setCaption(QStringLiteral("Velmora (Quest Editor)"));
    setFont(platform::designFont("Arial", 11));
    setFixedSize(platform::tw(7200), platform::tw(6900));
    label(this, "lblName", QStringLiteral("Name"), 120, 150, 600);
    txtName = textBox(this, "txtName", 720, 120, 2760);
    txtName->setMaxLength(75);
    label(this, "lblExpCaption", QStringLiteral("Exp gained on completion:"), 120, 540, 2400);
    lblExp = label(this, "lblExp", QStringLiteral("0"), 2520, 540, 960);
    scrlExp = scroller(this, "scrlExp", 120, 840, 3360, 0, 32767, 100);
    chkRepeatable = check(this, "chkRepeatable", QStringLiteral("Repeatable quest"), 120, 1230, 3360);
    chkDeathFail = check(this, "chkDeathFail", QStringLiteral("Fail on Death"), 120, 1560, 3360);
    chkDeathFail->setEnabled(false);
    chkDeathFail->setToolTip(QStringLiteral("Sent by the server; the quest save has no place for it"));
    auto* description = named(new platform::Frame(QStringLiteral("Description"), this), "fraDescription");
    placeTw(description, 120, 1950, 3360, 4320);
    txtDesc = textArea(description, "txtDesc", 120, 300, 3120, 3900, 255);

    SSTab1 = named(new platform::TabControl(this), "SSTab1");
    SSTab1->setTabs(1);
    SSTab1->setTabCaption(0, QStringLiteral("Progress"));
    placeTw(SSTab1, 3600, 120, 3480, 6150);
    QWidget* page = SSTab1->page(0);
    lblScrlMax = label(page, "lblScrlMax", QStringLiteral("1  to  1"), 120, 120, 1500);
    scrlProgMax = scroller(page, "scrlProgMax", 120, 420, 2640, 1, QuestStepCap);
    cmdProgHelp = button(page, "cmdProgHelp", QStringLiteral("?"), 2880, 360, 420);
    lstProgress = named(new platform::ListBox(page), "lstProgress");
    placeTw(lstProgress, 120, 840, 3180, 1500);
    txtProg = textArea(page, "txtProg", 120, 2460, 3180, 900, 150);
    Frame3 = named(new platform::Frame(QStringLiteral("Goals"), page), "Frame3");
    placeTw(Frame3, 60, 3480, 3330, 2160);
    chkDeathFailProg = check(Frame3, "chkDeathFailProg", QStringLiteral("Fail on Death"), 120, 270, 2880);
    optGoal[0] = option(Frame3, "optGoal", QStringLiteral("Defined Elsewhere"), 60, 570, 1890, 0);
    optGoal[1] = option(Frame3, "optGoal", QStringLiteral("Kill # NPCs"), 1950, 570, 1320, 1);
    frmNpcNum = named(new platform::Frame(QStringLiteral("NPC num"), Frame3), "frmNpcNum");
    placeTw(frmNpcNum, 120, 900, 2940, 600);
    scrlNpcNum = scroller(frmNpcNum, "scrlNpcNum", 120, 270, 1500, 1, NpcCount, 10);
    lblNpcNum = label(frmNpcNum, "lblNpcNum", QStringLiteral("1"), 1680, 270, 480);
    lblNpcName = label(frmNpcNum, "lblNpcName", QString(), 2160, 270, 720);
    frmGoalValue = named(new platform::Frame(QStringLiteral("# Value"), Frame3), "frmGoalValue");
    placeTw(frmGoalValue, 120, 1500, 2940, 570);
    scrlGoalValue = scroller(frmGoalValue, "scrlGoalValue", 120, 270, 1800, 1, 32767, 10);
    lblGoalValue = label(frmGoalValue, "lblGoalValue", QStringLiteral("1"), 2040, 270, 780);
    frmNpcNum->setEnabled(false);
    frmGoalValue->setEnabled(false);
    cmdOk = button(this, "cmdOk", QStringLiteral("Ok"), 3600, 6390, 1680);
    cmdCancel = button(this, "cmdCancel", QStringLiteral("Cancel"), 5400, 6390, 1680);

    scrlExp->onChange = [this] { scrlExp_Change(); };
    scrlProgMax->onChange = [this] { scrlProgMax_Change(); };
    lstProgress->onClick = [this] { lstProgress_Click(); };
    for (int k = 0; k < 2; ++k)
        optGoal[std::size_t(k)]->onClick = [this, k] { optGoal_Click(k); };
    txtProg->onChange = [this] { txtProg_Change(); };
    chkDeathFailProg->onClick = [this] { chkDeathFailProg_Click(); };
    scrlNpcNum->onChange = [this] { scrlNpcNum_Change(); };
    scrlGoalValue->onChange = [this] { scrlGoalValue_Change(); };
    cmdProgHelp->onClick = [this] { cmdProgHelp_Click(); };
    cmdOk->onClick = [] { SaveQuestFromEditor(); };
    cmdCancel->onClick = [] { CloseQuestEditor(); };
    marks.watch(scrlExp);
}

QuestProgressStep* frmQuestEditor::selectedStep()
{
    const int s = lstProgress->ListIndex() + 1;
    if (s < 1 || s > EditedQuest.StepCount || !EditedQuest.Steps.contains(s))
        return nullptr;
    return &EditedQuest.Steps[s];
}

void frmQuestEditor::scrlExp_Change()
{
    showValue(lblExp, scrlExp->value());
}

void frmQuestEditor::RefreshSteps()
{
    QStringList lines;
    for (int s = 1; s <= EditedQuest.StepCount; ++s)
        lines << QString::number(s) + QStringLiteral(": ") + platform::toUnicode(EditedQuest.Steps[s].Text.trimmed());
    lstProgress->Clear();
    lstProgress->AddItems(lines);
}

void frmQuestEditor::scrlProgMax_Change()
{
    const int count = scrlProgMax->value();
    lblScrlMax->setText(QStringLiteral("1  to  %1").arg(count));
    EditedQuest.StepCount = static_cast<std::uint8_t>(count);
    // Steps 1..count, keeping those that stay; new ones empty.
    Table<QuestProgressStep, 1> steps;
    steps.recreate(count, QuestStepCap);
    for (int s = 1; s <= count && s <= EditedQuest.Steps.last(); ++s)
        steps[s] = EditedQuest.Steps[s];
    EditedQuest.Steps = std::move(steps);
    RefreshSteps();
}

void frmQuestEditor::lstProgress_Click()
{
    QuestProgressStep* step = selectedStep();
    if (!step)
        return;
    loading_ = true;
    txtProg->setText(platform::toUnicode(step->Text.trimmed()));
    chkDeathFailProg->setValue(step->FailOnDeath != 0 ? 1 : 0);
    loading_ = false;
    const int kind = step->GoalKind == 1 ? 1 : 0;
    optGoal[std::size_t(kind)]->setValue(true);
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
        scrlNpcNum->setValue(npc < 1 || npc > NpcCount ? 1 : npc);
        scrlGoalValue->setValue(value < 1 ? 1 : value);
        scrlNpcNum_Change();
        scrlGoalValue_Change();
    }
    step->GoalKind = static_cast<std::uint8_t>(kind);
}

void frmQuestEditor::txtProg_Change()
{
    QuestProgressStep* step = selectedStep();
    if (!step || loading_)
        return;
    step->Text = platform::fromUnicode(trimmedText(txtProg->Text()));
    lstProgress->setList(lstProgress->ListIndex(), QString::number(lstProgress->ListIndex() + 1) + QStringLiteral(": ") +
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
    showValue(lblNpcNum, npc);
    lblNpcName->setText(platform::toUnicode(Npcs[npc].Name.trimmed()));
    if (QuestProgressStep* step = selectedStep())
        step->NpcNum = static_cast<std::int16_t>(npc);
}

void frmQuestEditor::scrlGoalValue_Change()
{
    showValue(lblGoalValue, scrlGoalValue->value());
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
