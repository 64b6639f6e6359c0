// The updater program: started by the client with the base URL, each archive and the client's process id
// as arguments. Without any it ends at once, showing nothing.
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
    QApplication app(argc, argv);
    QApplication::setApplicationName("velmoraupdater");
    updater::SetCommandLine(std::move(arguments));
    platform::startTestControl();
    platform::forms::get<updater::frmMain>();
    const int result = QApplication::exec();
    // Releasing the windows abandons a download still running and removes its temporary file.
    platform::forms::destroyAll();
    return result;
}
