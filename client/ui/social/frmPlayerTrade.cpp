/*
 * Builds the player trade window and carries out its events. The constructor places every control
 * from pixel rectangles and wires the clicks, the Enter key and the redraw timer to the handlers.
 * Each handler turns a player choice into a request to the server through the Send functions, and
 * keeps the local trade state in step through the GetMy/SetMy accessors. The free functions at the
 * end work on the one window reached through platform::forms::get and refresh it from that same
 * trade state. OpenPlayerTradeWindow must run first: it resets the own offer, fills the list and
 * starts the timer before showing the window.
 */
#include "client/ui/social/frmPlayerTrade.h"

#include "client/net/modChatRequests.h"
#include "client/net/modClientTCP.h"
#include "client/net/modSocialRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "client/render/GameArt.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modItemTexts.h"
#include "client/ui/social/ItemPictures.h"
#include "client/ui/social/WindowLooks.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>

namespace velmora {

namespace {

using platform::RectTw;

// Key code compared in txtTradeMsg_KeyDown; every other key leaves the message box alone.
constexpr int kEnter = 13;

// The window's places, designed in pixels: the partner on the left half, the own side on the right.
constexpr int kWidth = 480;
// The window size in pixels; the constructor turns it into twips for build::window.
constexpr int kHeight = 344;
namespace trade_at {
// Each place is written in pixels and held as twips by RectTw::fromPixels. The partner's panel
// runs from x 16 and the own panel from x 248.
constexpr RectTw Label1 = RectTw::fromPixels(0, 4, kWidth, 18);
constexpr RectTw lblRemName = RectTw::fromPixels(16, 28, 208, 16);
constexpr RectTw picRemItem = RectTw::fromPixels(16, 48, 40, 40);
constexpr RectTw lblRemItemName = RectTw::fromPixels(64, 48, 160, 16);
constexpr RectTw lblRemItemValue = RectTw::fromPixels(64, 64, 160, 16);
constexpr RectTw lblRemItemDur = RectTw::fromPixels(64, 80, 160, 16);
constexpr RectTw picRemReady = RectTw::fromPixels(16, 96, 16, 16);
constexpr RectTw Label5 = RectTw::fromPixels(34, 96, 60, 16);
constexpr RectTw lblLocName = RectTw::fromPixels(248, 28, 216, 16);
constexpr RectTw picLocItem = RectTw::fromPixels(248, 48, 40, 40);
constexpr RectTw lblLocItemName = RectTw::fromPixels(296, 48, 168, 16);
constexpr RectTw lblLocItemValue = RectTw::fromPixels(296, 64, 168, 16);
constexpr RectTw lblLocItemDur = RectTw::fromPixels(296, 80, 168, 16);
constexpr RectTw picLocReady = RectTw::fromPixels(248, 96, 16, 16);
constexpr RectTw Label4 = RectTw::fromPixels(266, 96, 60, 16);
// The own inventory list sits under the partner's panel, while the amount box, buttons and chat
// sit under the own panel.
constexpr RectTw lstInv = RectTw::fromPixels(16, 124, 208, 208);
constexpr RectTw lblValue = RectTw::fromPixels(248, 124, 48, 20);
constexpr RectTw txtValue = RectTw::fromPixels(296, 124, 96, 20);
constexpr RectTw cmdTrade = RectTw::fromPixels(248, 150, 72, 22);
constexpr RectTw cmdCancel = RectTw::fromPixels(328, 150, 72, 22);
constexpr RectTw rtbTradeChat = RectTw::fromPixels(248, 180, 216, 124);
constexpr RectTw txtTradeMsg = RectTw::fromPixels(248, 310, 216, 22);
} // namespace trade_at

// Uses the window's artwork when it loads. Otherwise it returns a 16 by 16 block of plain colour,
// so the ready indicator always shows something.
QImage readyPicture(const char* name, const QColor& fill)
{
    QImage art = LoadWindowPicture("frmPlayerTrade", name);
    if (!art.isNull())
        return art;
    QImage plain(16, 16, QImage::Format_RGB32);
    plain.fill(fill);
    return plain;
}

// Fills one side's three offer labels. Note the parameter order is value, name, durability, which
// callers must match.
void showOffer(const TradeOfferTexts& texts, QLabel* value, QLabel* name, QLabel* dur)
{
    value->setText(platform::toUnicode(texts.value));
    name->setText(platform::toUnicode(texts.name));
    dur->setText(platform::toUnicode(texts.dur));
}

// Returns null both when the window is not loaded and when it is loaded but hidden. isLoaded is
// tested before get is reached.
frmPlayerTrade* shownWindow()
{
    if (!platform::forms::isLoaded<frmPlayerTrade>())
        return nullptr;
    auto& w = platform::forms::get<frmPlayerTrade>();
    return w.isVisible() ? &w : nullptr;
}

} // namespace

frmPlayerTrade::frmPlayerTrade()
{
    namespace build = platform::build;
    using panel_look::captionLook, panel_look::dressCommandPlate, looks::dressPictureBox;
    build::window(this, "frmPlayerTrade", QStringLiteral("Velmora (Player Trade)"), platform::toTwips(kWidth),
                  platform::toTwips(kHeight));
    looks::dressDarkWindow(this);

    const QColor black(Qt::black);
    Label1 = build::label(this, "Label1", QStringLiteral("Player Trade"), trade_at::Label1,
                          captionLook({.align = Qt::AlignHCenter | Qt::AlignVCenter,
                                       .font = platform::bitmapUiFont(platform::BitmapUiFont::Title)}));

    lblRemName = build::label(this, "lblRemName", QStringLiteral("Remote Player"), trade_at::lblRemName, captionLook());
    picRemItem = dressPictureBox(build::picture(this, "picRemItem", trade_at::picRemItem, {.back = black}));
    lblRemItemName =
        build::label(this, "lblRemItemName", QStringLiteral("Item Name"), trade_at::lblRemItemName, captionLook());
    lblRemItemValue =
        build::label(this, "lblRemItemValue", QStringLiteral("1"), trade_at::lblRemItemValue, captionLook());
    lblRemItemDur =
        build::label(this, "lblRemItemDur", QStringLiteral("dur 1/1"), trade_at::lblRemItemDur, captionLook());
    picRemReady = dressPictureBox(build::picture(this, "picRemReady", trade_at::picRemReady, {.back = black}));
    Label5 = build::label(this, "Label5", QStringLiteral(" ready"), trade_at::Label5, captionLook());

    lblLocName = build::label(this, "lblLocName", QStringLiteral("Local Player"), trade_at::lblLocName, captionLook());
    picLocItem = dressPictureBox(build::picture(this, "picLocItem", trade_at::picLocItem, {.back = black}));
    lblLocItemName =
        build::label(this, "lblLocItemName", QStringLiteral("Item Name"), trade_at::lblLocItemName, captionLook());
    lblLocItemValue =
        build::label(this, "lblLocItemValue", QStringLiteral("1"), trade_at::lblLocItemValue, captionLook());
    lblLocItemDur =
        build::label(this, "lblLocItemDur", QStringLiteral("dur 1/1"), trade_at::lblLocItemDur, captionLook());
    // Only the own indicator gets the hand pointer, because only it has a click handler.
    picLocReady = dressPictureBox(
        build::picture(this, "picLocReady", trade_at::picLocReady, {.back = black, .pointer = build::Pointer::Hand}));
    Label4 = build::label(this, "Label4", QStringLiteral("ready "), trade_at::Label4, captionLook());

    lstInv = build::listBox(this, "lstInv", trade_at::lstInv);
    lstInv->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));

    lblValue = build::label(this, "lblValue", QStringLiteral("Value: "), trade_at::lblValue, captionLook());
    txtValue = build::textBox(this, "txtValue", trade_at::txtValue, {.text = QStringLiteral("1")});
    cmdTrade = dressCommandPlate(build::clickLabel(this, "cmdTrade", QStringLiteral("Offer"), trade_at::cmdTrade,
                                                   captionLook({.align = Qt::AlignCenter})));
    cmdCancel = dressCommandPlate(build::clickLabel(this, "cmdCancel", QStringLiteral("Cancel"), trade_at::cmdCancel,
                                                    captionLook({.align = Qt::AlignCenter})));

    rtbTradeChat = new platform::RichTextBox(this);
    build::place(rtbTradeChat, "rtbTradeChat", trade_at::rtbTradeChat);
    rtbTradeChat->setReadOnly(true);
    rtbTradeChat->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
    // The chat drops its oldest lines beyond kChatLines, which is 1000.
    rtbTradeChat->setMaxLines(kChatLines);
    txtTradeMsg = build::textBox(this, "txtTradeMsg", trade_at::txtTradeMsg);

    // The two colours are only fallbacks for missing art. Both indicators start as not ready.
    picReadyImg = readyPicture("picReadyImg", QColor(40, 200, 60));
    picReadyNone = readyPicture("picReadyNone", QColor(90, 80, 70));
    picRemReady->setPicture(picReadyNone);
    picLocReady->setPicture(picReadyNone);

    // Each tick repaints both offered item pictures. OpenPlayerTradeWindow enables it when a trade
    // opens.
    tmrBltItems = new platform::Timer(this, 1, true);
    tmrBltItems->onTick = [this] { tmrBltItems_Timer(); };
    lstInv->onClick = [this] { lstInv_Click(); };
    cmdTrade->onClick = [this] { cmdTrade_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
    picLocReady->onClick = [this] { picLocReady_Click(); };
    txtTradeMsg->onKeyDown = [this](int& keyCode, int shift) { txtTradeMsg_KeyDown(keyCode, shift); };
}

