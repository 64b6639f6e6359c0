/*
 * A script editor for the NPC conversation held in EditedNpcScript. The left list has one entry
 * per message, and list position p is message p + 1. The right side shows the selected message.
 * Its statement and response texts stay in the controls until the conversation Save button writes
 * them, and the red NOT SAVED label marks edits not yet written. The quest bars, item buttons,
 * follow boxes and action options write straight into the selected message on each change. The
 * quiet_ flag stops handlers from writing while code fills the controls, so showing a message
 * never alters it.
 */
#include "client/editors/content/frmNPCScripting.h"

#include "client/editors/content/frmIndex.h"
#include "client/editors/content/frmQuestEditor.h"
#include "client/net/modEditorRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/FixedText.h"
#include "client/ui/game/frmHelpMsg.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/StateReset.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/DoEvents.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QButtonGroup>
#include <QLabel>

namespace velmora {

// True while the shop index list opened by the Open Shop action waits for a pick. ApplyShopPick
// and CancelShopPick clear it.
bool ConvShopPickActive = false;
VELMORA_STATE_RESET(frmNPCScripting, ConvShopPickActive);

namespace {

namespace build = platform::build;

constexpr int kRightTw = 3840;
const char* const kNoSelection = "You must select a conversation message from the list on the left first!";

// Converted to the code page and back so that trimming follows the same trimBlanks rule as stored
// text.
QString trimmedText(const QString& text)
{
    return platform::toUnicode(trimBlanks(platform::fromUnicode(text)));
}

void warn(const QString& text)
{
    platform::MsgBox(text, platform::MsgButtons::OkOnly, platform::MsgIcon::Exclamation, QStringLiteral("Velmora"));
}

// Sets a control's caption in the bold face of its font.
template <class W> W* inBold(W* control)
{
    QFont f = control->font();
    f.setBold(true);
    control->setFont(f);
    return control;
}

} // namespace

// Gives "k: statement", the form used by the message list and by target entries for messages
// without an action.
QString ConvListEntry(int k, const ConvMessage& m)
{
    return QString::number(k) + QStringLiteral(": ") + platform::toUnicode(m.Statement.trimmed());
}

// Action messages show their action instead of their statement. Message 3 with action 2 and
// ActionArg1 4 reads "3: *Follow Player* (Fail quest #4)". Unknown actions fall back to the
// statement.
QString ConvTargetEntry(int k, const ConvMessage& m)
{
    const QString n = QString::number(k);
    switch (m.Action) {
    case 1:
        return n + QStringLiteral(": *Open Shop %1*").arg(m.ActionValue);
    case 2:
        return n + QStringLiteral(": *Follow Player*") +
               (m.ActionArg1 > 0 ? QStringLiteral(" (Fail quest #%1)").arg(m.ActionArg1) : QString());
    case 3:
        return n + QStringLiteral(": *Stop Following Player*");
    default:
        return ConvListEntry(k, m);
    }
}

frmNPCScripting::frmNPCScripting()
{
    build::window(this, "frmNPCScripting", QStringLiteral("Velmora (NPC Script Controlpanel)"), 11655, 8070,
                  platform::designFont("Arial", 11));
    quiet_ = true; // the design's start values choose options and set bars: nothing to act on yet
    buildLeft();
    buildRight();
    quiet_ = false;
}

void frmNPCScripting::buildLeft()
{
    Label1 = build::label(this, "Label1", QStringLiteral("Name:"), {120, 150, 600, 255});
    txtScriptName = build::textBox(this, "txtScriptName", {720, 120, 2880, 315}, {.maxLength = 30});
    build::label(this, "Label2", QStringLiteral("Conversations:"), {120, 540, 2000, 255});
    lstConvos = build::listBox(this, "lstConvos", {120, 810, 3480, 6180});
    cmdNewConvo = build::button(this, "cmdNewConvo", QStringLiteral("New"), {120, 7080, 1680, 375});
    cmdDeleteConvo = build::button(this, "cmdDeleteConvo", QStringLiteral("Delete"), {1920, 7080, 1680, 375});
    cmdHelp = build::button(this, "cmdHelp", QStringLiteral("Help"), {120, 7560, 1680, 375});
    lstConvos->onClick = [this] { lstConvos_Click(); };
    cmdNewConvo->onClick = [this] { cmdNewConvo_Click(); };
    cmdDeleteConvo->onClick = [this] { cmdDeleteConvo_Click(); };
    cmdHelp->onClick = [this] { cmdHelp_Click(); };
}

void frmNPCScripting::buildRight()
{
    build::label(this, "Label3", QStringLiteral("Say:"), {kRightTw, 150, 600, 255});
    txtStatement = build::textArea(this, "txtStatement", {kRightTw, 420, 6480, 1200}, {.maxLength = 255});
    cmdSaveConvo = inBold(build::button(this, "cmdSaveConvo", QStringLiteral("Save"), {10440, 420, 1095, 375}));
    lblNotSaved = inBold(build::label(this, "lblNotSaved", QStringLiteral("NOT SAVED"), {10440, 900, 1095, 255},
                                      {.ink = {.fore = QColor(0xc0, 0, 0), .steady = true}}));
    lblNotSaved->hide();
    build::label(this, "Label5", QStringLiteral("Possible Responses:"), {kRightTw, 1740, 2400, 255});
    // The response options get their own parent widget, so they stay exclusive among themselves
    // and apart from the other options on the form.
    QWidget* responses = build::place(new QWidget(this), "fraResponseNumbers", {kRightTw, 2040, 480, 5 * 405});
    // Control slots are 0-based while message responses are numbered 1..ConvResponses, so row r
    // edits response r + 1.
    for (int r = 0; r < ConvResponses; ++r) {
        const auto s = std::size_t(r);
        const int top = 2040 + r * 405;
        optResNum[s] = build::option(responses, {"optResNum", r}, QString::number(r + 1), {0, r * 405, 480, 285});
        txtResponseOptions[s] = build::textBox(this, {"txtResponseOptions", r}, {4380, top, 4200, 315});
        build::label(this, {"lblRespOpt2", r}, QStringLiteral("to"), {8640, top + 30, 300, 255});
        cmbToChoices[s] = build::dropDown(this, {"cmbToChoices", r}, {9000, top - 15, 2535, 330});
        optResNum[s]->onClick = [this, r] { optResNum_Click(r); };
        txtResponseOptions[s]->onChange = [this, r] { txtResponseOptions_Change(r); };
        // Setting the key to 0 drops the keystroke, so no response can be typed before a message
        // is selected.
        txtResponseOptions[s]->onKeyPress = [this](int& key) {
            if (lstConvos->ListIndex() < 0) {
                key = 0;
                warnNoSelection();
            }
        };
        cmbToChoices[s]->onClick = [this, r] { cmbToChoices_Click(r); };
    }
    optResNum[0]->setValue(true);

    tabOptions = new platform::TabControl(this);
    tabOptions->setTabs(5);
    const char* tabs[] = {"Items", "Current Quest", "Quest Progression", "Response Visibility", "Action"};
    for (int t = 0; t < 5; ++t)
        tabOptions->setTabCaption(t, QString::fromLatin1(tabs[t]));
    build::place(tabOptions, "tabOptions", {kRightTw, 4140, 7695, 3300});
    // The two give/take options and the four action options are added to this one exclusive group.
    sixOptions_ = new QButtonGroup(this);
    sixOptions_->setExclusive(true);
    buildItems(tabOptions->page(0));
    // Tab index 0 edits QuestNum1 and QuestLevel1, index 1 edits QuestNum2 and QuestLevel2, and
    // index 2 edits the quest and level of the response chosen above.
    buildQuestTab(tabOptions->page(1), 0,
                  "Begin NPC convo with this index if player is on the following quest progress number. (0 = "
                  "disabled)",
                  510, "If on or higher than progress level:");
    buildQuestTab(tabOptions->page(2), 1,
                  "Select the quest number which will increase in progress by 1 when this conversation is accessed "
                  "by the player and if player is already currently on the selected quest progress. (0 for none)",
                  765, "If on progress level:");
    buildQuestTab(tabOptions->page(3), 2,
                  "Do not show the selected response (above) unless player is on the following quest progression "
                  "index.",
                  510, "If on progress level:");
    // Its top, 120 + 765 + 390, puts it on the level caption row of the quest progression tab.
    chkFailQuest = build::checkBox(tabOptions->page(2), "chkFailQuest", QStringLiteral("Fail Quest"),
                                   {5040, 120 + 765 + 390, 1800, 285});
    chkFailQuest->setToolTip(QStringLiteral("Fail quest instead of progressing..."));
    chkFailQuest->onClick = [this] { chkFailQuest_Click(); };
    buildAction(tabOptions->page(4));
    // Stays disabled until showMessage shows a message at position 0 or above.
    tabOptions->setEnabled(false);

    cmdSave = build::button(this, "cmdSave", QStringLiteral("Save"), {8400, 7560, 1500, 375});
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), {10035, 7560, 1500, 375});
    txtStatement->onChange = [this] { txtStatement_Change(); };
    txtStatement->onKeyPress = [this](int& key) {
        if (lstConvos->ListIndex() < 0) {
            key = 0;
            warnNoSelection();
        }
    };
    cmdSaveConvo->onClick = [this] { cmdSaveConvo_Click(); };
    cmdSave->onClick = [] { SaveNpcScript(); };
    cmdCancel->onClick = [] { CloseNpcScripting(); };
}

