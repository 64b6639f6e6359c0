#pragma once
// The chat in one process: a fresh program folder, the game window shown with its chat boxes, the own
// player "Mira" (number 1 of 5) in game, every chat option at its default, a manual clock, scripted message
// boxes and a fake server connected through the real connection.
#include "client/core/LayerHooks.h"
#include "client/core/modChatLine.h"
#include "client/core/modGameLogic.h"
#include "client/net/modClientTCP.h"
#include "client/records/PartyRecords.h"
#include "client/records/modChatLog.h"
#include "client/records/modOptions.h"
#include "client/records/modTypes.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modChatCommands.h"
#include "client/ui/game/modChatOutput.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Form.h"
#include "tests/support/CheckedAccess.h"
#include "tests/support/FakeServer.h"
#include "tests/support/ProtocolMessages.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempProgramFolder.h"

#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace velmora::test {

// One line of a chat box: its text (cp1252) and the colour of its first character.
struct BoxLine {
    std::string text;
    QColor colour;
    bool operator==(const BoxLine&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const BoxLine& line)
{
    return out << '"' << line.text << "\" " << line.colour.name().toStdString();
}

class ChatTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kStartTick = 1'000'000;

    void SetUp() override
    {
        InstallLayerHooks();
        SetupConnection();
        GameConnection().setServer("127.0.0.1", server_.port());
        ASSERT_TRUE(OpenServerConnection());
        ASSERT_TRUE(server_.waitForClient());
        clock_.emplace(kStartTick);
        SetChatLogClock([] {
            std::tm t{};
            t.tm_year = 2026 - 1900;
            t.tm_mon = 11;
            t.tm_mday = 11;
            t.tm_hour = 15;
            t.tm_min = 6;
            t.tm_sec = 46;
            return t;
        });

        ASSERT_TRUE(CreatePlayerTable(5, PlayerTableCap));
        HighIndex = 5;
        MyIndex = 1;
        AssignPlayerName(1, "Mira");
        SetPlayerLevel(1, 12);
        InGame = true;
        ChatFilter.fill(1); // every channel shown

        auto& g = game();
        g.show();
        g.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
        g.imgMsgBar_Click(0);
    }

    void TearDown() override
    {
        DropConnection();
        platform::forms::destroyAll();
        clock_.reset();
    }

    // Between the rows of a table: the chat and option values a row may change, back to their start (a test
    // itself starts from the session reset).
    static void resetChatState()
    {
        ChatInput.clear();
        LastEnterTick = 0;
        SayRepeatGuard = BroadcastRepeatGuard = TradeRepeatGuard = PrivateRepeatGuard = {};
        EmoteKeyHeld = false;
        LastPrivateSender.clear();
        PingStartTick = 0;
        ResetPartyList();
        PartnerTradeSlot = 0;
        InPlayerTrade = false;
        GuildInvitePending = false;
        ClearGuildRecord();
        Hotkeys.fill({});
        SwearFilter = 0;
        ChatFilter.fill(1);
        ShowBroadcast = 0;
        PetHotkeys = 0;
        InvStyle = 0;
        ConvOpen = false;
        LagTestStart = 0;
    }

    frmMainVelmora& game() { return platform::forms::get<frmMainVelmora>(); }

    // Empties every tab and gives every tab its normal picture, tab 0 selected.
    void clearTabs()
    {
        auto& g = game();
        ClearChatTabs();
        for (int t = 0; t < frmMainVelmora::kChatTabs; ++t)
            g.imgMsgBar[t]->setPicture(g.picMsgTab_1[t]);
        g.imgMsgBar_Click(0);
    }

    // The lines of tab t after the empty first line that the leading line break leaves.
    std::vector<BoxLine> tab(int t)
    {
        std::vector<BoxLine> lines;
        const QTextDocument* doc = game().txtChat[t]->document();
        for (QTextBlock block = doc->firstBlock().next(); block.isValid(); block = block.next()) {
            lines.push_back({platform::fromUnicode(block.text()), firstCharFormat(block).foreground().color()});
        }
        return lines;
    }

    bool unread(int t)
    {
        auto& g = game();
        return g.imgMsgBar[t]->picture() == g.picMsgTab_2[t];
    }

    // Types into the game window as a keyboard would: "\r" is Enter (the clock first moves past the Enter
    // lock), "\b" is Backspace, any other character is typed.
    void type(std::string_view keys, bool pastEnterLock = true)
    {
        auto* screen = game().picScreen;
        screen->setFocus();
        for (char ch : keys) {
            if (ch == '\r') {
                if (pastEnterLock)
                    clock_->advance(ChatEnterLockMs);
                QTest::keyClick(screen, Qt::Key_Return);
            } else if (ch == '\b') {
                QTest::keyClick(screen, Qt::Key_Backspace);
            } else {
                QTest::keyClick(screen, ch);
            }
        }
    }

    // What the server received since `from`, message by message in printable form. A marker request sent
    // afterwards shows that nothing else is still on its way.
    std::vector<std::string> sentSince(std::size_t from)
    {
        TransmitMessage(buildMessage("mark"));
        const std::string marker = buildMessage("mark");
        EXPECT_TRUE(pumpUntil([&] { return server_.received().find(marker, from) != std::string::npos; }));
        const std::size_t end = server_.received().find(marker, from);
        const std::string bytes =
            end == std::string::npos ? std::string() : server_.received().substr(from, end - from);
        std::vector<std::string> messages;
        std::size_t start = 0;
        for (std::size_t end = bytes.find('\xED'); end != std::string::npos; end = bytes.find('\xED', start)) {
            messages.push_back(describeBytes(bytes.substr(start, end + 1 - start), 1 << 20));
            start = end + 1;
        }
        return messages;
    }

    std::size_t receivedSoFar() { return server_.received().size(); }

    // The own character's chat log file, "" when missing.
    std::string logFile(std::string_view name, std::string_view character = "Mira")
    {
        return folder_.read("logs/" + std::string(character) + "/" + std::string(name)).value_or("");
    }

    TempProgramFolder folder_;
    FakeServer server_;
    ScriptedDialogs dialogs_;
    std::optional<platform::ManualClock> clock_;
};

} // namespace velmora::test