// Only a close by the user sends the cancel here; unloads of any other mode leave that to their
// caller.
void frmPlayerTrade::Form_QueryUnload(int& /*cancel*/, int unloadMode)
{
    // The frame's close box ends the trade as Cancel does, so the server is never left with a trade the
    // player cannot see.
    if (unloadMode == platform::UnloadByUser) {
        SendCancelTrade();
        ClearTradeState();
    }
}

void frmPlayerTrade::AddTradeText(std::string_view text, int colour)
{
    rtbTradeChat->appendLine(platform::toUnicode(text), colour);
}

// Only a flag of exactly 1 counts as ready; 0 or any other value shows the not-ready picture.
void frmPlayerTrade::ShowReady(bool own, std::int32_t flag)
{
    (own ? picLocReady : picRemReady)->setPicture(flag == 1 ? picReadyImg : picReadyNone);
}

// Entry 0 is the ">nothing<" line, so entry n stands for inventory slot n. The amount box appears
// only for counted items and restarts at 1.
void frmPlayerTrade::lstInv_Click()
{
    const int entry = lstInv->ListIndex();
    const bool amount = entry >= 1 && ItemCountsByAmount(GetPlayerInvItem(MyIndex, entry));
    lblValue->setVisible(amount);
    txtValue->setVisible(amount);
    if (amount)
        txtValue->setText(QStringLiteral("1"));
}

