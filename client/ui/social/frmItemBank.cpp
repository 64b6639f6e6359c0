#include "client/ui/social/frmItemBank.h"

#include "client/core/modGameLoop.h"
#include "client/net/modSocialRequests.h"
#include "client/records/BankRecords.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/render/GameArt.h"
#include "client/render/frmGFX.h"
#include "client/ui/game/modItemTexts.h"
#include "client/ui/social/SocialControls.h"
#include "client/ui/social/frmPlayerTrade.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>

namespace velmora {

namespace {

using platform::RasterOp;
constexpr int kCell = frmItemBank::kCell;
constexpr int kViewHeight = 448; // 14 rows of cells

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
    const int sx = holds ? kCell * (p % 7) : 0;
    const int sy = holds ? kCell * (p / 7) : 0;
    if (!selected) {
        platform::bitBlt(grid, x, y, kCell, kCell, source, sx, sy, RasterOp::SrcCopy);
        return;
    }
    platform::bitBlt(grid, x + 1, y + 1, 30, 30, source, sx + 1, sy + 1, RasterOp::SrcCopy);
    overlay(grid, x, y, border);
}

// The detail labels of one side for a slot (nothing selected: all hidden).
void showSlot(const InventorySlot* slot, QLabel* name, QLabel* dur, platform::TextBox* amount, bool soulboundInk)
{
    if (slot == nullptr || slot->Item == 0 || !Items.contains(slot->Item)) {
        name->hide();
        dur->hide();
        amount->hide();
        return;
    }
    const ItemRecord& item = Items[slot->Item];
    if (ItemCountsByAmount(slot->Item)) {
        dur->hide();
        name->setText(platform::toUnicode(std::to_string(slot->Value) + " " + item.Name.trimmed()));
        name->show();
        amount->show();
    } else {
        name->setText(platform::toUnicode(GetSlotDisplayName(*slot)));
        name->show();
        amount->hide();
        const char* kind = nullptr;
        switch (item.Type) {
        case 1: case 2: case 3: case 4: case 20: case 22:
            kind = "dur ";
            break;
        case 26:
            kind = "chrg ";
            break;
        default:
            break;
        }
        if (kind != nullptr) {
            dur->setText(QString::fromLatin1(kind) + QString::number(slot->Dur) + QLatin1Char('/') +
                         QString::number(item.Data1));
            dur->show();
        } else {
            dur->hide();
        }
    }
    social::setInk(name, soulboundInk && slot->Soulbound == 1 ? social::kSoulbound : social::kSilver);
}

platform::ScrollBar* scrollBar(QWidget* parent, const char* name, const QRect& place)
{
    auto* s = new platform::ScrollBar(Qt::Vertical, parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setGeometry(place);
    return s;
}

QWidget* panel(QWidget* parent, const char* name, const QRect& place)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(place);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(28, 24, 20));
    w->setPalette(p);
    w->setAutoFillBackground(true);
    return w;
}

platform::TextBox* amountBox(QWidget* parent, const char* name, const QRect& place)
{
    auto* t = new platform::TextBox(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setGeometry(place);
    t->setText(QStringLiteral("1"));
    return t;
}

} // namespace

