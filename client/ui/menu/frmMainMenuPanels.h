#pragma once
// The account and character panels of the start window: the controls they add to the panels that
// frmMainMenu builds, and their handlers. The controls live in one LoginPanels object owned by the
// window, built once by BuildLoginPanels (idempotent) and found again with MenuPanels.
//
// A panel checks what the player typed and refuses it with a fixed text before anything is sent; it
// then stores the request in PendingMenuAction and runs the connect-and-check action, or (character
// panels) runs its action directly over the open connection.
#include "platform/ui/ClickArea.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Twips.h"

#include <QObject>
#include <array>
#include <cstdint>
#include <string_view>

class QLabel;
class QFrame;

namespace velmora {

class frmMainMenu;

class LoginPanels : public QObject {
public:
    explicit LoginPanels(frmMainMenu& menu);

    // Log-in panel.
    platform::ClickLabel* picConnect = nullptr;
    platform::ClickLabel* lblRetrieveEmail = nullptr;
    // New account panel.
    platform::TextBox* txtNAPass2 = nullptr;
    platform::ClickLabel* lblTermsConditions = nullptr;
    platform::ClickLabel* cmdCreateNewAccount = nullptr;
    // Delete account panel.
    platform::ClickLabel* cmdDeleteAccount = nullptr;
    // Change password panel.
    platform::TextBox* txtNewPassword2 = nullptr;
    platform::ClickLabel* picOkChangePass = nullptr;

    // Character list: one element per slot (index 0 = slot 1).
    std::array<platform::ClickLabel*, 3> lblCharacterClass{};
    std::array<platform::ClickLabel*, 3> lblCharacterLevel{};
    std::array<platform::ClickLabel*, 3> lblLevelTbl{};
    std::array<QLabel*, 3> lblSprite{}; // never visible: the slot's sprite number
    std::array<platform::PictureBox*, 3> picCharSprite{};
    QFrame* shpCharSelect = nullptr;
    platform::ClickLabel* picNewChar = nullptr;
    platform::ClickLabel* picUseChar = nullptr;
    platform::ClickLabel* picUseCharInvisible = nullptr;
    platform::ClickLabel* picDelChar = nullptr;
    platform::ClickLabel* cmdCancelChar = nullptr;
    platform::Timer* tmrBltCharCreateSprite = nullptr; // draws the list's previews

    // Character creation.
    QLabel* lblHP = nullptr;
    QLabel* lblMP = nullptr;
    QLabel* lblSTR = nullptr;
    QLabel* lblDEF = nullptr;
    QLabel* lblSpeed = nullptr;
    QLabel* lblMagi = nullptr;
    QLabel* lblUltimateCharText = nullptr;
    platform::ClickLabel* picAddChar = nullptr;
    platform::ClickLabel* cmdCancelNewChar = nullptr;
    platform::PictureBox* picCharSprite2 = nullptr; // the chosen class's sprite
    platform::Timer* tmrBltNewCharSprite = nullptr; // draws picCharSprite2

    // The preview animation, shared by both preview timers: the frame (0 or 1) changes every 30 acting ticks.
    std::int16_t CharSpriteTick = 0;
    std::int16_t CharSpriteFrame = 0;
    // Whether a preview holds a drawn sprite, which a slot or class without one must clear.
    std::array<bool, 3> listPreviewDrawn{};
    bool classPreviewDrawn = false;

    // Message of the day.
    QLabel* lblMotd = nullptr;

