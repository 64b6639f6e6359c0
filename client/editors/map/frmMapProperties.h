#pragma once
// "Map Properties": the header and map-wide settings of the map being edited (name, moral, neighbours and their
// links, music, boot and death places, shop, inside/outside and weather, guild, capture area, PK limit, rules)
// and its 15 NPC slots. It edits CurrentMap in place on OK; nothing is sent from here (the map travels whole
// with "Send"). Its lists hold about 3,880 entries, so they are filled after the window is shown, from its
// timer, behind a loading panel that Cancel, closing or the map message "q" stop at the next pump.
#include "platform/ui/Buttons.h"
#include "platform/ui/ChangeMarks.h"
#include "platform/ui/Form.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QLabel;

namespace velmora {

class frmMapProperties : public platform::Form {
    Q_OBJECT
public:
    static constexpr int kLoadSteps = 3880;
    static constexpr int kSlots = 15;
    static constexpr int kMinionMessageLength = 40;

    frmMapProperties();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    // What the editor's "Properties" does before showing the window: the loading panel in front, the timer on.
    void BeginLoading();
    // The loading step (the timer's work): fills every list from the tables and the controls from CurrentMap.
    void LoadStep();
    bool Loading() const { return loading_; }

    // The slot lines (n: 0-based line; slot: 1..15).
    void UpdateNPC(int n);
    std::string MAPNPCQuestStar(std::int16_t slot) const;
    std::string MAPNPCConvStar(std::int16_t slot) const;
    std::string MAPNPCTileType(std::int16_t slot) const;

    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdCancelLoading_Click();
    void cmbMoral_Click();
    void cmbShop_Click();
    void cmdEditShop_Click();
    void optInside_Click();
    void optOutside_Click();
    void scrlMusic_Change();
    void cmdMusicPlay_Click();
    void cmdConnectionsHelp_Click();
    void lstNpcs_Click();
    void cmbMinionOf_Click();
    void cmdNPCAdd_Click();
    void cmdNPCDelete_Click();
    void cmdNPCCopy_Click();
    void cmdNPCConv_Click();
    void cmdNPCQuestKill_Click();
    void cmdNPCQuestVis_Click();

    platform::TextBox* txtName = nullptr;
    platform::ComboBox* cmbMoral = nullptr;
    platform::ComboBox* cmbShop = nullptr;
    platform::CommandButton* cmdEditShop = nullptr;
    platform::ComboBox* cmbWeather = nullptr;
    platform::OptionButton* optOutside = nullptr;
    platform::OptionButton* optInside = nullptr;
    platform::ComboBox* cmbGuild = nullptr;
    platform::ScrollBar* scrlPKLimit = nullptr;
    QLabel* lblPKLimit = nullptr;
    platform::ComboBox* cmbGCA = nullptr;
    platform::CheckBox* chkIsCaptureMap = nullptr;

    platform::TabControl* SSTab1 = nullptr;
    platform::TextBox *txtBootMap = nullptr, *txtBootX = nullptr, *txtBootY = nullptr;
    platform::TextBox *txtDeathMap = nullptr, *txtDeathX = nullptr, *txtDeathY = nullptr;
    platform::ComboBox* cmbSavageDrop = nullptr;
    platform::CheckBox *chkNoDrops = nullptr, *chkNoDuels = nullptr, *chkBlind = nullptr, *chkPlayerClip = nullptr,
                       *chkHidePets = nullptr;
    platform::ScrollBar* scrlMusic = nullptr;
    QLabel* lblMusic = nullptr;
    QLabel* lblMusicName = nullptr;
    platform::CommandButton* cmdMusicPlay = nullptr;
    platform::ScrollBar* scrlTutorial = nullptr;
    QLabel* lblTutorial = nullptr;
    QLabel* lblTutorialCaption = nullptr;

    platform::TabControl* SSTab2 = nullptr;
    platform::TextBox *txtUp = nullptr, *txtDown = nullptr, *txtLeft = nullptr, *txtRight = nullptr;
    std::array<platform::CheckBox*, 4> chkLink{};
    platform::CommandButton* cmdConnectionsHelp = nullptr;

    platform::ListBox* lstNpcs = nullptr;
    platform::ComboBox* cmbNpc = nullptr;
    platform::ComboBox* cmbTileType = nullptr;
    platform::ComboBox* cmbMinionOf = nullptr;
    platform::TextBox* txtMinionMsg = nullptr;
    platform::CommandButton *cmdNPCAdd = nullptr, *cmdNPCDelete = nullptr, *cmdNPCCopy = nullptr,
                            *cmdNPCConv = nullptr, *cmdNPCQuestKill = nullptr, *cmdNPCQuestVis = nullptr;
    platform::CheckBox* chkMinionOnlyOne = nullptr;

    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

    platform::PictureBox* picLoading = nullptr;
    QLabel* lblLoadInfo = nullptr;
    platform::ProgressBar* pgLoad = nullptr;
    platform::CommandButton* cmdCancelLoading = nullptr;
    platform::Timer* tmrLoad = nullptr;

    // The slots' working copy: what Add, Delete and Copy Down change and OK writes back.
    std::array<std::int32_t, kSlots> SlotNpc{};
    std::array<std::uint8_t, kSlots> SlotTileType{};
    std::array<std::uint8_t, kSlots> SlotMinionOf{};
    std::array<std::string, kSlots> SlotMinionMsg{};

private:
    // One progress step, then a pump; false when the load must stop (cancelled or the window closed).
    bool stepAndPump(bool pump);
    void step();
    // The selected slot (0-based), or -1.
    int selectedSlot() const;
    // The lists' entries "<n>: <name>" for 1..count.
    static QStringList numberedEntries(int count, const std::function<std::string(int)>& name);
    void selectEntry(platform::ComboBox* list, std::int64_t entry, bool& outOfRange);

    bool loading_ = false;
    bool stopRequested_ = false;
    platform::ChangeMarks marks_;
    // Map values a control could not show: they go back unchanged unless the control is changed.
    bool moralOutside_ = false, shopOutside_ = false, weatherOutside_ = false, guildOutside_ = false,
         captureOutside_ = false, pkOutside_ = false, savageOutside_ = false;
};

} // namespace velmora
