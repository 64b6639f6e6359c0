/*
 * Puts messages into wire form and takes them apart again. buildMessage writes them, and
 * parseMessageBody splits one body on its separators. MessageStream buffers bytes and gives out
 * one parsed message for each terminator it finds; parseMessages runs one over a whole stream.
 * describeBytes renders bytes for failure output.
 */
#include "tests/support/ProtocolMessages.h"

#include <cstdio>

namespace velmora::test {

// For example, buildMessage("t") gives "t" 0xFE 0xED, which parseMessageBody reads back as id "t"
// with no fields.
std::string buildMessage(std::string_view id, const std::vector<std::string>& fields)
{
    std::string message(id);
    message += kFieldSeparator;
    for (const std::string& f : fields) {
        message += f;
        message += kFieldSeparator;
    }
    message += kMessageTerminator;
    return message;
}

ProtocolMessage parseMessageBody(std::string_view body)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = body.find(kFieldSeparator, start);
        if (end == std::string_view::npos) {
            // Every field is followed by a separator, so a well-formed body leaves an empty piece.
            if (start < body.size())
                pieces.emplace_back(body.substr(start));
            break;
        }
        // Empty fields between two separators are kept as empty strings, so field positions
        // survive.
        pieces.emplace_back(body.substr(start, end - start));
        start = end + 1;
    }
    ProtocolMessage message;
    message.body = std::string(body);
    // An empty body yields no pieces, so id and fields stay empty.
    if (!pieces.empty()) {
        message.id = pieces.front();
        message.fields.assign(pieces.begin() + 1, pieces.end());
    }
    return message;
}

std::vector<ProtocolMessage> parseMessages(std::string_view stream, std::string* rest)
{
    MessageStream reader;
    reader.feed(stream);
    std::vector<ProtocolMessage> messages;
    while (auto message = reader.next())
        messages.push_back(std::move(*message));
    if (rest)
        *rest = reader.pending();
    return messages;
}

std::optional<ProtocolMessage> MessageStream::next()
{
    // The first terminator ends the message, so a field cannot hold 0xED.
    const std::size_t end = buffer_.find(kMessageTerminator);
    if (end == std::string::npos)
        return std::nullopt;
    ProtocolMessage message = parseMessageBody(std::string_view(buffer_).substr(0, end));
    // The terminator is erased too, so the next call starts at the following message.
    buffer_.erase(0, end + 1);
    return message;
}

std::string describeBytes(std::string_view bytes, std::size_t maxBytes)
{
    if (bytes.size() > maxBytes) {
        const std::size_t half = maxBytes / 2;
        // Example: 1000 bytes with maxBytes 400 show the first 200, the note "1000 bytes in all",
        // then the last 200. Each half is called with maxBytes equal to its own length, so it does
        // not cut again.
        return describeBytes(bytes.substr(0, half), half) + "[... " + std::to_string(bytes.size()) +
               " bytes in all ...]" + describeBytes(bytes.substr(bytes.size() - half), half);
    }
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == kFieldSeparator) {
            text += "<FE>";
        } else if (c == kMessageTerminator) {
            text += "<ED>";
        } else if (byte >= 32 && byte < 127) {
            text += c;
        } else {
            // Eight bytes hold the four characters of "\xNN" and the terminating null.
            char hex[8];
            std::snprintf(hex, sizeof(hex), "\\x%02X", byte);
            text += hex;
        }
    }
    return text;
}

} // namespace velmora::test