    // 1 when the character was chosen with "Hide", 0 with "Use".
    std::uint8_t InvisLogin = 0;
    // Stored by the one-archive update offer; nothing else reads it.
    std::uint8_t UpdateRemoveMaps = 0;

private:
    void buildAccountControls(frmMainMenu& menu);
    void buildCharacterControls(frmMainMenu& menu);
};

// Builds the panels' controls on the window (once) and returns them.
LoginPanels& BuildLoginPanels(frmMainMenu& menu);
// The panels of the loaded start window, built on first use.
LoginPanels& MenuPanels();

// Account panels.
void picConnect_Click();
void lblRetrieveEmail_Click();
void cmdCreateNewAccount_Click();
// Opens the terms window (modal) from the new-account panel.
void lblTermsConditions_Click();
void cmdDeleteAccount_Click();
void picOkChangePass_Click();
// Enter in the log-in boxes logs in and is swallowed; other keys pass.
void txtLogin_KeyPress(int& keyAscii);

// Character panels.
void SelectCharSlot(int index);
void picCharSprite_Click(int index);
void picCharSprite_DblClick(int index);
void picNewChar_Click();
void picUseChar_Click();
void picUseCharInvisible_Click();
void picDelChar_Click();
void cmdCancelChar_Click();
void cmbClass_Click();
void picAddChar_Click();
void cmdCancelNewChar_Click();
// Shows class `index` of Classes in the creation panel's value labels.
void ShowClassValues(int index);
// The preview timers. Each acts only while the start window and its own panel are visible.
void tmrBltCharCreateSprite_Timer();
void tmrBltNewCharSprite_Timer();

// The look every panel's controls share, handed to the builders (places in twips on the panel). Text is drawn with
// the bundled bitmap fonts, so each caption's size is known exactly.
// A caption: plain ink on the panel's art, the same in every state; what `look` names stays its own.
platform::build::TextLook panelCaptionLook(const platform::build::TextLook& look = {});
// A panel's title: a caption in the wider font, across the top (kTitlePlace).
platform::build::TextLook panelTitleLook();
// A command label (a caption used as a button): centred in the caption font; dressPanelCommand draws the raised
// plate it sits on.
platform::build::TextLook panelCommandLook();
platform::ClickLabel* dressPanelCommand(platform::ClickLabel* label);
// A link: underlined, in the link colour (the builder gives it the pointing hand).
platform::build::TextLook panelLinkLook();
// A check box label (kTickWidthTw x kTickHeightTw).
platform::TickLabel* dressPanelTick(platform::TickLabel* tick);
// A one-line text box in the caption font; a password box shows "*". The account boxes take at most
// kAccountTextMaxLength characters.
platform::TextBox* dressPanelTextBox(platform::TextBox* box, bool password);
// An account row's caption: one that is wider than its column takes two lines.
QLabel* fitAccountCaption(QLabel* caption);

// Heights and widths the panels' controls share.
inline constexpr int kCaptionHeightTw = 225;
inline constexpr int kCommandWidthTw = 960;
inline constexpr int kCommandHeightTw = 285;
inline constexpr int kLinkHeightTw = 240;
inline constexpr int kTickWidthTw = 225;
inline constexpr int kTickHeightTw = 240;
inline constexpr int kTextBoxHeightTw = 285;
inline constexpr int kAccountTextMaxLength = 20;
inline constexpr platform::RectTw kTitlePlace{120, 90, 3330, kCaptionHeightTw};

// Rows of the account panels below a title, and the place of their two command plates.
inline constexpr int kFirstRowTopTw = 450;
inline constexpr int kAccountBoxLeftTw = 1500;
inline constexpr int kAccountBoxWidthTw = 1950;
inline constexpr int kRowStepTw = 360;
inline constexpr int kCommandTopTw = 2310;
inline constexpr int kOkCommandLeftTw = 1440;
inline constexpr int kCancelCommandLeftTw = 2490;

// The account panels' rows: a caption in the left column and its text box beside it, at row `topTw`. The box is
// wide enough to show all 20 characters it takes, so a long name is never partly scrolled out of sight; the
// caption column beside it holds "Account Name:".
constexpr platform::RectTw accountCaptionPlace(int topTw)
{
    return {120, topTw + 30, kAccountBoxLeftTw - 120 - 60, kCaptionHeightTw};
}
constexpr platform::RectTw accountBoxPlace(int topTw)
{
    return {kAccountBoxLeftTw, topTw, kAccountBoxWidthTw, kTextBoxHeightTw};
}
// A command plate at a place on the panel, kCommandWidthTw wide unless told.
constexpr platform::RectTw commandPlace(int leftTw, int topTw, int widthTw = kCommandWidthTw)
{
    return {leftTw, topTw, widthTw, kCommandHeightTw};
}

// Whether a typed name holds any code below 32 or above 126.
bool HasNonPrintableAscii(std::string_view name);

// A slot is in use when its level label is not empty after trimming.
bool IsCharSlotInUse(int index);

} // namespace velmora
