#include "client/net/modClientDataHandling.h"

#include "client/codec/modEncryption.h"
#include "client/net/modClientTCP.h"
#include "client/net/modStockPhrases.h"
#include "platform/sys/StateReset.h"
#include "platform/ui/DoEvents.h"

#include <utility>

namespace velmora {

// ---------------------------------------------------------------------------------------------------
// Framing

ServerStreamReader::ServerStreamReader(Deliver deliver, Pump pump, Overflow overflow, std::size_t maxMessage)
    : deliver_(std::move(deliver)), pump_(std::move(pump)), overflow_(std::move(overflow)), maxMessage_(maxMessage)
{
}

void ServerStreamReader::Clear()
{
    receiveBuffer_.clear();
    consumed_ = 0;
    pendingInput_.clear();
}

void ServerStreamReader::Overflowed()
{
    Clear();
    if (overflow_)
        overflow_();
}

bool ServerStreamReader::ToPlainMessage(std::string& message) const
{
    if (message.empty())
        return true;
    // A deciphered message is not expanded and an expanded one not deciphered, whatever it starts with.
    if (message.front() == '*') {
        message = BlockDecryptHex(std::string_view(message).substr(1), CipherKey());
    } else if (message.front() == '#') {
        message.erase(0, 1);
        return ExpandPhraseTokensWithin(message, maxMessage_);
    }
    return true;
}

void ServerStreamReader::Receive(std::string_view data)
{
    const char terminator = MessageTerminator.front();

    // Only whole messages go into the buffer; the tail after the last terminator waits for more data.
    // Only the new bytes are searched, so a message arriving in many small pieces costs linear time.
    const std::size_t lastTerminator = data.rfind(terminator);
    if (lastTerminator == std::string_view::npos) {
        pendingInput_.append(data);
    } else {
        receiveBuffer_.erase(0, consumed_);
        consumed_ = 0;
        receiveBuffer_.append(pendingInput_);
        receiveBuffer_.append(data.substr(0, lastTerminator + 1));
        pendingInput_.assign(data.substr(lastTerminator + 1));
    }

    if (pendingInput_.size() > maxMessage_) {
        Overflowed();
        return;
    }

    // The position is searched again after every message: a handler may pump, and a nested call may
    // have handled or appended messages meanwhile.
    for (std::size_t end = receiveBuffer_.find(terminator, consumed_); end != std::string::npos;
         end = receiveBuffer_.find(terminator, consumed_)) {
        if (end - consumed_ > maxMessage_) {
            Overflowed();
            return;
        }
        std::string message = receiveBuffer_.substr(consumed_, end - consumed_);
        if (!ToPlainMessage(message)) {
            Overflowed();
            return;
        }
        consumed_ = end + 1;
        if (consumed_ == receiveBuffer_.size()) {
            receiveBuffer_.clear();
            consumed_ = 0;
        }
        if (!message.empty())
            deliver_(message);
        if (pump_)
            pump_();
    }
}

namespace {

std::function<void(const std::string&)>& messageSink()
{
    static std::function<void(const std::string&)> sink;
    return sink;
}

// A hook installed by a higher layer or a test is gone at a fresh start.
VELMORA_STATE_RESET(modClientDataHandlingSink, platform::ResetStage::Values, [] {
    messageSink() = {};
});

} // namespace

void SetServerMessageSink(std::function<void(const std::string& message)> sink)
{
    messageSink() = std::move(sink);
}

ServerStreamReader& IncomingStream()
{
    static ServerStreamReader reader(
        [](const std::string& message) {
            if (const auto& sink = messageSink())
                sink(message);
        },
        // A chunk's messages follow each other within microseconds; the window system is asked for new
        // events between them at most once a millisecond.
        [] { platform::DoEventsAtMostEvery(1000); },
        [] {
            GameConnection().LoseConnection("The server sent a message that is too long. The connection was closed.");
        });
    return reader;
}

// A fresh start holds no part of a message.
VELMORA_STATE_RESET(modClientDataHandlingStream, platform::ResetStage::Connections, [] { IncomingStream().Clear(); });

void ReadServerStream(std::int32_t /*bytesTotal*/)
{
    // Everything the socket holds is taken: more may have arrived since the event was raised, and
    // taking it now keeps the order.
    IncomingStream().Receive(GameConnection().Socket().GetData());
}

void ClearReceiveBuffers()
{
    IncomingStream().Clear();
}

} // namespace velmora
