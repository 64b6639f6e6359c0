#pragma once
// The updater's command line as the client writes it: one argument per item (base URL, each archive, the
// client's process id), never split at blanks.
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::updater {

struct UpdaterCommandLine {
    // False when no item is left after trimming: the program then ends without a window.
    bool present = false;
    // Item 0.
    std::string UpdateBaseUrl;
    // Items 1 to count - 2 in order, each trimmed of blanks; empty items are left out.
    std::vector<std::string> UpdateFileList;
    // The number at the start of the last item, rounded to a whole number; 0 when the item does not start
    // with a number, when the number does not fit 32 bits, or when there is only one item.
    std::int32_t ClientProcessId = 0;
};

// Reads the arguments after the program name. Every item is trimmed of blanks.
UpdaterCommandLine ReadCommandLine(const std::vector<std::string>& arguments);

// The arguments the program was started with (after its name); main sets them before the window loads.
const std::vector<std::string>& CommandLine();
void SetCommandLine(std::vector<std::string> arguments);

} // namespace velmora::updater
