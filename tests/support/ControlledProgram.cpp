/*
 * Runs a program of this project as a child process with a test environment and talks to its
 * remote control over standard input and output. Output is split into lines: "control " lines
 * become answers and "box " lines become shown boxes, each kept in order with a count of those
 * already taken, and other lines go to onOutputLine. command, waitForBox and waitForExit wait
 * through pumpUntil, which lets the output signals deliver lines while they wait.
 */
#include "tests/support/ControlledProgram.h"

#include "tests/support/FakeServer.h"

#include <QElapsedTimer>

namespace velmora::test {

ControlledProgram::ControlledProgram(const std::filesystem::path& program, const std::filesystem::path& programFolder)
    : environment_(QProcessEnvironment::systemEnvironment())
{
    environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment_.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    environment_.insert(QStringLiteral("VELMORA_HOME"), QString::fromStdString(programFolder.string()));
    environment_.insert(QStringLiteral("VELMORA_REGISTRY"),
                        QString::fromStdString((programFolder / "registry.ini").string()));
    environment_.insert(QStringLiteral("VELMORA_TEST_CONTROL"), QStringLiteral("1"));
    process_.setProgram(QString::fromStdString(program.string()));
    process_.setWorkingDirectory(QString::fromStdString(programFolder.string()));
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { readOutput(); });
    QObject::connect(&process_, &QProcess::readyReadStandardError,
                     [this] { errors_ += process_.readAllStandardError().toStdString(); });
}

ControlledProgram::~ControlledProgram()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(2000);
    }
}

void ControlledProgram::setEnvironment(const std::string& name, const std::string& value)
{
    environment_.insert(QString::fromStdString(name), QString::fromStdString(value));
}

void ControlledProgram::setArguments(const std::vector<std::string>& arguments)
{
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    process_.setArguments(list);
}

bool ControlledProgram::start()
{
    // The environment is handed over only here, so setEnvironment has an effect only when called
    // before start.
    process_.setProcessEnvironment(environment_);
    process_.start();
    return process_.waitForStarted(5000);
}

void ControlledProgram::readOutput()
{
    pendingOutput_ += process_.readAllStandardOutput().toStdString();
    // A line split across reads stays in pendingOutput_ until its newline arrives.
    for (auto end = pendingOutput_.find('\n'); end != std::string::npos; end = pendingOutput_.find('\n')) {
        const std::string line = pendingOutput_.substr(0, end);
        pendingOutput_.erase(0, end + 1);
        // rfind at position 0 tests for a prefix: "control ok" gives the answer "ok".
        if (line.rfind("control ", 0) == 0)
            answers_.push_back(line.substr(8));
        else if (line.rfind("box ", 0) == 0)
            boxes_.push_back(line.substr(4));
        else if (onOutputLine)
            onOutputLine(line);
    }
}

void ControlledProgram::post(const std::string& line)
{
    const std::string text = line + "\n";
    process_.write(text.data(), static_cast<qint64>(text.size()));
}

std::string ControlledProgram::command(const std::string& line, int timeoutMs)
{
    post(line);
    // Answers are taken in arrival order; after a time-out the counter does not move, so an answer
    // that comes late is the one the next command returns.
    if (!pumpUntil([this] { return answers_.size() > answersTaken_; }, timeoutMs))
        return {};
    return answers_[answersTaken_++];
}

std::string ControlledProgram::commandUntil(const std::string& line,
                                            const std::function<bool(const std::string&)>& done, int timeoutMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < timeoutMs) {
        const std::string answer = command(line, timeoutMs);
        if (done(answer))
            return answer;
        pumpUntil([] { return false; }, 20); // the program works on meanwhile
    }
    return {};
}

bool ControlledProgram::waitForBox(const std::string& text, int timeoutMs)
{
    const bool shown = pumpUntil([this] { return boxes_.size() > boxesTaken_; }, timeoutMs);
    if (!shown)
        return false;
    // The box is taken even when its text differs, so the next wait looks at the box after it.
    return boxes_[boxesTaken_++] == text;
}

std::optional<int> ControlledProgram::waitForExit(int timeoutMs)
{
    if (!pumpUntil([this] { return process_.state() == QProcess::NotRunning; }, timeoutMs))
        return std::nullopt;
    // Lines written just before the end may not have been read through the signal yet.
    readOutput();
    // A crash gives no exit code worth returning.
    if (process_.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return process_.exitCode();
}

} // namespace velmora::test
