#pragma once
// The content editors' requests for items, pet types, NPCs, viruses and the NPC conversation script: asking
// the server for one record to edit, and sending a record back whole once the editor has written its controls
// into it. The save senders read the client's tables and change nothing; they check nothing, the editors pass
// the number of the record they show. Every message is plain and goes out through TransmitMessage.
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

struct ItemRecord;
struct NpcRecord;
struct NpcScriptRecord;

void SendRequestEditItem(std::int32_t item);   // "REQUESTEDITITEM"
void SendSaveItem(std::int32_t item);          // "SAVEITEM"
void SendRequestEditPet(std::int32_t petType); // "REQUESTEDITPET"
void SendSavePet(std::int32_t petType);        // "SAVEPET"
void SendRequestEditNpc(std::int32_t npc);     // "REQUESTEDITNPC"
void SendSaveNpc(std::int32_t npc);            // "SAVENPC"
void SendRequestEditVirus(std::int32_t virus); // "REQUESTEDITVIRUS"
void SendSaveVirus(std::int32_t virus);        // "SAVEVIRUS"
void SendRequestEditNpcScript();               // "edtnpcsc"
void SendSaveNpcScript();                      // "SAVENPCSCRIPT", from EditedNpcScript

// The fields of "SAVEITEM" after the identifier for `record` saved as item `item`, with the class flags
// 0..classCount; the editor's tests and the fake server's answers read the same layout.
std::vector<std::string> SaveItemFields(std::int32_t item, const ItemRecord& record, int classCount);

// Quests: "REQUESTEDITQUEST" (no fields) asks for the quest list; "SAVEQUEST" sends Quests(quest) back: name,
// description, experience, step count, repeatable, then each step as text, goal kind, fail flag and, for a kill
// goal, the NPC and the count. The quest-level fail flag has no field in it.
void SendRequestEditQuest();
void SendSaveQuest(std::int32_t quest);

// The index lists' and the admin panel's choices: open the editor for record `n`, or clear record `n`.
// Each takes the record's number and nothing else; an editor list holds these functions.
using EditorRecordRequest = void (*)(std::int32_t n);
void SendEditItem(std::int32_t item);            // "EDITITEM"
void SendEditNpc(std::int32_t npc);              // "EDITNPC"
void SendEditVirus(std::int32_t virus);          // "EDITVIRUS"
void SendEditShop(std::int32_t shop);            // "EDITSHOP"
void SendEditSpell(std::int32_t spell);          // "EDITSPELL"
void SendEditQuest(std::int32_t quest);          // "EDITQUEST"
void SendEditWeather(std::int32_t group);        // "EDITWEATHER"
void SendEditCaptureArea(std::int32_t area);     // "EDITGCA"
void SendEditMusic(std::int32_t area);           // "EDITMUSIC"
void SendEditPet(std::int32_t petType);          // "EDITPET"
void SendEditNpcScript(std::int32_t script);     // "EDITNPCSCRIPT"
void SendDeleteNpc(std::int32_t npc);            // "DELNPC"
void SendDeleteShop(std::int32_t shop);          // "DELSHOP"
void SendDeleteSpell(std::int32_t spell);        // "DELSPELL"
void SendDeleteQuest(std::int32_t quest);        // "DELQUEST"
void SendDeleteWeather(std::int32_t group);      // "DELWEATHER"
void SendDeleteCaptureArea(std::int32_t area);   // "DELGCA"
void SendDeletePet(std::int32_t petType);        // "DELPET"

// Deletes item `item` ("DELITEM") from the places the flags name, in this order on the wire.
struct ItemDeletion {
    bool definition = true;
    bool inventoriesAndContainers = true;
    bool spells = true;
    bool npcDrops = true;
    bool shopTrades = true;
    bool mapSpawns = true;
};
void SendDeleteItem(std::int32_t item, const ItemDeletion& from);
// The item editor's scan for the NPCs and shops that hand out item `item` ("startitemscan").
void SendStartItemScan(std::int32_t item);
// The maps whose shop tiles open shop `shop` ("mapshopsearch").
void SendMapShopSearch(std::int32_t shop);

// The editors of shops, weather groups, capture areas, music areas, spells and the sprites players may
// change to, and the map editor's opening request. The spell messages and the available-sprites request
// are enciphered; the rest are plain. The weather, capture-area and music saves take the number the editor
// was opened with (its GetEditorIndex) and read that row of their table.
void SendRequestEditShop(std::int32_t shop);           // "REQUESTEDITSHOP"
void SendSaveShop(std::int32_t shop);                  // "SAVESHOP", 5 + 8 x 16 fields
void SendRequestWeather();                             // "WEATHER"
void SendRequestEditWeather();                         // "REQUESTEDITWEATHER"
void SendSaveWeather(std::int16_t group);              // "SAVEWEATHER", from WeatherGroups(group)
void SendRequestEditGuildCaptureArea();                // "REQUESTEDITGCA"
void SendSaveGuildCaptureArea(std::int16_t area);      // "SAVEGCA", from CaptureAreas(area)
void SendRequestEditMusic();                           // "REQUESTEDITMUSIC"
void SendSaveMusic(std::int16_t area);                 // "SAVEMUSIC", from MusicAreas(area)
void SendRequestEditSpell();                           // "REQUESTEDITSPELL", enciphered
void SendSaveSpell(std::int32_t spell);                // "SAVESPELL", enciphered
void SendRequestEditAvailableSprites();                // "REQUESTEDITAVSPRITES", enciphered
void SendSaveAvailableSprites();                       // "availablesprites", SpriteAvailable(0..SpriteCount)
void SendRequestEditMap();                             // "REQUESTEDITMAP"

struct ShopRecord;
// The fields of "SAVESHOP" after the identifier for `record` saved as shop `shop`; the fake server's
// answers read the same layout.
std::vector<std::string> SaveShopFields(std::int32_t shop, const ShopRecord& record);

} // namespace velmora
