// The change marks an editor keeps: every kind of value control is marked by a change from code or by the person,
// setting the value it already holds marks nothing, and clearing forgets every mark.
#include "platform/ui/Buttons.h"
#include "platform/ui/ChangeMarks.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/TextBox.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace velmora::platform;

namespace {

TEST(ChangeMarks, EveryValueControlIsMarkedByAChangeAndClearForgets)
{
    QWidget window;
    auto* bar = new ScrollBar(Qt::Horizontal, &window);
    bar->setRange(0, 10);
    auto* slider = new Slider(Qt::Horizontal, &window);
    auto* combo = new ComboBox(&window);
    combo->AddItems({QStringLiteral("a"), QStringLiteral("b")});
    auto* editable = new ComboBox(&window);
    editable->setComboStyle(ComboDropDown);
    auto* check = new CheckBox(QStringLiteral("c"), &window);
    auto* option = new OptionButton(QStringLiteral("o"), &window);
    auto* list = new ListBox(&window);
    list->setMultiSelect(MultiSelectSimple);
    list->AddItems({QStringLiteral("x"), QStringLiteral("y")});
    auto* box = new TextBox(&window);
    auto* lines = new MultiLineTextBox(&window);
    auto* button = new CommandButton(QStringLiteral("Ok"), &window);
    ChangeMarks marks;
    marks.watch(&window);

    struct Row {
        const char* control;
        QWidget* widget;
        std::function<void()> change;
    };
    const std::vector<Row> table{
        {"scroll bar", bar, [&] { bar->setValue(4); }},
        {"slider", slider, [&] { slider->setValue(9); }},
        {"list of a combo box", combo, [&] { combo->setListIndex(1); }},
        {"edit text of a combo box", editable, [&] { editable->setText(QStringLiteral("typed")); }},
        {"check box", check, [&] { check->setValue(1); }},
        {"option button", option, [&] { option->setValue(true); }},
        {"line of a list", list, [&] { list->setSelected(1, true); }},
        {"text box", box, [&] { box->setText(QStringLiteral("t")); }},
        {"multi-line box", lines, [&] { lines->setText(QStringLiteral("a\r\nb")); }},
    };
    for (const Row& row : table) {
        EXPECT_FALSE(marks.changed(row.widget)) << row.control;
        row.change();
        EXPECT_TRUE(marks.changed(row.widget)) << row.control;
        marks.clear();
        row.change(); // the value it already holds
        EXPECT_FALSE(marks.changed(row.widget)) << row.control << " set to its own value";
    }
    // A person's change counts the same.
    window.show();
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_TRUE(marks.changed(check));
    EXPECT_FALSE(marks.changed(button));
    // Watching again adds controls made since, and follows no control twice.
    auto* later = new ScrollBar(Qt::Horizontal, &window);
    marks.watch(&window);
    marks.clear();
    later->setValue(3);
    EXPECT_TRUE(marks.changed(later));
}

} // namespace
