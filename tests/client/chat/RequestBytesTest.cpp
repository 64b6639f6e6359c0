// The exact bytes of every party, trade, guild, mail and chat request, checked against one golden file.
// Enciphered requests are also shown deciphered, so a change of a field shows in the file as text.
#include "client/net/modChatRequests.h"
#include "client/net/modPlayRequests.h"
#include "client/net/modSocialRequests.h"
#include "tests/client/RequestGolden.h"
#include "tests/client/chat/ChatFixture.h"
#include "tests/support/Golden.h"

#include <functional>

namespace velmora::test {
namespace {

using ChatRequestBytesTest = ChatTest;

// Sends each social, chat and command request once and records its exact bytes under a label
// through requestGoldenEntry. All entries are joined in call order and compared with one golden
// file. Enciphered requests also appear in deciphered form, so a changed field shows as readable
// text. Adding, renaming or reordering an add call changes the expected file, which then has to be
// rewritten to match. A second test checks that a field holding a separator or terminator byte
// suppresses sending.
TEST_F(ChatRequestBytesTest, EverySocialAndChatRequestMatchesTheGoldenBytes)
{
    std::string golden;
    // Each entry records what server_ receives while send runs, so one entry holds only its own
    // request. The entries are appended in the order of the add calls below.
    auto add = [&](const std::string& name, const std::function<void()>& send) {
        golden += requestGoldenEntry(server_, name, send);
    };

    // Party, trade, guild, mail and staff requests of the social windows.
    add("party invite keeps the name as given", [] { SendPartyInvite(" Bob"); });
    // Calls with no arguments still get their own entry, so any change to their fixed bytes shows
    // up.
    add("join party", [] { SendJoinParty(); });
    add("leave party", [] { SendLeaveParty(); });
    add("trade accept", [] { SendTradeAnswer(true); });
    // The label records that accept and decline share one request identifier and differ only in
    // the flag field.
    add("trade decline shares the identifier", [] { SendTradeAnswer(false); });
    add("trade offer: slot, amount", [] { SendTradeOffer(4, 250); });
    add("trade ready", [] { SendTradeReady(1); });
    add("online list", [] { SendRequestOnlineList(); });
    // SendCreateGuild reads the proposed name and acronym from globals, so they are set inside the
    // lambda first. The leading and trailing blanks of the name should appear in the golden bytes,
    // not trimmed.
    add("create guild: the offer's number, name and acronym as stored", [] {
        ProposedGuildName = " Dawn Guard ";
        ProposedGuildAcronym = "DG";
        SendCreateGuild(-7);
    });
    // The founder cases differ from the member case only in the name and the final flag. The
    // second case trims the handed-over name.
    add("quit guild, a member: none and 0", [] { SendQuitGuild("none", 0); });
    add("quit guild, a founder handing over: the name trimmed", [] { SendQuitGuild("  Ann ", 0); });
    add("quit guild, a founder deleting it: none and 1", [] { SendQuitGuild("none", 1); });
    add("guild message of the day, trimmed", [] { SendGuildMotd("  Meet at noon  "); });
    add("guild invite, trimmed", [] { SendGuildInvite(" Bob "); });
    add("join guild", [] { SendJoinGuild(1); });
    add("decline guild", [] { SendJoinGuild(0); });
    // Arguments are passed as position 3, rank list 2, but sent as rank list first, then position.
    add("remove the third commander: rank list 2, then position 3", [] { SendRemoveGuildMember(3, 2); });
    add("promote: rank list, position", [] { SendPromoteGuildMember(5, 1); });
    add("demote: rank list, position", [] { SendDemoteGuildMember(1, 3); });
    // Both numbers are sent as given: position 7, then the allowed flag.
    add("member may change the message of the day: position, allowed", [] { SendMemberChangeMotd(7, 1); });
    add("guild store item", [] { SendGuildStoreItem(12, 1); });
    add("guild take item", [] { SendGuildTakeItem(100, 30); });
    add("guild sell item: slot, amount, price", [] { SendGuildSellItem(3, 5, 1200); });
    add("guild shop remove offer", [] { SendGuildShopRemoveItem(2); });
    add("buy the first guild shop offer: 1", [] { SendGuildBuyItem(1); });
    // Mail with an attached item; the subject " Hi " should keep its blanks in the golden bytes.
    add("mail with an item", [] { SendMailboxMessage("Bob", " Hi ", "Take this.", 9, 2); });
    // Empty subject and body with no item, to show how empty fields are encoded.
    add("mail without an item", [] { SendMailboxMessage("Bob", "", "", 0, 0); });
    add("delete mail, taking the item first", [] { SendDeleteMailboxMessage(2, 1); });
    add("block the sender", [] { SendBlockMailSender(0); });
    add("delete all mail", [] { SendDeleteAllMail(); });
    add("read the first mail: 0", [] { SendReadMailboxMessage(0); });
    add("take the mail's item", [] { SendTakeMailboxItem(4); });
    // The first of several enciphered requests. Their golden entries also carry the deciphered
    // text.
    add("ban list wipe, enciphered", [] { SendBanDestroy(); });
    add("own location, enciphered", [] { SendRequestLocation(); });
    // The label names both the pixel position and the tile; only the tile coordinates are passed.
    add("tile information for pixel 70, 40: tile 2, 1", [] { SendRequestTileInfo(2, 1); });
    add("who is online", [] { SendWhosOnline(); });
    add("top players, all", [] { SendRequestTopPlayers(0); });

    // Chat channels.
    add("map chat", [] { SendSayMessage("hello there"); });
    // An empty text still sends a request, with an empty field.
    add("map chat, empty text: an empty field", [] { SendSayMessage(""); });
    add("global", [] { SendGlobalMessage("Server restart soon"); });
    add("guild", [] { SendGuildMessage("|ABCDE|hello"); });
    add("staff to a guild: guild, text", [] { SendAdminGuildMessage("DG", "hello"); });
    // Another empty text, this time on the trade window channel.
    add("trade window message", [] { SendTradeChannelMessage(""); });
    add("broadcast", [] { SendBroadcastMessage("anyone?"); });
    add("emote text", [] { SendEmoteMessage("waves"); });
    add("trade broadcast", [] { SendBtrdMessage("sell sword"); });
    // The call takes the text first and the name second, but the request carries the name first.
    add("private: the name first, then the text", [] { SendPlayerMessage("hello", "Bob Smith"); });
    add("staff channel", [] { SendAdminMessage("hi staff"); });
    // The leading and trailing blanks of the notice are passed through unchanged.
    add("highest staff notice", [] { SendTorvaldMessage(" Look up "); });
    add("highest staff floating text", [] { SendFltMessage("Boo"); });

    // Requests of the chat line's commands.
    add("emote", [] { SendEmote(5); });
    add("party chat", [] { SendPartyMessage("go left"); });
    add("ping", [] { SendPing(); });
    add("private chat rooms", [] { SendPlayerChatRequest(); });
    add("player information: the rest of the line", [] { SendPlayerInfoRequest(" Bob"); });
    add("own statistics", [] { SendGetStats(); });
    add("shop", [] { SendShopRequest(); });
    add("trade request with the current target", [] { SendPlayerTradeRequest("*target*"); });
    add("time", [] { SendTimeRequest(); });
    add("resync", [] { SendResync(); });
    add("ignore list", [] { SendIgnoreListRequest(); });
    add("stop ignoring", [] { SendRemoveIgnore("Bob"); });
    add("ignore", [] { SendIgnorePlayer("Bob"); });
    add("guild list", [] { SendShowGuilds(); });
    add("market", [] { SendMarketOpen(); });
    add("duel: the rest of the line", [] { SendDuelRequest(" Bob"); });
    add("verify e-mail", [] { SendVerifyEmailRequest(); });
    add("assign e-mail", [] { SendAssignEmail(); });
    // A fractional dice count, to fix how a non-integer count is written into the request.
    add("roll 2.5 dice of 6 sides", [] { SendRoll(2.5, 6); });
    add("roll one twenty-sided die", [] { SendRoll(1, 20); });
    add("magic eight ball", [] { SendEightBall("Will it rain?"); });
    add("reset own stats", [] { SendResetStatsRequest(); });
    add("give the pet: the rest of the line", [] { SendGivePet(" Bob"); });
    add("kill self", [] { SendKillSelf(); });
    add("guild capture forfeit", [] { SendGuildFf(); });
    add("voice option", [] { SendVoiceOption(3); });
    add("map report", [] { SendMapReportRequest(); });
    add("map holders", [] { SendSearchMapHolders(); });
    add("message of the day editor", [] { SendEditMotdRequest(); });
    add("warp map list", [] { SendMapWarpsRequest(); });
    add("jail", [] { SendJailPlayer("Bob"); });
    add("time-out", [] { SendTimeoutPlayer("Bob"); });
    add("store a player's pet, enciphered", [] { SendAdminStorePet("Bob"); });
    add("NPC list data", [] { SendNpcListDataRequest(); });
    // An enciphered request with an empty name field.
    add("a player's inventory, enciphered, empty name", [] { SendPlayerInventoryRequest(""); });
    add("NPC map search", [] { SendMapNpcSearch(42); });
    add("time of day 2.5", [] { SendTimeCycle(2.5); });
    add("hit point regeneration", [] { SendAutoRegenHp(); });
    // An enciphered request with only the command and no field.
    add("staff settings, enciphered without a field", [] { SendAdminSettingsRequest(); });
    add("reset a player's stats, enciphered", [] { SendAdminResetStats("Bob"); });

    // The file sits under the source tree. Any difference in any entry fails this single
    // expectation.
    EXPECT_TRUE(matchesGoldenFile(sourcePath("tests/client/chat/golden/requests.txt"), golden));
}

// Every call below has a field containing the separator byte \xFE or the terminator byte \xED.
// Each call must refuse to send, so nothing may reach the server between the two counts.
TEST_F(ChatRequestBytesTest, AFieldHoldingTheSeparatorOrTheTerminatorSendsNothing)
{
    const std::size_t before = receivedSoFar();
    // The literal is split so that "b" is not read into the \xFE hex escape; \xFEb would be a
    // single escape.
    SendSayMessage("a\xFE"
                   "b");
    // Here the terminator sits in the name, the second argument.
    SendPlayerMessage("hi", "B\xEDob");
    SendPartyInvite("\xFE");
    SendAdminResetStats("x\xED");
    // The separator reaches SendCreateGuild through the global it reads, not through an argument.
    ProposedGuildName = "Dawn\xFE";
    SendCreateGuild(1);
    // Only the mail body holds the terminator; the name and subject are valid.
    SendMailboxMessage("Bob", "s", "t\xED", 0, 0);
    EXPECT_TRUE(sentSince(before).empty());
}

} // namespace
} // namespace velmora::test
