#pragma once
// The requests of what the own character does in the world, beyond stepping and items in the inventory: attack
// and talk, picking up, searching and clicking tiles, the special tiles' uses, map containers, spells and stat
// points, quests, the item dialogs (dice rolls, class change, equipment names, repairs) and the answer to a
// server prompt. The callers decide when; the senders check nothing. Requests marked "token" carry an action
// token made as the message is built.
#include <cstdint>
#include <string_view>

namespace velmora {

// Attack and talk.
void SendAttack();     // "attack", token
void SendStopAttack(); // "stpak": the attack key was released
void SendTalkToNpc();  // "npctalk": the NPC in front

// Picking up and map containers. Tiles are map coordinates.
void SendPickUpItem();                                            // "mapgetitem": what lies under the player
void SendPickUpFromContainer(std::int32_t slot, std::int32_t x, std::int32_t y); // "pickupih"
void SendOpenContainer();                                         // "openih": the container in front
void SendCloseContainer(std::int32_t x, std::int32_t y);          // "closeih"

// The play field's clicks: a search of a tile with the mouse button pressed (token), and the right button's
// own request.
void SendSearchTile(std::int32_t x, std::int32_t y, std::int32_t button); // "search"
void SendMapRightClick(std::int32_t x, std::int32_t y);                   // "maprclk"

// Special tiles in front of or under the player.
void SendOpenChest();                             // "openchest"
void SendUseQuestTile();                          // "usequesttile"
void SendOpenBank();                              // "openbank"
void SendOpenPetShelter();                        // "openpet"
void SendReadSign();                              // "CHKSIGN": a sign whose text the client does not hold
void SendFollowTileLink();                        // "chkurl": the web link of the tile under the player
void SendPasswordTilePassword(std::string_view password); // "enterchecknexttile", as typed

// Spells and stat points.
void SendRequestSpellList();                                // "spells"
void SendCastSpell(std::int32_t slot);                      // "cast", the cast token
void SendForgetSpell(std::int32_t slot);                    // "removespell"
void SendMoveSpellUp(std::int32_t slot);                    // "spellup"
void SendMoveSpellDown(std::int32_t slot);                  // "spelldown"
void SendUseStatPoint(std::int32_t stat, std::int32_t amount); // "usestatpoint": 0 strength, 1 defence, 2 magic, 3 speed

// Quests and items.
void SendAbandonQuest(std::int32_t slot);                                 // "QUITQUEST"
void SendItemInfoCheck(std::int32_t slot, std::int32_t revision);         // "iteminfochk": 0, slot, revision
void SendDiceRollChoice(std::int32_t roll, std::int32_t choice);          // "itemdiceroll": 1 roll, 0 pass
void SendChangeClass(std::int32_t classIndex, std::int32_t itemSlot);     // "changeclass"
void SendNameEquipment(std::int32_t kitSlot, std::int32_t slot, std::string_view name); // "nameequip"
void SendRepairItem(std::int32_t slot);                                   // "fixitem", token first

// A server prompt's answer: the identifier the prompt named, what was typed and whether Ok was pressed.
void SendPromptAnswer(std::string_view identifier, std::string_view answer, bool confirmed);

} // namespace velmora
