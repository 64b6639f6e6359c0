#pragma once
// Command, check and option buttons. A command button raises Click when pressed and released over it.
// On check and option buttons a value set from code raises Click only when it changes the value; a
// click by the person raises it too. Option buttons form one group per container (parent widget):
// choosing one clears the others, and only the chosen one raises Click. As on the original platform, a
// check or option button takes a click anywhere in its rectangle, not only on its box and caption.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace velmora::platform {

class CommandButton : public QPushButton {
public:
    CommandButton(const QString& caption, QWidget* parent);

    std::function<void()> onClick;
};

class CheckBox : public QCheckBox {
public:
    explicit CheckBox(QWidget* parent = nullptr);
    CheckBox(const QString& caption, QWidget* parent);

    std::function<void()> onClick;

    // 0 not ticked, 1 ticked.
    int Value() const { return isChecked() ? 1 : 0; }
    void setValue(int value) { setChecked(value != 0); }

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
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
