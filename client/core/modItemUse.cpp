#include "client/core/modItemUse.h"

#include "client/records/ContentRecords.h"

namespace velmora {

bool ItemHasAmount(std::int32_t item)
{
    if (item < 1 || item > ItemCount)
        return false;
    switch (Items[item].Type) {
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 15:
    case 16:
        return true;
    default:
        return false;
    }
}

} // namespace velmora
