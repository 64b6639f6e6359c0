#pragma once
// Whether an action runs a modal window. One that opens is cancelled (its "cmdCancel", else closed) so that the
// test goes on.
#include "platform/ui/Buttons.h"

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace velmora::test {

inline bool showsModal(const std::function<void()>& act)
{
    QObject scope; // the pending check dies with it when nothing ran modal
    bool shown = false;
    QTimer::singleShot(0, &scope, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown = true;
            if (auto* cancel = modal->findChild<platform::CommandButton*>(QStringLiteral("cmdCancel")))
                cancel->click();
            else
                modal->close();
        }
    });
    act();
    return shown;
}

} // namespace velmora::test
