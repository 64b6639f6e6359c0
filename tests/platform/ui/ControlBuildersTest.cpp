// The window builders: every control is named, placed from twips to whole pixels as the windows always were, an
// element of a control array carries its index, and options do only what they say.
#include "platform/ui/ControlBuilders.h"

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
#include "platform/ui/UiFonts.h"
#include "tests/support/Golden.h"

#include <QLabel>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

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
    slider->onChange = nullptr; // it reads the label deleted next
    delete rest;
    slider->setValue(60);
    EXPECT_EQ(share->text(), QStringLiteral("60%"));
}

// A value row puts caption, bar and value label at the window's columns (the captions lower beside a taller slider),
// and its label shows the bar's value from the start and after every change from code, spelled by the row's formatter.
TEST(ControlBuilders, AValueRowPlacesItsControlsAndShowsTheBarsValue)
{
    QWidget window;
    const build::RowColumns columns{.captionLeft = 120,
                                    .captionWidth = 960,
                                    .barLeft = 1080,
                                    .barWidth = 1560,
                                    .valueLeft = 2700,
                                    .valueWidth = 600};
    build::ValueRow<ScrollBar> row = build::valueRow(&window, columns,
                                                     {.captionName = "lblModCaption",
                                                      .caption = QStringLiteral("Mod"),
                                                      .barName = "scrlMod",
                                                      .valueName = "lblMod",
                                                      .top = 360,
                                                      .range = {.min = 0, .max = 50, .value = 7}});
    EXPECT_EQ(row.caption->objectName(), QStringLiteral("lblModCaption"));
    EXPECT_EQ(row.caption->text(), QStringLiteral("Mod"));
    EXPECT_EQ(row.bar->objectName(), QStringLiteral("scrlMod"));
    EXPECT_EQ(row.value->objectName(), QStringLiteral("lblMod"));
    EXPECT_EQ(row.caption->geometry(), QRect(8, 24, 64, 17));
    EXPECT_EQ(row.bar->geometry(), QRect(72, 24, 104, 17));
    EXPECT_EQ(row.value->geometry(), QRect(180, 24, 40, 17));
    EXPECT_EQ(row.value->text(), QStringLiteral("7"));
    row.bar->setValue(20);
    EXPECT_EQ(row.value->text(), QStringLiteral("20"));

    // No value named: the label shows where the range leaves the bar (a new bar stands at 0), not the range's low end.
    auto below = build::valueRow(&window, columns,
                                 {.captionName = "lblSpriteCaption",
                                  .caption = QStringLiteral("Sprite"),
                                  .barName = "scrlSprite",
                                  .valueName = "lblSprite",
                                  .top = 720,
                                  .range = {.min = -1, .max = 0}});
    EXPECT_EQ(below.value->text(), QStringLiteral("0"));

    build::ValueRow<Slider> slider =
        build::valueRow<Slider>(&window, columns.withTallerBar(345, 60),
                                {.captionName = "lblChanceCaption",
                                 .caption = QStringLiteral("Chance:"),
                                 .barName = "sldChance",
                                 .valueName = "lblChance",
                                 .top = 1080,
                                 .range = {.min = 1, .max = 100, .value = 30, .largeStep = 10},
                                 .valueText = build::percentText});
    EXPECT_EQ(slider.bar->geometry(), QRect(72, 72, 104, 23));
    EXPECT_EQ(slider.bar->pageStep(), 10);
    EXPECT_EQ(slider.caption->geometry(), QRect(8, 76, 64, 17));
    EXPECT_EQ(slider.value->geometry(), QRect(180, 76, 40, 17));
    EXPECT_EQ(slider.value->text(), QStringLiteral("30%"));
    QString seen;
    slider.bar->onChange = [&] { seen = slider.value->text(); };
    slider.bar->setValue(45);
    EXPECT_EQ(seen, QStringLiteral("45%"));
}

