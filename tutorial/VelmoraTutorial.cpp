// The library's boundary: the four entry points of a component library and the control's class table.
// Nothing else leaves the library (it is built with hidden symbols).
#include "platform/sys/ComponentLibrary.h"
#include "tutorial/VelmoraTutorialAbi.h"
#include "tutorial/ctrlVelmoraTutorial.h"

#include <QApplication>
#include <QPointer>
#include <QThread>
#include <atomic>
#include <cstring>

#define VELMORA_EXPORT __attribute__((visibility("default")))

using velmora::tutorial::ctrlVelmoraTutorial;

// A handle outlives its widget when the host's window deletes its children first.
struct VelmoraTutorialControl {
    // QPointer becomes null when the widget is deleted elsewhere, for example by its parent
    // window. Every function here reads it through widgetOf, so calls on such a handle do nothing
    // and pageIndex gives -1.
    QPointer<ctrlVelmoraTutorial> widget;
};

namespace {

// Counts handles made by create and not yet passed to destroy. A widget handed to deleteLater can
// outlive its handle, so DllCanUnloadNow checks the widget count as well.
std::atomic<int> liveHandles{0};

VelmoraTutorialControl* create(void* parentWidget, VelmoraTutorialCloseMe closeMe, void* context)
{
    // A widget needs a QApplication and its thread.
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    // Returns null instead of building a widget without a parent, without a QApplication, or off
    // the application's thread.
    if (!parentWidget || !application || QThread::currentThread() != application->thread())
        return nullptr;
    auto* widget = new ctrlVelmoraTutorial(static_cast<QWidget*>(parentWidget));
    // Without a callback onCloseMe stays empty, so clicks on Close do nothing.
    if (closeMe)
        widget->onCloseMe = [closeMe, context] { closeMe(context); };
    widget->show();
    // Counted only once the widget exists, so a null return leaves the count unchanged.
    ++liveHandles;
    return new VelmoraTutorialControl{widget};
}

void destroy(VelmoraTutorialControl* control)
{
    if (!control)
        return;
    if (ctrlVelmoraTutorial* widget = control->widget) {
        // Cleared first so that a widget living on until deleteLater runs can no longer call the
        // host's callback with its context.
        widget->onCloseMe = nullptr;
        // Released from its own CloseMe handler: its button is still on the stack.
        if (widget->raisingEvent())
            widget->deleteLater();
        else
            delete widget;
    }
    // The handle is freed whether or not the widget still existed, and the count drops with it.
    delete control;
    --liveHandles;
}

ctrlVelmoraTutorial* widgetOf(const VelmoraTutorialControl* control)
{
    return control ? control->widget.data() : nullptr;
}

void GoBack(VelmoraTutorialControl* control)
{
    if (auto* widget = widgetOf(control))
        widget->GoBack();
}

void GoNext(VelmoraTutorialControl* control)
{
    if (auto* widget = widgetOf(control))
        widget->GoNext();
}

void GoToIndex(VelmoraTutorialControl* control, int16_t Index)
{
    if (auto* widget = widgetOf(control))
        widget->GoToIndex(Index);
}

int16_t pageIndex(const VelmoraTutorialControl* control)
{
    const auto* widget = widgetOf(control);
    // -1 lets the host tell a vanished widget apart from page 0.
    return widget ? widget->pageIndex() : int16_t(-1);
}

// The header carries the ABI version and the table's size for the host to compare. The function
// pointers follow the field order of VelmoraTutorialClass.
const VelmoraTutorialClass tutorialClass = {
    {VELMORA_TUTORIAL_ABI_VERSION, sizeof(VelmoraTutorialClass)}, create, destroy, GoBack, GoNext, GoToIndex, pageIndex,
};

} // namespace

extern "C" {

VELMORA_EXPORT VelmoraResult DllRegisterServer(void)
{
    // The library finds its own file from the address of one of its functions. An empty path fails
    // registration with VELMORA_SELFREG_E_CLASS.
    const auto self = velmora::platform::modulePath(reinterpret_cast<const void*>(&DllRegisterServer));
    return !self.empty() &&
                   velmora::platform::registerComponentClass(VELMORA_TUTORIAL_CLASS, self, VELMORA_TUTORIAL_ABI_VERSION)
               ? VELMORA_S_OK
               : VELMORA_SELFREG_E_CLASS;
}

VELMORA_EXPORT VelmoraResult DllUnregisterServer(void)
{
    return velmora::platform::unregisterComponentClass(VELMORA_TUTORIAL_CLASS) ? VELMORA_S_OK : VELMORA_SELFREG_E_CLASS;
}

VELMORA_EXPORT VelmoraResult DllGetClassObject(const char* className, uint32_t abiVersion,
                                               const VelmoraClassObjectHeader** classObject)
{
    if (!classObject)
        return VELMORA_E_POINTER;
    *classObject = nullptr;
    // Checks run in order: null out-pointer, then class name, then version. The out-pointer is
    // nulled before the last two, so any failure leaves it null.
    if (!className || std::strcmp(className, VELMORA_TUTORIAL_CLASS) != 0)
        return VELMORA_CLASS_E_CLASSNOTAVAILABLE;
    if (abiVersion != VELMORA_TUTORIAL_ABI_VERSION)
        return VELMORA_E_NOINTERFACE;
    *classObject = &tutorialClass.header;
    return VELMORA_S_OK;
}

VELMORA_EXPORT VelmoraResult DllCanUnloadNow(void)
{
    // Answers VELMORA_S_FALSE while either a handle or a widget lives. For example, after destroy
    // runs inside CloseMe the handle is gone, but the widget waits for deleteLater.
    return liveHandles == 0 && ctrlVelmoraTutorial::liveCount() == 0 ? VELMORA_S_OK : VELMORA_S_FALSE;
}

} // extern "C"
