/*
 * Turns a typed chat line into a command: RunPlayerChatCommand wraps the line in a
 * ChatCommandLine, tries the social and general commands, then the guild ones, and each branch
 * sends a request, opens a window or prints through AddChatLine. Matching is by prefix, so the
 * order of the tests decides which of two overlapping words wins. The result tells the caller
 * whether the line was no command, was handled (Done), or is to be kept (KeepLine). Some branches
 * read or change shared game state such as PingStartTick, LagTestStart and PartnerTradeSlot.
 */
#include "client/ui/game/modChatCommands.h"

#include "client/core/modChatFilters.h"
#include "client/core/modGameLogic.h"
#include "client/core/modGameLoop.h"
#include "client/core/modItemUse.h"
#include "client/net/modChatRequests.h"
#include "client/net/modPlayRequests.h"
#include "client/net/modSocialRequests.h"
#include "client/records/FixedText.h"
#include "client/records/modFileUtils.h"
#include "client/records/modOptions.h"
#include "client/records/modTypes.h"
#include "client/render/modDirectX.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/frmMusicPlayer.h"
#include "client/ui/game/modChatOutput.h"
#include "client/ui/game/modItemTexts.h"
#include "client/ui/game/modSessionUtilities.h"
#include "client/ui/game/modWindowUpdaters.h"
#include "client/ui/guild/frmGuildNewFounder.h"
#include "client/ui/guild/modGuild.h"
#include "client/ui/menu/modMenuActions.h"
#include "client/ui/social/frmItemBank.h"
#include "client/ui/social/frmTrade2.h"
#include "client/ui/social/frmMailboxMsg.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/sys/StateReset.h"
#include "platform/ui/MsgBox.h"

#include <cmath>
#include <random>