void frmNPCScripting::buildItems(QWidget* page)
{
    optGiveTake[0] = build::option(page, {"optGiveTake", 0}, QStringLiteral("Give"), {120, 120, 1000, 285});
    optGiveTake[1] = build::option(page, {"optGiveTake", 1}, QStringLiteral("Take"), {1200, 120, 1000, 285});
    build::label(page, {"lblTxtNum", 0}, QStringLiteral("Num"), {120, 540, 600, 255});
    // Item 0 is allowed and shows "none".
    scrlNum = build::scrollBar(page, "scrlNum", {720, 540, 3600, 255}, {.min = 0, .max = ItemCount});
    lblNum = build::label(page, "lblNum", QStringLiteral("1"), {4380, 540, 600, 255});
    lblItemName = build::label(page, "lblItemName", QString(), {5040, 540, 2400, 255});
    build::label(page, {"lblTxtVal", 0}, QStringLiteral("Value"), {120, 930, 600, 255});
    scrlValue = build::scrollBar(page, "scrlValue", {720, 930, 3600, 255}, {.min = 1, .max = 32767});
    lblValue = build::label(page, "lblValue", QStringLiteral("1"), {4380, 930, 900, 255});
    cmdNewItem = build::button(page, "cmdNewItem", QStringLiteral("Set"), {120, 1380, 1200, 375});
    auto* give = build::frame(page, "Frame2", QStringLiteral("Item to Player"), {1440, 1320, 2880, 900});
    lblGiveTake[0] = build::label(give, {"lblGiveTake", 0}, QStringLiteral("Give"), {120, 420, 2640, 255});
    auto* take = build::frame(page, "Frame1", QStringLiteral("Item from Player"), {4440, 1320, 2880, 900});
    lblGiveTake[1] = build::label(take, {"lblGiveTake", 1}, QStringLiteral("Take"), {120, 420, 2640, 255});
    scrlNum->setValue(1);
    scrlValue->setValue(1);
    for (platform::OptionButton* o : optGiveTake)
        sixOptions_->addButton(o);
    build::showValueIn(lblNum, scrlNum);
    // Values below 1 show "none"; other values show the item's trimmed name.
    scrlNum->onChange = [this] {
        const int item = scrlNum->value();
        lblItemName->setText(item < 1 ? QStringLiteral("none") : platform::toUnicode(Items[item].Name.trimmed()));
    };
    build::showValueIn(lblValue, scrlValue);
    cmdNewItem->onClick = [this] { cmdNewItem_Click(); };
}

