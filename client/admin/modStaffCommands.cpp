/*
 * Routes a staff chat line to command blocks by access level. RunStaffChatCommand wraps the line
 * in a ChatCommandLine and tries the monitor, mapper, developer, low-admin and high-admin blocks
 * in that order. A block is tried only when no earlier block took the line and the own level
 * reaches it. Each block matches the leading word, parses or checks its arguments with the helpers
 * above it, and then sends a request or opens a window. It answers Done, answers KeepLine for a
 * word with nothing after it or a bad gift amount, and answers NotACommand to pass the line on.
 */
#include "client/admin/modStaffCommands.h"

#include "client/admin/frmAdminCreatePet.h"
#include "client/admin/frmDebug.h"
#include "client/admin/StaffWindows.h"
#include "client/admin/frmWheelofChance.h"
#include "client/core/modChatFilters.h"
#include "client/editors/map/frmMapEditor.h"
#include "client/net/modChatRequests.h"
#include "client/net/modEditorRequests.h"
#include "client/net/modPlayRequests.h"
#include "client/net/modSocialRequests.h"
#include "client/net/modStaffRequests.h"
#include "client/records/FixedText.h"
#include "client/records/LoginRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/MapEditorRecord.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modChatOutput.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/ui/MsgBox.h"

#include <optional>
#include <vector>

