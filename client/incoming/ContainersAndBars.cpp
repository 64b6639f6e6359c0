/*
 * Stores display state that the map view draws: the open item holder on CurrentMapExtra, timed
 * bars on players and map NPCs, the own target, emotes and blindness. Slot messages act only after
 * an opened message has set ContainerOpen to -1 and ContainerSlots. Player and map NPC numbers
 * pass ReadPlayerNumber or ReadMapNpcSlot before any record is indexed.
 */
#include "client/incoming/ContainersAndBars.h"

#include "client/incoming/IncomingChecks.h"
#include "client/records/ContentRecords.h"
#include "client/records/MapRecords.h"
#include "platform/sys/Clock.h"

#include <vector>

namespace velmora {

namespace {

// Target kinds as the target message's type byte; it is bounded to 0..2.
constexpr std::uint8_t TargetPlayer = 0;
constexpr std::uint8_t TargetMapNpc = 1;
constexpr std::uint8_t TargetPet = 2;

// Ticks are kept as 32-bit signed values in the bar fields.
std::int32_t tickNow()
{
    return static_cast<std::int32_t>(platform::GetTickCount());
}

// Item, value and durability of one holder slot from field `at` on.
InventorySlot readSlot(const IncomingFields& f, std::size_t at)
{
    InventorySlot slot;
    slot.Item = f.int16(at, 0, ItemCount);
    slot.Value = f.int32(at + 1);
    slot.Dur = f.int16(at + 2);
    return slot;
}

} // namespace

void HandleContainerOpened(const IncomingFields& f)
{
    // Each slot takes four fields from field 2 on: slot 3, for example, reads fields 10..13.
    const std::int32_t count = f.index(1, 1, ContainerSlotCap);
    std::vector<InventorySlot> contents;
    for (std::int32_t i = 1; i <= count; ++i) {
        const std::size_t at = 2 + 4 * std::size_t(i - 1);
        InventorySlot slot = readSlot(f, at);
        slot.Suffix = f.text(at + 3);
        contents.push_back(std::move(slot));
    }

    MapExtraRecord& map = CurrentMapExtra;
    map.ContainerSlots = static_cast<std::uint8_t>(count);
    map.ContainerItems.recreate(count, ContainerSlotCap); // slots 1..count; entry 0 stays empty
    for (std::int32_t i = 1; i <= count; ++i)
        map.ContainerItems[i] = std::move(contents[std::size_t(i - 1)]);
    // -1 marks the holder open; HandleContainerSlot ignores messages while this is 0.
    map.ContainerOpen = -1;
}

void HandleContainerSlot(const IncomingFields& f)
{
    MapExtraRecord& map = CurrentMapExtra;
    if (map.ContainerOpen == 0 || !f.has(4))
        return;
    // The slot number is bounded by the slot count of the holder opened last.
    const std::int32_t i = f.index(1, 1, map.ContainerSlots);
    const InventorySlot read = readSlot(f, 2);
    InventorySlot& slot = map.ContainerItems[i];
    // This message has no suffix, so the slot keeps the suffix from the opened message.
    slot.Item = read.Item;
    slot.Value = read.Value;
    slot.Dur = read.Dur;
}

void HandleContainerClosed(const IncomingFields&)
{
    CurrentMapExtra.ContainerOpen = 0;
}

void HandleTimedBarStart(const IncomingFields& f)
{
    // Field 1 equal to 0 means a player bar; any other value means a map NPC bar.
    const bool onPlayer = f.int32(1) == 0;
    const std::int32_t owner = onPlayer ? ReadPlayerNumber(f, 2) : ReadMapNpcSlot(f, 2);
    const std::int16_t value = f.int16(3);
    const std::int16_t duration = f.int16(4);
    if (onPlayer) {
        PlayerRecord& player = Players[owner];
        // Only player bars carry a lock value; both kinds time from the client's tick when the
        // message arrives.
        player.BarLock = value;
        player.BarStartTick = tickNow();
        player.BarDuration = duration;
    } else {
        MapNpcRecord& npc = MapNpcs[owner];
        npc.BarStartTick = tickNow();
        npc.BarDuration = duration;
    }
}

void HandleTimedBarStop(const IncomingFields& f)
{
    const bool onPlayer = f.int32(1) == 0;
    const std::int32_t owner = onPlayer ? ReadPlayerNumber(f, 2) : ReadMapNpcSlot(f, 2);
    if (onPlayer) {
        PlayerRecord& player = Players[owner];
        player.BarStartTick = 0;
        player.BarDuration = 0;
        player.BarLock = 0;
    } else {
        MapNpcs[owner].BarStartTick = 0;
        MapNpcs[owner].BarDuration = 0;
    }
}

void HandleOwnTarget(const IncomingFields& f)
{
    PlayerRecord& own = OwnPlayer(f);
    const std::int32_t target = f.int32(1);
    // Map NPC targets are checked against map NPC slots and the other kinds against player
    // numbers. The results are discarded, since the check is all that is wanted, and a target of 0
    // skips it.
    const std::uint8_t type = f.byte(2, TargetPlayer, TargetPet);
    // 0 is "no target" for every kind.
    if (target != 0) {
        if (type == TargetMapNpc)
            ReadMapNpcSlot(f, 1);
        else
            ReadPlayerNumber(f, 1);
    }
    own.Target = target;
    own.TargetType = type;
}

void HandlePlayerEmote(const IncomingFields& f)
{
    // Reads a player number and the emote byte into that player's Emote through the shared helper.
    StorePlayerByte(f, &PlayerRecord::Emote);
}

void HandleMapNpcEmote(const IncomingFields& f)
{
    const std::int32_t slot = ReadMapNpcSlot(f, 1);
    MapNpcs[slot].Emote = f.byte(2);
}

void HandleBlinded(const IncomingFields& f)
{
    PlayerRecord& own = OwnPlayer(f);
    own.Blinded = f.byte(1);
}

} // namespace velmora
