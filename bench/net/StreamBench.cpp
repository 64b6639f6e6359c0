// The incoming stream's costs.
//
// - ExpandPhrases/<bytes>: a "#" message of that size, half tokens and half text, expanded. The cost must
//   grow with the size and no faster: the summary prints the time per byte of the largest message over
//   that of the smallest (1.0 is linear; a pass per index over the whole text would give about 16), and
//   each size against CopyMessage, a plain copy of as many bytes.
// - StreamMix: framing and dispatch of a chunk of 10,000 messages shaped like a busy game session (steps,
//   turns, vitals, chat, stock-phrase lines, now and then an enciphered one), without pumping in between.
//   They run against a session as the game has it when they come: the application on the offscreen
//   platform, a player table holding every player number the mix names, a map, the game window loaded (and
//   hidden), so every message is applied. The summary prints messages applied per second and the share
//   dropped or ignored by the dispatchers, which must be 0. The chat boxes keep the lines of a chunk waiting;
//   StreamMixShownChat also writes the selected tab's waiting lines into its document after each chunk, as
//   the event loop does for the shown box once per turn (a chunk is about 1/100 s of the mix at the goal of
//   1,000,000 messages a second, so this is more often than once a frame).
// Runs from a plain shell; the program folder is a temporary one (chat logs would land there).
#include "bench/MedianReporter.h"
#include "client/codec/modEncryption.h"
#include "client/core/LayerHooks.h"
#include "client/incoming/RouteTable.h"
#include "client/net/modClientDataHandling.h"
#include "client/net/modClientTCP.h"
#include "client/net/modStockPhrases.h"
#include "client/records/GameSession.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modOptions.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Form.h"
#include "platform/ui/RichTextBox.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

using namespace velmora;

