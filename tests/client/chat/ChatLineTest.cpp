// The chat line as a player types it into the game window: one row per case, from the typed keys (with the
// own access level, party, trade, invitation and last private sender) to the exact requests the server
// receives, the chat lines printed (text, colour, channel) and the chat line left afterwards.
#include "client/core/modItemUse.h"
#include "client/ui/game/frmMusicPlayer.h"
#include "client/ui/menu/frmMainMenu.h"
#include "platform/sys/Shell.h"
#include "tests/client/chat/ChatRows.h"

#include <QKeyEvent>
#include <functional>
#include <map>

namespace velmora::test {
namespace {

// Traces of the guard rows: in the say row "hi " collapses to "hi", so the fourth "hi" and the
// following "-hi" are both refused. In the trade row "$sell  sword" collapses to the third repeat,
// so the party line "%sell sword" is the one refused. In the broadcast row, "'HELLO" and
// "'HELLOworld" (five capitals) are sent, while "'HELLOWorld" (six) and "'HELLO EVERYONE" get the
// capitals refusal on channel 2.
TEST_F(ChatLineTest, ChannelPrefixesGuardsAndEditing)
{
    // One refusal text serves the say, emote, trade, party and private guards; only its channel
    // differs: 3 for map chat and emotes, 3 for trade and party, 4 for private messages.
    const std::string refusal = "Please refrain from repeating yourself.";
    // Printed with colour 4 on channel 4 whenever a private message lacks a name or a text,
    // including an unclosed bracket as in "!<Bob".
    const std::string usage = "Usage: !playername msghere";
    // Fields of a row, in order: name, keys typed (each \r is Enter, \b a backspace), requests the
    // server must receive across all its lines, chat lines printed as text, colour number and
    // channel, the chat line left afterwards, and an optional setup. The setup runs before the
    // keys; the blank-line row relies on that to fill ChatInput with four blanks before its single
    // Enter.
    const std::vector<Row> rows = {
        {"map chat, blanks collapsed", "hi   there  \r", {say("hi there")}, {}, ""},
        {"a backslash sends a command as map chat", "\\/help\r", {say("/help")}, {}, ""},
        {"a line of blanks sends nothing", "\r", {}, {}, "", [] { ChatInput = "    "; }},
        {"say guard: three times, the fourth refused, emote text shares the guard",
         "hi\rhi\rhi \rhi\r-hi\r",
         {say("hi"), say("hi"), say("hi")},
         {{refusal, 15, 3}, {refusal, 15, 3}},
         ""},
        {"trade broadcast and party chat share a guard",
         "$sell sword\r$sell sword\r$sell  sword\r%sell sword\r",
         {"btrdmsg<FE>sell sword<FE><ED>", "btrdmsg<FE>sell sword<FE><ED>", "btrdmsg<FE>sell sword<FE><ED>"},
         {{refusal, 15, 3}},
         "",
         [] { InParty = true; }},
        {"party chat outside a party", "%hi\r", {}, {{"You are not in a party!", 15, 1}}, ""},
        {"party chat", "%  go   left \r%   \r", {"partymsg<FE>go left<FE><ED>"}, {}, "", [] { InParty = true; }},
        {"broadcast and the shouting boundary",
         "'hello all\r'HELLO EVERYONE\r'HELLO\r'HELLOworld\r'HELLOWorld\r",
         {"broadcastmsg123<FE>hello all<FE><ED>", "broadcastmsg123<FE>HELLO<FE><ED>",
          "broadcastmsg123<FE>HELLOworld<FE><ED>"},
         {{"Please refrain from using too many capital letters in broadcast.", 15, 2},
          {"Please refrain from using too many capital letters in broadcast.", 15, 2}},
         ""},
        {"broadcast guard",
         "'hey\r'hey\r'hey\r'hey\r",
         {"broadcastmsg123<FE>hey<FE><ED>", "broadcastmsg123<FE>hey<FE><ED>", "broadcastmsg123<FE>hey<FE><ED>"},
         {{"Please refrain from repeating yourself in broadcast.", 15, 2}},
         ""},
        {"guild chat, also with bars for a player",
         "@ hello  guild \r@|ABCDE|hello\r",
         {"guildmsg<FE>hello guild<FE><ED>", "guildmsg<FE>|ABCDE|hello<FE><ED>"},
         {},
         ""},
        {"staff guild form at access 5",
         "@|ABCDE|hello\r@|DG|hi  there|x\r@|DG\r",
         {"admguildmsg<FE>DG<FE>hi  there<FE><ED>"},
         {{"Message invalid.", 15, 5}, {"Message invalid.", 15, 5}},
         "",
         [] { SetPlayerAccess(1, 5); }},
        {"emote text", "-waves\r", {"emotemsg<FE>waves<FE><ED>"}, {}, ""},
        {"private, plain and bracketed",
         "!Bob hello there\r!<Bob Smith> hello\r!<Bob Smith>hello\r!Bob  \r",
         {"playermsg123<FE>Bob<FE>hello there<FE><ED>", "playermsg123<FE>Bob Smith<FE>hello<FE><ED>",
          "playermsg123<FE>Bob Smith<FE>ello<FE><ED>", "playermsg123<FE>Bob<FE> <FE><ED>"},
         {},
         ""},
        {"private usage",
         "!Bob\r!<Bob>\r!\r!<Bob\r",
         {},
         {{usage, 4, 4}, {usage, 4, 4}, {usage, 4, 4}, {usage, 4, 4}},
         ""},
        {"private guard: the same words to another player are another text",
         "!Bob hi\r!Bob hi\r!Bob hi\r!Bob hi\r!Ann hi\r",
         {"playermsg123<FE>Bob<FE>hi<FE><ED>", "playermsg123<FE>Bob<FE>hi<FE><ED>", "playermsg123<FE>Bob<FE>hi<FE><ED>",
          "playermsg123<FE>Ann<FE>hi<FE><ED>"},
         {{refusal, 15, 4}},
         ""},
        {"/r answers the last private sender",
         "/R hello\r",
         {"playermsg123<FE>Bob<FE>hello<FE><ED>"},
         {},
         "",
         [] { LastPrivateSender = "Bob"; }},
        {"/r without a private message stays as typed", "/r ", {}, {}, "/r "},
        {"backspace, also on an empty line", "\babc\b\bd", {}, {}, "ad"},
        {"the backquote never reaches the line", "a`b", {}, {}, "ab"},
        {"the emote key sends digits 1 to 9 and types 0",
         "ab30",
         {"emote<FE>3<FE><ED>"},
         {},
         "ab0",
         [] { EmoteKeyHeld = true; }},
        {"pet keys: 1 to 4 on an empty line are the pet's",
         "12x1",
         {},
         {},
         "x1",
         [] {
             // Setup for the pet-key row: player 1 has a pet with map field 0, and PetHotkeys is
             // on. Then "1" and "2" on the empty line are taken as pet keys, while the final "1"
             // follows "x" and is typed.
             Players[1].HasPet = 1;
             Players[1].PetMap = 0;
             PetHotkeys = 1;
         }},
        {"staff prefixes are map chat for a player",
         "\"hello\r=hi\r*!*x\r",
         {say("\"hello"), say("=hi"), say("*!*x")},
         {},
         ""},
    };
    // runRows plays every row and checks its requests, printed lines and remaining chat line
    // against the expectations above.
    runRows(rows);
}

// Slash commands match in any case, and many also match as the start of a longer word ("/whoever"
// acts as /who, "/notes" as /no, "/showguilds" and "/listguilds" both list). "/time", "/ff",
// "/resetstats" and "/stores" act only when alone; with anything after them the line goes out as
// map chat.
TEST_F(ChatLineTest, PlayerCommands)
{
    // The /help lines, each printed with colour 5 on channel 7, in exactly this order.
    std::vector<Printed> help;
    for (const char* line :
         {"Social Commands:", "'msghere = Broadcast Message", "$msghere = Broadcast Trade Message",
          "@msghere = Guild Message", "%msghere = Party Message", "-msghere = Emote Message",
          "/e emote = Emote Graphic", "!namehere msghere = Player Message", "!<namehere> msghere = Player Message",
          "Available Commands: /help, /info, /ping, /who, /fps, /inv, /stats, /shop, /party, /join, /leave, /trade, "
          "/hotkey, /rest, /time, /resync, /topplayers, /reloadgfx, /chat, /ignore, /ignoredel, /ignorelist, "
          "/showguilds, /duel, /verifyemail, /email, /pet, /mail, /store, /resetstats, /clearchat, /givepet",
          "Other Commands: /roll, /q",
          "Guild Commands: /guildjoin, /guilddecline, /quitguild, /guildinvite, /guildkick, /promote, /demote, /ff"})
        help.push_back({line, 5, 7});
    // The emote list, also colour 5 on channel 7. It is printed for "/? emotes" in any case and
    // for a bare "/e" with trailing blanks.
    std::vector<Printed> emotes;
    for (const char* line : {"Emote list:", "omg", "no", "?", "heart", "idea", ":)", ":(", "cool"})
        emotes.push_back({line, 5, 7});
    // The request a bare "/trade" sends, also with only blanks after it; only "/trade Bob" puts a
    // name in the field instead.
    const std::string target = "playertraderequest<FE>*target*<FE><ED>";

    const std::vector<Row> rows = {
        {"/help", "/help\r", {}, help, ""},
        {"/? emotes",
         "/? Emotes \r/?emote\r/?other\r",
         {},
         [&] {
             // "/? Emotes " and "/?emote" each print the list, while "/?other" prints nothing, so
             // the row expects the list exactly twice in a row.
             auto twice = emotes;
             twice.insert(twice.end(), emotes.begin(), emotes.end());
             return twice;
         }(),
         ""},
        {"/chat ignores what follows", "/chat now\r", {"plchat<FE><ED>"}, {}, ""},
        {"/info keeps the separating blank", "/info Bob\r", {"plrinforeq2<FE> Bob<FE><ED>"}, {}, ""},
        {"/who in any case, also as the start of a word",
         "/WHO\r/whoever\r",
         {"WHOSONLINE<FE><ED>", "WHOSONLINE<FE><ED>"},
         {},
         ""},
        {"/stats and /shop", "/stats\r/shop\r", {"getstats<FE><ED>", "trade<FE><ED>"}, {}, ""},
        {"/party",
         "/party Bob\r/party  Bob\r/party\r/party \r",
         {"PARTY<FE>Bob<FE><ED>", "PARTY<FE> Bob<FE><ED>"},
         {{"Usage: /party playernamehere", 4, 7}, {"Usage: /party playernamehere", 4, 7}},
         ""},
        {"/join and /leave", "/join\r/leave\r", {"JOINPARTY<FE><ED>", "LEAVEPARTY<FE><ED>"}, {}, ""},
        {"/trade with the target or a name",
         "/trade\r/TRADE\r/trade   \r/trade Bob\r",
         {target, target, target, "playertraderequest<FE>Bob<FE><ED>"},
         {},
         ""},
        {"/yes with a waiting request", "/yes\r", {"traderesponse<FE>1<FE><ED>"}, {}, "", [] { PartnerTradeSlot = 2; }},
        {"/yes with the trade window open is map chat",
         "/yes\r",
         {say("/yes")},
         {},
         "",
         [] {
             PartnerTradeSlot = 2;
             InPlayerTrade = true;
         }},
        {"/no without a request is map chat", "/no\r", {say("/no")}, {}, ""},
        {"/no declines, and /notes counts as /no",
         "/notes\r/no\r",
         {"traderesponse<FE>0<FE><ED>", say("/no")},
         {},
         "",
         [] { PartnerTradeSlot = 2; }},
        {"/time only alone", "/time\r/time now\r", {"reqtime<FE><ED>", say("/time now")}, {}, ""},
        {"/resync and /topplayers", "/resync\r/topplayers\r", {"resync<FE><ED>", "topplrs<FE>0<FE><ED>"}, {}, ""},
        {"ignore commands",
         "/ignorelist\r/ignoredel Bob\r/ignoredel\r/ignore Bob\r/ignore\r",
         {"ignlst<FE><ED>", "rmignore<FE>Bob<FE><ED>", "ignoreplr<FE>Bob<FE><ED>"},
         {{"Usage: /ignoredel playernamehere", 4, 1}, {"Usage: /ignore playernamehere", 4, 1}},
         ""},
        {"guild lists", "/showguilds\r/listguilds\r", {"showguilds<FE><ED>", "showguilds<FE><ED>"}, {}, ""},
        {"/market for a player is map chat", "/market\r", {say("/market")}, {}, ""},
        {"/market at access 5", "/market\r", {"mkt_open<FE><ED>"}, {}, "", [] { SetPlayerAccess(1, 5); }},
        {"/torvald", "/torvald\r", {}, {{"A sudden roar of thunder sends chills down your spine...", 12, -1}}, ""},
        {"/duel", "/duel Bob\r/duel   \r", {"duelreq<FE> Bob<FE><ED>"}, {{"Usage: /duel playername", 5, -1}}, ""},
        {"e-mail", "/verifyemail\r/email\r", {"veremailreq<FE><ED>", "assignemail<FE><ED>"}, {}, ""},
        {"/roll",
         "/roll\r/roll 2d6\r/roll 2.5d6.5\r/roll 2D6\r/roll 2d6d1\r/roll 0d6\r/roll 2d256\r/roll abc\r",
         {"roll<FE>0<FE>1<FE>20<FE><ED>", "roll<FE>0<FE>2<FE>6<FE><ED>", "roll<FE>0<FE>2.5<FE>6<FE><ED>"},
         {},
         ""},
        {"/q", "/q Will it rain? \r/q  \r", {"8ball<FE>Will it rain?<FE><ED>"}, {}, ""},
        {"whole-line commands",
         "/resetstats\r/resetstats Bob\r/stores\r",
         {"resetstatreq<FE><ED>", say("/resetstats Bob"), say("/stores")},
         {},
         ""},
        {"/givepet",
         "/givepet Bob\r/givepet\r",
         {"givepet<FE> Bob<FE><ED>"},
         {{"Usage: /givepet playername", 5, -1}},
         ""},
        {"/e lists the emotes", "/E  \r", {}, emotes, ""},
        {"/e with a word",
         "/e heart\r/e WAVE\r/e  :) \r/e !\r",
         {"emote<FE>5<FE><ED>", "emote<FE>0<FE><ED>", "emote<FE>7<FE><ED>", "emote<FE>2<FE><ED>"},
         {},
         ""},
        {"/killself answered Yes",
         "/killself\r",
         {"killself<FE><ED>"},
         {},
         "",
         [this] {
             // The confirmation box must show this text and title; the scripted Yes lets the
             // request go out and clears the line.
             dialogs_.expectMessage(QStringLiteral("Are you sure you want to kill yourself? It will cost 4200 gold..."),
                                    QStringLiteral("Velmora"), platform::MsgResult::Yes);
         }},
        {"/killself answered No keeps the line",
         "/killself\r",
         {},
         {},
         "/killself",
         [this] {
             // The same box answered No: nothing is sent and "/killself" stays on the line for
             // editing.
             dialogs_.expectMessage(QStringLiteral("Are you sure you want to kill yourself? It will cost 4200 gold..."),
                                    QStringLiteral("Velmora"), platform::MsgResult::No);
         }},
        {"/guildjoin without an invitation keeps the line", "/guildjoin\r", {}, {}, "/guildjoin"},
        {"/guilddecline without an invitation keeps the line", "/guilddecline\r", {}, {}, "/guilddecline"},
        {"/guildjoin", "/guildjoin\r", {"joinguild<FE>1<FE><ED>"}, {}, "", [] { GuildInvitePending = true; }},
        {"/guilddecline", "/guilddecline\r", {"joinguild<FE>0<FE><ED>"}, {}, "", [] { GuildInvitePending = true; }},
        {"/quitguild outside a guild", "/quitguild\r", {}, {{"You are not in a guild!", 15, 7}}, ""},
        {"/quitguild confirmed",
         "/quitguild\r",
         {"quitguild<FE>none<FE>0<FE><ED>"},
         {},
         "",
         [this] {
             // A named guild whose founder is Ann; Ok on the box sends the quit request with the
             // fields "none" and 0.
             MyGuild.Name = "Dawn Guard";
             MyGuild.Founder.Name = "Ann";
             dialogs_.expectMessage(QStringLiteral("Are you sure you wish to quit your guild?"),
                                    QStringLiteral("Velmora"), platform::MsgResult::Ok);
         }},
        {"/quitguild cancelled",
         "/quitguild\r",
         {},
         {},
         "",
         [this] {
             // Cancel on the same box sends nothing, yet the line is still cleared, unlike the
             // /killself No case.
             MyGuild.Name = "Dawn Guard";
             dialogs_.expectMessage(QStringLiteral("Are you sure you wish to quit your guild?"),
                                    QStringLiteral("Velmora"), platform::MsgResult::Cancel);
         }},
        {"/guildinvite from a member is map chat",
         "/guildinvite Bob\r",
         {say("/guildinvite Bob")},
         {},
         "",
         [] {
             // Mira fills only a member seat, so "/guildinvite Bob" falls through to map chat. The
             // next rows put Mira in the general and founder seats, where the invite is sent. A
             // bare "/guildinvite" sends and prints nothing, and the founder form trims the name.
             MyGuild.Name = "Dawn Guard";
             MyGuild.Member[1].Name = "Mira";
         }},
        {"/guildinvite from the general",
         "/guildinvite Bob\r/guildinvite\r",
         {"inviteplayerguild<FE>Bob<FE><ED>"},
         {},
         "",
         [] {
             MyGuild.Name = "Dawn Guard";
             MyGuild.General[1].Name = "Mira";
         }},
        {"/guildinvite from the founder",
         "/guildinvite  Bob \r",
         {"inviteplayerguild<FE>Bob<FE><ED>"},
         {},
         "",
         [] { MyGuild.Founder.Name = "Mira"; }},
        {"/ff only alone", "/ff\r/ffa\r", {"guildff<FE><ED>"}, {}, ""},
        {"guild commands on a name no seat holds answer on the action channel; /pet without a pet only clears the line",
         "/guildkick Bob\r/promote Bob\r/demote Bob\r/pet\r",
         {},
         {{"There is no guild member with that name!", 15, 7},
          {"There is no one in the guild with that name!", 15, 7},
          {"There is no one in the guild with that name!", 15, 7}},
         ""},
    };
    // The /roll row sends a request only for the bare form (1 and 20), "2d6" and "2.5d6.5", whose
    // second number arrives as 6. "2D6", "2d6d1", "0d6", "2d256" and "abc" send nothing and print
    // nothing.
    runRows(rows);
}

// /rest answers on channel 7 when the player is already resting (colour 15) or poisoned (colour
// 2); a second /rest within 800 ms sends nothing. /hotkey prints all eight function keys as one
// line in colour 14.
TEST_F(ChatLineTest, RestAndTheFunctionKeyLine)
{
    const std::vector<Row> rows = {
        {"/rest, and a second attempt within 800 ms is ignored", "/rest\r/rest\r", {"rest<FE><ED>"}, {}, ""},
        {"/rest while resting",
         "/rest\r",
         {},
         {{"You are already resting!", 15, 7}},
         "",
         [] { Players[1].Resting = 1; }},
        {"/rest while poisoned",
         "/rest\r",
         {},
         {{"You try to rest but the poison makes you feel sick...", 2, 7}},
         "",
         [] { Players[1].Poisoned = 1; }},
        {"/hotkey with two spells",
         "/hotkey\r",
         {},
         {{"F1: [SPELL] Fire Ball, F2: [SPELL] Heal, F3: none, F4: none, F5: none, F6: none, F7: none, F8: none", 14,
           7}},
         "",
         [] {
             // F1 and F2 are bound with kind 1 to spell slots 1 and 2, which hold spells 3 and 7,
             // so their names print with [SPELL]. The unbound F3 to F8 print "none".
             Spells[3].Name = "Fire Ball";
             Spells[7].Name = "Heal";
             Players[1].Spell[1] = 3;
             Players[1].Spell[2] = 7;
             Hotkeys[1] = {1, 1};
             Hotkeys[2] = {1, 2};
         }},
        {"/hotkey with items, empty entries and slots out of range",
         "/hotkey\r",
         {},
         {{"F1: [POTION] Red Potion, F2: [OTHER] Bomb, , F4: none, F5: none, F6: none, F7: none, ", 14, 7}},
         "",
         [] {
             // Item type 5 prints as [POTION] and kItemTypeBomb as [OTHER], while type 1 leaves F3
             // as an empty entry. Item 2000 and spell 500 both print "none", as do the missing
             // slots of F6 and F7. F8's unknown kind leaves the trailing ", " seen at the end of
             // the expected line.
             Items[10].Name = "Red Potion";
             Items[10].Type = 5;
             Items[11].Name = "Bomb";
             Items[11].Type = kItemTypeBomb;
             Items[12].Name = "Sword";
             Items[12].Type = 1;
             Items[2000].Type = 5;
             SetPlayerInvItem(1, 4, 10);
             SetPlayerInvItem(1, 5, 11);
             SetPlayerInvItem(1, 6, 12);
             SetPlayerInvItem(1, 7, 2000);
             Players[1].Spell[20] = 500;
             Hotkeys[1] = {2, 4};
             Hotkeys[2] = {2, 5};
             Hotkeys[3] = {2, 6};   // another item type: an empty entry
             Hotkeys[4] = {2, 7};   // item 2000
             Hotkeys[5] = {1, 20};  // spell 500
             Hotkeys[6] = {1, 21};  // no such spell slot
             Hotkeys[7] = {2, 101}; // no such inventory slot
             Hotkeys[8] = {3, 1};   // no such kind: an empty entry
         }},
    };
    runRows(rows);
}

// After "one" is sent, the Enter that ends "two" comes one millisecond before ChatEnterLockMs has
// passed and is ignored with the line kept. The Enter at exactly the lock is accepted, so both
// lines are sent in order.
TEST_F(ChatLineTest, EnterIsLockedForFiveHundredMillisecondsAfterAnAcceptedEnter)
{
    const std::size_t before = receivedSoFar();
    type("one\r");
    type("two");
    clock_->advance(ChatEnterLockMs - 1);
    type("\r", false);
    EXPECT_EQ(ChatInput, "two"); // untouched, nothing sent
    clock_->advance(1);
    type("\r", false);
    EXPECT_EQ(ChatInput, "");
    EXPECT_EQ(sentSince(before), (std::vector<std::string>{say("one"), say("two")}));
}

TEST_F(ChatLineTest, TheLineHoldsAtMostSixHundredCharactersAndTheReplyFormIsCutToThem)
{
    // ChatInputLimit copies of 'a' fill the line, so the extra 'b' is dropped; a backspace on the
    // full line still removes one character.
    type(std::string(ChatInputLimit, 'a') + "b");
    EXPECT_EQ(ChatInput, std::string(ChatInputLimit, 'a'));
    type("\b");
    EXPECT_EQ(ChatInput.size(), ChatInputLimit - 1);

    ChatInput.clear();
    // A 700-character sender is longer than the line allows. The reply form "!<" plus the name is
    // cut to ChatInputLimit characters, leaving ChatInputLimit - 2 B's and no closing bracket or
    // blank.
    LastPrivateSender = std::string(700, 'B');
    type("/r ");
    EXPECT_EQ(ChatInput, "!<" + std::string(ChatInputLimit - 2, 'B'));
}

TEST_F(ChatLineTest, KeysTypedWhileTheLineGoesOutStartTheNextLine)
{
    // Posted now, delivered by the event pump of the send: typed "during" it.
    auto typeDuringTheSend = [&](char ch) {
        // Posting the key instead of typing it leaves it queued until the send pumps events, so it
        // arrives after Enter has taken "first" away.
        QCoreApplication::postEvent(
            game().picScreen, new QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(ch))));
    };
    const std::size_t before = receivedSoFar();
    type("first");
    typeDuringTheSend('x');
    type("\r");
    EXPECT_EQ(ChatInput, "x");

