#pragma once
// A tabbed dialog: one page container per tab, holding the controls of that tab (a hidden page keeps
// them and their values). Tab is the index of the shown tab; Click(previousTab) is raised whenever it
// changes: set from code, clicked by the person, or moved on because the shown tab was hidden or
// disabled. Setting the tab already shown, or a tab that is hidden, disabled or out of range, raises
// nothing and changes nothing. A tab control may sit in a page of another one.
//
// A window places a control in a tab with `new Control(tabs->page(i))` and positions it in the page's
// own coordinates (the page starts below the tab strip). The tabs must exist first (setTabs): page(i) of a tab
// not made yet is nullptr, and a control made with no parent would be a window of its own.
#include <QTabWidget>
#include <functional>

namespace velmora::platform {

class TabControl : public QTabWidget {
public:
    explicit TabControl(QWidget* parent = nullptr);

    std::function<void(int previousTab)> onClick;

    // Number of tabs; growing adds empty pages with captions "Tab <n>", shrinking removes the last pages
    // with their controls.
    int Tabs() const { return count(); }
    void setTabs(int tabs);

    int Tab() const { return currentIndex(); }
    void setTab(int tab);

    // Reads of a tab out of range give "" / false; writes to it do nothing.
    QString TabCaption(int tab) const;
    void setTabCaption(int tab, const QString& caption);
    bool TabEnabled(int tab) const;
    void setTabEnabled(int tab, bool enabled);
    bool TabVisible(int tab) const;
    void setTabVisible(int tab, bool visible);

    // The page container of a tab (nullptr out of range).
    QWidget* page(int tab) const { return widget(tab); }

private:
    bool inRange(int tab) const { return tab >= 0 && tab < count(); }
    int shownTab_ = -1;
};

} // namespace velmora::platform
