#pragma once
// One layout check for any window or panel of the client, in its present state: every visible control lies
// inside its container; every caption, list line, combo text, frame title, tab caption, menu item and grid
// header fits its box in its own font; text boxes show all they hold; no two visible controls of one container
// cover each other; text drawn on its container's background reads at a contrast of at least 4.5:1.
//
// Containers are walked down: frames, panels and pages holding controls are checked as containers of their
// own (a tab control's shown page only; the inside of Qt's composite controls is theirs). A label counts by
// where its text is drawn, so a wide label whose text stops short overlaps nothing with its empty part.
//
// What a design does on purpose goes in LayoutRules, each entry with a comment in the test that says why.
#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace velmora::test {

struct LayoutRules {
    // Pairs of object names that may lie over one another (either order).
    std::vector<std::pair<QString, QString>> mayOverlap;
    // Controls that may lie around others, when they enclose them whole (an outline, a selection shape).
    QStringList mayEnclose;
    // Controls that may reach past their container's edge.
    QStringList mayLeave;
    // Controls whose text colour the design sets, readable or not.
    QStringList faintByDesign;
    // What lies under a rectangle of a container, for the contrast of text drawn there; by default the mean
    // colour of a picture box's picture, else the container's background colour.
    std::function<QColor(const QWidget* container, const QRect& place)> background;
};

// Every fault, one per line; empty when the layout is sound.
std::string layoutFaults(QWidget* container, const LayoutRules& rules = {});

// A control as the faults name it: its object name, and its text in quotes when it has one.
std::string describeControl(const QWidget* control);

// Relative luminance contrast of two colours (1 to 21), as accessibility guidelines define it.
double contrastRatio(const QColor& a, const QColor& b);

} // namespace velmora::test
