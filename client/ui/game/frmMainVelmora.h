#pragma once
// The game window: the 512 x 384 play field, the side toolbar, the status bars and labels, the floating
// panels, the boxes drawn over the play field, the ten chat boxes with their tab strip and the window's
// timers. It is created hidden at program start and stays loaded for the whole run; a game session shows it
// and the return to the start window hides it again. Positions inside the window are in pixels.
//
// The socket is not the window's: the connection object owns it for the whole run and listens to it
// itself. Socket() and the Socket_ handlers are the window's view of that one socket.
#include "client/records/modOptions.h"
#include "client/render/ViewState.h"
#include "platform/draw/SurfaceView.h"
#include "platform/net/TcpClient.h"
#include "platform/ui/ClickArea.h"
#include "platform/ui/Form.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/RichTextBox.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QLabel;

namespace velmora {

// Window state shared with the drawing, the chat output and the panels.
extern std::uint8_t CurrentChatTab;    // the tab whose chat box is visible, 0..9
extern std::int16_t WhoOnlineExpanded; // the who-is-online list is expanded
extern bool ConvOpen;                  // an NPC conversation box is open
extern std::uint8_t NoticeTicks;       // 0 no play-field notice; 1 and 2 shown, aged by tmrTorvaldMsg
extern std::int16_t SwapSourceSlot;    // first slot of a pending inventory swap, 0 none
extern std::int32_t InfoSlot;          // slot whose item information was asked for
extern std::uint8_t HotkeyAssignMode;  // 0 none, 1 next F1..F8 binds the spell, 2 binds the item
extern bool ChatRoomPasswordPrompt;    // the password prompt asks for a chat room's password
extern std::int16_t SelectedInvSlot;   // slot 1..100 selected in the inventory grid, 0 none
extern std::uint8_t SpellPreviewFrame; // frame 0..11 of the spell editor's animation preview
extern std::int16_t ConvNpcSlot;       // map NPC slot 1..15 of the NPC the open conversation belongs to

// Options the window reads; the options file fills them when a character is chosen.

// The play field's press on the map: sends "search" for the clicked tile (and "maprclk" for the right button
// outside the map editor), at most once per 350 ms; a press outside the map restarts the wait too.
void MapRightClickSearch(int button, int shift, float x, float y);
// Adds the key door under the click to the key-open dialog of the map editor.
void OpenDoorDialogAtClick(float x, float y);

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

    // The play field's mouse, in pixels of the play field.
    void picScreen_Click();
    void picScreen_DblClick();
    void picScreen_MouseDown(int button, int shift, float x, float y);
    void picScreen_MouseMove(int button, int shift, float x, float y);
    void picScreen_MouseUp(int button, int shift, float x, float y);

    // Chat tabs and the message bar.
    void imgMsgBar_Click(int index);
    void imgMsgBarExpand_Click();

    // Timers.
    // Every 50 ms: spell animations, potion icons and rising texts of players, pets and map NPCs, and the
    // spell editor's preview frame.
    void tmrSpellAnim_Timer();
    // Every 50 ms: the portrait of the NPC in the conversation box.
    void tmrSprite_Timer();
    // Every 100 ms: the weather overlay's frame.
    void tmrWeather_Timer();
    void tmrRestAnim_Timer();
    void tmrTorvaldMsg_Timer();

    // Play field and the frame around it.
    platform::MouseControl<platform::draw::SurfaceView>* picScreen = nullptr;
    platform::PictureBox* picMessageTab = nullptr;
    std::array<platform::PictureBox*, kChatTabs> imgMsgBar{};
    platform::PictureBox* imgMsgBarExpand = nullptr;
    std::array<platform::RichTextBox*, kChatTabs> txtChat{};
    QLabel* Picture2 = nullptr; // picture store of the tab strip
    std::array<QImage, kChatTabs> picMsgTab_1;
    std::array<QImage, kChatTabs> picMsgTab_2;
    std::array<QImage, kChatTabs> picMsgTab_3;

    // Toolbar, top to bottom.
    platform::PictureBox* picEquip = nullptr;
    platform::PictureBox* picInventory = nullptr;
    platform::PictureBox* picSpells = nullptr;
    platform::PictureBox* picTrade = nullptr;
    platform::PictureBox* cmdWhosOnline = nullptr;
    platform::PictureBox* cmdGuild = nullptr;
    platform::PictureBox* picStats = nullptr;
    platform::PictureBox* cmdTopPlayers = nullptr;
    platform::PictureBox* cmdQuests = nullptr;
    platform::PictureBox* cmdParty = nullptr;
    platform::PictureBox* cmdAdminPanel = nullptr;

