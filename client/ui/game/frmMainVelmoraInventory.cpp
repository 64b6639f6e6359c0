// The game window's inventory: the grid of 100 slots (painted by tmrInv, selected and swapped by clicks, used by
// a double click, asked about with the right button) and the command labels of the grid and the list views.
#include "client/core/modGameLoop.h"
#include "client/core/modItemUse.h"
#include "client/net/modActionRequests.h"
#include "client/net/modPlayRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modOptions.h"
#include "client/render/frmGFX.h"
#include "client/ui/game/frmDrop.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modChatOutput.h"
#include "client/ui/game/modItemTexts.h"
#include "client/ui/game/modWindowUpdaters.h"
#include "client/ui/social/frmMailboxMsg.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Numeric.h"
#include "platform/ui/MsgBox.h"

#include <QLabel>

namespace velmora {

namespace {

// Slots are 32-pixel cells, six to a row: slot n lies at column (n-1)%6, row (n-1)/6, so slot 8 is
// drawn at (32, 32).
constexpr int kCell = 32;
constexpr int kColumns = 6;
constexpr std::int16_t kItemTypeCurrency = 12;
// The wait between uses, measured from the player's AttackTimer.
constexpr int kUseWaitMs = 800;

using platform::RasterOp;

bool holdsItem(std::int32_t slot)
{
    return Items.contains(GetPlayerInvItem(MyIndex, slot));
}

// An item counted in amounts: the drop asks how many.
bool isCounted(std::int32_t item)
{
    return ItemHasAmount(item) || Items[item].Type == kItemTypeCurrency;
}

bool useWaitOver()
{
    // MyIndex is checked before Players is read.
    return IsPlayerNumber(MyIndex) &&
           platform::elapsedMoreThan(platform::GetTickCount(), Players[MyIndex].AttackTimer, kUseWaitMs);
}

// The hotkey labels offer items counted in amounts and bombs.
bool hotkeyItem(std::int32_t item)
{
    return ItemHasAmount(item) || Items[item].Type == kItemTypeBomb;
}

// Lays a two-half overlay (image left, mask right) over the cell at (x, y).
void overlay(QImage& target, int x, int y, const QImage& picture)
{
    // The mask half (offset kCell) is ANDed in first to cut the shape, then the image half is ORed
    // over it. Reversing the two steps would let the mask erase part of the image.
    platform::bitBlt(target, x, y, kCell, kCell, picture, kCell, 0, RasterOp::SrcAnd);
    platform::bitBlt(target, x, y, kCell, kCell, picture, 0, 0, RasterOp::SrcPaint);
}

// "That item is soulbound ..." answered Yes.
bool soulboundDropConfirmed(std::int32_t slot)
{
    // Only a soulbound value of 1 asks; any other value lets the drop go ahead.
    if (GetPlayerInvSoulbound(MyIndex, slot) != 1)
        return true;
    return platform::MsgBox(QStringLiteral("That item is soulbound and will be permanently destroyed if you drop "
                                           "it.\r\nAre you sure?"),
                            platform::MsgButtons::YesNo, platform::MsgIcon::None,
                            QStringLiteral("Velmora")) == platform::MsgResult::Yes;
}

void startHotkeyAssignment(std::int32_t slot)
{
    // Out-of-range slots, empty slots and items that are neither counted nor bombs are ignored
    // without a message.
    if (slot < 1 || slot > InventorySlotCount || !holdsItem(slot) || !hotkeyItem(GetPlayerInvItem(MyIndex, slot)))
        return;
    AddChatLine("Press F1 to F8 key you wish to assign this potion to.", 10, 7);
    // Mode 2 waits for the F key; a click on another grid slot and both close labels set it back
    // to 0.
    HotkeyAssignMode = 2;
    platform::forms::get<frmMainVelmora>().ResetSwap();
}

} // namespace

void frmMainVelmora::ResetSwap()
{
    // The label of the view in use; a style other than 1 is the grid.
    lblSwapItem[InvStyle == 1 ? 1 : 0]->setCaption(QStringLiteral("Swap"));
    SwapSourceSlot = 0;
}

void frmMainVelmora::tmrInv_Timer()
{
    // The sheets are fetched once per tick, and the grid is taken by reference so the drawing
    // lands in picInvShow.
    const QImage items = frmGFX.picItems.image();
    const QImage blank = frmGFX.picBlank.image();
    QImage& grid = picInvShow->image();
    for (std::int32_t n = 1; n <= InventorySlotCount; ++n) {
        const std::int32_t item = GetPlayerInvItem(MyIndex, n);
        const bool holds = Items.contains(item);
        // The 7-column item sheet: picture 9 is read from (64, 32).
        const int p = holds ? Items[item].Pic : 0;
        const int sx = kCell * (p % 7);
        const int sy = kCell * ((p - p % 7) / 7);
        const int x = kCell * ((n - 1) % kColumns);
        const int y = kCell * ((n - 1) / kColumns);
        if (n == SelectedInvSlot) {
            // The selected cell draws only its inner 30 x 30 pixels, leaving the 1-pixel edge to
            // the border overlay.
            if (holds)
                platform::bitBlt(grid, x + 1, y + 1, 30, 30, items, sx + 1, sy + 1, RasterOp::SrcCopy);
            else
                platform::bitBlt(grid, x + 1, y + 1, 30, 30, blank, 1, 1, RasterOp::SrcCopy);
            overlay(grid, x, y, picItemBorder->picture());
        } else if (holds) {
            platform::bitBlt(grid, x, y, kCell, kCell, items, sx, sy, RasterOp::SrcCopy);
        } else {
            platform::bitBlt(grid, x, y, kCell, kCell, blank, 0, 0, RasterOp::SrcCopy);
        }
        // The equipped mark is laid after the selection border, so it stays visible on a selected
        // slot.
        if (IsEquippedSlot(static_cast<std::uint8_t>(n)))
            overlay(grid, x, y, picBltItemEquipped->picture());
    }
    picInvShow->Refresh();
}

void frmMainVelmora::picInvShow_MouseUp(int button, int /*shift*/, float x, float y)
{
    // The cell under the pointer, a boundary belonging to the even column or row.
    const auto column = static_cast<std::int32_t>(platform::roundHalfEven((x + 16) / 32.0 - 1));
    const auto row = static_cast<std::int32_t>(platform::roundHalfEven((y + 16) / 32.0 - 1));
    const std::int32_t n = kColumns * row + column + 1;
    // Worked out before SelectedInvSlot is updated below.
    const bool changed = n != SelectedInvSlot;
    if (!changed) {
        ResetSwap(); // the same slot again cancels a pending swap, never swaps a slot with itself
    } else {
        // A click outside the slots returns before the selection, the hotkey mode or a pending
        // swap is touched.
        if (n < 1 || n > InventorySlotCount)
            return;
        HotkeyAssignMode = 0;
        SelectedInvSlot = static_cast<std::int16_t>(n);
    }
    if (button == 1 && changed) {
        RefreshInventoryItemLabels();
        // A pending swap goes from its source to the newly clicked slot. SwapSourceSlot is not
        // cleared here.
        if (SwapSourceSlot > 0)
            SendSwapInventory(SwapSourceSlot, static_cast<std::int16_t>(n));
        else
            lblInvGMemorize->setVisible(SlotItemHasAmount(static_cast<std::int16_t>(n)));
    } else if (button == 2 && InvStyle == 0) {
        InfoSlot = SelectedInvSlot;
        RefreshInventoryItemLabels();
        const std::int32_t item = GetPlayerInvItem(MyIndex, InfoSlot);
        if (Items.contains(item))
            SendItemInfoCheck(InfoSlot, Items[item].Revision);
    }
}

void frmMainVelmora::picInvShow_DblClick()
{
    if (SelectedInvSlot < 1 || SelectedInvSlot > InventorySlotCount ||
        GetPlayerInvItem(MyIndex, SelectedInvSlot) <= 0 || !useWaitOver())
        return;
    // With the mail compose window open, a pending swap blocks any use.
    if (MailComposeShown() && SwapSourceSlot != 0) {
        platform::MsgBox(QStringLiteral("Please close your mailer message window first!"), platform::MsgButtons::OkOnly,
                         platform::MsgIcon::Exclamation, QStringLiteral("Velmora"));
        return;
    }
    UseInventoryItem(SelectedInvSlot);
    ResetSwap();
}

void frmMainVelmora::scrlInv_Change()
{
    // Each scroll step lifts the grid one 32-pixel row: value 3 puts it at y = -96.
    picInvShow->move(picInvShow->x(), -kCell * scrlInv->value());
    picInvShow->setFocus();
}

void frmMainVelmora::lblUseItem_Click()
{
    if (SelectedInvSlot < 1 || !useWaitOver())
        return;
    UseInventoryItem(SelectedInvSlot);
    ResetSwap();
}

void frmMainVelmora::lblUseItem2_Click()
{
    if (lstInv->ListIndex() < 0)
        return;
    // The list index starts at 0 and slots at 1.
    UseInventoryItem(lstInv->ListIndex() + 1);
    ResetSwap();
}

// Serves both views. Counted items open the drop dialog; others are dropped at once, followed by
// afterPlainDrop. An empty slot only resets the swap, and a declined soulbound prompt returns
// without resetting it.
void frmMainVelmora::dropSlot(std::int32_t slot, platform::ClickLabel* label, void (*afterPlainDrop)(frmMainVelmora&))
{
    if (holdsItem(slot)) {
        // Both views ask: a soulbound item dropped is destroyed.
        if (!soulboundDropConfirmed(slot))
            return;
        // The view's drop label is disabled before the drop is sent or the dialog opens.
        label->setEnabled(false);
        if (!isCounted(GetPlayerInvItem(MyIndex, slot))) {
            SendDropItem(slot, 0);
            afterPlainDrop(*this);
        } else {
            ShowDropDialog();
        }
    }
    ResetSwap();
}

void frmMainVelmora::lblDropItem_Click()
{
    if (SelectedInvSlot < 1)
        return;
    dropSlot(SelectedInvSlot, lblDropItem, [](frmMainVelmora& game) {
        // Grid view after a plain drop: clear the picture, clear the selection, refresh the item
        // labels.
        game.picInvShow->Cls();
        SelectedInvSlot = 0;
        RefreshInventoryItemLabels();
    });
}

void frmMainVelmora::lblDropItem2_Click()
{
    if (lstInv->ListIndex() < 0)
        return;
    dropSlot(lstInv->ListIndex() + 1, lblDropItem2, [](frmMainVelmora&) { RefreshInventoryList(); });
}

void frmMainVelmora::lblSwapItem_Click(int index)
{
    // Index 0 is the grid and 1 the list. With no list selection, -1 + 1 gives 0 and the click is
    // ignored.
    const std::int32_t slot = index == 0 ? SelectedInvSlot : lstInv->ListIndex() + 1;
    if (slot <= 0)
        return;
    // A second click while a swap is pending cancels it.
    if (SwapSourceSlot != 0) {
        ResetSwap();
        return;
    }
    lblSwapItem[InvStyle == 1 ? 1 : 0]->setCaption(QStringLiteral("Cancel Swap"));
    SwapSourceSlot = static_cast<std::int16_t>(slot);
}

void frmMainVelmora::lstInv_Click()
{
    // Clicks raised while the list is being refilled are ignored.
    if (InventoryListRefreshing())
        return;
    const std::int32_t slot = lstInv->ListIndex() + 1;
    if (holdsItem(slot))
        lblInvTMemorize->setVisible(hotkeyItem(GetPlayerInvItem(MyIndex, slot)));
    // Any list click with a swap pending sends it; the source is not cleared here.
    if (SwapSourceSlot != 0)
        SendSwapInventory(SwapSourceSlot, static_cast<std::int16_t>(slot));
}

void frmMainVelmora::lblInvGMemorize_Click()
{
    startHotkeyAssignment(SelectedInvSlot);
}

void frmMainVelmora::lblInvTMemorize_Click()
{
    startHotkeyAssignment(lstInv->ListIndex() + 1);
}

void frmMainVelmora::lblcancel2_Click()
{
    // Only the pending hotkey mode 2 is cleared; any other mode is left as it is.
    if (HotkeyAssignMode == 2)
        HotkeyAssignMode = 0;
    picInv->hide();
    // The grid's paint timer stops with the panel hidden.
    tmrInv->setEnabled(false);
    ResetSwap();
}

void frmMainVelmora::lblCancel_Click()
{
    if (HotkeyAssignMode == 2)
        HotkeyAssignMode = 0;
    picInvText->hide();
    ResetSwap();
}

} // namespace velmora
