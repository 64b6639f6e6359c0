/*
 * Defines the log-in announcements and lists them for the session reset, which restores their
 * start values.
 */
#include "client/records/LoginRecords.h"

#include "platform/sys/StateReset.h"

namespace velmora {

std::string WebSiteAddress;
std::string DonationAddress;
std::int32_t MapCount = 0;
Table<std::string, 1> MapNames;
Table<std::int16_t, 1> IndexWarpMaps;
std::int32_t WaitingMailCount = 0;
VELMORA_STATE_RESET(loginRecords, WebSiteAddress, DonationAddress, MapCount, MapNames, IndexWarpMaps, WaitingMailCount);

} // namespace velmora
