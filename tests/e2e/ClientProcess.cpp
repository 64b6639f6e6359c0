/*
 * Runs the client under a ControlledProgram set up for tests, gathers the status lines it mirrors
 * to standard output, and times from its welcome line. The constructor picks the program and sets
 * the environment, which must all happen before start(). start() then waits for the welcome line
 * and starts welcomed_, which waitSinceWelcome() measures from. status_ is filled only by the
 * output callback, and countStatus() reads it.
 */
#include "tests/e2e/ClientProcess.h"

#include "tests/support/FakeServer.h"

#include <cstdlib>

namespace velmora::test {

// The program is chosen in order: the explicit argument, then $VELMORA_E2E_PROGRAM, then the
// build's VELMORA_CLIENT_PROGRAM; programFolder is passed along as the second argument.
ClientProcess::ClientProcess(const std::filesystem::path& programFolder, const std::filesystem::path& program)
    : program_(!program.empty()                   ? program
               : std::getenv("VELMORA_E2E_PROGRAM") ? std::filesystem::path(std::getenv("VELMORA_E2E_PROGRAM"))
                                                    : std::filesystem::path(VELMORA_CLIENT_PROGRAM),
               programFolder)
{
    // Only a set, non-empty value overrides the Qt platform; an empty variable leaves the default.
    if (const char* platform = std::getenv("VELMORA_E2E_QPA"); platform && *platform)
        program_.setEnvironment("QT_QPA_PLATFORM", platform);
    program_.setEnvironment("VELMORA_STATUS_LOG", "-");
    program_.setEnvironment("VELMORA_CONNECT_TIMEOUT_MS", std::to_string(kTestConnectTimeoutMs));
    // Status lines come as "<colour>\t<text>".
    program_.onOutputLine = [this](const std::string& line) {
        // Lines without a tab are ignored; the text before the first tab becomes the colour
        // number, e.g. "7\tInitializing..." gives {7, "Initializing..."}.
        if (const auto tab = line.find('\t'); tab != std::string::npos)
            status_.emplace_back(std::stoi(line.substr(0, tab)), line.substr(tab + 1));
    };
}

bool ClientProcess::start(const std::vector<std::string>& arguments)
{
    program_.setArguments(arguments);
    // False when the process could not be started at all.
    if (!program_.start())
        return false;
    // False when the welcome line has not appeared within 15000 ms.
    if (!pumpUntil([this] { return countStatus("Welcome to Velmora v0.9.8-36!") > 0; }, 15000))
        return false;
    // welcomed_ becomes valid only here, after a successful start.
    welcomed_.start();
    return true;
}

void ClientProcess::waitSinceWelcome(int ms)
{
    // Before a successful start the timer is invalid, so this just waits out the full ms + 1000 ms
    // and returns.
    pumpUntil([&] { return welcomed_.isValid() && welcomed_.elapsed() > ms; }, ms + 1000);
}

int ClientProcess::countStatus(const std::string& text) const
{
    int count = 0;
    // Counts exact text matches only; the colour is ignored.
    for (const auto& [colour, line] : status_)
        count += line == text ? 1 : 0;
    return count;
}

} // namespace velmora::test
