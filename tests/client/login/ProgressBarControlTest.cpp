// The progress-bar control: what it prints for each caption style and value, its pixels (one golden strip of
// the states that matter), and the stored property set it is made from and writes back.
#include "client/ui/menu/PB.h"
#include "platform/ui/Colors.h"
#include "tests/support/Golden.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace velmora::test {
namespace {

using platform::PropertyBag;
using platform::StoredFont;

// The start window's bar: flat, window colours, black fill, the caption font it was designed with.
PropertyBag startWindowBar()
{
    PropertyBag bag;
    bag.WriteProperty<std::int16_t>("Appearance", 0);
    bag.WriteProperty<std::int32_t>("ForeColor", static_cast<std::int32_t>(platform::kSystemWindowText));
    bag.WriteProperty<std::int32_t>("BackColor", static_cast<std::int32_t>(platform::kSystemWindow));
    bag.WriteProperty<std::int32_t>("FillColor", 0);
    bag.WriteProperty<std::string>("Caption", "");
    bag.WriteProperty("CaptionFont", StoredFont{"MS Sans Serif", 8.25});
    return bag;
}

std::unique_ptr<PB> bar(const PropertyBag* saved)
{
    auto control = std::make_unique<PB>(nullptr, saved);
    control->resize(206, 22);
    return control;
}

TEST(ProgressBarControl, CaptionFollowsTheStyleAndTheClampedValue)
{
    const PropertyBag saved = startWindowBar();
    const struct {
        std::int16_t style;
        const char* caption;
        std::int32_t min, max, value;
        const char* text;
    } cases[] = {
        {3, "", 0, 100, 37, "37%"},                               // the start window's bar: the bare percentage
        {3, "Update", 0, 100, 37, "Update 37%"},                  // caption, one blank, percentage
        {3, "", 0, 100, 150, "100%"},                             // above Max
        {3, "", 0, 100, -5, "0%"},                                // below Min
        {3, "", -200, 200, 0, "50%"},                             // a range not starting at 0
        {3, "", 0, 8, 1, "13%"},                                  // 12.5 rounds up
        {3, "", 50, 50, 50, "0%"},                                // no range: nothing to divide by
        {3, "", 60, 40, 50, "0%"},                                // Max below Min reads the same
        {3, "", -2147483647 - 1, 2147483647, 2147483647, "100%"}, // the widest range
        {2, "Update", 0, 100, 37, "37%"},                         // style 2 ignores the caption
        {1, "Update", 0, 100, 37, "Update"},                      // style 1 has no percentage
        {0, "Update", 0, 100, 37, ""},                            // style 0 prints nothing
        {7, "Update", 0, 100, 37, "Update 37%"},                  // any other style counts as 3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " style " + std::to_string(c.style) + " value " +
                     std::to_string(c.value));
        auto control = bar(&saved);
        control->setCaptionStyle(c.style);
        control->setCaption(c.caption);
        control->setMin(c.min);
        control->setMax(c.max);
        control->setValue(c.value);
        EXPECT_EQ(control->captionText(c.value), c.text);
        EXPECT_EQ(control->value(), c.value) << "the value is kept as assigned";
    }
}

// Every state of the bar the start window and a new control show, one below the other.
TEST(ProgressBarControl, GoldenStrip)
{
    const PropertyBag saved = startWindowBar();
    struct Case {
        const PropertyBag* saved;
        std::int16_t style;
        const char* caption;
        std::int32_t min, max, value;
    };
    const Case cases[] = {
        {&saved, 3, "", 0, 100, 37},        {&saved, 3, "", 0, 100, 150},       {&saved, 3, "", 0, 100, -5},
        {&saved, 3, "", 50, 50, 50},        {&saved, 0, "Loading", 0, 100, 37}, {&saved, 1, "Loading", 0, 100, 37},
        {&saved, 2, "Loading", 0, 100, 37}, {nullptr, 2, "", 0, 100, 60}, // a new control: 3-D, blue fill
    };
    std::vector<QImage> pictures;
    for (const Case& c : cases) {
        auto control = bar(c.saved);
        control->setCaptionStyle(c.style);
        control->setCaption(c.caption);
        control->setMin(c.min);
        control->setMax(c.max);
        control->setValue(c.value);
        pictures.push_back(control->picture());
    }
    QImage strip(206, int(pictures.size()) * 24, QImage::Format_RGB32);
    strip.fill(QColor(255, 0, 255));
    QPainter painter(&strip);
    for (std::size_t i = 0; i < pictures.size(); ++i)
        painter.drawImage(0, int(i) * 24, pictures[i]);
    painter.end();
    EXPECT_TRUE(matchesGoldenImage(sourcePath("tests/client/login/golden/progress-bar-states.png"), strip));
}

