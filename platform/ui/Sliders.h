#pragma once
// Scroll bars and sliders raise Change only when the value really changes, from code or by the
// person; changing Min or Max pulls the value inside the new range (raising Change when it moves).
// Scroll follows the thumb while it is dragged. A slider also raises Click when the mouse button is
// released over it. A label that shows the value (build::showValueIn) is brought up to date before Change runs,
// so a Change handler reads it current.
#include <QScrollBar>
#include <QSlider>
#include <functional>

namespace velmora::platform {

class ScrollBar : public QScrollBar {
public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    std::function<void()> onChange;
    std::function<void()> onScroll;
    std::function<void(int value)> showValue;
};

class Slider : public QSlider {
public:
    explicit Slider(Qt::Orientation orientation, QWidget* parent = nullptr);

    std::function<void()> onChange;
    std::function<void()> onScroll;
    std::function<void()> onClick;
    std::function<void(int value)> showValue;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

} // namespace velmora::platform
