#pragma once
// The velmora program run headless for one test: offscreen windows, a temporary program folder, status
// lines mirrored to its standard output (VELMORA_STATUS_LOG=-) and the test-only remote control on its
// standard input (VELMORA_TEST_CONTROL=1). Every wait pumps the test's event loop, so a FakeServer on the
// test's thread keeps working meanwhile.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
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
    ~ClientProcess();

    // Starts the program (with these command-line arguments) and waits for its welcome line; false (with
    // the output so far) when it never came.
    bool start(const QStringList& arguments = {});

    // Sends one control command and returns its answer without the "control " prefix ("" on time-out).
    std::string command(const std::string& line, int timeoutMs = 10000);
    // Sends one control command and returns at once, without waiting for an answer (a command that ends
    // the program gives none).
    void post(const std::string& line);

    // Waits for the program to show a message or input box with exactly this text (line breaks as "\n");
    // the box then waits for command("answer ...").
    bool waitForBox(const std::string& text, int timeoutMs = 10000);

    // Status lines so far: colour index and text.
    const std::vector<std::pair<int, std::string>>& statusLines() const { return status_; }
    int countStatus(const std::string& text) const;

    // Waits for the program to end; its exit code, or nothing when it did not end in time.
    std::optional<int> waitForExit(int timeoutMs = 5000);

    // Everything the program wrote to its standard error (for failure messages).
    std::string errors() const { return errors_; }

private:
    void readOutput();

    std::filesystem::path folder_;
    QProcess process_;
    std::string pendingOutput_;
    std::vector<std::pair<int, std::string>> status_;
    std::vector<std::string> answers_;
    std::vector<std::string> boxes_;
    std::size_t boxesTaken_ = 0;
    std::size_t answersTaken_ = 0;
    std::string errors_;
};

} // namespace velmora::test
