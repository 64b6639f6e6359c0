#pragma once
// The player trade window: each side offers at most one inventory slot (with an amount for counted items),
// marks itself ready and talks in the trade chat. The server runs the trade; the window turns the player's
// choices into requests and shows what the server reports for both sides ("2c", "2d", "2e"). Shown modeless
// over the game window; the server's "2b" unloads it.
//
// Closing the window's frame cancels the trade as Cancel does. Every Offer click sends; an item that is not
// counted is offered with amount 0. The trade chat keeps its last 1,000 lines.
#include "platform/ui/ClickArea.h"
#include "platform/ui/Form.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/RichTextBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"

#include <QImage>
#include <cstdint>
#include <string_view>

class QLabel;

namespace velmora {

class frmPlayerTrade : public platform::Form {
    Q_OBJECT
public:
    static constexpr double kMaxAmount = 2147366918;
    static constexpr int kChatLines = 1000;

    frmPlayerTrade();

    void Form_QueryUnload(int& cancel, int unloadMode) override;

    // Appends one line to the trade chat in a colour 0..15 of the standard palette.
    void AddTradeText(std::string_view text, int colour);
    // Shows the ready picture (flag 1) or the not-ready picture on the own or the partner's indicator.
    void ShowReady(bool own, std::int32_t flag);

    void lstInv_Click();
    void cmdTrade_Click();
    void cmdCancel_Click();
    void picLocReady_Click();
    void txtTradeMsg_KeyDown(int& keyCode, int shift);
    void tmrBltItems_Timer();

    QLabel* Label1 = nullptr;
    platform::ListBox* lstInv = nullptr;
    QLabel* lblValue = nullptr;
    platform::TextBox* txtValue = nullptr;
    platform::ClickLabel* cmdTrade = nullptr;
    platform::ClickLabel* cmdCancel = nullptr;
    platform::PictureBox* picRemItem = nullptr;
    platform::PictureBox* picLocItem = nullptr;
    QLabel* lblRemName = nullptr;
    QLabel* lblLocName = nullptr;
    QLabel* lblRemItemName = nullptr;
    QLabel* lblLocItemName = nullptr;
    QLabel* lblRemItemValue = nullptr;
    QLabel* lblLocItemValue = nullptr;
    QLabel* lblRemItemDur = nullptr;
    QLabel* lblLocItemDur = nullptr;
    platform::PictureBox* picRemReady = nullptr;
    platform::PictureBox* picLocReady = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label4 = nullptr;
    platform::RichTextBox* rtbTradeChat = nullptr;
    platform::TextBox* txtTradeMsg = nullptr;
    platform::Timer* tmrBltItems = nullptr;
    // The two hidden picture holders of the ready indicators.
    QImage picReadyImg;
    QImage picReadyNone;
};

// Opens a fresh trade with PartnerTradeSlot: both panels "Nothing", the names, the inventory list, the amount box
// hidden, the pictures drawn; the window shown over the game window. The own offer's item and amount become 0.
void OpenPlayerTradeWindow();
// Refills the window's inventory list (line n = slot n) and selects ">nothing<".
void FillTradeInventoryList();
// Redraw one side's offer panel from the trade state.
void ShowMyTradeOffer();
void ShowPartnerTradeOffer();
// Whether the trade window is shown.
bool PlayerTradeWindowShown();

} // namespace velmora