void frmNPCScripting::buildQuestTab(QWidget* page, int index, const char* explanation, int explanationHeight,
                                    const char* levelCaption)
{
    const auto s = std::size_t(index);
    QLabel* text = build::label(page, {"lblQuestExplanation", index}, QString::fromLatin1(explanation),
                                {120, 60, 7380, explanationHeight});
    text->setWordWrap(true);
    const int top = 120 + explanationHeight;
    // Maps each tab to the suffix of its "Num" label name.
    const int txtNum[] = {2, 1, 3};
    build::label(page, {"lblTxtNum", txtNum[index]}, QStringLiteral("Num"), {120, top, 600, 255});
    // The quest bar runs from 0 (none) to QuestCount; the level bar below it runs 0..99.
    scrlQuestProg[s] = build::scrollBar(page, {"scrlQuestProg", index}, {720, top, 3600, 255},
                                        {.min = 0, .max = QuestCount, .largeStep = 10});
    lblQuestProgNum[s] = build::label(page, {"lblQuestProgNum", index}, QStringLiteral("1"), {4380, top, 600, 255});
    lblQuestProgName[s] =
        build::label(page, {"lblQuestProgName", index}, QStringLiteral("Quest Name"), {5040, top, 2400, 255});
    build::label(page, {"lblQuestLevelCaption", index}, QString::fromLatin1(levelCaption), {120, top + 390, 3480, 255});
    lblQuestProgLevel[s] =
        build::label(page, {"lblQuestProgLevel", index}, QStringLiteral("1"), {3660, top + 390, 600, 255});
    scrlQuestProgLevel[s] = build::scrollBar(page, {"scrlQuestProgLevel", index}, {720, top + 750, 3600, 255},
                                             {.min = 0, .max = 99, .largeStep = 10});
    cmdViewQuest[s] =
        build::button(page, {"cmdViewQuest", index}, QStringLiteral("View"), {5040, top + 690, 1200, 375});
    scrlQuestProg[s]->setValue(1);
    scrlQuestProgLevel[s]->setValue(1);
    build::showValueIn(lblQuestProgNum[s], scrlQuestProg[s]);
    build::showValueIn(lblQuestProgLevel[s], scrlQuestProgLevel[s]);
    scrlQuestProg[s]->onChange = [this, index] { scrlQuestProg_Change(index); };
    scrlQuestProgLevel[s]->onChange = [this, index] { scrlQuestProgLevel_Change(index); };
    cmdViewQuest[s]->onClick = [this, index] { cmdViewQuest_Click(index); };
}

