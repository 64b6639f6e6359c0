/*
 * Builds the delete-item dialog and sends the deletion. The constructor checks all six boxes, and
 * SetItem checks the number and fills the read-only name box. Ok packs the six box states into
 * SendDeleteItem, in the order the boxes stand on screen.
 */
#include "client/editors/content/frmDeleteItem.h"

#include "client/net/modEditorRequests.h"
#include "client/records/ContentRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>

namespace velmora {

namespace {

namespace build = platform::build;
using platform::RectTw;

// The places the delete options stand at, one under the other; each starts checked.
constexpr RectTw optionAt(int topTw)
{
    // Every option sits at left 360, 3900 wide and 285 tall. The callers step the top by 300, from
    // 840 to 2340, so the six boxes stack without overlapping.
    return {360, topTw, 3900, 285};
}

platform::CheckBox* checked(platform::CheckBox* box)
{
    // 1 is the checked state, so every delete option starts on.
    box->setValue(1);
    return box;
}

} // namespace

frmDeleteItem::frmDeleteItem()
{
    build::window(this, "frmDeleteItem", QStringLiteral("Velmora (Delete Item)"), 4560, 3840,
                  platform::designFont("Arial", 11));

    Label1 = build::label(this, "Label1", QStringLiteral("Delete:"), {120, 165, 720, 255});
    txtItemName = build::textBox(this, "txtItemName", {900, 120, 3480, 330});
    txtItemName->setReadOnly(true);
    Label2 = build::label(this, "Label2", QStringLiteral("from..."), {120, 540, 900, 255});
    chkClearItem = checked(build::checkBox(this, "chkClearItem", "Clear Item Data", optionAt(840)));
    // "&&" on the original platform shows one ampersand; Qt reads "&&" the same way.
    chkPlayerInv =
        checked(build::checkBox(this, "chkPlayerInv", "Player Inventories && Map Containers", optionAt(1140)));
    chkPlayerSpells = checked(build::checkBox(this, "chkPlayerSpells", "Player Spells", optionAt(1440)));
    chkNPCDrops = checked(build::checkBox(this, "chkNPCDrops", "NPC Drops", optionAt(1740)));
    chkShopTrades = checked(build::checkBox(this, "chkShopTrades", "Shop Trades", optionAt(2040)));
    chkMapSpawns = checked(build::checkBox(this, "chkMapSpawns", "Map Spawns", optionAt(2340)));

    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), {600, 2940, 1440, 405});
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), {2520, 2940, 1440, 405});
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmDeleteItem::SetItem(std::int32_t num)
{
    // The number is kept even when out of range, but Ok is then disabled, so it is never sent.
    // Example: 0 or ItemCount + 1 shows the error text.
    item_ = num;
    if (num < 1 || num > ItemCount) {
        txtItemName->setText(QStringLiteral("*Error, try again.*"));
        cmdOk->setEnabled(false);
        return;
    }
    // The record's name is trimmed and turned from its stored bytes into Unicode for display.
    txtItemName->setText(platform::toUnicode(Items[num].Name.trimmed()));
    cmdOk->setEnabled(true);
}

void frmDeleteItem::cmdOk_Click()
{
    // A dialog never handed an item keeps item_ at 0, and Ok then closes without sending.
    if (item_ > 0) {
        SendDeleteItem(item_, {chkClearItem->Value() != 0, chkPlayerInv->Value() != 0, chkPlayerSpells->Value() != 0,
                               chkNPCDrops->Value() != 0, chkShopTrades->Value() != 0, chkMapSpawns->Value() != 0});
    }
    platform::unloadForm(this);
}

void frmDeleteItem::cmdCancel_Click()
{
    platform::unloadForm(this);
}

void ShowDeleteItemDialog(std::int32_t item)
{
    auto& dialog = platform::forms::get<frmDeleteItem>();
    dialog.SetItem(item);
    dialog.showModeless(&platform::forms::get<frmMainVelmora>());
}

} // namespace velmora
