#pragma once
// Building and reading the game protocol's messages in tests: an identifier and fields, each
// followed by the field separator 0xFE, the whole closed by the terminator 0xED. The same form is
// used in both directions, so these serve for what the fake server sends and for what a test
// expects the client to send.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace velmora::test {

inline constexpr char kFieldSeparator = '\xFE';
inline constexpr char kMessageTerminator = '\xED';

// One message as it appeared in the stream: `body` is everything before the terminator; `id` and
// `fields` are the pieces between separators (the empty piece after the last separator dropped). The fake
// server reads an enciphered message ("*" and hexadecimal) as its plain text and marks it `enciphered`.
struct ProtocolMessage {
    std::string body;
    std::string id;
    std::vector<std::string> fields;
    bool enciphered = false;

    bool operator==(const ProtocolMessage&) const = default;
};

// id 0xFE field 0xFE ... 0xED. Fields are bytes as they go on the wire (Windows-1252 text).
std::string buildMessage(std::string_view id, const std::vector<std::string>& fields = {});

// A field as the system writes numbers: integers in decimal, texts unchanged.
inline std::string field(std::string_view text)
{
    return std::string(text);
}
inline std::string field(const char* text)
{
    return std::string(text);
}
template <std::integral T>
requires(!std::same_as<T, char> && !std::same_as<T, bool>) std::string field(T value)
{
    return std::to_string(value);
}

// msg("2a", 5, "Bob", 3) == buildMessage("2a", {"5", "Bob", "3"}).
template <typename... Fields> std::string msg(std::string_view id, const Fields&... fields)
{
    return buildMessage(id, {field(fields)...});
}

// Splits one message body (without its terminator) into identifier and fields.
ProtocolMessage parseMessageBody(std::string_view body);

// Cuts a stream into messages; bytes after the last terminator are left in `rest` when given.
std::vector<ProtocolMessage> parseMessages(std::string_view stream, std::string* rest = nullptr);

// Collects a stream that arrives in pieces and hands out complete messages in order.
class MessageStream {
public:
    void feed(std::string_view bytes) { buffer_.append(bytes); }
    std::optional<ProtocolMessage> next();
    // Bytes not yet handed out (an incomplete message, or messages not taken yet).
    const std::string& pending() const { return buffer_; }
    void clear() { buffer_.clear(); }

private:
    std::string buffer_;
};

// Printable form of protocol bytes for failure messages: 0xFE as "<FE>", 0xED as "<ED>", other
// bytes outside 32..126 as "\xNN". Beyond maxBytes only the head and the tail are shown.
std::string describeBytes(std::string_view bytes, std::size_t maxBytes = 400);

} // namespace velmora::test
