#include "client/records/RecordCaches.h"

#include "client/net/modEncryption.h"
#include "client/records/ContentRecords.h"
#include "client/records/modINI.h"
#include "client/ui/menu/frmMainMenu.h"
#include "platform/sys/Ini.h"
#include "platform/sys/Numeric.h"
#include "platform/sys/Paths.h"
#include "platform/ui/DoEvents.h"
#include "platform/ui/Form.h"
#include "platform/ui/ProgressBar.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

constexpr char Separator = '\xFE';

// Appends fields, each followed by the separator.
class LineWriter {
public:
    LineWriter& operator<<(std::string_view text)
    {
        line_ += text;
        line_ += Separator;
        return *this;
    }
    LineWriter& operator<<(std::int64_t number) { return *this << std::string_view(std::to_string(number)); }
    std::string take() { return std::move(line_); }

private:
    std::string line_;
};

// Reads the pieces of one decoded line; every conversion is checked, and one failure spoils the entry.
class LineReader {
public:
    explicit LineReader(std::string_view line)
    {
        std::size_t start = 0;
        for (std::size_t at; (at = line.find(Separator, start)) != std::string_view::npos; start = at + 1)
            pieces_.emplace_back(line.substr(start, at - start));
        // What follows the last separator is not a field.
    }
    std::size_t count() const { return pieces_.size(); }
    bool ok() const { return ok_; }

    std::string text(std::size_t i) const { return i < pieces_.size() ? pieces_[i] : std::string(); }

    template <class Int> Int number(std::size_t i)
    {
        const double value = platform::roundHalfEven(platform::numericValue(text(i)));
        std::optional<Int> converted;
        if constexpr (sizeof(Int) == 1)
            converted = platform::toByte(value);
        else if constexpr (sizeof(Int) == 2)
            converted = platform::toInt16(value);
        else
            converted = platform::toInt32(value);
        if (!converted) {
            ok_ = false;
            return 0;
        }
        return *converted;
    }

private:
    std::vector<std::string> pieces_;
    bool ok_ = true;
};

// The start window's loading bar, while the start window is there.
platform::ProgressBar* loginProgress()
{
    if (!platform::forms::isLoaded<frmMainMenu>())
        return nullptr;
    return platform::forms::get<frmMainMenu>().pbLoginProgress;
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
    void (*store)(std::int32_t, LineReader&); // reads fields 1.. into a local copy and assigns when all fit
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
    // One file write at the end instead of one per entry.
    platform::Ini::Batch batch;
    withProgress(kind.count, [&](std::int32_t k) { saveRecord(kind, k); });
}

void loadEntry(const CacheKind& kind, std::int32_t k)
{
    std::string value = GetIniString(platform::programPath(kind.file), "DATA", entryKey(k));
    if (value.empty())
        return;
    std::string line;
    try {
        line = UnscrambleText(value);
    } catch (const ScrambleFormatError&) {
        return;
    }
    LineReader reader(line);
    if (reader.count() < kind.fields)
        return;
    const auto number = platform::textToInt16(reader.text(0));
    if (!number || *number != k)
        return;
    kind.store(k, reader);
}

void loadAll(const CacheKind& kind)
{
    withProgress(kind.count, [&](std::int32_t k) { loadEntry(kind, k); });
}

void ensure(const CacheKind& kind)
{
    if (!platform::programFileExists(kind.file))
        saveAll(kind);
}

const CacheKind npcCache{"data/miscdata1.ini", NpcCount, 6, MiscData1Line, [](std::int32_t k, LineReader& r) {
                             NpcRecord copy = Npcs[k];
                             copy.Revision = r.number<std::int32_t>(1);
                             copy.Name = r.text(2);
                             copy.Sprite = r.number<std::int16_t>(3);
                             copy.ServerFlag = r.number<std::uint8_t>(4);
                             copy.AttackSay = r.text(5);
                             if (r.ok())
                                 Npcs[k] = copy;
                         }};

const CacheKind itemCache{"data/miscdata2.ini", ItemCount, 11, MiscData2Line, [](std::int32_t k, LineReader& r) {
                              ItemRecord copy = Items[k];
                              copy.Revision = r.number<std::int32_t>(1);
                              copy.Name = r.text(2);
                              copy.Pic = r.number<std::int16_t>(3);
                              copy.Type = r.number<std::int16_t>(4);
                              copy.CarryOne = r.number<std::uint8_t>(5);
                              copy.Data1 = r.number<std::int32_t>(6);
                              copy.Data2 = r.number<std::int32_t>(7);
                              copy.Data3 = r.number<std::int32_t>(8);
                              copy.DataText = r.text(9);
                              copy.GuildReq = r.number<std::int16_t>(10);
                              if (r.ok())
                                  Items[k] = copy;
                          }};

const CacheKind shopCache{"data/miscdata3.ini", ShopCount, 5, MiscData3Line, [](std::int32_t k, LineReader& r) {
                              ShopRecord copy = Shops[k];
                              copy.Revision = r.number<std::int32_t>(1);
                              copy.Name = r.text(2);
                              copy.JoinSay = r.text(3);
                              copy.LeaveSay = r.text(4);
                              if (r.ok())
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

} // namespace velmora
