#pragma once
// The one way windows make their controls: each builder creates the control under its parent, names it as the
// window's code and the remote control refer to it, and places it by its design rectangle in twips. A window
// whose design gives pixels converts them once where it lists its places (RectTw::fromPixels). Anything a
// builder needs beyond a name, a caption and a place comes in a small options struct, so every argument means
// one thing in every window. The controls' own headers come with it: a window uses what the builders return.
#include "platform/ui/Buttons.h"
#include "platform/ui/ClickArea.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Ink.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>
#include <functional>
#include <optional>

namespace velmora::platform {

namespace build {

// The control's name; an element of a control array also carries its index (the "index" property).
struct Name {
    Name(const char* text) : text(text) {} // NOLINT(google-explicit-constructor): a plain name is the usual case
    Name(const char* text, int index) : text(text), index(index) {}
    const char* text;
    int index = -1;
};

// The pointer over a control: its parent's (the arrow, unless the window shows another), the hand of a control that
// reacts to clicks, or the four-way arrow of a handle that moves its panel.
enum class Pointer { Parent, Hand, Move };

// How a caption reads: alignment, a font and ink other than the parent's, and the pointer over it when it is not
// the builder's own (the hand over a click label, the parent's over a label).
struct TextLook {
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    std::optional<QFont> font;
    Ink ink;
    std::optional<Pointer> pointer;
};

struct TextBoxOptions {
    int maxLength = 0; // 0: no limit
    QString text;
};

struct TextAreaOptions {
    int maxLength = 0; // 0: no limit
    bool verticalScrollBar = true;
};

// A scroll bar's or slider's range; the value is set only when given (otherwise the control's own start).
struct RangeOptions {
    int min = 0;
    int max = 0;
    std::optional<int> value;
    int largeStep = 1;
    Qt::Orientation orientation = Qt::Horizontal;
};

// A picture's ground, whether it shows at first, and the pointer over it when not its parent's (the hand over a
// picture that works as a button, the four-way arrow over a handle).
struct PictureOptions {
    std::optional<QColor> back;
    bool visible = true;
    std::optional<Pointer> pointer;
};

// `look` with what it leaves unset (font, ink, pointer) taken from `area`: an area's shared look around the
// caller's own wishes.
TextLook fillLook(TextLook look, const TextLook& area);

// Names a control made elsewhere (a window's own control class) and places it.
QWidget* place(QWidget* control, Name name, RectTw at);

// A window's name, caption and fixed client size; the font when the window's design names one.
void window(QWidget* window, const char* name, const QString& caption, int widthTw, int heightTw,
            std::optional<QFont> font = std::nullopt);

QLabel* label(QWidget* parent, Name name, const QString& text, RectTw at, const TextLook& look = {});
// A caption that reacts to clicks (the hand pointer shows over it unless the look names another).
ClickLabel* clickLabel(QWidget* parent, Name name, const QString& text, RectTw at, const TextLook& look = {});
TextBox* textBox(QWidget* parent, Name name, RectTw at, const TextBoxOptions& options = {});
MultiLineTextBox* textArea(QWidget* parent, Name name, RectTw at, const TextAreaOptions& options = {});
CommandButton* button(QWidget* parent, Name name, const QString& caption, RectTw at);
CheckBox* checkBox(QWidget* parent, Name name, const QString& caption, RectTw at);
OptionButton* option(QWidget* parent, Name name, const QString& caption, RectTw at);
Frame* frame(QWidget* parent, Name name, const QString& caption, RectTw at);
ListBox* listBox(QWidget* parent, Name name, RectTw at);
ComboBox* dropDown(QWidget* parent, Name name, RectTw at);
ScrollBar* scrollBar(QWidget* parent, Name name, RectTw at, const RangeOptions& range);
Slider* slider(QWidget* parent, Name name, RectTw at, const RangeOptions& range);
PictureBox* picture(QWidget* parent, Name name, RectTw at, const PictureOptions& options = {});
ProgressBar* progressBar(QWidget* parent, Name name, RectTw at);

// How a value label spells its bar's value; none given, the plain decimal number.
using ValueText = std::function<QString(int value)>;
QString percentText(int value); // "35%"

// A label that shows a scroll bar's or slider's value and follows every change of it, one made from code
// included; it is current before the bar's Change handler runs.
void showValueIn(QLabel* label, ScrollBar* bar, ValueText text = {});
void showValueIn(QLabel* label, Slider* slider, ValueText text = {});

// Where a window puts its value rows, in twips: a caption, a scroll bar or slider, and the label showing the bar's
// value. A slider stands taller than the captions beside it, which then sit `textDown` below its top.
struct RowColumns {
    int captionLeft = 0;
    int captionWidth = 0;
    int barLeft = 0;
    int barWidth = 0;
    int valueLeft = 0;
    int valueWidth = 0;
    int height = 255; // the caption's and the value label's
    int barHeight = 255;
    int textDown = 0;

    // The same columns beside a taller bar (a slider), the captions `captionsDown` below its top.
    constexpr RowColumns withTallerBar(int tallerBarHeight, int captionsDown) const
    {
        RowColumns columns = *this;
        columns.barHeight = tallerBarHeight;
        columns.textDown = captionsDown;
        return columns;
    }
};

struct ValueRowOptions {
    Name captionName;
    QString caption;
    Name barName;
    Name valueName;
    int top = 0; // the bar's
    RangeOptions range;
    ValueText valueText; // none: the plain number
};

template <class Bar> struct ValueRow {
    QLabel* caption;
    Bar* bar;
    QLabel* value;
};

// One row of caption, bar and value label at the window's columns; the label shows the bar's value from the start
// (showValueIn). valueRow<Slider> makes the row with a slider.
template <class Bar = ScrollBar>
ValueRow<Bar> valueRow(QWidget* parent, const RowColumns& columns, const ValueRowOptions& row);
extern template ValueRow<ScrollBar> valueRow(QWidget*, const RowColumns&, const ValueRowOptions&);
extern template ValueRow<Slider> valueRow(QWidget*, const RowColumns&, const ValueRowOptions&);

} // namespace build
} // namespace velmora::platform