// The typed amount is checked only while the amount box is shown. The test !(typed > 0) also
// rejects text that reads as no number. An amount above what the slot holds is lowered to the held
// count. For example, with 50 held and 80 typed, the box shows 50 and 50 is offered. A fractional
// amount such as 2.5 is rounded half to even, giving 2.
void frmPlayerTrade::cmdTrade_Click()
{
    double typed = 0;
    if (txtValue->isVisible()) {
        typed = platform::numericValue(platform::fromUnicode(txtValue->Text()));
        if (!(typed > 0) || typed > kMaxAmount) {
            platform::MsgBox(QStringLiteral("Invalid value!"), platform::MsgButtons::OkOnly,
                             platform::MsgIcon::Exclamation, QStringLiteral("Velmora"));
            return;
        }
    }
    const int entry = lstInv->ListIndex();
    if (entry < 1) {
        SendTradeOffer(0, 0); // withdraws the own offer
        return;
    }
    const std::int32_t item = GetPlayerInvItem(MyIndex, entry);
    if (item < 1) {
        SendTradeOffer(0, 0);
        return;
    }
    // An item number unknown to Items sends nothing at all, unlike an empty slot, which withdraws
    // the offer.
    if (!Items.contains(item))
        return;
    if (!ItemCountsByAmount(item)) {
        SendTradeOffer(entry, 0);
        return;
    }
    const std::int32_t held = GetPlayerInvValue(MyIndex, entry);
    if (typed > held) {
        typed = held;
        txtValue->setText(QString::number(held));
    }
    // The amount is stored in the trade state first and then read back for the request, so the
    // value sent always equals the value stored.
    SetMyTradeValue(static_cast<std::int32_t>(platform::roundHalfEven(typed)));
    SendTradeOffer(entry, GetMyTradeValue());
}

