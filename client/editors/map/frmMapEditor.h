#pragma once
// The map editor's tool window, beside the game window while a staff member edits the map they stand on:
// the tile picker with Send and Cancel on the left; the tabs "Layers" (the layer painted, fill, clear, find,
// the chosen tile, the last editor), "Attributes" (the attribute palette and its frames), "Comments" and
// "Options" (what the view shows); the menu with Undo and Redo. The session routines (client/core) prepare it
// with LoadMapEditor, show it and unload it; it is loaded afresh for every session.
//
// The saved tile presets, the custom tileset panel and the map-wide menu commands have files of their own
// (frmMapEditorPresets, frmMapEditorTilesets, frmMapEditorMapMenu); the attribute dialogs are installed
// through AttributeDialogs below.
#include "client/records/MapEditorRecord.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ClickArea.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/MenuBar.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;

namespace velmora {

// The attribute dialogs the palette opens and the "Load" tool fills. Each is installed by the dialog's own
// module when it exists; one not installed does nothing, so choosing its option only selects the kind.
struct AttributeDialogs {
    std::function<void()> showWarp, showItem, showKey, showKeyOpen, showPassword, showHealth, showResource, showChest,
        showItemHold, showQuest, showMapText, showGuildCapture;
    // "Load": the dialog of that kind filled from map tile (x, y).
    std::function<void(int x, int y)> loadWarp, loadResource, loadChest, loadQuest;
    // Hidden with the palette's frames (the map text dialog).
    std::function<void()> hideWithFrames;
};
extern AttributeDialogs MapEditorDialogs;

class frmMapEditor : public platform::Form {
    Q_OBJECT
public:
    static constexpr int kDesignWidthTw = 6645;
    static constexpr int kWideWidthTw = 10050; // with the custom tileset panel
    static constexpr int kDesignHeightTw = 9000;
    static constexpr int kMinHeightTw = 8200;
    static constexpr int kCommentsMaxLength = 255;
    static constexpr int kSignMaxLength = 120;

    frmMapEditor();

    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void Form_Activate() override;

    // Prepares the window for a session (access gates, sign quest, undo history, the selection grid).
    void LoadMapEditor();
    void SetTileSelectionGrid();
    void ShowTileSelectionGrid();
    void HideTileSelectionGrid();

    // The option of a layer and of an attribute kind (the chosen ones are MapEditor.Layer and .Attribute).
    platform::OptionButton* layerOption(EditorLayer layer) const;
    platform::OptionButton* attributeOption(EditorAttribute attribute) const;

    // Leaves a pick tool: the game window's pointer 2 or 14 becomes 0.
    static void LeavePickTool();
    // Hides the palette's frames and ends a pending sign load.
    void HideAttributeFrames();
    // Starts or ends the sign frame's load: the record's flags and the button's caption.
    void setSignLoad(bool pending);

    // Records an undo step and brings Undo and Redo up to date.
    void RecordUndoStep();
    void UpdateUndoMenu();
    // The picker's scroll range for the sheet shown (the full sheet or the custom tileset).
    void UpdatePickerScrollRange();

    // Handlers.
    void cmdSend_Click();
    void cmdCancel_Click();
    void cmdFillLayer_Click();
    void cmdClear_Click();
    void cmdFillAtt_Click();
    void cmdClear2_Click();
    void cmdFindTile_Click();
    void cmdLoadAtt_Click();
    void cmdInfoAtt_Click();
    void mnuUndo_Click();
    void mnuRedo_Click();
    void tabsSel_Click(int previousTab);
    void lblMapComments_Click();
    void scrlPicture_Change();
    void picBack_MouseDown(int button, int shift, float x, float y);
    void attributeOption_Click(EditorAttribute attribute);
    void optMgTileType_Click(int index);
    void cmbTileType_Click();
    void cmdSignQuest_Click();
    void cmdSignLoad_Click();
    void scrlAttSel_Change();

    platform::MenuBar* menu = nullptr;
    platform::MenuItem* mnuOptions = nullptr;
    platform::MenuItem* mnuUndo = nullptr;
    platform::MenuItem* mnuRedo = nullptr;
    platform::MenuItem* mnuCopyMap = nullptr;
    platform::MenuItem* mnuBackupMap = nullptr;
    platform::MenuItem* mnuEraseMap = nullptr;
    platform::MenuItem* cmdProperties = nullptr;

