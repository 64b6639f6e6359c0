/*
 * Hooks the value and drag signals of both bar kinds to their callbacks through one template; the
 * slider also turns a left-button release inside itself into Click.
 */
#include "platform/ui/Sliders.h"

#include "platform/ui/RaiseEvent.h"

#include <QMouseEvent>

namespace velmora::platform {

namespace {

// Change and Scroll of either kind of bar.
template <class Bar> void connectChangeAndScroll(Bar* bar)
{
    QObject::connect(bar, &QAbstractSlider::valueChanged, bar, [bar](int value) {
        // Runs before onChange, so a Change handler reads the label already updated.
        raiseEvent(bar->showValue, value);
        raiseEvent(bar->onChange);
    });
    QObject::connect(bar, &QAbstractSlider::sliderMoved, bar, [bar](int) { raiseEvent(bar->onScroll); });
}

} // namespace

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent)
{
    connectChangeAndScroll(this);
}

Slider::Slider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent)
{
    connectChangeAndScroll(this);
}

void Slider::mouseReleaseEvent(QMouseEvent* e)
{
    QSlider::mouseReleaseEvent(e);
    // A release after the pointer was dragged outside the slider raises no Click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        raiseEvent(onClick);
    }
}

} // namespace velmora::platform
