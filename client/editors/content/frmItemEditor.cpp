/*
 * Builds the item editor's window in code and routes its events to the form's handlers, which call
 * the editor procedures (LoadItemIntoEditor, SaveItemFromEditor, CloseItemEditor) to move the
 * record in and out of the controls. The general fields sit at the top, with four tabs below them;
 * the Specs page holds one hidden frame per group of item types, all in the same place, so that
 * only the chosen type's frame shows. A usage-check part lies to the right of the narrow width,
 * and setWide shows it only while the window is widened. Scan results come from the server through
 * AddScanHit and SetScanProgress, which keep ScanNpcNumbers and ScanShopNumbers aligned line for
 * line with the two lists that the edit buttons read. All positions are in twips.
 */
#include "client/editors/content/frmItemEditor.h"

#include "client/core/modGameLogic.h"
#include "client/net/modEditorRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/FixedText.h"
#include "client/ui/game/modSpritePictures.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>
#include <QLocale>
#include <algorithm>

namespace velmora {

namespace {

namespace build = platform::build;
using platform::RectTw;

// The window's inside height; the usage-check part is given this height as well.
constexpr int kClientHeightTw = 7575;
constexpr int kPageWidthTw = 4830; // the inside of tabSpecs' pages
// The panels span 60 to 3000 twips down the Specs page, so the potion icon row at 3000 to 3330 and
// the soulbound frame from 3420 both fit below them.
constexpr int kPanelWidthTw = 4830;
constexpr int kPanelHeightTw = 2940;
// The general fields start clear of their captions' text ("Min Lvl" the widest) and end where they always did.
constexpr int kFieldLeftTw = 930;
// 3450 - 930 = 2520 twips, so each field ends at 3450 and the value labels, which start at 3540,
// stay clear of it.
constexpr int kFieldWidthTw = 3450 - kFieldLeftTw;
// Every panel fills the Specs page above the soulbound frame; one shows at a time.
constexpr RectTw kPanelPlace{60, 60, kPanelWidthTw - 120, kPanelHeightTw};

// A panel starts hidden: choosing the item's type shows its own.
platform::Frame* hidden(platform::Frame* panel)
{
    panel->hide();
    return panel;
}

// A panel's rows: caption, bar and the label showing its value; beside a slider the captions sit lower.
constexpr build::RowColumns kPanelRow{
    .captionLeft = 120, .captionWidth = 1290, .barLeft = 1440, .barWidth = 2460, .valueLeft = 3960, .valueWidth = 660};
constexpr build::RowColumns kPanelSliderRow = kPanelRow.withTallerBar(345, 45);

// A percentage slider as the panels use it (a large step of ten).
build::RangeOptions percentRange(int lo, int hi, int start)
{
    return {.min = lo, .max = hi, .value = start, .largeStep = 10};
}

} // namespace

// buildPanels must follow buildGeneral, because buildGeneral creates tabSpecs and passes its first
// page to buildPanels. marks.watch is called after all three builders, once every control exists.
frmItemEditor::frmItemEditor()
{
    setObjectName(QStringLiteral("frmItemEditor"));
    setCaption(QStringLiteral("Item Editor"));
    setFont(platform::designFont("Arial", 11));
    // The window opens at the narrow width, with the usage-check part outside it.
    resize(platform::tw(ItemEditorNarrowTw), platform::tw(kClientHeightTw));
    buildGeneral();
    buildPanels(tabSpecs->page(0));
    buildUsageCheck();
    marks.watch(this);
}

// Creates the name, picture, type, level and guild fields, the four tabs with their contents, and
// the buttons. It then connects their events; each lambda captures this, so the handlers run on
// this form.
void frmItemEditor::buildGeneral()
{
    lblName = build::label(this, "lblName", "Name", {120, 135, 660, 255});
    cmbName = build::dropDown(this, "cmbName", {kFieldLeftTw, 90, kFieldWidthTw, 330});
    // The name box takes typed text as well as a pick from its list: cmbName_Change handles the
    // typing and cmbName_Click handles the picking.
    cmbName->setComboStyle(platform::ComboDropDown);
    cmdScanShopNpc = build::button(this, "cmdScanShopNpc", "Shop/Npc Check", {3540, 90, 1590, 330});
    build::label(this, "lblPicCaption", "Pic", {120, 540, 660, 255});
    scrlPic =
        build::scrollBar(this, "scrlPic", {kFieldLeftTw, 540, kFieldWidthTw, 255}, {.min = 0, .max = 800, .value = 0});
    lblPic = build::label(this, "lblPic", "0", {3540, 540, 660, 255});
    // lblPic follows scrlPic's value as the bar moves.
    build::showValueIn(lblPic, scrlPic);
    picPic = build::picture(this, "picPic", {4500, 480, 480, 480});
    build::label(this, "lblTypeCaption", "Type", {120, 945, 660, 255});
    cmbType = build::dropDown(this, "cmbType", {kFieldLeftTw, 900, kFieldWidthTw, 330});
    build::label(this, "lblLevelCaption", "Min Lvl", {120, 1320, 660, 255});
    // Form_Load sets this 1 to 500 range on the bar again.
    scrlLevel = build::scrollBar(this, "scrlLevel", {kFieldLeftTw, 1320, kFieldWidthTw, 255},
                                 {.min = 1, .max = 500, .value = 1});
    lblLevel = build::label(this, "lblLevel", "1", {3540, 1320, 660, 255});
    build::showValueIn(lblLevel, scrlLevel);
    chkCarryOne = build::checkBox(this, "chkCarryOne", "Can only carry one", {120, 1650, 2400, 285});
    chkDistanceGrab = build::checkBox(this, "chkDistanceGrab", "Allow distance grab", {2580, 1650, 2460, 285});
    build::label(this, "lblGuildReqCaption", "Required Guild", {120, 2025, 1320, 255});
    cmbGuildReq = build::dropDown(this, "cmbGuildReq", {1500, 1980, 3630, 330});

    tabSpecs = new platform::TabControl(this);
    tabSpecs->setTabs(4);
    tabSpecs->setTabCaption(0, QStringLiteral("Specs"));
    tabSpecs->setTabCaption(1, QStringLiteral("Description"));
    tabSpecs->setTabCaption(2, QStringLiteral("Class Req"));
    tabSpecs->setTabCaption(3, QStringLiteral("Options"));
    build::place(tabSpecs, "tabSpecs", {90, 2400, 5070, 4620});

    QWidget* specs = tabSpecs->page(0);
    // The soulbound frame sits at the foot of the Specs page, below the area the type panels
    // share, so it shows for every type.
    fraSoulbound = build::frame(specs, "fraSoulbound", "Soulbound", {60, 3420, kPanelWidthTw - 120, 720});
    chkSoulEnabled = build::checkBox(fraSoulbound, "chkSoulEnabled", "Enabled", {120, 300, 1200, 285});
    build::label(fraSoulbound, "lblSoulType", "Type:", {1500, 330, 600, 255});
    cmbSoulType = build::dropDown(fraSoulbound, "cmbSoulType", {2160, 270, 2160, 330});

    txtDesc = build::textArea(tabSpecs->page(1), "txtDesc", {60, 60, kPageWidthTw - 120, 4080}, {.maxLength = 500});
    lstClassReq = build::listBox(tabSpecs->page(2), "lstClassReq", {60, 60, kPageWidthTw - 120, 4080});
    // With simple multi-select, each click adds or removes one class, so several classes can be
    // required at once.
    lstClassReq->setMultiSelect(platform::MultiSelectSimple);
    chkDiceRoll = build::checkBox(tabSpecs->page(3), "chkDiceRoll", "Dice roll on drop (party)", {120, 120, 3600, 285});

    chkDelete = build::checkBox(this, "chkDelete", "Delete Old", {120, 7110, 1500, 285});
    cmdOk = build::button(this, "cmdOk", "Ok", {2250, 7080, 1350, 375});
    cmdCancel = build::button(this, "cmdCancel", "Cancel", {3750, 7080, 1350, 375});
    // Ok is the default button, so Enter presses it.
    cmdOk->setDefault(true);
    // Each tick runs tmrPic_Timer, which redraws the item picture and, for some types, the buff
    // sprite.
    tmrPic = new platform::Timer(this, 50, true);
    tmrPic->setObjectName(QStringLiteral("tmrPic"));

    // onChange fires as the name is typed; onClick fires when an entry of the list is chosen,
    // which loads that item.
    cmbName->onChange = [this] { cmbName_Change(); };
    cmbName->onClick = [this] { cmbName_Click(); };
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
    chkDelete->onClick = [this] { chkDelete_Click(); };
    tmrPic->onTick = [this] { tmrPic_Timer(); };
    cmbType->onClick = [this] { cmbType_Click(); };
    cmdScanShopNpc->onClick = [this] { cmdScanShopNpc_Click(); };
}

// Builds every type panel on the Specs page. Each one is hidden at kPanelPlace, and the `row` and
// `percent` results are reused from panel to panel, each time keeping the members the editor
// needs.
void frmItemEditor::buildPanels(QWidget* page)
{
    fraEquipment = hidden(build::frame(page, "fraEquipment", "Equipment Data", kPanelPlace));
    auto row = build::valueRow(fraEquipment, kPanelRow,
                               {.captionName = "lblDurCaption",
                                .caption = "Durability",
                                .barName = "scrlDurability",
                                .valueName = "lblDurability",
                                .top = 330,
                                .range = {.min = 0, .max = 32767, .value = 1, .largeStep = 10}});
    scrlDurability = row.bar;
    lblDurability = row.value;
    row = build::valueRow(fraEquipment, kPanelRow,
                          {.captionName = "lblEquipAttr",
                           .caption = "Strength",
                           .barName = "scrlStrength",
                           .valueName = "lblStrength",
                           .top = 690,
                           .range = {.min = 0, .max = 32767, .value = 1, .largeStep = 10}});
    // Unlike Durability's caption, this caption label is kept as a member along with the bar and
    // value.
    lblEquipAttr = row.caption;
    scrlStrength = row.bar;
    lblStrength = row.value;
    auto percent = build::valueRow<platform::Slider>(fraEquipment, kPanelSliderRow,
                                                     {.captionName = "lblWepPoisonLabel",
                                                      .caption = "Poison Chance:",
                                                      .barName = "sldrWepPoison",
                                                      .valueName = "lblWepPoison",
                                                      .top = 1035,
                                                      .range = percentRange(0, 100, 0),
                                                      .valueText = build::percentText});
    // The weapon poison caption is kept too, which lets the label be reached as a member after
    // building.
    lblWepPoisonLabel = percent.caption;
    sldrWepPoison = percent.bar;
    lblWepPoison = percent.value;

    fraShield = hidden(build::frame(page, "fraShield", "Shield Data", kPanelPlace));
    row = build::valueRow(fraShield, kPanelRow,
                          {.captionName = "lblShieldDurCaption",
                           .caption = "Durability",
                           .barName = "scrlShieldDur",
                           .valueName = "lblShieldDur",
                           .top = 330,
                           .range = {.min = 0, .max = 32767, .value = 1}});
    scrlShieldDur = row.bar;
    lblShieldDur = row.value;
    percent = build::valueRow<platform::Slider>(fraShield, kPanelSliderRow,
                                                {.captionName = "lblShieldBlockText",
                                                 .caption = "Block Chance:",
                                                 .barName = "sldrShieldBlock",
                                                 .valueName = "lblShieldBlock",
                                                 .top = 690,
                                                 .range = percentRange(1, 35, 1),
                                                 .valueText = build::percentText});
    lblShieldBlockText = percent.caption;
    sldrShieldBlock = percent.bar;
    lblShieldBlock = percent.value;

    fraVitals = hidden(build::frame(page, "fraVitals", "Vitals Data", kPanelPlace));
    row = build::valueRow(fraVitals, kPanelRow,
                          {.captionName = "lblVitalModCaption",
                           .caption = "Vital Mod",
                           .barName = "scrlVitalMod",
                           .valueName = "lblVitalMod",
                           .top = 330,
                           .range = {.min = 0, .max = 32767, .value = 1, .largeStep = 100}});
    scrlVitalMod = row.bar;
    lblVitalMod = row.value;
    // The potion icon lies outside the frames, below them: vitals and poison potions both show it.
    lblPotionIcon = build::label(page, "lblPotionIcon", "Potion Icon", {120, 3045, 1290, 255});
    cmbPotionGFX = build::dropDown(page, "cmbPotionGFX", {1440, 3000, 2160, 330});
    lblPotionIcon->hide();
    cmbPotionGFX->hide();

    fraKey = hidden(build::frame(page, "fraKey", "Key Data", kPanelPlace));
    chkKeyEveryLock =
        build::checkBox(fraKey, "chkKeyEveryLock", "Opens every lock (admin only)", {120, 330, 4200, 285});

    fraSpell = hidden(build::frame(page, "fraSpell", "Spell Data", kPanelPlace));
    row = build::valueRow(fraSpell, kPanelRow,
                          {.captionName = "lblSpellCaption",
                           .caption = "Num",
                           .barName = "scrlSpell",
                           .valueName = "lblSpell",
                           .top = 330,
                           .range = {.min = 0, .max = 500, .value = 1, .largeStep = 10}});
    scrlSpell = row.bar;
    lblSpell = row.value;
    build::label(fraSpell, "lblSpellNameCaption", "Name", {120, 690, 1290, 255});
    lblSpellName = build::label(fraSpell, "lblSpellName", "", {1440, 690, 3180, 255});

    fraGuild = hidden(build::frame(page, "fraGuild", "Guild Data", kPanelPlace));
    build::label(fraGuild, "lblGuildLvlReqCaption", "Level Req:", {120, 375, 1290, 255});
    // At most five characters are accepted, and txtGuildLvlReq_KeyPress sees each key first.
    txtGuildLvlReq = build::textBox(fraGuild, "txtGuildLvlReq", {1440, 330, 1200, 330}, {.maxLength = 5});

    fraPoison = hidden(build::frame(page, "fraPoison", "Poison", kPanelPlace));
    percent = build::valueRow<platform::Slider>(fraPoison, kPanelSliderRow,
                                                {.captionName = "lblChanceCaption",
                                                 .caption = "Chance:",
                                                 .barName = "sldChance",
                                                 .valueName = "lblChance",
                                                 .top = 330,
                                                 .range = percentRange(1, 100, 100),
                                                 .valueText = build::percentText});
    sldChance = percent.bar;
    lblChance = percent.value;

    fraSpriteChange = hidden(build::frame(page, "fraSpriteChange", "Sprite Change", kPanelPlace));
    build::label(fraSpriteChange, "lblDeniedClasses", "Denied Classes:", {120, 330, 2400, 255});
    // Three drop-downs stacked 390 twips apart, with tops at 630, 1020 and 1410, named as elements
    // 0 to 2 of cmbBlockGuild.
    for (int i = 0; i < 3; ++i)
        cmbBlockGuild[std::size_t(i)] =
            build::dropDown(fraSpriteChange, {"cmbBlockGuild", i}, {120, 630 + 390 * i, 3000, 330});

    fraBomb = hidden(build::frame(page, "fraBomb", "Bomb Data", kPanelPlace));
    row = build::valueRow(fraBomb, kPanelRow,
                          {.captionName = "lblBombCaption",
                           .caption = "Max dmg",
                           .barName = "scrlBombDamage",
                           .valueName = "lblBombDamage",
                           .top = 330,
                           .range = {.min = 0, .max = 32767, .value = 1, .largeStep = 10}});
    scrlBombDamage = row.bar;
    lblBombDamage = row.value;

    // The buff pages are a tab control, not a frame, but they take the same place as the frames
    // and start hidden in the same way.
    tabBuffs = new platform::TabControl(page);
    tabBuffs->setTabs(2);
    tabBuffs->setTabCaption(0, QStringLiteral("Buffs p1"));
    tabBuffs->setTabCaption(1, QStringLiteral("Buffs p2"));
    build::place(tabBuffs, "tabBuffs", kPanelPlace);
    tabBuffs->hide();
    static constexpr std::array<const char*, 6> kBuffCaptions{"HP:", "MP:", "Str:", "Def:", "Magi:", "Spd:"};
    // Six rows 360 twips apart, with tops from 90 to 1890. Each bar runs from 0 to 19998 and
    // starts at 9999, so it can show -9999 to +9999; a bar at 10049 shows 50.
    for (int i = 0; i < 6; ++i) {
        QWidget* p1 = tabBuffs->page(0);
        const int top = 90 + 360 * i;
        build::label(p1, {"lblBuffCaption", i}, kBuffCaptions[std::size_t(i)], {120, top, 900, 255});
        scrlBuffVal[std::size_t(i)] =
            build::scrollBar(p1, {"scrlBuffVal", i}, {1080, top, 2640, 255}, {.min = 0, .max = 19998, .value = 9999});
        lblBuffValue[std::size_t(i)] = build::label(p1, {"lblBuffValue", i}, "0", {3840, top, 720, 255});
        // A buff is stored shifted by 9999, so the bar's middle is no change.
        build::showValueIn(lblBuffValue[std::size_t(i)], scrlBuffVal[std::size_t(i)],
                           [](int value) { return QString::number(value - 9999); });
    }
    QWidget* p2 = tabBuffs->page(1);
    build::label(p2, "lblBuffSpriteCaption", "Player Sprite:", {120, 120, 1260, 255});
    // Bar value 0 means no sprite. The timer draws sprite value - 1, so a bar at 5 shows and draws
    // sprite 4.
    scrlBuffSprite = build::scrollBar(p2, "scrlBuffSprite", {1440, 120, 2280, 255}, {.min = 0, .max = 500, .value = 0});
    lblBuffSprite = build::label(p2, "lblBuffSprite", "", {3840, 120, 720, 255});
    // 0 is no sprite; sprite n is n + 1 on the bar.
    build::showValueIn(lblBuffSprite, scrlBuffSprite,
                       [](int value) { return value == 0 ? QString() : QString::number(value - 1); });
    // The sprite picture starts invisible; tmrPic_Timer draws into it only for types 19 and 21.
    picBuffSprite = build::picture(p2, "picBuffSprite", {1440, 480, 480, 480}, {.visible = false});
    build::label(p2, "lblNPCHPBuff", "Show NPC HP on attack:", {120, 1140, 2040, 255});
    optNPCHPBuff[0] = build::option(p2, {"optNPCHPBuff", 0}, "No", {2220, 1125, 780, 285});
    optNPCHPBuff[1] = build::option(p2, {"optNPCHPBuff", 1}, "Yes", {3060, 1125, 780, 285});
    // "No" starts chosen, so one of the two options is always set.
    optNPCHPBuff[0]->setValue(true);

    fraPetData = hidden(build::frame(page, "fraPetData", "Pet Creation Data", kPanelPlace));
    build::label(fraPetData, "lblPetTypesCaption", "Creates pet:", {120, 375, 1290, 255});
    cmbPetTypes = build::dropDown(fraPetData, "cmbPetTypes", {1440, 330, 3180, 330});

    fraVirus = hidden(build::frame(page, "fraVirus", "Virus Data", kPanelPlace));
    cmbVirusTypes = build::dropDown(fraVirus, "cmbVirusTypes", {120, 330, 4500, 330});

    fraPetCapture = hidden(build::frame(page, "fraPetCapture", "Pet Capture Data", kPanelPlace));
    build::label(fraPetCapture, "lblPetCaptureNPCCaption", "Capture NPC:", {120, 375, 1290, 255});
    cmbPetCaptureNPC = build::dropDown(fraPetCapture, "cmbPetCaptureNPC", {1440, 330, 3180, 330});
    percent = build::valueRow<platform::Slider>(fraPetCapture, kPanelSliderRow,
                                                {.captionName = "lblPetCaptureNPCHPCaption",
                                                 .caption = "NPC HP  <",
                                                 .barName = "sldrPetCaptureNPCHP",
                                                 .valueName = "lblPetCaptureNPCHP",
                                                 .top = 735,
                                                 .range = percentRange(1, 100, 10),
                                                 .valueText = build::percentText});
    sldrPetCaptureNPCHP = percent.bar;
    lblPetCaptureNPCHP = percent.value;
    build::label(fraPetCapture, "lblPetCaptureChanceCaption", "Chance", {120, 1185, 1290, 255});
    // Bar values are tenths of a per cent, from 0 to 1000, that is 0.0% to 100.0%.
    scrlPetCaptureChance = build::scrollBar(fraPetCapture, "scrlPetCaptureChance", {1440, 1185, 2460, 255},
                                            {.min = 0, .max = 1000, .value = 0, .largeStep = 10});
    lblPetCaptureChance = build::label(fraPetCapture, "lblPetCaptureChance", "", {3960, 1185, 720, 255});
    // The chance is kept in tenths of a per cent.
    build::showValueIn(lblPetCaptureChance, scrlPetCaptureChance, [](int tenths) {
        // The whole part and the tenth are joined with the locale's decimal point; 125 shows
        // "12.5%" and 7 shows "0.7%".
        return QString::number(tenths / 10) + QLocale().decimalPoint() + QString::number(tenths % 10) +
               QLatin1Char('%');
    });
    build::label(fraPetCapture, "lblPetCaptureGive", "Give:", {120, 1575, 1290, 255});
    optPetCaptureType[0] = build::option(fraPetCapture, {"optPetCaptureType", 0}, "Pet", {1440, 1560, 900, 285});
    optPetCaptureType[1] = build::option(fraPetCapture, {"optPetCaptureType", 1}, "Item", {2400, 1560, 900, 285});
    cmbPetCaptureTypes = build::dropDown(fraPetCapture, "cmbPetCaptureTypes", {120, 1950, 4500, 330});

    fraMageWeapon = hidden(build::frame(page, "fraMageWeapon", "Mage Weapon Data", kPanelPlace));
    row = build::valueRow(fraMageWeapon, kPanelRow,
                          {.captionName = "lblMageChargeCaption",
                           .caption = "Charge",
                           .barName = "scrlMageWeaponCharge",
                           .valueName = "lblMageWeaponCharge",
                           .top = 330,
                           .range = {.min = 0, .max = 32767, .value = 1, .largeStep = 10}});
    scrlMageWeaponCharge = row.bar;
    lblMageWeaponCharge = row.value;
    row = build::valueRow(fraMageWeapon, kPanelRow,
                          {.captionName = "lblMageRangeCaption",
                           .caption = "Range",
                           .barName = "scrlMageWeaponRange",
                           .valueName = "lblMageWeaponRange",
                           .top = 690,
                           .range = {.min = 0, .max = 20, .value = 0, .largeStep = 5}});
    scrlMageWeaponRange = row.bar;
    lblMageWeaponRange = row.value;
    chkMageWeapon2Hands =
        build::checkBox(fraMageWeapon, "chkMageWeapon2Hands", "Requires 2 Hands", {120, 1050, 2400, 285});
    percent = build::valueRow<platform::Slider>(fraMageWeapon, kPanelSliderRow,
                                                {.captionName = "lblMagePowerCaption",
                                                 .caption = "Power Increase",
                                                 .barName = "sldrMageWeaponPower",
                                                 .valueName = "lblMageWeaponPower",
                                                 .top = 1410,
                                                 .range = percentRange(0, 200, 0),
                                                 .valueText = build::percentText});
    sldrMageWeaponPower = percent.bar;
    lblMageWeaponPower = percent.value;

    fraBankExpand = hidden(build::frame(page, "fraBankExpand", "Bank Expansion", kPanelPlace));
    row = build::valueRow(fraBankExpand, kPanelRow,
                          {.captionName = "lblBankSlotsCaption",
                           .caption = "Slots",
                           .barName = "scrlBankExpandSlots",
                           .valueName = "lblBankExpandSlots",
                           .top = 330,
                           .range = {.min = 1, .max = 3, .value = 1},
                           // The bar chooses an expansion level; the label shows the slots it gives.
                           .valueText = [](int level) { return QString::number(BankSlotsOfLevel(level)); }});
    scrlBankExpandSlots = row.bar;
    lblBankExpandSlots = row.value;

    fraResetStats = hidden(build::frame(page, "fraResetStats", "Reset Stats", kPanelPlace));
    optResetStats[0] = build::option(fraResetStats, {"optResetStats", 0}, "Player", {120, 330, 1200, 285});
    optResetStats[1] = build::option(fraResetStats, {"optResetStats", 1}, "Pet", {1440, 330, 1200, 285});
    // "Player" starts chosen.
    optResetStats[0]->setValue(true);

    scrlSpell->onChange = [this] { scrlSpell_Change(); };
    scrlBuffSprite->onChange = [this] { scrlBuffSprite_Change(); };
    // i is captured by value, so each option passes its own index, 0 or 1, to
    // optPetCaptureType_Click.
    for (int i = 0; i < 2; ++i)
        optPetCaptureType[std::size_t(i)]->onClick = [this, i] { optPetCaptureType_Click(i); };
    // The key arrives by reference, so the handler can change the key or swallow it before the
    // text box takes it.
    txtGuildLvlReq->onKeyPress = [this](int& key) { txtGuildLvlReq_KeyPress(key); };
}

// Builds the usage-check part from x = 5250 to 11145, 5895 twips wide and the window's full
// height. It is hidden until setWide(true) is called.
void frmItemEditor::buildUsageCheck()
{
    // The right-hand part, beyond the narrow width: shown only while the window is widened.
    const int left = ItemEditorNarrowTw;
    picNpcShopCheck =
        build::place(new QWidget(this), "picNpcShopCheck", {left, 0, ItemEditorWideTw - left, kClientHeightTw});
    picNpcShopCheck->hide();
    QWidget* p = picNpcShopCheck;
    // The close button spans 5445 to 5805 twips, inside the part's 5895 twip width.
    cmdCloseNpcShopCheck = build::button(p, "cmdCloseNpcShopCheck", "X", {5445, 60, 360, 330});
    build::label(p, "lblNpcs", "Npcs", {120, 135, 1500, 255});
    lstNpcs = build::listBox(p, "lstNpcs", {120, 450, 4560, 2700});
    cmdEditNPC = build::button(p, "cmdEditNPC", "edit", {4800, 450, 960, 375});
    pbNpcs = build::progressBar(p, "pbNpcs", {120, 3240, 5640, 270});
    build::label(p, "lblShops", "Shops", {120, 3660, 1500, 255});
    lstShops = build::listBox(p, "lstShops", {120, 3960, 4560, 2400});
    cmdEditShop = build::button(p, "cmdEditShop", "edit", {4800, 3960, 960, 375});
    pbShops = build::progressBar(p, "pbShops", {120, 6450, 5640, 270});
    cmdScan = build::button(p, "cmdScan", "Scan", {120, 7080, 1350, 375});
    // The bars' maxima are the NPC and shop counts, because AddScanHit and SetScanProgress set
    // each bar's value to the record number reached.
    pbNpcs->setMax(NpcCount);
    pbShops->setMax(ShopCount);

    cmdScan->onClick = [this] { cmdScan_Click(); };
    cmdEditNPC->onClick = [this] { cmdEditNPC_Click(); };
    cmdEditShop->onClick = [this] { cmdEditShop_Click(); };
    cmdCloseNpcShopCheck->onClick = [this] { cmdCloseNpcShopCheck_Click(); };
}

// Starts narrow and fills the type list from ItemTypeName for types 0 to ItemTypeCount - 1. A list
// index is therefore the type number itself, as in the checks for types 14, 19 and 21.
void frmItemEditor::Form_Load()
{
    setWide(false);
    QStringList types;
    for (int t = 0; t < ItemTypeCount; ++t)
        types << platform::toUnicode(ItemTypeName(t));
    cmbType->AddItems(types);
    cmbType->setListIndex(0);
    // Each buff bar is set back to the 0 to 19998 range at its 9999 midpoint, which is no change.
    for (platform::ScrollBar* bar : scrlBuffVal) {
        bar->setRange(0, 19998);
        bar->setValue(9999);
    }
    // The list index is 0 for "On Pickup" and 1 for "On Equip".
    cmbSoulType->AddItems({QStringLiteral("On Pickup"), QStringLiteral("On Equip")});
    cmbSoulType->setListIndex(0);
    scrlLevel->setRange(1, 500);
}

// Sets the window to one of its two widths and lets the usage-check part fill whatever lies right
// of its left edge. At the narrow width that remainder can be zero or negative, so it is clamped
// to 0; the part shows only when wide.
void frmItemEditor::setWide(bool wide)
{
    setWidth(wide ? ItemEditorWideTw : ItemEditorNarrowTw);
    // The panel fills what the window's frame leaves of the widened part.
    const int left = picNpcShopCheck->x();
    picNpcShopCheck->resize(std::max(width() - left, 0), height());
    picNpcShopCheck->setVisible(wide);
}

// Caps a typed name at 30 characters: pasting 35 keeps the first 30 and puts the caret after them.
void frmItemEditor::cmbName_Change()
{
    const QString text = cmbName->Text();
    if (text.size() > 30) {
        cmbName->setText(text.left(30));
        cmbName->setSelStart(30);
    }
}

void frmItemEditor::cmbName_Click()
{
    const int line = cmbName->ListIndex();
    if (line < 0 || editorIndex_ == line + 1)
        return;
    editorIndex_ = static_cast<std::int16_t>(line + 1);
    LoadItemIntoEditor();
    FillGuildRequirementList();
    marks.clear();
}

// For types 19 and 21, the buff sprite is drawn only when the bar is at 1 or more, since 0 means
// none.
void frmItemEditor::tmrPic_Timer()
{
    DrawItemEditorPicture();
    const int type = cmbType->ListIndex();
    const int s = scrlBuffSprite->value();
    if ((type == 19 || type == 21) && s >= 1)
        DrawStandingSprite(*picBuffSprite, s - 1);
}

// Opens the usage-check part with empty lists and bars at 0. The scan itself starts only on
// cmdScan.
void frmItemEditor::cmdScanShopNpc_Click()
{
    pbNpcs->setMax(NpcCount);
    pbNpcs->setValue(0);
    lstNpcs->Clear();
    pbShops->setMax(ShopCount);
    pbShops->setValue(0);
    lstShops->Clear();
    setWide(true);
}

// Asks the server to scan for the current item. ScanNpcNumbers and ScanShopNumbers are not cleared
// here; AddScanHit resizes them to the lists' lengths as the hits arrive.
void frmItemEditor::cmdScan_Click()
{
    lstNpcs->Clear();
    lstShops->Clear();
    pbNpcs->setValue(0);
    pbShops->setValue(0);
    SendStartItemScan(editorIndex_);
}

// The line must be a valid index into the number vector, so having no selection (index -1) sends
// nothing.
void frmItemEditor::cmdEditNPC_Click()
{
    const int line = lstNpcs->ListIndex();
    if (line >= 0 && std::size_t(line) < ScanNpcNumbers.size())
        SendEditNpc(ScanNpcNumbers[std::size_t(line)]);
}

void frmItemEditor::cmdEditShop_Click()
{
    const int line = lstShops->ListIndex();
    if (line >= 0 && std::size_t(line) < ScanShopNumbers.size())
        SendEditShop(ScanShopNumbers[std::size_t(line)]);
}

void frmItemEditor::cmdCloseNpcShopCheck_Click()
{
    setWide(false);
}

// Kind 0 adds to the NPC list and any other kind to the shop list. A line reads like "Npc 12:
// name", with the name's surrounding blanks trimmed, and the bar moves to the number.
void frmItemEditor::AddScanHit(int kind, std::int32_t number)
{
    platform::ListBox* list = kind == 0 ? lstNpcs : lstShops;
    platform::ProgressBar* bar = kind == 0 ? pbNpcs : pbShops;
    std::vector<std::int32_t>& numbers = kind == 0 ? ScanNpcNumbers : ScanShopNumbers;
    const std::string name = kind == 0 ? Npcs[number].Name.trimmed() : Shops[number].Name.trimmed();
    list->AddItem(QString::fromLatin1(kind == 0 ? "Npc " : "Shop ") + QString::number(number) + QStringLiteral(": ") +
                  platform::toUnicode(name));
    bar->setValue(number);
    // The numbers follow the list line for line: cut or grown to its length, the new line's number last.
    numbers.resize(std::size_t(list->ListCount()));
    numbers.back() = number;
}

// Moves only the bar, without adding a line; kind 0 moves the NPC bar and any other kind the shop
// bar.
void frmItemEditor::SetScanProgress(int kind, std::int32_t number)
{
    (kind == 0 ? pbNpcs : pbShops)->setValue(number);
}

// When type 14 is chosen, a level requirement whose text reads as 0 is refused with a message and
// the editor stays open. Otherwise the window is narrowed and the record is saved.
void frmItemEditor::cmdOk_Click()
{
    if (cmbType->ListIndex() == 14 && platform::numericValue(platform::fromUnicode(txtGuildLvlReq->Text())) == 0) {
        platform::MsgBox(QStringLiteral("Level requirement must be higher than 0!"), platform::MsgButtons::OkOnly,
                         platform::MsgIcon::Exclamation, QStringLiteral("Velmora"));
        return;
    }
    setWide(false);
    SaveItemFromEditor();
}

// Narrows the window so the usage-check part is hidden, then closes the editor without saving.
void frmItemEditor::cmdCancel_Click()
{
    setWide(false);
    CloseItemEditor();
}

// Asks for confirmation only when the box becomes checked (value 1); unchecking passes without a
// question. Any answer but Yes unchecks the box again.
void frmItemEditor::chkDelete_Click()
{
    if (chkDelete->Value() != 1)
        return;
    const QString text = QStringLiteral(
        "WARNING: This will erase currently existing instances of this item from player inventories. If you do, the "
        "moment they log in or try to use it the item will erase itself. This action can not be undone!\r\n"
        "Are you sure you wish to do this?");
    if (platform::MsgBox(text, platform::MsgButtons::YesNo, platform::MsgIcon::None, QStringLiteral("Velmora")) !=
        platform::MsgResult::Yes)
        chkDelete->setValue(0);
}

// Clamps the level to 1 to 3 and reads BankExpansionSlots at level - 1: level 0 reads index 0 and
// level 5 reads index 2.
std::int16_t BankSlotsOfLevel(int level)
{
    return BankExpansionSlots[std::size_t(std::clamp(level, 1, 3) - 1)];
}

} // namespace velmora
