// Hostile record caches. The input's lines become the entries N1, N2, ... of one cache file in the
// program folder, which is then loaded into its freshly cleared table. A line is stored as it is, or
// (flag bit 2) is taken as a plain cache line and scrambled first, so the field reader sees any fields.
//
// Input: one flag byte (bits 0-1: NPC, item or shop cache), then up to eight lines.
#include "client/codec/modEncryption.h"
#include "client/records/ContentRecords.h"
#include "client/records/RecordCaches.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/sys/Ini.h"

#include <string>
#include <string_view>

namespace fz = velmora::fuzz;
using namespace velmora;

namespace {

constexpr std::size_t maxEntries = 8;

struct Cache {
    const char* file;
    void (*clearAll)();
    void (*clearOne)(std::int32_t);
    void (*load)();
};
constexpr Cache caches[] = {
    {"miscdata1.ini", ClearNpcRecords, ClearNpcRecord, LoadMiscData1},
    {"miscdata2.ini", ClearItemRecords, ClearItemRecord, LoadMiscData2},
    {"miscdata3.ini", ClearShopRecords, ClearShopRecord, LoadMiscData3},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool tablesCleared = [] {
        for (const Cache& cache : caches)
            cache.clearAll();
        return true;
    }();
    (void)tablesCleared;
    if (size == 0)
        return 0;
    const std::uint8_t flags = data[0];
    const Cache& cache = caches[(flags & 3) % 3];
    const bool scramble = flags & 4;
    std::string_view rest = fz::asText(data + 1, size - 1);

    std::string file = "[DATA]\r\n";
    for (std::size_t k = 1; k <= maxEntries && !rest.empty(); ++k) {
        const std::size_t newline = rest.find('\n');
        std::string line(rest.substr(0, newline));
        rest = newline == std::string_view::npos ? std::string_view() : rest.substr(newline + 1);
        if (scramble) {
            SetScrambleDraw([k](int n) { return int(k % unsigned(n)); });
            line = ScrambleText(line);
            SetScrambleDraw({});
        }
        file += "N" + std::to_string(k) + "=" + line + "\r\n";
    }

    platform::Ini::clearCache(); // the file is rewritten faster than its time stamps change
    fz::writeBytes(fz::programFolder() / "data" / cache.file, file);
    cache.load();
    // An entry fills only the record its key names, so records 1..maxEntries are all the input can have
    // changed: clearing them leaves the table freshly cleared for the next input. What the input made is
    // so released within it, and libFuzzer, seeing as many frees as allocations, skips its leak scan (which
    // costs far more than the input).
    for (std::int32_t k = 1; k <= static_cast<std::int32_t>(maxEntries); ++k)
        cache.clearOne(k);
    platform::Ini::clearCache();
    return 0;
}
