#include "client/ui/social/frmPlayerTrade.h"

#include "client/net/modChatRequests.h"
#include "client/net/modSocialRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "client/render/GameArt.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modItemTexts.h"
#include "client/ui/social/SocialControls.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>

namespace velmora {

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 344;
constexpr int kEnter = 13;

QImage readyPicture(const char* name, const QColor& fill)
{
    QImage art = LoadWindowPicture("frmPlayerTrade", name);
    if (!art.isNull())
        return art;
    QImage plain(16, 16, QImage::Format_RGB32);
    plain.fill(fill);
    return plain;
}

void showOffer(const TradeOfferTexts& texts, QLabel* value, QLabel* name, QLabel* dur)
{
    value->setText(platform::toUnicode(texts.value));
    name->setText(platform::toUnicode(texts.name));
    dur->setText(platform::toUnicode(texts.dur));
}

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
    using namespace social;
    setObjectName(QStringLiteral("frmPlayerTrade"));
    setCaption(QStringLiteral("Velmora (Player Trade)"));
    setFixedSize(kWidth, kHeight);
    dressWindow(this);

    Label1 = label(this, "Label1", QStringLiteral("Player Trade"), {0, 4, kWidth, 18}, Qt::AlignHCenter);
    Label1->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Title));

    // The partner on the left half, the own side on the right.
    lblRemName = label(this, "lblRemName", QStringLiteral("Remote Player"), {16, 28, 208, 16});
    picRemItem = picture(this, "picRemItem", {16, 48, 40, 40});
    lblRemItemName = label(this, "lblRemItemName", QStringLiteral("Item Name"), {64, 48, 160, 16});
    lblRemItemValue = label(this, "lblRemItemValue", QStringLiteral("1"), {64, 64, 160, 16});
    lblRemItemDur = label(this, "lblRemItemDur", QStringLiteral("dur 1/1"), {64, 80, 160, 16});
    picRemReady = picture(this, "picRemReady", {16, 96, 16, 16});
    Label5 = label(this, "Label5", QStringLiteral(" ready"), {34, 96, 60, 16});

    lblLocName = label(this, "lblLocName", QStringLiteral("Local Player"), {248, 28, 216, 16});
    picLocItem = picture(this, "picLocItem", {248, 48, 40, 40});
    lblLocItemName = label(this, "lblLocItemName", QStringLiteral("Item Name"), {296, 48, 168, 16});
    lblLocItemValue = label(this, "lblLocItemValue", QStringLiteral("1"), {296, 64, 168, 16});
    lblLocItemDur = label(this, "lblLocItemDur", QStringLiteral("dur 1/1"), {296, 80, 168, 16});
    picLocReady = picture(this, "picLocReady", {248, 96, 16, 16});
    picLocReady->setCursor(Qt::PointingHandCursor);
    Label4 = label(this, "Label4", QStringLiteral("ready "), {266, 96, 60, 16});

    lstInv = new platform::ListBox(this);
    lstInv->setObjectName(QStringLiteral("lstInv"));
    lstInv->setGeometry(16, 124, 208, 208);
    lstInv->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));

    lblValue = label(this, "lblValue", QStringLiteral("Value: "), {248, 124, 48, 20});
    txtValue = new platform::TextBox(this);
    txtValue->setObjectName(QStringLiteral("txtValue"));
    txtValue->setGeometry(296, 124, 96, 20);
    txtValue->setText(QStringLiteral("1"));
    cmdTrade = command(this, "cmdTrade", QStringLiteral("Offer"), {248, 150, 72, 22});
    cmdCancel = command(this, "cmdCancel", QStringLiteral("Cancel"), {328, 150, 72, 22});

    rtbTradeChat = new platform::RichTextBox(this);
    rtbTradeChat->setObjectName(QStringLiteral("rtbTradeChat"));
    rtbTradeChat->setGeometry(248, 180, 216, 124);
    rtbTradeChat->setReadOnly(true);
    rtbTradeChat->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
    rtbTradeChat->setMaxLines(kChatLines);
    txtTradeMsg = new platform::TextBox(this);
    txtTradeMsg->setObjectName(QStringLiteral("txtTradeMsg"));
    txtTradeMsg->setGeometry(248, 310, 216, 22);

    picReadyImg = readyPicture("picReadyImg", QColor(40, 200, 60));
    picReadyNone = readyPicture("picReadyNone", QColor(90, 80, 70));
    picRemReady->setPicture(picReadyNone);
    picLocReady->setPicture(picReadyNone);

    tmrBltItems = new platform::Timer(this, 1, true);
    tmrBltItems->onTick = [this] { tmrBltItems_Timer(); };
    lstInv->onClick = [this] { lstInv_Click(); };
    cmdTrade->onClick = [this] { cmdTrade_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
    picLocReady->onClick = [this] { picLocReady_Click(); };
    txtTradeMsg->onKeyDown = [this](int& keyCode, int shift) { txtTradeMsg_KeyDown(keyCode, shift); };
}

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

