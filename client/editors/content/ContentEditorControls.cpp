/*
 * Builds the widgets of the content editors. Each factory creates a widget under parent, gives it
 * an object name (plus an "index" property for option buttons and drop-downs), and places it with
 * placeTw using twip left, top, width and height. Where no height is passed, each kind of control
 * gets a fixed one. Through Qt's parent-child ownership, each widget belongs to parent.
 */
#include "client/editors/content/ContentEditorControls.h"

#include "platform/ui/Twips.h"

namespace velmora::editorui {

namespace {

using platform::placeTw;

// An index of -1 or below sets no "index" property, so only indexed control arrays carry one.
template <class T> T* named(T* control, const char* name, int index = -1)
{
    control->setObjectName(QString::fromLatin1(name));
    if (index >= 0)
        control->setProperty("index", index);
    return control;
}

} // namespace

QLabel* label(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int h)
{
    auto* c = named(new QLabel(text, parent), name);
    // Plain text keeps any markup in the caption from being read as rich text.
    c->setTextFormat(Qt::PlainText);
    placeTw(c, l, t, w, h);
    return c;
}

QLabel* valueLabel(QWidget* parent, const char* name, int l, int t, int w, int value)
{
    return label(parent, name, QString::number(value), l, t, w);
}

platform::ScrollBar* scroller(QWidget* parent, const char* name, int l, int t, int w, int lo, int hi, int value,
                              int largeStep)
{
    auto* s = named(new platform::ScrollBar(Qt::Horizontal, parent), name);
    // The arrows move by 1 and a page click by largeStep. The height is fixed at 255 twips.
    s->setRange(lo, hi);
    s->setSingleStep(1);
    s->setPageStep(largeStep);
    s->setValue(value);
    placeTw(s, l, t, w, 255);
    return s;
}

platform::Slider* slider(QWidget* parent, const char* name, int l, int t, int w, int lo, int hi, int value)
{
    auto* s = named(new platform::Slider(Qt::Horizontal, parent), name);
    s->setRange(lo, hi);
    s->setValue(value);
    placeTw(s, l, t, w, 345);
    return s;
}

platform::CheckBox* check(QWidget* parent, const char* name, const QString& text, int l, int t, int w)
{
    auto* c = named(new platform::CheckBox(text, parent), name);
    placeTw(c, l, t, w, 285);
    return c;
}

platform::OptionButton* option(QWidget* parent, const char* name, int index, const QString& text, int l, int t,
                               int w)
{
    auto* o = named(new platform::OptionButton(text, parent), name, index);
    placeTw(o, l, t, w, 285);
    return o;
}

platform::CommandButton* button(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int h)
{
    auto* b = named(new platform::CommandButton(text, parent), name);
    placeTw(b, l, t, w, h);
    return b;
}

platform::TextBox* textBox(QWidget* parent, const char* name, int l, int t, int w, int maxLength, int h)
{
    auto* b = named(new platform::TextBox(parent), name);
    // A maxLength of 0 or less leaves the text box's own limit in place.
    if (maxLength > 0)
        b->setMaxLength(maxLength);
    placeTw(b, l, t, w, h);
    return b;
}

platform::Frame* frame(QWidget* parent, const char* name, const QString& caption, int l, int t, int w, int h)
{
    auto* f = named(new platform::Frame(caption, parent), name);
    placeTw(f, l, t, w, h);
    return f;
}

platform::PictureBox* picture(QWidget* parent, const char* name, int l, int t, int w, int h)
{
    auto* p = named(new platform::PictureBox(parent), name);
    placeTw(p, l, t, w, h);
    return p;
}

platform::ComboBox* dropDown(QWidget* parent, const char* name, int l, int t, int w, int index)
{
    // The index becomes the "index" property, as for option buttons. The height is fixed at 330
    // twips.
    auto* c = named(new platform::ComboBox(parent), name, index);
    placeTw(c, l, t, w, 330);
    return c;
}

platform::ListBox* listBox(QWidget* parent, const char* name, int l, int t, int w, int h)
{
    auto* list = named(new platform::ListBox(parent), name);
    placeTw(list, l, t, w, h);
    return list;
}

void showValueOf(platform::ScrollBar* bar, QLabel* value)
{
    // The label is set once to the current value and then follows every change. The label serves
    // as the connection's context, so Qt drops the connection when the label is destroyed.
    value->setText(QString::number(bar->value()));
    QObject::connect(bar, &QScrollBar::valueChanged, value, [value](int v) { value->setText(QString::number(v)); });
}

} // namespace velmora::editorui