frmItemBank::frmItemBank()
{
    using namespace social;
    setObjectName(QStringLiteral("frmItemBank"));
    setCaption(QStringLiteral("Item Bank"));
    setFixedSize(640, 584);
    dressWindow(this);

    Label2 = label(this, "Label2", QStringLiteral("Bank"), {0, 0, 120, 24});
    Label2->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Title));
    picBankBorder = panel(this, "picBankBorder", {8, 32, 384, kViewHeight});
    picBankShow = picture(picBankBorder, "picBankShow", {0, 0, kBankColumns * kCell, kBankRows * kCell});
    scrlBank = scrollBar(this, "scrlBank", {392, 32, 16, kViewHeight});
    Label1 = label(this, "Label1", QStringLiteral("Inventory"), {416, 0, 120, 24});
    Label1->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Title));
    picInvBorder = panel(this, "picInvBorder", {424, 32, 192, kViewHeight});
    picInvShow = picture(picInvBorder, "picInvShow", {0, 0, kInvColumns * kCell, kInvRows * kCell});
    scrlInv = scrollBar(this, "scrlInv", {616, 32, 16, kViewHeight});

    picBottom = panel(this, "picBottom", {8, 480, 401, 65});
    lblItemName_Bank = label(picBottom, "lblItemName_Bank", QStringLiteral("Item Name"), {8, 4, 280, 16});
    lblItemDur_Bank = label(picBottom, "lblItemDur_Bank", QStringLiteral("dur 1/1"), {8, 22, 280, 16});
    txtBankVal = amountBox(picBottom, "txtBankVal", {8, 40, 120, 20});
    lblWithdraw = command(picBottom, "lblWithdraw", QStringLiteral("Withdraw"), {300, 36, 90, 22});
    Picture3 = panel(this, "Picture3", {424, 480, 209, 65});
    lblItemName_Inv = label(Picture3, "lblItemName_Inv", QStringLiteral("Item Name"), {8, 4, 194, 16});
    lblItemDur_Inv = label(Picture3, "lblItemDur_Inv", QStringLiteral("dur 1/1"), {8, 22, 194, 16});
    txtInvVal = amountBox(Picture3, "txtInvVal", {8, 40, 100, 20});
    lblDeposit = command(Picture3, "lblDeposit", QStringLiteral("Deposit"), {116, 38, 86, 22});
    lblClose = command(this, "lblClose", QStringLiteral("Close"), {552, 556, 80, 22});

    picItemBorder = LoadWindowPicture("frmMainVelmora", "picItemBorder");
    picBltItemEquipped = LoadWindowPicture("frmMainVelmora", "picBltItemEquipped");
    for (platform::PictureBox* grid : {picBankShow, picInvShow})
        grid->setCursor(Qt::PointingHandCursor);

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
    ResetBankSlots();
}

void frmItemBank::UpdateInvItemSelection()
{
    const InventorySlot* slot = nullptr;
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
    if (MyIndex == 0)
        return;
    const QImage items = frmGFX.picItems.image();
    const QImage blank = frmGFX.picBlank.image();
    const QImage slotX = frmGFX.picContainerSlotX.image();
    QImage& inv = picInvShow->image();
    for (std::int32_t s = 1; s <= InventorySlotCount; ++s) {
        const int x = kCell * ((s - 1) % kInvColumns);
        const int y = kCell * ((s - 1) / kInvColumns);
        drawCell(inv, x, y, GetPlayerInvItem(MyIndex, s), s == SelectedInvSlot, items, blank, picItemBorder);
        if (IsEquippedSlot(static_cast<std::uint8_t>(s)))
            overlay(inv, x, y, picBltItemEquipped);
        if (GetPlayerInvSoulbound(MyIndex, s) == 1)
            picInvShow->paintFromKeyed(x, y, slotX, {0, 0, kCell, kCell}, 0);
    }
    picInvShow->Refresh();
    if (BankSlotCount < 1)
        return;
    QImage& bank = picBankShow->image();
    const QImage locked = frmGFX.picContainerSlotLocked.image();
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
    const std::int32_t slot = static_cast<std::int32_t>(y) / kCell * kInvColumns + static_cast<std::int32_t>(x) / kCell + 1;
    if (slot == SelectedInvSlot || slot > InventorySlotCount)
        return;
    SelectedBankSlot = 0;
    SelectedInvSlot = slot;
    UpdateBankItemSelection();
    UpdateInvItemSelection();
}

void frmItemBank::picBankShow_MouseUp(int /*button*/, int /*shift*/, float x, float y)
{
    if (x < 0 || y < 0)
        return;
    const std::int32_t slot = static_cast<std::int32_t>(y) / kCell * kBankColumns + static_cast<std::int32_t>(x) / kCell + 1;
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

bool frmItemBank::typedAmount(platform::TextBox* box, std::int32_t& amount) const
{
    amount = 0;
    if (!box->isVisible())
        return true;
    const double typed = platform::numericValue(platform::fromUnicode(box->Text()));
    if (!(typed > 0) || typed > kMaxAmount) {
        platform::MsgBox(QStringLiteral("Invalid value!"), platform::MsgButtons::OkOnly,
                         platform::MsgIcon::Exclamation, QStringLiteral("Velmora"));
        return false;
    }
    amount = static_cast<std::int32_t>(platform::roundHalfEven(typed));
    return true;
}

void frmItemBank::lblDeposit_Click()
{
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
    picInvShow->move(0, -kCell * scrlInv->value());
}

void frmItemBank::scrlBank_Change()
{
    picBankShow->move(0, -kCell * scrlBank->value());
}

void CloseItemBankWindow()
{
    if (ItemBankWindowShown())
        platform::forms::unload<frmItemBank>();
}

bool ItemBankWindowShown()
{
    return platform::forms::isLoaded<frmItemBank>() && platform::forms::get<frmItemBank>().isVisible();
}

} // namespace velmora