// Sends the cancel first, then clears the local state, then unloads the window.
void frmPlayerTrade::cmdCancel_Click()
{
    SendCancelTrade();
    ClearTradeState();
    platform::unloadForm(this);
}

// Flips the own ready state: a state of 1 becomes 0, and any other value becomes 1. The state
// changes locally at once, so a second click before the server answers flips it back.
void frmPlayerTrade::picLocReady_Click()
{
    // The picture changes when the server's "2d" arrives.
    const std::uint8_t next = GetMyTradeReady() == 1 ? 0 : 1;
    SetMyTradeReady(next);
    SendTradeReady(next);
}

// Reacts only to Enter. The text is trimmed of blanks and the box is emptied before the line goes
// to the trade channel.
void frmPlayerTrade::txtTradeMsg_KeyDown(int& keyCode, int /*shift*/)
{
    if (keyCode != kEnter)
        return;
    const std::string text(platform::trimBlanks(platform::fromUnicode(txtTradeMsg->Text())));
    txtTradeMsg->setText(QString());
    SendTradeChannelMessage(text);
}

// Redraws the own offer, then the partner's. An item number not found in Items clears that box
// instead of drawing it.
void frmPlayerTrade::tmrBltItems_Timer()
{
    for (auto [box, item] : {std::pair{picLocItem, GetMyTradeItem()}, std::pair{picRemItem, GetPartnerTradeItem()}}) {
        if (Items.contains(item))
            item_pictures::drawItem(*box, 4, 4, item);
        else
            box->Cls();
    }
}

// The own item and amount go to 0 before the list is filled. The partner's name comes from
// PartnerTradeSlot. The value and durability labels are emptied and both item names read "Nothing"
// until the server's offer reports arrive.
void OpenPlayerTradeWindow()
{
    auto& w = platform::forms::get<frmPlayerTrade>();
    SetMyTradeItem(0);
    SetMyTradeValue(0);
    w.lblRemName->setText(platform::toUnicode(GetPlayerName(PartnerTradeSlot)));
    w.lblLocName->setText(platform::toUnicode(GetPlayerName(MyIndex)));
    for (QLabel* l : {w.lblRemItemValue, w.lblRemItemDur, w.lblLocItemValue, w.lblLocItemDur})
        l->setText(QString());
    w.lblRemItemName->setText(QStringLiteral("Nothing"));
    w.lblLocItemName->setText(QStringLiteral("Nothing"));
    FillTradeInventoryList();
    // Hidden again directly, on top of the hiding done by the list's Click, so the box is hidden
    // before the window is shown.
    w.lblValue->hide();
    w.txtValue->hide();
    w.tmrBltItems->setEnabled(true);
    w.showModeless(&platform::forms::get<frmMainVelmora>());
}

// Rebuilds the list from TradeInventoryLines, so line n lines up with inventory slot n for
// GetPlayerInvItem in the handlers.
void FillTradeInventoryList()
{
    auto& w = platform::forms::get<frmPlayerTrade>();
    w.lstInv->Clear();
    for (const std::string& line : TradeInventoryLines())
        w.lstInv->AddItem(platform::toUnicode(line));
    w.lstInv->setListIndex(0); // raises the list's Click, which hides the amount box
}

// Reads the own offer texts from the trade state into the right-hand labels.
void ShowMyTradeOffer()
{
    auto& w = platform::forms::get<frmPlayerTrade>();
    showOffer(MyTradeOfferTexts(), w.lblLocItemValue, w.lblLocItemName, w.lblLocItemDur);
}

// Reads the partner's offer texts into the left-hand labels.
void ShowPartnerTradeOffer()
{
    auto& w = platform::forms::get<frmPlayerTrade>();
    showOffer(PartnerTradeOfferTexts(), w.lblRemItemValue, w.lblRemItemName, w.lblRemItemDur);
}

// False both when the window was never loaded and when it is loaded but hidden.
bool PlayerTradeWindowShown()
{
    return shownWindow() != nullptr;
}

} // namespace velmora
