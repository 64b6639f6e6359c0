#include "platform/ui/DoEvents.h"

#include <QCoreApplication>

namespace velmora::platform {

void DoEvents()
{
    if (!QCoreApplication::instance()) {
        return;
    }
    // Posted events first (they may come from the handler that pumps), then whatever the system has
    // ready: socket notifications, input, expired timers. Nothing here waits.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace velmora::platform