void frmNPCScripting::buildAction(QWidget* page)
{
    build::label(page, "Label11", QStringLiteral("Current Action:"), {120, 120, 1500, 255});
    lblRespAction = inBold(build::label(page, "lblRespAction", QStringLiteral("Action"), {1680, 120, 5700, 255}));
    const char* actions[] = {"None", "Open Shop", "Begin Following Player", "Stop Following Player"};
    for (int i = 0; i < 4; ++i) {
        optAction[std::size_t(i)] =
            build::option(page, {"optAction", i}, QString::fromLatin1(actions[i]), {120, 510 + 330 * i, 3000, 285});
        sixOptions_->addButton(optAction[std::size_t(i)]);
        optAction[std::size_t(i)]->onClick = [this, i] { optAction_Click(i); };
    }
    optAction[0]->setChecked(true);
    // The start and stop frames share one rectangle; at most one is shown, chosen by the action.
    frmStartFollowingSpecs = build::frame(page, "frmStartFollowingSpecs", QString(), {3360, 450, 4140, 1200});
    const char* fails[] = {"Fail quest (current) if following stops", "Fail quest (progression) if following stops"};
    for (int i = 0; i < 2; ++i) {
        chkFollowFailQuest[std::size_t(i)] =
            build::checkBox(frmStartFollowingSpecs, {"chkFollowFailQuest", i}, QString::fromLatin1(fails[i]),
                            {120, 300 + 390 * i, 3900, 285});
        chkFollowFailQuest[std::size_t(i)]->onClick = [this, i] { chkFollowFailQuest_Click(i); };
    }
    frmStopFollowingSpecs = build::frame(page, "frmStopFollowingSpecs", QString(), {3360, 450, 4140, 1200});
    build::label(frmStopFollowingSpecs, "Label14", QStringLiteral("Map #"), {120, 330, 700, 255});
    scrlMapNum = build::scrollBar(frmStopFollowingSpecs, "scrlMapNum", {840, 330, 2400, 255}, {.min = 0, .max = 0});
    lblMapNum = build::label(frmStopFollowingSpecs, "lblMapNum", QStringLiteral("9999"), {3300, 330, 700, 255});
    build::label(frmStopFollowingSpecs, "Label12", QStringLiteral("NPC #"), {120, 750, 700, 255});
    scrlNpcNum =
        build::scrollBar(frmStopFollowingSpecs, "scrlNpcNum", {840, 750, 2400, 255}, {.min = 0, .max = NpcCount});
    lblNpcNum = build::label(frmStopFollowingSpecs, "lblNpcNum", QStringLiteral("9999"), {3300, 750, 700, 255});
    frmStartFollowingSpecs->hide();
    frmStopFollowingSpecs->hide();
    build::showValueIn(lblNpcNum, scrlNpcNum);
    build::showValueIn(lblMapNum, scrlMapNum);
    // For the stop-following action, ActionArg1 holds the NPC number and ActionArg2 the map
    // number. While quiet_ is set, showing them writes nothing back.
    scrlNpcNum->onChange = [this] {
        if (!quiet_)
            selectedMessage().ActionArg1 = scrlNpcNum->value();
    };
    scrlMapNum->onChange = [this] {
        if (!quiet_)
            selectedMessage().ActionArg2 = scrlMapNum->value();
    };
}

// List position p maps to message p + 1, so with no selection (-1) this is Messages[0].
ConvMessage& frmNPCScripting::selectedMessage()
{
    return EditedNpcScript.Messages[lstConvos->ListIndex() + 1];
}

// The label's visibility is itself the unsaved flag; nothing else records it.
bool frmNPCScripting::notSaved() const
{
    return !lblNotSaved->isHidden();
}

void frmNPCScripting::setNotSaved(bool on)
{
    lblNotSaved->setVisible(on);
}

void frmNPCScripting::warnNoSelection()
{
    warn(QString::fromLatin1(kNoSelection));
}

// Saves and restores quiet_ rather than clearing it, so the call keeps working inside another
// quiet section.
void frmNPCScripting::chooseQuietly(platform::OptionButton* option)
{
    const bool was = quiet_;
    quiet_ = true;
    option->setValue(true);
    quiet_ = was;
}

// The value is clamped to the bar's range: 150 on a 0..99 bar shows 99. moved is worked out from
// the clamped value before it is set.
void frmNPCScripting::showBar(platform::ScrollBar* bar, long long value)
{
    const bool was = quiet_;
    quiet_ = true;
    const bool moved = bar->value() != std::clamp<long long>(value, bar->minimum(), bar->maximum());
    bar->setValue(static_cast<int>(std::clamp<long long>(value, bar->minimum(), bar->maximum())));
    if (!moved && bar->onChange)
        bar->onChange(); // the names follow also when the value stayed
    quiet_ = was;
}

// Leaving a message with unsaved edits asks first. Cancel puts the old selection back. Yes puts
// the old selection back so that cmdSaveConvo_Click saves the old message, then selects p again.
// No drops the edits and shows p.
void frmNPCScripting::lstConvos_Click()
{
    const int p = lstConvos->ListIndex();
    // Also catches the list being set back to CurrentConvIndex, so that step does not ask again.
    if (p == CurrentConvIndex)
        return;
    if (notSaved()) {
        const auto answer =
            platform::MsgBox(QStringLiteral("Save current changes first?"), platform::MsgButtons::YesNoCancel,
                             platform::MsgIcon::None, QStringLiteral("Velmora"));
        if (answer == platform::MsgResult::Cancel) {
            lstConvos->setListIndex(CurrentConvIndex);
            return;
        }
        if (answer == platform::MsgResult::Yes) {
            lstConvos->setListIndex(CurrentConvIndex);
            cmdSaveConvo_Click();
            platform::DoEvents();
            lstConvos->setListIndex(p); // selects it again, now without the question
            return;
        }
    }
    showMessage(p);
}

