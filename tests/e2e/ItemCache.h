#pragma once
// The item definitions an earlier session left in the record cache, written by the client's own cache code, so a
// road that enters with the caches loaded starts with these items. Header only: a road using it links the records.
#include "client/records/ContentRecords.h"
#include "client/records/RecordCaches.h"

#include <initializer_list>

namespace velmora::test {

struct CachedItem {
    int number;
    const char* name;
    int pic, type, data1;
    int revision = 1;
    int data2 = 0;
};

inline void writeItemCache(std::initializer_list<CachedItem> items)
{
    ClearItemRecords();
    EnsureMiscData2();
    for (const CachedItem& d : items) {
        ItemRecord& item = Items[d.number];
        item.Name = d.name;
        item.Pic = static_cast<std::int16_t>(d.pic);
        item.Type = static_cast<std::int16_t>(d.type);
        item.Data1 = d.data1;
        item.Data2 = d.data2;
        item.Revision = d.revision;
        SaveMiscData2Record(d.number);
    }
    ClearItemRecords();
}

} // namespace velmora::test
