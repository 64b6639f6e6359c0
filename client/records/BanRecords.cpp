#include "client/records/BanRecords.h"

namespace velmora {

Table<BanEntry, 0> BanEntries;
Table<std::int32_t, 0> BanListRows;

void ResetBanList()
{
    BanEntries.resetToOne();
    BanListRows.resetToOne();
}

} // namespace velmora
