#pragma once
// How the NPC, conversation and quest editors make their controls: each named as the window's design names
// it (an element of a control array also carries its index), placed in twips of its parent.
#include "platform/ui/Buttons.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/TextBox.h"

#include <QString>

class QLabel;

namespace velmora::editors {

// Names the control (and, with index >= 0, gives it the "index" property of a control array element).
template <class T> T* named(T* control, const char* name, int index = -1)
{
    control->setObjectName(QString::fromLatin1(name));
    if (index >= 0)
        control->setProperty("index", index);
    return control;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int h = 255, int index = -1);
platform::ScrollBar* scroller(QWidget* parent, const char* name, int l, int t, int w, int lo, int hi, int largeStep = 1,
                              int index = -1);
platform::ComboBox* dropDown(QWidget* parent, const char* name, int l, int t, int w, int index = -1);
platform::CheckBox* check(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int index = -1);
platform::OptionButton* option(QWidget* parent, const char* name, const QString& text, int l, int t, int w,
                               int index = -1);
platform::CommandButton* button(QWidget* parent, const char* name, const QString& text, int l, int t, int w,
                                int h = 375, int index = -1);
platform::TextBox* textBox(QWidget* parent, const char* name, int l, int t, int w, int h = 315, int index = -1);
// A multi-line box with a vertical scroll bar.
platform::MultiLineTextBox* textArea(QWidget* parent, const char* name, int l, int t, int w, int h, int maxLength = 0);

// A label showing a scroll bar's value as a decimal number.
void showValue(QLabel* label, int value);

} // namespace velmora::editors
