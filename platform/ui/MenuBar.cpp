#include "platform/ui/MenuBar.h"

#include "platform/ui/RaiseEvent.h"

#include <QEvent>
#include <QMenu>

namespace velmora::platform {

MenuItem::MenuItem(const QString& name, const QString& caption, QObject* parent) : QAction(caption, parent)
{
    setObjectName(name);
    // A shortcut reaches the item through its window even under a disabled or hidden menu: it counts only
    // when the person could choose the item.
    connect(this, &QAction::triggered, this, [this] {
        // The check mark is the window's to set: Qt has toggled a checkable item already, so that is undone
        // and the item's Click sets the mark as the window wants it.
        if (isCheckable()) {
            QAction::setChecked(!isChecked());
        }
        if (reachable()) {
            raiseEvent(onClick);
        }
    });
}

QMenu* MenuItem::submenu()
{
    if (auto* existing = menu<QMenu*>()) {
        return existing;
    }
    auto* created = new QMenu(text(), window_);
    created->setObjectName(objectName() + QStringLiteral("Menu"));
    setMenu(created);
    return created;
}

MenuItem& MenuItem::addItem(const QString& name, const QString& caption, const QString& shortcut)
{
    QMenu* menu = submenu();
    auto* item = new MenuItem(name, caption, menu);
    item->window_ = window_;
    if (!shortcut.isEmpty()) {
        item->setShortcut(QKeySequence(shortcut, QKeySequence::PortableText));
        // The window holds the shortcut too, so it works while the menu is closed.
        item->setShortcutContext(Qt::WindowShortcut);
        if (window_) {
            window_->addAction(item);
        }
    }
    menu->addAction(item);
    return *item;
}

void MenuItem::addSeparator()
{
    submenu()->addSeparator();
}

QList<MenuItem*> MenuItem::items() const
{
    QList<MenuItem*> found;
    if (auto* own = menu<QMenu*>()) {
        for (QAction* action : own->actions()) {
            if (auto* item = dynamic_cast<MenuItem*>(action)) {
                found.push_back(item);
            }
        }
    }
    return found;
}

void MenuItem::setChecked(bool checked)
{
    setCheckable(true);
    QAction::setChecked(checked);
}

bool MenuItem::reachable() const
{
    if (!isEnabled() || !isVisible()) {
        return false;
    }
    // The item's menu is owned by the menu item above it.
    if (auto* menu = qobject_cast<QMenu*>(parent())) {
        if (auto* above = dynamic_cast<MenuItem*>(menu->menuAction())) {
            return above->reachable();
        }
    }
    return true;
}

bool MenuItem::Click()
{
    if (!reachable()) {
        return false;
    }
    raiseEvent(onClick);
    return true;
}

MenuBar::MenuBar(QWidget* window) : QMenuBar(window), client_(new QWidget(window))
{
    setObjectName(QStringLiteral("menuBar"));
    client_->setObjectName(QStringLiteral("clientArea"));
    window->installEventFilter(this);
    layOut();
}

MenuItem& MenuBar::addItem(const QString& name, const QString& caption)
{
    auto* item = new MenuItem(name, caption, this);
    item->window_ = parentWidget();
    addAction(item);
    layOut();
    return *item;
}

QList<MenuItem*> MenuBar::items() const
{
    QList<MenuItem*> found;
    for (QAction* action : actions()) {
        if (auto* item = dynamic_cast<MenuItem*>(action)) {
            found.push_back(item);
        }
    }
    return found;
}

MenuItem* MenuBar::item(const QString& name) const
{
    QList<MenuItem*> pending = items();
    while (!pending.isEmpty()) {
        MenuItem* item = pending.takeFirst();
        if (item->objectName() == name) {
            return item;
        }
        pending += item->items();
    }
    return nullptr;
}

bool MenuBar::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == parentWidget() && e->type() == QEvent::Resize) {
        layOut();
    }
    return QMenuBar::eventFilter(watched, e);
}

void MenuBar::layOut()
{
    QWidget* window = parentWidget();
    const int barHeight = heightForWidth(window->width()) > 0 ? heightForWidth(window->width()) : sizeHint().height();
    setGeometry(0, 0, window->width(), barHeight);
    client_->setGeometry(0, barHeight, window->width(), std::max(0, window->height() - barHeight));
    raise();
}

} // namespace velmora::platform
