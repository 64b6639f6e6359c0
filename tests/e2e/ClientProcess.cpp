#include "tests/e2e/ClientProcess.h"

#include "tests/support/FakeServer.h"

namespace velmora::test {

ClientProcess::ClientProcess(const std::filesystem::path& programFolder) : folder_(programFolder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    env.insert(QStringLiteral("VELMORA_HOME"), QString::fromStdString(folder_.string()));
    env.insert(QStringLiteral("VELMORA_REGISTRY"), QString::fromStdString((folder_ / "registry.ini").string()));
    env.insert(QStringLiteral("VELMORA_STATUS_LOG"), QStringLiteral("-"));
    env.insert(QStringLiteral("VELMORA_TEST_CONTROL"), QStringLiteral("1"));
    env.insert(QStringLiteral("VELMORA_CONNECT_TIMEOUT_MS"), QString::number(kTestConnectTimeoutMs));
    process_.setProcessEnvironment(env);
    process_.setProgram(QStringLiteral(VELMORA_CLIENT_PROGRAM));
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { readOutput(); });
    QObject::connect(&process_, &QProcess::readyReadStandardError,
                     [this] { errors_ += process_.readAllStandardError().toStdString(); });
}

ClientProcess::~ClientProcess()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(2000);
    }
}

bool ClientProcess::start(const QStringList& arguments)
{
    process_.setArguments(arguments);
    process_.start();
    if (!process_.waitForStarted(5000))
        return false;
    return pumpUntil([this] { return countStatus("Welcome to Velmora v0.9.8-36!") > 0; }, 15000);
}

void ClientProcess::readOutput()
{
    pendingOutput_ += process_.readAllStandardOutput().toStdString();
    for (auto end = pendingOutput_.find('\n'); end != std::string::npos; end = pendingOutput_.find('\n')) {
        const std::string line = pendingOutput_.substr(0, end);
        pendingOutput_.erase(0, end + 1);
        if (line.rfind("control ", 0) == 0) {
            answers_.push_back(line.substr(8));
        } else if (line.rfind("box ", 0) == 0) {
            boxes_.push_back(line.substr(4));
        } else if (const auto tab = line.find('\t'); tab != std::string::npos) {
            status_.emplace_back(std::stoi(line.substr(0, tab)), line.substr(tab + 1));
        }
    }
}

void ClientProcess::post(const std::string& line)
{
    const std::string text = line + "\n";
    process_.write(text.data(), static_cast<qint64>(text.size()));
}

std::string ClientProcess::command(const std::string& line, int timeoutMs)
{
    post(line);
    if (!pumpUntil([this] { return answers_.size() > answersTaken_; }, timeoutMs))
        return {};
    return answers_[answersTaken_++];
}

bool ClientProcess::waitForBox(const std::string& text, int timeoutMs)
{
    const bool shown = pumpUntil([this] { return boxes_.size() > boxesTaken_; }, timeoutMs);
    if (!shown)
        return false;
    return boxes_[boxesTaken_++] == text;
}

int ClientProcess::countStatus(const std::string& text) const
{
    int count = 0;
    for (const auto& [colour, line] : status_)
        count += line == text ? 1 : 0;
    return count;
}

std::optional<int> ClientProcess::waitForExit(int timeoutMs)
{
    if (!pumpUntil([this] { return process_.state() == QProcess::NotRunning; }, timeoutMs))
        return std::nullopt;
    readOutput();
    return process_.exitCode();
}

} // namespace velmora::test