void frmPlayerTrade::ShowReady(bool own, std::int32_t flag)
{
    (own ? picLocReady : picRemReady)->setPicture(flag == 1 ? picReadyImg : picReadyNone);
}

void frmPlayerTrade::lstInv_Click()
{
    const int entry = lstInv->ListIndex();
    const bool amount = entry >= 1 && ItemCountsByAmount(GetPlayerInvItem(MyIndex, entry));
    lblValue->setVisible(amount);
    txtValue->setVisible(amount);
    if (amount)
        txtValue->setText(QStringLiteral("1"));
}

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
    SetMyTradeValue(static_cast<std::int32_t>(platform::roundHalfEven(typed)));
    SendTradeOffer(entry, GetMyTradeValue());
}

void frmPlayerTrade::cmdCancel_Click()
{
    SendCancelTrade();
    ClearTradeState();
    platform::unloadForm(this);
}

void frmPlayerTrade::picLocReady_Click()
{
    // The picture changes when the server's "2d" arrives.
    const std::uint8_t next = GetMyTradeReady() == 1 ? 0 : 1;
    SetMyTradeReady(next);
    SendTradeReady(next);
}

void frmPlayerTrade::txtTradeMsg_KeyDown(int& keyCode, int /*shift*/)
{
    if (keyCode != kEnter)
        return;
    const std::string text(platform::trimBlanks(platform::fromUnicode(txtTradeMsg->Text())));
    txtTradeMsg->setText(QString());
    SendTradeChannelMessage(text);
}

void frmPlayerTrade::tmrBltItems_Timer()
{
    for (auto [box, item] : {std::pair{picLocItem, GetMyTradeItem()}, std::pair{picRemItem, GetPartnerTradeItem()}}) {
        if (Items.contains(item))
            social::drawItem(*box, 4, 4, item);
        else
            box->Cls();
    }
}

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
    w.lblValue->hide();
    w.txtValue->hide();
    w.tmrBltItems->setEnabled(true);
    w.showModeless(&platform::forms::get<frmMainVelmora>());
}

void FillTradeInventoryList()
{
    auto& w = platform::forms::get<frmPlayerTrade>();
    w.lstInv->Clear();
    for (const std::string& line : TradeInventoryLines())
        w.lstInv->AddItem(platform::toUnicode(line));
    w.lstInv->setListIndex(0); // raises the list's Click, which hides the amount box
}

void ShowMyTradeOffer()
{
    auto& w = platform::forms::get<frmPlayerTrade>();
    showOffer(MyTradeOfferTexts(), w.lblLocItemValue, w.lblLocItemName, w.lblLocItemDur);
}

void ShowPartnerTradeOffer()
{
    auto& w = platform::forms::get<frmPlayerTrade>();
    showOffer(PartnerTradeOfferTexts(), w.lblRemItemValue, w.lblRemItemName, w.lblRemItemDur);
}

bool PlayerTradeWindowShown()
{
    return shownWindow() != nullptr;
}

} // namespace velmora
