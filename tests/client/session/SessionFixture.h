#pragma once
// A game session in one process: a program folder with the build's art, a recording sound device, the
// windows, a connection to a fake
// server (the frame ends the session when the socket is closed), the own player 1 of 5 on map 7, and the
// session's state reset. A manual clock runs once the connection stands, so frames wait no real time.
#include "client/core/LayerHooks.h"
#include "client/core/modFrameText.h"
#include "client/core/modGameLogic.h"
#include "client/core/modGameLoop.h"
#include "client/incoming/ChatMessages.h"
#include "client/incoming/RouteTable.h"
#include "client/net/modClientTCP.h"
#include "client/records/ContentRecords.h"
#include "client/records/LoginRecords.h"
#include "client/records/MapEditorRecord.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "client/records/modOptions.h"
#include "client/render/modDirectX.h"
#include "client/render/modSound.h"
#include "client/render/modTileDrawing.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/menu/frmMainMenu.h"
#include "platform/draw/Surface.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/Form.h"
#include "tests/support/AudioRecorder.h"
#include "tests/support/BuiltProgram.h"
#include "tests/support/FakeServer.h"
#include "tests/support/ProtocolMessages.h"
#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::test {

class SessionTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kStartTick = 1'000'000;

    void SetUp() override
    {
        InstallLayerHooks();
        UseGameAudio(recorder_);
        ASSERT_TRUE(copyBuiltArt(folder_.path()));
        GameConnection().setAttemptTimeoutMs(300);
        ASSERT_TRUE(reconnect());

        ASSERT_TRUE(CreatePlayerTable(5, PlayerTableCap));
        MyIndex = 1;
        Players[1].Name = "Mira";
        Players[1].Map = 7;
        MouseTileX = MouseTileY = -1;
        BlinkTick = static_cast<std::int32_t>(kStartTick);
        InGame = true;
    }

    void TearDown() override
    {
        ReleaseDirectX();
        FrameHooks = DefaultFrameRoutines();
        InGame = false;
        clock_.reset();
        DropConnection();
        GameConnection().setAttemptTimeoutMs(kConnectAttemptMs);
        platform::forms::destroyAll();
    }

    // A fresh connection to the fake server (connect attempts wait on the real clock), then the manual clock.
    bool reconnect()
    {
        clock_.reset();
        SetupConnection();
        GameConnection().setServer("127.0.0.1", server_.port());
        const bool connected = OpenServerConnection() && server_.waitForClient();
        clock_.emplace(kStartTick);
        return connected;
    }

    frmMainVelmora& game() { return platform::forms::get<frmMainVelmora>(); }
    frmMainMenu& menu() { return platform::forms::get<frmMainMenu>(); }

    // Hands one server message to the dispatcher as the stream reader would.
    static void deliver(std::string_view id, const std::vector<std::string>& fields = {})
    {
        std::string message = buildMessage(id, fields);
        message.pop_back();
        DispatchServerMessage(message);
    }

    std::vector<std::string> statusLines()
    {
        std::vector<std::string> lines;
        const QString text = menu().txtStatusMessage->text();
        for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            lines.push_back(platform::fromUnicode(line));
        return lines;
    }

    std::shared_ptr<AudioRecorder> recorder_ = std::make_shared<AudioRecorder>(); // the session's sound device
    AudioRecorder& audio_ = *recorder_;
    TempProgramFolder folder_;
    FakeServer server_;
    std::optional<platform::ManualClock> clock_;
};

} // namespace velmora::test
