#include "client/records/RecordCaches.h"

#include "client/codec/IncomingFields.h"
#include "client/codec/ProtocolBytes.h"
#include "client/codec/modEncryption.h"
#include "client/records/ContentRecords.h"
#include "client/records/modINI.h"
#include "platform/sys/Ini.h"
#include "platform/sys/Paths.h"
#include "platform/sys/StateReset.h"
#include "platform/ui/DoEvents.h"
#include "platform/ui/ProgressBar.h"

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {
namespace {

// Appends fields, each followed by the field separator.
class LineWriter {
public:
    LineWriter& operator<<(std::string_view text)
    {
        line_ += text;
        line_ += FieldSeparatorByte;
        return *this;
    }
    LineWriter& operator<<(std::int64_t number) { return *this << std::string_view(std::to_string(number)); }
    std::string take() { return std::move(line_); }

private:
    std::string line_;
};

std::function<platform::ProgressBar*()>& loadingBarSource()
{
    static std::function<platform::ProgressBar*()> source;
    return source;
}

// A hook installed by a higher layer or a test is gone at a fresh start.
VELMORA_STATE_RESET(recordCachesBar, platform::ResetStage::Values, [] {
    loadingBarSource() = {};
});

// The loading bar that follows the caches, while its window is there.
platform::ProgressBar* loginProgress()
{
    const auto& source = loadingBarSource();
    return source ? source() : nullptr;
}

// Runs `step` for 1..count with the loading bar following, letting window events run after each entry.
void withProgress(std::int32_t count, const std::function<void(std::int32_t)>& step)
{
    if (auto* bar = loginProgress()) {
        bar->setMin(0);
        bar->setMax(count);
        bar->setValue(0);
        bar->show();
    }
    for (std::int32_t k = 1; k <= count; ++k) {
        step(k);
        if (auto* bar = loginProgress())
            bar->setValue(bar->Value() + 1);
        platform::DoEvents();
    }
    if (auto* bar = loginProgress()) {
        bar->setValue(bar->Max());
        bar->hide();
    }
}

struct CacheKind {
    const char* file;
    std::int32_t count;
    std::size_t fields;
    std::string (*line)(std::int32_t);
    // Reads fields 1.. into a copy of the record and assigns it; a field that does not convert or fit throws
    // before anything is assigned.
    void (*store)(std::int32_t, const IncomingFields&);
};

std::string entryKey(std::int32_t k)
{
    return "N" + std::to_string(k);
}

void saveRecord(const CacheKind& kind, std::int32_t k)
{
    std::string line = kind.line(k);
    PutIniString(platform::programPath(kind.file), "DATA", entryKey(k), ScrambleText(line));
}

void saveAll(const CacheKind& kind)
{
    // Every entry's line first, then one look at the file and one write: finding the file (without regard to
    // case, before it exists) for each of thousands of entries took longer than the rest of the save.
    std::vector<std::pair<std::string, std::string>> entries;
    entries.reserve(static_cast<std::size_t>(kind.count));
    withProgress(kind.count, [&](std::int32_t k) {
        std::string line = kind.line(k);
        entries.emplace_back(entryKey(k), ScrambleText(line));
    });
    const std::vector<std::pair<std::string_view, std::string_view>> pairs(entries.begin(), entries.end());
    platform::Ini::putStrings(platform::programPath(kind.file), "DATA", pairs);
}

// The record number an entry's key names ("N<k>" in any case, k in 1..count without leading zeros, as the
// key-by-key read "N" + k finds it), or 0.
std::int32_t entryNumber(std::string_view lowerKey, std::int32_t count)
{
    if (lowerKey.size() < 2 || lowerKey.size() > 11 || lowerKey.front() != 'n' || lowerKey[1] == '0')
        return 0;
    std::int64_t k = 0;
    for (char c : lowerKey.substr(1)) {
        if (c < '0' || c > '9')
            return 0;
        k = k * 10 + (c - '0');
    }
    return k <= count ? static_cast<std::int32_t>(k) : 0;
}

void loadEntry(const CacheKind& kind, std::int32_t k, std::string& value)
{
    if (value.empty())
        return;
    std::string line;
    try {
        line = UnscrambleText(value);
    } catch (const ScrambleFormatError&) {
        return;
    }
    // The line has the fields of a message: each followed by the separator, so one more, empty piece ends it.
    const std::vector<std::string> pieces = SplitFields(line);
    if (pieces.size() < kind.fields + 1)
        return;
    const IncomingFields reader(pieces);
    try {
        if (reader.strictInt16(0) != k)
            return;
        kind.store(k, reader);
    } catch (const MessageFieldError&) {
        // A damaged entry: the record stays as the clear left it.
    }
}

void loadAll(const CacheKind& kind)
{
    // The file is looked at once for the whole table, not once per entry.
    std::vector<std::string> values(static_cast<std::size_t>(kind.count) + 1);
    for (auto& [key, value] : platform::Ini::getSection(platform::programPath(kind.file), "DATA"))
        if (const std::int32_t k = entryNumber(key, kind.count))
            values[static_cast<std::size_t>(k)] = std::move(value);
    withProgress(kind.count, [&](std::int32_t k) { loadEntry(kind, k, values[static_cast<std::size_t>(k)]); });
}

void ensure(const CacheKind& kind)
{
    if (!platform::programFileExists(kind.file))
        saveAll(kind);
}

const CacheKind npcCache{"data/miscdata1.ini", NpcCount, 6, MiscData1Line, [](std::int32_t k, const IncomingFields& r) {
                             NpcRecord copy = Npcs[k];
                             copy.Revision = r.int32(1);
                             copy.Name = r.text(2);
                             copy.Sprite = r.int16(3);
                             copy.ServerFlag = r.byte(4);
                             copy.AttackSay = r.text(5);
                             Npcs[k] = copy;
                         }};

const CacheKind itemCache{"data/miscdata2.ini", ItemCount, 11, MiscData2Line,
                          [](std::int32_t k, const IncomingFields& r) {
                              ItemRecord copy = Items[k];
                              copy.Revision = r.int32(1);
                              copy.Name = r.text(2);
                              copy.Pic = r.int16(3);
                              copy.Type = r.int16(4);
                              copy.CarryOne = r.byte(5);
                              copy.Data1 = r.int32(6);
                              copy.Data2 = r.int32(7);
                              copy.Data3 = r.int32(8);
                              copy.DataText = r.text(9);
                              copy.GuildReq = r.int16(10);
                              Items[k] = copy;
                          }};

const CacheKind shopCache{"data/miscdata3.ini", ShopCount, 5, MiscData3Line,
                          [](std::int32_t k, const IncomingFields& r) {
                              ShopRecord copy = Shops[k];
                              copy.Revision = r.int32(1);
                              copy.Name = r.text(2);
                              copy.JoinSay = r.text(3);
                              copy.LeaveSay = r.text(4);
                              Shops[k] = copy;
                          }};

} // namespace

std::string MiscData1Line(std::int32_t k)
{
    const NpcRecord& n = Npcs[k];
    return (LineWriter() << k << n.Revision << n.Name.trimmed() << n.Sprite << n.ServerFlag << n.AttackSay.trimmed())
        .take();
}

std::string MiscData2Line(std::int32_t k)
{
    const ItemRecord& i = Items[k];
    return (LineWriter() << k << i.Revision << i.Name.trimmed() << i.Pic << i.Type << i.CarryOne << i.Data1 << i.Data2
                         << i.Data3 << std::string_view(trimBlanks(i.DataText)) << i.GuildReq)
        .take();
}

std::string MiscData3Line(std::int32_t k)
{
    const ShopRecord& s = Shops[k];
    return (LineWriter() << k << s.Revision << s.Name.trimmed() << s.JoinSay.trimmed() << s.LeaveSay.trimmed()).take();
}

void EnsureMiscData1()
{
    ensure(npcCache);
}
void EnsureMiscData2()
{
    ensure(itemCache);
}
void EnsureMiscData3()
{
    ensure(shopCache);
}
void SaveMiscData1()
{
    saveAll(npcCache);
}
void SaveMiscData2()
{
    saveAll(itemCache);
}
void SaveMiscData3()
{
    saveAll(shopCache);
}
void SaveMiscData1Record(std::int32_t k)
{
    saveRecord(npcCache, k);
}
void SaveMiscData2Record(std::int32_t k)
{
    saveRecord(itemCache, k);
}
void SaveMiscData3Record(std::int32_t k)
{
    saveRecord(shopCache, k);
}
void LoadMiscData1()
{
    loadAll(npcCache);
}
void LoadMiscData2()
{
    loadAll(itemCache);
}
void LoadMiscData3()
{
    loadAll(shopCache);
}

void SetCacheLoadingBarSource(std::function<platform::ProgressBar*()> source)
{
    loadingBarSource() = std::move(source);
}

} // namespace velmora
