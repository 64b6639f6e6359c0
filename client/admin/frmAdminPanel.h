#pragma once
// The staff's hub window: the client's copies of six kinds of content (NPCs, shops, items, spells, weather groups,
// quests) in one list each, with find, edit and delete requests; an item grant; IP tags; the ban list; a guild's
// founder; the game time; the NPC list; the local weather and the map editor. Every action is a request: the
// panel changes no table. The server decides every right; the one access test here (the founder change) only
// decides what the panel offers.
//
// The lists are filled from a 1 ms timer after the window loads, one row at a time with events let run after
// each row, behind a loading cover; while the panel is hidden the loading waits and starts again when it shows.
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"

#include <QLabel>
#include <array>
#include <cstdint>
#include <string>

namespace velmora {

// The kinds of the panel's lists, in the order of its tabs.
enum class AdminListKind { Npcs = 0, Shops, Items, Spells, Weather, Quests };
inline constexpr int AdminListKindCount = 6;

// The highest record number of a kind, and the row "<n>: <trimmed name>" of record n.
std::int32_t AdminListRange(AdminListKind kind);
QString AdminListRow(AdminListKind kind, std::int32_t n);
// The rows the panel's loading adds in all (5255).
std::int32_t AdminListRowTotal();

// Highest amount the item grant accepts.
inline constexpr double AdminGiveItemMax = 2147366918.0;

class frmAdminPanel : public platform::Form {
    Q_OBJECT
public:
    frmAdminPanel();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void tmrLoad_Timer();
    void cmdFind_Click();
    void cmdFindNext_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdRefresh_Click();
    void cmdCreateItem_Click();
    void lstIndex_Click(int index);
    void cmdIPAdd_Click();
    void cmdIPDelete_Click();
    void cmdIPSearch_Click();
    void cmdBanlist_Click();
    void cmdGuildChangeFounder_Click();
    void cmdSetGT_Click();
    void cmdNPCList_Click();
    void cmdMapEditor_Click();
    void cmdLocalWeather_Click();

    // Searches the selected tab's kind from record `start` to the end of its range (no wrap); selects the first
    // record whose trimmed name holds the trimmed search text, letter case aside, or says it was not found.
    void FindInAdminList(AdminListKind kind, std::int32_t start);
    // Whether the loading cover is still up (the lists are being filled).
    bool isLoading() const;

    platform::TabControl* tabMain = nullptr;
    platform::TabControl* tabIndex = nullptr;
    std::array<platform::ListBox*, AdminListKindCount> lstIndex{};
    platform::TextBox* txtSearch = nullptr;
    platform::CommandButton* cmdFind = nullptr;
    platform::CommandButton* cmdFindNext = nullptr;
    platform::CommandButton* cmdEdit = nullptr;
    platform::CommandButton* cmdDelete = nullptr;
    platform::CommandButton* cmdRefresh = nullptr;
    platform::TextBox* txtGimmeVal = nullptr;
    platform::CommandButton* cmdCreateItem = nullptr;
    platform::TextBox* txtIP = nullptr;
    platform::MultiLineTextBox* txtIPReason = nullptr;
    platform::CommandButton* cmdIPAdd = nullptr;
    platform::CommandButton* cmdIPDelete = nullptr;
    platform::CommandButton* cmdIPSearch = nullptr;
    platform::CommandButton* cmdBanlist = nullptr;
    platform::ComboBox* cmbGuildList = nullptr;
    platform::TextBox* txtGuildName = nullptr;
    platform::TextBox* txtGuildFounder = nullptr;
    platform::CommandButton* cmdGuildChangeFounder = nullptr;
    platform::Frame* Frame1 = nullptr;
    platform::CommandButton* cmdNPCList = nullptr;
    platform::ComboBox* cmbGameTime = nullptr;
    platform::CommandButton* cmdSetGT = nullptr;
    platform::CommandButton* cmdMapEditor = nullptr;
    platform::CommandButton* cmdLocalWeather = nullptr;
    platform::Frame* frmInfo = nullptr;
    QLabel* lblCreator = nullptr;
    platform::PictureBox* picLoading = nullptr;
    QLabel* lblLoadInfo = nullptr;
    platform::ProgressBar* pgLoad = nullptr;
    platform::Timer* tmrLoad = nullptr;

private:
    AdminListKind currentKind() const;
    platform::ListBox* currentList() const;
    // Empties the kind's list and adds its rows one by one, letting events run after each (and advancing the
    // loading bar when `advance`). False when the window was unloaded meanwhile.
    bool fillList(AdminListKind kind, bool advance);
};

// The panel, shown modeless over the game window (created on first use).
void ShowAdminPanel();
// The panel when it is loaded and shown, else nullptr.
frmAdminPanel* ShownAdminPanel();

} // namespace velmora
