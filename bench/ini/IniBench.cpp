// Settings-file costs at log-in size: the record caches hold thousands of keys that are read one by one,
// and a map save writes about a thousand keys. Read the figures as ratios within one run: reading all
// 3,500 keys should cost a small multiple of ReadWholeFile (one read of the same file from disk), and
// Write1000Keys/batched:1 a small multiple of one write-through; written through, every write replaces
// the whole file, which the file system may flush (about a millisecond each on ext4).
#include "platform/sys/Ini.h"
#include "platform/sys/Paths.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using velmora::platform::Ini;

namespace {

constexpr int keyCount = 3500;
constexpr int writeCount = 1000;

// A temporary folder holding a 3,500-key file shaped like a record cache.
struct Fixture {
    fs::path folder;
    fs::path file;
    std::string content;
    std::vector<std::string> keys;

    Fixture()
    {
        std::string pattern = (fs::temp_directory_path() / "velmora-bench-XXXXXX").native();
        folder = ::mkdtemp(pattern.data());
        file = folder / "miscdata2.ini";
        content = "[DATA]\r\n";
        for (int i = 1; i <= keyCount; ++i) {
            keys.push_back(std::string(1, 'N').append(std::to_string(i)));
            content.append(keys.back()).append(1, '=').append(60, static_cast<char>('a' + i % 26)).append("\xFE\r\n");
        }
        reset();
    }
    ~Fixture() { fs::remove_all(folder); }

    void reset() const
    {
        velmora::platform::writeFileAtomic(file, content);
        Ini::clearCache();
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void ReadWholeFile(benchmark::State& state)
{
    auto& f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(velmora::platform::readFile(f.file));
}

void Read3500KeysWarm(benchmark::State& state)
{
    auto& f = fixture();
    f.reset();
    Ini::getString(f.file, "DATA", "N1");
    for (auto _ : state)
        for (const auto& key : f.keys)
            benchmark::DoNotOptimize(Ini::getString(f.file, "DATA", key));
    state.SetItemsProcessed(state.iterations() * keyCount);
}

void Read3500KeysCold(benchmark::State& state)
{
    auto& f = fixture();
    for (auto _ : state) {
        Ini::clearCache(); // the first read parses the file
        for (const auto& key : f.keys)
            benchmark::DoNotOptimize(Ini::getString(f.file, "DATA", key));
    }
    state.SetItemsProcessed(state.iterations() * keyCount);
}

// 1,000 writes, half replacing existing keys in place, half adding new ones at the end of the section;
// each written through (state.range(0) == 0) or all in one batch.
void Write1000Keys(benchmark::State& state)
{
    auto& f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
        std::optional<Ini::Batch> batch;
        if (state.range(0))
            batch.emplace();
        for (int i = 0; i < writeCount; ++i) {
            const std::string key = i % 2 ? f.keys[static_cast<std::size_t>(i)] : "New" + std::to_string(i);
            Ini::putString(f.file, "DATA", key, "value " + std::to_string(i));
        }
    }
    state.SetItemsProcessed(state.iterations() * writeCount);
}

} // namespace

BENCHMARK(ReadWholeFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(Read3500KeysWarm)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(Read3500KeysCold)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(Write1000Keys)->ArgName("batched")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
