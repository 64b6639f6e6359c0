#include "client/editors/content/frmItemEditor.h"

#include "client/editors/content/ContentEditorControls.h"
#include "client/net/modEditorRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/FixedText.h"
#include "client/ui/game/modSpritePictures.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>
#include <algorithm>

namespace velmora {

namespace {

using platform::placeTw;

constexpr int kClientHeightTw = 7575;
constexpr int kPageWidthTw = 4830; // the inside of tabSpecs' pages
constexpr int kPanelWidthTw = 4830;
constexpr int kPanelHeightTw = 2940;
// The general fields start clear of their captions' text ("Min Lvl" the widest) and end where they always did.
constexpr int kFieldLeftTw = 930;
constexpr int kFieldWidthTw = 3450 - kFieldLeftTw;

template <class T> T* named(T* control, const char* name, int index = -1)
{
    control->setObjectName(QString::fromLatin1(name));
    if (index >= 0)
        control->setProperty("index", index);
    return control;
}

using editorui::button;
using editorui::check;
using editorui::dropDown;
using editorui::label;
using editorui::option;
using editorui::scroller;
using editorui::slider;

platform::Frame* panel(QWidget* page, const char* name, const char* caption)
{
    auto* f = named(new platform::Frame(QString::fromLatin1(caption), page), name);
    placeTw(f, 60, 60, kPanelWidthTw - 120, kPanelHeightTw);
    f->hide();
    return f;
}

// A row of a panel: caption, scroller and the label showing its value.
struct ScrollRow {
    platform::ScrollBar* bar;
    QLabel* value;
};

ScrollRow scrollRow(QWidget* parent, const char* captionName, const char* caption, const char* barName,
                    const char* valueName, int t, int lo, int hi, int start, int largeStep = 1)
{
    label(parent, captionName, caption, 120, t, 1290);
    auto* bar = scroller(parent, barName, 1440, t, 2460, lo, hi, start, largeStep);
    auto* value = label(parent, valueName, "", 3960, t, 660);
    value->setText(QString::number(start));
    return {bar, value};
}

} // namespace

frmItemEditor::frmItemEditor()
{
    setObjectName(QStringLiteral("frmItemEditor"));
    setCaption(QStringLiteral("Item Editor"));
    setFont(platform::designFont("Arial", 11));
    resize(platform::tw(ItemEditorNarrowTw), platform::tw(kClientHeightTw));
    buildGeneral();
    buildPanels(tabSpecs->page(0));
    buildUsageCheck();
    marks.watch(this);
}

void frmItemEditor::buildGeneral()
{
    lblName = label(this, "lblName", "Name", 120, 135, 660);
    cmbName = dropDown(this, "cmbName", kFieldLeftTw, 90, kFieldWidthTw);
    cmbName->setComboStyle(platform::ComboDropDown);
    cmdScanShopNpc = button(this, "cmdScanShopNpc", "Shop/Npc Check", 3540, 90, 1590, 330);
    label(this, "lblPicCaption", "Pic", 120, 540, 660);
    scrlPic = scroller(this, "scrlPic", kFieldLeftTw, 540, kFieldWidthTw, 0, 800, 0);
    lblPic = label(this, "lblPic", "0", 3540, 540, 660);
    picPic = named(new platform::PictureBox(this), "picPic");
    placeTw(picPic, 4500, 480, 480, 480);
    label(this, "lblTypeCaption", "Type", 120, 945, 660);
    cmbType = dropDown(this, "cmbType", kFieldLeftTw, 900, kFieldWidthTw);
    label(this, "lblLevelCaption", "Min Lvl", 120, 1320, 660);
    scrlLevel = scroller(this, "scrlLevel", kFieldLeftTw, 1320, kFieldWidthTw, 1, 500, 1);
    lblLevel = label(this, "lblLevel", "1", 3540, 1320, 660);
    chkCarryOne = check(this, "chkCarryOne", "Can only carry one", 120, 1650, 2400);
    chkDistanceGrab = check(this, "chkDistanceGrab", "Allow distance grab", 2580, 1650, 2460);
    label(this, "lblGuildReqCaption", "Required Guild", 120, 2025, 1320);
    cmbGuildReq = dropDown(this, "cmbGuildReq", 1500, 1980, 3630);

    tabSpecs = named(new platform::TabControl(this), "tabSpecs");
    tabSpecs->setTabs(4);
    tabSpecs->setTabCaption(0, QStringLiteral("Specs"));
    tabSpecs->setTabCaption(1, QStringLiteral("Description"));
    tabSpecs->setTabCaption(2, QStringLiteral("Class Req"));
    tabSpecs->setTabCaption(3, QStringLiteral("Options"));
    placeTw(tabSpecs, 90, 2400, 5070, 4620);

    QWidget* specs = tabSpecs->page(0);
    fraSoulbound = named(new platform::Frame(QStringLiteral("Soulbound"), specs), "fraSoulbound");
    placeTw(fraSoulbound, 60, 3420, kPanelWidthTw - 120, 720);
    chkSoulEnabled = check(fraSoulbound, "chkSoulEnabled", "Enabled", 120, 300, 1200);
    label(fraSoulbound, "lblSoulType", "Type:", 1500, 330, 600);
    cmbSoulType = dropDown(fraSoulbound, "cmbSoulType", 2160, 270, 2160);

    txtDesc = named(new platform::MultiLineTextBox(tabSpecs->page(1)), "txtDesc");
    txtDesc->setScrollBars(platform::ScrollVertical);
    txtDesc->setMaxLength(500);
    placeTw(txtDesc, 60, 60, kPageWidthTw - 120, 4080);
    lstClassReq = named(new platform::ListBox(tabSpecs->page(2)), "lstClassReq");
    lstClassReq->setMultiSelect(platform::MultiSelectSimple);
    placeTw(lstClassReq, 60, 60, kPageWidthTw - 120, 4080);
    chkDiceRoll = check(tabSpecs->page(3), "chkDiceRoll", "Dice roll on drop (party)", 120, 120, 3600);

    chkDelete = check(this, "chkDelete", "Delete Old", 120, 7110, 1500);
    cmdOk = button(this, "cmdOk", "Ok", 2250, 7080, 1350);
    cmdCancel = button(this, "cmdCancel", "Cancel", 3750, 7080, 1350);
    cmdOk->setDefault(true);
    tmrPic = new platform::Timer(this, 50, true);
    tmrPic->setObjectName(QStringLiteral("tmrPic"));

    cmbName->onChange = [this] { cmbName_Change(); };
    cmbName->onClick = [this] { cmbName_Click(); };
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
    chkDelete->onClick = [this] { chkDelete_Click(); };
    scrlPic->onChange = [this] { scrlPic_Change(); };
    scrlLevel->onChange = [this] { scrlLevel_Change(); };
    tmrPic->onTick = [this] { tmrPic_Timer(); };
    cmbType->onClick = [this] { cmbType_Click(); };
    cmdScanShopNpc->onClick = [this] { cmdScanShopNpc_Click(); };
}

void frmItemEditor::buildPanels(QWidget* page)
{
    fraEquipment = panel(page, "fraEquipment", "Equipment Data");
    auto row = scrollRow(fraEquipment, "lblDurCaption", "Durability", "scrlDurability", "lblDurability", 330, 0, 32767,
                         1, 10);
    scrlDurability = row.bar;
    lblDurability = row.value;
    scrlStrength = scroller(fraEquipment, "scrlStrength", 1440, 690, 2460, 0, 32767, 1, 10);
    lblEquipAttr = label(fraEquipment, "lblEquipAttr", "Strength", 120, 690, 1290);
    lblStrength = label(fraEquipment, "lblStrength", "1", 3960, 690, 660);
    lblWepPoisonLabel = label(fraEquipment, "lblWepPoisonLabel", "Poison Chance:", 120, 1080, 1290);
    sldrWepPoison = slider(fraEquipment, "sldrWepPoison", 1440, 1035, 2460, 0, 100, 0);
    lblWepPoison = label(fraEquipment, "lblWepPoison", "0%", 3960, 1080, 660);

    fraShield = panel(page, "fraShield", "Shield Data");
    row = scrollRow(fraShield, "lblShieldDurCaption", "Durability", "scrlShieldDur", "lblShieldDur", 330, 0, 32767, 1);
    scrlShieldDur = row.bar;
    lblShieldDur = row.value;
    lblShieldBlockText = label(fraShield, "lblShieldBlockText", "Block Chance:", 120, 735, 1290);
    sldrShieldBlock = slider(fraShield, "sldrShieldBlock", 1440, 690, 2460, 1, 35, 1);
    lblShieldBlock = label(fraShield, "lblShieldBlock", "1%", 3960, 735, 660);

    fraVitals = panel(page, "fraVitals", "Vitals Data");
    row = scrollRow(fraVitals, "lblVitalModCaption", "Vital Mod", "scrlVitalMod", "lblVitalMod", 330, 0, 32767, 1, 100);
    scrlVitalMod = row.bar;
    lblVitalMod = row.value;
    // The potion icon lies outside the frames, below them: vitals and poison potions both show it.
    lblPotionIcon = label(page, "lblPotionIcon", "Potion Icon", 120, 3045, 1290);
    cmbPotionGFX = dropDown(page, "cmbPotionGFX", 1440, 3000, 2160);
    lblPotionIcon->hide();
    cmbPotionGFX->hide();

    fraKey = panel(page, "fraKey", "Key Data");
    chkKeyEveryLock = check(fraKey, "chkKeyEveryLock", "Opens every lock (admin only)", 120, 330, 4200);

    fraSpell = panel(page, "fraSpell", "Spell Data");
    row = scrollRow(fraSpell, "lblSpellCaption", "Num", "scrlSpell", "lblSpell", 330, 0, 500, 1, 10);
    scrlSpell = row.bar;
    lblSpell = row.value;
    label(fraSpell, "lblSpellNameCaption", "Name", 120, 690, 1290);
    lblSpellName = label(fraSpell, "lblSpellName", "", 1440, 690, 3180);

    fraGuild = panel(page, "fraGuild", "Guild Data");
    label(fraGuild, "lblGuildLvlReqCaption", "Level Req:", 120, 375, 1290);
    txtGuildLvlReq = named(new platform::TextBox(fraGuild), "txtGuildLvlReq");
    txtGuildLvlReq->setMaxLength(5);
    placeTw(txtGuildLvlReq, 1440, 330, 1200, 330);

    fraPoison = panel(page, "fraPoison", "Poison");
    label(fraPoison, "lblChanceCaption", "Chance:", 120, 375, 1290);
    sldChance = slider(fraPoison, "sldChance", 1440, 330, 2460, 1, 100, 100);
    lblChance = label(fraPoison, "lblChance", "100%", 3960, 375, 660);

    fraSpriteChange = panel(page, "fraSpriteChange", "Sprite Change");
    label(fraSpriteChange, "lblDeniedClasses", "Denied Classes:", 120, 330, 2400);
    for (int i = 0; i < 3; ++i)
        cmbBlockGuild[std::size_t(i)] = dropDown(fraSpriteChange, "cmbBlockGuild", 120, 630 + 390 * i, 3000, i);

    fraBomb = panel(page, "fraBomb", "Bomb Data");
    row = scrollRow(fraBomb, "lblBombCaption", "Max dmg", "scrlBombDamage", "lblBombDamage", 330, 0, 32767, 1, 10);
    scrlBombDamage = row.bar;
    lblBombDamage = row.value;

    tabBuffs = named(new platform::TabControl(page), "tabBuffs");
    tabBuffs->setTabs(2);
    tabBuffs->setTabCaption(0, QStringLiteral("Buffs p1"));
    tabBuffs->setTabCaption(1, QStringLiteral("Buffs p2"));
    placeTw(tabBuffs, 60, 60, kPanelWidthTw - 120, kPanelHeightTw);
    tabBuffs->hide();
    static constexpr std::array<const char*, 6> kBuffCaptions{"HP:", "MP:", "Str:", "Def:", "Magi:", "Spd:"};
    for (int i = 0; i < 6; ++i) {
        QWidget* p1 = tabBuffs->page(0);
        const int top = 90 + 360 * i;
        named(label(p1, "lblBuffCaption", kBuffCaptions[std::size_t(i)], 120, top, 900), "lblBuffCaption", i);
        scrlBuffVal[std::size_t(i)] = named(scroller(p1, "scrlBuffVal", 1080, top, 2640, 0, 19998, 9999), "scrlBuffVal", i);
        lblBuffValue[std::size_t(i)] = named(label(p1, "lblBuffValue", "0", 3840, top, 720), "lblBuffValue", i);
        scrlBuffVal[std::size_t(i)]->onChange = [this, i] { scrlBuffVal_Change(i); };
    }
    QWidget* p2 = tabBuffs->page(1);
    label(p2, "lblBuffSpriteCaption", "Player Sprite:", 120, 120, 1260);
    scrlBuffSprite = scroller(p2, "scrlBuffSprite", 1440, 120, 2280, 0, 500, 0);
    lblBuffSprite = label(p2, "lblBuffSprite", "", 3840, 120, 720);
    picBuffSprite = named(new platform::PictureBox(p2), "picBuffSprite");
    placeTw(picBuffSprite, 1440, 480, 480, 480);
    picBuffSprite->hide();
    label(p2, "lblNPCHPBuff", "Show NPC HP on attack:", 120, 1140, 2040);
    optNPCHPBuff[0] = option(p2, "optNPCHPBuff", 0, "No", 2220, 1125, 780);
    optNPCHPBuff[1] = option(p2, "optNPCHPBuff", 1, "Yes", 3060, 1125, 780);
    optNPCHPBuff[0]->setValue(true);

    fraPetData = panel(page, "fraPetData", "Pet Creation Data");
    label(fraPetData, "lblPetTypesCaption", "Creates pet:", 120, 375, 1290);
    cmbPetTypes = dropDown(fraPetData, "cmbPetTypes", 1440, 330, 3180);

    fraVirus = panel(page, "fraVirus", "Virus Data");
    cmbVirusTypes = dropDown(fraVirus, "cmbVirusTypes", 120, 330, 4500);

    fraPetCapture = panel(page, "fraPetCapture", "Pet Capture Data");
    label(fraPetCapture, "lblPetCaptureNPCCaption", "Capture NPC:", 120, 375, 1290);
    cmbPetCaptureNPC = dropDown(fraPetCapture, "cmbPetCaptureNPC", 1440, 330, 3180);
    label(fraPetCapture, "lblPetCaptureNPCHPCaption", "NPC HP  <", 120, 780, 1290);
    sldrPetCaptureNPCHP = slider(fraPetCapture, "sldrPetCaptureNPCHP", 1440, 735, 2460, 1, 100, 10);
    lblPetCaptureNPCHP = label(fraPetCapture, "lblPetCaptureNPCHP", "10%", 3960, 780, 660);
    label(fraPetCapture, "lblPetCaptureChanceCaption", "Chance", 120, 1185, 1290);
    scrlPetCaptureChance = scroller(fraPetCapture, "scrlPetCaptureChance", 1440, 1185, 2460, 0, 1000, 0, 10);
    lblPetCaptureChance = label(fraPetCapture, "lblPetCaptureChance", "", 3960, 1185, 720);
    label(fraPetCapture, "lblPetCaptureGive", "Give:", 120, 1575, 1290);
    optPetCaptureType[0] = option(fraPetCapture, "optPetCaptureType", 0, "Pet", 1440, 1560, 900);
    optPetCaptureType[1] = option(fraPetCapture, "optPetCaptureType", 1, "Item", 2400, 1560, 900);
    cmbPetCaptureTypes = dropDown(fraPetCapture, "cmbPetCaptureTypes", 120, 1950, 4500);

    fraMageWeapon = panel(page, "fraMageWeapon", "Mage Weapon Data");
    row = scrollRow(fraMageWeapon, "lblMageChargeCaption", "Charge", "scrlMageWeaponCharge", "lblMageWeaponCharge", 330,
                    0, 32767, 1, 10);
    scrlMageWeaponCharge = row.bar;
    lblMageWeaponCharge = row.value;
    row = scrollRow(fraMageWeapon, "lblMageRangeCaption", "Range", "scrlMageWeaponRange", "lblMageWeaponRange", 690, 0,
                    20, 0, 5);
    scrlMageWeaponRange = row.bar;
    lblMageWeaponRange = row.value;
    chkMageWeapon2Hands = check(fraMageWeapon, "chkMageWeapon2Hands", "Requires 2 Hands", 120, 1050, 2400);
    label(fraMageWeapon, "lblMagePowerCaption", "Power Increase", 120, 1455, 1290);
    sldrMageWeaponPower = slider(fraMageWeapon, "sldrMageWeaponPower", 1440, 1410, 2460, 0, 200, 0);
    lblMageWeaponPower = label(fraMageWeapon, "lblMageWeaponPower", "0%", 3960, 1455, 660);

    fraBankExpand = panel(page, "fraBankExpand", "Bank Expansion");
    row = scrollRow(fraBankExpand, "lblBankSlotsCaption", "Slots", "scrlBankExpandSlots", "lblBankExpandSlots", 330, 1,
                    3, 1);
    scrlBankExpandSlots = row.bar;
    lblBankExpandSlots = row.value;

    fraResetStats = panel(page, "fraResetStats", "Reset Stats");
    optResetStats[0] = option(fraResetStats, "optResetStats", 0, "Player", 120, 330, 1200);
    optResetStats[1] = option(fraResetStats, "optResetStats", 1, "Pet", 1440, 330, 1200);
    optResetStats[0]->setValue(true);

    const auto percent = [](QLabel* l, const QAbstractSlider* s) {
        l->setText(QString::number(s->value()) + QLatin1Char('%'));
    };
    const auto number = [](QLabel* l, const QAbstractSlider* s) { l->setText(QString::number(s->value())); };
    scrlDurability->onChange = [=, this] { number(lblDurability, scrlDurability); };
    scrlStrength->onChange = [=, this] { number(lblStrength, scrlStrength); };
    sldrWepPoison->onChange = [=, this] { percent(lblWepPoison, sldrWepPoison); };
    scrlShieldDur->onChange = [=, this] { number(lblShieldDur, scrlShieldDur); };
    sldrShieldBlock->onChange = [=, this] { percent(lblShieldBlock, sldrShieldBlock); };
    scrlVitalMod->onChange = [=, this] { number(lblVitalMod, scrlVitalMod); };
    sldChance->onChange = [=, this] { percent(lblChance, sldChance); };
    scrlBombDamage->onChange = [=, this] { number(lblBombDamage, scrlBombDamage); };
    sldrPetCaptureNPCHP->onChange = [=, this] { percent(lblPetCaptureNPCHP, sldrPetCaptureNPCHP); };
    scrlMageWeaponCharge->onChange = [=, this] { number(lblMageWeaponCharge, scrlMageWeaponCharge); };
    scrlMageWeaponRange->onChange = [=, this] { number(lblMageWeaponRange, scrlMageWeaponRange); };
    sldrMageWeaponPower->onChange = [=, this] { percent(lblMageWeaponPower, sldrMageWeaponPower); };
    scrlSpell->onChange = [this] { scrlSpell_Change(); };
    scrlBuffSprite->onChange = [this] { scrlBuffSprite_Change(); };
    scrlBankExpandSlots->onChange = [this] { scrlBankExpandSlots_Change(); };
    scrlBankExpandSlots->onScroll = [this] { scrlBankExpandSlots_Change(); };
    scrlPetCaptureChance->onChange = [this] { scrlPetCaptureChance_Change(); };
    scrlPetCaptureChance->onScroll = [this] { scrlPetCaptureChance_Change(); };
    for (int i = 0; i < 2; ++i)
        optPetCaptureType[std::size_t(i)]->onClick = [this, i] { optPetCaptureType_Click(i); };
    txtGuildLvlReq->onKeyPress = [this](int& key) { txtGuildLvlReq_KeyPress(key); };
    scrlPetCaptureChance_Change();
    scrlBankExpandSlots_Change();
}

void frmItemEditor::buildUsageCheck()
{
    // The right-hand part, beyond the narrow width: shown only while the window is widened.
    picNpcShopCheck = named(new QWidget(this), "picNpcShopCheck");
    const int left = ItemEditorNarrowTw;
    placeTw(picNpcShopCheck, left, 0, ItemEditorWideTw - left, kClientHeightTw);
    picNpcShopCheck->hide();
    QWidget* p = picNpcShopCheck;
    cmdCloseNpcShopCheck = button(p, "cmdCloseNpcShopCheck", "X", 5445, 60, 360, 330);
    label(p, "lblNpcs", "Npcs", 120, 135, 1500);
    lstNpcs = named(new platform::ListBox(p), "lstNpcs");
    placeTw(lstNpcs, 120, 450, 4560, 2700);
    cmdEditNPC = button(p, "cmdEditNPC", "edit", 4800, 450, 960);
    pbNpcs = named(new platform::ProgressBar(p), "pbNpcs");
    placeTw(pbNpcs, 120, 3240, 5640, 270);
    label(p, "lblShops", "Shops", 120, 3660, 1500);
    lstShops = named(new platform::ListBox(p), "lstShops");
    placeTw(lstShops, 120, 3960, 4560, 2400);
    cmdEditShop = button(p, "cmdEditShop", "edit", 4800, 3960, 960);
    pbShops = named(new platform::ProgressBar(p), "pbShops");
    placeTw(pbShops, 120, 6450, 5640, 270);
    cmdScan = button(p, "cmdScan", "Scan", 120, 7080, 1350);
    pbNpcs->setMax(NpcCount);
    pbShops->setMax(ShopCount);

    cmdScan->onClick = [this] { cmdScan_Click(); };
    cmdEditNPC->onClick = [this] { cmdEditNPC_Click(); };
    cmdEditShop->onClick = [this] { cmdEditShop_Click(); };
    cmdCloseNpcShopCheck->onClick = [this] { cmdCloseNpcShopCheck_Click(); };
}

void frmItemEditor::Form_Load()
{
    setWide(false);
    QStringList types;
    for (int t = 0; t < ItemTypeCount; ++t)
        types << platform::toUnicode(ItemTypeName(t));
    cmbType->AddItems(types);
    cmbType->setListIndex(0);
    for (platform::ScrollBar* bar : scrlBuffVal) {
        bar->setRange(0, 19998);
        bar->setValue(9999);
    }
    cmbSoulType->AddItems({QStringLiteral("On Pickup"), QStringLiteral("On Equip")});
    cmbSoulType->setListIndex(0);
    scrlLevel->setRange(1, 500);
}

void frmItemEditor::setWide(bool wide)
{
    setWidth(wide ? ItemEditorWideTw : ItemEditorNarrowTw);
    // The panel fills what the window's frame leaves of the widened part.
    const int left = picNpcShopCheck->x();
    picNpcShopCheck->resize(std::max(width() - left, 0), height());
    picNpcShopCheck->setVisible(wide);
}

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

void frmItemEditor::scrlPic_Change()
{
    lblPic->setText(QString::number(scrlPic->value()));
}

void frmItemEditor::scrlLevel_Change()
{
    lblLevel->setText(QString::number(scrlLevel->value()));
}

void frmItemEditor::tmrPic_Timer()
{
    DrawItemEditorPicture();
    const int type = cmbType->ListIndex();
    const int s = scrlBuffSprite->value();
    if ((type == 19 || type == 21) && s >= 1)
        DrawStandingSprite(*picBuffSprite, s - 1);
}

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

void frmItemEditor::cmdScan_Click()
{
    lstNpcs->Clear();
    lstShops->Clear();
    pbNpcs->setValue(0);
    pbShops->setValue(0);
    SendStartItemScan(editorIndex_);
}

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

void frmItemEditor::SetScanProgress(int kind, std::int32_t number)
{
    (kind == 0 ? pbNpcs : pbShops)->setValue(number);
}

void frmItemEditor::cmdOk_Click()
{
    if (cmbType->ListIndex() == 14 &&
        platform::numericValue(platform::fromUnicode(txtGuildLvlReq->Text())) == 0) {
        platform::MsgBox(QStringLiteral("Level requirement must be higher than 0!"), platform::MsgButtons::OkOnly,
                         platform::MsgIcon::Exclamation, QStringLiteral("Velmora"));
        return;
    }
    setWide(false);
    SaveItemFromEditor();
}

void frmItemEditor::cmdCancel_Click()
{
    setWide(false);
    CloseItemEditor();
}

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

} // namespace velmora
