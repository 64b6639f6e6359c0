/*
 * Sets up and tears down a per-test program folder. The constructor saves both environment
 * variables in its initializer list before overwriting them, makes a unique folder with mkdtemp
 * and clears the settings cache. The destructor reverses each step and deletes the whole tree,
 * ignoring errors. Every path below the folder is built by file(), which write() and read() share.
 */
#include "tests/support/TempProgramFolder.h"

#include "platform/sys/Ini.h"
#include "platform/sys/Paths.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace velmora::test {
namespace {

std::optional<std::string> getEnv(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void restoreEnv(const char* name, const std::optional<std::string>& value)
{
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
}

std::string withSlashes(std::string_view relative)
{
    std::string s(relative);
    for (char& c : s)
        if (c == '\\')
            c = '/';
    // Leading slashes are cut because joining an absolute path would replace the program folder;
    // "\data\a.ini" becomes "data/a.ini".
    return s.erase(0, s.find_first_not_of('/'));
}

} // namespace

TempProgramFolder::TempProgramFolder() : oldHome_(getEnv("VELMORA_HOME")), oldRegistry_(getEnv("VELMORA_REGISTRY"))
{
    // mkdtemp replaces the trailing XXXXXX in place, so it needs a writable, NUL-terminated copy
    // of the pattern.
    std::string pattern = (fs::temp_directory_path() / "velmora-test-XXXXXX").native();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data()))
        throw std::runtime_error("cannot create a temporary program folder");
    root_ = name.data();
    program_ = root_ / "program";
    fs::create_directory(program_);
    ::setenv("VELMORA_HOME", program_.c_str(), 1);
    ::setenv("VELMORA_REGISTRY", registryFile().c_str(), 1);
    // Cleared after the variables change, so settings cached from an earlier folder are not
    // reused.
    platform::Ini::clearCache();
}

TempProgramFolder::~TempProgramFolder()
{
    restoreEnv("VELMORA_HOME", oldHome_);
    restoreEnv("VELMORA_REGISTRY", oldRegistry_);
    platform::Ini::clearCache();
    // The error_code overload keeps the destructor from throwing if removal fails.
    std::error_code ec;
    fs::remove_all(root_, ec);
}

fs::path TempProgramFolder::registryFile() const
{
    return root_ / "registry.ini";
}

fs::path TempProgramFolder::file(std::string_view relative) const
{
    return program_ / withSlashes(relative);
}

void TempProgramFolder::write(std::string_view relative, std::string_view bytes) const
{
    const fs::path target = file(relative);
    fs::create_directories(target.parent_path());
    // A file linked from the build (placeBuiltFile) is replaced, never written through.
    std::error_code notLinked;
    // A missing file sets notLinked and is simply created.
    if (const auto links = fs::hard_link_count(target, notLinked); !notLinked && links > 1)
        fs::remove(target);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + target.native());
}

std::optional<std::string> TempProgramFolder::read(std::string_view relative) const
{
    return platform::readFile(file(relative));
}

} // namespace velmora::test
