#pragma once
// The client's one connection to the game server and the one routine every outgoing message
// leaves through.
//
// The socket lives in a ServerConnection object that exists for the whole run (GameConnection()),
// not on a window: unloading or rebuilding windows never drops the connection by accident. The
// object listens to its own socket's events, so no window has to forward them; the game window's
// Socket_DataArrival / Socket_Error, if it keeps such handlers, calls the ones below and must not
// connect the socket's signals itself.
//
// Re-entrancy: OpenServerConnection and TransmitMessage pump window events (DoEvents). Incoming
// messages may be handled and the connection may be lost before they return.
#include "platform/net/TcpClient.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The protocol characters, one cp1252 byte each. SetupConnection sets them; nothing else changes them.
extern std::string FieldSeparator;      // 0xFE: follows every field, the identifier included
extern std::string MessageTerminator;   // 0xED: ends every message, in both directions
extern std::string CoordinateSeparator; // 0xC5: x and y in the map editor's door lists
extern std::string PhraseTokenOpen;     // 0xA7: opens a stock-phrase token
extern std::string PhraseTokenClose;    // 0xA2: closes a stock-phrase token

// Seconds of an announced server shutdown; drawn while 1 or more. DropConnection sets it to 0.
extern std::int16_t ServerShutdownCountdown;

// Where the server is when data/client.ini does not say.
inline constexpr const char* kDefaultServerHost = "127.0.0.1";
inline constexpr int kDefaultServerPort = 7235;
// One connect attempt waits this long, three attempts in all.
inline constexpr int kConnectAttemptMs = 4000;
inline constexpr int kConnectAttempts = 3;

class ServerConnection : public QObject {
public:
    explicit ServerConnection(QObject* parent = nullptr);
    ~ServerConnection() override;

    platform::net::TcpClient& Socket() { return socket_; }

    // The configured server: [SERVER] Host and Port of data/client.ini (defaults above). The fallback
    // port tried after a refusal is always Port + 1.
    const std::string& ServerHost() const { return host_; }
    int ServerPort() const { return port_; }
    void setServer(std::string host, int port);

    // Length of one connect attempt. Tests (and a test-only setting of the executable) shorten it.
    int AttemptTimeoutMs() const { return attemptTimeoutMs_; }
    void setAttemptTimeoutMs(int ms) { attemptTimeoutMs_ = ms; }

    // The socket's events. Connected to the socket by the constructor.
    void Socket_DataArrival(int bytesTotal);
    void Socket_Error(int number, const QString& description);

    // Hands what SendData queued to the kernel before the program ends (bounded wait). Also run
    // automatically when the application is about to quit.
    void FlushBeforeExit();

    // The connection broke (a failed send, a reset, a message over the size limit): closes the
    // socket and empties the receive buffers; with a status line, writes it to the start window's
    // status box. The game loop notices the closed socket and ends the session.
    void LoseConnection(std::string_view statusLine = {});

    // As the program starts: closed, the default server and attempt length.
    void ResetToStart();

private:
    friend bool OpenServerConnection();

    platform::net::TcpClient socket_;
    std::string host_ = kDefaultServerHost;
    int port_ = kDefaultServerPort;
    int attemptTimeoutMs_ = kConnectAttemptMs;
    bool attempting_ = false; // inside a connect attempt: errors other than the refusal are ignored
};

// The connection of this run, created on first use.
ServerConnection& GameConnection();

// Sets the protocol characters, empties the receive buffers and points the socket at the
// configured server (re-reading data/client.ini). Opens and closes nothing.
void SetupConnection();
// Connects (three attempts of AttemptTimeoutMs, "Retrying connection..." in the start window's
// status box between them, port + 1 tried within an attempt when the port refuses). True when
// connected; true at once when already connected.
bool OpenServerConnection();
// True when the socket's state is 7 (connected).
bool SocketIsOpen();
// The number of the connection in use: it grows by one with every connection OpenServerConnection makes, so
// a reply meant for one server can tell whether the connection is still that one.
std::uint64_t CurrentConnectionNumber();
// Sends one complete, already framed message and pumps events once; drops it silently while
// not connected (never queued, never sent later). A send that fails while connected loses the
// connection.
void TransmitMessage(std::string_view message);
// TransmitMessage for a message the framing builders made; nothing is sent when they refused it.
void TransmitFramed(const std::optional<std::string>& message);
// Closes the socket, empties the receive buffers, sets ServerShutdownCountdown to 0, clears the duel
// state and runs the drop hook (clear the play field, UnloadGameWindows). Shows nothing.
void DropConnection();
// True when player n has a name (false for any n outside 1..HighIndex).
bool IsPlayerSlotInUse(std::int32_t n);

// What DropConnection does to the windows: clearing the play field and UnloadGameWindows belong to
// the windows, which install this hook (nothing until then).
void SetDropConnectionHook(std::function<void()> hook);
// Where the connection's status lines ("Retrying connection...", why a connection was closed) go: the
// start window's status box, installed by the top layer. Without a hook they are not shown.
void SetConnectionStatusHook(std::function<void(std::string_view line)> hook);

} // namespace velmora
