#pragma once
// A scripted game server on 127.0.0.1 and an ephemeral port, for tests. It runs on the test's own
// thread: every wait pumps the event loop (so the client under test runs too) and is bounded, and
// an expectation that is not met fails the test with what arrived instead.
//
//   FakeServer server;
//   client.setRemotePort(server.port());
//   ... client connects ...
//   ASSERT_TRUE(server.waitForClient());
//   server.expectMessage("login", {"bob", "secret"});
//   server.send("1a", {"5"});
#include "tests/support/ProtocolMessages.h"

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace velmora::test {

inline constexpr int kDefaultWaitMs = 5000;

// Pumps the event loop until `done` holds or timeoutMs passes; true when it held. Sleeps in the
// event loop between events, never spins.
bool pumpUntil(const std::function<bool()>& done, int timeoutMs = kDefaultWaitMs);

// A loopback port on which connections are refused: a socket is bound to it but never listens, so
// no other program can take the port while this object lives.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(RefusingPort&& other) noexcept;
    RefusingPort& operator=(RefusingPort&&) = delete;
    RefusingPort(const RefusingPort&) = delete;

    std::uint16_t port() const { return port_; }

private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
};

// What an action token carries: the server's session seed and the client's counter ("<seed>s<counter>"
// before the client scrambled it).
struct ActionTokenValue {
    int seed = 0;
    int counter = 0;
    bool operator==(const ActionTokenValue&) const = default;
};

// A QObject only so the Qt sockets it owns can call back into it; it declares no signals.
class FakeServer : public QObject {
public:
    // Listens on 127.0.0.1 at `port` (0: any free port). Check listening() when a port is given.
    explicit FakeServer(std::uint16_t port = 0);
    ~FakeServer() override;

    // A refused port P with a server listening on P + 1, for the client's fallback port.
    struct FallbackPair {
        RefusingPort refused;
        std::unique_ptr<FakeServer> server;
    };
    static FallbackPair refusedThenListening();

    bool listening() const;
    std::uint16_t port() const;
    // Stops accepting; the current connection, if any, stays.
    void stopListening();

    // Waits for a connection not waited for before (so after a reconnect it waits for the new
    // one). Each new connection becomes the current one and starts with an empty record.
    bool waitForClient(int timeoutMs = kDefaultWaitMs);
    bool hasClient() const;
    int connectionCount() const { return connectionCount_; }
    // Waits until the current client has closed its side.
    bool waitForDisconnect(int timeoutMs = kDefaultWaitMs);

    // The next message of the current connection, taken in order; fails the test naming what
    // arrived when it does not match or does not come in time. Enciphered messages ("*" followed by
    // the block cipher's hexadecimal text) are read as their plain text under cipherKey().
    bool expectMessage(std::string_view id, const std::vector<std::string>& fields, int timeoutMs = kDefaultWaitMs);
    // The next bytes exactly (they need not be whole messages).
    bool expectBytes(std::string_view bytes, int timeoutMs = kDefaultWaitMs);
    // Skips messages until one with this identifier arrives, and returns it.
    std::optional<ProtocolMessage> waitForMessage(std::string_view id, int timeoutMs = kDefaultWaitMs);
    // The next message, whatever it is.
    std::optional<ProtocolMessage> nextMessage(int timeoutMs = kDefaultWaitMs);
    // Passes when nothing further arrives within quietMs; otherwise fails naming what came.
    bool expectNothing(int quietMs = 200);

    // Sends one framed message, or raw bytes as one chunk (split messages anywhere for framing
    // tests). The bytes are handed to the kernel before returning.
    void send(std::string_view id, const std::vector<std::string>& fields = {});
    void sendRaw(std::string_view bytes);

    // Closes the current connection from the server's side.
    void close();

    // The key enciphered messages are read with; the client's default key unless changed.
    const std::string& cipherKey() const { return cipherKey_; }
    void setCipherKey(std::string key) { cipherKey_ = std::move(key); }

    // Every byte the current connection has received, and the part not yet taken by an expectation.
    const std::string& received() const { return received_; }
    std::string unconsumed() const { return received_.substr(consumed_); }
    std::vector<ProtocolMessage> receivedMessages() const { return parseMessages(received_); }

    // Reads an action token as the server does: undoes the scramble (mask, key characters before and after
    // the body) and splits "<seed>s<counter>". Nothing when the field is not such a token.
    static std::optional<ActionTokenValue> actionToken(std::string_view field);

private:
    void acceptPending();
    void readClient();

    QTcpServer* server_ = nullptr;
    QTcpSocket* client_ = nullptr;
    int connectionCount_ = 0;
    int connectionsWaitedFor_ = 0;
    bool clientClosed_ = false;
    std::string received_;
    std::size_t consumed_ = 0;
    std::string cipherKey_;
};

} // namespace velmora::test
