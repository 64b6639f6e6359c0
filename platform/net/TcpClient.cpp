#include "platform/net/TcpClient.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QHostInfo>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmora::platform::net {

namespace {

// Every live client, so the program's end can flush them all.
std::vector<TcpClient*>& liveClients()
{
    static std::vector<TcpClient*> clients;
    return clients;
}

struct SocketError {
    int number;
    QString description;
};

// System error codes mapped to the numbers the client's error handler knows.
SocketError socketError(int err)
{
    switch (err) {
    case ECONNREFUSED:
        return {TcpClient::sckConnectionRefused, QStringLiteral("Connection refused by the remote host")};
    case ETIMEDOUT:
        return {TcpClient::sckTimedOut, QStringLiteral("Connection attempt timed out")};
    case ENETUNREACH:
        return {TcpClient::sckNetworkUnreachable, QStringLiteral("Network is unreachable")};
    case EHOSTUNREACH:
        return {TcpClient::sckHostUnreachable, QStringLiteral("Host is unreachable")};
    case ECONNRESET:
        return {TcpClient::sckConnectionReset, QStringLiteral("Connection reset by the remote host")};
    case ECONNABORTED:
    case EPIPE:
        return {TcpClient::sckConnectionAborted, QStringLiteral("Connection aborted")};
    case EADDRNOTAVAIL:
        return {TcpClient::sckAddressNotAvailable, QStringLiteral("Address not available")};
    default:
        return {TcpClient::sckSocketFailure, QString::fromLocal8Bit(std::strerror(err))};
    }
}

// Upper bound of one drain, so a peer that sends without pause cannot hold the window thread.
constexpr std::size_t kMaxDrainBytes = 4 * 1024 * 1024;

} // namespace

TcpClient::TcpClient(QObject* parent) : QObject(parent)
{
    liveClients().push_back(this);
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { flushPending(kExitFlushMs); });
}

TcpClient::~TcpClient()
{
    flushPending(kExitFlushMs);
    releaseSocket();
    auto& clients = liveClients();
    clients.erase(std::remove(clients.begin(), clients.end(), this), clients.end());
}

void TcpClient::Connect()
{
    if (state_ == sckConnecting || state_ == sckConnected) {
        reportLater(sckInvalidOp, QStringLiteral("Invalid operation in the current state"));
        return;
    }
    Close();
    received_.clear();
    state_ = sckConnecting;
    if (remotePort_ < 1 || remotePort_ > 65535) {
        failLater(sckAddressNotAvailable, QStringLiteral("Port %1 is not a valid port").arg(remotePort_));
        return;
    }
    const QString host = QString::fromStdString(remoteHost_);
    if (QHostAddress literal; literal.setAddress(host)) {
        startConnect({literal.toString().toStdString()});
        return;
    }
    if (host.trimmed().isEmpty()) {
        failLater(sckHostNotFound, QStringLiteral("No host name given"));
        return;
    }
    const unsigned generation = generation_;
    // A lookup is not aborted when the connect is cancelled (aborting leaks its callback): its
    // answer simply finds a newer generation and is ignored.
    QHostInfo::lookupHost(host, this, [this, generation](const QHostInfo& info) {
        if (generation != generation_)
            return;
        std::vector<std::string> addresses;
        for (const QHostAddress& address : info.addresses()) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol ||
                address.protocol() == QAbstractSocket::IPv6Protocol)
                addresses.push_back(address.toString().toStdString());
        }
        if (info.error() != QHostInfo::NoError || addresses.empty()) {
            fail(sckHostNotFound, QStringLiteral("Host not found: %1").arg(info.hostName()));
            return;
        }
        startConnect(std::move(addresses));
    });
}

void TcpClient::startConnect(std::vector<std::string> addresses)
{
    addresses_ = std::move(addresses);
    lastConnectErrno_ = ECONNREFUSED;
    tryNextAddress();
}

