// One rule for every control kind that holds a value: setting a new value from code raises the control's own
// change event once, as a person's change does, and setting the value it already has raises nothing. Windows
// rely on it when code sets a box, an option, a list or a bar and expect the handler to run. A person's click
// on one of several choices follows the same rule: it raises the event when it chooses, and a click on the
// choice already held raises nothing (a handler that opens a dialog or refills a list must not run again).
#include "platform/ui/Buttons.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"
#include "tests/support/CaseName.h"

#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace velmora::platform;

namespace {

// A control of one kind in `window`, its change event counting into `raised`, and a way to set a value.
struct Control {
    std::function<void(int)> set;    // sets value n (1 or 2) from code
    std::function<void(int)> choose; // a person's mouse click on choice n, for kinds made of choices
};

struct KindCase {
    const char* name;
    std::function<Control(QWidget& window, int& raised)> make;
};

// Two option buttons of one group; value n chooses button n.
Control makeOptions(QWidget& w, int& raised)
{
    auto* a = new OptionButton(QStringLiteral("A"), &w);
    auto* b = new OptionButton(QStringLiteral("B"), &w);
    a->setGeometry(0, 0, 80, 20);
    b->setGeometry(0, 30, 80, 20);
    a->onClick = [&raised] { ++raised; };
    b->onClick = [&raised] { ++raised; };
    return Control{[a, b](int n) { (n == 1 ? a : b)->setValue(true); },
                   [a, b](int n) { QTest::mouseClick(n == 1 ? a : b, Qt::LeftButton, {}, QPoint(5, 10)); }};
}

Control makeTabs(QWidget& w, int& raised)
{
    auto* t = new TabControl(&w);
    t->setGeometry(0, 0, 300, 200);
    t->setTabs(3);
    t->onClick = [&raised](int) { ++raised; };
    return Control{[t](int n) { t->setTab(n); },
                   [t](int n) {
                       QTabBar* strip = t->tabBar();
                       QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(n).center());
                   }};
}

const KindCase kinds[] = {
    {"check box Click",
     [](QWidget& w, int& raised) {
         auto* c = new CheckBox(QStringLiteral("Show"), &w);
         c->onClick = [&raised] { ++raised; };
         return Control{[c](int n) { c->setValue(n == 1 ? 1 : 0); }};
     }},
    {"option button Click", makeOptions},
    {"list box Click",
     [](QWidget& w, int& raised) {
         auto* l = new ListBox(&w);
         l->AddItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
         l->onClick = [&raised] { ++raised; };
         return Control{[l](int n) { l->setListIndex(n); }};
     }},
    {"combo box Click",
     [](QWidget& w, int& raised) {
         auto* c = new ComboBox(&w);
         c->AddItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
         c->onClick = [&raised] { ++raised; };
         return Control{[c](int n) { c->setListIndex(n); }};
     }},
    {"editable combo box Change",
     [](QWidget& w, int& raised) {
         auto* c = new ComboBox(&w);
         c->setComboStyle(ComboDropDown);
         c->onChange = [&raised] { ++raised; };
         return Control{[c](int n) { c->setText(QString::number(n)); }};
     }},
    {"scroll bar Change",
     [](QWidget& w, int& raised) {
         auto* s = new ScrollBar(Qt::Horizontal, &w);
         s->setRange(0, 10);
         s->onChange = [&raised] { ++raised; };
         return Control{[s](int n) { s->setValue(n); }};
     }},
    {"slider Change",
     [](QWidget& w, int& raised) {
         auto* s = new Slider(Qt::Horizontal, &w);
         s->setRange(0, 10);
         s->onChange = [&raised] { ++raised; };
         return Control{[s](int n) { s->setValue(n); }};
     }},
    {"text box Change",
     [](QWidget& w, int& raised) {
         auto* t = new TextBox(&w);
         t->onChange = [&raised] { ++raised; };
         return Control{[t](int n) { t->setText(QString::number(n)); }};
     }},
    {"multi-line text box Change",
     [](QWidget& w, int& raised) {
         auto* t = new MultiLineTextBox(&w);
         t->onChange = [&raised] { ++raised; };
         return Control{[t](int n) { t->setText(QStringLiteral("line\r\n") + QString::number(n)); }};
     }},
    {"tab control Click", makeTabs},
    {"grid RowColChange",
     [](QWidget& w, int& raised) {
         auto* g = new FlexGrid(&w);
         g->setRows(4);
         g->setCols(3);
         g->onRowColChange = [&raised] { ++raised; };
         return Control{[g](int n) { g->setRow(n + 1); }};
     }},
};

class ValueFromCodeTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(ValueFromCodeTest, ANewValueRaisesTheChangeEventOnceAndTheSameValueNothing)
{
    QWidget window;
    int raised = 0;
    const Control control = GetParam().make(window, raised);
    window.show();
    control.set(1);
    EXPECT_EQ(raised, 1) << "a new value";
    control.set(1);
    EXPECT_EQ(raised, 1) << "the same value again";
    control.set(2);
    EXPECT_EQ(raised, 2) << "another value";
}

INSTANTIATE_TEST_SUITE_P(Kinds, ValueFromCodeTest, ::testing::ValuesIn(kinds), velmora::test::caseName);

// The kinds a person's click chooses among.
const KindCase choiceKinds[] = {
    {"option button Click", makeOptions},
    {"tab control Click", makeTabs},
};

class PersonsChoiceTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(PersonsChoiceTest, AClickThatChoosesRaisesTheEventOnceAndAClickOnTheChoiceHeldNothing)
{
    QWidget window;
    window.resize(320, 240);
    int raised = 0;
    const Control control = GetParam().make(window, raised);
    window.show();
    control.set(2);
    ASSERT_EQ(raised, 1);
    control.choose(1);
    EXPECT_EQ(raised, 2) << "a click that chooses";
    control.choose(1);
    EXPECT_EQ(raised, 2) << "a click on the choice held";
    control.choose(2);
    control.choose(2);
    EXPECT_EQ(raised, 3) << "the other choice, clicked twice";
    control.set(1);
    control.choose(1);
    EXPECT_EQ(raised, 4) << "a choice set from code, then clicked";
}

INSTANTIATE_TEST_SUITE_P(Kinds, PersonsChoiceTest, ::testing::ValuesIn(choiceKinds), velmora::test::caseName);

TEST(OptionButtonClickTest, AClickThroughTheButtonOnTheChosenOneRaisesNothing)
{
    // As the keyboard's space bar clicks it.
    QWidget window;
    auto* a = new OptionButton(QStringLiteral("A"), &window);
    auto* b = new OptionButton(QStringLiteral("B"), &window);
    int clicksA = 0, clicksB = 0;
    a->onClick = [&] { ++clicksA; };
    b->onClick = [&] { ++clicksB; };
    window.show();
    a->click();
    a->click();
    EXPECT_EQ(clicksA, 1);
    b->click();
    EXPECT_EQ(std::pair(clicksA, clicksB), std::pair(1, 1)) << "the button left raises nothing";
}

} // namespace
