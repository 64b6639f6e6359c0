#pragma once
// Mouse events as the client's windows expect them from their controls: MouseDown, MouseUp, Click,
// DblClick and MouseMove handlers, with the button (1 left, 2 right, 4 middle), the shift mask
// (1 Shift, 2 Ctrl, 4 Alt) and the pointer position in pixels, or in twips for controls that ask.
//
// Order for one press: MouseDown, MouseUp, then Click when the left button was released over the
// control. A double click raises MouseDown, MouseUp, Click, then DblClick and MouseUp (the second
// press raises no MouseDown, the second release no Click).
#include <QMouseEvent>
#include <functional>

class QWidget;

namespace velmora::platform {

// Button number of one Qt button, and the mask of the buttons held (for MouseMove).
int mouseButtonCode(Qt::MouseButton button);
int mouseButtonsMask(Qt::MouseButtons buttons);

class MouseHandlers {
public:
    using MouseHandler = std::function<void(int button, int shift, float x, float y)>;

    std::function<void()> onClick;
    std::function<void()> onDblClick;
    MouseHandler onMouseDown;
    MouseHandler onMouseUp;
    MouseHandler onMouseMove;

    // Coordinates of the mouse handlers in twips instead of pixels.
    void setMouseInTwips(bool twips) { mouseInTwips_ = twips; }
    bool mouseInTwips() const { return mouseInTwips_; }

protected:
    virtual ~MouseHandlers() = default;
    // Runs the Click handler; a control that changes itself on a click does it here first.
    virtual void clicked();

    void mousePressed(QMouseEvent* e);
    void mouseReleased(QWidget* self, QMouseEvent* e);
    void mouseDoubleClicked(QMouseEvent* e);
    void mouseMoved(QMouseEvent* e);

private:
    void raise(const MouseHandler& handler, int button, QMouseEvent* e) const;

    bool mouseInTwips_ = false;
    bool releaseEndsDoubleClick_ = false;
};

// A Qt widget type with the mouse handlers above. Handlers run after Qt's own handling of the event,
// so a handler may hide, disable or unload the control's window.
template <class Base> class MouseControl : public Base, public MouseHandlers {
public:
    explicit MouseControl(QWidget* parent = nullptr) : Base(parent) { this->setMouseTracking(true); }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        Base::mousePressEvent(e);
        e->accept();
        mousePressed(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        Base::mouseReleaseEvent(e);
        e->accept();
        mouseReleased(this, e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        // Not passed to Qt's default, which would treat the second press as a press.
        e->accept();
        mouseDoubleClicked(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        Base::mouseMoveEvent(e);
        // The control's own move: its window does not see it as a move over the window's background.
        e->accept();
        mouseMoved(e);
    }
};

} // namespace velmora::platform
