#pragma once
// The MousePointer property of windows and controls: the number the design uses for the pointer shown
// over it (0 default, 1 arrow, 2 cross, 3 I-beam, 5 size all, 6..9 sizing arrows, 10 up arrow, 11
// hourglass, 12 no drop, 13 arrow and hourglass, 14 arrow and question mark, 15 size all). The number
// reads back as set (tests read it); numbers without a shape here show the default pointer.
class QWidget;

namespace velmora::platform {

enum MousePointerValue {
    PointerDefault = 0,
    PointerArrow = 1,
    PointerCross = 2,
    PointerIBeam = 3,
    PointerHourglass = 11,
    PointerNoDrop = 12,
    PointerArrowHourglass = 13,
    PointerArrowQuestion = 14,
};

void setMousePointer(QWidget* control, int pointer);
int MousePointer(const QWidget* control);

} // namespace velmora::platform
