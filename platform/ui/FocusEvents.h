#pragma once
// GotFocus and LostFocus for any control, also a user control made of several widgets: GotFocus when the
// focus comes into the control (or one of its parts) from outside it, LostFocus when it leaves for a widget
// outside it. Moving between parts of one control raises nothing. Handlers of an element of a control
// array are set in the array's wiring with the element's Index.
//
//   FocusEvents::of(txtName).onGotFocus = [this] { txtName_GotFocus(); };
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace velmora::platform {

class FocusEvents : public QObject {
public:
    // The control's focus events, made on first use and owned by the control.
    static FocusEvents& of(QWidget* control);

    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;

private:
    explicit FocusEvents(QWidget* control);
    bool holds(const QWidget* widget) const;
    void focusChanged(QWidget* old, QWidget* now);

    QPointer<QWidget> control_;
};

} // namespace velmora::platform
