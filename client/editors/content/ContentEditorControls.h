#pragma once
// Builders for the controls of the small content editors (spells, shops, pet types, viruses, weather groups,
// music areas, capture areas, available sprites): each names the control as the code refers to it and places it
// by its design rectangle in twips.
#include "platform/ui/Buttons.h"
#include "platform/ui/ChangeMarks.h"
#include "platform/ui/Frame.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/TextBox.h"

#include <QLabel>
#include <QString>

namespace velmora::editorui {

QLabel* label(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int h = 255);
// A label showing a number, as beside every scroll bar.
QLabel* valueLabel(QWidget* parent, const char* name, int l, int t, int w, int value);
platform::ScrollBar* scroller(QWidget* parent, const char* name, int l, int t, int w, int lo, int hi, int value,
                              int largeStep = 1);
platform::Slider* slider(QWidget* parent, const char* name, int l, int t, int w, int lo, int hi, int value);
platform::CheckBox* check(QWidget* parent, const char* name, const QString& text, int l, int t, int w);
platform::OptionButton* option(QWidget* parent, const char* name, int index, const QString& text, int l, int t,
                               int w);
platform::CommandButton* button(QWidget* parent, const char* name, const QString& text, int l, int t, int w,
                                int h = 375);
platform::TextBox* textBox(QWidget* parent, const char* name, int l, int t, int w, int maxLength = 0, int h = 285);
platform::Frame* frame(QWidget* parent, const char* name, const QString& caption, int l, int t, int w, int h);
platform::PictureBox* picture(QWidget* parent, const char* name, int l, int t, int w, int h);
platform::ComboBox* dropDown(QWidget* parent, const char* name, int l, int t, int w, int index = -1);
platform::ListBox* listBox(QWidget* parent, const char* name, int l, int t, int w, int h);

// A scroll bar and the label that shows its value: the label follows every change, also one made from code.
void showValueOf(platform::ScrollBar* bar, QLabel* value);

using platform::keptUnlessChanged;
} // namespace velmora::editorui
