#pragma once
// The map editor's requests: its upload, the edited map ("MAPDATA"), its comment ("MAPCOM") and the quest requirements of
// its NPC slots ("MAPNPCQ"), all plain messages for the map the own player stands on; and the staff's click
// warp ("admv"). Each ...Message builder gives the whole wire message, or nothing when a field cannot be framed
// (a text holding the separator or the terminator); the senders hand it to TransmitMessage.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// "MAPDATA": header, links, tile-type count, the savage drop (moral 3 only), the 192 tiles row by row with
// their kind's extras, the 15 NPC slots and the map flags. Every tile's DirBlock.Enabled is first recomputed
// and stored back (1 when any Blocked flag is 1): painting sets only the Blocked flags.
std::optional<std::string> MapDataMessage();
// "MAPCOM" with `comments` trimmed at both ends (the "¶"-ended lines the map record stores).
std::optional<std::string> MapCommentMessage(const std::string& comments);
// "MAPNPCQ": the map number, then kill quest, kill level, visibility quest and visibility level of slots 1..15.
std::optional<std::string> MapNpcQuestsMessage();

// The map editor's save: the comment when it changed, the NPC slots' quests for staff above level 2, and the
// map. Every message is built before any goes out, so the server gets all of them or none.
struct MapUpload {
    std::optional<std::string> comment;
    std::optional<std::string> npcQuests;
    std::string map;
};
// Nothing when one of the messages cannot be framed. `changedComments` is null when the comment stays.
std::optional<MapUpload> BuildMapUpload(const std::string* changedComments, bool withNpcQuests);
// Sends the comment, the quests and the map, in that order.
void SendMapUpload(const MapUpload& upload);

// "CUSTTILECHECK": the number of local custom tilesets ([INFO] Total of their count file), then the Revision of
// each set file 1..count (0 for a missing file). A count of 0 or less goes alone.
std::optional<std::string> CustomTilesetCheckMessage();
void SendCustomTilesetCheck();
// "SAVECUSTTL": the set number n, then Revision, Name (as stored), Height and the tiles row by row of
// CurrentTileset (its Width and Owner do not travel).
std::optional<std::string> SaveCustomTilesetMessage(std::int32_t n);
void SendSaveCustomTileset(std::int32_t n);

// Leaving the map editor ("MEclose"): the server lets the map go.
void SendCloseMapEditor();
// "newcusttile": a new custom tileset of a name and a height in tiles.
void SendNewCustomTileset(std::string_view name, std::int32_t height);
// The backups of the map being edited, each named by its 0-based line in the list the server sent.
void SendRequestMapBackups();                                     // "getmapbackups"
void SendBackUpMap(std::string_view description);                // "backupmap"
void SendRestoreMapBackup(std::int32_t line, bool asNewMap);      // "restoremapbackup"
void SendDeleteMapBackup(std::int32_t line);                      // "delmapbackup"

// The staff's click warp at play-field pixel (x, y): the map tile under it (in the 3 x 3 view counted from the
// own player), sent enciphered as "admv" when it lies on the map; nothing otherwise.
void SendClickWarpRequest(float x, float y);

} // namespace velmora
