/*
 * Applies the server's bank messages and an inspected player's inventory to the client's records.
 * The whole-bank handler reads every slot into a scratch vector before it changes BankSlotCount or
 * BankSlots, so the stored bank changes only after the whole message has been read. The
 * single-slot handler relies on the BankSlotCount from that earlier message to bound its index.
 * The inspection handler reads all inventory fields first, then writes them through the
 * SetPlayerInv helpers and only then names the inspected player and shows the window.
 */
#include "client/incoming/BankMessages.h"

#include "client/admin/frmAdminPlayerInfo.h"

#include "client/incoming/IncomingChecks.h"
#include "client/records/BankRecords.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modChatOutput.h"
#include "client/ui/social/frmItemBank.h"

#include <limits>
#include <vector>

namespace velmora {

void HandleWholeBank(const IncomingFields& f)
{
    // The lower bound is the int16 minimum, so zero or a negative count passes here and means no
    // bank; it is still stored, so HandleBankSlot rejects every slot number afterwards.
    const std::int16_t count = f.int16(1, std::numeric_limits<std::int16_t>::min(), BankSlotCap);
    if (count < 1) {
        BankSlotCount = count;
        AddChatLine("You don't appear to have access to a bank account!", 15, 7);
        return;
    }
    // Entry 0 stays unused, so slots 1..count index the vector directly.
    std::vector<InventorySlot> read(std::size_t(count) + 1);
    std::size_t p = 2;
    for (int j = 1; j <= count; ++j) {
        InventorySlot& slot = read[std::size_t(j)];
        // Slots take a varying number of fields, so p walks them: with count 2, an empty first
        // slot and item 5 in the second, field 2 is 0 and fields 3..6 hold item, value, durability
        // and suffix.
        const std::int16_t item = f.int16(p++, std::numeric_limits<std::int16_t>::min(), ItemCount);
        if (item <= 0)
            continue; // an empty slot takes its one field
        slot.Item = item;
        slot.Value = f.int32(p++);
        slot.Dur = f.int16(p++);
        slot.Suffix = f.text(p++);
    }
    BankSlotCount = count;
    // Each slot is moved into the table as rebuilt at count slots.
    BankSlots.recreate(count, BankSlotCap);
    for (int j = 1; j <= count; ++j)
        BankSlots[j] = std::move(read[std::size_t(j)]);
    // An open bank window is kept and refilled; only a closed one is opened, over the main window.
    if (!ItemBankWindowShown())
        platform::forms::get<frmItemBank>().showModeless(&platform::forms::get<frmMainVelmora>());
}

void HandleBankSlot(const IncomingFields& f)
{
    const std::int32_t j = f.int32(1);
    // Slot numbers outside 1..BankSlotCount are ignored.
    if (j < 1 || j > BankSlotCount)
        return;
    const std::int16_t item = f.int16(2, std::numeric_limits<std::int16_t>::min(), ItemCount);
    InventorySlot& slot = BankSlots[j];
    // For an empty item, fields 3..5 are not read and the slot keeps its old value, durability and
    // suffix; only Item changes.
    if (item > 0) {
        const std::int32_t value = f.int32(3);
        const std::int16_t dur = f.int16(4);
        const std::string& suffix = f.text(5);
        slot.Value = value;
        slot.Dur = dur;
        slot.Suffix = suffix;
    }
    slot.Item = item;
    if (ItemBankWindowShown())
        platform::forms::get<frmItemBank>().UpdateBankItemSelection();
}

void HandleInspectedInventory(const IncomingFields& f)
{
    const std::int32_t p = ReadPlayerNumber(f, 1);
    const std::string name = f.trimmed(2); // the name the staff window shows
    struct Read {
        std::int16_t item;
        std::int32_t value;
        std::string uniqueId;
        std::uint8_t origin;
    };
    std::vector<Read> incoming;
    incoming.reserve(InventorySlotCount);
    for (std::size_t k = 1; k <= std::size_t(InventorySlotCount); ++k) {
        // Each inventory slot takes four fields from field 3 on: slot 2, for example, reads fields
        // 7..10.
        const std::size_t at = 3 + 4 * (k - 1);
        incoming.push_back({static_cast<std::int16_t>(f.int32(at, 0, ItemCount)), f.int32(at + 1), f.text(at + 2),
                         f.strictByte(at + 3)});
    }
    for (int k = 1; k <= InventorySlotCount; ++k) {
        const Read& r = incoming[std::size_t(k - 1)];
        SetPlayerInvItem(p, k, r.item);
        SetPlayerInvValue(p, k, r.value);
        SetPlayerInvUniqueId(p, k, r.uniqueId);
        SetPlayerInvOrigin(p, k, r.origin);
    }
    // InspectedPlayer is set only after every slot has been written for that player.
    InspectedPlayer = p;
    ShowInspectedInventory(name);
}

} // namespace velmora
