// The client program: start-up prepares the windows and returns; the event loop runs until the program ends.
#include "client/core/modGameLogic.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!velmora::Main())
        return 1;
    return app.exec();
}