// The pointer a look or a picture's options ask for replaces the builder's own; none keeps it (the hand over a click
// label, the parent's over a label or a picture, which follows the window's pointer).
TEST(ControlBuilders, APointerIsTheLooksOrTheBuildersOwn)
{
    QWidget window;
    window.setCursor(Qt::WaitCursor);
    const RectTw at{0, 0, 1500, 300};
    enum class Builder { Label, ClickLabel, Picture };
    struct Case {
        const char* name;
        Builder builder;
        std::optional<build::Pointer> asked;
        Qt::CursorShape shown;
        bool own;
    };
    const Case cases[] = {
        {"label", Builder::Label, std::nullopt, Qt::WaitCursor, false},
        {"clickLabel", Builder::ClickLabel, std::nullopt, Qt::PointingHandCursor, true},
        {"caption", Builder::ClickLabel, build::Pointer::Parent, Qt::WaitCursor, false},
        {"handle", Builder::ClickLabel, build::Pointer::Move, Qt::SizeAllCursor, true},
        {"linkLabel", Builder::Label, build::Pointer::Hand, Qt::PointingHandCursor, true},
        {"picture", Builder::Picture, std::nullopt, Qt::WaitCursor, false},
        {"pictureButton", Builder::Picture, build::Pointer::Hand, Qt::PointingHandCursor, true},
        {"pictureHandle", Builder::Picture, build::Pointer::Move, Qt::SizeAllCursor, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const build::TextLook look{.pointer = c.asked};
        QWidget* made = nullptr;
        switch (c.builder) {
        case Builder::Label:
            made = build::label(&window, c.name, {}, at, look);
            break;
        case Builder::ClickLabel:
            made = build::clickLabel(&window, c.name, {}, at, look);
            break;
        case Builder::Picture:
            made = build::picture(&window, c.name, at, {.pointer = c.asked});
            break;
        }
        EXPECT_EQ(made->testAttribute(Qt::WA_SetCursor), c.own);
        EXPECT_EQ(made->cursor().shape(), c.shown);
    }
}

// Ink per state: dimmed ink shows the look's dimmed colour (or the system's) while disabled, steady ink the same
// colour in every state; the ground holds in every state and is filled; the parts say which roles take it.
TEST(ControlBuilders, InkHoldsPerStateAsTheLookSays)
{
    QWidget window;
    const QPalette system = window.palette();
    const QColor fore(10, 20, 30), dimmed(40, 50, 60), back(70, 80, 90);
    const RectTw at{0, 0, 1500, 300};
    struct Case {
        const char* name;
        Ink ink;
        QColor disabledText; // invalid: the system's
    };
    const Case cases[] = {
        {"systemDimmed", {.fore = fore}, QColor()},
        {"ownDimmed", {.fore = fore, .dimmed = dimmed}, dimmed},
        {"steady", {.fore = fore, .steady = true}, fore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QLabel* l = build::label(&window, c.name, {}, at, {.ink = c.ink});
        l->setEnabled(false);
        const QPalette p = l->palette();
        EXPECT_EQ(p.color(QPalette::Active, QPalette::WindowText), fore);
        EXPECT_EQ(p.color(QPalette::Inactive, QPalette::WindowText), fore);
        const QColor expected =
            c.disabledText.isValid() ? c.disabledText : system.color(QPalette::Disabled, QPalette::WindowText);
        EXPECT_EQ(p.color(QPalette::Disabled, QPalette::WindowText), expected);
        EXPECT_EQ(p.color(QPalette::Active, QPalette::Text), system.color(QPalette::Active, QPalette::Text));
        EXPECT_FALSE(l->autoFillBackground());
    }

    auto* box = build::textBox(&window, "box", at);
    setInk(box, {.fore = fore, .back = back, .parts = BoxInk | ButtonInk});
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        EXPECT_EQ(box->palette().color(group, QPalette::Base), back);
        EXPECT_EQ(box->palette().color(group, QPalette::Button), back);
        EXPECT_EQ(box->palette().color(group, QPalette::Window), system.color(group, QPalette::Window));
    }
    EXPECT_EQ(box->palette().color(QPalette::Active, QPalette::Text), fore);
    EXPECT_EQ(box->palette().color(QPalette::Active, QPalette::ButtonText), fore);
    EXPECT_EQ(box->palette().color(QPalette::Active, QPalette::WindowText),
              system.color(QPalette::Active, QPalette::WindowText));
    EXPECT_FALSE(box->autoFillBackground()); // a box fills its base itself

    // A window's ground is filled, and its ink reaches the captions in it that have none of their own.
    QWidget panel;
    setInk(&panel, {.fore = fore, .back = back, .dimmed = dimmed});
    EXPECT_TRUE(panel.autoFillBackground());
    QLabel* inner = build::label(&panel, "inner", {}, at);
    inner->setEnabled(false);
    EXPECT_EQ(inner->palette().color(QPalette::Disabled, QPalette::WindowText), dimmed);
    EXPECT_EQ(inner->palette().color(QPalette::Active, QPalette::WindowText), fore);
}

TEST(ControlBuilders, ALooksFontAndAlignmentAreTheCaptions)
{
    QWidget window;
    const QFont caption = bitmapUiFont(BitmapUiFont::Caption);
    auto* l = build::clickLabel(&window, "lbl", {}, {0, 0, 1500, 300}, {.align = Qt::AlignCenter, .font = caption});
    EXPECT_EQ(l->font(), caption);
    EXPECT_EQ(l->alignment(), Qt::AlignCenter);
    EXPECT_EQ(build::label(&window, "plain", {}, {0, 0, 1500, 300})->font(), window.font());
}

// An area's shared look fills only what the window's own look leaves unset.
TEST(ControlBuilders, AnAreasLookFillsWhatTheWindowLeavesUnset)
{
    const QFont caption = bitmapUiFont(BitmapUiFont::Caption), title = bitmapUiFont(BitmapUiFont::Title);
    const build::TextLook area{.font = caption, .ink = {.fore = Qt::white}, .pointer = build::Pointer::Parent};
    const build::TextLook filled = build::fillLook({.align = Qt::AlignCenter}, area);
    EXPECT_EQ(filled.align, Qt::AlignCenter);
    EXPECT_EQ(filled.font, caption);
    EXPECT_EQ(filled.ink.fore, QColor(Qt::white));
    EXPECT_EQ(filled.pointer, build::Pointer::Parent);
    const build::TextLook own =
        build::fillLook({.font = title, .ink = {.back = Qt::black}, .pointer = build::Pointer::Move}, area);
    EXPECT_EQ(own.font, title);
    EXPECT_FALSE(own.ink.fore); // the window's ink is taken whole
    EXPECT_EQ(own.ink.back, QColor(Qt::black));
    EXPECT_EQ(own.pointer, build::Pointer::Move);
}

// Windows hand their looks to the builders: nothing in the client takes a builder's pointer away again, and text
// colours are set through setInk only (a window's art as its ground is a picture, not ink).
TEST(ControlBuilders, TheClientDressesControlsOneWay)
{
    const std::filesystem::path client = velmora::test::sourcePath("client");
    ASSERT_TRUE(std::filesystem::is_directory(client));
    const char* const undone[] = {"unsetCursor(", ".setColor(QPalette::", "->setColor(QPalette::"};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(client)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h")
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        for (const char* pattern : undone)
            EXPECT_EQ(text.str().find(pattern), std::string::npos) << entry.path() << " uses " << pattern;
    }
}

} // namespace
