#pragma once
// The ban list as the staff's ban list window shows it: the entries the server sent, and for each row of the
// window's list the entry it shows. Both are recreated with one empty element when a log-in is accepted.
#include "client/records/RecordTable.h"

#include <cstdint>
#include <string>

namespace velmora {

struct BanEntry {
    std::string Date;
    std::string Account;
    std::string Character;
    std::string Banner;
    std::string Reason;
    std::string IP;
    std::string HD;
    std::string MAC;
    std::string Key;
    std::string Expires; // empty: permanent
    friend bool operator==(const BanEntry&, const BanEntry&) = default;
};

// The highest ban entry number the server may send.
inline constexpr int BanEntryCap = 100000;

extern Table<BanEntry, 0> BanEntries;
extern Table<std::int32_t, 0> BanListRows;

// Both tables back to the single empty element 0.
void ResetBanList();

} // namespace velmora
