/*
 * Maps the design's pointer numbers to Qt cursor shapes and keeps the number itself as a widget
 * property, so it reads back as set whether or not a shape exists for it.
 */
#include "platform/ui/MousePointer.h"

#include <QCursor>
#include <QWidget>
#include <map>

namespace velmora::platform {

namespace {

constexpr const char* kProperty = "MousePointer";

const std::map<int, Qt::CursorShape>& shapes()
{
    static const std::map<int, Qt::CursorShape> table = {
        {PointerArrow, Qt::ArrowCursor},
        {PointerCross, Qt::CrossCursor},
        {PointerIBeam, Qt::IBeamCursor},
        {5, Qt::SizeAllCursor},
        {6, Qt::SizeBDiagCursor},
        {7, Qt::SizeVerCursor},
        {8, Qt::SizeFDiagCursor},
        {9, Qt::SizeHorCursor},
        {10, Qt::UpArrowCursor},
        {PointerHourglass, Qt::WaitCursor},
        {PointerNoDrop, Qt::ForbiddenCursor},
        {PointerArrowHourglass, Qt::BusyCursor},
        {PointerArrowQuestion, Qt::WhatsThisCursor},
        {15, Qt::SizeAllCursor},
    };
    return table;
}

} // namespace

void setMousePointer(QWidget* control, int pointer)
{
    // Stored before the lookup, so an unmapped number such as 4 still reads back as 4 while the
    // default cursor shows.
    control->setProperty(kProperty, pointer);
    if (const auto it = shapes().find(pointer); it != shapes().end()) {
        control->setCursor(it->second);
    } else {
        control->unsetCursor();
    }
}

int MousePointer(const QWidget* control)
{
    // A control never given a pointer has no property; an invalid value's toInt gives 0, the
    // default.
    return control->property(kProperty).toInt();
}

} // namespace velmora::platform
