#include "platform/ui/Buttons.h"

#include "platform/ui/RaiseEvent.h"

namespace velmora::platform {

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    connect(this, &QPushButton::clicked, this, [this] { raiseEvent(onClick); });
}

CheckBox::CheckBox(QWidget* parent) : CheckBox(QString(), parent) {}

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
