/*
 * Edits a chest tile's parameters and, on OK, writes them into the EditorChest globals. The
 * give-item bar drives its name label and the value controls. Each item bar's change handler
 * records itself as the target of the shared item search, so Search and ">>" fill whichever bar
 * changed last. LoadChestAttribute copies a chest tile's record and extra data into the controls
 * and then resets the search to the give item.
 */
#include "client/editors/map/frmMapChest.h"

#include "client/editors/map/MapEditorState.h"
#include "client/editors/map/frmMapEditor.h"
#include "client/records/MapRecords.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"

#include <QLabel>

namespace velmora {

using namespace tiledialog;
namespace build = platform::build;

frmMapChest::frmMapChest()
{
    build::window(this, "frmMapChest", QStringLiteral("Map Chest"), platform::toTwips(330), platform::toTwips(430));
    search.build(this, px(12, 12, 306, 22));
    // The target is asked for at each search, so it follows SearchTarget as the two item bars
    // change it.
    search.target = [this] { return GetSearchTargetValue(); };

    fraGiveItem = build::frame(this, "fraGiveItem", QStringLiteral("Give Item"), px(12, 42, 306, 92));
    scrlGiveItem = build::scrollBar(fraGiveItem, "scrlGiveItem", px(8, 24, 240, 17),
                                    {.min = 0, .max = 2000, .value = 0, .largeStep = 10});
    lblGiveItem = build::label(fraGiveItem, "lblGiveItem", QStringLiteral("0"), px(256, 25, 42, 16));
    lblGiveItemName = build::label(fraGiveItem, "lblGiveItemName", QString(), px(8, 44, 290, 16));
    value.lblTxtValue = build::label(fraGiveItem, "lblTxtValue", QStringLiteral("Value"), px(8, 66, 40, 16));
    value.scrlValue = build::scrollBar(fraGiveItem, "scrlValue", px(50, 65, 198, 17),
                                       {.min = 1, .max = 32767, .value = 1, .largeStep = 10});
    value.lblValue = build::label(fraGiveItem, "lblValue", QStringLiteral("1"), px(256, 66, 42, 16));

    fraKey = build::frame(this, "fraKey", QStringLiteral("Key"), px(12, 140, 306, 88));
    scrlKeyItem = build::scrollBar(fraKey, "scrlKeyItem", px(8, 24, 240, 17),
                                   {.min = 0, .max = 2000, .value = 0, .largeStep = 10});
    lblKeyItem = build::label(fraKey, "lblKeyItem", QStringLiteral("0"), px(256, 25, 42, 16));
    lblKeyName = build::label(fraKey, "lblKeyName", QStringLiteral("*none*"), px(8, 44, 290, 16));
    chkTake = build::checkBox(fraKey, "chkTake", QStringLiteral("Take key away upon use"), px(8, 64, 290, 18));

    build::label(this, "lblSpawnCaption", QStringLiteral("Spawn time:"), px(12, 239, 76, 16));
    txtSpawnSecs = build::textBox(this, "txtSpawnSecs", px(90, 236, 80, 22), {.text = QStringLiteral("0")});
    build::label(this, "lblSecondsCaption", QStringLiteral("seconds"), px(176, 239, 60, 16));

    // The quest block builds its own frame, bars, labels and View button; no index is passed, so
    // its controls are not array elements.
    quest.build(this, QStringLiteral("Quest Progression"), px(12, 266, 306, 116));
    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), px(12, 394, 147, 24));
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), px(171, 394, 147, 24));

    build::showValueIn(lblGiveItem, scrlGiveItem);
    build::showValueIn(lblKeyItem, scrlKeyItem);
    scrlGiveItem->onChange = [this] { scrlGiveItem_Change(); };
    scrlKeyItem->onChange = [this] { scrlKeyItem_Change(); };
    build::showValueIn(value.lblValue, value.scrlValue);
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmMapChest::Form_Load()
{
    scrlGiveItem->setValue(0);
    // The handler is called directly, so the name label and the value controls are right even if
    // setting an unchanged value raises no change.
    scrlGiveItem_Change();
    quest.scrlQuestProg->setValue(0);
    quest.scrlQuestProg_Change();
    quest.scrlQuestProgLevel->setValue(0);
    // The maxima are set again on each load; SearchTarget is reset last, so a freshly loaded
    // dialog searches the give item.
    scrlGiveItem->setMaximum(2000);
    scrlKeyItem->setMaximum(2000);
    SearchTarget = 0;
}

