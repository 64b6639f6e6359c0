// The window builders: every control is named, placed from twips to whole pixels as the windows always were, an
// element of a control array carries its index, and options do only what they say.
#include "platform/ui/Buttons.h"
#include "platform/ui/ClickArea.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/Frame.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/TextBox.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace velmora::platform;

namespace {

TEST(ControlBuilders, NameAndPlaceEveryControlAlike)
{
    QWidget window;
    const RectTw at{1214, 120, 1500, 299}; // not whole pixels: truncated, as the window system placed controls
    const QRect pixels(80, 8, 100, 19);
    const build::RangeOptions range{.min = 0, .max = 5};
    QWidget* made[] = {
        build::label(&window, "lbl", QStringLiteral("a"), at),
        build::clickLabel(&window, "cmd", QStringLiteral("b"), at),
        build::textBox(&window, "txt", at),
        build::textArea(&window, "txtArea", at),
        build::button(&window, "btn", QStringLiteral("c"), at),
        build::checkBox(&window, "chk", QStringLiteral("d"), at),
        build::option(&window, "opt", QStringLiteral("e"), at),
        build::frame(&window, "fra", QStringLiteral("f"), at),
        build::listBox(&window, "lst", at),
        build::dropDown(&window, "cmb", at),
        build::scrollBar(&window, "scrl", at, range),
        build::slider(&window, "sld", at, range),
        build::picture(&window, "pic", at),
        build::progressBar(&window, "prg", at),
    };
    for (QWidget* control : made) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_EQ(control->parentWidget(), &window);
        EXPECT_EQ(control->geometry(), pixels);
        EXPECT_FALSE(control->property("index").isValid());
        EXPECT_FALSE(control->objectName().isEmpty());
    }
    auto* element = build::option(&window, {"optKind", 3}, QStringLiteral("g"), at);
    EXPECT_EQ(element->objectName(), QStringLiteral("optKind"));
    EXPECT_EQ(element->property("index").toInt(), 3);
}

TEST(ControlBuilders, PixelPlacesConvertExactly)
{
    QWidget window;
    auto* l = build::label(&window, "lbl", {}, RectTw::fromPixels(7, 13, 211, 19));
    EXPECT_EQ(l->geometry(), QRect(7, 13, 211, 19));
}

TEST(ControlBuilders, OptionsDoOnlyWhatTheySay)
{
    QWidget window;
    const RectTw at{0, 0, 1500, 300};
    auto* plain = build::textBox(&window, "plain", at);
    EXPECT_EQ(plain->maxLength(), TextBox(&window).maxLength());
    EXPECT_TRUE(plain->text().isEmpty());
    auto* limited = build::textBox(&window, "limited", at, {.maxLength = 4, .text = QStringLiteral("abcdef")});
    EXPECT_EQ(limited->text(), QStringLiteral("abcd"));

    // A scroll bar keeps the start value its range gives unless a value is named; its large step is the option's.
    auto* untouched = build::scrollBar(&window, "untouched", at, {.min = 5, .max = 9, .largeStep = 3});
    EXPECT_EQ(untouched->value(), 5);
    EXPECT_EQ(untouched->pageStep(), 3);
    auto* valued = build::scrollBar(&window, "valued", at, {.min = 0, .max = 9, .value = 7});
    EXPECT_EQ(valued->value(), 7);
    EXPECT_EQ(valued->pageStep(), 1);

    auto* hidden = build::picture(&window, "hidden", at, {.back = Qt::black, .visible = false});
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_TRUE(build::picture(&window, "shown", at)->isVisibleTo(&window));

    // A label shows plain text: markup from a server or a file is not interpreted.
    auto* label = build::label(&window, "lbl", QStringLiteral("<b>x</b>"), at);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

TEST(ControlBuilders, AValueLabelFollowsChangesMadeFromCode)
{
    QWidget window;
    auto* bar = build::scrollBar(&window, "scrl", {0, 0, 1500, 255}, {.min = 0, .max = 10, .value = 4});
    auto* value = build::label(&window, "lblValue", {}, {0, 300, 600, 255});
    build::showValueIn(value, bar);
    EXPECT_EQ(value->text(), QStringLiteral("4"));
    bar->setValue(9);
    EXPECT_EQ(value->text(), QStringLiteral("9"));
}

// A label may spell the value its own way, a bar may show in two labels, a Change handler reads them current, and a
// label that went before its bar is left alone.
TEST(ControlBuilders, ValueLabelsSpellTheValueAndAreCurrentWhenChangeRuns)
{
    QWidget window;
    auto* slider = build::slider(&window, "sld", {0, 0, 1500, 345}, {.min = 0, .max = 100, .value = 30});
    auto* rest = build::label(&window, "lblRest", {}, {0, 400, 600, 255});
    auto* share = build::label(&window, "lblShare", {}, {0, 700, 600, 255});
    build::showValueIn(rest, slider, [](int v) { return build::percentText(100 - v); });
    build::showValueIn(share, slider, build::percentText);
    EXPECT_EQ(rest->text(), QStringLiteral("70%"));
    EXPECT_EQ(share->text(), QStringLiteral("30%"));
    QStringList seen;
    slider->onChange = [&] { seen << rest->text() + QLatin1Char('/') + share->text(); };
    slider->setValue(45);
    EXPECT_EQ(seen, QStringList{QStringLiteral("55%/45%")});
    delete rest;
    slider->setValue(60);
    EXPECT_EQ(share->text(), QStringLiteral("60%"));
}

} // namespace