// Tries the resolved addresses in order until one starts connecting; the last failure is reported.
void TcpClient::tryNextAddress()
{
    while (!addresses_.empty()) {
        const std::string address = addresses_.front();
        addresses_.erase(addresses_.begin());

        sockaddr_storage storage{};
        socklen_t length = 0;
        auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
        if (inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
            v4->sin_family = AF_INET;
            v4->sin_port = htons(static_cast<std::uint16_t>(remotePort_));
            length = sizeof(sockaddr_in);
        } else if (inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
            v6->sin6_family = AF_INET6;
            v6->sin6_port = htons(static_cast<std::uint16_t>(remotePort_));
            length = sizeof(sockaddr_in6);
        } else {
            continue;
        }

        fd_ = ::socket(storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd_ < 0) {
            lastConnectErrno_ = errno;
            continue;
        }
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&storage), length) == 0 || errno == EINPROGRESS) {
            // Writable means the connect finished, one way or the other.
            writeNotifier_ = new QSocketNotifier(fd_, QSocketNotifier::Write, this);
            connect(writeNotifier_, &QSocketNotifier::activated, this, &TcpClient::onWritable);
            return;
        }
        lastConnectErrno_ = errno;
        ::close(fd_);
        fd_ = -1;
    }
    const SocketError error = socketError(lastConnectErrno_);
    failLater(error.number, error.description);
}

void TcpClient::onWritable()
{
    if (state_ == sckConnected) {
        if (const int err = sendQueued()) {
            const SocketError error = socketError(err);
            fail(error.number, error.description);
        }
        return;
    }
    if (state_ != sckConnecting || fd_ < 0)
        return;

    int err = 0;
    socklen_t length = sizeof(err);
    if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &length) != 0)
        err = errno;
    if (err != 0) {
        lastConnectErrno_ = err;
        releaseSocket();
        tryNextAddress();
        return;
    }
    addresses_.clear();
    writeNotifier_->setEnabled(false);
    readNotifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(readNotifier_, &QSocketNotifier::activated, this, &TcpClient::onReadable);
    state_ = sckConnected;
}

// Drains the socket and raises DataArrival at once. Nothing here blocks re-entry: if the handler
// pumps events and more data comes, this runs again nested and delivers it, down to the nesting bound.
void TcpClient::onReadable()
{
    if (fd_ < 0 || state_ != sckConnected)
        return;
    if (arrivalDepth_ >= kMaxArrivalNesting) {
        // Too deep: the bytes stay in the kernel (in order, and the sender slows down when it fills) and
        // the notifier sleeps until a handler returns; the level below then reads them.
        if (readNotifier_)
            readNotifier_->setEnabled(false);
        readingPaused_ = true;
        return;
    }
    const unsigned generation = generation_;
    bool gotData = false;
    bool peerClosed = false;
    int readError = 0;
    readChunk_.resize(64 * 1024);
    std::size_t drained = 0;
    while (drained < kMaxDrainBytes) {
        const ssize_t n = ::recv(fd_, readChunk_.data(), readChunk_.size(), 0);
        if (n > 0) {
            received_.append(readChunk_.data(), static_cast<std::size_t>(n));
            drained += static_cast<std::size_t>(n);
            gotData = true;
            // Less than a chunk: the socket is empty now, and a read that would only say so is saved (what
            // comes later, or the end of the stream, wakes the notifier again).
            if (static_cast<std::size_t>(n) < readChunk_.size())
                break;
        } else if (n == 0) {
            peerClosed = true;
            break;
        } else if (errno == EINTR) {
            continue;
        } else {
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                readError = errno;
            break;
        }
    }
    // At end of stream the socket stays readable; stop watching it before the handler can pump.
    if ((peerClosed || readError) && readNotifier_)
        readNotifier_->setEnabled(false);

    if (gotData) {
        const QPointer<TcpClient> alive(this);
        maxArrivalDepth_ = std::max(maxArrivalDepth_, ++arrivalDepth_);
        emit DataArrival(static_cast<int>(std::min<std::size_t>(received_.size(), INT_MAX)));
        if (!alive)
            return; // the handler deleted the control
        --arrivalDepth_;
        resumeReading();
        if (generation != generation_)
            return; // the handler closed or reconnected
    }
    // Only now, with every byte delivered, does the state leave "connected".
    if (readError) {
        const SocketError error = socketError(readError);
        fail(error.number, error.description);
    } else if (peerClosed) {
        outgoing_.clear();
        if (writeNotifier_)
            writeNotifier_->setEnabled(false);
        state_ = sckClosing;
    }
}

