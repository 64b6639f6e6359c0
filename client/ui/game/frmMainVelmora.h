#pragma once
// The game window: the 512 x 384 play field, the side toolbar, the status bars and labels, the floating
// panels, the boxes drawn over the play field, the ten chat boxes with their tab strip and the window's
// timers. It is created hidden at program start and stays loaded for the whole run; a game session shows it
// and the return to the start window hides it again. Positions inside the window are in pixels.
//
// The socket is not the window's: the connection object owns it for the whole run and listens to it
// itself. Socket() and the Socket_ handlers are the window's view of that one socket.
#include "client/core/GameWindowState.h"
#include "client/records/modOptions.h"
#include "client/render/ViewState.h"
#include "platform/draw/SurfaceView.h"
#include "platform/net/TcpClient.h"
#include "platform/ui/Buttons.h"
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
#include <initializer_list>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;

namespace velmora {

namespace game_layout {
struct Place;
}
class ctrlParty;
class ctrlDiceRoll;

// Window state shared with the drawing, the chat output and the panels.
extern std::uint8_t CurrentChatTab;    // the tab whose chat box is visible, 0..9
extern std::int16_t WhoOnlineExpanded; // the who-is-online list is expanded
extern std::uint8_t SpellPreviewFrame; // frame 0..11 of the spell editor's animation preview
extern std::int16_t ConvNpcSlot;       // map NPC slot 1..15 of the NPC the open conversation belongs to

// What tmrWindows moves: 0 spell panel, 1 inventory (grid or list by InvStyle), 2 equipment, 3 who-is-online,
// 4 top players, 5 pet panel, 6 quests, 7 the ring picture, 8 party; any other value nothing.
extern std::int16_t DragWindow;
// The pointer's screen position in pixels as tmrWindows last read it.
struct CursorPointRecord {
    std::int32_t x = 0;
    std::int32_t y = 0;
};
extern CursorPointRecord CursorPoint;

// Options the window reads; the options file fills them when a character is chosen.

// The play field's press on the map: `SendSearchTile` for the clicked tile (and `SendMapRightClick` for the right
// button outside the map editor), at most once per 350 ms; a press outside the map restarts the wait too.
void MapRightClickSearch(int button, int shift, float x, float y);
// Adds the key door under the click to the key-open dialog of the map editor.
void OpenDoorDialogAtClick(float x, float y);

// Fits the chat boxes to the game window's size.
void LayoutGameWindow();
// Slide the message bar fully into view, or out of it but for its toggle.
void OpenMessageBar();
void CloseMessageBar();

// The NPC conversation box: the statement of the message shown (ConvMessageNum of conversation ConvScriptNum)
// with "$player" as the own name, the replies the own player may choose numbered as the message numbers them,
// the others empty; then the box is shown and ConvOpen set.
void ShowNpcConversation();

// The top-players panel: the kind list ("All" and the classes) refilled with "All" chosen, which asks the
// server for the list, then the panel shown.
void OpenTopPlayersPanel();
// The top-players list: "<n>: <place n>" for the 25 places, one a line; then the panel opens when hidden.
void ShowTopPlayers(const std::vector<std::string>& places);

// The duel box: a challenge from player `challenger`, a running duel with `opponent`, and its end.
void ShowDuelChallenge(std::int32_t challenger);
void ShowRunningDuel(std::int32_t opponent);
void EndDuelView();

// The password prompt over the play field asking for a chat room's password.
void OpenChatRoomPasswordPrompt();

// The who-is-online window's staff pictures by the own access level: kick from 1, the moderation column from 2,
// the two deaths from 4.
void ShowWhoOnlineStaffTools();
// Takes line `index` out of the who-is-online list, the selection staying on the same player; an index at or
// past the end names no line and changes nothing.
void RemoveWhoOnlineEntry(std::int32_t index);

// The party panel: the six rows from the party list (a row without a present member reads empty), the kick
// label only for the party's leader.
void RefreshPartyPanel();

// The pet menu: filled from the own pet and shown. RefreshPetStats writes level, strength, defence, points and
// both bars; RefreshPetBehavior the behaviour and mood.
void OpenPetMenu();
void RefreshPetStats();
void RefreshPetBehavior();

// One row of the party panel as the party control shows it.
struct PartyPanelRow {
    std::string Name; // "" for an empty row
    std::string Location;
    std::int32_t PlayerIndex = 0; // the member's player number, 0 for an empty row
    bool operator==(const PartyPanelRow&) const = default;
};

class frmMainVelmora : public platform::Form {
    Q_OBJECT
public:
    // Toolbar buttons in the order ClearButtonSel tests their keys.
    static constexpr int kToolbarButtons = 10;
    static constexpr int kChatTabs = 10;
    // The chat boxes' width when the window's width does not set it.
    static constexpr int kFixedChatWidth = 769;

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
    void tmrWindows_Timer();
    void tmrInv_Timer();
    void tmrBitBltEquip_Timer();