namespace velmora {

namespace {

using Result = ChatCommandResult;

// The chat channel print uses unless a caller names another; the colour numbers below are passed
// straight to AddChatLine.
constexpr int kCommandChannel = 7;
constexpr int kRed = 4;
constexpr int kMagenta = 5;
constexpr int kLightRed = 12;
constexpr int kWhite = 15;

// Upper bound for /giveitem's amount, also quoted in its error text.
constexpr std::int32_t kLargestGift = 2147366918;
constexpr std::int32_t kItemCount = 2000;

void print(std::string_view text, int colour, int channel = kCommandChannel)
{
    AddChatLine(text, colour, channel);
}

// The whole-number value of a text: its leading number rounded half to even, 0 when it has none; nothing
// when the number does not fit 32 bits (such a line sends nothing).
std::optional<std::int32_t> wholeNumber(std::string_view text)
{
    return platform::textToInt32(text);
}

// An empty optional fails the check, so a number too large for 32 bits counts as out of range,
// just like one outside low..high.
bool inRange(std::optional<std::int32_t> value, std::int32_t low, std::int32_t high)
{
    return value && *value >= low && *value <= high;
}

// The line after its second blank, "" when it has fewer.
std::string afterSecondBlank(const std::string& line)
{
    // Example: "/warpplayer 5 Some Name" has blanks at 11 and 13, so the result is "Some Name" and
    // a name containing blanks stays whole.
    const std::size_t first = line.find(' ');
    const std::size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
    return second == std::string::npos ? std::string() : line.substr(second + 1);
}

// "name >> reason": the name before the first ">>" and the reason up to the next one, both trimmed; without
// ">>" the whole text is the name.
struct NameAndReason {
    std::string name;
    std::string reason;
};

NameAndReason nameAndReason(std::string_view text)
{
    // Example: "Bob >> spamming >> extra" gives the name "Bob" and the reason "spamming"; whatever
    // follows the second ">>" is dropped.
    const std::size_t cut = text.find(">>");
    if (cut == std::string_view::npos)
        return {trimBlanks(text), {}};
    std::string_view reason = text.substr(cut + 2);
    reason = reason.substr(0, reason.find(">>"));
    return {trimBlanks(text.substr(0, cut)), trimBlanks(reason)};
}

void showOverGame(platform::Form& window)
{
    window.showModeless(&platform::forms::get<frmMainVelmora>());
}

// Returns true after printing the refusal, so callers skip their work while the map editor is
// open.
bool refuseWhileMapEditorShown()
{
    if (!MapEditorWindowShown())
        return false;
    print("Close map editor first.", kWhite);
    return true;
}

// A staff channel opened by one character: nothing after it prints the usage; the text goes out collapsed.
template <typename Send>
void staffChannel(const ChatCommandLine& c, const char* usage, bool shoutingTest, Send send)
{
    // A size of 1 means only the prefix character was typed; the usage line goes to channel 4
    // instead of the command channel.
    if (c.size() == 1) {
        print(usage, kRed, 4);
        return;
    }
    // Positions given to from are one-based, so from(2) is the text right after the one-character
    // prefix; runs of blanks collapse before the test and the send.
    const std::string text = CollapseSpaces(c.from(2));
    // Only the global channel applies the capital-letters test; text that fails it is not sent.
    if (shoutingTest && IsShoutingText(text)) {
        print("Please refrain from using too many capital letters.", kWhite, 2);
        return;
    }
    // Text that collapses to nothing sends nothing.
    if (!text.empty())
        send(text);
}

// The lines "/admin" prints: four always, then one per level reached.
std::vector<std::string> staffHelpLines(int access)
{
    // These four lines are always printed; each level from 2 to 5 then adds one more line.
    std::vector<std::string> lines = {
        "Available Commands:",
        "\"msghere = Global Admin Message",
        "=msghere = Private Admin Message",
        "monitor: /admin, /kick, /opt",
    };
    if (access >= 2)
        lines.emplace_back("mapper: /loc, /map, /warpmeto, /warptome, /warpto, /warpplayer, /setsprite, /sprite, "
                           "/mapreport, /respawn, /motd, /banlist, /ban, /bantime, /delban, /voice, /searchmap, "
                           "/mapsearch, /jail, /timeout, /setinvis, /mapwarp, /storepet, /giveitem");
    if (access >= 3)
        lines.emplace_back("developer: /edititem, /editnpc, /editshop, /editspell, /editpet, /editweather, "
                           "/editguildcapture, /editmusic, /editspritechange, /editquest, /global on|off, "
                           "/playerinv, /weather, /npcmapsearch, /editconv, /editvirus, /cycle (0-7), /listnpcs");
    if (access >= 4)
        lines.emplace_back("low admin: /setaccess, /admotd, /shutdown, /instshutdown, /hpregen");
    if (access >= 5)
        lines.emplace_back("high admin: /destroybanlist, /settings, /viewnpc, /changename, /resetstats, "
                           "@|guild|message");
    return lines;
}

Result monitorCommand(const ChatCommandLine& c)
{
    if (c.is("/admin")) {
        for (const std::string& help : staffHelpLines(GetPlayerAccess(MyIndex)))
            print(help, kMagenta);
    } else if (c.is("/kick")) {
        // "/kick" fills positions 1..5 and the blank fills 6, so a name starts at 7. Example:
        // "/kick Bob >> afk" kicks "Bob" with the reason "afk".
        if (c.size() > 6) {
            const NameAndReason target = nameAndReason(c.from(7));
            // An empty name sends nothing, even when a reason was given.
            if (!target.name.empty())
                SendKickPlayer(target.name, target.reason);
        }
    } else if (c.is("\"")) {
        staffChannel(c, "Usage: \"msghere", true, [](const std::string& text) { SendGlobalMessage(text); });
    } else if (c.is("=")) {
        staffChannel(c, "Usage: =msghere", false, [](const std::string& text) { SendAdminMessage(text); });
    } else if (c.isExact("/banlist")) {
        SendRequestBanList();
    } else if (c.is("/voice ")) {
        // "/voice " is seven characters, so a line of seven characters or fewer has no name and is
        // answered with KeepLine instead of Done.
        if (c.size() <= 7)
            return Result::KeepLine;
        SendPlayerVoice(c.from(8));
    } else if (c.is("/opt ")) {
        if (c.size() <= 5)
            return Result::KeepLine;
        // Only a positive value is sent; zero, a negative number or text without a number does
        // nothing.
        const double value = platform::numericValue(c.from(6));
        if (value > 0)
            SendVoiceOption(value);
    } else {
        // NotACommand lets RunStaffChatCommand try the next block.
        return Result::NotACommand;
    }
    return Result::Done;
}

void giveItem(const std::string& line, Result& result)
{
    // pieces[0] is the command word itself, pieces[1] the item and pieces[2] the amount.
    const std::vector<std::string_view> pieces = SplitAtEvery(line, ' ');
    if (pieces.size() < 2) {
        print("Usage: /giveitem #num #value", kRed);
        return;
    }
    const std::optional<std::int32_t> item = wholeNumber(pieces[1]);
    // The amount is read only when there are exactly three pieces; any other count uses 1.
    const std::optional<std::int32_t> amount = pieces.size() == 3 ? wholeNumber(pieces[2]) : 1;
    // The amount is checked before the item. A bad amount, such as "/giveitem 12 0", sets KeepLine
    // through the reference, while a bad item only prints and leaves Done.
    if (!inRange(amount, 1, kLargestGift)) {
        print("Value must be from 1 to " + std::to_string(kLargestGift) + "!", kRed);
        result = Result::KeepLine;
        return;
    }
    if (!inRange(item, 1, kItemCount)) {
        print("Invalid item number.", kRed);
        return;
    }
    // Both optionals hold values here, because both passed inRange.
    SendAdminGiveItem(*item, *amount);
}

Result mapperCommand(const ChatCommandLine& c, const std::string& line)
{
    // Starts as Done, but giveItem may change it to KeepLine.
    Result result = Result::Done;
    if (c.is("/loc")) {
        SendRequestLocation();
    } else if (c.isWhole("/map") || c.is("/mapeditor")) {
        // While InEditor is set, no second edit-map request is sent.
        if (!InEditor)
            SendRequestEditMap();
    } else if (c.is("/warpmeto")) {
        if (c.size() > 10)
            SendWarpMeTo(c.from(10));
    } else if (c.is("/warptome")) {
        if (c.size() > 10)
            SendWarpToMe(c.from(10));
    } else if (c.is("/warpplayer")) {
        const std::vector<std::string_view> pieces = SplitAtEvery(line, ' ');
        // With fewer than two pieces the map is 0, which fails the range test. Example:
        // "/warpplayer 3 Bob" warps Bob to map 3.
        const std::optional<std::int32_t> map = pieces.size() >= 2 ? wholeNumber(pieces[1]) : 0;
        if (inRange(map, 1, MapCount))
            SendWarpPlayer(afterSecondBlank(line), *map);
        else
            print("Invalid map number.", kRed);
    } else if (c.is("/warpto")) {
        if (c.size() > 8) {
            const std::optional<std::int32_t> map = wholeNumber(c.from(8));
            if (inRange(map, 1, MapCount))
                SendWarpToMap(*map);
            else
                print("Invalid map number.", kRed);
        }
    } else if (c.is("/setsprite")) {
        if (c.size() > 11) {
            // Any 32-bit value is sent without a range check; text without a number sends 0, and
            // only an overflowing number sends nothing.
            if (const std::optional<std::int32_t> sprite = wholeNumber(c.from(12)))
                SendSetSprite(*sprite);
        }
    } else if (c.is("/sprite")) {
        const std::vector<std::string_view> pieces = SplitAtEvery(line, ' ');
        // A sprite number and a name after it are both required.
        if (pieces.size() < 3) {
            print("Invalid command format.", kLightRed);
        } else if (const std::optional<std::int32_t> sprite = wholeNumber(pieces[1])) {
            SendSetPlayerSprite(afterSecondBlank(line), *sprite);
        }
    } else if (c.is("/mapreport")) {
        if (!refuseWhileMapEditorShown())
            OpenMapReport();
    } else if (c.is("/findhold") || c.is("/listhold")) {
        if (!refuseWhileMapEditorShown())
            SendSearchMapHolders();
    } else if (c.isExact("/respawn")) {
        SendMapRespawn();
    } else if (c.isExact("/motd")) {
        // "/motd" alone asks to edit the message of the day; text after it sets that message, and
        // blank text does nothing.
        if (c.size() <= 6)
            SendEditMotdRequest();
        else if (!platform::trimBlanks(c.from(7)).empty())
            SendSetMotd(c.from(7));
    } else if (c.is("/ban ")) {
        if (c.size() <= 5)
            return Result::KeepLine;
        // The name is sent even if it is empty, for example for "/ban >> reason".
        const NameAndReason target = nameAndReason(c.from(6));
        SendBanPlayer(target.name, target.reason);
    } else if (c.is("/bantime ")) {
        if (c.size() <= 9)
            return Result::KeepLine;
        const NameAndReason target = nameAndReason(c.from(10));
        ShowBanTime(target.name, target.reason);
    } else if (c.is("/delban")) {
        if (c.size() <= 8)
            return Result::KeepLine;
        SendDeleteBan(c.from(9));
    } else if (c.isExact("/searchmap") || c.isExact("/mapsearch")) {
        if (c.size() > 11) {
            const std::string text = c.from(12);
            // Only the trimmed length is checked against the four-character minimum; the text is
            // sent untrimmed.
            if (platform::trimBlanks(text).size() >= 4)
                SendSearchMapText(text);
            else
                print("Search text must be at least 4 characters!", kWhite);
        }
    } else if (c.isExact("/mapwarp")) {
        SendMapWarpsRequest();
    } else if (c.is("/jail")) {
        if (c.size() > 6)
            SendJailPlayer(trimBlanks(c.from(6)));
    } else if (c.is("/timeout")) {
        if (c.size() > 9)
            SendTimeoutPlayer(trimBlanks(c.from(9)));
    } else if (c.is("/setinvis")) {
        SendSetInvisible();
    } else if (c.is("/storepet")) {
        const std::string name = trimBlanks(c.from(10));
        // A line with no name after "/storepet" prints the usage.
        if (name.empty())
            print("Usage: /storepet playername", kRed);
        else
            SendAdminStorePet(name);
    } else if (c.is("/giveitem")) {
        // giveItem may change result to KeepLine, which is returned below.
        giveItem(line, result);
    } else {
        return Result::NotACommand;
    }
    return result;
}

// The record number the editors' commands carry: the whole-number value from `position`, 0 for a line that
// ends before it.
std::optional<std::int32_t> recordNumber(const ChatCommandLine& c, std::size_t position)
{
    // The condition means size >= position. Example: "/editnpc" alone has size 8 < 9, so the
    // number is 0 and a request for record 0 is sent; only an overflowing number sends nothing.
    return c.size() > position - 1 ? wholeNumber(c.from(position)) : 0;
}

template <typename Send>
void requestRecord(const ChatCommandLine& c, std::size_t position, Send send)
{
    if (const std::optional<std::int32_t> number = recordNumber(c, position))
        send(*number);
}

void setTimeOfDay(const ChatCommandLine& c)
{
    if (c.size() > 7) {
        const double value = platform::numericValue(c.from(8));
        // Any value from 0 to 7 inclusive is sent, fractions such as 2.5 included; everything else
        // falls through to the usage lines.
        if (value >= 0 && value <= 7) {
            SendTimeCycle(value);
            return;
        }
    }
    print("Usage: /cycle (0-7)", kMagenta);
    print("0 = midnight, 1 = 3am, 2 = 6am, 3 = 9am, 4 = noon, 5 = 3pm, 6 = 6pm, 7 = 9pm", kMagenta);
}

Result developerCommand(const ChatCommandLine& c)
{
    if (c.isExact("/edititem")) {
        requestRecord(c, 10, SendRequestEditItem);
    } else if (c.isExact("/editnpc")) {
        requestRecord(c, 9, SendRequestEditNpc);
    } else if (c.isExact("/listnpcs")) {
        RequestOrShowNpcList();
    } else if (c.isExact("/editvirus")) {
        requestRecord(c, 11, SendRequestEditVirus);
    } else if (c.isExact("/editconv")) {
        SendRequestEditNpcScript();
    } else if (c.isExact("/editshop")) {
        requestRecord(c, 10, SendRequestEditShop);
    } else if (c.isExact("/editpet")) {
        requestRecord(c, 9, SendRequestEditPet);
    } else if (c.isExact("/editweather")) {
        SendRequestEditWeather();
    } else if (c.isExact("/editguildcapture")) {
        SendRequestEditGuildCaptureArea();
    } else if (c.isExact("/editmusic")) {
        SendRequestEditMusic();
    } else if (c.isExact("/editspell")) {
        SendRequestEditSpell();
    } else if (c.isExact("/editspritechange")) {
        SendRequestEditAvailableSprites();
    } else if (c.isExact("/editquest")) {
        SendRequestEditQuest();
    } else if (c.is("/global ")) {
        if (c.size() <= 8)
            return Result::KeepLine;
        const std::string text = trimBlanks(c.from(9));
        // Only the comparison is case-insensitive; the text is sent as typed, so "ON" goes out as
        // "ON".
        const std::string word = platform::asciiLower(text);
        if (word == "on" || word == "off")
            SendGlobalChatToggle(text);
        else
            print("Invalid command usage.", kWhite);
    } else if (c.isExact("/playerinv")) {
        // The old inventory list is cleared before asking, so the reply fills an empty list; with
        // no name after the word an empty name is sent.
        ClearAdminPlayerInventoryList();
        SendPlayerInventoryRequest(c.size() > 12 ? c.from(12) : std::string());
    } else if (c.is("/weather")) {
        SendRequestWeather();
    } else if (c.isExact("/npcmapsearch")) {
        if (c.size() > 13) {
            // With nothing after "/npcmapsearch" the line is silently ignored.
            if (const std::optional<std::int32_t> npc = wholeNumber(c.from(14)))
                SendMapNpcSearch(*npc);
        }
    } else if (c.is("/cycle")) {
        setTimeOfDay(c);
    } else {
        return Result::NotACommand;
    }
    return Result::Done;
}

Result lowAdminCommand(const ChatCommandLine& c, const std::string& line)
{
    if (c.is("/setaccess")) {
        // "/setaccess 4 Name": the level is the one digit at 12, the name starts at 14.
        if (c.size() >= 13) {
            const double level = platform::numericValue(line.substr(11, 1));
            SendSetAccess(c.from(14), static_cast<std::uint8_t>(level));
        }
    } else if (c.isExact("/admotd")) {
        if (c.size() > 8 && !platform::trimBlanks(c.from(9)).empty())
            SendSetAdminMotd(c.from(9));
    } else if (c.is("/shutdown")) {
        SendShutdownServer(1);
    } else if (c.is("/instshutdown")) {
        SendShutdownServer(2);
    } else if (c.is("/hpregen")) {
        SendAutoRegenHp();
    } else {
        return Result::NotACommand;
    }
    return Result::Done;
}

void confirmBanListWipe()
{
    // The ban list is wiped only after a Yes answer; No sends nothing.
    const platform::MsgResult answer = platform::MsgBox(
        QStringLiteral("Are you sure you wish to completely wipe the banlist? This action cannot be undone!"),
        platform::MsgButtons::YesNo, platform::MsgIcon::None, QStringLiteral("Velmora"));
    if (answer == platform::MsgResult::Yes)
        SendBanDestroy();
}

Result highAdminCommand(const ChatCommandLine& c)
{
    // These prefixes take the text from position 4, right after the three characters; blank text
    // is not sent.
    if (c.is("*!*")) {
        const std::string text = c.from(4);
        if (!platform::trimBlanks(text).empty())
            SendTorvaldMessage(text);
    } else if (c.is("*@*")) {
        const std::string text = c.from(4);
        if (!platform::trimBlanks(text).empty())
            SendFltMessage(text);
    } else if (c.is("/destroybanlist")) {
        confirmBanListWipe();
    } else if (c.is("/settings")) {
        SendAdminSettingsRequest();
    } else if (c.is("/changename")) {
        ShowChangeName();
    } else if (c.is("/resetstats")) {
        const std::string name = trimBlanks(c.from(12));
        if (name.empty())
            print("Usage: /resetstats playername", kRed);
        else
            SendAdminResetStats(name);
    } else if (c.is("/viewnpc")) {
        ShowNpcViewer();
    } else if (c.is("/debug")) {
        showOverGame(platform::forms::get<frmDebug>());
    } else if (c.is("/tmpdebug")) {
        ShowAdminList();
    } else if (c.is("/makepet")) {
        showOverGame(platform::forms::get<frmAdminCreatePet>());
    } else if (c.is("/packettest")) {
        ShowAdminDataTester();
    } else if (c.is("/casino")) {
        showOverGame(platform::forms::get<frmWheelofChance>());
    } else {
        return Result::NotACommand;
    }
    return Result::Done;
}

} // namespace

ChatCommandResult RunStaffChatCommand(const std::string& line)
{
    // The line is wrapped once, and every block matches against this same wrapper.
    const ChatCommandLine c(line);
    // The own level is read afresh for each block.
    Result result = Result::NotACommand;
    // Each later block runs only while the result is still NotACommand. Example: at level 5,
    // "/setaccess" passes the monitor, mapper and developer blocks and is taken by the low-admin
    // block.
    if (GetPlayerAccess(MyIndex) >= 1)
        result = monitorCommand(c);
    if (result == Result::NotACommand && GetPlayerAccess(MyIndex) >= 2)
        result = mapperCommand(c, line);
    if (result == Result::NotACommand && GetPlayerAccess(MyIndex) >= 3)
        result = developerCommand(c);
    if (result == Result::NotACommand && GetPlayerAccess(MyIndex) >= 4)
        result = lowAdminCommand(c, line);
    if (result == Result::NotACommand && GetPlayerAccess(MyIndex) >= 5)
        result = highAdminCommand(c);
    return result;
}

} // namespace velmora
