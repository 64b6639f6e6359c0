/*
 * Defines the ban entry and list-row tables, names both in VELMORA_STATE_RESET, and resets them
 * together in ResetBanList.
 */
#include "client/records/BanRecords.h"

#include "platform/sys/StateReset.h"

namespace velmora {

Table<BanEntry, 0> BanEntries;
Table<std::int32_t, 0> BanListRows;
VELMORA_STATE_RESET(banRecords, BanEntries, BanListRows);

void ResetBanList()
{
    BanEntries.resetToOne();
    BanListRows.resetToOne();
}

} // namespace velmora
