/*
 * Turns each world action of the own character into one plain request: every sender hands a fixed
 * identifier and its arguments, in wire order, to SendPlain. Where a token belongs,
 * MakeActionToken or MakeCastActionToken is called at send time. Only SendPromptAnswer takes its
 * identifier from the caller.
 */
#include "client/net/modActionRequests.h"

#include "client/net/MessageFraming.h"
#include "client/net/SendRequest.h"

#include <string>

namespace velmora {

// One line each: the identifier and the fields in wire order are the whole of every sender here.
// clang-format off
void SendAttack() { SendPlain("attack", {MakeActionToken()}); }
void SendStopAttack() { SendPlain("stpak"); }
void SendTalkToNpc() { SendPlain("npctalk"); }

void SendPickUpItem() { SendPlain("mapgetitem"); }
// The container slot goes first, then the tile's x and y.
void SendPickUpFromContainer(std::int32_t slot, std::int32_t x, std::int32_t y) { SendPlain("pickupih", {slot, x, y}); }
void SendOpenContainer() { SendPlain("openih"); }
void SendCloseContainer(std::int32_t x, std::int32_t y) { SendPlain("closeih", {x, y}); }

// The token is made at send time and follows the button as the last field.
void SendSearchTile(std::int32_t x, std::int32_t y, std::int32_t button) { SendPlain("search", {x, y, button, MakeActionToken()}); }
void SendMapRightClick(std::int32_t x, std::int32_t y) { SendPlain("maprclk", {x, y}); }

void SendOpenChest() { SendPlain("openchest"); }
void SendUseQuestTile() { SendPlain("usequesttile"); }
void SendOpenBank() { SendPlain("openbank"); }
void SendOpenPetShelter() { SendPlain("openpet"); }
void SendReadSign() { SendPlain("CHKSIGN"); }
void SendFollowTileLink() { SendPlain("chkurl"); }
void SendPasswordTilePassword(std::string_view password) { SendPlain("enterchecknexttile", {password}); }

void SendRequestSpellList() { SendPlain("spells"); }
// Casting takes its token from MakeCastActionToken, not from the MakeActionToken that attack,
// search and fixitem use.
void SendCastSpell(std::int32_t slot) { SendPlain("cast", {slot, MakeCastActionToken()}); }
void SendForgetSpell(std::int32_t slot) { SendPlain("removespell", {slot}); }
void SendMoveSpellUp(std::int32_t slot) { SendPlain("spellup", {slot}); }
void SendMoveSpellDown(std::int32_t slot) { SendPlain("spelldown", {slot}); }
void SendUseStatPoint(std::int32_t stat, std::int32_t amount) { SendPlain("usestatpoint", {stat, amount}); }

void SendAbandonQuest(std::int32_t slot) { SendPlain("QUITQUEST", {slot}); }
// The leading 0 is fixed here and is not a parameter; the caller supplies only slot and revision.
void SendItemInfoCheck(std::int32_t slot, std::int32_t revision) { SendPlain("iteminfochk", {0, slot, revision}); }
void SendDiceRollChoice(std::int32_t roll, std::int32_t choice) { SendPlain("itemdiceroll", {roll, choice}); }
void SendChangeClass(std::int32_t classIndex, std::int32_t itemSlot) { SendPlain("changeclass", {classIndex, itemSlot}); }
// kitSlot precedes slot, and the name is passed on as given.
void SendNameEquipment(std::int32_t kitSlot, std::int32_t slot, std::string_view name) { SendPlain("nameequip", {kitSlot, slot, name}); }
// clang-format on

void SendRepairItem(std::int32_t slot)
{
    // The token is made before the message and is the first field here, ahead of the slot; attack
    // and search carry theirs last.
    const std::string token = MakeActionToken();
    SendPlain("fixitem", {token, slot});
}

void SendPromptAnswer(std::string_view identifier, std::string_view answer, bool confirmed)
{
    // The identifier is whatever the prompt named, so this is the one sender without a fixed
    // identifier; the typed answer precedes the Ok flag.
    SendPlain(identifier, {answer, confirmed});
}

} // namespace velmora
