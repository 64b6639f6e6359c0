/*
 * Runs the NPC shop window. Up to eight ctrlShopTrade offer rows are stacked on the left, and the
 * selected row's three give and three get items are shown on the right with picture, name, amount
 * and a ShopStatsLine statistics line. AddRow loads rows, ResetRows cuts them back to row 0, and
 * ShopRowTrade maps each row to the offer number that Trade sends; while tradeCount is zero,
 * selection and drawing do nothing. Focus on a row selects it and clears the others, and a timer
 * redraws the selected row's item pictures. Form_Unload, reached by closing, sends SendCloseShop
 * when TalkNpcNum is set.
 */
#include "client/ui/social/frmTrade2.h"

#include "client/net/modPlayRequests.h"
#include "client/net/modSocialRequests.h"
#include "client/records/ContentRecords.h"
#include "client/render/GameArt.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modItemTexts.h"
#include "client/ui/social/ItemPictures.h"
#include "client/ui/social/WindowLooks.h"
#include "client/ui/social/frmFixItem.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/MsgBox.h"

#include <QLabel>
#include <QPainter>

namespace velmora {

namespace {

using platform::RectTw;

// The window's places, designed in pixels: the rows on the left, the chosen offer's details on the right, the
// buttons below them.
constexpr int kWidth = 624;
constexpr int kHeight = 368;
constexpr int kRowsLeft = 8;
constexpr int kRowsTop = 8;
constexpr int kDetailLeft = 268;
constexpr int kButtonTop = 336;
namespace shop_at {
constexpr RectTw lblGiveHeading = RectTw::fromPixels(kDetailLeft, 4, 120, 14);
constexpr RectTw lblGetHeading = RectTw::fromPixels(kDetailLeft, 160, 120, 14);
// Offer slot s (1..3) of a side whose first slot is at `top`.
constexpr int slotTop(int top, int s)
{
    // Slots are 44 pixels apart: give slots sit at 20, 64 and 108, and get slots at 176, 220 and
    // 264.
    return top + 44 * (s - 1);
}
constexpr RectTw picture(int top)
{
    return RectTw::fromPixels(kDetailLeft, top, 40, 40);
}
constexpr RectTw name(int top)
{
    return RectTw::fromPixels(kDetailLeft + 46, top + 2, 238, 16);
}
constexpr RectTw stats(int top)
{
    return RectTw::fromPixels(kDetailLeft + 46, top + 20, 238, 16);
}
constexpr RectTw button(int column)
{
    // Columns 0 to 3 sit at x 268, 356, 444 and 532, each 80 wide, so the last ends at 612, inside
    // the 624-pixel window.
    return RectTw::fromPixels(kDetailLeft + 88 * column, kButtonTop, 80, 24);
}
} // namespace shop_at

// A button's released or pressed picture from the art, or a plain plate with its caption.
QImage buttonPicture(const char* name, const QString& caption, bool down)
{
    // Art found for frmTrade2 under this name is used; a plain plate is drawn only when that art
    // is missing.
    QImage art = LoadWindowPicture("frmTrade2", name);
    if (!art.isNull())
        return art;
    // The plate is 80 by 24, the size of the button boxes, with a darker fill for the pressed
    // state.
    QImage plain(80, 24, QImage::Format_RGB32);
    plain.fill(down ? QColor(70, 50, 30) : QColor(96, 70, 44));
    QPainter p(&plain);
    p.setPen(QColor(235, 225, 200));
    p.drawRect(0, 0, 79, 23);
    p.drawText(plain.rect(), Qt::AlignCenter, caption);
    return plain;
}

// A picture button of the shop: the released picture, the pressed one while the mouse is down.
platform::PictureBox* dressShopButton(platform::PictureBox* b, const char* picture, const QString& caption)
{
    // Both pictures are made once here and captured by value, so each press and release swaps
    // pictures without loading art again.
    const QImage up = buttonPicture((std::string(picture) + "Up").c_str(), caption, false);
    const QImage down = buttonPicture((std::string(picture) + "Down").c_str(), caption, true);
    b->setPicture(up);
    b->onMouseDown = [b, down](int, int, float, float) { b->setPicture(down); };
    b->onMouseUp = [b, up](int, int, float, float) { b->setPicture(up); };
    return b;
}

} // namespace

std::optional<std::string> ShopStatsLine(std::int32_t item, bool getSide)
{
    // Unknown items have no line.
    if (!Items.contains(item))
        return std::nullopt;
    const ItemRecord& d = Items[item];
    const std::string data1 = std::to_string(d.Data1);
    const std::string data2 = std::to_string(d.Data2);
    // Data2 is the main figure and Data1 the second one, shown only on the get side. For example,
    // type 1 with Data2 5 and Data1 30 gives "Str: 5" on the give side and "Str: 5 Dur: 30" on the
    // get side. The effect types show Data1 alone.
    switch (d.Type) {
    case 1:
        return "Str: " + data2 + (getSide ? " Dur: " + data1 : "");
    case 2:
    case 3:
    case 4:
    case 20:
    case 22:
        return "Def: " + data2 + (getSide ? " Dur: " + data1 : "");
    case 26:
        return "Magi: " + data2 + (getSide ? " Chrg: " + data1 : "");
    case 13:
        // A spell missing from Spells gives no line instead of being indexed.
        if (!Spells.contains(d.Data1))
            return std::nullopt;
        return "Teaches spell: " + Spells[d.Data1].Name.trimmed();
    case 5:
        return "Effect: +" + data1 + " hp";
    case 6:
        return "Effect: +" + data1 + " mp";
    case 7:
        return "Effect: +" + data1 + " sp";
    case 8:
        return "Effect: -" + data1 + " hp";
    case 9:
        return "Effect: -" + data1 + " mp";
    case 10:
        return "Effect: -" + data1 + " sp";
    case 15:
        return std::string("Effect: cures poison");
    case 16:
        return std::string("Effect: ??");
    default:
        return std::nullopt;
    }
}

frmTrade2::frmTrade2()
{
    namespace build = platform::build;
    using panel_look::captionLook, looks::dressPictureBox;
    build::window(this, "frmTrade2", QStringLiteral("Shop Trade"), platform::toTwips(kWidth),
                  platform::toTwips(kHeight));
    looks::dressDarkWindow(this);

    const QColor black(Qt::black);
    build::label(this, "lblGiveHeading", QStringLiteral("You give"), shop_at::lblGiveHeading, captionLook());
    build::label(this, "lblGetHeading", QStringLiteral("You get"), shop_at::lblGetHeading, captionLook());
    // Both sides get the same three slots, placed at the tops given by slotTop.
    for (int s = 1; s <= 3; ++s) {
        const int giveTop = shop_at::slotTop(20, s);
        const int getTop = shop_at::slotTop(176, s);
        picGive[s] = dressPictureBox(build::picture(this, {"picGive", s}, shop_at::picture(giveTop), {.back = black}));
        lblGiveName[s] = build::label(this, {"lblGiveName", s}, QStringLiteral("Give Item Name"),
                                      shop_at::name(giveTop), captionLook());
        lblGiveStats[s] =
            build::label(this, {"lblGiveStats", s}, QStringLiteral("Str: 999"), shop_at::stats(giveTop), captionLook());
        picGet[s] = dressPictureBox(build::picture(this, {"picGet", s}, shop_at::picture(getTop), {.back = black}));
        lblGetName[s] = build::label(this, {"lblGetName", s}, QStringLiteral("Get Item Name"), shop_at::name(getTop),
                                     captionLook());
        lblGetStats[s] =
            build::label(this, {"lblGetStats", s}, QStringLiteral("Str: 999"), shop_at::stats(getTop), captionLook());
    }
    // Every button is a hand-pointer picture box that swaps pictures on press and release.
    const auto button = [&](const char* name, const char* picture, const QString& caption, int column) {
        return dressShopButton(dressPictureBox(build::picture(this, name, shop_at::button(column),
                                                              {.back = black, .pointer = build::Pointer::Hand})),
                               picture, caption);
    };
    picTrade = button("picTrade", "picGFX_Trade", QStringLiteral("Trade"), 0);
    picRepair = button("picRepair", "picGFX_Repair", QStringLiteral("Repair"), 1);
    picRepairAll = button("picRepairAll", "picGFX_RepairAll", QStringLiteral("Repair all"), 2);
    picClose = button("picClose", "picGFX_Close", QStringLiteral("Close"), 3);
    picTrade->onClick = [this] { picTrade_Click(); };
    picRepair->onClick = [this] { picRepair_Click(); };
    picRepairAll->onClick = [this] { picRepairAll_Click(); };
    picClose->onClick = [this] { picClose_Click(); };

    // Row 0 is part of the design; the others are loaded as "0u" needs them.
    AddRow();
    tmrBltItems = new platform::Timer(this, 1, true);
    tmrBltItems->onTick = [this] { tmrBltItems_Timer(); };
}

ctrlShopTrade* frmTrade2::AddRow()
{
    // At kMaxRows rows nothing more is loaded, and the caller gets nullptr.
    if (loadedRows() >= kMaxRows)
        return nullptr;
    auto* r = new ctrlShopTrade(this);
    // Read before push_back, so the first row gets index 0 and each later row the count of rows
    // before it.
    const int index = loadedRows();
    // Row 0 at the design's place, every further row right under the one before.
    const QPoint at =
        index == 0 ? QPoint(kRowsLeft, kRowsTop)
                   : QPoint(ctrlShopTrade_.back()->x(), ctrlShopTrade_.back()->y() + ctrlShopTrade_.back()->height());
    platform::build::place(r, {"ctrlShopTrade", index}, RectTw::fromPixels(at.x(), at.y(), r->width(), r->height()));
    // The index is captured so that focus on any row reports which row it is.
    platform::FocusEvents::of(r).onGotFocus = [this, index] { ctrlShopTrade_GotFocus(index); };
    ctrlShopTrade_.push_back(r);
    r->show();
    return r;
}

void frmTrade2::ResetRows()
{
    // Rows 1 and up are hidden at once and deleted later, leaving the constructor's row 0 as the
    // only row, which front() below needs.
    while (ctrlShopTrade_.size() > 1) {
        ctrlShopTrade_.back()->hide();
        ctrlShopTrade_.back()->deleteLater();
        ctrlShopTrade_.pop_back();
    }
    ctrlShopTrade* first = ctrlShopTrade_.front();
    // Row 0 is kept, but every give and get slot in it is emptied.
    for (int s = 1; s <= 3; ++s) {
        first->SetGiveValue(s, 0);
        first->SetGetValue(s, 0);
        first->SetGiveItem(s, 0);
        first->SetGetItem(s, 0);
    }
    first->SetSelected(false);
    // With tradeCount 0 afterwards, SelectTrade and the timer do nothing until rows are filled
    // again.
    ShopRowTrade.fill(0);
    tradeCount = 0;
    selectedIndex = 0;
}

ctrlShopTrade* frmTrade2::row(int index) const
{
    // Returns nullptr for any index outside the loaded rows.
    return index >= 0 && index < loadedRows() ? ctrlShopTrade_[std::size_t(index)] : nullptr;
}

void frmTrade2::ctrlShopTrade_GotFocus(int index)
{
    // The focused row is selected through SelectTrade, and every other row is cleared.
    for (int r = 0; r < loadedRows(); ++r) {
        if (r == index)
            SelectTrade(r);
        else
            ctrlShopTrade_[std::size_t(r)]->SetSelected(false);
    }
}

void frmTrade2::SelectTrade(int index)
{
    // Does nothing while no offers are loaded, or for a row that is not loaded.
    if (tradeCount == 0 || row(index) == nullptr)
        return;
    ctrlShopTrade* selected = row(index);
    selected->SetSelected(true);
    selectedIndex = index;
    for (int s = 1; s <= 3; ++s) {
        for (bool getSide : {false, true}) {
            const std::int32_t n = getSide ? selected->GetGetItem(s) : selected->GetGiveItem(s);
            platform::PictureBox* pic = getSide ? picGet[s] : picGive[s];
            QLabel* name = getSide ? lblGetName[s] : lblGiveName[s];
            QLabel* stats = getSide ? lblGetStats[s] : lblGiveStats[s];
            // Empty or unknown slots hide their picture, name and statistics.
            if (n < 1 || !Items.contains(n)) {
                pic->hide();
                name->hide();
                stats->hide();
                continue;
            }
            pic->show();
            std::string text = Items[n].Name.trimmed();
            // Items counted by amount show the row's value before the name, for example "50
            // Arrows".
            if (ItemCountsByAmount(n))
                text = std::to_string(getSide ? selected->GetGetValue(s) : selected->GetGiveValue(s)) + " " + text;
            name->setText(platform::toUnicode(text));
            name->show();
            const std::optional<std::string> line = ShopStatsLine(n, getSide);
            stats->setText(platform::toUnicode(line.value_or(std::string())));
            // The statistics label is shown only when the item's type has a line.
            stats->setVisible(line.has_value());
        }
    }
}

void frmTrade2::tmrBltItems_Timer()
{
    const ctrlShopTrade* selected = row(selectedIndex);
    // Draws nothing until offers are loaded and the selected row exists.
    if (tradeCount == 0 || selected == nullptr)
        return;
    for (int s = 1; s <= 3; ++s) {
        if (selected->GetGiveItem(s) > 0)
            item_pictures::drawItem(*picGive[s], 4, 4, selected->GetGiveItem(s));
        if (selected->GetGetItem(s) > 0)
            item_pictures::drawItem(*picGet[s], 4, 4, selected->GetGetItem(s));
    }
}

void frmTrade2::picTrade_Click()
{
    // An index out of range sends offer 0.
    const std::uint8_t offer = selectedIndex >= 0 && selectedIndex < kMaxRows ? ShopRowTrade[selectedIndex] : 0;
    // The main window's trade button is enabled again before the request goes out.
    platform::forms::get<frmMainVelmora>().picTrade->setEnabled(true);
    SendShopTrade(offer);
}

void frmTrade2::picRepair_Click()
{
    auto& fix = platform::forms::get<frmFixItem>();
    // The repair form is shown modal over the shop only when LoadList reports items to repair;
    // otherwise it is unloaded again and the player is told.
    if (fix.LoadList()) {
        fix.showModal(this);
        return;
    }
    platform::unloadForm(&fix);
    platform::MsgBox(QStringLiteral("Nothing to repair!"), platform::MsgButtons::OkOnly, platform::MsgIcon::Information,
                     QStringLiteral("Velmora"));
}

void frmTrade2::picRepairAll_Click()
{
    SendRepairAll();
}

void frmTrade2::picClose_Click()
{
    platform::unloadForm(this);
}

bool ShopWindowShown()
{
    // isLoaded is checked first, so a shop that is not loaded counts as hidden.
    return platform::forms::isLoaded<frmTrade2>() && platform::forms::get<frmTrade2>().isVisible();
}

void CloseShopWindow()
{
    // Does nothing when the shop is not loaded.
    if (platform::forms::isLoaded<frmTrade2>())
        platform::forms::unload<frmTrade2>();
}

void frmTrade2::Form_Unload(int& /*cancel*/)
{
    // Every way out of the shop ends here, so `SendCloseShop` goes at most once per visit.
    if (TalkNpcNum > 0) {
        SendCloseShop();
        TalkNpcNum = 0;
    }
    // Re-enables the main window's trade button only if that window is still loaded.
    if (platform::forms::isLoaded<frmMainVelmora>())
        platform::forms::get<frmMainVelmora>().picTrade->setEnabled(true);
}

} // namespace velmora