// Every control is filled under quiet_ so that no handler writes back into the message. Response 1
// is selected first because the third quest tab shows it. NOT SAVED is cleared at the end, after
// quiet_ is restored.
void frmNPCScripting::showMessage(int position)
{
    const bool was = quiet_;
    quiet_ = true;
    tabOptions->setEnabled(position >= 0);
    optResNum[0]->setValue(true);
    const ConvMessage& m = EditedNpcScript.Messages[position + 1];
    // The follow-fail boxes show which quest, if any, fails when following stops.
    const bool follows = m.Action == 2 && m.ActionArg1 > 0;
    chkFollowFailQuest[0]->setValue(follows && m.ActionArg1 == m.QuestNum1 ? 1 : 0);
    // Box 1 is checked only when ActionArg1 does not match QuestNum1. With both quest numbers 4
    // and ActionArg1 4, only box 0 shows checked.
    chkFollowFailQuest[1]->setValue(follows && m.ActionArg1 != m.QuestNum1 && m.ActionArg1 == m.QuestNum2 ? 1 : 0);
    showAction(m);
    for (int r = 1; r <= ConvResponses; ++r) {
        const auto s = std::size_t(r - 1);
        txtResponseOptions[s]->setText(platform::toUnicode(m.Response[r].Text.trimmed()));
        platform::ComboBox* targets = cmbToChoices[s];
        if (targets->ListCount() > 0)
            targets->setListIndex(m.Response[r].Target > targets->ListCount() - 1 ? 0 : m.Response[r].Target);
        // A target can be picked only for a response that has text.
        targets->setEnabled(!txtResponseOptions[s]->Text().trimmed().isEmpty());
    }
    ShowGiveItem(m.GiveItem, m.GiveValue);
    ShowTakeItem(m.TakeItem, m.TakeValue);
    showBar(scrlQuestProg[0], m.QuestNum1);
    showBar(scrlQuestProgLevel[0], m.QuestLevel1);
    showBar(scrlQuestProg[1], m.QuestNum2);
    showBar(scrlQuestProgLevel[1], m.QuestLevel2);
    chkFailQuest->setValue(m.FailQuest != 0 ? 1 : 0);
    showBar(scrlQuestProg[2], m.Response[1].QuestNum);
    showBar(scrlQuestProgLevel[2], m.Response[1].QuestLevel);
    quiet_ = was;
    CurrentConvIndex = static_cast<std::int16_t>(position);
    setNotSaved(false);
}

// chooseQuietly keeps optAction_Click from running. The display routines for options 0, 2 and 3
// also write Action, but only the value it already holds.
void frmNPCScripting::showAction(const ConvMessage& m)
{
    // The option group follows the shown message's action (the display routines store the same action).
    switch (m.Action) {
    case 1:
        chooseQuietly(optAction[1]);
        showOpenShop(m.ActionValue);
        break;
    case 2:
        chooseQuietly(optAction[2]);
        ActionStartFollowSel();
        break;
    case 3:
        chooseQuietly(optAction[3]);
        ActionStopFollowSel();
        break;
    case 0:
        chooseQuietly(optAction[0]);
        ActionNoneSel();
        break;
    default:
        // No option stands for this action: none is chosen, and the action is kept until a person chooses one.
        sixOptions_->setExclusive(false);
        for (platform::OptionButton* option : optAction)
            option->setValue(false);
        sixOptions_->setExclusive(true);
        showNoAction();
        break;
    }
}

// The statement box shows the shop text and is locked. Saving the conversation stores this shown
// text as the statement.
void frmNPCScripting::showOpenShop(std::int32_t shop)
{
    frmStartFollowingSpecs->hide();
    frmStopFollowingSpecs->hide();
    lblRespAction->setText(QStringLiteral("Open Shop %1").arg(shop));
    txtStatement->setText(QStringLiteral("*Open Shop %1*").arg(shop));
    txtStatement->setEnabled(false);
}

// quiet_ is restored before the tabs are disabled. CurrentConvIndex -1 makes the next click on any
// entry show its message instead of returning early.
void frmNPCScripting::clearControls()
{
    const bool was = quiet_;
    quiet_ = true;
    txtStatement->setText(QString());
    txtStatement->setEnabled(true);
    for (std::size_t s = 0; s < ConvResponses; ++s) {
        txtResponseOptions[s]->setText(QString());
        cmbToChoices[s]->setListIndex(-1);
        cmbToChoices[s]->setEnabled(false);
    }
    frmStartFollowingSpecs->hide();
    frmStopFollowingSpecs->hide();
    lblRespAction->setText(QStringLiteral("Action"));
    quiet_ = was;
    tabOptions->setEnabled(false);
    CurrentConvIndex = -1;
    setNotSaved(false);
}

void frmNPCScripting::ShowGiveItem(std::int32_t item, std::int32_t value)
{
    lblGiveTake[0]->setText(ConvItemText(item, value));
}

void frmNPCScripting::ShowTakeItem(std::int32_t item, std::int32_t value)
{
    lblGiveTake[1]->setText(ConvItemText(item, value));
}

// Below 1 gives "none", and numbers past ItemCount give just the number. Otherwise the name is
// shown, with the value appended when the item has an amount or is type 12: item 3 with value 20
// gives "name 20".
QString ConvItemText(std::int32_t item, std::int32_t value)
{
    if (item < 1)
        return QStringLiteral("none");
    if (item > ItemCount)
        return QString::number(item);
    QString text = platform::toUnicode(Items[item].Name.trimmed());
    if (ItemHasAmount(item) || Items[item].Type == 12)
        text += QStringLiteral(" ") + QString::number(value);
    return text;
}

