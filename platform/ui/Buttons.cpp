#include "platform/ui/Buttons.h"

#include "platform/ui/Keyboard.h"
#include "platform/ui/RaiseEvent.h"

#include <QKeyEvent>
#include <QPointer>

namespace velmora::platform {

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    connect(this, &QPushButton::clicked, this, [this] { raiseEvent(onClick); });
}

void CommandButton::setDefault(bool on)
{
    default_ = on;
    QPushButton::setDefault(on); // drawn as the default button
    watchWindow();
}

void CommandButton::setCancel(bool on)
{
    cancel_ = on;
    watchWindow();
}

void CommandButton::watchWindow()
{
    // Enter and Escape that no control took travel up to the window, where the button hears them.
    if (QWidget* w = window(); w && w != this) {
        w->removeEventFilter(this);
        w->installEventFilter(this);
    }
}

bool CommandButton::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == window() && e->type() == QEvent::KeyPress && isVisible() && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if ((default_ && enter) || (cancel_ && key == Qt::Key_Escape)) {
            click();
            return true;
        }
    }
    return QPushButton::eventFilter(watched, e);
}

void CommandButton::keyPressEvent(QKeyEvent* e)
{
    // Enter on a button that has the focus clicks that button, as the space bar does.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

CheckBox::CheckBox(QWidget* parent) : CheckBox(QString(), parent) {}

void CheckBox::mousePressEvent(QMouseEvent* e)
{
    QPointer<CheckBox> alive(this);
    QCheckBox::mousePressEvent(e);
    if (alive) {
        raiseEvent(onMouseDown, mouseButtonCode(e->button()), shiftMask(e->modifiers()), float(e->position().x()),
                   float(e->position().y()));
    }
}

void CheckBox::mouseReleaseEvent(QMouseEvent* e)
{
    // MouseUp comes before the toggle that raises Click.
    QPointer<CheckBox> alive(this);
    raiseEvent(onMouseUp, mouseButtonCode(e->button()), shiftMask(e->modifiers()), float(e->position().x()),
               float(e->position().y()));
    if (alive) {
        QCheckBox::mouseReleaseEvent(e);
    }
}

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent)
{
    connect(this, &QCheckBox::toggled, this, [this](bool) { raiseEvent(onClick); });
}

OptionButton::OptionButton(QWidget* parent) : OptionButton(QString(), parent) {}

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent)
{
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            raiseEvent(onClick);
        }
    });
}

void OptionButton::setValue(bool value)
{
    if (value || !isChecked()) {
        setChecked(value);
        return;
    }
    // Qt keeps one button of a group chosen; the client may clear them all.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

} // namespace velmora::platform
