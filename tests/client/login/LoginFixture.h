#pragma once
// The log-in road in one process: a fresh program folder, the start window loaded with its account and
// character panels, the log-in replies installed in the dispatcher, a fixed machine identity, and a fake
// server the client can connect to. Message boxes are answered by a script and fail the test when
// unexpected.
#include "client/codec/modEncryption.h"
#include "client/core/LayerHooks.h"
#include "client/incoming/RouteTable.h"
#include "client/net/modAccountRequests.h"
#include "client/net/modClientDataHandling.h"
#include "client/net/modClientTCP.h"
#include "client/records/LoginRecords.h"
#include "client/records/basReg.h"
#include "client/records/modPCData.h"
#include "client/ui/menu/frmMainMenu.h"
#include "client/ui/menu/frmMainMenuPanels.h"
#include "client/ui/menu/modMenuActions.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/Form.h"
#include "tests/support/FakeServer.h"
#include "tests/support/ProtocolMessages.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempProgramFolder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmora::test {

inline constexpr const char* kMachineKey = "{0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F9}";
// The caption of the client's message boxes.
inline const QString kTitle = QStringLiteral("Velmora");

class LoginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallLayerHooks();
        std::filesystem::create_directories(folder_.file("data")); // start-up makes it
        SetupConnection();
        GameConnection().setAttemptTimeoutMs(300);
        auto& m = platform::forms::get<frmMainMenu>();
        m.show();
        BuildLoginPanels(m);
        MachineId1 = " 305419896 01/02/2020 ";
        MachineId2 = "00 1A 2B 3C 4D 5E";
        SetRegValue(RegistryRoot::LocalMachine, MachineKeyPath, MachineKeyValue, kMachineKey);
    }
    void TearDown() override
    {
        DropConnection();
        GameConnection().setAttemptTimeoutMs(kConnectAttemptMs);
        platform::forms::destroyAll();
    }

    frmMainMenu& menu() { return platform::forms::get<frmMainMenu>(); }
    LoginPanels& panels() { return MenuPanels(); }

    bool connectTo(FakeServer& server)
    {
        GameConnection().setServer("127.0.0.1", server.port());
        return OpenServerConnection() && server.waitForClient();
    }
    void pointAt(std::uint16_t port) { GameConnection().setServer("127.0.0.1", port); }

    // Hands one server message to the dispatcher as the stream reader would.
    static void deliver(std::string_view id, const std::vector<std::string>& fields = {})
    {
        std::string message = buildMessage(id, fields);
        message.pop_back(); // the reader cuts the terminator off
        DispatchServerMessage(message);
    }

    std::vector<std::string> statusLines()
    {
        std::vector<std::string> lines;
        const QString text = menu().txtStatusMessage->text();
        if (text.isEmpty())
            return lines;
        for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            lines.push_back(platform::fromUnicode(line));
        return lines;
    }
    std::string lastStatus()
    {
        const auto lines = statusLines();
        return lines.empty() ? std::string() : lines.back();
    }

    // The plain text of the next request, which must have been sent enciphered.
    static ProtocolMessage nextDecipheredFrom(FakeServer& server)
    {
        const auto request = server.nextMessage();
        if (!request || !request->enciphered) {
            ADD_FAILURE() << "no enciphered request";
            return {};
        }
        return *request;
    }

    static void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center()); }
    // Types each character as a key press carrying it, as a keyboard layout would deliver it.
    static void type(QWidget* box, const QString& text)
    {
        box->setFocus();
        for (QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(box, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(box, &release);
        }
    }

    TempProgramFolder folder_;
    ScriptedDialogs dialogs_;
};

} // namespace velmora::test
