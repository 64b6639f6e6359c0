#include "client/incoming/RouteTable.h"

#include "client/incoming/AdminMessages.h"
#include "client/incoming/CaptureAreaMessages.h"
#include "client/incoming/BankMessages.h"
#include "client/incoming/ChatMessages.h"
#include "client/incoming/ChatRoomMessages.h"
#include "client/incoming/ContainersAndBars.h"
#include "client/incoming/ContentEditorMessages.h"
#include "client/incoming/ConversationMessages.h"
#include "client/incoming/CustomTilesetMessages.h"
#include "client/incoming/DuelFlagSignMessages.h"
#include "client/incoming/EditorMessages.h"
#include "client/incoming/FloatingTexts.h"
#include "client/incoming/GuildMessages.h"
#include "client/incoming/InventoryMessages.h"
#include "client/incoming/ItemInformation.h"
#include "client/incoming/LoginReplies.h"
#include "client/incoming/MailMessages.h"
#include "client/incoming/MapEditorMessages.h"
#include "client/incoming/MapEffects.h"
#include "client/incoming/MapExtraMessage.h"
#include "client/incoming/MapNpcSpawns.h"
#include "client/incoming/MapSettings.h"
#include "client/incoming/MapTransfer.h"
#include "client/incoming/MarketMessages.h"
#include "client/incoming/NewPlayerMessages.h"
#include "client/incoming/PetMessages.h"
#include "client/incoming/PartyMessages.h"
#include "client/incoming/PlayerInfoMessages.h"
#include "client/incoming/PlayerMovement.h"
#include "client/incoming/PlayerStates.h"
#include "client/incoming/PlayerStats.h"
#include "client/incoming/QuestMessages.h"
#include "client/incoming/ServerPrompt.h"
#include "client/incoming/SessionControl.h"
#include "client/incoming/ShopMessages.h"
#include "client/incoming/SpellMessages.h"
#include "client/incoming/TileInfoMessages.h"
#include "client/incoming/TradeMessages.h"
#include "client/incoming/WarpMapMessages.h"
#include "client/incoming/WhoOnlineMessages.h"
#include "client/records/modOptions.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/StateReset.h"

#include <QLoggingCategory>
#include <unordered_map>
#include <utility>

Q_LOGGING_CATEGORY(lcIncoming, "velmora.net.incoming")

