#pragma once
// The game window: the 512 x 384 play field, the side toolbar, the status bars and labels, the floating
// panels, the boxes drawn over the play field, the ten chat boxes with their tab strip and the window's
// timers. It is created hidden at program start and stays loaded for the whole run; a game session shows it
// and the return to the start window hides it again. Positions inside the window are in pixels.
//
// The socket is not the window's: the connection object owns it for the whole run and listens to it
// itself. Socket() and the Socket_ handlers are the window's view of that one socket.
#include "platform/draw/SurfaceView.h"
#include "platform/net/TcpClient.h"
#include "platform/ui/ClickArea.h"
#include "platform/ui/Form.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QScrollBar;
class QTextEdit;
class QTimer;

namespace velmora {

// Window state shared with the drawing, the chat output and the panels.
extern std::uint8_t CurrentChatTab;    // the tab whose chat box is visible, 0..9
extern std::int16_t WeatherFrame;      // frame of the weather animation
extern std::int16_t RestFrame;         // frame 0..6 of the resting animation
extern std::int16_t WhoOnlineExpanded; // the who-is-online list is expanded
extern bool ConvOpen;                  // an NPC conversation box is open
extern std::uint8_t NoticeTicks;       // 0 no play-field notice; 1 and 2 shown, aged by tmrTorvaldMsg
extern std::int16_t SwapSourceSlot;    // first slot of a pending inventory swap, 0 none
extern std::int32_t InfoSlot;          // slot whose item information was asked for
extern std::uint8_t HotkeyAssignMode;  // 0 none, 1 next F1..F8 binds the spell, 2 binds the item
extern bool ChatRoomPasswordPrompt;    // the password prompt asks for a chat room's password

// Options the window reads; the options file fills them when a character is chosen.
extern bool MsgBarOpen;         // the message bar is open
extern std::uint8_t ChatWindow; // non-zero: chat boxes of fixed width

// Fits the chat boxes to the game window's size.
void LayoutGameWindow();
// Slide the message bar fully into view, or out of it but for its toggle.
void OpenMessageBar();
void CloseMessageBar();

class frmMainVelmora : public platform::Form {
    Q_OBJECT
public:
    // Toolbar buttons in the order ClearButtonSel tests their keys.
    static constexpr int kToolbarButtons = 10;
    static constexpr int kChatTabs = 10;
    // Chat boxes stand here; their height and width follow the window.
    static constexpr int kChatLeft = 8;
    static constexpr int kChatTop = 400;
    static constexpr int kFixedChatWidth = 769;
    static constexpr int kClosedMessageBarLeft = -521;

