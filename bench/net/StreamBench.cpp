// The incoming stream's costs.
//
// - ExpandPhrases/<bytes>: a "#" message of that size, half tokens and half text, expanded. The cost must
//   grow with the size and no faster: the summary prints the time per byte of the largest message over
//   that of the smallest (1.0 is linear; a pass per index over the whole text would give about 16), and
//   each size against CopyMessage, a plain copy of as many bytes.
// - StreamMix: framing and dispatch of a chunk of 10,000 messages shaped like a busy game session (steps,
//   turns, vitals, chat, stock-phrase lines, now and then an enciphered one), without pumping in between.
//   The summary prints messages per second.
#include "bench/MedianReporter.h"
#include "client/codec/modEncryption.h"
#include "client/incoming/RouteTable.h"
#include "client/net/modClientDataHandling.h"
#include "client/net/modClientTCP.h"
#include "client/net/modStockPhrases.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace velmora;

namespace {

constexpr std::int64_t kSizes[] = {64 * 1024, 256 * 1024, 1024 * 1024};
constexpr int kMixMessages = 10000;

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
    const std::string phrased = std::string("#").append(
        framed({"v", std::string(PhraseTokenOpen).append("16").append(PhraseTokenClose).append(" a Sword"), "14"}));
    const std::string enciphered = std::string("*")
                                       .append(BlockEncryptHex(framed({"a", "3", "120"}).substr(0, 8), CipherKey()))
                                       .append(MessageTerminator);
    const std::string kinds[] = {
        framed({"i", "12", "7", "5", "1"}),     // a player steps
        framed({"j", "4", "8", "9", "2", "0"}), // a map NPC steps
        framed({"k", "12", "3"}),               // a player turns
        framed({"a", "12", "118"}),             // hit points
        framed({"b", "12", "40"}),              // mana
        framed({"2q", "4", "33"}),              // an NPC's hit points
        framed({"v", "Bob: anyone up for a duel?", "15"}),
        phrased,
        framed({"0a", "5", "3", "1", "7", "9"}), // a map item slot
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

} // namespace

int main(int argc, char** argv)
{
    SetupConnection();
    InitPhraseTable();
    for (auto [name, function] : {std::pair{"ExpandPhrases", &ExpandPhrases}, std::pair{"CopyMessage", &CopyMessage}}) {
        auto* b = benchmark::RegisterBenchmark(name, function);
        for (std::int64_t size : kSizes)
            b->Arg(size);
        b->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("StreamMix", &StreamMix)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);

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
    if (m.count("StreamMix") && m["StreamMix"] > 0)
        std::printf("stream mix: %.0f messages per second (framing and dispatch, no pumping)\n",
                    kMixMessages / (m["StreamMix"] * 1e-6));
    return 0;
}
