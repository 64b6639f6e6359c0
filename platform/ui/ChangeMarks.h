#pragma once
// Which controls of a window were changed since the window last loaded its values: an editor loads a record
// into its controls, clears the marks, and on saving keeps the record's own value for every control that was
// not changed (a value the control could not show, clamped on loading, goes back as it came).
//
// watch(root) follows every control below root that holds a value (scroll bars and sliders, combo boxes and
// their edit text, check and option buttons, list boxes, one- and multi-line text boxes), including controls
// made later under a watched container only when watch is called again. A change from code counts like one
// by the person: a handler that changes another control marks it too.
#include <QPointer>
#include <QWidget>
#include <vector>

namespace velmora::platform {

class ChangeMarks {
public:
    // Starts following every value control below `root` (root included); a control already followed is skipped.
    void watch(QWidget* root);
    // Forgets every mark: the controls' present values are the loaded ones.
    void clear();
    // Whether `control` changed since the last clear.
    bool changed(const QWidget* control) const;
    // Marks `control` as changed (a change the window makes on purpose, such as choosing another record).
    void mark(QWidget* control);

private:
    void follow(QWidget* control);
    std::vector<QPointer<QWidget>> followed_;
    std::vector<const QWidget*> marked_;
};

// The stored value unless the person (or a handler) changed the control since the values were loaded: a stored
// value the control could not show, and showed at its nearest value, goes back unchanged.
template <class T> T keptUnlessChanged(const ChangeMarks& marks, const QWidget* control, T stored, long long shown)
{
    return marks.changed(control) ? static_cast<T>(shown) : stored;
}

} // namespace velmora::platform
