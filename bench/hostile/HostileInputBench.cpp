// What a server can send to make the client slow or large.
//
// Masking: one chat line of a megabyte made of case variants of listed words ("sHiT", "ShIt", ...). It must
// stay linear in the text: the 1 MiB line well under 50 ms, the cost per byte the same at 64 KiB and at
// 1 MiB. The reference is one lower-casing pass over the same bytes.
//
// Archive names: an archive of 12,000 names of 4,000 bytes in 2,000 one-letter folders each, then one
// name over the path limit. The heap it takes while its names are read, before the refusal, is printed
// against the size of the archive's central directory (the names themselves).
#include "bench/MedianReporter.h"
#include "client/core/modChatFilters.h"
#include "platform/archive/ZipExtract.h"
#include "platform/sys/Cp1252.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <string>
#include <zip.h>

using namespace velmora;

namespace {

constexpr std::int64_t kSizes[] = {65536, 1048576};

// Every spelling of a few listed words in turn, so each copy found is a new spelling.
std::string hostileLine(std::size_t size)
{
    std::string line;
    line.reserve(size);
    const std::string words[] = {"shit", "fuck", "bitch", "ass", "motherfucker"};
    for (unsigned n = 0; line.size() < size; ++n) {
        std::string w = words[n % 5];
        for (std::size_t i = 0; i < w.size(); ++i)
            if ((n >> i) & 1u)
                w[i] = platform::asciiUpper(w[i]);
        line += w;
    }
    line.resize(size);
    return line;
}

void MaskHostileLine(benchmark::State& state)
{
    const std::string line = hostileLine(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(MaskChatWords(line));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void LowerCaseLine(benchmark::State& state)
{
    const std::string line = hostileLine(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::asciiLower(line));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

std::string deepName(std::size_t length, int n)
{
    std::string name;
    while (name.size() + 2 < length - 8)
        name += "a/";
    return name + "f" + std::to_string(n);
}

// Writes the hostile archive; the bytes of all its names.
std::size_t writeDeepArchive(const std::filesystem::path& file, int count)
{
    int error = 0;
    zip_t* za = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    std::size_t names = 0;
    for (int n = 0; n <= count; ++n) {
        const std::string name = n < count ? deepName(4000, n) : deepName(5000, n); // the last one too long
        zip_source_t* src = zip_source_buffer(za, "x", 1, 0);
        zip_file_add(za, name.c_str(), src, ZIP_FL_ENC_RAW);
        names += name.size();
    }
    zip_close(za);
    return names;
}

void archiveNameMemory()
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "velmora-bench-archive";
    std::filesystem::create_directories(folder / "target");
    const std::filesystem::path zip = folder / "deep.zip";
    const std::size_t names = writeDeepArchive(zip, 12000);
    const std::size_t before = mallinfo2().uordblks;
    std::size_t peak = before;
    velmora::platform::archive::ExtractOptions options;
    options.selected = [&](std::size_t, std::string_view) {
        peak = std::max(peak, static_cast<std::size_t>(mallinfo2().uordblks));
        return true;
    };
    const auto result = velmora::platform::archive::extractArchives({zip}, folder / "target", options);
    std::printf("archive of %.1f MB (names %.1f MB): %s; heap while reading its names %.1f MB, %.2f x the names\n",
                double(std::filesystem::file_size(zip)) / 1e6, double(names) / 1e6, result.ok ? "ACCEPTED" : "refused",
                double(peak - before) / 1e6, double(peak - before) / double(names));
    std::filesystem::remove_all(folder);
}

} // namespace

int main(int argc, char** argv)
{
    for (auto [name, function] :
         {std::pair{"MaskHostileLine", &MaskHostileLine}, std::pair{"LowerCaseLine", &LowerCaseLine}}) {
        auto* b = benchmark::RegisterBenchmark(name, function);
        for (std::int64_t size : kSizes)
            b->Arg(size);
        b->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
    }
    auto m = bench::runAndCollectMedians(argc, argv); // microseconds
    std::printf("\n");
    for (std::int64_t size : kSizes) {
        const std::string arg = std::to_string(size);
        bench::printRatio(m, "MaskHostileLine/" + arg, "LowerCaseLine/" + arg);
    }
    if (m.count("MaskHostileLine/1048576"))
        std::printf("masking the hostile 1 MiB line: %.1f ms (goal: under 50 ms)\n",
                    m["MaskHostileLine/1048576"] / 1000);
    if (m.count("MaskHostileLine/65536") && m.count("MaskHostileLine/1048576"))
        std::printf("ratio of the cost per byte, 1 MiB / 64 KiB = %.2f (1.0 = linear)\n",
                    (m["MaskHostileLine/1048576"] / 1048576) / (m["MaskHostileLine/65536"] / 65536));
    archiveNameMemory();
    return 0;
}
