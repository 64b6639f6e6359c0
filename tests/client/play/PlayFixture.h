#pragma once
// The own player in a game on map 12, standing on (5, 7) facing up, with the game window loaded, a manual
// clock, the game's chat lines recorded, and a fake server the client can connect to. Records are set
// directly; every test starts from the same state.
#include "client/codec/modEncryption.h"
#include "client/core/LayerHooks.h"
#include "client/core/modChatLine.h"
#include "client/core/modGameLogic.h"
#include "client/core/modGameLoop.h"
#include "client/core/modKeyboard.h"
#include "client/incoming/RouteTable.h"
#include "client/net/MessageFraming.h"
#include "client/net/modClientTCP.h"
#include "client/net/modPlayRequests.h"
#include "client/records/modOptions.h"
#include "client/records/modTypes.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modChatOutput.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Form.h"
#include "tests/support/BuiltProgram.h"
#include "tests/support/CheckedAccess.h"
#include "tests/support/FakeServer.h"
#include "tests/support/ProtocolMessages.h"
#include "tests/support/TempProgramFolder.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmora::test {

struct ChatLine {
    std::string text;
    int colour = 0;
    int channel = 0;
    bool operator==(const ChatLine&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ChatLine& line)
{
    return out << '"' << line.text << "\" colour " << line.colour << " channel " << line.channel;
}

// Members are public so the tables' row lambdas can reach them.
class PlayTest : public ::testing::Test {
public:
    static constexpr int kSeed = 17;

    void SetUp() override
    {
        // The game window's own pictures, as the art generator painted them for this build.
        std::filesystem::create_directories(folder_.file("art"));
        std::error_code noArt;
        for (const auto& entry : std::filesystem::directory_iterator(builtProgramFolder() / "art", noArt)) {
            if (entry.path().filename().string().starts_with("frmMainVelmora"))
                placeBuiltFile(entry.path(), folder_.file("art") / entry.path().filename());
        }
        InstallLayerHooks();
        SetupConnection();
        ActionTokenSeed = kSeed;
        ActionTokenCounter = 1;
        resetPlay();
    }

    void TearDown() override
    {
        DropConnection();
        platform::forms::destroyAll();
    }

    // Everything a row of a table may have changed, back to the start.
    void resetPlay()
    {
        ASSERT_TRUE(CreatePlayerTable(6, PlayerTableCap));
        MyIndex = 1;
        AssignPlayerName(1, "Mira");
        PlayerRecord& p = me();
        p.Map = 12;
        p.X = 5;
        p.Y = 7;
        p.Dir = 0;
        p.Level = 20;
        InGame = true;
        WaitingForMap = false;
        AutoRun = false;
        AutoRunTogglePending = false;
        LastStepX.reset();
        LastStepY.reset();
        UpKeyHeld = DownKeyHeld = LeftKeyHeld = RightKeyHeld = false;
        ControlKeyHeld = AltKeyHeld = ShiftKeyHeld = false;
        EmoteKeyHeld = EndKeyHeld = false;
        CurrentMap = MapRecord{};
        CurrentMapExtra = MapExtraRecord{};
        CurrentMapExtra.Bombs.resetToOne();
        MapNpcs.fill(MapNpcRecord{});
        TileStates.fill(TileStateRecord{});
        Items.fill(ItemRecord{});
        Npcs.fill(NpcRecord{});
        GuildList.fill(GuildListEntry{});
        CaptureAreas.fill(CaptureAreaRecord{});
        MyGuild.Acronym.clear();
        Hotkeys.fill(HotkeySlot{});
        DuelActive = 0;
        DuelOpponent = 0;
        ConvOpen = false;
        TalkNpcNum = 0;
        ItemRequestAllowed = true;
        ChatInput.clear();
        ScrlMaps = 0;
        PetHotkeys = 1;
        InvStyle = 0;
        HotkeyAssignMode = 0;
        SelectedInvSlot = 0;
        InEditor = false;
        LastRightClickSearchTick = 0;
        MouseTileX = MouseTileY = 0;
        FrameDelta = 16;
        ClearChatTabs();
        auto& g = game();
        for (QWidget* box : {static_cast<QWidget*>(g.picNpcConvo), static_cast<QWidget*>(g.picSign),
                             static_cast<QWidget*>(g.picPassword)})
            box->hide();
    }

    PlayerRecord& me() { return Players[MyIndex]; }
    static frmMainVelmora& game() { return platform::forms::get<frmMainVelmora>(); }

    frmMainVelmora& shownGame()
    {
        auto& g = game();
        g.show();
        g.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&g));
        g.picScreen->setFocus();
        return g;
    }

    bool connectTo(FakeServer& server)
    {
        GameConnection().setServer("127.0.0.1", server.port());
        return OpenServerConnection() && server.waitForClient();
    }

    // Every message the client sent since the last call: a marker is sent after them and read back.
    static std::vector<ProtocolMessage> sentSince(FakeServer& server)
    {
        TransmitMessage(buildMessage("end-of-check"));
        std::vector<ProtocolMessage> sent;
        while (auto message = server.nextMessage()) {
            if (message->id == "end-of-check")
                return sent;
            sent.push_back(*message);
        }
        ADD_FAILURE() << "the marker never arrived";
        return sent;
    }

    // A server message handed to the dispatcher as the stream reader would.
    static void deliver(std::string_view id, const std::vector<std::string>& fields = {})
    {
        std::string message = buildMessage(id, fields);
        message.pop_back();
        DispatchServerMessage(message);
    }

    // A player standing on the current map.
    static void placePlayer(std::int32_t n, const char* name, int x, int y)
    {
        AssignPlayerName(n, name);
        Players[n].Map = 12;
        Players[n].X = static_cast<std::uint8_t>(x);
        Players[n].Y = static_cast<std::uint8_t>(y);
    }

    // The lines of the action tab (channel 7), where the game's own notices go, with their palette colours.
    static std::vector<ChatLine> chatLines()
    {
        std::vector<ChatLine> lines;
        const QTextDocument* doc = game().txtChat[7]->document();
        // The first block is the empty line the first line's leading break leaves.
        for (QTextBlock block = doc->firstBlock().next(); block.isValid(); block = block.next()) {
            const QColor colour = firstCharFormat(block).foreground().color();
            int index = -1;
            for (int c = 0; c <= 15 && index < 0; ++c)
                index = platform::qbColor(c) == colour ? c : -1;
            lines.push_back({platform::fromUnicode(block.text()), index, 7});
        }
        return lines;
    }

    // The own player's last rate-limited action `ms` ago.
    void actedAgo(std::int64_t ms) { me().AttackTimer = static_cast<std::int32_t>(clock_.now() - ms); }

    platform::ManualClock clock_{1'000'000};
    TempProgramFolder folder_;
};

} // namespace velmora::test
