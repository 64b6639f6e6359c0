// The shared layout check finds what it is for: a caption cut short (on a label, a button, a frame, a tab strip,
// a grid header, a list line), two controls on one place, a control hanging past its container, and text that
// reads faintly; and it accepts what a window's rules allow.
#include "platform/ui/Buttons.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Frame.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/TabControl.h"
#include "tests/support/LayoutCheck.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <string>

using namespace velmora::platform;
using velmora::test::LayoutRules;
using velmora::test::layoutFaults;

namespace {

QLabel* label(const char* name, const char* text, QRect place, QWidget* parent)
{
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(place);
    return l;
}

bool has(const std::string& faults, const std::string& fault)
{
    return faults.find(fault) != std::string::npos;
}

TEST(LayoutCheck, FindsClippedOverlappingOutlyingAndFaintControls)
{
    QWidget window;
    window.resize(300, 200);
    QPalette navy = window.palette();
    navy.setColor(QPalette::Window, QColor(44, 52, 72));
    navy.setColor(QPalette::WindowText, Qt::white);
    window.setPalette(navy);
    label("lblCut", "Password (again):", {0, 0, 40, 20}, &window);
    label("lblUnder", "x", {30, 5, 20, 15}, &window);
    label("lblBelow", "Ok", {0, 190, 30, 15}, &window);
    QLabel* faint = label("lblFaint", "Gold", {100, 40, 60, 20}, &window);
    QPalette ink = faint->palette();
    ink.setColor(QPalette::WindowText, QColor(60, 60, 80)); // grey on navy
    faint->setPalette(ink);
    auto* cmdGo = new CommandButton(QStringLiteral("Go to the harbour"), &window);
    cmdGo->setObjectName(QStringLiteral("cmdGo"));
    cmdGo->setGeometry(200, 0, 40, 24);

    const std::string faults = layoutFaults(&window);
    EXPECT_TRUE(has(faults, "lblCut \"Password (again):\" needs ")) << faults;
    EXPECT_TRUE(has(faults, "lblCut \"Password (again):\" and lblUnder \"x\" overlap")) << faults;
    EXPECT_TRUE(has(faults, "lblBelow \"Ok\" reaches past the edge of QWidget")) << faults;
    EXPECT_TRUE(has(faults, "lblFaint \"Gold\" reads faintly on its background")) << faults;
    EXPECT_TRUE(has(faults, "cmdGo \"Go to the harbour\" needs ")) << faults;
    EXPECT_FALSE(has(faults, "lblUnder \"x\" reads faintly")) << "white on navy reads well";

    // The same window with its rules: every fault above is on purpose but the clipped captions.
    LayoutRules rules;
    rules.mayOverlap = {{QStringLiteral("lblUnder"), QStringLiteral("lblCut")}};
    rules.mayLeave = {QStringLiteral("lblBelow")};
    rules.faintByDesign = {QStringLiteral("lblFaint")};
    const std::string allowed = layoutFaults(&window, rules);
    EXPECT_FALSE(has(allowed, "overlap")) << allowed;
    EXPECT_FALSE(has(allowed, "reaches past")) << allowed;
    EXPECT_FALSE(has(allowed, "faintly")) << allowed;
    EXPECT_TRUE(has(allowed, "lblCut \"Password (again):\" needs ")) << allowed;
}

TEST(LayoutCheck, LooksIntoFramesAndTheShownTabAndChecksTheNewControlsCaptions)
{
    QWidget window;
    window.resize(400, 300);
    auto* tabs = new TabControl(&window);
    tabs->setObjectName(QStringLiteral("tabMain"));
    tabs->setGeometry(0, 0, 120, 200);
    tabs->setTabs(3);
    for (int i = 0; i < 3; ++i)
        tabs->setTabCaption(i, QStringLiteral("Quest Progression %1").arg(i)); // three wide tabs in 120 pixels
    label("lblA", "a", {0, 0, 20, 20}, tabs->page(0));
    label("lblB", "b", {10, 0, 20, 20}, tabs->page(0));   // over lblA's place, but not over its ink
    label("lblC", "ccc", {5, 30, 30, 20}, tabs->page(1)); // on a hidden page: not looked at
    label("lblD", "ddd", {5, 30, 30, 20}, tabs->page(1));

    auto* fra = new Frame(QStringLiteral("Current Quest Progress (otherwise no item)"), &window);
    fra->setObjectName(QStringLiteral("fraQuest"));
    fra->setGeometry(130, 0, 100, 100);
    auto* inner = new CheckBox(QStringLiteral("On"), fra);
    inner->setObjectName(QStringLiteral("chkOn"));
    inner->setGeometry(90, 20, 40, 20); // past the frame's right edge

    auto* grid = new FlexGrid(&window);
    grid->setObjectName(QStringLiteral("fgList"));
    grid->setGeometry(240, 0, 150, 100);
    grid->setCols(2);
    grid->setFixedCols(0);
    grid->setTextMatrix(0, 0, QStringLiteral("SpawnType of the NPC"));
    grid->setColWidth(0, 600);

    auto* lst = new ListBox(&window);
    lst->setObjectName(QStringLiteral("lstNPC"));
    lst->setGeometry(0, 210, 100, 80);
    lst->AddItem(QStringLiteral("1\tA very long name of a monster"));
    window.show();

    const std::string faults = layoutFaults(&window);
    EXPECT_TRUE(has(faults, "tabMain tabs needs ")) << faults;
    EXPECT_FALSE(has(faults, "lblA \"a\" and lblB")) << faults;
    EXPECT_FALSE(has(faults, "lblC")) << faults;
    EXPECT_TRUE(has(faults, "fraQuest \"Current Quest Progress (otherwise no item)\" title needs")) << faults;
    EXPECT_TRUE(has(faults, "chkOn \"On\" reaches past the edge of fraQuest")) << faults;
    EXPECT_TRUE(has(faults, "fgList header 0 needs")) << faults;
    EXPECT_TRUE(has(faults, "lstNPC line 0 needs")) << faults;

    tabs->setTab(1);
    EXPECT_TRUE(has(layoutFaults(&window), "lblC \"ccc\" and lblD \"ddd\" overlap"));
}

} // namespace