    // Toolbar (index in ClearButtonSel's order), side buttons and links.
    void toolbar_MouseMove(int index);
    void toolbar_Click(int index);
    void picEquip_Click();
    void picInventory_Click();
    void picSpells_Click();
    void picTrade_Click();
    void cmdWhosOnline_Click();
    void cmdGuild_Click();
    void picStats_Click();
    void cmdTopPlayers_Click();
    void cmdQuests_Click();
    void cmdParty_Click();
    void cmdAdminPanel_Click();
    void imgQuit_Click();
    void imgWebOpen_Click();
    void imgDonate_Click();
    void imgWebstore_Click();
    void imgTorvaldRules_Click();
    void lblInvisible_Click();
    void picSign_Click();

    // Panel titles: a press starts dragging the panel (DragWindow `code`), a release ends it.
    void panelTitle_MouseDown(std::int16_t code);
    void panelTitle_MouseUp();
    void lblEquipTitle_MouseDown();

    // Inventory grid and its commands.
    void picInvShow_MouseUp(int button, int shift, float x, float y);
    void picInvShow_DblClick();
    void scrlInv_Change();
    void lblUseItem_Click();
    void lblUseItem2_Click();
    void lblDropItem_Click();
    void lblDropItem2_Click();
    void lblSwapItem_Click(int index);
    void lstInv_Click();
    void lblInvGMemorize_Click();
    void lblInvTMemorize_Click();
    void lblcancel2_Click();
    void lblCancel_Click();
    // The swap label of the open view reads "Swap" and no swap is pending.
    void ResetSwap();

    // Equipment panel.
    void picRing_MouseDown(int index, int button, int shift, float x, float y);
    void picRingDrag_MouseUp();
    void lblEquipClose_Click();

    // Conversation replies.
    void lblYourMsg_Click(int index);
    void lblYourMsg_MouseMove(int index);
    void picNpcConvo_MouseMove();
    void lblCloseNpcConvo_Click();

    // Spell panel.
    void lblCast_Click();
    void lblSpellMem_Click();
    void lblForgetSpell_Click();
    void lblRemoveSpell_Click();
    void lblSpellUp_Click();
    void lblSpellDown_Click();
    void lblSpellsCancel_Click();
    // Ends the hotkey-assign mode of the spell panel and hides the panel.
    void HideSpellPanel();

    // The twelve stat-point buttons by index: strength, defence, magic and speed for one point (0..3), ten (4..7)
    // and a hundred (8..11).
    static constexpr int kStatPointButtons = 12;
    void statPointButton_Click(int index);
    void statPointButton_MouseDown(int index);
    void statPointButton_MouseUp(int index);
    platform::PictureBox* statPointButton(int index) const;

    // Pet menu and follower.
    void cmdPetAttack_Click();
    void cmdPetRun_Click();
    void cmdPetRest_Click();
    void cmdPetFollow_Click();
    void lblPetDelete_Click();
    void picPetAddSTR_Click();
    void picPetAddDEF_Click();
    void picPetAdd_MouseDown(platform::PictureBox* button);
    void picPetAdd_MouseUp(platform::PictureBox* button);
    void chkPetAutoAttack_Click();
    void tmrPetAutoAttack_Timer();
    void cmbPetAppearance_Click();
    void chkPetHotkeys_Click();
    void lblPetHotkeyHelp_Click();
    void cmdPetClose_Click();
    void tmrPetSprite_Timer();
    void picFollower_Click();

    // Quest panel.
    void lstQuests_Click();
    void cmdAbandonQuest_Click();
    void cmdQuestsClose_Click();

