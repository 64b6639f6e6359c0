// Feeds hostile bytes to the incoming stream reader and the dispatchers.
//
// The first byte chooses the chunk size and whether the reader runs with the game's message maximum or
// a tiny one (so overflows happen); the rest arrives in chunks. Every other chunk is delivered from
// inside the pump after a message, as data arriving while a handler pumps would be, so nested reads
// are exercised too. Every plain message is dispatched and its fields are read with every conversion.
#include "client/codec/IncomingFields.h"
#include "client/incoming/RouteTable.h"
#include "client/net/modClientDataHandling.h"
#include "client/net/modClientTCP.h"
#include "client/net/modStockPhrases.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/ui/MsgBox.h"

#include <QApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace velmora;

namespace {

void readEveryWay(const std::string& message)
{
    const std::vector<std::string> fields = SplitFields(message);
    const IncomingFields f(fields);
    for (std::size_t i = 0; i <= fields.size(); ++i) {
        auto attempt = [](auto read) {
            try {
                read();
            } catch (const MessageFieldError&) {
            }
        };
        attempt([&] { (void)f.trimmed(i); });
        attempt([&] { (void)f.int32(i); });
        attempt([&] { (void)f.int16(i); });
        attempt([&] { (void)f.byte(i); });
        attempt([&] { (void)f.number(i); });
        attempt([&] { (void)f.index(i, 1, 100); });
        attempt([&] { (void)f.strictInt32(i); });
        attempt([&] { (void)f.strictByte(i); });
        attempt([&] { (void)f.strictNumber(i); });
    }
}

// Handlers may ask the person something; nobody is there, so every box is declined at once.
class DeclineEveryBox : public platform::DialogHandler {
public:
    platform::DialogAnswer answer(const platform::DialogRequest&) override { return {platform::MsgResult::Cancel, {}}; }
};

} // namespace

// The application lives until the process ends, so the font cache that the start window's handlers make
// Qt load is never released; that is the system font library's memory, not a leak of the code under test.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Handlers write caches and settings: keep them in a program folder of the run's own.
    fuzz::programFolder();
    // Never destroyed: the windows the handlers create outlive any static destruction order.
    static auto* app = new QApplication(*argc, *argv);
    (void)app;
    static DeclineEveryBox decline;
    platform::setDialogHandler(&decline);
    SetupConnection();
    InitPhraseTable();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool initialised = [] {
        // The replay driver has no initialise hook.
        static int argc = 1;
        static char name[] = "fuzz_stream";
        static char* args[] = {name, nullptr};
        static char** argv = args;
        LLVMFuzzerInitialize(&argc, &argv);
        return true;
    }();
    (void)initialised;
    if (size == 0)
        return 0;

    const std::size_t chunkSize = (data[0] & 0x3F) + 1;
    const std::size_t maxMessage = (data[0] & 0x40) ? 48 : kMaxServerMessageLength;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    std::size_t offset = 0;
    auto nextChunk = [&]() -> std::string_view {
        const std::string_view chunk = bytes.substr(offset, chunkSize);
        offset += chunk.size();
        return chunk;
    };
    ServerStreamReader* self = nullptr;
    bool nestedTurn = false;
    ServerStreamReader reader(
        [](const std::string& message) {
            readEveryWay(message);
            DispatchServerMessage(message);
        },
        [&] {
            // Some pumps bring the next chunk, nested inside the running read.
            nestedTurn = !nestedTurn;
            if (nestedTurn && offset < bytes.size())
                self->Receive(nextChunk());
        },
        [] {}, maxMessage);
    self = &reader;
    while (offset < bytes.size())
        reader.Receive(nextChunk());
    return 0;
}
