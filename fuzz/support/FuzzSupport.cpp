#include "fuzz/support/FuzzSupport.h"

#include "platform/sys/Paths.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>
#include <algorithm>
#include <unistd.h>

namespace velmora::fuzz {

namespace fs = std::filesystem;

namespace {

// The folder once it exists, for the clean-up before an abort.
std::string createdFolder;

struct Folder {
    fs::path path;

    Folder()
    {
        // Targets write files for every input: a folder in memory keeps that to a copy, not a disk write.
        std::error_code error;
        const fs::path base = fs::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0
                                  ? fs::path("/dev/shm")
                                  : fs::temp_directory_path();
        std::string pattern = (base / "velmora-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            fail("cannot create a temporary program folder");
        path = pattern;
        fs::create_directory(path / "data");
        ::setenv("VELMORA_HOME", path.c_str(), 1);
        // What a target writes is thrown away with the folder: durability would only cost a sync per file.
        platform::setDurableWrites(false);
        createdFolder = path.string();
    }
    ~Folder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

} // namespace

const fs::path& programFolder()
{
    static Folder folder;
    return folder.path;
}

void writeBytes(const fs::path& file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out.flush())
        fail("cannot write the input file");
}

std::string readBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void addDefaultOptions(int* argc, char*** argv, std::initializer_list<const char*> options)
{
    static std::vector<char*> arguments;
    arguments.assign(*argv, *argv + std::min(*argc, 1));
    for (const char* option : options)
        arguments.push_back(const_cast<char*>(option));
    arguments.insert(arguments.end(), *argv + std::min(*argc, 1), *argv + *argc);
    *argc = int(arguments.size());
    arguments.push_back(nullptr);
    *argv = arguments.data();
}

void fail(std::string_view what)
{
    std::fprintf(stderr, "property broken: %.*s\n", int(what.size()), what.data());
    if (!createdFolder.empty()) {
        std::error_code ignored;
        fs::remove_all(createdFolder, ignored); // libFuzzer keeps the input; the folder is not needed
    }
    std::abort();
}

} // namespace velmora::fuzz
