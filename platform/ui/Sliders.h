#pragma once
// Scroll bars and sliders raise Change only when the value really changes, from code or by the
// person; changing Min or Max pulls the value inside the new range (raising Change when it moves).
// Scroll follows the thumb while it is dragged. A slider also raises Click when the mouse button is
// released over it.
#include <QScrollBar>
#include <QSlider>
#include <functional>

namespace velmora::platform {

class ScrollBar : public QScrollBar {
public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    std::function<void()> onChange;
    std::function<void()> onScroll;
};

class Slider : public QSlider {
public:
    explicit Slider(Qt::Orientation orientation, QWidget* parent = nullptr);

    std::function<void()> onChange;
    std::function<void()> onScroll;
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

} // namespace velmora::platform
