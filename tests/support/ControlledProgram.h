#pragma once
// A program of this project (the client, the updater, the installer) run headless for one test: offscreen
// windows, SDL's dummy audio, the program folder and the registry file pointed at a temporary folder, and the
// test-only remote control on its standard input (VELMORA_TEST_CONTROL=1). Every wait pumps the test's event
// loop, so servers on the test's thread keep working meanwhile.
#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora::test {

class ControlledProgram {
public:
    // The program runs in `programFolder`, which VELMORA_HOME names; VELMORA_REGISTRY is registry.ini in it
    // (setEnvironment may change both).
    ControlledProgram(const std::filesystem::path& program, const std::filesystem::path& programFolder);
    // Kills the program when it still runs.
    ~ControlledProgram();
    ControlledProgram(const ControlledProgram&) = delete;
    ControlledProgram& operator=(const ControlledProgram&) = delete;

    void setEnvironment(const std::string& name, const std::string& value);
    void setArguments(const std::vector<std::string>& arguments);

    // Starts the program; false when it could not be started.
    bool start();
    // Closes the program's standard input (the remote control then stops listening).
    void closeInput() { process_.closeWriteChannel(); }
    // The running program's process id (0 when not running).
    qint64 processId() const { return process_.processId(); }

    // Sends one control command and returns its answer without the "control " prefix ("" on time-out).
    std::string command(const std::string& line, int timeoutMs = 10000);
    // Sends one control command and returns at once, without waiting for an answer.
    void post(const std::string& line);
    // Sends control commands until `done` holds for an answer; that answer, or "" when none did in time.
    std::string commandUntil(const std::string& line, const std::function<bool(const std::string&)>& done,
                             int timeoutMs = 10000);

    // Waits for the program to show a message or input box with exactly this text (line breaks as "\n");
    // the box then waits for command("answer ...").
    bool waitForBox(const std::string& text, int timeoutMs = 10000);
    // How many boxes the program has shown so far (waited for or not).
    std::size_t boxesShown() const { return boxes_.size(); }

    // Waits for the program to end; its exit code, or nothing when it did not end in time (or crashed).
    std::optional<int> waitForExit(int timeoutMs = 5000);

    // Every output line that is neither an answer nor a box.
    std::function<void(const std::string& line)> onOutputLine;

    // Everything the program wrote to its standard error (for failure messages).
    std::string errors() const { return errors_; }

private:
    void readOutput();

    QProcess process_;
    QProcessEnvironment environment_;
    std::string pendingOutput_;
    std::vector<std::string> answers_;
    std::vector<std::string> boxes_;
    std::size_t boxesTaken_ = 0;
    std::size_t answersTaken_ = 0;
    std::string errors_;
};

} // namespace velmora::test