// Shows the stored statement again in place of any action text, and unlocks the box for editing.
void frmNPCScripting::showNoAction()
{
    frmStartFollowingSpecs->hide();
    frmStopFollowingSpecs->hide();
    txtStatement->setText(platform::toUnicode(selectedMessage().Statement.trimmed()));
    txtStatement->setEnabled(true);
    lblRespAction->setText(QStringLiteral("None"));
}

void frmNPCScripting::ActionNoneSel()
{
    showNoAction();
    selectedMessage().Action = 0;
}

// The label names the fail quest only when ActionArg1 is above 0 and a follow-fail box is checked.
void frmNPCScripting::ActionStartFollowSel()
{
    frmStartFollowingSpecs->show();
    frmStopFollowingSpecs->hide();
    txtStatement->setText(QStringLiteral("*Follow Player*"));
    txtStatement->setEnabled(false);
    const std::int32_t fails = selectedMessage().ActionArg1;
    lblRespAction->setText(fails > 0 && (chkFollowFailQuest[0]->Value() == 1 || chkFollowFailQuest[1]->Value() == 1)
                               ? QStringLiteral("Follow Player (Fail quest #%1)").arg(fails)
                               : QStringLiteral("Follow Player"));
    selectedMessage().Action = 2;
}

// ActionArg1 and ActionArg2 are shown on the NPC and map bars. showBar is quiet, so showing them
// changes nothing in the message.
void frmNPCScripting::ActionStopFollowSel()
{
    frmStartFollowingSpecs->hide();
    frmStopFollowingSpecs->show();
    txtStatement->setText(platform::toUnicode(selectedMessage().Statement.trimmed()));
    txtStatement->setEnabled(true);
    lblRespAction->setText(QStringLiteral("Stop Following"));
    ConvMessage& m = selectedMessage();
    m.Action = 3;
    showBar(scrlNpcNum, m.ActionArg1);
    showBar(scrlMapNum, m.ActionArg2);
}

// Returns the checked response number, 1-based, or 0 when none is checked.
int frmNPCScripting::GetOptResNum() const
{
    for (int i = 0; i < ConvResponses; ++i)
        if (optResNum[std::size_t(i)]->Value())
            return i + 1;
    return 0;
}

// Rebuilds the message list and every target list. Each target list starts with ">End Convo<" at
// entry 0, so a response target of 0 ends the conversation and target k is message k.
void frmNPCScripting::RefreshConvList()
{
    const bool was = quiet_;
    quiet_ = true;
    for (platform::ComboBox* targets : cmbToChoices) {
        targets->Clear();
        targets->AddItem(QStringLiteral(">End Convo<"));
    }
    lstConvos->Clear();
    const NpcScriptRecord& script = EditedNpcScript;
    for (int k = 1; k <= script.MessageCount; ++k) {
        const ConvMessage& m = script.Messages[k];
        lstConvos->AddItem(ConvListEntry(k, m));
        if (m.Action == 2 && m.ActionArg1 > 0) {
            // quiet_ is lifted for this selection only, so the click handler runs and shows the
            // message; it is set again before the next entries are added.
            quiet_ = was;
            lstConvos->setListIndex(k - 1); // shows it, follow-fail box included
            quiet_ = true;
        }
        // Every message has its entry, so entry k of a target list is always message k.
        for (platform::ComboBox* targets : cmbToChoices)
            targets->AddItem(ConvTargetEntry(k, m));
    }
    quiet_ = was;
}

// Entry k of each target list becomes the message list's text for message k, so targets show the
// saved statement.
void frmNPCScripting::refreshTargetEntries()
{
    const QString entry = lstConvos->List(lstConvos->ListIndex());
    const int k = lstConvos->ListIndex() + 1;
    for (platform::ComboBox* targets : cmbToChoices)
        targets->setList(k, entry);
}

// Writes the shown statement and response texts and targets into message p + 1 and updates its
// list line. Quest, item and action settings are already in the message. With no target chosen
// (-1), the target stored is 0, which ends the conversation.
void frmNPCScripting::cmdSaveConvo_Click()
{
    const int p = lstConvos->ListIndex();
    if (p < 0) {
        warnNoSelection();
        return;
    }
    const int k = p + 1;
    txtStatement->setText(trimmedText(txtStatement->Text()));
    lstConvos->setList(p, QString::number(k) + QStringLiteral(": ") + txtStatement->Text());
    ConvMessage& m = EditedNpcScript.Messages[k];
    ++m.Num;
    m.Statement = platform::fromUnicode(txtStatement->Text());
    for (int r = 1; r <= ConvResponses; ++r) {
        const auto s = std::size_t(r - 1);
        m.Response[r].Text = platform::fromUnicode(trimmedText(txtResponseOptions[s]->Text()));
        m.Response[r].Target = static_cast<std::uint8_t>(std::max(cmbToChoices[s]->ListIndex(), 0));
    }
    refreshTargetEntries();
    setNotSaved(false);
}

