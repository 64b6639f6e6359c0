/*
 * Decides which inventory slots hold repairable items and runs the repair dialog built on that
 * test. LoadList walks slots 1..InventorySlotCount, adds a "name: slot" entry for each repairable
 * slot and records that slot in FixSlots in the same order. Fix maps the chosen entry back through
 * FixSlots and sends the request; Cancel unloads the dialog.
 */
#include "client/ui/social/frmFixItem.h"

#include "client/net/modActionRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/game/modItemTexts.h"
#include "client/ui/social/WindowLooks.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>

namespace velmora {

// An item number that Items does not contain is never repairable.
bool IsRepairableSlot(std::int32_t slot)
{
    const std::int32_t item = GetPlayerInvItem(MyIndex, slot);
    if (!Items.contains(item))
        return false;
    // Data1 serves as the maximum: a slot at durability 40 with Data1 100 qualifies, while 100 of
    // 100 does not.
    const ItemRecord& definition = Items[item];
    // Items that wear out or run out of charges can be repaired.
    return ItemWearKind(definition.Type) != WearKind::None && GetPlayerInvDur(MyIndex, slot) < definition.Data1;
}

frmFixItem::frmFixItem()
{
    namespace build = platform::build;
    using panel_look::captionLook, panel_look::dressCommandPlate;
    using platform::RectTw;
    build::window(this, "frmFixItem", QStringLiteral("Velmora (Fix Item)"), platform::toTwips(300),
                  platform::toTwips(120));
    looks::dressDarkWindow(this);
    Label1 = build::label(this, "Label1", QStringLiteral("Please select the item you wish to fix."),
                          RectTw::fromPixels(12, 10, 276, 16), captionLook());
    Label2 = build::label(this, "Label2", QStringLiteral("Item"), RectTw::fromPixels(12, 40, 40, 20), captionLook());
    cmbItem = build::dropDown(this, "cmbItem", RectTw::fromPixels(56, 40, 232, 22));
    cmbItem->setFont(platform::designFont("Arial", 12));
    chkFix =
        dressCommandPlate(build::clickLabel(this, "chkFix", QStringLiteral("Fix"), RectTw::fromPixels(128, 84, 72, 24),
                                            captionLook({.align = Qt::AlignCenter})));
    picCancel = dressCommandPlate(build::clickLabel(this, "picCancel", QStringLiteral("Cancel"),
                                                    RectTw::fromPixels(216, 84, 72, 24),
                                                    captionLook({.align = Qt::AlignCenter})));
    chkFix->onClick = [this] { chkFix_Click(); };
    picCancel->onClick = [this] { picCancel_Click(); };
}

bool frmFixItem::LoadList()
{
    FixSlots.clear();
    cmbItem->Clear();
    for (std::int32_t slot = 1; slot <= InventorySlotCount; ++slot) {
        if (!IsRepairableSlot(slot))
            continue;
        const std::int32_t item = GetPlayerInvItem(MyIndex, slot);
        // For example, an item in slot 7 appears as its trimmed name followed by ": 7".
        cmbItem->AddItem(platform::toUnicode(Items[item].Name.trimmed() + ": " + std::to_string(slot)));
        FixSlots.push_back(static_cast<std::int16_t>(slot)); // entry k is FixSlots[k]
    }
    // When nothing is repairable the list stays empty and the caller gets false.
    if (FixSlots.empty())
        return false;
    // Preselects the first entry so that Fix works without the player choosing.
    cmbItem->setListIndex(0);
    return true;
}

void frmFixItem::chkFix_Click()
{
    const int entry = cmbItem->ListIndex();
    // Handles the case of no selection (index -1) or an index past the recorded slots.
    if (entry < 0 || entry >= static_cast<int>(FixSlots.size()))
        return;
    // The list is not rebuilt here, so a repaired entry stays until LoadList runs again.
    SendRepairItem(FixSlots[std::size_t(entry)]);
}

void frmFixItem::picCancel_Click()
{
    platform::unloadForm(this);
}

} // namespace velmora
