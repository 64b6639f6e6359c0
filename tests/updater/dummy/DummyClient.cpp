// Stands in for the client in the updater's tests, copied into a program folder as `velmora`. Each start
// appends "started <working folder> <argument count>" to started.log beside itself. With
// VELMORA_DUMMY_HOLD=1 it then runs until its standard input ends, so the test decides when the "client"
// goes away.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

int main(int argc, char**)
{
    char self[PATH_MAX] = {};
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return 1;
    std::string log(self, static_cast<std::size_t>(length));
    log = log.substr(0, log.rfind('/') + 1) + "started.log";
    char folder[PATH_MAX] = {};
    if (::getcwd(folder, sizeof folder) == nullptr)
        return 1;
    if (FILE* file = std::fopen(log.c_str(), "a")) {
        std::fprintf(file, "started %s %d\n", folder, argc - 1);
        std::fclose(file);
    }
    const char* hold = std::getenv("VELMORA_DUMMY_HOLD");
    if (hold != nullptr && std::strcmp(hold, "1") == 0) {
        char buffer[256];
        while (::read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
        }
    }
    return 0;
}
