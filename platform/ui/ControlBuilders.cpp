/*
 * Builds the controls of a window's design: each builder creates the control with new under its
 * parent, applies its options, then made() names it and positions it through placeTw. Text
 * controls get their look from caption(), range controls their limits from ranged(). valueRow
 * composes a caption label, a bar and a value label, and showValue chains a handler onto the bar's
 * showValue hook so that the value label follows the bar.
 */
#include "platform/ui/ControlBuilders.h"

#include <QPalette>
#include <QPointer>
#include <type_traits>

namespace velmora::platform::build {

namespace {

// place returns QWidget*; this keeps the control's own type for the builder's return value.
template <class T> T* made(T* control, Name name, RectTw at)
{
    place(control, name, at);
    return control;
}

void showPointer(QWidget* control, Pointer pointer)
{
    switch (pointer) {
    // No cursor is set, so the control shows its parent's cursor.
    case Pointer::Parent:
        break;
    case Pointer::Hand:
        control->setCursor(Qt::PointingHandCursor);
        break;
    case Pointer::Move:
        control->setCursor(Qt::SizeAllCursor);
        break;
    }
}

// A pointer given in the look wins over the builder's default: Parent for label, Hand for
// clickLabel.
template <class L> L* caption(L* l, const TextLook& look, Pointer builderPointer)
{
    l->setTextFormat(Qt::PlainText); // server and file text shows as it stands
    l->setAlignment(look.align);
    if (look.font)
        l->setFont(*look.font);
    if (look.ink.given())
        setInk(l, look.ink);
    showPointer(l, look.pointer.value_or(builderPointer));
    return l;
}

template <class T> T* ranged(T* control, const RangeOptions& range)
{
    // The range is set before the value, so a value outside min..max is clamped by the control;
    // without a value the control keeps its start value within the range.
    control->setRange(range.min, range.max);
    control->setSingleStep(1);
    control->setPageStep(range.largeStep);
    if (range.value)
        control->setValue(*range.value);
    return control;
}

template <class T> void showValue(QLabel* label, T* control, ValueText text)
{
    // With no text function the value shows in decimal.
    if (!text)
        text = [](int value) { return QString::number(value); };
    // The label shows the present value at once; later values arrive through the hook.
    label->setText(text(control->value()));
    // A bar may show its value in more than one label; one that went before its bar shows nothing more.
    control->showValue = [others = std::move(control->showValue), label = QPointer<QLabel>(label), text](int value) {
        if (others)
            others(value);
        if (label)
            label->setText(text(value));
    };
}

} // namespace

// Only fields the look leaves unset take the area's: a look with its own font but no ink keeps
// that font and gets the area's ink.
TextLook fillLook(TextLook look, const TextLook& area)
{
    if (!look.font)
        look.font = area.font;
    if (!look.ink.given())
        look.ink = area.ink;
    if (!look.pointer)
        look.pointer = area.pointer;
    return look;
}

QWidget* place(QWidget* control, Name name, RectTw at)
{
    control->setObjectName(QString::fromLatin1(name.text));
    // A negative index leaves the "index" property unset.
    if (name.index >= 0)
        control->setProperty("index", name.index);
    placeTw(control, at);
    return control;
}

void window(QWidget* window, const char* name, const QString& caption, int widthTw, int heightTw,
            std::optional<QFont> font)
{
    window->setObjectName(QString::fromLatin1(name));
    window->setWindowTitle(caption);
    if (font)
        window->setFont(*font);
    // The size is fixed, through tw, so the window cannot be resized.
    window->setFixedSize(tw(widthTw), tw(heightTw));
}

QLabel* label(QWidget* parent, Name name, const QString& text, RectTw at, const TextLook& look)
{
    return made(caption(new QLabel(text, parent), look, Pointer::Parent), name, at);
}

ClickLabel* clickLabel(QWidget* parent, Name name, const QString& text, RectTw at, const TextLook& look)
{
    return made(caption(new ClickLabel(text, parent), look, Pointer::Hand), name, at);
}

TextBox* textBox(QWidget* parent, Name name, RectTw at, const TextBoxOptions& options)
{
    auto* t = made(new TextBox(parent), name, at);
    // A maxLength of 0 or less leaves the control's own limit.
    if (options.maxLength > 0)
        t->setMaxLength(options.maxLength);
    if (!options.text.isEmpty())
        t->setText(options.text);
    return t;
}

MultiLineTextBox* textArea(QWidget* parent, Name name, RectTw at, const TextAreaOptions& options)
{
    auto* t = made(new MultiLineTextBox(parent), name, at);
    if (options.verticalScrollBar)
        t->setScrollBars(ScrollVertical);
    if (options.maxLength > 0)
        t->setMaxLength(options.maxLength);
    return t;
}

CommandButton* button(QWidget* parent, Name name, const QString& caption, RectTw at)
{
    return made(new CommandButton(caption, parent), name, at);
}

CheckBox* checkBox(QWidget* parent, Name name, const QString& caption, RectTw at)
{
    return made(new CheckBox(caption, parent), name, at);
}

OptionButton* option(QWidget* parent, Name name, const QString& caption, RectTw at)
{
    return made(new OptionButton(caption, parent), name, at);
}

Frame* frame(QWidget* parent, Name name, const QString& caption, RectTw at)
{
    return made(new Frame(caption, parent), name, at);
}

ListBox* listBox(QWidget* parent, Name name, RectTw at)
{
    return made(new ListBox(parent), name, at);
}

ComboBox* dropDown(QWidget* parent, Name name, RectTw at)
{
    return made(new ComboBox(parent), name, at);
}

ScrollBar* scrollBar(QWidget* parent, Name name, RectTw at, const RangeOptions& range)
{
    return made(ranged(new ScrollBar(range.orientation, parent), range), name, at);
}

Slider* slider(QWidget* parent, Name name, RectTw at, const RangeOptions& range)
{
    return made(ranged(new Slider(range.orientation, parent), range), name, at);
}

PictureBox* picture(QWidget* parent, Name name, RectTw at, const PictureOptions& options)
{
    auto* p = made(new PictureBox(parent), name, at);
    if (options.back)
        p->setBackColor(*options.back);
    // Only an explicit visible = false hides the picture.
    if (!options.visible)
        p->setVisible(false);
    showPointer(p, options.pointer.value_or(Pointer::Parent));
    return p;
}

ProgressBar* progressBar(QWidget* parent, Name name, RectTw at)
{
    return made(new ProgressBar(parent), name, at);
}

// percentText(42) gives "42%".
QString percentText(int value)
{
    return QString::number(value) + QLatin1Char('%');
}

// These two overloads let callers pass either bar type to the one template.
void showValueIn(QLabel* label, ScrollBar* bar, ValueText text)
{
    showValue(label, bar, std::move(text));
}

void showValueIn(QLabel* label, Slider* slider, ValueText text)
{
    showValue(label, slider, std::move(text));
}

template <class Bar> ValueRow<Bar> valueRow(QWidget* parent, const RowColumns& columns, const ValueRowOptions& row)
{
    // The labels sit textDown below the bar's top: row.top 120 with textDown 30 puts them at 150.
    const int textTop = row.top + columns.textDown;
    auto* caption = label(parent, row.captionName, row.caption,
                          {columns.captionLeft, textTop, columns.captionWidth, columns.height});
    Bar* bar = nullptr;
    const RectTw barPlace{columns.barLeft, row.top, columns.barWidth, columns.barHeight};
    // The builder is chosen at compile time; any Bar other than Slider takes the scroll bar path.
    if constexpr (std::is_same_v<Bar, Slider>)
        bar = slider(parent, row.barName, barPlace, row.range);
    else
        bar = scrollBar(parent, row.barName, barPlace, row.range);
    auto* value =
        label(parent, row.valueName, QString(), {columns.valueLeft, textTop, columns.valueWidth, columns.height});
    // The value label is made empty; this fills it and keeps it following the bar.
    showValueIn(value, bar, row.valueText);
    return {caption, bar, value};
}

// The template is defined only here, so these two instantiations are the only Bar types other
// files can use.
template ValueRow<ScrollBar> valueRow(QWidget*, const RowColumns&, const ValueRowOptions&);
template ValueRow<Slider> valueRow(QWidget*, const RowColumns&, const ValueRowOptions&);

} // namespace velmora::platform::build