    frmMainVelmora();

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Resize() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyUp(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;

    // Public members other modules call.
    void ResetGUIWindows();
    void ClearButtonSel(const std::string& key);
    void ResetWindows() { ResetGUIWindows(); }
    void CloseMenus();

    // The game connection's socket, and its events as the window sees them.
    platform::net::TcpClient& Socket();
    void Socket_DataArrival(int bytesTotal);
    void Socket_Error(int number, const QString& description);

    // Where keys go: the game's key handler and the chat-line parser (replaceable so their routing can be
    // observed on its own).
    std::function<void(int down, int keyCode, int shift)> handleGameKey;
    std::function<void(int keyAscii)> parseChatLine;

    // Chat tabs and the message bar.
    void imgMsgBar_Click(int index);
    void imgMsgBarExpand_Click();

    // Timers.
    void tmrRestAnim_Timer();
    void tmrTorvaldMsg_Timer();

    // Play field and the frame around it.
    platform::MouseControl<platform::draw::SurfaceView>* picScreen = nullptr;
    platform::ClickLabel* picMessageTab = nullptr;
    std::array<platform::ClickLabel*, kChatTabs> imgMsgBar{};
    platform::ClickLabel* imgMsgBarExpand = nullptr;
    std::array<QTextEdit*, kChatTabs> txtChat{};
    QLabel* Picture2 = nullptr; // picture store of the tab strip
    std::array<QPixmap, kChatTabs> picMsgTab_1;
    std::array<QPixmap, kChatTabs> picMsgTab_2;
    std::array<QPixmap, kChatTabs> picMsgTab_3;

    // Toolbar, top to bottom.
    platform::ClickLabel* picEquip = nullptr;
    platform::ClickLabel* picInventory = nullptr;
    platform::ClickLabel* picSpells = nullptr;
    platform::ClickLabel* picTrade = nullptr;
    platform::ClickLabel* cmdWhosOnline = nullptr;
    platform::ClickLabel* cmdGuild = nullptr;
    platform::ClickLabel* picStats = nullptr;
    platform::ClickLabel* cmdTopPlayers = nullptr;
    platform::ClickLabel* cmdQuests = nullptr;
    platform::ClickLabel* cmdParty = nullptr;
    platform::ClickLabel* cmdAdminPanel = nullptr;

    // Side area.
    platform::ClickLabel* picTimeCycle = nullptr;
    platform::ClickLabel* picHP = nullptr;
    platform::ClickLabel* picMP = nullptr;
    QLabel* lblHP = nullptr;
    QLabel* lblMP = nullptr;
    platform::ClickLabel* imgPoisoned = nullptr;
    platform::ClickLabel* picExpOut = nullptr;
    platform::ClickLabel* picExpIn = nullptr;
    QLabel* lblLevel = nullptr;
    QLabel* lblClass = nullptr;
    QLabel* lblExp = nullptr;
    QLabel* lblTNL = nullptr;
    QLabel* lblPoints = nullptr;
    QLabel* lblSTR = nullptr;
    QLabel* lblDEF = nullptr;
    QLabel* lblMagi = nullptr;
    QLabel* lblSpeed = nullptr;
    platform::ClickLabel* lblInvisible = nullptr;
    platform::ClickLabel* imgInvisible = nullptr;
    platform::ClickLabel* lblGuildShop = nullptr;
    platform::ClickLabel* imgGuildShop = nullptr;
    platform::ClickLabel* imgQuit = nullptr;
    platform::ClickLabel* imgWebOpen = nullptr;
    platform::ClickLabel* imgDonate = nullptr;
    platform::ClickLabel* imgWebstore = nullptr;
    platform::ClickLabel* imgTorvaldRules = nullptr;
    platform::ClickLabel* Image3 = nullptr;

    // Floating panels.
    platform::ClickLabel* picInv = nullptr;
    platform::ClickLabel* picInvShow = nullptr;
    platform::ClickLabel* picInvShowBorder = nullptr;
    QScrollBar* scrlInv = nullptr;
    platform::ClickLabel* picInvText = nullptr;
    QListWidget* lstInv = nullptr;
    platform::ClickLabel* picEquipment = nullptr;
    platform::ClickLabel* picPlayerSpells = nullptr;
    QListWidget* lstSpells = nullptr;
    platform::ClickLabel* picWhoOnline = nullptr;
    platform::ClickLabel* picTopPlayers = nullptr;
    platform::ClickLabel* picQuests = nullptr;
    platform::ClickLabel* picPetMenu = nullptr;
    platform::ClickLabel* picParty = nullptr;
    platform::ClickLabel* picDuel = nullptr;
    platform::ClickLabel* picDueling = nullptr;
    platform::ClickLabel* lblDuelAccept = nullptr;
    platform::ClickLabel* lblDuelDecline = nullptr;
    platform::ClickLabel* lblDuelDraw = nullptr;
    platform::ClickLabel* lblDuelForfeit = nullptr;

    // Boxes over the play field.
    platform::ClickLabel* picNpcConvo = nullptr;
    platform::ClickLabel* picSign = nullptr;
    platform::ClickLabel* picPassword = nullptr;
    QLineEdit* txtPassword = nullptr;
    platform::ClickLabel* picFollower = nullptr;
    platform::ClickLabel* picBlack = nullptr;
    platform::ClickLabel* picRingDrag = nullptr;
    platform::ClickLabel* Picture3 = nullptr;

    // Timers.
    QTimer* tmrWindows = nullptr;
    QTimer* tmrInv = nullptr;
    QTimer* tmrBitBltEquip = nullptr;
    QTimer* tmrSpellAnim = nullptr;
    QTimer* tmrSprite = nullptr;
    QTimer* tmrPetSprite = nullptr;
    QTimer* tmrPetAutoAttack = nullptr;
    QTimer* tmrWeather = nullptr;
    QTimer* tmrRestAnim = nullptr;
    QTimer* tmrTorvaldMsg = nullptr;

    // The toolbar button of a ClearButtonSel key, and the picture it shows when not highlighted.
    platform::ClickLabel* toolbarButton(int index) const { return toolbar_[index]; }
    static const char* toolbarKey(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildTimers();
    void buildChatTabs();
    platform::ClickLabel* box(QWidget* parent, const char* name, int x, int y, int w, int h, bool visible = true);
    QLabel* label(const char* name, int x, int y, int w, int h);
    QTimer* timer(const char* name, int intervalMs, bool enabled);

    std::array<platform::ClickLabel*, kToolbarButtons> toolbar_{};
    std::array<QPixmap, kToolbarButtons> toolbarNormal_;
};

} // namespace velmora
