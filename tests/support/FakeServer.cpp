/*
 * Implements the fake server and its helpers on the test's own thread. A QTcpServer accepts
 * connections; the newest becomes the current client, everything it sends is appended to
 * received_, and consumed_ marks how much expectations have taken. nextMessage cuts messages off
 * at the terminator and deciphers those that start with "*"; the expectations build on it or on
 * the raw bytes. Every wait goes through pumpUntil, so socket signals and a client on the same
 * thread keep running.
 */
#include "tests/support/FakeServer.h"

#include "client/codec/modEncryption.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmora::test {

bool pumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        const qint64 left = deadline.remainingTime();
        if (left <= 0)
            return done();
        // Wake at least every 10 ms so a condition changed outside any event is seen too.
        QTimer wake;
        wake.setSingleShot(true);
        wake.start(static_cast<int>(std::min<qint64>(left, 10)));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

RefusingPort::RefusingPort()
{
    // Bound to port 0 so the kernel picks a free loopback port, read back with getsockname; with
    // no listen call, connections to it are refused.
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ADD_FAILURE() << "could not reserve a loopback port";
        return;
    }
    port_ = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort()
{
    if (fd_ >= 0)
        ::close(fd_);
}

RefusingPort::RefusingPort(RefusingPort&& other) noexcept : fd_(other.fd_), port_(other.port_)
{
    other.fd_ = -1;
    other.port_ = 0;
}

FakeServer::FakeServer(std::uint16_t port) : server_(new QTcpServer(this)), cipherKey_(DefaultCipherKey)
{
    connect(server_, &QTcpServer::newConnection, this, &FakeServer::acceptPending);
    // Failure on a chosen port is left to the caller's listening() check; only failure on any free
    // port fails the test.
    if (!server_->listen(QHostAddress::LocalHost, port) && port == 0)
        ADD_FAILURE() << "fake server could not listen: " << server_->errorString().toStdString();
}

FakeServer::~FakeServer() = default;

FakeServer::FallbackPair FakeServer::refusedThenListening()
{
    // Up to 50 tries: port 0 means the reservation failed, and 65535 has no neighbour above it. A
    // failed try releases both its port and its server before the next one.
    for (int attempt = 0; attempt < 50; ++attempt) {
        RefusingPort refused;
        if (refused.port() == 0 || refused.port() == 65535)
            continue;
        auto server = std::make_unique<FakeServer>(static_cast<std::uint16_t>(refused.port() + 1));
        if (server->listening())
            return {std::move(refused), std::move(server)};
    }
    ADD_FAILURE() << "found no free pair of neighbouring loopback ports";
    // Fallback: an unreserved port 0 and a server on any free port, so the caller still gets both
    // members.
    return {RefusingPort(), std::make_unique<FakeServer>()};
}

bool FakeServer::listening() const
{
    return server_->isListening();
}

std::uint16_t FakeServer::port() const
{
    return server_->serverPort();
}

void FakeServer::stopListening()
{
    server_->close();
}

void FakeServer::acceptPending()
{
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        // A newer connection replaces the current one; cutting the old socket's signals off from
        // this object first keeps its abort from reaching readClient or the disconnected handler.
        if (client_) {
            client_->disconnect(this);
            client_->abort();
            client_->deleteLater();
        }
        client_ = socket;
        ++connectionCount_;
        clientClosed_ = false;
        // Each connection starts with an empty record and nothing consumed.
        received_.clear();
        consumed_ = 0;
        connect(socket, &QTcpSocket::readyRead, this, &FakeServer::readClient);
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Ignores a socket that has since been replaced; the final read keeps bytes that came
            // together with the close.
            if (socket != client_)
                return;
            readClient();
            clientClosed_ = true;
        });
        // Takes bytes that were buffered before readyRead was connected.
        readClient();
    }
}

