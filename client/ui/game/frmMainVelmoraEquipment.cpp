// The game window's equipment panel: tmrBitBltEquip paints the character, the worn items and the rings and
// writes the durability labels; a ring is moved by clicking it and then the ring slot it should go to.
#include "client/net/modPlayRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modOptions.h"
#include "client/render/frmGFX.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modItemTexts.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Ink.h"

#include <QLabel>

namespace velmora {

namespace {

constexpr int kCell = 32;

using platform::RasterOp;

// Copies item picture `item` into a 32 x 32 picture box.
void paintItem(platform::PictureBox* target, std::int32_t item)
{
    const int p = Items[item].Pic;
    target->BitBlt(0, 0, kCell, kCell, frmGFX.picItems.image(), kCell * (p % 7), kCell * ((p - p % 7) / 7),
                   RasterOp::SrcCopy);
}

} // namespace

void frmMainVelmora::tmrBitBltEquip_Timer()
{
    if (picEquipment->isHidden())
        return;
    picEquipSprite->BitBlt(0, 0, kCell, kCell, frmGFX.picSprites.image(), 96, kCell * GetPlayerSprite(MyIndex),
                           RasterOp::SrcCopy);

    struct Worn {
        std::int32_t slot;
        platform::PictureBox* picture;
        QLabel* label;
    };
    const Worn worn[] = {
        {GetPlayerHelmSlot(MyIndex), picHelm, lblHelmDur},
        {GetPlayerArmorSlot(MyIndex), picArmor, lblArmorDur},
        {GetPlayerWeaponSlot(MyIndex), picWeapon, lblWeaponDur},
        {GetPlayerShieldSlot(MyIndex), picShield, lblShieldDur},
        {GetPlayerGlovesSlot(MyIndex), picGloves, lblGlovesDur},
        {GetPlayerBootsSlot(MyIndex), picBoots, lblBootsDur},
        {GetPlayerNeckSlot(MyIndex), picNeck, nullptr},
    };
    for (const Worn& w : worn) {
        if (w.slot == 0) {
            w.picture->hide();
            continue;
        }
        const std::int32_t item = GetPlayerInvItem(MyIndex, w.slot);
        if (!Items.contains(item))
            continue; // an emptied slot keeps its old picture and label
        if (w.picture->isHidden())
            w.picture->show();
        paintItem(w.picture, item);
        if (!w.label)
            continue;
        const std::int32_t dur = GetPlayerInvDur(MyIndex, w.slot);
        const QString text = QString::fromStdString(DurabilityText(dur, Items[item].Data1, EquipDur));
        // Written only when it changes.
        if (text != w.label->text()) {
            w.label->setText(text);
            w.picture->setToolTip(text + QStringLiteral(" durability"));
            platform::setInk(w.label, platform::steady(platform::qbColor(DurabilityColour(dur))));
        }
    }

    for (int r = 1; r <= RingSlotCount; ++r) {
        const std::int32_t slot = GetPlayerRingSlot(MyIndex, r);
        platform::PictureBox* ring = picRing[std::size_t(r - 1)];
        if (slot != 0 && r != DraggedRing) {
            const std::int32_t item = GetPlayerInvItem(MyIndex, slot);
            if (Items.contains(item))
                paintItem(ring, item);
        } else {
            ring->Cls();
        }
    }

    if (!picRingDrag->isHidden() && DraggedRing != 0) {
        const std::int32_t slot = GetPlayerRingSlot(MyIndex, DraggedRing);
        const std::int32_t item = GetPlayerInvItem(MyIndex, slot);
        if (slot >= 1 && slot <= InventorySlotCount && Items.contains(item))
            paintItem(picRingDragSprite, item);
    }
}

void frmMainVelmora::picRing_MouseDown(int index, int /*button*/, int /*shift*/, float /*x*/, float /*y*/)
{
    const int target = index + 1;
    if (DraggedRing != 0) {
        // The ring's own slot again cancels the move.
        if (target != DraggedRing)
            SendMoveRing(DraggedRing, target);
        cancelRingMove();
        return;
    }
    if (GetPlayerRingSlot(MyIndex, target) == 0)
        return;
    DragWindow = 7;
    // Where the pointer was last read; the drag timer puts it beside the pointer on its next tick.
    picRingDrag->move(CursorPoint.x - 20, CursorPoint.y - 20);
    tmrWindows->setEnabled(true);
    DraggedRing = static_cast<std::uint8_t>(target);
    static_cast<QWidget*>(picRingDrag)->raise();
    picRingDrag->show();
}

void frmMainVelmora::picRingDrag_MouseUp()
{
    // The ring stays picked up: the next click on a ring slot completes or cancels the move.
    picRingDrag->hide();
    tmrWindows->setEnabled(false);
}

void frmMainVelmora::lblEquipClose_Click()
{
    if (!picRingDrag->isHidden())
        cancelRingMove();
    picEquipment->hide();
}

void frmMainVelmora::cancelRingMove()
{
    DraggedRing = 0;
    picRingDrag->hide();
    tmrWindows->setEnabled(false);
}

} // namespace velmora
