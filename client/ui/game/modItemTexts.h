#pragma once
// The texts the player reads about item slots: the trade window's inventory list and its two offer panels,
// and the selected-item labels under the inventory grid. (The display name of a slot, GetSlotDisplayName,
// lives with the records, since the drawing of an opened container needs it too.)
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Whether an item's value is an amount the player chooses and sees: an item counted by amount, or currency. False
// for numbers outside 1..2000.
bool ItemCountsByAmount(std::int32_t item);
// Whether the own inventory slot is the worn armour, weapon, helmet or shield slot (the other worn slots get
// no mark in the lists).
bool IsWornArmourWeaponHelmOrShield(std::int32_t slot);
// One numbered line of an item list: "<n>: <n/a>" for an item outside 1..2000, "<n>: <name> (<amount>)" for
// a counted item, "<n>: <name> (worn)" for a worn one, else "<n>: <name>".
std::string ItemSlotLine(std::int32_t n, std::int32_t item, std::int32_t amount, bool worn, std::string_view name);

// One side of the trade window's offer: its value, name and durability labels.
struct TradeOfferTexts {
    std::string value;
    std::string name;
    std::string dur;
    bool operator==(const TradeOfferTexts&) const = default;
};

// An offer of `item` (no item outside 1..2000: "Nothing"). A counted item (an amount, or currency) shows its
// value and no durability; weapons, armour, helmets and shields "dur <dur>/<max>", mage weapons
// "chrg <dur>/<max>", other items nothing. A custom name stands first, the item name in parentheses, for any
// item type.
TradeOfferTexts TradeOfferText(std::int32_t item, std::int32_t value, std::int32_t dur, std::string_view suffix);
// The partner's and the own offer as the trade messages stored them.
TradeOfferTexts PartnerTradeOfferTexts();
TradeOfferTexts MyTradeOfferTexts();

// The trade window's inventory list: ">nothing<", then one line per own slot 1..100 ("4: <n/a>",
// "2: Gold (250)", "5: Sword (worn)"), so line n stands for slot n.
std::vector<std::string> TradeInventoryLines();

// What an item's wear counter means by its type: durability for weapons, armour, helmets, shields, gloves and
// boots; charge for mage weapons; nothing for the rest.
enum class WearKind { None, Durability, Charge };
WearKind ItemWearKind(std::int16_t type);

// A worn item's durability as the equipment panel writes it: "45/60", or with the percentage option (1) the
// share cut to a whole number, "75%". A maximum of 0 or less has no share and shows "45/0" either way.
std::string DurabilityText(std::int32_t dur, std::int32_t maximum, std::uint8_t percentage);
// The label's palette colour: yellow (14) from 20 up, light red (12) below.
int DurabilityColour(std::int32_t dur);

// The labels under the inventory grid for the selected slot: name (with the amount of a counted item, else
// with the custom name), durability or charge, the name's colour by the soulbound mark. No selection hides
// the name, durability and hotkey labels; a slot without an item (or with one outside 1..2000) the name and
// durability labels.
void RefreshInventoryItemLabels();

} // namespace velmora