TEST(ProgressBarControl, OnlyAssigningTheValueRedraws)
{
    const PropertyBag saved = startWindowBar();
    auto control = bar(&saved);
    control->setValue(37);
    const QImage drawn = control->picture();
    control->setMax(50);
    control->setMin(10);
    control->setCaption("Update");
    control->setCaptionStyle(1);
    control->setFillColor(0xFF0000);
    EXPECT_EQ(control->picture(), drawn);
    control->setValue(37);
    EXPECT_NE(control->picture(), drawn);
    // A resize shows the same value again at the new size.
    control->resize(100, 22);
    EXPECT_EQ(control->picture().size(), QSize(100, 22));
    EXPECT_NE(control->picture().pixel(50, 11), control->picture().pixel(98, 11)) << "the filled part is drawn";
}

TEST(ProgressBarControl, StoredProperties)
{
    // A freshly placed control and one whose set lacks keys start differently.
    auto fresh = bar(nullptr);
    EXPECT_EQ(fresh->CaptionStyle(), 2);
    EXPECT_EQ(fresh->FillColor(), 0xFF0000u);
    EXPECT_EQ(fresh->Max(), 100);
    PropertyBag empty;
    auto restored = bar(&empty);
    EXPECT_EQ(restored->CaptionStyle(), 3);
    EXPECT_EQ(restored->Max(), 100);
    EXPECT_EQ(restored->Min(), 0);
    EXPECT_EQ(restored->BorderStyle(), 1);
    EXPECT_TRUE(restored->Enabled());
    EXPECT_FALSE(restored->propertiesChanged()) << "reading is not a change";

    // Writing leaves out what equals its default, and a set read back gives the same control.
    PropertyBag written;
    restored->setCaption("  Update  ");
    EXPECT_TRUE(restored->propertiesChanged());
    restored->WriteProperties(written);
    for (const char* key : {"BorderStyle", "CaptionStyle", "Enabled", "Max", "Min"})
        EXPECT_FALSE(written.contains(key)) << key;
    for (const char* key : {"Appearance", "ForeColor", "BackColor", "FillColor", "Caption", "CaptionFont"})
        EXPECT_TRUE(written.contains(key)) << key;
    EXPECT_EQ(written.ReadProperty<std::string>("Caption", "?"), "Update") << "stored trimmed";

    restored->setCaptionStyle(2);
    restored->setMax(250);
    restored->setMin(-5);
    restored->setEnabled(false);
    restored->setBorderStyle(0);
    restored->setCaptionFont(StoredFont{"Tahoma", 12, true, false});
    PropertyBag all;
    restored->WriteProperties(all);
    auto again = bar(&all);
    EXPECT_EQ(again->CaptionStyle(), 2);
    EXPECT_EQ(again->Max(), 250);
    EXPECT_EQ(again->Min(), -5);
    EXPECT_FALSE(again->Enabled());
    EXPECT_EQ(again->BorderStyle(), 0);
    EXPECT_EQ(again->CaptionFont(), (StoredFont{"Tahoma", 12, true, false}));
    EXPECT_EQ(again->Caption(), "Update");

    // The start window's set: the bare percentage over 0..100, flat, black fill.
    const PropertyBag start = startWindowBar();
    auto startBar = bar(&start);
    EXPECT_EQ(startBar->CaptionStyle(), 3);
    EXPECT_EQ(startBar->Appearance(), 0);
    EXPECT_EQ(startBar->FillColor(), 0u);
    EXPECT_EQ(startBar->BackColor(), platform::kSystemWindow);

    // A damaged set: values of the wrong type or out of range read as the defaults.
    PropertyBag damaged;
    damaged.WriteProperty<std::string>("CaptionStyle", "3");
    damaged.WriteProperty<std::int32_t>("BorderStyle", 70000);
    damaged.WriteProperty<std::int32_t>("Caption", 5);
    damaged.WriteProperty<bool>("Max", true);
    auto odd = bar(&damaged);
    EXPECT_EQ(odd->CaptionStyle(), 3);
    EXPECT_EQ(odd->BorderStyle(), 1);
    EXPECT_EQ(odd->Caption(), "");
    EXPECT_EQ(odd->Max(), 100);
}

} // namespace
} // namespace velmora::test
