/*
 * Handles the answers to an item information request: one stores the sent item definition and then
 * opens the information window, the other opens it for the copy the client already holds.
 */
#include "client/incoming/ItemInformation.h"

#include "client/incoming/IncomingChecks.h"
#include "client/records/ContentRecords.h"
#include "client/ui/game/frmItemInfo.h"

#include <string>

namespace velmora {

void HandleItemDetails(const IncomingFields& f)
{
    const std::int32_t item = f.index(1, 1, ItemCount);
    const std::int32_t revision = f.int32(2);
    const std::string description = f.text(3);
    const std::uint8_t soulEnabled = f.byte(4);
    const std::uint8_t soulType = f.byte(5);
    // All five fields are read first, so a bad field leaves the definition untouched.
    ItemRecord& definition = Items[item];
    definition.Description = description; // cut to its 500 characters
    definition.Revision = revision;
    definition.SoulEnabled = soulEnabled;
    definition.SoulType = soulType;
    ShowItemInformation(item);
}

void HandleItemInformation(const IncomingFields& f)
{
    const std::int32_t item = f.int32(1);
    // Zero or a negative item opens nothing and is not an error.
    if (item <= 0)
        return;
    if (item > ItemCount)
        DropMessage(f, "item " + std::to_string(item) + " beyond the item table");
    ShowItemInformation(item);
}

} // namespace velmora