platform::ScrollBar* frmMapChest::GetSearchTargetValue() const
{
    // Any value other than 1 means the give-item bar.
    return SearchTarget == 1 ? scrlKeyItem : scrlGiveItem;
}

void frmMapChest::scrlGiveItem_Change()
{
    SearchTarget = 0;
    const int item = scrlGiveItem->value();
    // Item 0 means the chest gives nothing: the value controls are hidden and the name shows the
    // empty marker.
    if (item < 1) {
        lblGiveItemName->setText(QStringLiteral("*none (empty)*"));
        value.setVisible(false);
        return;
    }
    lblGiveItemName->setText(TileDialogItemName(item));
    // Counted and currency items show the value controls with their own maximum. For any other
    // item they are hidden, but the value bar keeps its old maximum and value, and OK still stores
    // that value.
    value.applyItemRule(item);
}

void frmMapChest::scrlKeyItem_Change()
{
    SearchTarget = 1;
    const int item = scrlKeyItem->value();
    lblKeyName->setText(item < 1 ? QStringLiteral("*none*") : TileDialogItemName(item));
}

void frmMapChest::cmdOk_Click()
{
    // The range check runs on the unrounded number. For example, 32767.4 passes and rounds to
    // 32767, while 32767.6 and -0.4 are both refused.
    const double spawn = platform::numericValue(platform::fromUnicode(txtSpawnSecs->Text()));
    if (spawn < 0 || spawn > 32767) {
        TileDialogWarning(QStringLiteral("Invalid spawn seconds.\r\n(min = 0, max = 32767, 0 = instant respawn)"));
        return;
    }
    EditorChestItem = scrlGiveItem->value();
    EditorChestValue = value.scrlValue->value();
    EditorChestKeyItem = scrlKeyItem->value();
    // The check box's Value() is stored as a byte; LoadChestAttribute turns any nonzero Data3 back
    // into a checked box.
    EditorChestTakeKey = static_cast<std::uint8_t>(chkTake->Value());
    // The rounding is half to even, so 2.5 gives 2 and 3.5 gives 4; the range check above keeps
    // the result inside int16.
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
    // Nothing happens unless the editor is shown and the tile is a chest.
    if (!loadableTile(x, y, TileKindChest))
        return;
    const TileRecord& t = CurrentMap.Tile(x, y);
    frmMapChest& dialog = platform::forms::get<frmMapChest>();
    // The item bars are set from the tile record, so their change handlers bring the name labels
    // and value controls up to date.
    dialog.scrlGiveItem->setValue(t.Data1);
    dialog.scrlKeyItem->setValue(t.Data2);
    dialog.chkTake->setValue(t.Data3 != 0 ? 1 : 0);
    // The value is set after the give item, because that item's rule may change the value bar's
    // maximum.
    dialog.value.scrlValue->setValue(t.Data4);
    // The spawn seconds and quest fields come from the map's extra data for this tile, not from
    // the tile record.
    dialog.txtSpawnSecs->setText(QString::number(CurrentMapExtra.ChestSpawnSecs(x, y)));
    dialog.quest.scrlQuestProg->setValue(CurrentMapExtra.ChestQuest(x, y));
    dialog.quest.scrlQuestProgLevel->setValue(CurrentMapExtra.ChestQuestLevel(x, y));
    // Filled, the search fills the give item again.
    dialog.SearchTarget = 0;
    finishAttributeLoad(&dialog, EditorAttribute::Chest);
}

} // namespace velmora