void FakeServer::readClient()
{
    if (client_) {
        const QByteArray bytes = client_->readAll();
        received_.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
}

bool FakeServer::waitForClient(int timeoutMs)
{
    // Compares against the count already waited for: two connections before one wait satisfy it
    // once and move the mark to 2.
    if (pumpUntil([&] { return connectionCount_ > connectionsWaitedFor_; }, timeoutMs)) {
        connectionsWaitedFor_ = connectionCount_;
        return true;
    }
    ADD_FAILURE() << "no client connected to the fake server on port " << port() << " within " << timeoutMs << " ms";
    return false;
}

bool FakeServer::hasClient() const
{
    return client_ && !clientClosed_;
}

bool FakeServer::waitForDisconnect(int timeoutMs)
{
    if (pumpUntil([&] { return !hasClient(); }, timeoutMs))
        return true;
    ADD_FAILURE() << "the client stayed connected for " << timeoutMs << " ms; unread: " << describeBytes(unconsumed());
    return false;
}

namespace {

std::string arrivedText(const std::string& unconsumed, bool clientGone)
{
    std::string text = unconsumed.empty() ? std::string("nothing") : '"' + describeBytes(unconsumed) + '"';
    if (clientGone)
        text += " (the client has closed the connection)";
    return text;
}

} // namespace

std::optional<ProtocolMessage> FakeServer::nextMessage(int timeoutMs)
{
    const auto terminator = [&] { return received_.find(kMessageTerminator, consumed_); };
    if (!pumpUntil([&] { return terminator() != std::string::npos; }, timeoutMs))
        return std::nullopt;
    const std::size_t end = terminator();
    const std::string_view body = std::string_view(received_).substr(consumed_, end - consumed_);
    // Moves past the terminator; the message is consumed whatever the caller then does with it.
    consumed_ = end + 1;
    if (body.empty() || body.front() != '*')
        return parseMessageBody(body);
    // The cipher pads its last block with blanks: the piece after the last separator is then blanks only.
    std::string plain = BlockDecryptHex(body.substr(1), cipherKey_);
    const auto lastSeparator = plain.rfind(kFieldSeparator);
    // For example, decrypted text ending in a separator and three blanks keeps the separator and
    // loses the blanks; text with no separator is left as it is.
    if (lastSeparator != std::string::npos && plain.find_first_not_of(' ', lastSeparator + 1) == std::string::npos)
        plain.erase(lastSeparator + 1);
    ProtocolMessage message = parseMessageBody(plain);
    message.enciphered = true;
    return message;
}

bool FakeServer::expectMessage(std::string_view id, const std::vector<std::string>& fields, int timeoutMs)
{
    const std::string expected = buildMessage(id, fields);
    const std::string before = unconsumed();
    const auto message = nextMessage(timeoutMs);
    if (!message) {
        ADD_FAILURE() << "expected the message \"" << describeBytes(expected) << "\" within " << timeoutMs
                      << " ms; arrived: " << arrivedText(unconsumed(), !hasClient());
        return false;
    }
    // Both the identifier and every field must match; a mismatched message is still consumed.
    if (message->id != id || message->fields != fields) {
        ADD_FAILURE() << "expected the message \"" << describeBytes(expected) << "\"\n  but got \""
                      << describeBytes(message->body) << "<ED>\"\n  followed by " << arrivedText(unconsumed(), false);
        return false;
    }
    return true;
}

bool FakeServer::expectBytes(std::string_view bytes, int timeoutMs)
{
    const bool arrived = pumpUntil([&] { return received_.size() - consumed_ >= bytes.size(); }, timeoutMs);
    // Fewer bytes come back when not all arrived; on failure nothing is consumed.
    const std::string got = received_.substr(consumed_, bytes.size());
    if (!arrived || got != bytes) {
        ADD_FAILURE() << "expected the bytes \"" << describeBytes(bytes) << "\""
                      << (arrived ? "" : " within " + std::to_string(timeoutMs) + " ms")
                      << "; arrived: " << arrivedText(unconsumed(), !hasClient());
        return false;
    }
    consumed_ += bytes.size();
    return true;
}

std::optional<ProtocolMessage> FakeServer::waitForMessage(std::string_view id, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    std::string skipped;
    // Each try gets only the time left, and the clamp keeps it at 0 rather than negative once the
    // deadline has passed.
    while (auto message = nextMessage(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0)))) {
        if (message->id == id)
            return message;
        // Skipped messages stay consumed; they are kept only for the failure report.
        skipped += message->body + kMessageTerminator;
    }
    ADD_FAILURE() << "no message \"" << describeBytes(id) << "\" within " << timeoutMs << " ms; skipped \""
                  << describeBytes(skipped) << "\", then " << arrivedText(unconsumed(), !hasClient());
    return std::nullopt;
}

