#pragma once
// The openers of the staff windows, for the staff chat commands, the game window and the server's messages.
#include <string_view>

namespace velmora {

void ShowAdminPanel();           // the admin panel over the game window (its button)
void RequestOrShowNpcList();     // "/listnpcs" and the panel's "Open NPC List": the list, or the request for it
void ShowNpcList();              // the NPC list over the game window
void ShowNpcViewer();            // "/viewnpc"
void OpenMapReport();            // "/mapreport": the map list filled, names requested
void ShowBanTime(std::string_view name, std::string_view reason); // "/bantime"
void ShowChangeName();           // "/changename" (closes again below staff level 4)
void ShowAdminList();            // "/tmpdebug"
void ShowAdminDataTester();      // "/packettest"
void ClearAdminPlayerInventoryList(); // "/playerinv", before its request

} // namespace velmora
