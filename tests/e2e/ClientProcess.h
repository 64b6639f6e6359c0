#pragma once
// The velmora program run headless for one test (a ControlledProgram), with status lines mirrored to its
// standard output (VELMORA_STATUS_LOG=-) and connect attempts cut short.
#include "tests/support/ControlledProgram.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora::test {

class ClientProcess {
public:
    // Each connect attempt is cut to this for tests, so three failing attempts take about a second.
    static constexpr int kTestConnectTimeoutMs = 300;

    explicit ClientProcess(const std::filesystem::path& programFolder);

    // An environment variable of the program (before start()).
    void setEnvironment(const std::string& name, const std::string& value) { program_.setEnvironment(name, value); }

    // Starts the program and waits for its welcome line; false (with the output so far) when it never came.
    bool start();

    // Sends one control command and returns its answer without the "control " prefix ("" on time-out).
    std::string command(const std::string& line, int timeoutMs = 10000) { return program_.command(line, timeoutMs); }

    // Waits for the program to show a message or input box with exactly this text (line breaks as "\n");
    // the box then waits for command("answer ...").
    bool waitForBox(const std::string& text, int timeoutMs = 10000) { return program_.waitForBox(text, timeoutMs); }

    // Status lines so far: colour index and text.
    const std::vector<std::pair<int, std::string>>& statusLines() const { return status_; }
    int countStatus(const std::string& text) const;

    // Waits for the program to end; its exit code, or nothing when it did not end in time.
    std::optional<int> waitForExit(int timeoutMs = 5000) { return program_.waitForExit(timeoutMs); }

    // Everything the program wrote to its standard error (for failure messages).
    std::string errors() const { return program_.errors(); }

private:
    ControlledProgram program_;
    std::vector<std::pair<int, std::string>> status_;
};

} // namespace velmora::test