    // Duel box.
    void lblDuelAccept_Click();
    void lblDuelDecline_Click();
    void lblDuelDraw_Click();
    void lblDuelForfeit_Click();
    void duelLabel_MouseMove(platform::ClickLabel* label);
    void picDuel_MouseMove();
    void picDueling_MouseMove();

    // Party panel.
    void lblPartyKick_Click();
    void lblPartyLeave_Click();
    void lblPartyClose_Click();

    // The guild-shop tag (label and image share the handler).
    void lblGuildShop_Click();

    // Password prompt.
    void lblPassOK_Click();
    void lblPassCancel_Click();
    void txtPassword_KeyPress(int& keyAscii);

    // Top-players panel.
    void cmdTopPlayersType_Click();
    void lblCloseTopPlayers_Click();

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

    // The twelve stat-point buttons (shown while points are free) and the pictures of their states.
    platform::PictureBox* picAddStr = nullptr;
    platform::PictureBox* picAddDef = nullptr;
    platform::PictureBox* picAddMagi = nullptr;
    platform::PictureBox* picAddSpeed = nullptr;
    platform::PictureBox* picAddStr10 = nullptr;
    platform::PictureBox* picAddDef10 = nullptr;
    platform::PictureBox* picAddMagi10 = nullptr;
    platform::PictureBox* picAddSpeed10 = nullptr;
    platform::PictureBox* picAddStr100 = nullptr;
    platform::PictureBox* picAddDef100 = nullptr;
    platform::PictureBox* picAddMagi100 = nullptr;
    platform::PictureBox* picAddSpeed100 = nullptr;
    platform::PictureBox* picPAddUp = nullptr;
    platform::PictureBox* picPAddDown = nullptr;
    platform::PictureBox* picPAdd10Up = nullptr;
    platform::PictureBox* picPAdd10Down = nullptr;
    platform::PictureBox* picPAdd100Up = nullptr;
    platform::PictureBox* picPAdd100Down = nullptr;

