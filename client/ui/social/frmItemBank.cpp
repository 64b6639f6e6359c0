/*
 * Runs the item bank window: a scrolling grid of the player's inventory beside a scrolling grid of
 * bank slots, a detail panel under each, and Deposit, Withdraw and Close plates. A 20 ms timer
 * redraws both grids from the player records and BankSlots on each tick. A mouse-up on a grid
 * selects one slot and clears the other grid's selection, so at most one panel shows details.
 * Deposit and Withdraw take an amount from the panel's box, double-clicks move the whole stack,
 * and all of these are refused while the player trade window is shown. Form_Load resets selection
 * and scrolling, and unloading the window resets the bank slots.
 */
#include "client/ui/social/frmItemBank.h"

#include "client/core/modGameLoop.h"
#include "client/net/modSocialRequests.h"
#include "client/records/BankRecords.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/render/GameArt.h"
#include "client/render/frmGFX.h"
#include "client/ui/game/modItemTexts.h"
#include "client/ui/social/WindowLooks.h"
#include "client/ui/social/frmPlayerTrade.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>

namespace velmora {

namespace {

using platform::RasterOp;
constexpr int kCell = frmItemBank::kCell;
// Per the existing comment, 14 rows of 32-pixel cells fit this height. The scroll maxima in
// Form_Load are each grid's row count minus these visible rows.
constexpr int kViewHeight = 448; // 14 rows of cells

// The picture holds a mask in its second cell and the image in its first. ANDing the mask clears
// the shape's pixels in the grid, and ORing the image then paints its colours into them, leaving
// the rest of the cell as drawn.
void overlay(QImage& grid, int x, int y, const QImage& picture)
{
    platform::bitBlt(grid, x, y, kCell, kCell, picture, kCell, 0, RasterOp::SrcAnd);
    platform::bitBlt(grid, x, y, kCell, kCell, picture, 0, 0, RasterOp::SrcPaint);
}

// One cell: the item's picture (or the empty cell), inset with the selection frame when selected.
void drawCell(QImage& grid, int x, int y, std::int32_t item, bool selected, const QImage& items, const QImage& blank,
              const QImage& border)
{
    const bool holds = Items.contains(item);
    const int p = holds ? Items[item].Pic : 0;
    const QImage& source = holds ? items : blank;
    // The item sheet holds 7 pictures per row. Pic 9, for example, is column 9 % 7 = 2 and row 9 /
    // 7 = 1.
    const int sx = holds ? kCell * (p % 7) : 0;
    const int sy = holds ? kCell * (p / 7) : 0;
    if (!selected) {
        platform::bitBlt(grid, x, y, kCell, kCell, source, sx, sy, RasterOp::SrcCopy);
        return;
    }
    // When selected, only the inner 30×30 of the picture is copied, 1 pixel in from each edge, and
    // the border overlay is then drawn over the whole cell.
    platform::bitBlt(grid, x + 1, y + 1, 30, 30, source, sx + 1, sy + 1, RasterOp::SrcCopy);
    overlay(grid, x, y, border);
}

// The detail labels of one side for a slot (nothing selected: all hidden).
void showSlot(const InventorySlot* slot, QLabel* name, QLabel* dur, platform::TextBox* amount, bool soulboundInk)
{
    // No slot, item 0, or an item unknown to Items hides all three detail widgets.
    if (slot == nullptr || slot->Item == 0 || !Items.contains(slot->Item)) {
        name->hide();
        dur->hide();
        amount->hide();
        return;
    }
    const ItemRecord& item = Items[slot->Item];
    // Items counted by amount show "amount name" with the amount box and no durability line. Other
    // items show their display name, and a "dur 40/100" or "chrg 3/5" line from Dur and Data1 when
    // their type wears.
    if (ItemCountsByAmount(slot->Item)) {
        dur->hide();
        name->setText(platform::toUnicode(std::to_string(slot->Value) + " " + item.Name.trimmed()));
        name->show();
        amount->show();
    } else {
        name->setText(platform::toUnicode(GetSlotDisplayName(*slot)));
        name->show();
        amount->hide();
        const WearKind wear = ItemWearKind(item.Type);
        if (wear != WearKind::None) {
            const char* kind = wear == WearKind::Durability ? "dur " : "chrg ";
            dur->setText(QString::fromLatin1(kind) + QString::number(slot->Dur) + QLatin1Char('/') +
                         QString::number(item.Data1));
            dur->show();
        } else {
            dur->hide();
        }
    }
    // Only a side that passes soulboundInk true gives a soulbound item the soulbound colour; the
    // inventory passes true and the bank passes false.
    platform::setInk(name, panel_look::ink(soulboundInk && slot->Soulbound == 1 ? looks::kSoulbound : looks::kSilver));
}

// A panel under a view: a darker ground for its details.
QWidget* dressPanel(QWidget* w)
{
    platform::setInk(w, {.back = QColor(28, 24, 20)});
    return w;
}

// The window's places in twips; the grids inside the views are drawn in whole cells of pixels.
namespace bank_at {
using platform::RectTw;
constexpr RectTw Label2{0, 0, 1800, 360};
// Both views and their scroll bars use the same 448-pixel height converted to twips; the grids
// inside them are taller and are moved to scroll.
constexpr RectTw picBankBorder{120, 480, 5760, platform::toTwips(kViewHeight)};
constexpr RectTw picBankShow =
    RectTw::fromPixels(0, 0, frmItemBank::kBankColumns* kCell, frmItemBank::kBankRows* kCell);
constexpr RectTw scrlBank{5880, 480, 240, platform::toTwips(kViewHeight)};
constexpr RectTw Label1{6240, 0, 1800, 360};
constexpr RectTw picInvBorder{6360, 480, 2880, platform::toTwips(kViewHeight)};
constexpr RectTw picInvShow = RectTw::fromPixels(0, 0, frmItemBank::kInvColumns* kCell, frmItemBank::kInvRows* kCell);
constexpr RectTw scrlInv{9240, 480, 240, platform::toTwips(kViewHeight)};
constexpr RectTw picBottom{120, 7200, 6015, 975};
constexpr RectTw lblItemName_Bank{120, 60, 4200, 240};
constexpr RectTw lblItemDur_Bank{120, 330, 4200, 240};
constexpr RectTw txtBankVal{120, 600, 1800, 300};
constexpr RectTw lblWithdraw{4500, 540, 1350, 330};
constexpr RectTw Picture3{6360, 7200, 3135, 975};
constexpr RectTw lblItemName_Inv{120, 60, 2910, 240};
constexpr RectTw lblItemDur_Inv{120, 330, 2910, 240};
constexpr RectTw txtInvVal{120, 600, 1500, 300};
constexpr RectTw lblDeposit{1740, 570, 1290, 330};
constexpr RectTw lblClose{8280, 8400, 1200, 330};
} // namespace bank_at

} // namespace

frmItemBank::frmItemBank()
{
    namespace build = platform::build;
    using panel_look::captionLook, panel_look::dressCommandPlate, looks::dressPictureBox;
    build::window(this, "frmItemBank", QStringLiteral("Item Bank"), 9600, 8760);
    looks::dressDarkWindow(this);
    // The 99 is only an initial maximum; Form_Load sets each bar's real maximum from its grid's
    // row count.
    const build::RangeOptions rows{.max = 99, .largeStep = 10, .orientation = Qt::Vertical};
    const build::TextLook plate{.align = Qt::AlignCenter};

    Label2 = build::label(this, "Label2", QStringLiteral("Bank"), bank_at::Label2,
                          captionLook({.font = platform::bitmapUiFont(platform::BitmapUiFont::Title)}));
    picBankBorder = dressPanel(build::place(new QWidget(this), "picBankBorder", bank_at::picBankBorder));
    picBankShow = dressPictureBox(build::picture(picBankBorder, "picBankShow", bank_at::picBankShow,
                                                 {.back = Qt::black, .pointer = build::Pointer::Hand}));
    scrlBank = build::scrollBar(this, "scrlBank", bank_at::scrlBank, rows);
    Label1 = build::label(this, "Label1", QStringLiteral("Inventory"), bank_at::Label1,
                          captionLook({.font = platform::bitmapUiFont(platform::BitmapUiFont::Title)}));
    picInvBorder = dressPanel(build::place(new QWidget(this), "picInvBorder", bank_at::picInvBorder));
    picInvShow = dressPictureBox(build::picture(picInvBorder, "picInvShow", bank_at::picInvShow,
                                                {.back = Qt::black, .pointer = build::Pointer::Hand}));
    scrlInv = build::scrollBar(this, "scrlInv", bank_at::scrlInv, rows);

    picBottom = dressPanel(build::place(new QWidget(this), "picBottom", bank_at::picBottom));
    lblItemName_Bank = build::label(picBottom, "lblItemName_Bank", QStringLiteral("Item Name"),
                                    bank_at::lblItemName_Bank, captionLook());
    lblItemDur_Bank =
        build::label(picBottom, "lblItemDur_Bank", QStringLiteral("dur 1/1"), bank_at::lblItemDur_Bank, captionLook());
    txtBankVal = build::textBox(picBottom, "txtBankVal", bank_at::txtBankVal, {.text = QStringLiteral("1")});
    lblWithdraw = dressCommandPlate(build::clickLabel(picBottom, "lblWithdraw", QStringLiteral("Withdraw"),
                                                      bank_at::lblWithdraw, captionLook(plate)));
    Picture3 = dressPanel(build::place(new QWidget(this), "Picture3", bank_at::Picture3));
    lblItemName_Inv =
        build::label(Picture3, "lblItemName_Inv", QStringLiteral("Item Name"), bank_at::lblItemName_Inv, captionLook());
    lblItemDur_Inv =
        build::label(Picture3, "lblItemDur_Inv", QStringLiteral("dur 1/1"), bank_at::lblItemDur_Inv, captionLook());
    txtInvVal = build::textBox(Picture3, "txtInvVal", bank_at::txtInvVal, {.text = QStringLiteral("1")});
    lblDeposit = dressCommandPlate(
        build::clickLabel(Picture3, "lblDeposit", QStringLiteral("Deposit"), bank_at::lblDeposit, captionLook(plate)));
    lblClose = dressCommandPlate(
        build::clickLabel(this, "lblClose", QStringLiteral("Close"), bank_at::lblClose, captionLook(plate)));

    // Both pictures are drawn through overlay, so each needs the image-then-mask layout that
    // overlay expects.
    picItemBorder = LoadWindowPicture("frmMainVelmora", "picItemBorder");
    picBltItemEquipped = LoadWindowPicture("frmMainVelmora", "picBltItemEquipped");

    // Form_Load is where this timer gets enabled.
    tmrBank = new platform::Timer(this, 20, false);
    tmrBank->onTick = [this] { tmrBank_Timer(); };
    picInvShow->onMouseUp = [this](int b, int s, float x, float y) { picInvShow_MouseUp(b, s, x, y); };
    picBankShow->onMouseUp = [this](int b, int s, float x, float y) { picBankShow_MouseUp(b, s, x, y); };
    picInvShow->onDblClick = [this] { picInvShow_DblClick(); };
    picBankShow->onDblClick = [this] { picBankShow_DblClick(); };
    lblDeposit->onClick = [this] { lblDeposit_Click(); };
    lblWithdraw->onClick = [this] { lblWithdraw_Click(); };
    lblClose->onClick = [this] { lblClose_Click(); };
    scrlInv->onChange = [this] { scrlInv_Change(); };
    scrlBank->onChange = [this] { scrlBank_Change(); };
}

void frmItemBank::Form_Load()
{
    tmrBank->setEnabled(true);
    SelectedInvSlot = 0;
    SelectedBankSlot = 0;
    // Moving the grids back to 0,0 undoes any scrolling left over from an earlier showing.
    picInvShow->move(0, 0);
    picBankShow->move(0, 0);
    picInvShow->resize(kInvColumns * kCell, kInvRows * kCell);
    picBankShow->resize(kBankColumns * kCell, kBankRows * kCell);
    scrlInv->setMinimum(0);
    scrlInv->setMaximum(kInvRows - kViewHeight / kCell);
    scrlBank->setMinimum(0);
    scrlBank->setMaximum(kBankRows - kViewHeight / kCell);
    UpdateInvItemSelection();
    UpdateBankItemSelection();
}

void frmItemBank::Form_Unload(int& /*cancel*/)
{
    // cancel is never set, so unloading always goes ahead.
    ResetBankSlots();
}

void frmItemBank::UpdateInvItemSelection()
{
    const InventorySlot* slot = nullptr;
    // IsPlayerNumber is checked before Players is indexed with MyIndex.
    if (SelectedInvSlot >= 1 && SelectedInvSlot <= InventorySlotCount && IsPlayerNumber(MyIndex))
        slot = &Players[MyIndex].Inv[SelectedInvSlot];
    showSlot(slot, lblItemName_Inv, lblItemDur_Inv, txtInvVal, true);
}

void frmItemBank::UpdateBankItemSelection()
{
    const InventorySlot* slot = nullptr;
    if (SelectedBankSlot >= 1 && SelectedBankSlot <= BankSlotCount && BankSlots.contains(SelectedBankSlot))
        slot = &BankSlots[SelectedBankSlot];
    showSlot(slot, lblItemName_Bank, lblItemDur_Bank, txtBankVal, false);
}

void frmItemBank::tmrBank_Timer()
{
    // While MyIndex is 0 there is no own player, and neither grid is drawn.
    if (MyIndex == 0)
        return;
    const QImage items = frmGFX.picItems.image();
    const QImage blank = frmGFX.picBlank.image();
    const QImage slotX = frmGFX.picContainerSlotX.image();
    QImage& inv = picInvShow->image();
    for (std::int32_t s = 1; s <= InventorySlotCount; ++s) {
        // Slot s lands in column (s - 1) % kInvColumns and row (s - 1) / kInvColumns. Slot 1 is at
        // 0,0 and slot kInvColumns + 1 starts the second row.
        const int x = kCell * ((s - 1) % kInvColumns);
        const int y = kCell * ((s - 1) / kInvColumns);
        drawCell(inv, x, y, GetPlayerInvItem(MyIndex, s), s == SelectedInvSlot, items, blank, picItemBorder);
        // The equipped mark and then the soulbound mark are drawn over the finished cell. The
        // soulbound picture is painted with 0 as its key colour.
        if (IsEquippedSlot(static_cast<std::uint8_t>(s)))
            overlay(inv, x, y, picBltItemEquipped);
        if (GetPlayerInvSoulbound(MyIndex, s) == 1)
            picInvShow->paintFromKeyed(x, y, slotX, {0, 0, kCell, kCell}, 0);
    }
    picInvShow->Refresh();
    // Without bank slots the bank grid keeps whatever it last showed.
    if (BankSlotCount < 1)
        return;
    QImage& bank = picBankShow->image();
    const QImage locked = frmGFX.picContainerSlotLocked.image();
    // Cells BankSlotCount+1 through BankSlotCap are drawn with the locked picture instead of an
    // item.
    for (std::int32_t j = 1; j <= BankSlotCap; ++j) {
        const int x = kCell * ((j - 1) % kBankColumns);
        const int y = kCell * ((j - 1) / kBankColumns);
        if (j <= BankSlotCount)
            drawCell(bank, x, y, BankSlots[j].Item, j == SelectedBankSlot, items, blank, picItemBorder);
        else
            platform::bitBlt(bank, x, y, kCell, kCell, locked, 0, 0, RasterOp::SrcCopy);
    }
    picBankShow->Refresh();
}

void frmItemBank::picInvShow_MouseUp(int /*button*/, int /*shift*/, float x, float y)
{
    if (x < 0 || y < 0)
        return;
    // Reverses the drawing layout: row y / kCell times the column count, plus column x / kCell,
    // plus 1.
    const std::int32_t slot =
        static_cast<std::int32_t>(y) / kCell * kInvColumns + static_cast<std::int32_t>(x) / kCell + 1;
    // Clicking the already-selected slot does nothing; a click past the last slot is ignored.
    if (slot == SelectedInvSlot || slot > InventorySlotCount)
        return;
    // Clearing the other side first means only one panel shows details; both panels are refreshed.
    SelectedBankSlot = 0;
    SelectedInvSlot = slot;
    UpdateBankItemSelection();
    UpdateInvItemSelection();
}

void frmItemBank::picBankShow_MouseUp(int /*button*/, int /*shift*/, float x, float y)
{
    if (x < 0 || y < 0)
        return;
    const std::int32_t slot =
        static_cast<std::int32_t>(y) / kCell * kBankColumns + static_cast<std::int32_t>(x) / kCell + 1;
    if (slot == SelectedBankSlot || slot > BankSlotCount)
        return;
    SelectedInvSlot = 0;
    SelectedBankSlot = static_cast<std::int16_t>(slot);
    UpdateInvItemSelection();
    UpdateBankItemSelection();
}

bool frmItemBank::notTrading() const
{
    if (!PlayerTradeWindowShown())
        return true;
    platform::MsgBox(QStringLiteral("You can't do that while trading with another player!\r\nClose the trade and try "
                                    "again..."),
                     platform::MsgButtons::OkOnly, platform::MsgIcon::Exclamation, QStringLiteral("Velmora"));
    return false;
}

// A hidden box means the item is not counted by amount: the amount is 0 and the call succeeds.
// Otherwise the value must be above 0 and at most kMaxAmount, and the !(typed > 0) form also
// rejects NaN. Rounding is half-even, so 2.5 becomes 2 and 3.5 becomes 4.
bool frmItemBank::typedAmount(platform::TextBox* box, std::int32_t& amount) const
{
    amount = 0;
    if (!box->isVisible())
        return true;
    const double typed = platform::numericValue(platform::fromUnicode(box->Text()));
    if (!(typed > 0) || typed > kMaxAmount) {
        platform::MsgBox(QStringLiteral("Invalid value!"), platform::MsgButtons::OkOnly, platform::MsgIcon::Exclamation,
                         QStringLiteral("Velmora"));
        return false;
    }
    amount = static_cast<std::int32_t>(platform::roundHalfEven(typed));
    return true;
}

void frmItemBank::lblDeposit_Click()
{
    // notTrading shows its own message when a trade is open, so returning here needs no further
    // feedback.
    if (SelectedInvSlot == 0 || !notTrading())
        return;
    std::int32_t amount = 0;
    if (!typedAmount(txtInvVal, amount))
        return;
    SendBankDeposit(SelectedInvSlot, amount);
}

void frmItemBank::lblWithdraw_Click()
{
    if (SelectedBankSlot < 1 || !notTrading())
        return;
    std::int32_t amount = 0;
    if (!typedAmount(txtBankVal, amount))
        return;
    SendBankWithdraw(SelectedBankSlot, amount);
}

void frmItemBank::picInvShow_DblClick()
{
    // Because notTrading is tested last, the trade warning appears only when the slot holds an
    // item. The whole stack value is deposited.
    if (SelectedInvSlot < 1 || GetPlayerInvItem(MyIndex, SelectedInvSlot) < 1 || !notTrading())
        return;
    SendBankDeposit(SelectedInvSlot, GetPlayerInvValue(MyIndex, SelectedInvSlot));
}

void frmItemBank::picBankShow_DblClick()
{
    if (SelectedBankSlot < 1 || !BankSlots.contains(SelectedBankSlot) || BankSlots[SelectedBankSlot].Item < 1 ||
        !notTrading())
        return;
    SendBankWithdraw(SelectedBankSlot, BankSlots[SelectedBankSlot].Value);
}

void frmItemBank::lblClose_Click()
{
    platform::unloadForm(this);
}

void frmItemBank::scrlInv_Change()
{
    // Scrolling moves the grid up by one cell per step inside its border widget.
    picInvShow->move(0, -kCell * scrlInv->value());
}

void frmItemBank::scrlBank_Change()
{
    picBankShow->move(0, -kCell * scrlBank->value());
}

// Unloads the bank window only when it is both loaded and visible.
void CloseItemBankWindow()
{
    if (ItemBankWindowShown())
        platform::forms::unload<frmItemBank>();
}

bool ItemBankWindowShown()
{
    // isLoaded is tested before the form is fetched for its visibility.
    return platform::forms::isLoaded<frmItemBank>() && platform::forms::get<frmItemBank>().isVisible();
}

} // namespace velmora
