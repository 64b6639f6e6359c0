#pragma once
// Small updaters of the game window that the message handlers, the chat commands and the panels call: the
// inventory list, the stat-point buttons, the bar colours, the experience bar, a spell list row, the tile
// under the pointer and the invisibility mark; the digit filter of number fields and the space key's hook.
#include "client/render/ViewState.h"

#include <cstdint>
#include <string>

namespace velmora {

// Fills the inventory list: one line per slot 1..100 ("7: <n/a>" for no item; "12: >>Gold (250)" for a marked
// counted item; " (worn)" after a worn armour, weapon, helmet or shield), then selects line 0 and hides the list's
// hotkey label. Selecting line 0 here is no click on it: a pending swap is not completed with slot 1.
void RefreshInventoryList();
// True while RefreshInventoryList selects its first line.
bool InventoryListRefreshing();

// Shows the stat-point buttons player n can use: none without free points, the one-point buttons from 1, the
// "10" buttons from 10, the "100" buttons from 100.
void UpdateStatPointButtons(std::int32_t n);

// Palette colour of the hit-point bar for a percentage: above 50 green (2), 26..50 yellow (14), 1..25 light
// red (12), 0 or below black (0). The mana bar: blue (1), light blue (9), grey (8), black (0).
int GetHpBarColour(std::int32_t percent);
int GetMpBarColour(std::int32_t percent);

// The key of a number field: digits and Backspace (8) pass, anything else becomes 0 (dropped).
std::int16_t FilterDigitKey(std::int16_t code);

// Space with an empty chat line: nothing to do.
void HandleSpaceKey();

// Sizes the experience bar's filling to the own experience's share of the next level's and sets both bars'
// tool tips to the cut percentage ("25%"). A next level of 0 or less shows an empty bar and "0%".
void UpdateExperienceBar();

// The spell list's line for an own spell slot: "3: Fire Bolt", with " (F2)" for function key 2 (a key outside
// 1..8 adds nothing); "<free spells slot>" for a slot without a spell 1..500.
std::string SpellListLine(std::int32_t slot, std::uint8_t key);
// Rewrites row slot - 1 of the spell list with SpellListLine. Nothing for a slot outside 1..20 or one without a
// spell 1..500.
void FillSpellList(std::int32_t slot, std::uint8_t key);

// Records where the pointer is on the play field: the tile is the pixel / 32, rounded down.
void SetMouseTile(float x, float y);

// Shows the game window's "invisible" label and picture while the own player is invisible, hides them else.
void RefreshInvisibleIndicator();

} // namespace velmora