    // Floating panels.
    platform::PictureBox* picInv = nullptr;
    platform::ClickLabel* lblInvTitle = nullptr;
    platform::PictureBox* picInvShow = nullptr;
    platform::PictureBox* picInvShowBorder = nullptr;
    platform::ScrollBar* scrlInv = nullptr;
    QLabel* lblItemName = nullptr;
    QLabel* lblItemDur = nullptr;
    platform::ClickLabel* lblUseItem = nullptr;
    platform::ClickLabel* lblDropItem = nullptr;
    platform::ClickLabel* lblInvGMemorize = nullptr;
    platform::ClickLabel* lblcancel2 = nullptr;
    platform::PictureBox* picItemBorder = nullptr;      // hidden: the selection frame (image left, mask right)
    platform::PictureBox* picBltItemEquipped = nullptr; // hidden: the worn mark (image left, mask right)
    platform::PictureBox* picInvText = nullptr;
    platform::ClickLabel* lblInvTextTitle = nullptr;
    platform::ListBox* lstInv = nullptr;
    platform::ClickLabel* lblUseItem2 = nullptr;
    platform::ClickLabel* lblDropItem2 = nullptr;
    platform::ClickLabel* lblInvTMemorize = nullptr;
    platform::ClickLabel* lblCancel = nullptr;
    std::array<platform::ClickLabel*, 2> lblSwapItem{}; // 0 on the grid, 1 on the list
    platform::PictureBox* picEquipment = nullptr;
    platform::ClickLabel* lblEquipTitle = nullptr;
    platform::ClickLabel* lblEquipClose = nullptr;
    platform::PictureBox* picHelm = nullptr;
    platform::PictureBox* picWeapon = nullptr;
    platform::PictureBox* picShield = nullptr;
    platform::PictureBox* picEquipSprite = nullptr;
    platform::PictureBox* picArmor = nullptr;
    platform::PictureBox* picGloves = nullptr;
    platform::PictureBox* picBoots = nullptr;
    platform::PictureBox* picNeck = nullptr;
    std::array<platform::PictureBox*, 4> picRing{};
    QLabel* lblHelmDur = nullptr;
    QLabel* lblWeaponDur = nullptr;
    QLabel* lblShieldDur = nullptr;
    QLabel* lblArmorDur = nullptr;
    QLabel* lblGlovesDur = nullptr;
    QLabel* lblBootsDur = nullptr;
    std::uint8_t DraggedRing = 0; // ring slot 1..4 being moved, 0 none
    platform::PictureBox* picPlayerSpells = nullptr;
    platform::ClickLabel* lblSpellsTitle = nullptr;
    platform::ListBox* lstSpells = nullptr;
    platform::ClickLabel* lblCast = nullptr;
    platform::ClickLabel* lblSpellMem = nullptr;
    platform::ClickLabel* lblForgetSpell = nullptr;
    platform::ClickLabel* lblRemoveSpell = nullptr;
    platform::ClickLabel* lblSpellUp = nullptr;
    platform::ClickLabel* lblSpellDown = nullptr;
    platform::ClickLabel* lblSpellsCancel = nullptr;
    platform::PictureBox* picWhoOnline = nullptr;
    platform::ClickLabel* lblWhosOnline = nullptr;
    platform::PictureBox* picTopPlayers = nullptr;
    platform::ClickLabel* lblTopPlayers = nullptr;
    platform::ComboBox* cmdTopPlayersType = nullptr;
    QPlainTextEdit* txtTopPlayerList = nullptr;
    platform::ClickLabel* lblCloseTopPlayers = nullptr;
    platform::PictureBox* picQuests = nullptr;
    platform::ClickLabel* lblQuests = nullptr;
    platform::ListBox* lstQuests = nullptr;
    QPlainTextEdit* txtQuest = nullptr;
    platform::ClickLabel* cmdAbandonQuest = nullptr;
    platform::ClickLabel* cmdQuestsClose = nullptr;
    platform::PictureBox* picPetMenu = nullptr;
    platform::ClickLabel* lblPetTitle = nullptr;
    QLabel* lblPetName = nullptr;
    QLabel* lblPetLevel = nullptr;
    QLabel* lblPetSTR = nullptr;
    QLabel* lblPetDEF = nullptr;
    QLabel* lblPetPoints = nullptr;
    platform::PictureBox* picPetExpBorder = nullptr;
    platform::Shape* shpPetExp = nullptr;
    QLabel* lblPetExp = nullptr;
    platform::PictureBox* picPetHPBorder = nullptr;
    platform::Shape* shpPetHP = nullptr;
    QLabel* lblPetHP = nullptr;
    platform::PictureBox* picPetSprite = nullptr;
    platform::PictureBox* picPetAddSTR = nullptr;
    platform::PictureBox* picPetAddDEF = nullptr;
    QLabel* lblPetBehavior = nullptr;
    QLabel* lblPetMood = nullptr;
    QLabel* lblPetAppearance = nullptr;
    platform::ComboBox* cmbPetAppearance = nullptr;
    platform::CheckBox* chkPetAutoAttack = nullptr;
    platform::CheckBox* chkPetHotkeys = nullptr;
    platform::ClickLabel* lblPetHotkeyHelp = nullptr;
    platform::ClickLabel* cmdPetAttack = nullptr;
    platform::ClickLabel* cmdPetRun = nullptr;
    platform::ClickLabel* cmdPetRest = nullptr;
    platform::ClickLabel* cmdPetFollow = nullptr;
    platform::ClickLabel* lblPetDelete = nullptr;
    platform::ClickLabel* cmdPetClose = nullptr;
    std::uint8_t PetAppearanceSent = 0; // the appearance list index last sent
    platform::PictureBox* picParty = nullptr;
    platform::ClickLabel* lblParty = nullptr;
    platform::ClickLabel* lblPartyKick = nullptr;
    platform::ClickLabel* lblPartyLeave = nullptr;
    platform::ClickLabel* lblPartyClose = nullptr;
    // What the party control shows (RefreshPartyPanel fills the six rows) and the player number of the row the
    // player selected in it, 0 for none (the control sets it; Kick reads it).
    std::array<PartyPanelRow, 6> PartyRows{};
    std::int32_t PartySelectedPlayer = 0;
    velmora::ctrlParty* ctrlParty = nullptr;
    // The dice-roll prompts over the play field: element 0 from the start, the others loaded as rolls come.
    std::vector<velmora::ctrlDiceRoll*> DiceRolls;
    platform::PictureBox* picDuel = nullptr;
    platform::PictureBox* picDueling = nullptr;
    QLabel* lblDuel = nullptr;
    QLabel* lblDuelName = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* lblDuelingPlayerName = nullptr;
    platform::ClickLabel* lblDuelAccept = nullptr;
    platform::ClickLabel* lblDuelDecline = nullptr;
    platform::ClickLabel* lblDuelDraw = nullptr;
    platform::ClickLabel* lblDuelForfeit = nullptr;

