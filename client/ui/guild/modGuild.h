#pragma once
// The own guild's rules and the procedures the guild windows share: the rank rules of promoting, demoting and
// removing (the server decides in the end; these only decide whether a request goes out), the typed guild
// commands, the storing of one seat, and the fills of the guild window's panels, the buy window and the
// game window's guild-shop tag.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// --- Ranks and seats ---------------------------------------------------------------------------------

// Whether the player's member seat carries the right to change the message of the day.
bool CanChangeGuildMotd(std::int32_t player);
// `SendPromoteGuildMember` / `SendDemoteGuildMember` for the seat when the own rank allows it for that seat rank;
// otherwise "You aren't authorized for that!" on chat channel 5.
void GuildPromote(std::uint8_t seat, std::int16_t rank);
void GuildDemote(std::uint8_t seat, std::int16_t rank);
// Whether the own rank `own` may promote or demote a seat of `rank`.
bool GuildMayPromote(int own, int rank);
bool GuildMayDemote(int own, int rank);
// "/guildkick <name>": the trainee, member, commander and general seat (open ones only) whose name equals the
// text in any letter case.
void RemoveGuildMemberByName(std::string_view name);
// "/promote <name>", "/demote <name>": a trainee, member or commander seat by its exact name in any letter case,
// or else by a prefix that fits exactly one of those seats.
void PromoteOrDemoteMemberByName(std::string_view name, std::int16_t demote);
// Stores one seat entry of the server: a seat outside its rank's table, or another rank, changes nothing. A
// member seat keeps its message-of-the-day right; the founder seat ignores the seat number.
void SetGuildRankSlot(std::uint8_t seat, std::int16_t rank, std::string_view name, double tax);

// A seat found by name: its rank and seat number (0 = none).
struct GuildSeatRef {
    int rank = 0;
    int seat = 0;
};

// The player number of the player in use whose name is exactly `name`; 0 for none or an empty name.
std::int32_t FindPlayerOfExactName(std::string_view name);

// --- The guild window ----------------------------------------------------------------------------------

// Fills and prepares the guild window (does not show it).
void OpenGuildWindow();
void ShowGuildAcronym();
std::string GetGuildName();
void ShowGuildMotd();
void ShowGuildExperienceBar();
void FillGuildRankLists();
void ShowRankOnlineMarks(int seat, int rank);
void FillGuildBankList();
void FillGuildInventoryList();
void FillGuildTradeList();
// Whether the guild window is loaded and shown.
bool GuildWindowShown();
// Whether the player stands in the own guild's room.
bool InOwnGuildRoom();

// A tax as the window shows it: the number with the locale's decimal separator, then "%".
std::string GuildTaxText(double tax);

// While the amount dialog of the guild bank serves a deposit (true) or a withdrawal (false).
extern bool GuildBankDepositMode;

// --- Shops ---------------------------------------------------------------------------------------------

// A sale line of slot i: for the guild window ("Empty Slot" for no item) or the buy window ("<i>: ").
std::string GuildSaleLine(int i, std::int32_t item, std::int32_t value, std::int32_t dur, std::int32_t price,
                          bool buyWindow);
// The buy window's titles and list from the browsed shop.
void ShowGuildShop();
// The sell dialog's item list.
void FillGuildSellItemList();
// The game window's guild-shop tag after a map change.
void ShowCaptureAreaOwner();

// --- Experience bar --------------------------------------------------------------------------------------

// The fill width of the experience bar for the digit texts exp and next over a frame `width` wide: empty for a
// next value that is empty, 0 or not digits, at most the frame's width.
int GuildExpFillWidth(const std::string& exp, const std::string& next, int width);

// --- Capture areas ---------------------------------------------------------------------------------------

// "[<d>d:<h>h:<m>m:<s>s] by <name>".
std::string CaptureTimeText(std::int32_t seconds, std::string_view name);
// The countdown of r remaining seconds: "1 hr 1 min 1 sec", "2 hrs 5 secs", "0 secs".
std::string HoldAllCountdownText(std::int64_t remaining);
// The name of a guild of GuildList, "" for a number outside it.
std::string GuildListName(std::int32_t g);

} // namespace velmora
