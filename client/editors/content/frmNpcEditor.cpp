/*
 * Builds the NPC editor window and wires its controls to the editor's handlers. The constructor
 * fills a menu bar, a left column of name, text, sprite and stat controls, a three-page tab
 * (behaviour, item drops, spells), a two-page spawn tab and Ok/Cancel. It then hooks each event to
 * a member handler. The handlers in this file change only what is shown, enabled or captioned,
 * reading the shared Items and Npcs tables. Drop and spell rows are slot-indexed arrays whose
 * lambdas capture the slot, so one handler serves every row. marks.watch is called once every
 * control has been built.
 */
#include "client/editors/content/frmNpcEditor.h"

#include "client/records/ContentRecords.h"
#include "client/records/FixedText.h"
#include "client/ui/game/modWindowUpdaters.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>

namespace velmora {

namespace {

namespace build = platform::build;

constexpr int kClientWidthTw = 10200;
constexpr int kClientHeightTw = 7440;
// Twips from the client area's left edge; the tab control, the sprite previews and their captions
// all start here, right of the 4440-twip-wide left column.
constexpr int kRightTw = 4680;     // the left edge of the right-hand column
constexpr int kPageWidthTw = 5280; // the inside of tabMain's pages

// The left column's rows: caption, bar and the label showing its value.
constexpr build::RowColumns kStatRow{
    .captionLeft = 120, .captionWidth = 660, .barLeft = 840, .barWidth = 2940, .valueLeft = 3840, .valueWidth = 660};

} // namespace

frmNpcEditor::frmNpcEditor()
{
    setObjectName(QStringLiteral("frmNpcEditor"));
    setCaption(QStringLiteral("NPC Editor"));
    setFont(platform::designFont("Arial", 11));
    menu = new platform::MenuBar(this);
    // The pointers returned by addItem are kept so the click lambdas below can reach the items.
    mnuListMaps = &menu->addItem(QStringLiteral("mnuListMaps"), QStringLiteral("List Maps"));
    mnuOptions = &menu->addItem(QStringLiteral("mnuOptions"), QStringLiteral("Options"));
    mnuAutoGrab = &mnuOptions->addItem(QStringLiteral("mnuAutoGrab"), QStringLiteral("Disable Auto-Grab Drops"));
    mnuDeadBody = &mnuOptions->addItem(QStringLiteral("mnuDeadBody"), QStringLiteral("Leaves dead body when killed"));
    // Both options start unchecked and change only through the toggling lambdas below.
    mnuAutoGrab->setChecked(false);
    mnuDeadBody->setChecked(false);
    QWidget* area = menu->clientArea();
    // The menu bar sits above the client area, so its height is added to the 7440-twip client
    // height; the width is used as is.
    setFixedSize(platform::tw(kClientWidthTw), platform::tw(kClientHeightTw) + menu->sizeHint().height());

    // Must run before the event wiring below, because cmdAutoCalc is created inside buildOutside
    // and is dereferenced when its onClick is assigned.
    buildOutside(area);
    tabMain = new platform::TabControl(area);
    tabMain->setTabs(3);
    tabMain->setTabCaption(0, QStringLiteral("Behavior"));
    tabMain->setTabCaption(1, QStringLiteral("Item Drops"));
    tabMain->setTabCaption(2, QStringLiteral("Spells"));
    // Tab top is 1200 twips, just under the sprite previews that span 120 to 1080.
    build::place(tabMain, "tabMain", {kRightTw, 1200, 5400, 5640});
    buildBehavior(tabMain->page(0));
    buildDrops(tabMain->page(1));
    buildSpells(tabMain->page(2));
    buildSpawn(area);

    // cmdOk and cmdCancel are placed after both tab controls, below tabMain (which ends at 6840)
    // at 6960.
    cmdOk = build::button(area, "cmdOk", QStringLiteral("Ok"), {6240, 6960, 1800, 375});
    cmdCancel = build::button(area, "cmdCancel", QStringLiteral("Cancel"), {8280, 6960, 1800, 375});
    tmrSprite = new platform::Timer(this, 50, true);
    tmrSprite->setObjectName(QStringLiteral("tmrSprite"));

    mnuListMaps->onClick = [this] { mnuListMaps_Click(); };
    // Each option item flips its own check mark on click; no other code in this file reads these
    // checks.
    mnuAutoGrab->onClick = [this] { mnuAutoGrab->setChecked(!mnuAutoGrab->Checked()); };
    mnuDeadBody->onClick = [this] { mnuDeadBody->setChecked(!mnuDeadBody->Checked()); };
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
    cmdAutoCalc->onClick = [this] { cmdAutoCalc_Click(); };
    // Every tick redraws the sprite preview through DrawNpcEditorSprite.
    tmrSprite->onTick = [this] { tmrSprite_Timer(); };
    marks.watch(this);
}

void frmNpcEditor::buildOutside(QWidget* area)
{
    build::label(area, "lblNameCaption", QStringLiteral("Name"), {120, 150, 660, 255});
    // Names are capped at 20 characters and attack text at 100 by the boxes' maxLength.
    txtName = build::textBox(area, "txtName", {840, 120, 3600, 315}, {.maxLength = 20});
    build::label(area, "lblSayCaption", QStringLiteral("Say"), {120, 540, 660, 255});
    txtAttackSay = build::textBox(area, "txtAttackSay", {840, 510, 3600, 315}, {.maxLength = 100});
    // The range -1..0 is a placeholder: optSize_Click later sets the maximum, and -1 is kept as a
    // value scrlSprite_Change treats as no sprite.
    auto sprite = build::valueRow(area, kStatRow,
                                  {.captionName = "lblSpriteCaption",
                                   .caption = QStringLiteral("Sprite"),
                                   .barName = "scrlSprite",
                                   .valueName = "lblSprite",
                                   .top = 900,
                                   .range = {.min = -1, .max = 0}});
    scrlSprite = sprite.bar;
    lblSprite = sprite.value;
    optSize[0] = build::option(area, {"optSize", 0}, QStringLiteral("Small"), {840, 1230, 1200, 285});
    optSize[1] = build::option(area, {"optSize", 1}, QStringLiteral("Large"), {2160, 1230, 1200, 285});
    // Small is selected before any optSize onClick is assigned at the end of this method, so no
    // handler runs here and scrlSprite keeps its maximum of 0 until a size is clicked.
    optSize[0]->setValue(true);
    // Each stat row uses kStatRow's columns and sits 360 twips below the one before, from 1620
    // (Range) to 3060 (MAGI).
    auto range = build::valueRow(area, kStatRow,
                                 {.captionName = "lblRangeCaption",
                                  .caption = QStringLiteral("Range"),
                                  .barName = "scrlRange",
                                  .valueName = "lblRange",
                                  .top = 1620,
                                  .range = {.min = 0, .max = 255}});
    scrlRange = range.bar;
    lblRange = range.value;
    // STR, DEF, SPD and MAGI share the range 0..32767 with a large step of 10; Range alone stops
    // at 255.
    auto str = build::valueRow(area, kStatRow,
                               {.captionName = "lblSTRCaption",
                                .caption = QStringLiteral("STR"),
                                .barName = "scrlSTR",
                                .valueName = "lblSTR",
                                .top = 1980,
                                .range = {.min = 0, .max = 32767, .largeStep = 10}});
    scrlSTR = str.bar;
    lblSTR = str.value;
    auto def = build::valueRow(area, kStatRow,
                               {.captionName = "lblDEFCaption",
                                .caption = QStringLiteral("DEF"),
                                .barName = "scrlDEF",
                                .valueName = "lblDEF",
                                .top = 2340,
                                .range = {.min = 0, .max = 32767, .largeStep = 10}});
    scrlDEF = def.bar;
    lblDEF = def.value;
    auto speed = build::valueRow(area, kStatRow,
                                 {.captionName = "lblSpeedCaption",
                                  .caption = QStringLiteral("SPD"),
                                  .barName = "scrlSPEED",
                                  .valueName = "lblSpeed",
                                  .top = 2700,
                                  .range = {.min = 0, .max = 32767, .largeStep = 10}});
    scrlSPEED = speed.bar;
    lblSpeed = speed.value;
    auto magi = build::valueRow(area, kStatRow,
                                {.captionName = "lblMagiCaption",
                                 .caption = QStringLiteral("MAGI"),
                                 .barName = "scrlMAGI",
                                 .valueName = "lblMagi",
                                 .top = 3060,
                                 .range = {.min = 0, .max = 32767, .largeStep = 10}});
    scrlMAGI = magi.bar;
    lblMagi = magi.value;

    build::label(area, "lblStartHPCaption", QStringLiteral("Start HP"), {120, 3480, 1020, 255});
    lblStartHP = build::textBox(area, "lblStartHP", {1200, 3450, 1800, 315});
    build::label(area, "lblExpGivenCaption", QStringLiteral("Exp Given"), {120, 3870, 1020, 255});
    lblExpGiven = build::textBox(area, "lblExpGiven", {1200, 3840, 1800, 315});
    // The button spans both text rows (3450 to 4155) so it sits beside start HP and experience.
    cmdAutoCalc = build::button(area, "cmdAutoCalc", QStringLiteral("Calculate"), {3120, 3450, 1320, 705});
    build::label(area, "lblPoisonCaption", QStringLiteral("Poison Chance 1 out of"), {120, 4290, 1980, 255});
    txtPoisonChance = build::textBox(area, "txtPoisonChance", {2160, 4260, 1080, 315});

    build::label(area, "lblSpriteView", QStringLiteral("Sprite:"), {kRightTw, 120, 900, 255});
    picSprite = build::picture(area, "picSprite", {5640, 120, 960, 960});
    build::label(area, "lblDeathSprite", QStringLiteral("Death sprite:"), {6720, 120, 1260, 255});
    picDSprite = build::picture(area, "picDSprite", {8040, 120, 960, 960});
    for (platform::PictureBox* p : {picSprite, picDSprite})
        p->setBackColor(Qt::black);

    scrlSprite->onChange = [this] { scrlSprite_Change(); };
    for (int i = 0; i < 2; ++i)
        optSize[std::size_t(i)]->onClick = [this, i] { optSize_Click(i); };
    for (platform::TextBox* box : {lblStartHP, lblExpGiven})
        box->onKeyPress = [](int& key) { key = FilterDigitKey(static_cast<std::int16_t>(key)); };
}

void frmNpcEditor::buildBehavior(QWidget* page)
{
    build::label(page, "lblBehaviorCaption", QStringLiteral("Behavior"), {120, 150, 900, 255});
    cmbBehavior = build::dropDown(page, "cmbBehavior", {1080, 120, 2400, 330});
    // The order of these entries fixes the ListIndex values 0..4 that cmbBehavior_Click tests.
    for (const char* b : {"Attack on sight", "Attack when attacked", "Friendly", "Shop keeper", "Guard!"})
        cmbBehavior->AddItem(QString::fromLatin1(b));
    chkDefendNPCs = build::checkBox(page, "chkDefendNPCs", QStringLiteral("Defend other NPCs"), {120, 540, 2400, 285});
    chkHideAggroIcon =
        build::checkBox(page, "chkHideAggroIcon", QStringLiteral("Hide Aggro Indicator"), {2640, 540, 2520, 285});

    // picHostile and picFriendly share the same rectangle; cmbBehavior_Click shows at most one of
    // them.
    picHostile = build::place(new QWidget(page), "picHostile", {60, 900, 5160, 3660});
    chkClass = build::checkBox(picHostile, "chkClass", QStringLiteral("Attack by Class"), {60, 60, 2400, 285});
    lstClasses = build::listBox(picHostile, "lstClasses", {60, 420, 5040, 2640});
    lstClasses->setMultiSelect(1);
    build::label(picHostile, "lblNoAggro", QStringLiteral("No-aggro:"), {60, 3210, 900, 255});
    cmbNoAggroItem = build::dropDown(picHostile, "cmbNoAggroItem", {1020, 3180, 4080, 330});

    picFriendly = build::place(new QWidget(page), "picFriendly", {60, 900, 5160, 3660});
    build::label(picFriendly, "lblScript", QStringLiteral("Script"), {60, 90, 700, 255});
    cmbScript = build::dropDown(picFriendly, "cmbScript", {780, 60, 3000, 330});
    // picFriendly starts hidden so that, before any behaviour is chosen, only the hostile panel is
    // on screen.
    picFriendly->hide();

    cmbBehavior->onClick = [this] { cmbBehavior_Click(); };
}

void frmNpcEditor::buildDrops(QWidget* page)
{
    for (int i = 0; i < NpcDropSlots; ++i) {
        const auto s = std::size_t(i);
        // Each drop slot is 840 twips tall with its second row 390 below; slot 4 starts at 60 +
        // 4*840 = 3420 and its second row at 3810, clear of the note at 4320.
        const int top = 60 + i * 840;
        const int second = top + 390;
        chkItem[s] = build::checkBox(page, {"chkItem", i}, QStringLiteral("Item %1").arg(i + 1), {60, top, 960, 285});
        build::label(page, {"lblDrops", i}, QStringLiteral("Drops 1 /"), {1020, top + 15, 900, 255});
        txtChance[s] = build::textBox(page, {"txtChance", i}, {1950, top - 15, 1020, 315});
        lblItemName[s] = build::label(page, {"lblItemName", i}, QString(), {3030, top + 15, 1050, 255});
        cmdQuest[s] = build::button(page, {"cmdQuest", i}, QStringLiteral("Quest: no"), {4140, top - 30, 1080, 345});
        build::label(page, {"lblTxtNum", i}, QStringLiteral("Num"), {60, second, 420, 255});
        // Value 0 means no item; scrlNum_Change clears the name and hides the amount controls for
        // any value below 1.
        scrlNum[s] = build::scrollBar(page, {"scrlNum", i}, {480, second, 1440, 255}, {.min = 0, .max = ItemCount});
        lblNum[s] = build::label(page, {"lblNum", i}, QStringLiteral("0"), {1980, second, 480, 255});
        lblTxtVal[s] = build::label(page, {"lblTxtVal", i}, QStringLiteral("Value"), {2520, second, 540, 255});
        scrlValue[s] = build::scrollBar(page, {"scrlValue", i}, {3060, second, 1500, 255}, {.min = 0, .max = 32767});
        lblValue[s] = build::label(page, {"lblValue", i}, QStringLiteral("0"), {4620, second, 600, 255});
        // The value controls stay hidden until scrlNum_Change picks an item that takes an amount.
        for (QWidget* hidden : std::initializer_list<QWidget*>{lblTxtVal[s], scrlValue[s], lblValue[s]})
            hidden->hide();
        chkItem[s]->onClick = [this, i] { chkItem_Click(i); };
        scrlNum[s]->onChange = [this, i] { scrlNum_Change(i); };
        build::showValueIn(lblNum[s], scrlNum[s]);
        build::showValueIn(lblValue[s], scrlValue[s]);
        cmdQuest[s]->onClick = [this, i] { cmdQuest_Click(i); };
    }
    auto* note =
        build::label(page, "lblDropNote",
                     QStringLiteral("Multiple items with a 1/1 drop chance will be randomly selected. Items with "
                                    "rarer drop are checked first."),
                     {60, 4320, kPageWidthTw - 120, 600});
    note->setWordWrap(true);
}

void frmNpcEditor::buildSpells(QWidget* page)
{
    chkCastsSpells = build::checkBox(page, "chkCastsSpells", QStringLiteral("Can Cast Spells"), {60, 60, 2400, 285});
    chkHealOther = build::checkBox(page, "chkHealOther", QStringLiteral("Heals other NPCs"), {2580, 60, 2580, 285});
    build::label(page, "lblSpellColumn", QStringLiteral("Spell"), {60, 480, 2700, 255});
    build::label(page, "lblChanceColumn", QStringLiteral("Chance (1 / #)"), {2880, 480, 1320, 255});
    auto* dist = build::label(page, "lblDistColumn", QStringLiteral("Dist"), {4320, 480, 900, 255});
    dist->setToolTip(QStringLiteral("Minimum Distance to Target"));
    // Spell rows are 420 twips apart from 810, so slot 4 sits at 2490, above the note at 3000.
    for (int k = 0; k < NpcSpellSlots; ++k) {
        const auto s = std::size_t(k);
        const int top = 810 + k * 420;
        cmbSpell[s] = build::dropDown(page, {"cmbSpell", k}, {60, top, 2700, 330});
        txtSpellChance[s] = build::textBox(page, {"txtSpellChance", k}, {2880, top, 1320, 330});
        txtSpellDist[s] = build::textBox(page, {"txtSpellDist", k}, {4320, top, 900, 330});
        txtSpellDist[s]->setToolTip(QStringLiteral("Minimum Distance to Target"));
    }
    auto* note =
        build::label(page, "lblSpellNote",
                     QStringLiteral("Note: Target must be between the spell distance and the NPC's range to cast."),
                     {60, 3000, kPageWidthTw - 120, 600});
    note->setWordWrap(true);
    chkCastsSpells->onClick = [this] { chkCastsSpells_Click(); };
}

void frmNpcEditor::buildSpawn(QWidget* area)
{
    tabSpawn = new platform::TabControl(area);
    tabSpawn->setTabs(2);
    tabSpawn->setTabCaption(0, QStringLiteral("Visible Time"));
    tabSpawn->setTabCaption(1, QStringLiteral("Spawn Info"));
    build::place(tabSpawn, "tabSpawn", {120, 4680, 4440, 2655});
    QWidget* visible = tabSpawn->page(0);
    build::label(visible, "lblVisTime", QStringLiteral("Do not spawn during:"), {120, 120, 3000, 255});
    // Option index 0 is the default and is selected after the loop; the three options stack 330
    // twips apart.
    const char* times[] = {"Always visible (default)", "Day", "Night"};
    for (int i = 0; i < 3; ++i)
        optVisTime[std::size_t(i)] =
            build::option(visible, {"optVisTime", i}, QString::fromLatin1(times[i]), {240, 450 + 330 * i, 3600, 285});
    optVisTime[0]->setValue(true);
    QWidget* spawn = tabSpawn->page(1);
    build::label(spawn, "lblSpawnTime", QStringLiteral("Spawn Rate (in seconds)"), {120, 120, 2400, 255});
    txtSpawnTime = build::textBox(spawn, "txtSpawnTime", {120, 420, 1500, 315});
    cmbSpawnRateType = build::dropDown(spawn, "cmbSpawnRateType", {1740, 420, 1500, 330});
    chkSpawnOneOnly =
        build::checkBox(spawn, "chkSpawnOneOnly", QStringLiteral("Spawn Only One (random map)"), {120, 840, 3600, 285});
    // Starts empty; chkSpawnOneOnly_Click fills it.
    lblSpawnOneCurrent = build::label(spawn, "lblSpawnOneCurrent", QString(), {120, 1200, 3600, 255});
    chkSpawnOneOnly->onClick = [this] { chkSpawnOneOnly_Click(); };
}

void frmNpcEditor::cmbBehavior_Click()
{
    // With ListIndex 0 or 4 the hostile panel shows; with 2 or 3 the friendly panel shows; with 1
    // neither shows. A ListIndex of -1 hides picHostile and shows picFriendly.
    const int b = cmbBehavior->ListIndex();
    picHostile->setVisible(b == 0 || b == 4);
    picFriendly->setVisible(b != 0 && b != 4 && b != 1);
}

void frmNpcEditor::scrlSprite_Change()
{
    // Only -1 clears the picture here; other values are left for the timer's redraw.
    if (scrlSprite->value() == -1)
        picSprite->Cls();
}

void frmNpcEditor::optSize_Click(int index)
{
    // Large sprites are capped at LargeSpriteCap (50), small ones at SpriteCount. Both previews
    // are cleared so no frame drawn at the old size stays on screen.
    scrlSprite->setMaximum(index == 1 ? LargeSpriteCap : SpriteCount);
    picSprite->Cls();
    picDSprite->Cls();
}

void frmNpcEditor::chkItem_Click(int slot)
{
    const auto s = std::size_t(slot);
    // Only a value of exactly 1 counts as checked; any other value disables the slot's chance,
    // item and value controls.
    const bool on = chkItem[s]->Value() == 1;
    // The item name label and the quest button stay enabled whatever the check shows.
    for (QWidget* w : std::initializer_list<QWidget*>{txtChance[s], scrlNum[s], scrlValue[s]})
        w->setEnabled(on);
}

void frmNpcEditor::scrlNum_Change(int slot)
{
    const auto s = std::size_t(slot);
    const int item = scrlNum[s]->value();
    // The value caption, bar and label are shown or hidden together as one group.
    const auto amount = {static_cast<QWidget*>(lblTxtVal[s]), static_cast<QWidget*>(scrlValue[s]),
                         static_cast<QWidget*>(lblValue[s])};
    if (item < 1) {
        lblItemName[s]->setText(QString());
        for (QWidget* w : amount)
            w->hide();
        return;
    }
    // Items is indexed by item number 1..ItemCount, matching scrlNum's range.
    lblItemName[s]->setText(platform::toUnicode(Items[item].Name.trimmed()));
    // Items of type 12 get a value maximum of 32767; other items for which ItemHasAmount is true
    // get 32; any other item hides the value controls.
    const bool currency = Items[item].Type == 12;
    if (currency || ItemHasAmount(item)) {
        for (QWidget* w : amount)
            w->show();
        scrlValue[s]->setMaximum(currency ? 32767 : 32);
    } else {
        for (QWidget* w : amount)
            w->hide();
    }
}

void frmNpcEditor::chkCastsSpells_Click()
{
    for (platform::ComboBox* list : cmbSpell)
        list->setEnabled(chkCastsSpells->Value() == 1);
}

void frmNpcEditor::chkSpawnOneOnly_Click()
{
    // Reads the stored record, not the controls, so the current map appears only when both the
    // check box and the stored SpawnOneOnly equal 1; ticking the box for an NPC not yet stored as
    // spawn-one shows nothing.
    const NpcRecord& r = Npcs[GetEditorIndex()];
    lblSpawnOneCurrent->setText(chkSpawnOneOnly->Value() == 1 && r.SpawnOneOnly == 1
                                    ? QStringLiteral("Current map: %1").arg(r.SpawnOneMap)
                                    : QString());
}

void frmNpcEditor::showDropQuest(int slot, std::int16_t quest)
{
    // Any quest number below 1, zero or negative, reads as no link.
    cmdQuest[std::size_t(slot)]->setText(quest < 1 ? QStringLiteral("Quest: no") : QStringLiteral("Quest: yes"));
}

void frmNpcEditor::tmrSprite_Timer()
{
    // Runs on every tick of tmrSprite; the timer has no other work.
    DrawNpcEditorSprite();
}

} // namespace velmora
