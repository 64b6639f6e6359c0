/*
 * Turns the argument list into an UpdaterCommandLine. It also keeps the raw arguments in one
 * function-local vector, which SetCommandLine replaces and CommandLine reads.
 */
#include "updater/UpdaterCommandLine.h"

#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"

namespace velmora::updater {

namespace {

std::vector<std::string>& arguments()
{
    static std::vector<std::string> stored;
    return stored;
}

} // namespace

UpdaterCommandLine ReadCommandLine(const std::vector<std::string>& arguments)
{
    std::vector<std::string> items;
    for (const std::string& argument : arguments)
        items.emplace_back(platform::trimBlanks(argument));
    // Empty items before the first and after the last are what a trim of the whole line removes.
    while (!items.empty() && items.back().empty())
        items.pop_back();
    while (!items.empty() && items.front().empty())
        items.erase(items.begin());
    UpdaterCommandLine line;
    if (items.empty())
        return line;
    line.present = true;
    line.UpdateBaseUrl = items.front();
    // For example, the items url, a.zip, "", b.zip and 1234 give the files a.zip and b.zip and the
    // process id 1234. With only two items the file list stays empty.
    for (std::size_t i = 1; i + 1 < items.size(); ++i)
        if (!items[i].empty())
            line.UpdateFileList.push_back(items[i]);
    if (items.size() >= 2)
        line.ClientProcessId = platform::textToInt32(items.back()).value_or(0);
    return line;
}

const std::vector<std::string>& CommandLine()
{
    return arguments();
}

void SetCommandLine(std::vector<std::string> value)
{
    arguments() = std::move(value);
}

} // namespace velmora::updater
