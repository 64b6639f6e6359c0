#pragma once
// How every outgoing message is framed, and the action token that movement, item-use, function-key,
// cast, attack, search and repair requests carry. The senders build their text here and hand it to
// TransmitMessage.
//
// Plain form:      identifier 0xFE field 0xFE field 0xFE ... 0xED
// Enciphered form: "*" BlockEncryptHex(identifier 0xFE field 0xFE ...) 0xED
//
// Nothing is escaped on the wire, so a field holding the separator or the terminator would cut the
// message and let the rest arrive as a message of its own. The builders refuse such a message
// (std::nullopt): the caller sends nothing.
#include "client/codec/ProtocolBytes.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace velmora {

// One field as written on the wire: text as given, whole numbers in decimal ("-" before a negative,
// no padding, no grouping), yes/no as "1"/"0", fractions in the shortest form with ".".
class MessageField {
public:
    MessageField(std::string_view text) : text_(text) {}
    MessageField(const std::string& text) : text_(text) {}
    MessageField(const char* text) : text_(text) {}
    MessageField(bool yes) : text_(yes ? "1" : "0") {}
    template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) MessageField(T number)
        : text_(std::to_string(number))
    {
    }
    MessageField(double number);

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// False when the text holds the separator or the terminator.
bool IsSendableFieldText(std::string_view text);

// The plain message, or nothing when the identifier or a field is not sendable.
std::optional<std::string> PlainMessage(std::string_view identifier, std::initializer_list<MessageField> fields = {});
std::optional<std::string> PlainMessage(std::string_view identifier, const std::vector<MessageField>& fields);

// The enciphered message under CipherKey(), or nothing when the identifier or a field is not sendable.
std::optional<std::string> EncipheredMessage(std::string_view identifier,
                                             std::initializer_list<MessageField> fields = {});
std::optional<std::string> EncipheredMessage(std::string_view identifier, const std::vector<MessageField>& fields);

// Action token state: the session value of the server's "7f" message and the number of the last token.
// Both start at 0; "7f" sets the seed and the counter to 1; nothing else but the token rule changes them.
extern std::uint8_t ActionTokenSeed;
extern std::uint8_t ActionTokenCounter;

// Advances the counter (1, 2, ..., 254, 1, ...) and returns the token: ScrambleText of the seed, "s" and
// the counter in decimal. The counter advances even when the caller then drops the request.
std::string MakeActionToken();
// The cast request's token: the counter advances as above and then once more without the wrap, so it
// may carry 255; the next token of any kind wraps to 1.
std::string MakeCastActionToken();

} // namespace velmora
