// The installer program: its window registers the components when it loads; closing it ends the program.
#include "installer/frmMain.h"
#include "platform/ui/TestControl.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("install");
    velmora::platform::startTestControl();
    velmora::platform::forms::get<velmora::installer::frmMain>();
    return app.exec();
}
