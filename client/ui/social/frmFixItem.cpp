#include "client/ui/social/frmFixItem.h"

#include "client/net/modActionRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/social/SocialControls.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>

namespace velmora {

bool IsRepairableSlot(std::int32_t slot)
{
    const std::int32_t item = GetPlayerInvItem(MyIndex, slot);
    if (!Items.contains(item))
        return false;
    const ItemRecord& definition = Items[item];
    switch (definition.Type) {
    case 1: case 2: case 3: case 4: case 20: case 22: case 26:
        return GetPlayerInvDur(MyIndex, slot) < definition.Data1;
    default:
        return false;
    }
}

frmFixItem::frmFixItem()
{
    using namespace social;
    setObjectName(QStringLiteral("frmFixItem"));
    setCaption(QStringLiteral("Velmora (Fix Item)"));
    setFixedSize(300, 120);
    dressWindow(this);
    Label1 = label(this, "Label1", QStringLiteral("Please select the item you wish to fix."), {12, 10, 276, 16});
    Label2 = label(this, "Label2", QStringLiteral("Item"), {12, 40, 40, 20});
    cmbItem = new platform::ComboBox(this);
    cmbItem->setObjectName(QStringLiteral("cmbItem"));
    cmbItem->setGeometry(56, 40, 232, 22);
    cmbItem->setFont(platform::designFont("Arial", 12));
    chkFix = command(this, "chkFix", QStringLiteral("Fix"), {128, 84, 72, 24});
    picCancel = command(this, "picCancel", QStringLiteral("Cancel"), {216, 84, 72, 24});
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
        cmbItem->AddItem(platform::toUnicode(Items[item].Name.trimmed() + ": " + std::to_string(slot)));
        FixSlots.push_back(static_cast<std::int16_t>(slot)); // entry k is FixSlots[k]
    }
    if (FixSlots.empty())
        return false;
    cmbItem->setListIndex(0);
    return true;
}

void frmFixItem::chkFix_Click()
{
    const int entry = cmbItem->ListIndex();
    if (entry < 0 || entry >= static_cast<int>(FixSlots.size()))
        return;
    SendRepairItem(FixSlots[std::size_t(entry)]);
}

void frmFixItem::picCancel_Click()
{
    platform::unloadForm(this);
}

} // namespace velmora