// The new message starts with default fields and the statement "New". It is added as the last
// entry of the message list and of every target list, so numbering stays aligned without a full
// refresh.
void frmNPCScripting::cmdNewConvo_Click()
{
    NpcScriptRecord& script = EditedNpcScript;
    if (lstConvos->ListCount() >= ConvMessageCap) {
        warn(QStringLiteral("A script holds at most 255 messages!"));
        return;
    }
    const int n = lstConvos->ListCount() + 1;
    script.Messages.growTo(n, ConvMessageCap);
    script.Messages[n] = ConvMessage{};
    script.Messages[n].Statement = "New";
    script.MessageCount = static_cast<std::uint8_t>(n);
    // Listed like every other message, so entry k is message k in every list.
    lstConvos->AddItem(ConvListEntry(n, script.Messages[n]));
    for (platform::ComboBox* targets : cmbToChoices)
        targets->AddItem(ConvTargetEntry(n, script.Messages[n]));
}

// The table is rebuilt without the deleted message, then every target is renumbered. With 5
// messages and message 2 deleted, messages 3 to 5 become 2 to 4; a target of 2 becomes 0 and a
// target of 4 becomes 3. The lists are then rebuilt and the selection cleared.
void frmNPCScripting::cmdDeleteConvo_Click()
{
    const int d = lstConvos->ListIndex();
    if (d < 0) {
        warnNoSelection();
        return;
    }
    NpcScriptRecord& script = EditedNpcScript;
    const int n = lstConvos->ListCount();
    const int gone = d + 1;
    Table<ConvMessage, 0> kept;
    kept.recreate(n - 1, ConvMessageCap);
    // m starts at 0, so slot 0 is copied unchanged and only message gone is skipped.
    for (int m = 0, to = 0; m <= n; ++m) {
        if (m == gone)
            continue;
        kept[to++] = script.Messages[m];
    }
    // Targets follow their messages: to the deleted one they end the conversation, above it they move down.
    for (ConvMessage& m : kept)
        for (ConvResponseSlot& r : m.Response) {
            if (r.Target == gone)
                r.Target = 0;
            else if (r.Target > gone)
                --r.Target;
        }
    script.Messages = std::move(kept);
    script.MessageCount = static_cast<std::uint8_t>(n - 1);
    setNotSaved(false);
    lstConvos->RemoveItem(d);
    RefreshConvList();
    lstConvos->setListIndex(-1);
    clearControls();
}

void frmNPCScripting::cmdHelp_Click()
{
    ShowHelpMessage("NPC Conversations",
                    "To create a new conversation 'message instance' click the new button; to delete one click the "
                    "delete button.\r\n\r\n"
                    "When you've made any changes to a specific 'message instance' including possible responses it "
                    "is important to click on the Save button before changing to another conversation message or "
                    "your changes will be lost.\r\n\r\n"
                    "For each possible response there is a drop down list where you may choose which message "
                    "instance of the conversation you would like it to lead to, or else you may choose it to end "
                    "the conversation or open a shop trade.\r\n\r\n"
                    "The Items and Quest sections is still unfinished so don't even bother trying to use that yet.",
                    this);
}

void frmNPCScripting::txtStatement_Change()
{
    if (lstConvos->ListIndex() >= 0)
        setNotSaved(true);
}

// Typing a response enables its target list once the text is not blank, and marks the message
// unsaved.
void frmNPCScripting::txtResponseOptions_Change(int index)
{
    if (lstConvos->ListIndex() < 0)
        return;
    const auto s = std::size_t(index);
    cmbToChoices[s]->setEnabled(!txtResponseOptions[s]->Text().trimmed().isEmpty());
    setNotSaved(true);
}

// A target pick marks the message unsaved only when it comes from a user on the visible form, not
// while code fills the lists or the index list is shown.
void frmNPCScripting::cmbToChoices_Click(int index)
{
    (void)index;
    if (quiet_)
        return;
    if (lstConvos->ListIndex() < 0) {
        warnNoSelection();
        return;
    }
    bool indexListShown = platform::forms::isLoaded<frmIndex>() && platform::forms::get<frmIndex>().isVisible();
    if (isVisible() && !indexListShown)
        setNotSaved(true);
}

// Picking Open Shop shows a placeholder and opens the modal shop index list. ApplyShopPick stores
// the chosen shop and clears ConvShopPickActive. If the list returns with the flag still set, no
// shop was picked and the option goes back to None.
void frmNPCScripting::optAction_Click(int index)
{
    if (quiet_)
        return;
    switch (index) {
    case 0:
        ActionNoneSel();
        break;
    case 1:
        showOpenShop(selectedMessage().ActionValue);
        lblRespAction->setText(QStringLiteral("Open Shop"));
        txtStatement->setText(QStringLiteral("*Open Shop*"));
        ConvShopPickActive = true;
        ShowIndexListModal(
            IndexKind::ConvShops, ShopCount, [](int n) { return std::string(Shops[n].Name.padded()); }, *this);
        // Closed by its own close box: as Cancel.
        if (ConvShopPickActive)
            CancelShopPick();
        break;
    case 2:
        ActionStartFollowSel();
        break;
    case 3:
        ActionStopFollowSel();
        break;
    default:
        break;
    }
}

