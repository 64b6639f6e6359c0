// The exact bytes of every request the guild windows, the typed guild commands and the guild-shop tag send,
// against one golden file.
#include "client/ui/game/modChatCommands.h"
#include "client/ui/guild/frmCreateGuild.h"
#include "client/ui/guild/frmGuildBuy.h"
#include "client/ui/guild/frmGuildDeposit.h"
#include "client/ui/guild/frmGuildNewFounder.h"
#include "client/ui/guild/frmGuildNewMOTD.h"
#include "client/ui/guild/frmGuildSellItem.h"
#include "tests/client/RequestGolden.h"
#include "tests/client/guild/GuildFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QTimer>

namespace velmora::test {
namespace {

// Uses the guild fixture as it is, with no overrides.
class GuildRequestBytesTest : public GuildTest {};

TEST_F(GuildRequestBytesTest, EveryGuildRequestMatchesTheGoldenBytes)
{
    std::string golden;
    // Each call appends the bytes that one action sends, under its name, to a single string. The
    // order of the add calls is therefore part of the golden file.
    const auto add = [&](const std::string& name, const std::function<void()>& send) {
        golden += requestGoldenEntry(server_, name, send);
    };
    // Gold and a sword in two inventory slots, the four seat holders, banked gold, and a message
    // of the day with spaces around it.
    define(1, "Gold", 12);
    define(3, "Sword", 1, 1, 60);
    put(1, 1, 250);
    put(2, 3, 0, 40);
    MyGuild.Founder.Name = "Mira";
    MyGuild.General[1].Name = "Gus";
    MyGuild.Member[1].Name = "Bob";
    MyGuild.Trainee[1].Name = "Tess";
    bank(1, 1, 900, 0);
    MyGuild.Motd = " Raid at nine ";
    CurrentMap.Guild = 1;
    // Answers the message boxes queued with expectMessage. The check of zero pending at the end
    // proves each expected box came up.
    ScriptedDialogs dialogs;
    auto& w = openGuild();
    w.lblMembers_Click();

    add("invite", [&] {
        w.txtNewPlayer->setText(QStringLiteral(" Ann "));
        w.lblInvitePlayer_Click();
    });
    add("new message of the day", [&] {
        // Fires inside the modal dialog's loop and presses OK with whatever text the dialog holds.
        QTimer::singleShot(0, [] { platform::forms::get<frmGuildNewMOTD>().cmdOk_Click(); });
        w.lblSetGuildMOTD_Click();
    });
    // Seat index 0 of the member rank, the seat holding Bob, is what the following member actions
    // work on.
    w.seat_Click(0, GuildRankMember);
    add("member tax 0.3", [&] {
        // A scroll value of 3 stands for the 0.3 tax that the entry name records.
        w.scrlTax->setValue(3);
        w.cmdUpdateMember_Click();
    });
    add("member's right granted", [&] { w.chkMemberMOTD->click(); });
    add("promote member seat 1", [&] { w.lblGuildPromote_Click(); });
    add("demote member seat 1", [&] { w.lblGuildDemote_Click(); });
    add("remove member seat 1 after Yes", [&] {
        dialogs.expectMessage(QStringLiteral("Are you sure you wish to remove Bob from the guild?"),
                              QStringLiteral("Velmora"), platform::MsgResult::Yes);
        w.lblGuildRemove_Click();
    });
    // The typed commands name Tess in lower case, by the prefix "te" and in upper case.
    add("/guildkick tess", [&] { RunPlayerChatCommand("/guildkick tess"); });
    add("/promote te", [&] { RunPlayerChatCommand("/promote te"); });
    add("/demote TESS", [&] { RunPlayerChatCommand("/demote TESS"); });

    w.lblBank[0].onClick();
    add("store 120 gold", [&] {
        w.lstInv->setListIndex(0);
        QTimer::singleShot(0, [] {
            auto& d = platform::forms::get<frmGuildDeposit>();
            // Picks the custom amount option so the typed 120 is used.
            d.optDropCust->click();
            d.txtGoldDrop->setText(QStringLiteral("120"));
            d.cmdOk_Click();
        });
        w.lblBankStore_Click();
    });
    add("store the sword", [&] {
        w.lstInv->setListIndex(1);
        w.lblBankStore_Click();
    });
    add("take 10 gold", [&] {
        w.lstBank->setListIndex(0);
        QTimer::singleShot(0, [] {
            auto& d = platform::forms::get<frmGuildDeposit>();
            // The two step clicks set the amount taken before OK is pressed.
            d.cmdStep_Click(10);
            d.cmdStep_Click(-1);
            d.cmdOk_Click();
        });
        w.lblBankTake_Click();
    });
    w.lblShop[2].onClick();
    add("sell 25 gold for 700", [&] {
        QTimer::singleShot(0, [] {
            auto& d = platform::forms::get<frmGuildSellItem>();
            d.txtItemGiveValue->setText(QStringLiteral("25"));
            d.txtItemGetValue->setText(QStringLiteral("700"));
            d.cmdOk_Click();
        });
        w.lblShopSell_Click();
    });
    add("remove sale slot 3", [&] {
        // List index 2 is sale slot 3.
        w.lstGuildTrade->setListIndex(2);
        w.lblShopRemove_Click();
    });

    // The tag asks for the shop of the current map, whose guild was set to 1 above.
    add("tag asks for the map's shop", [&] { game().lblGuildShop_Click(); });
    add("buy slot 2", [&] {
        auto& buy = platform::forms::get<frmGuildBuy>();
        // Fills the buy window's list so that index 1, slot 2, can be chosen.
        ShowGuildShop();
        buy.lstGuildTrade->setListIndex(1);
        buy.lblBuy_Click();
    });
    add("create guild", [&] {
        // Token 4711 brings up the creation dialog. The name is typed with a trailing space.
        deliver("1c", {"4711"});
        auto& d = platform::forms::get<frmCreateGuild>();
        d.txtName->setText(QStringLiteral("Iron Wolves "));
        d.txtHyph->setText(QStringLiteral("IW"));
        d.cmdOk_Click();
    });
    // Quitting as founder Mira opens the new-founder dialog, where list index 1 is chosen, the Gus
    // entry.
    add("hand over to Gus", [&] {
        QTimer::singleShot(0, [] {
            auto& d = platform::forms::get<frmGuildNewFounder>();
            d.cmbNewLeader[0].setListIndex(1);
            d.cmdOk_Click();
        });
        openGuild().lblQuitGuild_Click();
    });
    // With another founder, quitting becomes a plain quit that waits for the OK confirmation.
    MyGuild.Founder.Name = "Olga";
    add("quit after OK", [&] {
        dialogs.expectMessage(QStringLiteral("Are you sure you wish to quit this guild?"), QStringLiteral("Velmora"),
                              platform::MsgResult::Ok);
        openGuild().lblQuitGuild_Click();
    });
    EXPECT_EQ(dialogs.pending(), 0u);
    // Compares every entry, in order, with the stored golden file at once.
    EXPECT_TRUE(matchesGoldenFile(sourcePath("tests/client/guild/golden/guild_requests.txt"), golden));
}

} // namespace
} // namespace velmora::test