    // Left column: the picker and the tools strip.
    platform::PictureBox* picMapEditor = nullptr;
    platform::PictureBox* picBack = nullptr;
    platform::ScrollBar* scrlPicture = nullptr;
    platform::ControlArray<platform::Line> lnMapEditorBorder;
    platform::PictureBox* picTools = nullptr;
    platform::CommandButton* cmdSend = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

    platform::TabControl* tabsSel = nullptr;

    // Tab "Layers".
    platform::Frame* fraLayers = nullptr;
    platform::OptionButton* optGround = nullptr;
    platform::OptionButton* optMask = nullptr;
    platform::OptionButton* optAnim = nullptr;
    platform::OptionButton* optMask2 = nullptr;
    QLabel* lblPlayers = nullptr;
    platform::OptionButton* optFringe = nullptr;
    platform::OptionButton* optFrngAnim = nullptr;
    platform::OptionButton* optFringe2 = nullptr;
    platform::CommandButton* cmdFillLayer = nullptr;
    platform::CommandButton* cmdClear = nullptr;
    platform::CommandButton* cmdFindTile = nullptr;
    platform::CheckBox* chkCustomTilesets = nullptr;
    platform::CheckBox* chkPresetTiles = nullptr;
    platform::Frame* frmPresetTiles = nullptr;
    platform::ComboBox* cmbPresetTiles = nullptr;
    platform::CommandButton* cmdPTUse = nullptr;
    QLabel* lblPTInfo = nullptr;
    platform::PictureBox* picSelect = nullptr;
    platform::CheckBox* chkShowCursorTexture = nullptr;
    platform::Frame* frmLastEdit = nullptr;
    QLabel* lblLastEditor = nullptr;
    platform::ClickLabel* lblMapComments = nullptr;

    // Tab "Attributes".
    platform::Frame* fraAttribs = nullptr;
    std::array<platform::OptionButton*, EditorAttributeCount> attributeOptions{};
    platform::OptionButton *optBlocked = nullptr, *optWarp = nullptr, *optItem = nullptr, *optNpcAvoid = nullptr,
                           *optKey = nullptr, *optKeyOpen = nullptr, *optPassword = nullptr, *optSprite = nullptr,
                           *optHealth = nullptr, *optResource = nullptr, *optMinigame = nullptr, *optURL = nullptr,
                           *optSign = nullptr, *optChest = nullptr, *optItemHold = nullptr, *optPetShelter = nullptr,
                           *optQuest = nullptr, *optMailbox = nullptr, *optMapText = nullptr,
                           *optGuildCapture = nullptr, *optAccountBank = nullptr, *optProperty = nullptr,
                           *optTileType = nullptr, *optDirBlocks = nullptr, *optNoFootprints = nullptr;
    platform::CommandButton* cmdFillAtt = nullptr;
    platform::CommandButton* cmdClear2 = nullptr;
    platform::CommandButton* cmdInfoAtt = nullptr;
    platform::CommandButton* cmdLoadAtt = nullptr;
    platform::Frame* frmAttSelecter = nullptr;
    platform::ScrollBar* scrlAttSel = nullptr;
    QLabel* lblAttSel = nullptr;
    platform::PictureBox* picSprites = nullptr;
    platform::PictureBox* picSprite = nullptr;
    platform::Frame* frmSign = nullptr;
    platform::ComboBox* cmbSignType = nullptr;
    platform::MultiLineTextBox* txtSign = nullptr;
    platform::CommandButton* cmdSignQuest = nullptr;
    platform::CommandButton* cmdSignLoad = nullptr;
    platform::Frame* frmURL = nullptr;
    platform::TextBox* txtURL = nullptr;
    platform::Frame* frmMiniGame = nullptr;
    std::array<platform::OptionButton*, 2> optMgTileType{};
    platform::ComboBox* cmbGameType = nullptr;
    std::array<platform::OptionButton*, 2> optFlagColor{};
    platform::Frame* frmTileType = nullptr;
    platform::ComboBox* cmbTileType = nullptr;

    // Tab "Comments".
    platform::MultiLineTextBox* txtMapComments = nullptr;