namespace velmora {

std::int32_t PingStartTick = 0;
VELMORA_STATE_RESET(modChatCommands, PingStartTick);

namespace {

// Help text colour; channel 7 is the action channel, which AddChatLine shows in its own tab and in
// the "All" tab when the filter shows it.
constexpr int kHelpColour = 5;
constexpr int kCommandChannel = 7;

using Result = ChatCommandResult;

// The system tick cut to 32 bits, the same scale PingStartTick and LagTestStart are kept in.
std::int32_t tickNow()
{
    return static_cast<std::int32_t>(platform::GetTickCount());
}

// The line's characters from position `position` (1-based) to the end, "" when the line is shorter.
std::string from(const std::string& line, std::size_t position)
{
    // Position 1 is the first character, e.g. from("/party Ann", 8) gives "Ann"; a position just
    // past the end gives "", and position 0 wraps the unsigned subtraction to its largest value
    // and also gives "".
    return position - 1 <= line.size() ? line.substr(position - 1) : std::string();
}

// Command messages go to the action channel unless a call names another, such as -1 for every tab.
void print(std::string_view text, int colour, int channel = kCommandChannel)
{
    AddChatLine(text, colour, channel);
}

void printHelp()
{
    static constexpr const char* kHelp[] = {
        "Social Commands:",
        "'msghere = Broadcast Message",
        "$msghere = Broadcast Trade Message",
        "@msghere = Guild Message",
        "%msghere = Party Message",
        "-msghere = Emote Message",
        "/e emote = Emote Graphic",
        "!namehere msghere = Player Message",
        "!<namehere> msghere = Player Message",
        "Available Commands: /help, /info, /ping, /who, /fps, /inv, /stats, /shop, /party, /join, /leave, /trade, "
        "/hotkey, /rest, /time, /resync, /topplayers, /reloadgfx, /chat, /ignore, /ignoredel, /ignorelist, "
        "/showguilds, /duel, /verifyemail, /email, /pet, /mail, /store, /resetstats, /clearchat, /givepet",
        "Other Commands: /roll, /q",
        "Guild Commands: /guildjoin, /guilddecline, /quitguild, /guildinvite, /guildkick, /promote, /demote, /ff",
    };
    for (const char* line : kHelp)
        print(line, kHelpColour);
}

// Toggles whichever inventory view InvStyle selects: style 1 refreshes the text list and flips its
// visibility; otherwise the item labels are refreshed and the picture panel is shown or hidden
// together with its timer, so the timer runs only while the panel is visible.
void toggleInventoryPanel()
{
    auto& game = platform::forms::get<frmMainVelmora>();
    if (InvStyle == 1) {
        RefreshInventoryList();
        game.picInvText->setVisible(game.picInvText->isHidden());
        return;
    }
    RefreshInventoryItemLabels();
    if (!game.picInv->isHidden()) {
        game.tmrInv->setEnabled(false);
        game.picInv->hide();
    } else {
        game.tmrInv->setEnabled(true);
        game.picInv->show();
    }
}

// "/roll": no argument rolls one twenty-sided die; "<count>d<sides>" with both 1..255.
void rollDice(const std::string& argument)
{
    if (argument.empty()) {
        SendRoll(1, 20);
        return;
    }
    // Exactly one 'd' is required: "3d6" sends a roll of three six-sided dice, while "3d6d" or
    // "36" is dropped without a message.
    const std::size_t d = argument.find('d');
    if (d == std::string::npos || argument.find('d', d + 1) != std::string::npos)
        return;
    const double count = platform::numericValue(std::string_view(argument).substr(0, d));
    const double sides = platform::numericValue(std::string_view(argument).substr(d + 1));
    // A count or side number outside 1..255, e.g. "0d6" or "2d300", is likewise dropped silently.
    if (count <= 0 || count > 255 || sides <= 0 || sides > 255)
        return;
    SendRoll(count, static_cast<std::int32_t>(platform::roundHalfEven(sides)));
}

int spoonColour()
{
    static std::mt19937 generator{std::random_device{}()};
    // The distribution gives u in [0, 1), so floor(14u) is 0..13 and the colour 1..14, e.g. u =
    // 0.99 gives floor(13.86) + 1 = 14; colours 0 and 15 never come up.
    return static_cast<int>(std::floor(14 * std::uniform_real_distribution<double>(0.0, 1.0)(generator))) + 1;
}

platform::MsgResult ask(const std::string& text, platform::MsgButtons buttons)
{
    // Blocks until the player answers; the text is converted with toUnicode first.
    return platform::MsgBox(platform::toUnicode(text), buttons, platform::MsgIcon::None, QStringLiteral("Velmora"));
}

void quitGuild()
{
    // A guild name that is blank after trimming means the player is in no guild.
    if (MyGuild.Name.trimmed().empty()) {
        print("You are not in a guild!", 15);
        return;
    }
    // The founder does not leave here: the new-founder window opens instead and nothing is sent.
    if (GetGuildFounderName() == GetPlayerName(MyIndex)) {
        ShowGuildNewFounder(); // the founder hands the guild on first
        return;
    }
    if (ask("Are you sure you wish to quit your guild?", platform::MsgButtons::OkCancel) == platform::MsgResult::Ok)
        SendQuitGuild("none", 0);
}

void openWebStore()
{
    // With no web address nothing opens; otherwise the store page path is appended to the address
    // as it stands.
    const std::string site = GameWebAddress();
    if (!site.empty())
        OpenWebPage(site + "index.php?action=gamestore");
}

std::string hotkeyEntry(int key)
{
    const std::string prefix = "F" + std::to_string(key) + ": ";
    // Kind 0 is an empty key, 1 a spell slot and 2 an inventory slot; Value is that slot, looked
    // up in the own player's spells or inventory.
    const HotkeySlot& hotkey = Hotkeys[key];
    switch (hotkey.Kind) {
    case 0:
        return prefix + "none";
    case 1: {
        const std::int32_t spell = GetPlayerSpellSlot(MyIndex, hotkey.Value);
        // Only spell numbers 1..499 name a spell; any other slot content reads as "none".
        if (spell >= 1 && spell <= 499)
            return prefix + "[SPELL] " + Spells[spell].Name.trimmed();
        return prefix + "none";
    }
    case 2: {
        const std::int32_t item = GetPlayerInvItem(MyIndex, hotkey.Value);
        if (item < 1 || item > 1999)
            return prefix + "none";
        // Items with an amount are listed as potions and bombs as other; any other item, or an
        // unknown Kind, yields an empty entry without the "F" prefix.
        if (ItemHasAmount(item))
            return prefix + "[POTION] " + Items[item].Name.trimmed();
        if (Items[item].Type == kItemTypeBomb)
            return prefix + "[OTHER] " + Items[item].Name.trimmed();
        return "";
    }
    default:
        return "";
    }
}

using CommandLine = ChatCommandLine;

// Declared here because RunPlayerChatCommand, defined before them, calls both.
Result socialCommand(const CommandLine& c, const std::string& line);
Result guildCommand(const CommandLine& c);

} // namespace

// line_ is a reference to the caller's string, so a ChatCommandLine must not outlive it; lower_ is
// the lower-cased copy that is() and isWhole() compare against.
ChatCommandLine::ChatCommandLine(const std::string& line) : line_(line), lower_(platform::asciiLower(line)) {}

std::string ChatCommandLine::from(std::size_t position) const
{
    return velmora::from(line_, position);
}

std::uint8_t EmoteNumberOfWord(std::string_view word)
{
    static constexpr std::pair<std::string_view, std::uint8_t> kWords[] = {
        {"omg", 2},  {"!", 2},  {"no", 3},    {"x", 3},  {"?", 4},   {"love", 5}, {"heart", 5}, {"<3", 5},
        {"idea", 6}, {":)", 7}, {"happy", 7}, {":(", 8}, {"sad", 8}, {"8)", 9},   {"cool", 9},
    };
    // A linear search for an exact match; several words share a number, e.g. "love", "heart" and
    // "<3" all give 5.
    for (const auto& [listed, number] : kWords) {
        if (word == listed)
            return number;
    }
    return 0;
}

std::string HotkeyLine()
{
    std::string line;
    // Keys run 1..HotkeyCount with ", " only between entries, so no separator follows the last
    // one.
    for (int key = 1; key <= HotkeyCount; ++key) {
        line += hotkeyEntry(key);
        if (key < HotkeyCount)
            line += ", ";
    }
    return line;
}

ChatCommandResult RunPlayerChatCommand(const std::string& line)
{
    const CommandLine c(line);
    // Social commands win; only a line none of them claims reaches the guild commands, whose
    // NotACommand is then the final answer.
    if (const Result social = socialCommand(c, line); social != Result::NotACommand)
        return social;
    return guildCommand(c);
}

namespace {

Result socialCommand(const CommandLine& c, const std::string& line)
{
    // Because is() matches a prefix, a word that begins another must be tested after it:
    // "/ignorelist" and "/ignoredel" come before "/ignore", and "/q " and "/e " carry their space
    // so "/quitguild" is not taken by "/q ". Any longer word also matches, e.g. "/whoami" runs
    // "/who".
    if (c.is("/help")) {
        printHelp();
    } else if (c.is("/?")) {
        // Only "emote" or "emotes" after "/?" does anything; any other topic is ignored, yet the
        // line still counts as handled.
        const std::string topic = platform::asciiLower(trimBlanks(c.from(3)));
        if (topic == "emote" || topic == "emotes")
            ShowEmoteList();
    } else if (c.is("/ping")) {
        // Stamped before the request: the answer may arrive while the request is still being sent.
        PingStartTick = tickNow();
        SendPing();
    } else if (c.is("/chat")) {
        SendPlayerChatRequest();
    } else if (c.is("/info")) {
        // Everything after the five letters of "/info", its leading space included, is passed
        // unchanged.
        SendPlayerInfoRequest(c.from(6));
    } else if (c.is("/who")) {
        SendWhosOnline();
    } else if (c.is("/fps")) {
        print("FPS: " + std::to_string(FramesPerSecond), 13);
    } else if (c.is("/inv")) {
        toggleInventoryPanel();
    } else if (c.is("/stats")) {
        SendGetStats();
    } else if (c.is("/shop")) {
        if (!ShopWindowShown())
            SendShopRequest();
    } else if (c.is("/party")) {
        // More than seven characters means at least one after "/party ", e.g. "/party Ann" (10
        // characters) invites "Ann".
        if (c.size() > 7)
            SendPartyInvite(c.from(8));
        else
            print("Usage: /party playernamehere", 4);
    } else if (c.is("/join")) {
        SendJoinParty();
    } else if (c.is("/leave")) {
        SendLeaveParty();
    } else if (c.is("/trade")) {
        if (ItemBankWindowShown()) {
            print("You must close the bank first!", 15, 7);
        } else {
            const std::string name = trimBlanks(c.from(8));
            // With no name after "/trade" the request names "*target*" instead.
            SendPlayerTradeRequest(name.empty() ? "*target*" : name);
        }
    } else if (c.is("/yes") && PartnerTradeSlot != 0 && !InPlayerTrade) {
        SendTradeAnswer(true);
    } else if (c.is("/no") && PartnerTradeSlot != 0) {
        SendTradeAnswer(false);
        // Clearing the partner slot makes a second "/no" fall through instead of answering again.
        PartnerTradeSlot = 0;
    } else if (c.is("/hotkey")) {
        print(HotkeyLine(), 14);
    } else if (c.is("/rest")) {
        SendRest();
    } else if (c.is("/time") && c.size() == 5) {
        SendTimeRequest();
    } else if (c.is("/resync")) {
        SendResync();
    } else if (c.is("/topplayers")) {
        SendRequestTopPlayers(0);
    } else if (c.is("/reloadgfx")) {
        // Graphics restart inside the running session: no second session loop.
        LoadAllSurfaces();
        StartGraphics();
    } else if (c.is("/ignorelist")) {
        SendIgnoreListRequest();
    } else if (c.is("/ignoredel")) {
        // "/ignoredel " is eleven characters, so a name must follow it; the usage note goes to
        // channel 1.
        if (c.size() > 11)
            SendRemoveIgnore(c.from(12));
        else
            print("Usage: /ignoredel playernamehere", 4, 1);
    } else if (c.is("/ignore")) {
        if (c.size() > 8)
            SendIgnorePlayer(c.from(9));
        else
            print("Usage: /ignore playernamehere", 4, 1);
    } else if (c.is("/showguilds") || c.is("/listguilds")) {
        SendShowGuilds();
    } else if (c.is("/market") && GetPlayerAccess(MyIndex) >= 5) {
        SendMarketOpen();
    } else if (c.is("/spoon")) {
        // Channel -1 puts the line in every tab.
        print("There is no spoon.", spoonColour(), -1);
    } else if (c.is("/torvald")) {
        print("A sudden roar of thunder sends chills down your spine...", 12, -1);
    } else if (c.is("/lag")) {
        LagTestStart = tickNow();
    } else if (c.is("/pet")) {
        // Needs a valid own player index, a pet, and an empty follower slot.
        if (IsPlayerNumber(MyIndex) && Players[MyIndex].HasPet == 1 && Players[MyIndex].FollowerSlot == 0)
            OpenPetMenu();
    } else if (c.is("/mail")) {
        if (MapHasMailbox()) {
            ShowMailCompose();
        } else {
            print("There is no mailbox here!", 12, 7);
        }
    } else if (c.is("/clearchat")) {
        ClearChatTabs();
    } else if (c.is("/duel")) {
        const std::string name = c.from(6);
        // Only the emptiness test trims; the name goes out as taken from position 6, its leading
        // space included.
        if (platform::trimBlanks(name).empty())
            print("Usage: /duel playername", 5, -1);
        else
            SendDuelRequest(name);
    } else if (c.is("/verifyemail")) {
        SendVerifyEmailRequest();
    } else if (c.is("/email")) {
        SendAssignEmail();
    } else if (c.is("/roll")) {
        rollDice(trimBlanks(c.from(6)));
    } else if (c.is("/q ")) {
        const std::string question = trimBlanks(c.from(3));
        if (!question.empty())
            SendEightBall(question);
    } else if (c.isWhole("/store")) {
        // isWhole: only the bare word, in any letter case, opens the store; "/store x" is no
        // command.
        openWebStore();
    } else if (c.isWhole("/resetstats")) {
        SendResetStatsRequest();
    } else if (c.is("/music")) {
        ShowMusicPlayer();
    } else if (c.is("/givepet")) {
        const std::string name = c.from(9);
        if (platform::trimBlanks(name).empty())
            print("Usage: /givepet playername", 5, -1);
        else
            SendGivePet(name);
    } else if (platform::asciiLower(trimBlanks(line.substr(0, 2))) == "/e" && trimBlanks(line).size() == 2) {
        ShowEmoteList();
    } else if (c.is("/e ")) {
        // A word not in the list sends emote 0.
        SendEmote(EmoteNumberOfWord(platform::asciiLower(trimBlanks(c.from(3)))));
    } else if (c.is("/killself")) {
        // The fee shown is the level times 350, e.g. level 12 gives 4200 gold; declining returns
        // KeepLine and sends nothing.
        const std::int32_t cost = GetPlayerLevel(MyIndex) * 350;
        if (ask("Are you sure you want to kill yourself? It will cost " + std::to_string(cost) + " gold...",
                platform::MsgButtons::YesNo) != platform::MsgResult::Yes)
            return Result::KeepLine;
        SendKillSelf();
    } else {
        return Result::NotACommand;
    }
    return Result::Done;
}

Result guildCommand(const CommandLine& c)
{
    if (c.is("/guildjoin") || c.is("/guilddecline")) {
        // Without a pending invite the line is returned as KeepLine and nothing is sent; joining
        // sends 1, declining 0.
        if (!GuildInvitePending)
            return Result::KeepLine;
        SendJoinGuild(c.is("/guildjoin") ? 1 : 0);
    } else if (c.is("/quitguild")) {
        quitGuild();
    } else if (c.is("/guildinvite") && (GetGuildRankOfName(MyIndex) == GuildRankGeneral || IsGuildFounder(MyIndex))) {
        // "/guildinvite " is thirteen characters, so the name starts at 14; the bare command sends
        // nothing but still counts as handled.
        if (c.size() > 13)
            SendGuildInvite(c.from(14));
    } else if (c.is("/guildkick")) {
        if (c.size() > 11)
            RemoveGuildMemberByName(c.from(12));
    } else if (c.is("/promote")) {
        if (c.size() > 9)
            PromoteOrDemoteMemberByName(c.from(10), 0);
    } else if (c.is("/demote")) {
        if (c.size() > 8)
            PromoteOrDemoteMemberByName(c.from(9), -1);
    } else if (c.is("/ff")) {
        // "/ff" must be the whole line.
        if (c.size() == 3)
            SendGuildFf();
    } else {
        return Result::NotACommand;
    }
    return Result::Done;
}

} // namespace

} // namespace velmora
