/*
 * Makes the controls that the NPC, conversation and quest editors lay out. Each builder creates
 * the control on its parent and names it through named; with an index of 0 or more, it also
 * becomes a control-array element. It then places the control with placeTw at its twip rectangle
 * and returns it for the caller to keep and wire up. Some kinds get a fixed height: 255 for a
 * scroll bar, 330 for a drop-down, and 285 for check and option boxes.
 */
#include "client/editors/content/EditorControls.h"

#include "platform/ui/Twips.h"

#include <QLabel>

namespace velmora::editors {

using platform::placeTw;

QLabel* label(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int h, int index)
{
    auto* c = named(new QLabel(text, parent), name, index);
    // Plain text, so a caption shows its characters as written instead of reading them as rich
    // text.
    c->setTextFormat(Qt::PlainText);
    placeTw(c, l, t, w, h);
    return c;
}

platform::ScrollBar* scroller(QWidget* parent, const char* name, int l, int t, int w, int lo, int hi, int largeStep,
                              int index)
{
    auto* s = named(new platform::ScrollBar(Qt::Horizontal, parent), name, index);
    s->setRange(lo, hi);
    // The large step is how far a page move or a click in the trough goes; with the default of 1
    // it moves no further than an arrow.
    s->setPageStep(largeStep);
    placeTw(s, l, t, w, 255);
    return s;
}

platform::ComboBox* dropDown(QWidget* parent, const char* name, int l, int t, int w, int index)
{
    auto* c = named(new platform::ComboBox(parent), name, index);
    placeTw(c, l, t, w, 330);
    return c;
}

platform::CheckBox* check(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int index)
{
    auto* c = named(new platform::CheckBox(text, parent), name, index);
    placeTw(c, l, t, w, 285);
    return c;
}

platform::OptionButton* option(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int index)
{
    auto* o = named(new platform::OptionButton(text, parent), name, index);
    placeTw(o, l, t, w, 285);
    return o;
}

platform::CommandButton* button(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int h,
                                int index)
{
    auto* b = named(new platform::CommandButton(text, parent), name, index);
    placeTw(b, l, t, w, h);
    return b;
}

platform::TextBox* textBox(QWidget* parent, const char* name, int l, int t, int w, int h, int index)
{
    auto* b = named(new platform::TextBox(parent), name, index);
    placeTw(b, l, t, w, h);
    return b;
}

platform::MultiLineTextBox* textArea(QWidget* parent, const char* name, int l, int t, int w, int h, int maxLength)
{
    // Only the name is set here, so a text area is never a control-array element.
    auto* b = named(new platform::MultiLineTextBox(parent), name);
    b->setScrollBars(platform::ScrollVertical);
    b->setMaxLength(maxLength);
    placeTw(b, l, t, w, h);
    return b;
}

void showValue(QLabel* label, int value)
{
    label->setText(QString::number(value));
}

} // namespace velmora::editors