namespace {

constexpr std::int64_t kSizes[] = {64 * 1024, 256 * 1024, 1024 * 1024};
constexpr int kMixMessages = 10000;
constexpr std::int32_t kMixPlayers = 12; // the highest player number the mix names

// A stock-phrase message body of about `bytes` bytes: tokens of every length, text between them.
std::string phraseText(std::int64_t bytes)
{
    std::string text;
    for (int n = 0; static_cast<std::int64_t>(text.size()) < bytes; ++n)
        text.append(PhraseTokenOpen).append(std::to_string(n % 80)).append(PhraseTokenClose).append(" a few words ");
    text.resize(static_cast<std::size_t>(bytes));
    return text;
}

void ExpandPhrases(benchmark::State& state)
{
    const std::string message = phraseText(state.range(0));
    for (auto _ : state) {
        std::string text = message;
        benchmark::DoNotOptimize(ExpandPhraseTokensWithin(text, std::string::npos));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}

void CopyMessage(benchmark::State& state)
{
    const std::string message = phraseText(state.range(0));
    for (auto _ : state) {
        std::string text = message;
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

std::string framed(const std::vector<std::string>& fields)
{
    std::string message;
    for (const auto& field : fields)
        message.append(field).append(FieldSeparator);
    return message.append(MessageTerminator);
}

// One chunk of the mix, as it would come off the socket.
std::string messageMix()
{
    const std::string phrased = std::string("#").append(framed(
        {"v", std::string(PhraseTokenOpen).append("16").append(PhraseTokenClose).append(" a Sword"), "14", "1"}));
    const std::string enciphered = std::string("*")
                                       .append(BlockEncryptHex(framed({"a", "3", "120"}).substr(0, 8), CipherKey()))
                                       .append(MessageTerminator);
    const std::string kinds[] = {
        framed({"i", "12", "7", "5", "1", "1"}), // a player steps (number, x, y, direction, walking)
        framed({"j", "4", "8", "9", "2", "0"}),  // a map NPC steps (slot, x, y, direction, mode)
        framed({"k", "12", "3"}),                // a player turns
        framed({"a", "12", "118"}),              // hit points
        framed({"b", "12", "40"}),               // mana
        framed({"2q", "4", "33"}),               // an NPC's hit points
        framed({"v", "Bob: anyone up for a duel?", "15", "1"}), // a chat line (text, colour, channel)
        phrased,
        framed({"0a", "5", "3", "1", "7", "9", "6"}), // a map item slot (slot, item, value, extra, x, y)
    };
    // The server enciphers only a few replies: one message in a hundred here.
    std::string chunk;
    for (int n = 0; n < kMixMessages; ++n)
        chunk += n % 100 == 99 ? enciphered : kinds[n % std::size(kinds)];
    return chunk;
}

void StreamMix(benchmark::State& state)
{
    const std::string chunk = messageMix();
    ServerStreamReader reader([](const std::string& message) { DispatchServerMessage(message); }, {}, {});
    for (auto _ : state)
        reader.Receive(chunk);
    state.SetItemsProcessed(state.iterations() * kMixMessages);
}

void StreamMixShownChat(benchmark::State& state)
{
    const std::string chunk = messageMix();
    ServerStreamReader reader([](const std::string& message) { DispatchServerMessage(message); }, {}, {});
    platform::RichTextBox& shown = *platform::forms::get<frmMainVelmora>().txtChat[CurrentChatTab];
    for (auto _ : state) {
        reader.Receive(chunk);
        shown.flush();
    }
    state.SetItemsProcessed(state.iterations() * kMixMessages);
}

// The session the mix's messages apply to: the own player 1 and the others up to the highest number the
// mix names on one map, and the game window loaded but not shown.
void enterSession()
{
    InstallLayerHooks();
    SetupConnection();
    InitPhraseTable();
    CreatePlayerTable(kMixPlayers, PlayerTableCap);
    MyIndex = 1;
    CurrentMap = MapRecord{};
    CurrentMapExtra = MapExtraRecord{};
    for (std::int32_t n = 1; n <= kMixPlayers; ++n) {
        AssignPlayerName(n, "Player" + std::to_string(n));
        Players[n].Map = 7;
        Players[n].MaxHP = 200;
        Players[n].MaxMP = 100;
    }
    InGame = true;
    platform::forms::get<frmMainVelmora>().hide();
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "bench_stream: no temporary folder\n");
        return 1;
    }
    setenv("VELMORA_HOME", home.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    platform::ManualClock clock(1'000'000);
    enterSession();
    for (auto [name, function] : {std::pair{"ExpandPhrases", &ExpandPhrases}, std::pair{"CopyMessage", &CopyMessage}}) {
        auto* b = benchmark::RegisterBenchmark(name, function);
        for (std::int64_t size : kSizes)
            b->Arg(size);
        b->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
    }
    for (auto [name, function] :
         {std::pair{"StreamMix", &StreamMix}, std::pair{"StreamMixShownChat", &StreamMixShownChat}})
        benchmark::RegisterBenchmark(name, function)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

    auto m = bench::runAndCollectMedians(argc, argv); // microseconds
    auto perByte = [&](std::int64_t size) { return m["ExpandPhrases/" + std::to_string(size)] / double(size); };
    std::printf("\n");
    for (std::int64_t size : kSizes) {
        const std::string arg = std::to_string(size);
        if (m.count("ExpandPhrases/" + arg) && m["CopyMessage/" + arg] > 0)
            std::printf("ratio ExpandPhrases / CopyMessage at %7lld bytes = %.1f\n", static_cast<long long>(size),
                        m["ExpandPhrases/" + arg] / m["CopyMessage/" + arg]);
    }
    if (m.count("ExpandPhrases/65536") && m.count("ExpandPhrases/1048576"))
        std::printf("ratio of the cost per byte, 1 MiB / 64 KB = %.2f (1.0 = linear)\n",
                    perByte(1048576) / perByte(65536));
    const ServerMessageCounts counts = CountedServerMessages();
    const std::uint64_t all = counts.applied + counts.dropped + counts.ignored;
    if (m.count("StreamMix") && m["StreamMix"] > 0 && all > 0) {
        const double applied = double(counts.applied) / double(all);
        std::printf("stream mix: %.0f messages applied per second (framing and dispatch, no pumping)\n",
                    applied * kMixMessages / (m["StreamMix"] * 1e-6));
        if (m.count("StreamMixShownChat") && m["StreamMixShownChat"] > 0)
            std::printf("stream mix: %.0f messages applied per second with the shown chat tab written per chunk\n",
                        applied * kMixMessages / (m["StreamMixShownChat"] * 1e-6));
        std::printf("stream mix: %llu messages, %llu dropped, %llu ignored (share not applied %.4f)\n",
                    static_cast<unsigned long long>(all), static_cast<unsigned long long>(counts.dropped),
                    static_cast<unsigned long long>(counts.ignored), 1.0 - applied);
    }
    platform::forms::destroyAll();
    return counts.dropped + counts.ignored == 0 ? 0 : 1;
}
