#pragma once
// The game's socket control: one TCP connection with the properties, methods and events the
// client's code was written against (RemoteHost, RemotePort, State, Connect, Close, SendData,
// GetData, DataArrival, Error).
//
// It is a non-blocking POSIX socket watched by QSocketNotifier, so it lives on the window thread
// and everything happens through the event loop. DataArrival is raised at once on every read
// notification, also while an earlier DataArrival handler, a nested loop or a modal window is
// still running: a handler that pumps events sees further data arrive nested inside it, in order.
// That nesting is bounded (kMaxArrivalNesting): at the bound the socket is not read, the bytes wait in
// the kernel and the next shallower level that pumps events delivers them, in order.
#include <QObject>
#include <QString>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QSocketNotifier;

namespace velmora::platform::net {

class TcpClient : public QObject {
    Q_OBJECT
public:
    // Values of State, as the socket control numbered them (only these are used).
    static constexpr int sckClosed = 0;
    static constexpr int sckConnecting = 6;
    static constexpr int sckConnected = 7;
    static constexpr int sckClosing = 8; // the peer closed; call Close() to return to sckClosed
    static constexpr int sckError = 9;

    // Error numbers raised through Error().
    static constexpr int sckConnectionRefused = 10061;
    static constexpr int sckTimedOut = 10060;
    static constexpr int sckNetworkUnreachable = 10051;
    static constexpr int sckHostUnreachable = 10065;
    static constexpr int sckConnectionAborted = 10053;
    static constexpr int sckConnectionReset = 10054;
    static constexpr int sckAddressNotAvailable = 10049; // port outside 1..65535
    static constexpr int sckHostNotFound = 11001;
    static constexpr int sckWrongState = 40006;    // SendData while not connected
    static constexpr int sckInvalidOp = 40020;     // Connect while connecting or connected
    static constexpr int sckSocketFailure = 10000; // any other system error

    // How long the destructor and flushAll() wait for the kernel to take more of the unsent bytes.
    static constexpr int kExitFlushMs = 2000;
    // How many DataArrival handlers may be running inside one another. A handler at this depth that
    // pumps sees no new data until it returns; one that waits for data must not be nested this deep.
    static constexpr int kMaxArrivalNesting = 16;

    explicit TcpClient(QObject* parent = nullptr);
    ~TcpClient() override;
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    const std::string& RemoteHost() const { return remoteHost_; }
    void setRemoteHost(std::string host) { remoteHost_ = std::move(host); }
    int RemotePort() const { return remotePort_; }
    void setRemotePort(int port) { remotePort_ = port; }
    int State() const { return state_; }

    // Starts connecting to RemoteHost:RemotePort and returns at once (State 6). The outcome comes
    // through the event loop: State 7, or Error() and State 9. Host names are resolved off the
    // window thread. From State 8 or 9 the old socket is closed first; while connecting or
    // connected it raises Error(sckInvalidOp) later and changes nothing.
    void Connect();
    // Closes in any state and cancels a pending connect; State becomes 0. Bytes still queued on a
    // connected socket are handed to the kernel first (bounded wait). Never raises an event.
    void Close();

    // Queues bytes for sending, in order, and sends what the socket takes now; the rest leaves
    // as the socket allows. While not connected the bytes are dropped and Error(sckWrongState)
    // is raised later.
    void SendData(std::string_view bytes);
    // Every byte received and not yet taken; the buffer is empty afterwards.
    std::string GetData();
    // Bytes waiting for GetData().
    int BytesReceived() const { return static_cast<int>(std::min<std::size_t>(received_.size(), INT_MAX)); }

    // DataArrival handlers now running (nested ones included), and the most there ever were at once.
    int arrivalDepth() const { return arrivalDepth_; }
    int maxArrivalDepth() const { return maxArrivalDepth_; }

    // Blocks until the bytes queued by SendData are in the kernel or timeoutMs passed without the kernel taking any.
    // True when nothing is left. Used at shutdown; the destructor calls it too.
    bool flushPending(int timeoutMs);
    // flushPending on every live client (called when the application is about to quit).
    static void flushAll(int timeoutMs = kExitFlushMs);

signals:
    // New data arrived; bytesTotal is what GetData() would return now.
    void DataArrival(int bytesTotal);
    void Error(int number, const QString& description);

private:
    void startConnect(std::vector<std::string> addresses);
    void tryNextAddress();
    void onWritable();
    void onReadable();
    void resumeReading();
    int sendQueued();
    void fail(int number, const QString& description);
    void failLater(int number, const QString& description);
    void reportLater(int number, const QString& description);
    void releaseSocket();

    std::string remoteHost_;
    int remotePort_ = 0;
    int state_ = sckClosed;
    int fd_ = -1;
    QSocketNotifier* readNotifier_ = nullptr;
    QSocketNotifier* writeNotifier_ = nullptr;
    std::string received_;
    std::string outgoing_;
    std::vector<char> readChunk_; // the buffer recv() fills, kept off the stack (reads nest)
    int arrivalDepth_ = 0;
    int maxArrivalDepth_ = 0;
    bool readingPaused_ = false;         // a read notification came at the nesting bound and was left for later
    std::vector<std::string> addresses_; // resolved addresses left to try
    int lastConnectErrno_ = 0;
    // Bumped by Close() and every new connect: callbacks of an older connection see a different
    // value and do nothing.
    unsigned generation_ = 0;
};

} // namespace velmora::platform::net
