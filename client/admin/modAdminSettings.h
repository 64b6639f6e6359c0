#pragma once
// The staff member's server-side settings: the record the server's "3c" fills, the window that shows it, and the
// settings message (`SendAdminSettings`) that sends the window back.
#include <cstdint>

namespace velmora {

struct AdminSettingsRecord {
    std::int16_t TimeoutMap = 0;
    std::int16_t JailMap = 0;
    std::uint8_t JailX = 0; // 0..15
    std::uint8_t JailY = 0; // 0..11
    std::int16_t TutorialMap = 0;
    std::uint8_t TutorialX = 0; // 0..15
    std::uint8_t TutorialY = 0; // 0..11
    std::int16_t LootCollectItem = 0; // 0..2000
    friend bool operator==(const AdminSettingsRecord&, const AdminSettingsRecord&) = default;
};

extern AdminSettingsRecord AdminSettings;

// The highest item number the loot-collectible box keeps.
inline constexpr int LootCollectItemMax = 2000;

// Fills the settings window from AdminSettings and the own player's four message switches and shows it over the
// game window (an open window is refilled and stays open).
void LoadAdminSettingsIntoDialog();
// Corrects the window's map and item numbers (a map outside 1..MapCount becomes 1, an item outside 1..2000
// becomes 0), writes the switches into the own player's record, sends them (`SendAdminSettings`) and closes the window.
void SendAdminSettings();

} // namespace velmora
