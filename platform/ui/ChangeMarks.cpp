/*
 * Records which followed controls reported a change of value since the last clear. follow connects
 * each value control's change signals to mark and then keeps the control in followed_, so a
 * repeated watch connects nothing twice. marked_ holds each changed control once, as a plain
 * pointer, and changed searches it linearly.
 */
#include "platform/ui/ChangeMarks.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <algorithm>

namespace velmora::platform {

void ChangeMarks::watch(QWidget* root)
{
    if (!root)
        return;
    follow(root);
    for (QWidget* child : root->findChildren<QWidget*>())
        follow(child);
}

void ChangeMarks::follow(QWidget* control)
{
    // followed_ holds QPointers, so a deleted control turns null there.
    const bool known = std::any_of(followed_.begin(), followed_.end(),
                                   [&](const QPointer<QWidget>& w) { return w == control; });
    if (known)
        return;
    // The line edit inside an editable combo box belongs to the combo box, which is followed itself.
    if (qobject_cast<QComboBox*>(control->parentWidget()))
        return;
    // The connections use the control itself as context, so they end when it is destroyed.
    const auto markIt = [this, control] { mark(control); };
    if (auto* slider = qobject_cast<QAbstractSlider*>(control))
        QObject::connect(slider, &QAbstractSlider::valueChanged, slider, markIt);
    else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo, markIt);
        QObject::connect(combo, &QComboBox::editTextChanged, combo, markIt);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        // A non-checkable button is neither connected nor remembered, so a later watch tests it
        // again.
        if (!button->isCheckable())
            return;
        QObject::connect(button, &QAbstractButton::toggled, button, markIt);
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        QObject::connect(list, &QListWidget::itemSelectionChanged, list, markIt);
        QObject::connect(list, &QListWidget::itemChanged, list, markIt);
    } else if (auto* line = qobject_cast<QLineEdit*>(control))
        QObject::connect(line, &QLineEdit::textChanged, line, markIt);
    else if (auto* box = qobject_cast<QPlainTextEdit*>(control))
        QObject::connect(box, &QPlainTextEdit::textChanged, box, markIt);
    else
        return;
    followed_.emplace_back(control);
}

void ChangeMarks::clear()
{
    // Only the marks go; connections and followed_ stay.
    marked_.clear();
}

bool ChangeMarks::changed(const QWidget* control) const
{
    return std::find(marked_.begin(), marked_.end(), control) != marked_.end();
}

void ChangeMarks::mark(QWidget* control)
{
    // Marking twice adds nothing.
    if (!changed(control))
        marked_.push_back(control);
}

} // namespace velmora::platform