    // Side area.
    platform::PictureBox* picTimeCycle = nullptr;
    platform::PictureBox* picHP = nullptr;
    platform::PictureBox* picMP = nullptr;
    QLabel* lblHP = nullptr;
    QLabel* lblMP = nullptr;
    platform::Shape* shpHP = nullptr; // the bars' fillings
    platform::Shape* shpMP = nullptr;
    platform::PictureBox* imgPoisoned = nullptr;
    platform::PictureBox* picExpOut = nullptr;
    platform::PictureBox* picExpIn = nullptr;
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
    platform::PictureBox* imgInvisible = nullptr;
    platform::ClickLabel* lblGuildShop = nullptr;
    platform::PictureBox* imgGuildShop = nullptr;
    platform::PictureBox* imgQuit = nullptr;
    platform::PictureBox* imgWebOpen = nullptr;
    platform::PictureBox* imgDonate = nullptr;
    platform::PictureBox* imgWebstore = nullptr;
    platform::PictureBox* imgTorvaldRules = nullptr;
    platform::PictureBox* Image3 = nullptr;

    // Floating panels.
    platform::PictureBox* picInv = nullptr;
    platform::PictureBox* picInvShow = nullptr;
    platform::PictureBox* picInvShowBorder = nullptr;
    platform::ScrollBar* scrlInv = nullptr;
    platform::PictureBox* picInvText = nullptr;
    platform::ListBox* lstInv = nullptr;
    platform::PictureBox* picEquipment = nullptr;
    platform::PictureBox* picPlayerSpells = nullptr;
    platform::ListBox* lstSpells = nullptr;
    platform::PictureBox* picWhoOnline = nullptr;
    platform::PictureBox* picTopPlayers = nullptr;
    platform::PictureBox* picQuests = nullptr;
    platform::PictureBox* picPetMenu = nullptr;
    platform::PictureBox* picParty = nullptr;
    platform::PictureBox* picDuel = nullptr;
    platform::PictureBox* picDueling = nullptr;
    platform::ClickLabel* lblDuelAccept = nullptr;
    platform::ClickLabel* lblDuelDecline = nullptr;
    platform::ClickLabel* lblDuelDraw = nullptr;
    platform::ClickLabel* lblDuelForfeit = nullptr;

    // Boxes over the play field.
    platform::PictureBox* picNpcConvo = nullptr;
    platform::PictureBox* picNpcConvoSprite = nullptr; // the NPC's portrait, 32 x 32
    platform::PictureBox* picSign = nullptr;
    static constexpr int kSignTypes = 5;
    std::array<platform::PictureBox*, kSignTypes> picSign_type{}; // hidden: the sign pictures by sign style
    QLabel* lblSignText = nullptr;                                // the sign's text, over its two shadows
    QLabel* lblSignTextBG = nullptr;
    QLabel* lblSignTextBG2 = nullptr;
    platform::PictureBox* picPassword = nullptr;
    platform::TextBox* txtPassword = nullptr;
    platform::PictureBox* picFollower = nullptr;
    platform::PictureBox* picBlack = nullptr;
    platform::PictureBox* picRingDrag = nullptr;
    platform::PictureBox* Picture3 = nullptr;

    // Timers.
    platform::Timer* tmrWindows = nullptr;
    platform::Timer* tmrInv = nullptr;
    platform::Timer* tmrBitBltEquip = nullptr;
    platform::Timer* tmrSpellAnim = nullptr;
    platform::Timer* tmrSprite = nullptr;
    platform::Timer* tmrPetSprite = nullptr;
    platform::Timer* tmrPetAutoAttack = nullptr;
    platform::Timer* tmrWeather = nullptr;
    platform::Timer* tmrRestAnim = nullptr;
    platform::Timer* tmrTorvaldMsg = nullptr;

    // The toolbar button of a ClearButtonSel key, and the picture it shows when not highlighted.
    platform::PictureBox* toolbarButton(int index) const { return toolbar_[index]; }
    static const char* toolbarKey(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    void buildTimers();
    void buildChatTabs();
    void buildSignBox();
    void connectPlayField();
    platform::PictureBox* box(QWidget* parent, const char* name, int x, int y, int w, int h, bool visible = true);
    QLabel* label(const char* name, int x, int y, int w, int h);
    static void lightText(QLabel* l);
    platform::Timer* timer(const char* name, int intervalMs, bool enabled);
    platform::ClickLabel* linkLabel(QWidget* parent, const char* name, int x, int y, int w, int h, bool visible);

    std::array<platform::PictureBox*, kToolbarButtons> toolbar_{};
    std::array<QImage, kToolbarButtons> toolbarNormal_;
    QImage background_;
};

} // namespace velmora
