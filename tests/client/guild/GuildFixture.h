#pragma once
// The game fixture with an own guild: Mira (player 1) in "Iron Wolves" [IW] at a level the test sets, the
// guild list naming guilds 1..3, and the lines of any chat tab readable. Seats are set by the tests.
#include "client/records/GuildRanks.h"
#include "client/records/SocialRecords.h"
#include "client/ui/guild/frmGuild.h"
#include "client/ui/guild/modGuild.h"
#include "tests/client/gamewin/GameWindowFixture.h"

#include <QTextBlock>

namespace velmora::test {

class GuildTest : public GameWindowTest {
public:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        resetGuild();
    }

    // The guild as every test starts with it.
    virtual void resetGuild()
    {
        ClearGuildRecord();
        MyGuild.NextExp.clear();
        ClearGuildShop();
        GuildSeatSelection = {};
        GuildCreateToken = 0;
        GuildBankDepositMode = false;
        CaptureHoldAll = {};
        ServerTimeOffset = 0;
        MyGuild.Name = "Iron Wolves";
        MyGuild.Acronym = "IW";
        MyGuild.Level = 10;
        GuildList[1] = {"Iron Wolves", "IW"};
        GuildList[2] = {"Red Hand", "RH"};
        GuildList[3] = {"Night Owls", "NO"};
        me().GuildName = "IW";
        me().GuildNum = 1;
    }

    // The lines of chat tab `tab` (channels 5 guild, 7 action) without the empty first one.
    static std::vector<std::string> tabLines(int tab)
    {
        std::vector<std::string> lines;
        const QTextDocument* doc = game().txtChat[tab]->document();
        for (QTextBlock block = doc->firstBlock().next(); block.isValid(); block = block.next())
            lines.push_back(platform::fromUnicode(block.text()));
        return lines;
    }

    // Guild bank slot `slot`.
    static void bank(int slot, std::int32_t item, std::int32_t value, std::int32_t dur)
    {
        InventorySlot& s = MyGuild.Bank[slot];
        s.Item = static_cast<std::int16_t>(item);
        s.Value = value;
        s.Dur = static_cast<std::int16_t>(dur);
    }

    static frmGuild& guild() { return platform::forms::get<frmGuild>(); }

    // Opens the guild window as the guild button does.
    frmGuild& openGuild()
    {
        game().cmdGuild_Click();
        return guild();
    }

    static std::vector<std::string> linesOf(const platform::ListBox* list)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < list->ListCount(); ++i)
            lines.push_back(platform::fromUnicode(list->List(i)));
        return lines;
    }
};

} // namespace velmora::test
