/*
 * Edits an item tile. The item bar, also driven by the name search, picks the item, and the shared
 * value controls follow that item's rule for whether a value applies. Two quest progress blocks on
 * a tab control give the quest and level a pickup advances, and the quest and level needed to see
 * the item. Each item change renames the label and reapplies the value rule. cmdOk_Click copies
 * all six results into the editor globals, narrowing quest numbers to 16 bits and levels to 8
 * bits.
 */
#include "client/editors/map/frmMapItem.h"

#include "client/editors/map/MapEditorState.h"
#include "client/records/PlayerRecords.h"

#include <QLabel>

namespace velmora {

using namespace tiledialog;
namespace build = platform::build;

frmMapItem::frmMapItem()
{
    build::window(this, "frmMapItem", QStringLiteral("Map Item"), platform::toTwips(330), platform::toTwips(330));
    search.build(this, px(12, 12, 306, 22));
    // A callable is used because scrlItem is created just below and is still null at this point.
    search.target = [this] { return scrlItem; };
    build::label(this, "lblItemCaption", QStringLiteral("Item"), px(12, 46, 40, 16));
    scrlItem =
        build::scrollBar(this, "scrlItem", px(54, 45, 214, 17), {.min = 1, .max = 1, .value = 1, .largeStep = 10});
    lblItem = build::label(this, "lblItem", QStringLiteral("1"), px(276, 46, 42, 16));
    lblName = build::label(this, "lblName", QString(), px(54, 66, 264, 16));
    value.lblTxtValue = build::label(this, "lblTxtValue", QStringLiteral("Value"), px(12, 92, 40, 16));
    value.scrlValue =
        build::scrollBar(this, "scrlValue", px(54, 91, 214, 17), {.min = 1, .max = 32767, .value = 1, .largeStep = 10});
    value.lblValue = build::label(this, "lblValue", QStringLiteral("1"), px(276, 92, 42, 16));

    tabQuest = new platform::TabControl(this);
    build::place(tabQuest, "tabQuest", px(12, 118, 306, 166));
    tabQuest->setTabs(2);
    tabQuest->setTabCaption(0, QStringLiteral("Quest Progression"));
    tabQuest->setTabCaption(1, QStringLiteral("Only View if (Quest)"));
    const QString captions[2] = {QStringLiteral("Quest Progression (on pickup)"),
                                 QStringLiteral("Current Quest Progress (otherwise no item)")};
    for (int i = 0; i < 2; ++i)
        frmQuest[std::size_t(i)].build(tabQuest->page(i), captions[i], px(4, 4, 292, 116), i);

    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), px(12, 294, 147, 24));
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), px(171, 294, 147, 24));
    build::showValueIn(lblItem, scrlItem);
    build::showValueIn(value.lblValue, value.scrlValue);
    scrlItem->onChange = [this] { scrlItem_Change(); };
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmMapItem::Form_Load()
{
    lblName->setText(TileDialogItemName(scrlItem->value()));
    scrlItem->setMaximum(2000);
    value.applyItemRule(scrlItem->value()); // the value controls agree with the item shown from the start
    // Staff below access 3 see the quest tabs but cannot change them. OK still stores whatever
    // values the blocks hold.
    tabQuest->setEnabled(GetPlayerAccess(MyIndex) > 2);
}

void frmMapItem::scrlItem_Change()
{
    lblName->setText(TileDialogItemName(scrlItem->value()));
    value.applyItemRule(scrlItem->value());
}

void frmMapItem::cmdOk_Click()
{
    EditorItemNum = scrlItem->value();
    EditorItemValue = value.scrlValue->value();
    // The narrowing casts keep only the low bits, so the stored values match what is shown only
    // while the blocks' bars stay within 16-bit and 8-bit ranges.
    EditorItemQuest = static_cast<std::int16_t>(frmQuest[0].scrlQuestProg->value());
    EditorItemQuestLevel = static_cast<std::uint8_t>(frmQuest[0].scrlQuestProgLevel->value());
    EditorItemReqQuest = static_cast<std::int16_t>(frmQuest[1].scrlQuestProg->value());
    EditorItemReqQuestLevel = static_cast<std::uint8_t>(frmQuest[1].scrlQuestProgLevel->value());
    platform::unloadForm(this);
}

void frmMapItem::cmdCancel_Click()
{
    platform::unloadForm(this);
}

void ShowMapItemDialog()
{
    showModalOverEditor(&platform::forms::get<frmMapItem>());
}

} // namespace velmora