bool FakeServer::expectNothing(int quietMs)
{
    // Any unconsumed byte counts, including bytes that arrived before this call.
    if (!pumpUntil([&] { return received_.size() > consumed_; }, quietMs))
        return true;
    pumpUntil([] { return false; }, 20); // let the rest of a message come, for a readable report
    ADD_FAILURE() << "expected nothing further, but arrived: " << arrivedText(unconsumed(), false);
    return false;
}

void FakeServer::send(std::string_view id, const std::vector<std::string>& fields)
{
    sendRaw(buildMessage(id, fields));
}

void FakeServer::sendRaw(std::string_view bytes)
{
    if (!hasClient()) {
        ADD_FAILURE() << "fake server: no connected client to send \"" << describeBytes(bytes) << "\" to";
        return;
    }
    client_->write(bytes.data(), static_cast<qint64>(bytes.size()));
    client_->flush();
    // Large sends only finish while the client reads, so wait for them in the event loop.
    if (client_->bytesToWrite() > 0 &&
        !pumpUntil([&] { return !client_ || client_->bytesToWrite() == 0; }, kDefaultWaitMs))
        ADD_FAILURE() << "fake server: the client did not take " << bytes.size() << " bytes within " << kDefaultWaitMs
                      << " ms";
}

void FakeServer::close()
{
    if (!client_)
        return;
    client_->flush();
    // clientClosed_ is set at once, so hasClient turns false without waiting for the socket's
    // disconnected signal.
    client_->disconnectFromHost();
    clientClosed_ = true;
}

namespace {

int hexValue(char c)
{
    // Upper-case digits only; a lower-case one gives -1 and the token is rejected.
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<ActionTokenValue> FakeServer::actionToken(std::string_view field)
{
    // Needs two mask digits and eight key characters; the even size keeps the rest in whole pairs.
    if (field.size() < 10 || field.size() % 2 != 0)
        return std::nullopt;
    const int maskHigh = hexValue(field[0]), maskLow = hexValue(field[1]);
    if (maskHigh < 0 || maskLow < 0)
        return std::nullopt;
    const int mask = maskHigh << 4 | maskLow;
    // Key character i went to the front when bit i (counted from the mask's highest bit) is set, else to the
    // back; the front ones stand highest position first, the back ones lowest first.
    std::string_view rest = field.substr(2);
    std::string key(8, ' ');
    // Example: mask FF takes every key character from the front, key[7] first; mask 00 takes them
    // all from the back, so the field ends with key[0] through key[7] in that order.
    for (int i = 7; i >= 0; --i) {
        if (mask & (0x80 >> i)) {
            key[i] = rest.front();
            rest.remove_prefix(1);
        } else {
            key[i] = rest.back();
            rest.remove_suffix(1);
        }
    }
    std::string text;
    // Body pairs count from 1 and use the key characters in turn from key[0], wrapping after
    // eight.
    for (std::size_t p = 1; 2 * p <= rest.size(); ++p) {
        const int high = hexValue(rest[2 * p - 2]), low = hexValue(rest[2 * p - 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        const int v = high << 4 | low;
        const int k = static_cast<unsigned char>(key[(p - 1) % 8]);
        // Odd pairs had the key added and even ones subtracted, wrapping by 255: pair value 65 at
        // an odd position with key 70 gives -5 + 255 = 250.
        int code = p % 2 == 1 ? v - k : v + k;
        if (code < 0)
            code += 255;
        if (code > 255)
            code -= 255;
        text += static_cast<char>(code);
    }
    const std::size_t s = text.find('s');
    // Accepts only digits, one s, then digits, with both runs non-empty: 12s3 gives seed 12 and
    // counter 3, while s3, 12s and 1x2s3 are refused.
    if (s == std::string::npos || s == 0 || s + 1 == text.size() || text.find_first_not_of("0123456789", 0) != s ||
        text.find_first_not_of("0123456789", s + 1) != std::string::npos)
        return std::nullopt;
    return ActionTokenValue{std::stoi(text.substr(0, s)), std::stoi(text.substr(s + 1))};
}

} // namespace velmora::test