namespace velmora {

// ---------------------------------------------------------------------------------------------------
// Dispatch

namespace {

enum class Stage {
    AnyCase,      // first dispatcher, identifier compared in lower case
    First,        // first dispatcher, exact
    WhileSoundOn, // first dispatcher, exact, only while sound effects are on
    Second,       // second dispatcher, exact
};

using HandlerFunction = void (*)(const IncomingFields&);

struct Route {
    const char* id;
    Stage stage;
    HandlerFunction handler; // nullptr: registered, handler not written yet (does nothing)
};

// Every identifier the server sends, in the order the dispatchers test them. A nullptr handler is an
// identifier whose handler is still to be written: the message is accepted and does nothing.
constexpr Route kRoutes[] = {
    {"0", Stage::AnyCase, HandleLoginAlert},            // log-in refused or alert for the start window
    {"1", Stage::AnyCase, HandleClientUpdateOffer},     // client update offer, one archive
    {"4h", Stage::AnyCase, HandleMultiFileUpdateOffer}, // client update offer, up to ten archives
    {"4i", Stage::AnyCase, HandleVersionAccepted},      // version accepted: send the pending account request
    {"4y", Stage::AnyCase, HandleUpdaterCheckResult},   // updater check result: fresh updater or version check
    {"6l", Stage::AnyCase, HandleMessageOfTheDay},      // message of the day
    {"2", Stage::AnyCase, HandleCharacterList},         // character list of the account
    {"3", Stage::AnyCase, HandleLoginAccepted},         // character accepted: own player number and table sizes
    {"4", Stage::AnyCase, HandleClassList},             // class list for character creation
    {"7f", Stage::AnyCase, HandleActionTokenReset},     // new seed of the action token
    {"7n", Stage::AnyCase, HandleStatResetOffer},       // offer to reset the own stats for gold
    {"7o", Stage::AnyCase, HandleAllFootprints},        // footprints of every tile of the map
    {"7p", Stage::AnyCase, HandleFootprint},            // footprint of one tile
    {"5", Stage::First, HandleInGameClassList},         // class list in game
    {"6g", Stage::First, HandleNewPlayerPrompt},        // show the new-player prompt
    {"6", Stage::First, HandleEnterGame},               // enter the game (`SendEnterGameEcho`, runs the game session)
    {"7", Stage::First, HandleWholeInventory},          // the whole own inventory
    {"8", Stage::First, HandleInventorySlot},           // one own inventory slot
    {"9", Stage::First, HandleWornSlots},               // the own worn-slot numbers
    {"a", Stage::First, HandlePlayerHp},                // hit points of a player
    {"b", Stage::First, HandlePlayerMp},                // mana of a player
    {"d", Stage::First, HandleOwnStats},                // own statistics, class, level, experience and points
    {"e", Stage::First, HandleOwnLevel},                // own level, experience and points
    {"f", Stage::First, HandlePlayerSprite},            // sprite of a player
    {"4j", Stage::First, HandlePlayerPosition},         // new position of a player
    {"6o", Stage::First, HandlePlayerNameMark},         // name mark of a player
    {"8a", Stage::First, HandleWholeBank},              // the whole own bank; opens the bank window
    {"8b", Stage::First, HandleBankSlot},               // one bank slot
    {"g", Stage::First, HandlePlayerData},              // all public data of one player
    {"5w", Stage::First, HandlePlayerNameHighlight},    // name highlight of a player
    {"h", Stage::First, HandlePlayerInvisible},         // invisible flag of a player
    {"i", Stage::First, HandlePlayerStep},              // a player takes a step
    {"j", Stage::First, HandleMapNpcStep},              // a map NPC takes a step
    {"k", Stage::First, HandlePlayerTurn},              // a player turns
    {"l", Stage::First, HandleMapNpcTurn},              // a map NPC turns
    {"m", Stage::First, HandleOwnPositionReset},        // new position of the own player
    {"3j", Stage::First, HandleOwnPosition},            // new position of the own player
    {"n", Stage::First, HandlePlayerAttack},            // a player attacks
    {"o", Stage::First, HandleMapNpcAttack},            // a map NPC attacks
    {"p", Stage::First, HandleMapAnnouncement},         // map announcement; the client answers `SendNeedMap`
    {"q", Stage::First, HandleWholeMap},                // the whole map (staged and cached)
    {"r", Stage::First, HandleMapItems},                // the 60 map item slots (staged)
    {"s", Stage::First, HandleMapNpcs},                 // the 15 map NPC slots
    {"3y", Stage::First, HandleMapWeather},             // weather group of the current map
    {"t", Stage::First, HandleMapDone},                 // make the staged map current
    {"v", Stage::First, HandleChatLine},                // chat line with a colour number
    {"u", Stage::First, HandleChatLine},                // chat line with a colour number
    {"w", Stage::First, HandleChatLine},                // chat line with a colour number
    {"x", Stage::First, HandleChatLine},                // chat line with a colour number
    {"y", Stage::First, HandleChatLine},                // chat line with a colour number
    {"7w", Stage::First, HandleColouredChatLine},       // chat line with an explicit colour
    {"7t", Stage::First, HandleColouredChatLine},       // chat line with an explicit colour
    {"5x", Stage::First, HandlePrivateMessage},         // private message
    {"z", Stage::First, HandleBroadcast},               // broadcast
    {"0a", Stage::First, HandleMapItem},                // one map item slot
    {"0b", Stage::First, HandleItemCategories},         // item category chooser (index window)
    {"0c", Stage::First, HandleItemSummary},            // item summary
    {"0d", Stage::First, HandleItemForEditing},         // item for the item editor
    {"0e", Stage::First, HandleMapNpcSpawn},            // an NPC is placed in a map NPC slot
    {"0f", Stage::First, HandleMapNpcRemoval},          // a map NPC slot is emptied
    {"0g", Stage::First, HandleNpcIndex},               // NPC index list
    {"7x", Stage::First, HandleVirusIndex},             // virus index list
    {"0h", Stage::First, HandleAcceptedWithoutEffect},  // accepted without effect
    {"0i", Stage::First, HandleNpcSummary},             // NPC summary
    {"7z", Stage::First, HandleVirusName},              // name of one virus
    {"0j", Stage::First, HandleNpcDiscardedNumbers},    // accepted without effect
    {"0k", Stage::First, HandleNpcDefinition},          // NPC definition, optionally opening the NPC editor
    {"7y", Stage::First, HandleVirusForEditing},        // virus for the virus editor
    {"0l", Stage::First, HandleNpcScript},              // NPC conversation script for the script editor
    {"0m", Stage::First, HandleTileOpenStates},         // open state of a list of tiles
    {"0n", Stage::First, HandleEnterMapEditor},         // enter the map editor
    {"0o", Stage::First, HandleShopIndex},              // shop index list
    {"0p", Stage::First, HandleShopSummary},            // shop summary
    {"0q", Stage::First, HandleShopForEditing},         // shop for the shop editor
    {"0r", Stage::First, HandleSpellIndex},             // spell index list
    {"0s", Stage::First, HandleSpellSummary},           // spell summary
    {"0t", Stage::First, HandleSpellDefinition},        // spell for the spell editor
    {"0u", Stage::First, HandleShopWindow},             // open the NPC shop window
    {"0v", Stage::First, HandleSpellSlots},             // own spell slots
    {"0w", Stage::First, HandleSpellPanel},             // own spell slots; shows the spell panel
    {"0x", Stage::First, HandleSpellSlot},              // one own spell slot
    {"0y", Stage::First, HandleWeatherState},           // state of the weather group
    {"0z", Stage::First, HandleNightFlag},              // night flag
    {"6n", Stage::First, HandleTimeOfDay},              // time-of-day picture
    {"1a", Stage::First, HandleTileInfo},               // tile information line
    {"1b", Stage::First, HandleTileText},               // tile text (a door password)
    {"1c", Stage::First, HandleGuildCreateOffer},       // offer to create a guild
    {"1d", Stage::First, HandleGuildName},              // own guild name and acronym
    {"1e", Stage::First, HandleGuildRoster},            // own guild roster
    {"1f", Stage::First, HandleGuildBank},              // own guild bank
    {"1g", Stage::First, HandleGuildSaleOffers},        // own guild sale offers
    {"1h", Stage::First, HandleGuildMotd},              // own guild message of the day
    {"1i", Stage::First, HandleGuildMotdChanged},       // own guild message of the day changed (announced)
    {"1j", Stage::First, HandleGuildLeft},              // the own player has left the guild
    {"1k", Stage::First, HandleGuildInvitation},        // a guild invitation has arrived
    {"1l", Stage::First, HandlePlayerGuild},            // guild name and rank of one player
    {"1m", Stage::First, HandleGuildBankSlot},          // one guild bank slot
    {"1n", Stage::First, HandleGuildSaleOffer},         // one guild sale offer
    {"1o", Stage::First, HandleItemDurability},         // durability of one own item
    {"1p", Stage::First, HandleGuildList},              // the whole guild list
    {"1q", Stage::First, HandleGuildListEntry},         // one guild list entry
    {"1r", Stage::First, HandleGuildMotdRight},         // message-of-the-day permission of one guild member
    {"1s", Stage::First, HandleGuildShop},              // a guild shop to browse
    {"1t", Stage::First, HandleGuildShopOffer},         // one offer of the browsed guild shop
    {"1u", Stage::First, HandleItemActionReady},        // a drop or pick-up may be sent again
    {"1v", Stage::First, HandlePlayerPoisoned},         // poisoned flag of a player
    {"1w", Stage::First, HandleShutdownCountdown},      // server shutdown countdown
    {"1x", Stage::First, HandleNotice},                 // notice for the chat box and the play field
    {"1y", Stage::First, HandleTradeRequest},           // trade request from another player
    {"1z", Stage::First, HandleTradeStarted},           // trade accepted: open the trade window
    {"2a", Stage::First, HandleTradeWithPartner},       // own trade acceptance taken: open the trade window
    {"2b", Stage::First, HandleTradeEnded},             // trade closed
    {"2c", Stage::First, HandleTradeOffer},             // one trade offer
    {"2d", Stage::First, HandleTradeReady},             // trade ready mark
    {"2e", Stage::First, HandleTradeChatLine},          // trade chat line
    {"2f", Stage::First, HandleAvailableSprites},       // sprites that players may choose
    {"2g", Stage::First, HandleOpenAvailableSprites},   // open the available-sprites editor
    {"2h", Stage::First, HandleSpriteChangeItemUsed},   // open the sprite-change window
    {"2i", Stage::First, HandleWhoOnline},              // who-is-online list
    {"2j", Stage::First, HandlePlayerLeft},             // a player went offline
    {"2k", Stage::First, HandlePlayerCame},             // a player came online
    {"2l", Stage::First, HandleMapListEntry},           // one entry of the map list (map report)
    {"2m", Stage::First, HandleHotkeyBinding},          // one function-key binding
    {"2n", Stage::First, HandleHotkeys},                // all function-key bindings
    {"2o", Stage::First, HandleSpellAnimation},         // a spell animation starts
    {"2p", Stage::First, HandleMapNpcHealthBar},        // health bar of a map NPC
    {"2q", Stage::First, HandleMapNpcHealth},           // hit points of a map NPC
    {"2r", Stage::First, HandleSpellMoved},             // the selection of the spell list moves
    {"2s", Stage::First, HandleOpenAdminPlayerInfo},    // open the admin player-information window
    {"2t", Stage::First, HandleInspectedInventory},     // inventory of any player (admin view)
    {"2u", Stage::WhileSoundOn, HandleSoundEffect},     // sound effect by number
    {"2z", Stage::WhileSoundOn, HandleSpellSound},      // sound of a spell
    {"2v", Stage::First, HandleResting},                // resting state of a player
    {"2w", Stage::First, HandleBanListStart},           // open the ban list
    {"2x", Stage::First, HandleBanEntry},               // one ban list entry
    {"2y", Stage::First, HandleBanEntryShort},          // one ban list entry, short form
    {"4u", Stage::First, HandleBanListEnd},             // the ban list is complete
    {"3a", Stage::First, HandleItemScanHit},            // item usage scan: one NPC or shop
    {"3b", Stage::First, HandleItemScanProgress},       // item usage scan: progress
    {"3c", Stage::First, HandleAdminSettings},          // admin settings
    {"3d", Stage::First, HandlePlayerName},             // name of a player
    {"3e", Stage::First, HandleGuildFounderSeat},       // founder seat of the own guild
    {"3f", Stage::First, HandleGuildSeat},              // one seat of the own guild
    {"3g", Stage::First, HandleGuildTraineeSeat},       // one trainee seat of the own guild
    {"3h", Stage::First, HandleGuildLevel},             // own guild level and experience
    {"3k", Stage::First, HandleGameWindowLayout},       // lay the game window out again
    {"3m", Stage::First, HandlePotionIcon},             // a player drinks a potion (picture over the player)
    {"3p", Stage::Second, HandleWarpMapList},           // map list for the staff warp
    {"3q", Stage::Second, HandlePlayerInformation},     // information on one player (opens a player information window)
    {"3o", Stage::Second, HandleConversationShow},      // show an NPC conversation message or ask for it
    {"3n", Stage::Second, HandleConversationPartner},   // the NPC that the player talks to
    {"3r", Stage::Second, HandleMapExtraData},          // editor data of the current map
    {"3s", Stage::Second, HandleServerPrompt},          // server text prompt
    {"3t", Stage::Second, HandleFloatingText},          // floating text or picture
    {"3u", Stage::Second, HandleTopPlayers},            // top players
    {"7d", Stage::Second, HandleMusicAreaIndex},        // music area index list
    {"7e", Stage::Second, HandleMusicAreaForEditing},   // music area for the music editor
    {"7j", Stage::Second, HandleCaptureAreaIndex},      // capture area index list
    {"7k", Stage::Second, HandleCaptureAreaName},       // name of one capture area
    {"7l", Stage::Second, HandleCaptureAreaEdit},       // open the capture area editor
    {"7m", Stage::Second, HandleCaptureAreaState},      // live status of one capture area
    {"3x", Stage::Second, HandleWeatherGroupIndex},     // weather group index list
    {"3v", Stage::Second, HandleWeatherGroupName},      // name of one weather group
    {"3w", Stage::Second, HandleWeatherGroupForEditing}, // weather group for the weather editor
    {"3z", Stage::Second, HandleEditingMap},            // a player has the map editor open
    {"4a", Stage::Second, HandleChatRoom},              // private chat room, whole state
    {"4b", Stage::Second, HandleChatRoomLine},          // one line of chat room talk
    {"4d", Stage::Second, HandleChatRoomClosed},        // the chat room closed for the own player
    {"4e", Stage::Second, HandleChatBubble},            // chat-bubble mark of a player
    {"4c", Stage::Second, HandleChatRoomSlot},          // one chat room member slot
    {"4g", Stage::Second, HandleChatRoomPassword},      // chat room password wanted
    {"4f", Stage::Second, HandlePingReply},             // answer to the player's ping
    {"4m", Stage::Second, HandleMarketOpen},            // open the market window
    {"4p", Stage::Second, HandleMarketRefresh},         // rebuild the market grid
    {"4k", Stage::Second, HandleMarketListing},         // store one market listing
    {"4r", Stage::Second, HandleMarketListingShown},    // store one market listing and show it
    {"4n", Stage::Second, HandleMarketStatus},          // market status line
    {"4o", Stage::Second, HandleMarketSlotMark},        // mark an own inventory slot for the market
    {"4s", Stage::Second, HandleAccountAlreadyOnline},  // the account is already logged on
    {"4v", Stage::Second, HandleDuelChallenge},         // duel challenge
    {"4x", Stage::Second, HandleOwnDuel},               // the own duel started or ended
    {"4z", Stage::Second, HandleWebLink},               // open a web page
    {"5a", Stage::Second, HandleSignText},              // text of a sign tile
    {"5b", Stage::Second, HandleMenuStatusLine},        // status line for the start window
    {"5c", Stage::Second, HandleFlagTakenMessage},      // a capture-the-flag flag was taken
    {"5d", Stage::Second, HandleAdminListLine},         // one line for the admin data list window
    {"5e", Stage::Second, HandleDuelMarks},             // duel marks of two players
    {"5f", Stage::Second, HandleContainerOpened},       // item holder opened, all slots
    {"5g", Stage::Second, HandleContainerSlot},         // one item holder slot
    {"5h", Stage::Second, HandleContainerClosed},       // item holder closed
    {"5i", Stage::Second, HandleTimedBarStart},         // timed bar starts
    {"5j", Stage::Second, HandleTimedBarStop},          // timed bar stops
    {"5o", Stage::Second, HandleOwnTarget},             // own player's target
    {"5k", Stage::Second, HandlePlayerPet},             // a player's whole pet
    {"5l", Stage::Second, HandlePetStep},               // a pet takes a step
    {"5m", Stage::Second, HandlePetProperty},           // one pet property
    {"5n", Stage::Second, HandlePetShelterList},        // pet shelter list
    {"5p", Stage::Second, HandleAcceptedWithoutEffect}, // accepted without effect (one int16 field)
    {"5q", Stage::Second, HandleNextDataSyncStage},     // next record synchronisation stage
    {"5r", Stage::Second, HandleNpcAttackSpeech},       // an NPC speaks while attacking
    {"5t", Stage::Second, HandleShopSpeech},            // a shopkeeper greets or says goodbye
    {"5s", Stage::Second, HandleLogoutCancelled},       // stop the log-out countdown
    {"5u", Stage::Second, HandleBombs},                 // the bombs on the current map
    {"5v", Stage::Second, HandleConversationText},      // one NPC conversation message (text)
    {"5y", Stage::Second, HandleConversationNext},      // show the message that the chosen answer leads to
    {"5z", Stage::Second, HandleQuestName},             // name of a quest
    {"6a", Stage::Second, HandleQuestIndex},            // quest index list
    {"6b", Stage::Second, HandleQuestDefinition},       // quest for the quest editor
    {"6c", Stage::Second, HandleQuestSlot},             // one slot of the own quest log
    {"6u", Stage::Second, HandleQuestCounter},          // kill counter of a quest log slot
    {"6d", Stage::Second, HandleMapBackupList},         // list of the current map's backups
    {"6e", Stage::Second, HandleBlinded},               // own limited view
    {"6f", Stage::Second, HandleEnterGameEcho},         // echo of the entry number: show the game window or quit
    {"6h", Stage::Second, HandleTutorialPage},          // show a tutorial page
    {"6i", Stage::Second, HandleConversationEnd},       // close the NPC conversation
    {"6j", Stage::Second, HandleItemDetails},           // item information with description
    {"6k", Stage::Second, HandleItemInformation},       // item information from the client's copy
    {"6m", Stage::Second, HandleNameMatches},           // players whose names match a partial name
    {"6q", Stage::Second, HandleAllMarkers},            // all map markers
    {"6p", Stage::Second, HandleMarker},                // one map marker
    {"6r", Stage::Second, HandleIpTagReason},           // reason text of an IP tag
    {"6s", Stage::Second, HandleIgnoreList},            // own ignore list
    {"6t", Stage::Second, HandleSavageDropItem},        // item shown beside the map name
    {"6w", Stage::Second, HandlePetTypeIndex},          // pet type index list
    {"6x", Stage::Second, HandlePetTypeSummary},        // pet type summary
    {"6y", Stage::Second, HandlePetTypeForEditing},     // pet type for the pet editor
    {"6z", Stage::Second, HandleNewPetNaming},          // pet naming dialog for a new pet
    {"8e", Stage::Second, HandlePetRenaming},           // pet renaming dialog
    {"7a", Stage::Second, HandlePlayerEmote},           // emote over a player
    {"7b", Stage::Second, HandleMapNpcEmote},           // emote over a map NPC
    {"7g", Stage::Second, HandleWaitingMail},           // number of waiting mails
    {"7c", Stage::Second, HandleMusicArea},             // one music area
    {"7h", Stage::Second, HandleMailList},              // list of the own mail
    {"7i", Stage::Second, HandleMailOpened},            // one mail opened for reading
    {"7q", Stage::Second, HandleBlockedSenders},        // list of blocked mail senders
    {"7r", Stage::Second, HandleOpenPetMenu},           // open the pet menu
    {"7s", Stage::Second, HandleClosePetNaming},        // close the pet naming dialog
    {"7u", Stage::Second, HandlePlayerClip},            // player-blocking rule of a map
    {"7v", Stage::Second, HandlePetGiftOffer},          // a pet offered by another player
    {"8c", Stage::Second, HandleCustomTileset},         // one custom tileset
    {"8d", Stage::Second, HandleCustomTilesetTotal},    // number of custom tilesets
    {"8f", Stage::Second, HandleNpcListReady},          // NPC list data complete
    {"8g", Stage::Second, HandleHoldAllCountdown},      // countdown while one guild holds every capture area
    {"8h", Stage::Second, HandleServerClock},           // the server's clock
    {"8i", Stage::Second, HandlePartyList},             // own party member list
    {"8j", Stage::Second, HandlePartyLocation},         // location of a party member
    {"8k", Stage::Second, HandlePartyLeft},             // the own player has left the party
    {"8n", Stage::Second, HandleDiceRollOffer},         // a dropped item is offered to the party's dice roll
    {"8o", Stage::Second, HandleDiceRollEnded},         // a dice roll has ended: hide its prompt
};

struct RouteEntry {
    Stage stage;
    HandlerFunction builtIn;
    MessageHandler replaced; // set through SetMessageHandler
};

std::unordered_map<std::string, RouteEntry>& routeMap()
{
    static std::unordered_map<std::string, RouteEntry> map = [] {
        std::unordered_map<std::string, RouteEntry> m;
        for (const Route& r : kRoutes)
            m.emplace(r.id, RouteEntry{r.stage, r.handler, {}});
        return m;
    }();
    return map;
}

// A handler a test put in a built-in one's place is gone at a fresh start.
VELMORA_STATE_RESET(routeTableHandlers, platform::ResetStage::Values, [] {
    for (auto& [id, entry] : routeMap())
        entry.replaced = {};
});

// The own character's sound option: 0 means sound effects are on.
bool soundEffectsOn()
{
    return PlaySFX == 0;
}

ServerMessageCounts counts;
VELMORA_STATE_RESET(routeTable, counts);

// Runs the handler; a field check that fails drops the message here, before the handler changed
// anything (handlers read all their fields first).
void runHandler(const RouteEntry& entry, const std::vector<std::string>& fields)
{
    try {
        const IncomingFields reader(fields);
        if (entry.replaced) {
            entry.replaced(reader);
        } else if (entry.builtIn) {
            entry.builtIn(reader);
        }
        ++counts.applied;
    } catch (const MessageFieldError& error) {
        ++counts.dropped;
        qCDebug(lcIncoming).noquote() << "dropped" << error.what();
    }
}

const RouteEntry* findRoute(const std::string& id, bool (*accepts)(Stage))
{
    const auto& map = routeMap();
    const auto it = map.find(id);
    return it != map.end() && accepts(it->second.stage) ? &it->second : nullptr;
}

} // namespace

void DispatchServerMessage(const std::string& message)
{
    const std::vector<std::string> fields = SplitFields(message);
    const std::string& id = fields.front();

    const RouteEntry* route = findRoute(platform::asciiLower(id), [](Stage s) { return s == Stage::AnyCase; });
    if (!route)
        route = findRoute(id, [](Stage s) { return s == Stage::First || s == Stage::WhileSoundOn; });
    if (route && route->stage == Stage::WhileSoundOn && !soundEffectsOn()) {
        ++counts.ignored;
        return;
    }
    if (route) {
        runHandler(*route, fields);
        return;
    }
    DispatchServerMessageExtra(message, fields);
}

void DispatchServerMessageExtra(const std::string& /*message*/, const std::vector<std::string>& fields)
{
    if (fields.empty()) {
        ++counts.ignored;
        return;
    }
    if (const RouteEntry* route = findRoute(fields.front(), [](Stage s) { return s == Stage::Second; }))
        runHandler(*route, fields);
    else
        ++counts.ignored;
}

ServerMessageCounts CountedServerMessages()
{
    return counts;
}

std::vector<std::string> ServerMessageIdentifiers()
{
    std::vector<std::string> ids;
    for (const Route& r : kRoutes)
        ids.emplace_back(r.id);
    return ids;
}

std::vector<std::string> PendingServerMessageIdentifiers()
{
    std::vector<std::string> ids;
    for (const Route& r : kRoutes) {
        if (!r.handler)
            ids.emplace_back(r.id);
    }
    return ids;
}

bool SetMessageHandler(std::string_view id, MessageHandler handler)
{
    auto& map = routeMap();
    const auto it = map.find(std::string(id));
    if (it == map.end())
        return false;
    it->second.replaced = std::move(handler);
    return true;
}

} // namespace velmora
