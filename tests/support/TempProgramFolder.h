#pragma once
// A fresh program folder for one test: VELMORA_HOME points at it and VELMORA_REGISTRY at a registry
// file beside it, and the settings-file cache is emptied, so a test never sees another test's files.
// The destructor restores both variables, empties the cache again and removes the folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::test {

class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder&) = delete;
    TempProgramFolder& operator=(const TempProgramFolder&) = delete;

    // The program folder.
    const std::filesystem::path& path() const { return program_; }
    // The registry file (not created until something writes to it).
    std::filesystem::path registryFile() const;
    // `relative` ("/" or "\" separators) below the program folder, as given (no case matching).
    std::filesystem::path file(std::string_view relative) const;

    // Writes a file below the program folder, creating its folders.
    void write(std::string_view relative, std::string_view bytes) const;
    // The bytes of a file below the program folder, nothing when it is missing.
    std::optional<std::string> read(std::string_view relative) const;

private:
    std::filesystem::path root_;
    std::filesystem::path program_;
    std::optional<std::string> oldHome_;
    std::optional<std::string> oldRegistry_;
};

} // namespace velmora::test
