#include "client/editors/map/frmMapChest.h"

#include "client/editors/map/MapEditorState.h"
#include "client/editors/map/frmMapEditor.h"
#include "client/records/MapRecords.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"

#include <QLabel>

namespace velmora {

using namespace tiledialog;

frmMapChest::frmMapChest()
{
    setUpDialog(this, "frmMapChest", "Map Chest", 330, 430);
    search.build(this, 12, 12, 306);
    search.target = [this] { return GetSearchTargetValue(); };

    fraGiveItem = frame(this, "fraGiveItem", QStringLiteral("Give Item"), {12, 42, 306, 92});
    scrlGiveItem = bar(fraGiveItem, "scrlGiveItem", 0, 2000, 0, 10, {8, 24, 240, 17});
    lblGiveItem = label(fraGiveItem, "lblGiveItem", QStringLiteral("0"), {256, 25, 42, 16});
    lblGiveItemName = label(fraGiveItem, "lblGiveItemName", {}, {8, 44, 290, 16});
    value.lblTxtValue = label(fraGiveItem, "lblTxtValue", QStringLiteral("Value"), {8, 66, 40, 16});
    value.scrlValue = bar(fraGiveItem, "scrlValue", 1, 32767, 1, 10, {50, 65, 198, 17});
    value.lblValue = label(fraGiveItem, "lblValue", QStringLiteral("1"), {256, 66, 42, 16});

    fraKey = frame(this, "fraKey", QStringLiteral("Key"), {12, 140, 306, 88});
    scrlKeyItem = bar(fraKey, "scrlKeyItem", 0, 2000, 0, 10, {8, 24, 240, 17});
    lblKeyItem = label(fraKey, "lblKeyItem", QStringLiteral("0"), {256, 25, 42, 16});
    lblKeyName = label(fraKey, "lblKeyName", QStringLiteral("*none*"), {8, 44, 290, 16});
    chkTake = check(fraKey, "chkTake", "Take key away upon use", {8, 64, 290, 18});

    label(this, "lblSpawnCaption", QStringLiteral("Spawn time:"), {12, 239, 76, 16});
    txtSpawnSecs = textBox(this, "txtSpawnSecs", QStringLiteral("0"), {90, 236, 80, 22});
    label(this, "lblSecondsCaption", QStringLiteral("seconds"), {176, 239, 60, 16});

    quest.build(this, QStringLiteral("Quest Progression"), {12, 266, 306, 116});
    cmdOk = button(this, "cmdOk", "Ok", {12, 394, 147, 24});
    cmdCancel = button(this, "cmdCancel", "Cancel", {171, 394, 147, 24});

    scrlGiveItem->onChange = [this] { scrlGiveItem_Change(); };
    scrlKeyItem->onChange = [this] { scrlKeyItem_Change(); };
    value.showValueOnChange();
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmMapChest::Form_Load()
{
    scrlGiveItem->setValue(0);
    scrlGiveItem_Change();
    quest.scrlQuestProg->setValue(0);
    quest.scrlQuestProg_Change();
    quest.scrlQuestProgLevel->setValue(0);
    quest.scrlQuestProgLevel_Change();
    scrlGiveItem->setMaximum(2000);
    scrlKeyItem->setMaximum(2000);
    SearchTarget = 0;
}

platform::ScrollBar* frmMapChest::GetSearchTargetValue() const
{
    return SearchTarget == 1 ? scrlKeyItem : scrlGiveItem;
}

void frmMapChest::scrlGiveItem_Change()
{
    SearchTarget = 0;
    const int item = scrlGiveItem->value();
    lblGiveItem->setText(QString::number(item));
    if (item < 1) {
        lblGiveItemName->setText(QStringLiteral("*none (empty)*"));
        value.setVisible(false);
        return;
    }
    lblGiveItemName->setText(TileDialogItemName(item));
    value.applyItemRule(item);
}

void frmMapChest::scrlKeyItem_Change()
{
    SearchTarget = 1;
    const int item = scrlKeyItem->value();
    lblKeyItem->setText(QString::number(item));
    lblKeyName->setText(item < 1 ? QStringLiteral("*none*") : TileDialogItemName(item));
}

void frmMapChest::cmdOk_Click()
{
    const double spawn = platform::numericValue(platform::fromUnicode(txtSpawnSecs->Text()));
    if (spawn < 0 || spawn > 32767) {
        TileDialogWarning(QStringLiteral("Invalid spawn seconds.\r\n(min = 0, max = 32767, 0 = instant respawn)"));
        return;
    }
    EditorChestItem = scrlGiveItem->value();
    EditorChestValue = value.scrlValue->value();
    EditorChestKeyItem = scrlKeyItem->value();
    EditorChestTakeKey = static_cast<std::uint8_t>(chkTake->Value());
    EditorChestSpawnSecs = static_cast<std::int16_t>(platform::roundHalfEven(spawn));
    EditorChestQuest = static_cast<std::int16_t>(quest.scrlQuestProg->value());
    EditorChestQuestLevel = static_cast<std::uint8_t>(quest.scrlQuestProgLevel->value());
    platform::unloadForm(this);
}

void frmMapChest::cmdCancel_Click()
{
    platform::unloadForm(this);
}

void ShowMapChestDialog()
{
    showOwnedBesideEditor(&platform::forms::get<frmMapChest>());
}

void LoadChestAttribute(int x, int y)
{
    if (!loadableTile(x, y, TileKindChest))
        return;
    const TileRecord& t = CurrentMap.Tile(x, y);
    frmMapChest& dialog = platform::forms::get<frmMapChest>();
    dialog.scrlGiveItem->setValue(t.Data1);
    dialog.scrlKeyItem->setValue(t.Data2);
    dialog.chkTake->setValue(t.Data3 != 0 ? 1 : 0);
    dialog.value.scrlValue->setValue(t.Data4);
    dialog.txtSpawnSecs->setText(QString::number(CurrentMapExtra.ChestSpawnSecs(x, y)));
    dialog.quest.scrlQuestProg->setValue(CurrentMapExtra.ChestQuest(x, y));
    dialog.quest.scrlQuestProgLevel->setValue(CurrentMapExtra.ChestQuestLevel(x, y));
    // Filled, the search fills the give item again.
    dialog.SearchTarget = 0;
    finishAttributeLoad(&dialog, EditorAttribute::Chest);
}

} // namespace velmora
