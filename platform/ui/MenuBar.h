#pragma once
// A window's menu bar. Each item is a MenuItem with the client's names: Caption, Enabled, Checked,
// Visible, a shortcut key ("Ctrl+Z") and Click. A top-level item either opens its own items or, when it
// has none, is clicked itself (a command on the bar). Click is raised when the person chooses the item
// or presses its shortcut while the window is active, and when code calls Click(); Checked is only a
// mark and raises nothing, and choosing an item leaves its mark to the Click handler (a handler that
// toggles it toggles it once). A disabled or hidden item (or one under a disabled or hidden menu) takes no
// click and no shortcut.
//
// The bar lies along the top of its window. A window with a menu places its controls in clientArea(),
// which fills the rest of the window and follows its size, so design positions stay those of the window's
// client area.
#include <QAction>
#include <QMenuBar>
#include <functional>

class QMenu;

namespace velmora::platform {

class MenuItem : public QAction {
public:
    MenuItem(const QString& name, const QString& caption, QObject* parent);

    std::function<void()> onClick;

    // Adds an item under this one (turning it into a menu); `shortcut` in QKeySequence's portable form.
    MenuItem& addItem(const QString& name, const QString& caption, const QString& shortcut = {});
    void addSeparator();
    // The items under this one, separators left out.
    QList<MenuItem*> items() const;

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    bool Enabled() const { return isEnabled(); }
    bool Checked() const { return isChecked(); }
    void setChecked(bool checked);
    bool Visible() const { return isVisible(); }

    // As the person choosing it would, when it can be chosen; false when it is disabled or hidden.
    bool Click();
    // Whether the item can be chosen now: it and every menu above it enabled and visible.
    bool reachable() const;

private:
    QMenu* submenu();
    QWidget* window_ = nullptr; // the window whose shortcuts these are
    friend class MenuBar;
};

class MenuBar : public QMenuBar {
public:
    explicit MenuBar(QWidget* window);

    // A top-level menu (give it items) or a top-level command (give it none).
    MenuItem& addItem(const QString& name, const QString& caption);
    QList<MenuItem*> items() const;
    // The item of that name anywhere in the bar, nullptr without one.
    MenuItem* item(const QString& name) const;

    QWidget* clientArea() const { return client_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void layOut();
    QWidget* client_;
};

} // namespace velmora::platform
