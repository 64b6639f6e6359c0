#pragma once
// The velmora program run headless for one test (a ControlledProgram), with status lines mirrored to its
// standard output (VELMORA_STATUS_LOG=-) and connect attempts cut short. VELMORA_E2E_QPA names another Qt
// platform than offscreen, e.g. xcb to watch a run under Xvfb; VELMORA_E2E_PROGRAM another velmora to run than
// this build's (the release build's, say).
#include "tests/support/ControlledProgram.h"

#include <QElapsedTimer>
#include <cstdint>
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

    // Runs `program` when given, else $VELMORA_E2E_PROGRAM when set, else the build's velmora.
    explicit ClientProcess(const std::filesystem::path& programFolder, const std::filesystem::path& program = {});

    // An environment variable of the program (before start()).
    void setEnvironment(const std::string& name, const std::string& value) { program_.setEnvironment(name, value); }

    // Starts the program (with these command-line arguments) and waits for its welcome line; false (with
    // the output so far) when it never came.
    bool start(const std::vector<std::string>& arguments = {});

    // Waits until at least `ms` have passed since the welcome line (the chat line takes its first Enter half
    // a second after the start).
    void waitSinceWelcome(int ms);

    // Sends one control command and returns its answer without the "control " prefix ("" on time-out).
    std::string command(const std::string& line, int timeoutMs = 10000) { return program_.command(line, timeoutMs); }
    // Sends one control command and returns at once (a command that ends the program gives no answer).
    void post(const std::string& line) { program_.post(line); }

    // Waits for the program to show a message or input box with exactly this text (line breaks as "\n");
    // the box then waits for command("answer ...").
    bool waitForBox(const std::string& text, int timeoutMs = 10000) { return program_.waitForBox(text, timeoutMs); }
    std::size_t boxesShown() const { return program_.boxesShown(); }

    // Status lines so far: colour index and text.
    const std::vector<std::pair<int, std::string>>& statusLines() const { return status_; }
    int countStatus(const std::string& text) const;

    // Waits for the program to end; its exit code, or nothing when it did not end in time.
    std::optional<int> waitForExit(int timeoutMs = 5000) { return program_.waitForExit(timeoutMs); }

    // The running program's process id (0 when it is not running).
    qint64 processId() const { return program_.processId(); }

    // Everything the program wrote to its standard error (for failure messages).
    std::string errors() const { return program_.errors(); }

private:
    // Declared before the program: its destructor waits for the program's end and still delivers output lines.
    std::vector<std::pair<int, std::string>> status_;
    ControlledProgram program_;
    QElapsedTimer welcomed_;
};

// The program's settings file (data/client.ini) pointing it at a server on this loopback port.
inline std::string loopbackServerSettings(std::uint16_t port)
{
    return "[SERVER]\r\nHost=127.0.0.1\r\nPort=" + std::to_string(port) + "\r\n";
}

} // namespace velmora::test
