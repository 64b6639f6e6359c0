/*
 * Wraps the archive listing and extraction of ZipExtract.h in the cUnzip component. Directory
 * turns each entry of listArchive into a ZipEntryRecord by splitting its stored name, and leaves
 * folder entries out. Unzip turns the option flags and the event handlers into ExtractOptions
 * through options(), adds a name filter when only some entries are selected, and calls
 * extractArchives. The lambdas it builds capture this, so the handlers run on the caller's thread
 * during the call. setZipFile empties the list, so Directory must run again before entries can be
 * selected.
 */
#include "platform/archive/Unzip.h"

#include "platform/sys/Cp1252.h"
#include "platform/sys/Paths.h"

#include <set>
#include <stdexcept>

namespace velmora::platform::archive {

void SplitZipPath(std::string_view stored, std::string& folder, std::string& name)
{
    // Only the bytes before the first NUL count as the name.
    stored = stored.substr(0, stored.find('\0'));
    std::string text(stored);
    std::size_t last = std::string::npos;
    // The loop starts at 1, so a leading separator stays in the text unchanged: "/a/b" gives
    // folder "/a" and name "b", while "dir/" gives folder "dir" and an empty name.
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '/' || text[i] == '\\') {
            text[i] = '\\';
            last = i;
        }
    }
    if (last == std::string::npos) {
        folder.clear();
        name = std::move(text);
        return;
    }
    folder = text.substr(0, last);
    name = text.substr(last + 1);
}

// Indexes are 1-based: index 1 is entries_[0]; 0, negative numbers and anything above FileCount
// throw.
ZipEntryRecord& cUnzip::at(std::int32_t lIndex)
{
    if (lIndex < 1 || lIndex > FileCount())
        throw std::out_of_range("cUnzip: file list index " + std::to_string(lIndex) + " out of range");
    return entries_[static_cast<std::size_t>(lIndex - 1)];
}

const ZipEntryRecord& cUnzip::at(std::int32_t lIndex) const
{
    // The const overload reuses the range check of the non-const one and changes nothing.
    return const_cast<cUnzip*>(this)->at(lIndex);
}

void cUnzip::setZipFile(const std::string& path)
{
    zipFile_ = path;
    // The old records describe the previous archive, so they are dropped rather than kept with
    // stale indexes.
    entries_.clear();
}

bool cUnzip::Directory()
{
    entries_.clear();
    lastError_.clear();
    // On failure listArchive writes the reason into lastError_ before this returns.
    auto listed = listArchive(resolvePath(zipFile_), &lastError_);
    if (!listed) {
        // Errors reach onProgress at MessageLevel 0 and 1, matching the message lambda in
        // options().
        if (onProgress && messageLevel_ < 2)
            onProgress(1, lastError_);
        return false;
    }
    for (const ArchiveEntry& entry : *listed) {
        ZipEntryRecord record;
        SplitZipPath(entry.name, record.FileDirectory, record.Filename);
        if (record.Filename.empty())
            continue; // a folder entry
        record.FileSize = static_cast<std::int64_t>(entry.size);
        record.FilePackedSize = static_cast<std::int64_t>(entry.packedSize);
        // The ratio is left at 0 for empty entries to avoid dividing by zero. For 300 packed of
        // 1000 it is 70. Growth makes it negative: 20 packed of 1 would be -1900, which is clamped
        // to -1000 before truncating to an integer.
        if (entry.size > 0) {
            const double saved = 100.0 * (1.0 - double(entry.packedSize) / double(entry.size));
            record.FileCompressionRatio = static_cast<std::int32_t>(std::max(-1000.0, saved));
        }
        record.FileCompressionMethod = compressionMethodName(entry.method);
        record.FileDate = QDateTime::fromSecsSinceEpoch(entry.time);
        record.FileCRC = entry.crc;
        record.FileEncrypted = entry.encrypted;
        entries_.push_back(std::move(record));
    }
    return true;
}