// Stores action 1 and the shop number, and labels it; the statement box keeps its placeholder
// text.
void frmNPCScripting::ApplyShopPick(std::int32_t shop)
{
    ConvMessage& m = selectedMessage();
    m.Action = 1;
    m.ActionValue = static_cast<std::int16_t>(shop);
    lblRespAction->setText(QStringLiteral("Open Shop %1").arg(shop));
    ConvShopPickActive = false;
}

void frmNPCScripting::CancelShopPick()
{
    optAction[0]->setValue(true);
    ConvShopPickActive = false;
}

// The two boxes act as one choice: checking one clears the other, and a box whose quest number is
// 0 cannot stay checked. A checked box stores its quest in ActionArg1; clearing both stores 0.
// Clicking box 1 with QuestNum2 0 unchecks it, and if box 0 is also clear, ActionArg1 becomes 0.
void frmNPCScripting::chkFollowFailQuest_Click(int index)
{
    if (quiet_)
        return;
    const auto s = std::size_t(index);
    ConvMessage& m = selectedMessage();
    if (chkFollowFailQuest[s]->Value() == 1)
        chkFollowFailQuest[1 - s]->setValue(0);
    const std::int16_t quest = index == 0 ? m.QuestNum1 : m.QuestNum2;
    if (quest == 0)
        chkFollowFailQuest[s]->setValue(0);
    if (chkFollowFailQuest[s]->Value() == 1) {
        m.ActionArg1 = quest;
        lblRespAction->setText(QStringLiteral("Follow Player (Fail quest #%1)").arg(quest));
    } else if (chkFollowFailQuest[1 - s]->Value() == 0) {
        m.ActionArg1 = 0;
        lblRespAction->setText(QStringLiteral("Follow Player"));
    }
}

// The name and the level bar's enabled state are updated even when quiet_ is set, so showBar
// refreshes them. Quest 0 shows "none" and disables its level bar.
void frmNPCScripting::scrlQuestProg_Change(int index)
{
    const auto s = std::size_t(index);
    const int q = scrlQuestProg[s]->value();
    lblQuestProgName[s]->setText(q != 0 ? platform::toUnicode(Quests[q].Name.trimmed()) : QStringLiteral("none"));
    scrlQuestProgLevel[s]->setEnabled(q != 0);
    if (quiet_)
        return;
    ConvMessage& m = selectedMessage();
    if (index == 0)
        m.QuestNum1 = static_cast<std::int16_t>(q);
    else if (index == 1)
        m.QuestNum2 = static_cast<std::int16_t>(q);
    else if (GetOptResNum() > 0)
        m.Response[GetOptResNum()].QuestNum = static_cast<std::int16_t>(q);
}

void frmNPCScripting::scrlQuestProgLevel_Change(int index)
{
    const auto s = std::size_t(index);
    // The level bar's range 0..99 fits in the uint8 fields.
    const auto level = static_cast<std::uint8_t>(scrlQuestProgLevel[s]->value());
    if (quiet_)
        return;
    ConvMessage& m = selectedMessage();
    if (index == 0)
        m.QuestLevel1 = level;
    else if (index == 1)
        m.QuestLevel2 = level;
    else if (GetOptResNum() > 0)
        m.Response[GetOptResNum()].QuestLevel = level;
}

void frmNPCScripting::chkFailQuest_Click()
{
    if (!quiet_)
        selectedMessage().FailQuest = static_cast<std::uint8_t>(chkFailQuest->Value());
}

// Without a selected message, the choice snaps back to response 1 and a warning is shown.
// Otherwise the third quest tab shows the chosen response's quest and level.
void frmNPCScripting::optResNum_Click(int index)
{
    if (quiet_)
        return;
    if (lstConvos->ListIndex() < 0) {
        chooseQuietly(optResNum[0]);
        warnNoSelection();
        return;
    }
    const ConvResponseSlot& r = selectedMessage().Response[index + 1];
    showBar(scrlQuestProg[2], r.QuestNum);
    showBar(scrlQuestProgLevel[2], r.QuestLevel);
}

// Quest 0 opens nothing. This form is set as the requester before the quest is requested for
// editing.
void frmNPCScripting::cmdViewQuest_Click(int index)
{
    const int q = scrlQuestProg[std::size_t(index)]->value();
    if (q > 0) {
        SetQuestEditorRequester(this);
        SendEditQuest(q);
    }
}

// Writes the item and value to the give pair or the take pair, whichever option is checked; with
// neither checked, nothing changes.
void frmNPCScripting::cmdNewItem_Click()
{
    if (lstConvos->ListIndex() < 0) {
        warn(QStringLiteral("You must select a conversation index first!"));
        return;
    }
    ConvMessage& m = selectedMessage();
    if (optGiveTake[0]->Value()) {
        m.GiveItem = scrlNum->value();
        m.GiveValue = scrlValue->value();
        ShowGiveItem(m.GiveItem, m.GiveValue);
    } else if (optGiveTake[1]->Value()) {
        m.TakeItem = scrlNum->value();
        m.TakeValue = scrlValue->value();
        ShowTakeItem(m.TakeItem, m.TakeValue);
    }
}

} // namespace velmora