// Below the bound again: what was left in the kernel is read at the next pump of this level or the
// event loop's, as the notifier reports the socket readable again.
void TcpClient::resumeReading()
{
    if (!readingPaused_ || arrivalDepth_ >= kMaxArrivalNesting)
        return;
    readingPaused_ = false;
    if (readNotifier_ && state_ == sckConnected)
        readNotifier_->setEnabled(true);
}

void TcpClient::Close()
{
    if (state_ == sckConnected && !outgoing_.empty())
        flushPending(kExitFlushMs);
    ++generation_;
    releaseSocket();
    addresses_.clear();
    state_ = sckClosed;
}

void TcpClient::SendData(std::string_view bytes)
{
    if (state_ != sckConnected) {
        reportLater(sckWrongState, QStringLiteral("Not connected: the data was not sent"));
        return;
    }
    outgoing_.append(bytes);
    if (const int err = sendQueued()) {
        const SocketError error = socketError(err);
        failLater(error.number, error.description);
    }
}

std::string TcpClient::GetData()
{
    std::string data;
    data.swap(received_);
    return data;
}

// Sends what the kernel takes without blocking; the write notifier watches for room for the rest.
// Returns 0, or the system error that ended the connection.
int TcpClient::sendQueued()
{
    std::size_t sent = 0;
    int err = 0;
    while (sent < outgoing_.size()) {
        const ssize_t n = ::send(fd_, outgoing_.data() + sent, outgoing_.size() - sent, MSG_NOSIGNAL);
        if (n >= 0) {
            sent += static_cast<std::size_t>(n);
        } else if (errno != EINTR) {
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                err = errno;
            break;
        }
    }
    outgoing_.erase(0, sent);
    if (writeNotifier_)
        writeNotifier_->setEnabled(err == 0 && !outgoing_.empty());
    return err;
}

bool TcpClient::flushPending(int timeoutMs)
{
    if (outgoing_.empty())
        return true;
    if (state_ != sckConnected || fd_ < 0)
        return false;
    // The wait ends only when the peer stops taking bytes for the whole timeout: a peer that reads slowly but
    // steadily (a loaded machine, a large last message) still gets everything.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!outgoing_.empty()) {
        const std::size_t before = outgoing_.size();
        if (sendQueued() != 0)
            return false;
        if (outgoing_.empty())
            break;
        if (outgoing_.size() < before)
            deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd waitFor{fd_, POLLOUT, 0};
        ::poll(&waitFor, 1, static_cast<int>(left.count()));
    }
    return true;
}

void TcpClient::flushAll(int timeoutMs)
{
    for (TcpClient* client : liveClients())
        client->flushPending(timeoutMs);
}

void TcpClient::fail(int number, const QString& description)
{
    releaseSocket();
    addresses_.clear();
    state_ = sckError;
    emit Error(number, description);
}

// Errors found inside Connect() or SendData() are raised from the event loop, as the control did,
// so the error handler never runs inside the call that caused it. A Close() in between cancels them.
void TcpClient::failLater(int number, const QString& description)
{
    const unsigned generation = generation_;
    QTimer::singleShot(0, this, [this, generation, number, description] {
        if (generation == generation_)
            fail(number, description);
    });
}

void TcpClient::reportLater(int number, const QString& description)
{
    const unsigned generation = generation_;
    QTimer::singleShot(0, this, [this, generation, number, description] {
        if (generation == generation_)
            emit Error(number, description);
    });
}

// Notifiers may be on the stack (this can run from a handler of their own signal), so they are
// switched off and deleted later rather than at once.
void TcpClient::releaseSocket()
{
    for (QSocketNotifier** notifier : {&readNotifier_, &writeNotifier_}) {
        if (*notifier) {
            (*notifier)->setEnabled(false);
            (*notifier)->deleteLater();
            *notifier = nullptr;
        }
    }
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    outgoing_.clear();
}

} // namespace velmora::platform::net
