#pragma once
// The incoming side of the connection: cutting the server's stream into messages, turning
// enciphered ("*") and stock-phrase ("#") messages into plain ones, and handing each message to the
// message sink (the dispatcher of the incoming handlers).
//
// Every message ends with MessageTerminator. Whole messages wait in ReceiveBuffer, an unfinished tail
// in PendingInput. Handlers may pump events (a reply sent, a message box, a modal window), and a pump
// may deliver more data: the reader is then entered again, nested, handles every whole message in
// arrival order and returns with the buffer empty. The outer reader finds its next terminator anew
// after each message, so no message is handled twice or cut at a stale position.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The longest message the client takes, counted with its leading "*" or "#" and without its
// terminator, and the longest that stock phrases may expand a message to. A longer one (complete, still
// arriving or expanded) closes the connection with a status line.
inline constexpr std::size_t kMaxServerMessageLength = 1024 * 1024;

class ServerStreamReader {
public:
    using Deliver = std::function<void(const std::string& message)>;
    using Pump = std::function<void()>;
    using Overflow = std::function<void()>;

    // deliver gets every non-empty plain message; pump runs after each one; overflow runs (after the
    // buffers were emptied) when a message exceeds maxMessage.
    ServerStreamReader(Deliver deliver, Pump pump, Overflow overflow, std::size_t maxMessage = kMaxServerMessageLength);

    // Takes newly arrived bytes and handles every message they complete.
    void Receive(std::string_view data);
    // Forgets buffered messages and an unfinished tail (every connect and disconnect).
    void Clear();

    std::string_view ReceiveBuffer() const { return std::string_view(receiveBuffer_).substr(consumed_); }
    const std::string& PendingInput() const { return pendingInput_; }

private:
    // "*" deciphers, "#" expands stock phrases; other messages stay as they are. False when the expansion
    // would be longer than the message maximum.
    bool ToPlainMessage(std::string& message) const;
    void Overflowed();

    Deliver deliver_;
    Pump pump_;
    Overflow overflow_;
    std::size_t maxMessage_;
    // Whole messages not yet cut; the first consumed_ bytes are already handled. Cutting moves the
    // offset instead of shifting the rest, so a chunk of many small messages costs linear time.
    std::string receiveBuffer_;
    std::size_t consumed_ = 0;
    std::string pendingInput_;
};

// The game's reader: delivers to the message sink, pumps with DoEvents, and on overflow loses the
// connection.
ServerStreamReader& IncomingStream();
// Reads what the socket holds and handles it (the socket's data event, while connected).
void ReadServerStream(std::int32_t bytesTotal);
void ClearReceiveBuffers();
// Where the game's reader hands every plain message: the dispatcher of the incoming handlers, installed by
// the top layer. Without a sink messages are read and dropped.
void SetServerMessageSink(std::function<void(const std::string& message)> sink);

} // namespace velmora