    // A command that keeps its line puts it back in front of what was typed meanwhile.
    ChatInput.clear();
    // The No answer keeps "/killself"; the 'y' typed while the box was up is appended after it,
    // giving "/killselfy". Only "first" reaches the server.
    dialogs_.expectMessage(QStringLiteral("Are you sure you want to kill yourself? It will cost 4200 gold..."),
                           QStringLiteral("Velmora"), platform::MsgResult::No);
    type("/killself");
    typeDuringTheSend('y');
    type("\r");
    EXPECT_EQ(ChatInput, "/killselfy");
    EXPECT_EQ(sentSince(before), std::vector<std::string>{say("first")});
}

TEST_F(ChatLineTest, CommandsThatActOnTheClient)
{
    auto& g = game();
    // /inv toggles the picture inventory with its timer, or the text inventory.
    type("/inv\r");
    EXPECT_FALSE(g.picInv->isHidden());
    EXPECT_TRUE(g.tmrInv->Enabled());
    type("/inv\r");
    EXPECT_TRUE(g.picInv->isHidden());
    EXPECT_FALSE(g.tmrInv->Enabled());
    InvStyle = 1;
    type("/inv\r");
    EXPECT_FALSE(g.picInvText->isHidden());
    EXPECT_TRUE(g.picInv->isHidden());
    type("/inv\r");
    EXPECT_TRUE(g.picInvText->isHidden());

    // /music shows the music player, owned by the game window; the line is cleared.
    type("/music\r");
    ASSERT_TRUE(platform::forms::isLoaded<frmMusicPlayer>());
    EXPECT_TRUE(MusicPlayerWindow().isVisible());
    EXPECT_EQ(MusicPlayerWindow().parentWidget(), &g);
    EXPECT_EQ(ChatInput, "");

    // /ping and /lag stamp the current tick.
    type("/ping\r");
    // Both stamps are the clock's current tick cast to a signed 32-bit value, compared without
    // advancing the clock.
    EXPECT_EQ(PingStartTick, static_cast<std::int32_t>(clock_->now()));
    type("/lag\r");
    EXPECT_EQ(LagTestStart, static_cast<std::int32_t>(clock_->now()));

    // /spoon in a colour from 1 to 14 in every tab; /clearchat empties them all.
    for (int i = 0; i < 20; ++i)
        type("/spoon\r");
    for (int t = 0; t < frmMainVelmora::kChatTabs; ++t) {
        ASSERT_EQ(tab(t).size(), 20u);
        for (const BoxLine& line : tab(t)) {
            EXPECT_EQ(line.text, "There is no spoon.");
            bool inRange = false;
            for (int c = 1; c <= 14; ++c)
                inRange = inRange || line.colour == platform::qbColor(c);
            EXPECT_TRUE(inRange) << line.colour.name().toStdString();
        }
    }
    // /clearchat is checked on the text boxes themselves (txtChat), not on the collected tab
    // lines, and it leaves the chat line empty.
    type("/clearchat\r");
    for (int t = 0; t < frmMainVelmora::kChatTabs; ++t)
        EXPECT_TRUE(g.txtChat[t]->text().isEmpty());
    EXPECT_EQ(ChatInput, "");

    // /reloadgfx restarts the graphics inside the running session and returns at once.
    type("/reloadgfx\r");
    // The reload is seen through the main menu's status text, which must end with the loading
    // message while the chat line is already empty.
    EXPECT_TRUE(platform::forms::get<frmMainMenu>().txtStatusMessage->text().endsWith(
        QStringLiteral("Loading graphics engine...")));
    EXPECT_EQ(ChatInput, "");

    // /store opens the game site's store page, and nothing while no site is configured.
    std::vector<std::string> opened;
    platform::setSpawnFunction([&](const std::string&, const std::vector<std::string>& argv, const auto&) {
        opened.push_back(argv.back());
        return std::optional<int>(1);
    });
    // The first /store runs before client.ini names a GameSite and must open nothing. After the
    // file is written, "/STORE" in capitals opens the site followed by
    // "index.php?action=gamestore", so exactly one launch is recorded.
    type("/store\r");
    folder_.write("data/client.ini", "[WEB]\r\nGameSite=https://velmora.example/\r\n");
    type("/STORE\r");
    // The launcher lambda captures the local vector by reference, so it is reset before the vector
    // goes out of scope.
    platform::setSpawnFunction({});
    EXPECT_EQ(opened, std::vector<std::string>{"https://velmora.example/index.php?action=gamestore"});
}

} // namespace
} // namespace velmora::test