    // Boxes over the play field.
    platform::PictureBox* picNpcConvo = nullptr;
    platform::PictureBox* picNpcConvoSprite = nullptr; // the NPC's portrait, 32 x 32
    QLabel* lblNpcMsg = nullptr;                       // what the NPC says
    static constexpr int kReplies = 5;
    std::array<platform::ClickLabel*, kReplies> lblYourMsg{}; // the reply lines, "" when not offered
    platform::ClickLabel* lblCloseNpcConvo = nullptr;
    platform::PictureBox* picSign = nullptr;
    static constexpr int kSignTypes = 5;
    std::array<platform::PictureBox*, kSignTypes> picSign_type{}; // hidden: the sign pictures by sign style
    QLabel* lblSignText = nullptr;                                // the sign's text, over its two shadows
    QLabel* lblSignTextBG = nullptr;
    QLabel* lblSignTextBG2 = nullptr;
    platform::PictureBox* picPassword = nullptr;
    platform::ClickLabel* lblpasstitle = nullptr;
    platform::TextBox* txtPassword = nullptr;
    platform::ClickLabel* lblPassOK = nullptr;
    platform::ClickLabel* lblPassCancel = nullptr;
    platform::PictureBox* picFollower = nullptr;
    platform::PictureBox* picBlack = nullptr;
    platform::PictureBox* picRingDrag = nullptr;
    platform::PictureBox* picRingDragSprite = nullptr;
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

    // The toolbar button of a ClearButtonSel key, and its normal and highlighted pictures.
    platform::PictureBox* toolbarButton(int index) const { return toolbar_[index]; }
    static const char* toolbarKey(int index);
    const QImage& toolbarNormal(int index) const { return toolbarNormal_[index]; }
    const QImage& toolbarHighlight(int index) const { return toolbarHighlight_[index]; }

    // The panel moved for DragWindow `code` and the title's offset K (nullptr for the ring and unknown codes).
    platform::PictureBox* dragPanel(std::int16_t code, int* offset = nullptr) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void buildTimers();
    void buildChatTabs();
    void buildSignBox();
    void buildSidePanels();
    void buildInventoryPanels();
    void buildEquipmentPanel();
    void buildStatButtons();
    void buildConversationReplies();
    void buildSpellPanel();
    void buildPetMenu();
    void buildSocialPanels();
    void buildTopPlayersPanel();
    void connectGameWindowPanels();
    void connectSidePanels();
    // Ends a ring move: nothing picked up, the ring picture hidden, the drag timer stopped.
    void cancelRingMove();
    // Drops the item of `slot` from a view whose drop label is `label`: the soulbound question, then a plain item
    // at once (and `afterPlainDrop`) or the amount dialog; a swap reset unless the question was refused.
    void dropSlot(std::int32_t slot, platform::ClickLabel* label, void (*afterPlainDrop)(frmMainVelmora&));
    void takeToolbarPictures();
    // A command plate of a panel: where the window keeps it, its place and caption, its index in a control array.
    struct CommandPlate {
        platform::ClickLabel** target;
        const game_layout::Place& place;
        int index = -1;
    };
    // Makes a panel's command labels, in the order listed, as raised plates.
    static void makeCommandPlates(platform::PictureBox* panel, std::initializer_list<CommandPlate> plates);
    void connectPlayField();
    // Gives a picture-box link a captioned plate.
    void markAsLink(platform::PictureBox* link, const QString& caption);
    static void lightText(QLabel* l);
    platform::Timer* timer(const char* name, int intervalMs, bool enabled);

    std::array<platform::PictureBox*, kToolbarButtons> toolbar_{};
    std::array<QImage, kToolbarButtons> toolbarNormal_;
    std::array<QImage, kToolbarButtons> toolbarHighlight_;
    bool toolbarFromStore_ = false;
    QImage background_;
};

} // namespace velmora
