// The client program: start-up prepares the windows and returns; the event loop runs until the program ends.
#include "client/app/TestControl.h"
#include "client/core/modGameLogic.h"
#include "client/net/modClientTCP.h"
#include "client/records/modChatLog.h"
#include "platform/sys/Paths.h"

#include <QApplication>
#include <cstdlib>
#include <string>

namespace {

// Test-only: VELMORA_CONNECT_TIMEOUT_MS shortens each connect attempt so end-to-end tests of the retries
// finish quickly. Players never set it.
void applyTestConnectTimeout()
{
    const char* value = std::getenv("VELMORA_CONNECT_TIMEOUT_MS");
    if (value == nullptr)
        return;
    char* end = nullptr;
    const long ms = std::strtol(value, &end, 10);
    if (end != value && *end == '\0' && ms > 0 && ms <= velmora::kConnectAttemptMs)
        velmora::GameConnection().setAttemptTimeoutMs(static_cast<int>(ms));
}

// The command line as one text, the arguments after the program's name joined by blanks.
std::string commandLineText(int argc, char** argv)
{
    std::string text;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            text += ' ';
        text += argv[i];
    }
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    // Read before the window system takes the arguments it knows.
    velmora::ChatLogDebug = velmora::IsDebugCommandLine(commandLineText(argc, argv));
    QApplication app(argc, argv);
    applyTestConnectTimeout();
    // Temporary files of a run that was killed before it could remove them.
    velmora::platform::removeStaleTemporaryFiles(velmora::platform::programFolder());
    velmora::StartTestControl();
    if (!velmora::Main())
        return 1;
    return app.exec();
}
