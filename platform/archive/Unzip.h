#pragma once
// cUnzip: lists a zip archive into a file list with per-entry selection and unpacks all or the selected
// entries into a folder, with the options and events of the unzip component the updater was written
// against. The unpacking is extractArchives() (ZipExtract.h): every entry is checked first, nothing is
// written outside the folder, and a failure leaves every old file as it was.
//
// Texts are byte strings (the client's cp1252). Indexes run from 1 to FileCount(); any other index
// throws std::out_of_range. Each object is independent: several may work at once on different threads.
#include "platform/archive/ZipExtract.h"

#include <QDateTime>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmora::platform::archive {

// One entry of the file list.
struct ZipEntryRecord {
    std::string Filename;      // the name without its folder part
    std::string FileDirectory; // the folder part with "\" separators, no final separator; "" when none
    std::int64_t FileSize = 0;
    std::int64_t FilePackedSize = 0;
    std::int32_t FileCompressionRatio = 0; // percent saved by compression, as listings show it
    std::string FileCompressionMethod;
    QDateTime FileDate; // the entry's own time (local time, as zip archives store it)
    std::uint32_t FileCRC = 0;
    bool FileEncrypted = false;
    bool FileSelected = true;
};

// Answers to OverwritePrompt; it arrives as OverwriteNo. Any other value keeps the file.
enum OverwriteResponse : std::int32_t {
    OverwriteNo = 100,
    OverwriteYes = 102,
    OverwriteAll = 103,  // this file and every later one of the same call
    OverwriteNone = 104, // not this file nor any later one of the same call
};

class cUnzip {
public:
    // Options.
    bool ExtractOnlyNewer() const { return extractOnlyNewer_; } // an existing file only by a later entry
    void setExtractOnlyNewer(bool on) { extractOnlyNewer_ = on; }
    bool SpaceToUnderScore() const { return spaceToUnderScore_; } // blanks in names become "_"
    void setSpaceToUnderScore(bool on) { spaceToUnderScore_ = on; }
    bool PromptToOverwrite() const { return promptToOverwrite_; } // ask OverwritePrompt for existing files
    void setPromptToOverwrite(bool on) { promptToOverwrite_ = on; }
    // 0: a Progress line for every file and error; 1: errors only; 2 or more: none.
    std::int32_t MessageLevel() const { return messageLevel_; }
    void setMessageLevel(std::int32_t level) { messageLevel_ = level; }
    bool TestZip() const { return testZip_; } // Unzip checks and reads every entry, writes nothing
    void setTestZip(bool on) { testZip_ = on; }
    bool UseFolderNames() const { return useFolderNames_; } // off: files straight into UnzipFolder
    void setUseFolderNames(bool on) { useFolderNames_ = on; }
    bool OverwriteExisting() const { return overwriteExisting_; } // replace existing files without asking
    void setOverwriteExisting(bool on) { overwriteExisting_ = on; }
    bool ConvertCRToCRLF() const { return convertCRToCRLF_; } // line ends of written files become CR LF
    void setConvertCRToCRLF(bool on) { convertCRToCRLF_ = on; }
    // Selected names are matched exactly; off: without regard to ASCII case.
    bool CaseSensitiveFileNames() const { return caseSensitiveFileNames_; }
    void setCaseSensitiveFileNames(bool on) { caseSensitiveFileNames_ = on; }

    // The file list.
    std::int32_t FileCount() const { return static_cast<std::int32_t>(entries_.size()); }
    const std::string& Filename(std::int32_t lIndex) const { return at(lIndex).Filename; }
    const std::string& FileDirectory(std::int32_t lIndex) const { return at(lIndex).FileDirectory; }
    std::int64_t FileSize(std::int32_t lIndex) const { return at(lIndex).FileSize; }
    std::int64_t FilePackedSize(std::int32_t lIndex) const { return at(lIndex).FilePackedSize; }
    std::int32_t FileCompressionRatio(std::int32_t lIndex) const { return at(lIndex).FileCompressionRatio; }
    const QDateTime& FileDate(std::int32_t lIndex) const { return at(lIndex).FileDate; }
    std::uint32_t FileCRC(std::int32_t lIndex) const { return at(lIndex).FileCRC; }
    const std::string& FileCompressionMethod(std::int32_t lIndex) const { return at(lIndex).FileCompressionMethod; }
    bool FileEncrypted(std::int32_t lIndex) const { return at(lIndex).FileEncrypted; }
    bool FileSelected(std::int32_t lIndex) const { return at(lIndex).FileSelected; }
    void setFileSelected(std::int32_t lIndex, bool selected) { at(lIndex).FileSelected = selected; }

    // Lists ZipFile into the file list, replacing what it held; every entry selected, folder entries
    // left out. False (and an empty list) when the archive cannot be read.
    bool Directory();

    // Unpacks into UnzipFolder: the whole archive when the list is empty or every entry is selected,
    // otherwise the selected entries. True on success; false when ZipFile or UnzipFolder is empty, the
    // archive is refused or anything fails (LastError says why; nothing was changed).
    bool Unzip();

    const std::string& UnzipFolder() const { return unzipFolder_; }
    void setUnzipFolder(const std::string& folder) { unzipFolder_ = folder; }
    const std::string& ZipFile() const { return zipFile_; }
    // Sets the archive and empties the file list.
    void setZipFile(const std::string& path);

    // The zip library's version; dDate is left as it is.
    void GetVersion(std::int32_t& lMajor, std::int32_t& lMinor, std::int32_t& lRevision, QDateTime& dDate,
                    std::string& sExtraInfo) const;

    // Why the last Directory or Unzip failed; empty after a success.
    const std::string& LastError() const { return lastError_; }

    // Bounds on what one Unzip may unpack.
    ExtractLimits Limits;

    // Events, raised on the caller's thread during Directory and Unzip.
    // Before each entry is unpacked (sMsg: its name); setting bCancel stops the call, changing nothing.
    std::function<void(const std::string& sMsg, bool& bCancel)> onCancel;
    // A file to be written exists (with PromptToOverwrite on and OverwriteExisting off).
    std::function<void(const std::string& sFile, std::int32_t& eResponse)> onOverwritePrompt;
    // An encrypted entry needs a password; an empty answer (trimmed) or bCancel stops further questions
    // in this call, and the archive is refused.
    std::function<void(std::string& sPassword, bool& bCancel)> onPasswordRequest;
    // A progress line or error; lCount is always 1.
    std::function<void(std::int32_t lCount, const std::string& sMsg)> onProgress;

private:
    ZipEntryRecord& at(std::int32_t lIndex);
    const ZipEntryRecord& at(std::int32_t lIndex) const;
    ExtractOptions options() const;

    bool extractOnlyNewer_ = false;
    bool spaceToUnderScore_ = false;
    bool promptToOverwrite_ = false;
    std::int32_t messageLevel_ = 0;
    bool testZip_ = false;
    bool useFolderNames_ = false;
    bool overwriteExisting_ = false;
    bool convertCRToCRLF_ = false;
    bool caseSensitiveFileNames_ = false;

    std::string zipFile_;
    std::string unzipFolder_;
    std::vector<ZipEntryRecord> entries_;
    std::string lastError_;
};

// The folder part and the name of a stored entry name: "/" and "\" after the first character separate
// folders (a leading "/" stays part of the text); the folder part uses "\" and has no final separator.
void SplitZipPath(std::string_view stored, std::string& folder, std::string& name);

} // namespace velmora::platform::archive
