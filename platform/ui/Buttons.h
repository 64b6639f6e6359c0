#pragma once
// Command, check and option buttons. A command button raises Click when pressed and released over it.
// On check and option buttons a value set from code raises Click only when it changes the value, and so
// does a click by the person: an option button raises Click when it becomes chosen, never for a click on the
// one already chosen. Option buttons form one group per container (parent widget): choosing one clears the
// others, and only the chosen one raises Click. As on the original platform, a check or option button takes
// a click anywhere in its rectangle, not only on its box and caption.
//
// A command button may be the window's Default button (Enter anywhere in the window clicks it, unless the
// control with the focus uses Enter itself: a multi-line box, or another command button, which Enter
// clicks) and its Cancel button (Escape clicks it). Either only while it is visible and enabled.
#include "platform/ui/MouseControl.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace velmora::platform {

class CommandButton : public QPushButton {
public:
    CommandButton(const QString& caption, QWidget* parent);

    std::function<void()> onClick;

    bool Default() const { return default_; }
    void setDefault(bool on);
    bool Cancel() const { return cancel_; }
    void setCancel(bool on);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void watchWindow();
    bool default_ = false;
    bool cancel_ = false;
};

class CheckBox : public QCheckBox {
public:
    explicit CheckBox(QWidget* parent = nullptr);
    CheckBox(const QString& caption, QWidget* parent);

    std::function<void()> onClick;
    // Order for one press: MouseDown, MouseUp, then Click (when the release toggled the box).
    MouseHandlers::MouseHandler onMouseDown;
    MouseHandlers::MouseHandler onMouseUp;

    // 0 not ticked, 1 ticked.
    int Value() const { return isChecked() ? 1 : 0; }
    void setValue(int value) { setChecked(value != 0); }

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class OptionButton : public QRadioButton {
public:
    explicit OptionButton(QWidget* parent = nullptr);
    OptionButton(const QString& caption, QWidget* parent);

    std::function<void()> onClick;

    bool Value() const { return isChecked(); }
    // Setting false from code leaves the group with no chosen button.
    void setValue(bool value);

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace velmora::platform
