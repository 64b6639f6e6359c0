#include "client/net/modClientTCP.h"

#include "client/net/modClientDataHandling.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Ini.h"
#include "platform/sys/Paths.h"
#include "platform/sys/StateReset.h"
#include "platform/ui/DoEvents.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <utility>

namespace velmora {

std::string FieldSeparator = "\xFE";
std::string MessageTerminator = "\xED";
std::string CoordinateSeparator = "\xC5";
std::string PhraseTokenOpen = "\xA7";
std::string PhraseTokenClose = "\xA2";

std::int16_t ServerShutdownCountdown = 0;

namespace {

using platform::net::TcpClient;

std::uint64_t connectionNumber = 0; // see CurrentConnectionNumber

std::function<void()>& dropConnectionHook()
{
    static std::function<void()> hook;
    return hook;
}

std::function<void(std::string_view)>& connectionStatusHook()
{
    static std::function<void(std::string_view)> hook;
    return hook;
}

void reportStatus(std::string_view line)
{
    if (const auto& hook = connectionStatusHook())
        hook(line);
}

// Pumps, then lets the event loop sleep until the next event or a few milliseconds, so a wait for
// the socket costs no processor time.
void pumpAndWaitBriefly()
{
    platform::DoEvents();
    QEventLoop loop;
    QTimer::singleShot(5, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

ServerConnection::ServerConnection(QObject* parent) : QObject(parent)
{
    connect(&socket_, &TcpClient::DataArrival, this, [this](int bytesTotal) { Socket_DataArrival(bytesTotal); });
    connect(&socket_, &TcpClient::Error, this,
            [this](int number, const QString& description) { Socket_Error(number, description); });
    if (auto* app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { FlushBeforeExit(); });
    }
}

ServerConnection::~ServerConnection() = default;

void ServerConnection::setServer(std::string host, int port)
{
    host_ = std::move(host);
    port_ = port;
    socket_.setRemoteHost(host_);
    socket_.setRemotePort(port_);
}

void ServerConnection::Socket_DataArrival(int bytesTotal)
{
    // Data that arrives in any other state is left unread.
    if (SocketIsOpen())
        ReadServerStream(bytesTotal);
}

void ServerConnection::Socket_Error(int number, const QString& /*description*/)
{
    // A refused main port is retried on the fallback port within the same attempt.
    if (number == TcpClient::sckConnectionRefused && socket_.RemotePort() == port_) {
        socket_.Close();
        socket_.setRemotePort(port_ + 1);
        socket_.Connect();
        return;
    }
    // While an attempt runs, other errors only let it run out its time. Outside one, an error
    // means the established connection broke (a send or receive failed).
    if (!attempting_ && number != TcpClient::sckWrongState)
        LoseConnection();
}

void ServerConnection::LoseConnection(std::string_view statusLine)
{
    socket_.Close();
    ClearReceiveBuffers();
    if (!statusLine.empty())
        reportStatus(statusLine);
}

void ServerConnection::ResetToStart()
{
    socket_.Close();
    host_ = kDefaultServerHost;
    port_ = kDefaultServerPort;
    attemptTimeoutMs_ = kConnectAttemptMs;
    attempting_ = false;
}

void ServerConnection::FlushBeforeExit()
{
    socket_.flushPending(TcpClient::kExitFlushMs);
}

ServerConnection& GameConnection()
{
    // Lives until the process ends; reachable from here, so never reported as a leak.
    static ServerConnection* connection = new ServerConnection;
    return *connection;
}

// The connection closes and forgets its server before the values below go back to their start; the hooks
// installed by the windows are gone at a fresh start.
VELMORA_STATE_RESET(modClientTCPConnection, platform::ResetStage::Connections, [] {
    GameConnection().ResetToStart();
    dropConnectionHook() = {};
    connectionStatusHook() = {};
});
VELMORA_STATE_RESET(modClientTCP, FieldSeparator, MessageTerminator, CoordinateSeparator, PhraseTokenOpen,
                    PhraseTokenClose, ServerShutdownCountdown, connectionNumber);

void SetupConnection()
{
    FieldSeparator = "\xFE";
    MessageTerminator = "\xED";
    CoordinateSeparator = "\xC5";
    PhraseTokenOpen = "\xA7";
    PhraseTokenClose = "\xA2";
    ClearReceiveBuffers();

    const auto settings = platform::programPath("data\\client.ini");
    std::string host = platform::Ini::getString(settings, "SERVER", "Host", kDefaultServerHost);
    if (host.empty())
        host = kDefaultServerHost;
    int port = platform::Ini::getInt(settings, "SERVER", "Port", kDefaultServerPort);
    // The fallback port (port + 1) must be a port too.
    if (port < 1 || port > 65534)
        port = kDefaultServerPort;
    GameConnection().setServer(std::move(host), port);
}

bool SocketIsOpen()
{
    return GameConnection().Socket().State() == TcpClient::sckConnected;
}

std::uint64_t CurrentConnectionNumber()
{
    return connectionNumber;
}

bool OpenServerConnection()
{
    ServerConnection& c = GameConnection();
    ClearDuelState();
    if (SocketIsOpen())
        return true;

    std::uint8_t attempts = 0;
    bool connected = false;
    while (attempts < kConnectAttempts && !connected) {
        c.socket_.Close();
        c.socket_.setRemoteHost(c.host_);
        c.socket_.setRemotePort(c.port_);
        ClearReceiveBuffers(); // nothing of an earlier connection reaches this one
        const std::int64_t started = platform::GetTickCount();
        c.attempting_ = true;
        c.socket_.Connect();
        while (!SocketIsOpen() && !platform::elapsedMoreThan(platform::GetTickCount(), started, c.attemptTimeoutMs_)) {
            pumpAndWaitBriefly();
        }
        c.attempting_ = false;
        if (SocketIsOpen()) {
            ++connectionNumber;
            platform::DoEvents();
            connected = true;
        } else {
            ++attempts;
            if (attempts < kConnectAttempts)
                reportStatus("Retrying connection...");
            platform::DoEvents();
        }
    }
    // A connect still pending after the last attempt must not complete later behind the caller's back.
    if (!connected)
        c.socket_.Close();
    return connected;
}

void TransmitMessage(std::string_view message)
{
    if (!SocketIsOpen())
        return; // dropped: no queue, no retry, no report
    GameConnection().Socket().SendData(message);
    platform::DoEvents();
}

void TransmitFramed(const std::optional<std::string>& message)
{
    if (message)
        TransmitMessage(*message);
}

void DropConnection()
{
    GameConnection().Socket().Close();
    ClearReceiveBuffers();
    ServerShutdownCountdown = 0;
    ClearDuelState();
    if (const auto& hook = dropConnectionHook())
        hook();
}

bool IsPlayerSlotInUse(std::int32_t n)
{
    return !GetPlayerName(n).empty();
}

void SetDropConnectionHook(std::function<void()> hook)
{
    dropConnectionHook() = std::move(hook);
}

void SetConnectionStatusHook(std::function<void(std::string_view line)> hook)
{
    connectionStatusHook() = std::move(hook);
}

} // namespace velmora