    // Tab "Options": what the view shows (each box writes its field of MapEditor).
    platform::CheckBox *chkShowGround = nullptr, *chkShowMask = nullptr, *chkShowAnimL = nullptr,
                       *chkShowMask2 = nullptr, *chkShowFringe = nullptr, *chkShowAnimU = nullptr,
                       *chkShowFringe2 = nullptr, *chkShowAttributes = nullptr, *chkShowDirBlocks = nullptr,
                       *chkShowTileTypes = nullptr, *chkShowNoFootprints = nullptr, *chkShowMapGrid = nullptr,
                       *chkShowSelectionGrid = nullptr;

    // Far right: the custom tileset panel (shown with the wide window).
    platform::Frame* fraCustomTilesets = nullptr;
    platform::ListBox* lstCustomTilesets = nullptr;

    // The saved tile presets' panel (frmMapEditorPresets.cpp).
    void LoadMEPresetTiles();
    void chkPresetTiles_Click();
    void cmbPresetTiles_Click();
    void cmdPTNew_Click();
    void cmdPTSave_Click();
    void cmdPTUse_Click();
    void cmdPTNameOk_Click();
    void cmdPTNameCancel_Click();
    platform::CommandButton* cmdPTNew = nullptr;
    platform::CommandButton* cmdPTSave = nullptr;
    platform::PictureBox* picPTName = nullptr;
    platform::TextBox* txtPTName = nullptr;
    platform::CommandButton* cmdPTNameOk = nullptr;
    platform::CommandButton* cmdPTNameCancel = nullptr;

    // The custom tileset panel (frmMapEditorTilesets.cpp).
    struct TilesetListEntry {
        std::string Owner, Name;
    };
    // Loads the set files into the lists; false while a file is missing (the sets are then asked for again,
    // once) or there are none.
    bool LoadCustomTilesets();
    void chkCustomTilesets_Click();
    void lstCustomTilesets_Click();
    void lstOwners_Click();
    void cmdCustomTilesetNew_Click();
    void cmdCustomTilesetEdit_Click();
    void cmdCustomTilesetCancel_Click();
    // Shows the panel after the server's answer (the window widens) and enables the box again.
    void ShowCustomTilesetPanel();
    QLabel* lblOwners = nullptr;
    platform::ListBox* lstOwners = nullptr;
    platform::CommandButton* cmdCustomTilesetNew = nullptr;
    platform::CommandButton* cmdCustomTilesetEdit = nullptr;
    platform::CommandButton* cmdCustomTilesetCancel = nullptr;
    platform::Frame* picCustomTilesetSettings = nullptr;
    platform::TextBox* txtCustomTilesetName = nullptr;
    platform::ScrollBar* scrlCustomTilesetHeight = nullptr;
    QLabel* lblCustomTilesetHeight = nullptr;
    std::vector<TilesetListEntry> TilesetList;      // set N at N - 1
    std::vector<std::int32_t> ListedTilesetNumbers; // list position k >= 1 at k - 1

    // The map-wide commands of the menu (frmMapEditorMapMenu.cpp).
    void mnuCopyMap_Click();
    void mnuBackupMap_Click();
    void mnuEraseMap_Click();
    void cmdProperties_Click();

private:
    void buildPresetPanel();
    void preparePresetPanel();
    void buildTilesetPanel();
    void layOutTilesetPanel();
    void endTilesetEdit();
    void RefreshCustomTilesetList();
    void wireMapMenu();
    bool tilesetCheckRepeated_ = false; // a missing set file has been asked for again
    bool fillingOwners_ = false;        // the owner list is being filled, not clicked
    void buildPicker(QWidget* area);
    void buildLayersTab(QWidget* page);
    void buildAttributesTab(QWidget* page);
    void buildOptionsTab(QWidget* page);
    void buildMenu();
    void layOut();
    void fitTabCaptions();
    // The place of the preset panel's button in column 0 ("New"), 1 ("Save") or 2 ("Use").
    platform::RectTw presetButtonPlace(int column) const;
    // Shows again the frames of the checked option when the "Attributes" tab is reopened.
    void reshowAttributeFrames();
    void presetUrl();
    void toggleTool(int pointer);
};

// The sprite preview of the attribute frame: the standing picture of the sprite the frame's bar chooses. Runs on
// the game window's sprite timer, only while the tool window exists.
void DrawMapEditorSpritePreview();

// Whether the tool window is loaded and shown.
bool MapEditorWindowShown();

} // namespace velmora
