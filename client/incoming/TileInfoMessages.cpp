/*
 * Describes one tile of the client's current map for the map editor's info answers. TileInfoLine
 * reads the tile's Type and Data fields and builds one sentence for each known type. The two
 * handlers add that sentence, or a tile's text, as one chat line in kInfoColour on kInfoChannel.
 * HandleTileText also deciphers a password door's text before showing it.
 */
#include "client/incoming/TileInfoMessages.h"

#include "client/codec/modEncryption.h"
#include "client/editors/map/frmMapEditor.h"
#include "client/incoming/IncomingChecks.h"
#include "client/records/ContentRecords.h"
#include "client/records/FixedText.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/game/modChatOutput.h"

#include <algorithm>
#include <cctype>

namespace velmora {

namespace {

constexpr int kInfoColour = 3;  // cyan
constexpr int kInfoChannel = 7; // the action channel

std::string num(std::int64_t n)
{
    return std::to_string(n);
}

// "<d> (<display name>)" of an item number.
std::string itemWithName(std::int32_t item)
{
    // For an item number of 3 this gives "3 (<trimmed display name>)"; the number is shown even
    // when the display name is blank.
    return num(item) + " (" + trimBlanks(GetItemDisplayName(item, "")) + ")";
}

std::string itemName(std::int32_t item)
{
    // Checks contains first, so an unknown item number gives an empty name instead of a lookup of
    // an absent key.
    return Items.contains(item) ? Items[item].Name.trimmed() : std::string();
}

std::string keyPart(const TileRecord& t)
{
    // Chests and item holders keep the key item in Data2 and the take-after-unlock flag in Data3,
    // one field later than key doors, which use Data1 and Data2.
    return " Key: " + itemWithName(t.Data2) + ", takes after unlock: " + (t.Data3 != 0 ? "yes" : "no");
}

// Whole blocks of 16 hex digits, as the server enciphers a password.
bool isCipherText(const std::string& text)
{
    // "" fails here, and a 17-character text fails the length test; a 16-character text passes
    // only if every character is a hex digit.
    if (text.empty() || text.size() % 16 != 0)
        return false;
    // The cast to unsigned char keeps std::isxdigit defined for bytes above 127, which a plain
    // char would pass as negative values.
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

std::string passwordPrefix(const std::string& at)
{
    return "Tile " + at + " is locked. Password: ";
}

} // namespace

std::string TileInfoLine(int x, int y)
{
    const TileRecord& t = CurrentMap.Tile(x, y);
    const std::string at = num(x) + ", " + num(y);
    const std::string tile = "Tile " + at;
    switch (t.Type) {
    case TileKindNone: return tile + " has no assigned attribute.";
    case TileKindBlocked: return tile + " is blocking all movement.";
    case TileKindWarp: {
        std::string line = tile + " warps to: map " + num(t.Data1) + ", x " + num(t.Data2) + ", y " + num(t.Data3);
        // A level of 0 or below adds nothing; for example, Data1 5, Data2 10, Data3 3 and Data4 0
        // give "Tile 4, 7 warps to: map 5, x 10, y 3".
        if (t.Data4 >= 1)
            line += " (requires level " + num(t.Data4) + ")";
        return line;
    }
    case TileKindItem: return tile + " contains item: " + itemWithName(t.Data1) + ", value: " + num(t.Data2);
    case TileKindNpcAvoid: return tile + " is blocking npc movement.";
    case TileKindKeyDoor:
        return tile + " is locked. Key: " + itemWithName(t.Data1) + ", takes after unlock: " +
               (t.Data2 != 0 ? "yes" : "no");
    case TileKindKeyOpen: return tile + " opens a locked door at location " + num(t.Data1) + ", " + num(t.Data2);
    case TileKindPasswordDoor: {
        // The map copy keeps the door's password as the tile's text.
        const std::string password = trimBlanks(CurrentMapExtra.TileText(x, y));
        // A blank or empty stored text is shown as "(unknown)" after the shared prefix.
        return passwordPrefix(at) + (password.empty() ? "(unknown)" : password);
    }
    case TileKindSprite: return tile + " changes your sprite to #" + num(t.Data1) + " temporarily";
    case TileKindDamage: {
        std::string line = tile + " causes " + num(t.Data1) + " hp loss";
        // The unless-clause is added only when Data2 names an existing item, so a Data2 of 0 that
        // is no item leaves the plain hp-loss sentence.
        if (Items.contains(t.Data2))
            line += " unless '" + itemName(t.Data2) + "' (item " + num(t.Data2) + ") is equipped";
        return line;
    }
    case TileKindHeal: return tile + " heals " + num(t.Data1) + " hp";
    case TileKindChest: {
        std::string line = tile + " is a " + (t.Data2 > 0 ? "locked " : "") + "chest containing ";
        if (Items.contains(t.Data1)) {
            // The count in Data4 is written before the name only for items that ItemHasAmount
            // accepts or whose Type is 12; other items appear by name alone.
            if (ItemHasAmount(t.Data1) || Items[t.Data1].Type == 12)
                line += num(t.Data4) + " ";
            line += "'" + itemName(t.Data1) + "'";
        } else {
            line += "nothing";
        }
        line += ".";
        // A Data2 above 0 both adds "locked " to the sentence and appends the key details after
        // the final period.
        if (t.Data2 > 0)
            line += keyPart(t);
        return line;
    }
    case TileKindItemHolder: {
        std::string line = tile + " is a " + (t.Data2 > 0 ? "locked " : "") + "item container.";
        if (t.Data2 > 0)
            line += keyPart(t);
        // The size in Data1 always comes last, after any key details; for example, "Tile 2, 3 is a
        // locked item container. Key: ... Size: 20".
        return line + " Size: " + num(t.Data1);
    }
    // Any other tile type gives an empty string, which HandleTileInfo still passes to AddChatLine.
    default: return {};
    }
}

void HandleTileInfo(const IncomingFields& f)
{
    const std::uint8_t x = ReadTileX(f, 1);
    const std::uint8_t y = ReadTileY(f, 2);
    // The coordinates are read before this check, and nothing is added while the map editor window
    // is hidden.
    if (!MapEditorWindowShown())
        return;
    AddChatLine(TileInfoLine(x, y), kInfoColour, kInfoChannel);
}

void HandleTileText(const IncomingFields& f)
{
    const std::uint8_t x = ReadTileX(f, 1);
    const std::uint8_t y = ReadTileY(f, 2);
    // Field 3 holds the tile text. It is deciphered with CipherKey() only when the editor is
    // shown, the client's tile (x, y) is a password door and the text passes isCipherText. It then
    // carries the same prefix TileInfoLine uses, for example "Tile 4, 7 is locked. Password:
    // <trimmed plain text>".
    std::string line = f.text(3);
    // A text that is no cipher text (whole blocks of hex digits) is shown as it came.
    if (MapEditorWindowShown() && CurrentMap.Tile(x, y).Type == TileKindPasswordDoor && isCipherText(line))
        line = passwordPrefix(num(x) + ", " + num(y)) + trimBlanks(BlockDecryptHex(line, CipherKey()));
    AddChatLine(line, kInfoColour, kInfoChannel);
}

} // namespace velmora
