#pragma once
// What the log-in acceptance announces for the session: the server's web addresses, the map list with the
// warp list's maps, and the count of waiting mails. The log-in replies fill it; the windows read it.
#include "client/records/RecordTable.h"

#include <cstdint>
#include <string>

namespace velmora {

extern std::string WebSiteAddress;
extern std::string DonationAddress;
extern std::int32_t MapCount;
extern Table<std::string, 1> MapNames;       // 1..MapCount
extern Table<std::int16_t, 1> IndexWarpMaps; // 1..MapCount: the map behind each entry of the warp list
// Waiting mails, shown over a mailbox tile; the log-in acceptance sets it to 0, the mail messages replace it.
extern std::int32_t WaitingMailCount;

// The most maps the log-in acceptance may announce.
inline constexpr int MapCountCap = 10000;

} // namespace velmora
