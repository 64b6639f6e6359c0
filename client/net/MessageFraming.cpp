/*
 * Builds outgoing messages from an identifier and fields, in plain or enciphered form, and keeps
 * the action token state. framedBody refuses any piece holding the separator or the terminator,
 * and both forms wrap its result. The tokens advance ActionTokenCounter before they scramble the
 * seed and the counter.
 */
#include "client/net/MessageFraming.h"

#include "client/codec/modEncryption.h"
#include "platform/sys/Numeric.h"
#include "platform/sys/StateReset.h"

namespace velmora {

std::uint8_t ActionTokenSeed = 0;
std::uint8_t ActionTokenCounter = 0;
VELMORA_STATE_RESET(messageFraming, ActionTokenSeed, ActionTokenCounter);

namespace {

// Identifier and fields, each followed by the separator: the part that the enciphered form enciphers.
template <typename Fields> std::optional<std::string> framedBody(std::string_view identifier, const Fields& fields)
{
    // The identifier is checked like a field, because a separator inside it would split the
    // message just the same.
    if (!IsSendableFieldText(identifier))
        return std::nullopt;
    std::string body(identifier);
    // Every piece, the last field included, is followed by the separator; for example, "vchk" with
    // fields "a" and "b" gives "vchk", 0xFE, "a", 0xFE, "b", 0xFE.
    body += FieldSeparatorByte;
    for (const MessageField& field : fields) {
        if (!IsSendableFieldText(field.text()))
            return std::nullopt;
        body += field.text();
        body += FieldSeparatorByte;
    }
    return body;
}

template <typename Fields> std::optional<std::string> plain(std::string_view identifier, const Fields& fields)
{
    std::optional<std::string> message = framedBody(identifier, fields);
    if (message)
        *message += MessageTerminatorByte;
    return message;
}

template <typename Fields> std::optional<std::string> enciphered(std::string_view identifier, const Fields& fields)
{
    const std::optional<std::string> body = framedBody(identifier, fields);
    if (!body)
        return std::nullopt;
    // The hex text holds only hex digits, so the enciphered part can never contain the separator
    // or the terminator.
    return "*" + BlockEncryptHex(*body, CipherKey()) + MessageTerminatorByte;
}

std::string tokenFromCounter()
{
    // With a seed of 7 and a counter of 3, "7s3" is what gets scrambled.
    std::string text = std::to_string(ActionTokenSeed) + "s" + std::to_string(ActionTokenCounter);
    return ScrambleText(text);
}

void advanceCounter()
{
    // The counter goes 0→1, 253→254 and 254→1; a 255 left by a cast token also goes to 1.
    ActionTokenCounter = ActionTokenCounter < 254 ? ActionTokenCounter + 1 : 1;
}

} // namespace

MessageField::MessageField(double number) : text_(platform::formatNumber(number)) {}

bool IsSendableFieldText(std::string_view text)
{
    return text.find_first_of(std::string_view("\xFE\xED", 2)) == std::string_view::npos;
}

std::optional<std::string> PlainMessage(std::string_view identifier, std::initializer_list<MessageField> fields)
{
    return plain(identifier, fields);
}

std::optional<std::string> PlainMessage(std::string_view identifier, const std::vector<MessageField>& fields)
{
    return plain(identifier, fields);
}

std::optional<std::string> EncipheredMessage(std::string_view identifier, std::initializer_list<MessageField> fields)
{
    return enciphered(identifier, fields);
}

std::optional<std::string> EncipheredMessage(std::string_view identifier, const std::vector<MessageField>& fields)
{
    return enciphered(identifier, fields);
}

std::string MakeActionToken()
{
    advanceCounter();
    return tokenFromCounter();
}

std::string MakeCastActionToken()
{
    advanceCounter();
    // A cast after a counter of 253 advances it to 254 and then to 255, and the next
    // advanceCounter sees 255 and wraps to 1.
    ++ActionTokenCounter; // at most 255: the step above leaves it at 254 or below
    return tokenFromCounter();
}

} // namespace velmora