ExtractOptions cUnzip::options() const
{
    ExtractOptions o;
    o.useFolderNames = useFolderNames_;
    o.spaceToUnderscore = spaceToUnderScore_;
    o.extractOnlyNewer = extractOnlyNewer_;
    o.testOnly = testZip_;
    o.crlfLineEnds = convertCRToCRLF_;
    // OverwriteExisting wins over PromptToOverwrite; with neither on, existing files are kept.
    o.overwrite = overwriteExisting_ ? Overwrite::Always : promptToOverwrite_ ? Overwrite::Ask : Overwrite::Never;
    o.limits = Limits;
    o.askOverwrite = [this](const std::string& name) {
        // The answer starts as OverwriteNo, so a missing handler or an unlisted value keeps the
        // file.
        std::int32_t response = OverwriteNo;
        if (onOverwritePrompt)
            onOverwritePrompt(name, response);
        switch (response) {
        case OverwriteYes:
            return OverwriteAnswer::Yes;
        case OverwriteAll:
            return OverwriteAnswer::All;
        case OverwriteNone:
            return OverwriteAnswer::None;
        default:
            return OverwriteAnswer::No;
        }
    };
    o.askPassword = [this]() -> std::optional<std::string> {
        std::string password;
        bool cancel = false;
        if (onPasswordRequest)
            onPasswordRequest(password, cancel);
        // Once blanks are trimmed, an empty answer counts like a cancel; nullopt makes the
        // extractor stop asking for the rest of the call.
        const std::string_view answer = trimBlanks(password);
        if (cancel || answer.empty())
            return std::nullopt;
        return std::string(answer);
    };
    o.cancel = [this](const std::string& name, std::uint64_t) {
        bool cancel = false;
        if (onCancel)
            onCancel(name, cancel);
        return cancel;
    };
    o.message = [this](MessageKind kind, const std::string& text) {
        // Errors have level 1 and progress lines level 0, so level 0 shows both, level 1 only
        // errors, and 2 or more nothing.
        const int level = kind == MessageKind::Error ? 1 : 0;
        if (onProgress && messageLevel_ <= level)
            onProgress(1, text);
    };
    return o;
}

bool cUnzip::Unzip()
{
    lastError_.clear();
    if (zipFile_.empty()) {
        lastError_ = "no archive given";
        return false;
    }
    if (unzipFolder_.empty()) {
        lastError_ = "no target folder given";
        return false;
    }
    ExtractOptions o = options();
    // An empty list also leaves all true, so then no filter is set and the whole archive is
    // unpacked.
    bool all = true;
    for (const ZipEntryRecord& e : entries_)
        all = all && e.FileSelected;
    if (!all) {
        // Selected entries by their joined path, as the listing gave them.
        auto key = [this](std::string_view name) {
            // Unless CaseSensitiveFileNames is on, both sides are ASCII-lowercased, so
            // "Data/A.TXT" matches "data/a.txt".
            return caseSensitiveFileNames_ ? std::string(name) : asciiLower(name);
        };
        std::set<std::string> names;
        for (const ZipEntryRecord& e : entries_) {
            if (!e.FileSelected)
                continue;
            // The folder part uses "\" (see SplitZipPath), but the extractor passes names with
            // "/", so both are normalised to "/".
            std::string joined = e.FileDirectory.empty() ? e.Filename : e.FileDirectory + "/" + e.Filename;
            for (char& c : joined)
                if (c == '\\')
                    c = '/';
            names.insert(key(joined));
        }
        // The set is moved into the filter and key is copied in. The archive index is ignored
        // because only one archive is passed.
        o.selected = [names = std::move(names), key](std::size_t, std::string_view name) {
            return names.count(key(name)) > 0;
        };
    }
    const ExtractResult result = extractArchives({resolvePath(zipFile_)}, resolvePath(unzipFolder_), o);
    // LastError takes the extractor's reason, which stays empty when the call succeeds.
    lastError_ = result.error;
    return result.ok;
}

void cUnzip::GetVersion(std::int32_t& lMajor, std::int32_t& lMinor, std::int32_t& lRevision, QDateTime& dDate,
                        std::string& sExtraInfo) const
{
    (void)dDate;
    // The numbers come from zipLibraryVersion's parse of the libzip version string.
    const LibraryVersion version = zipLibraryVersion();
    lMajor = version.major;
    lMinor = version.minor;
    lRevision = version.revision;
    sExtraInfo = version.extra;
}

} // namespace velmora::platform::archive
