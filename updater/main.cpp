// The updater program: started by the client with the base URL, each archive and the client's process id
// as arguments. Without any it ends at once, showing nothing.
#include "platform/sys/Paths.h"
#include "platform/ui/TestControl.h"
#include "updater/UpdaterCommandLine.h"
#include "updater/frmMain.h"

#include <QApplication>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace velmora;
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!updater::ReadCommandLine(arguments).present)
        return 0;
    // The arguments come from the server: Qt sees only the program's name, so none of them can pick a
    // platform plugin or a folder Qt loads libraries from.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    QApplication::setApplicationName("velmoraupdater");
    // Temporary files of a run that was killed before it could remove them.
    platform::removeStaleTemporaryFiles(platform::programFolder());
    updater::SetCommandLine(std::move(arguments));
    platform::startTestControl();
    platform::forms::get<updater::frmMain>();
    const int result = QApplication::exec();
    // Releasing the windows abandons a download still running and removes its temporary file.
    platform::forms::destroyAll();
    return result;
}
