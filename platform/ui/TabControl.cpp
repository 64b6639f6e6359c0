/*
 * Grows or shrinks the tab widget's pages to the count setTabs asks for, and checks each tab index
 * here with inRange. shownTab_ remembers the last shown index, so the change signal can pass the
 * previous tab to onClick.
 */
#include "platform/ui/TabControl.h"

#include "platform/ui/RaiseEvent.h"

#include <QTabBar>

namespace velmora::platform {

TabControl::TabControl(QWidget* parent) : QTabWidget(parent)
{
    // Every change of the shown tab, however it came, raises Click with the tab shown before.
    connect(this, &QTabWidget::currentChanged, this, [this](int now) {
        const int previous = shownTab_;
        shownTab_ = now;
        // previous is -1 before the first tab exists, and now is -1 once every tab is removed, so
        // neither case raises Click.
        if (previous != now && previous >= 0 && now >= 0) {
            raiseEvent(onClick, previous);
        }
    });
}

void TabControl::setTabs(int tabs)
{
    tabs = std::max(tabs, 0);
    while (count() > tabs) {
        // The page is fetched before removeTab, which detaches it without deleting it; deleting it
        // afterwards also destroys the controls placed on it.
        QWidget* page = widget(count() - 1);
        removeTab(count() - 1);
        delete page;
    }
    while (count() < tabs) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("page%1").arg(count()));
        // The first tab added becomes the shown one silently (there was none before it).
        addTab(page, QStringLiteral("Tab %1").arg(count()));
    }
}

void TabControl::setTab(int tab)
{
    // Hidden or disabled tabs are refused, so code cannot show a tab the person could not pick.
    if (!inRange(tab) || !QTabWidget::isTabEnabled(tab) || !QTabWidget::isTabVisible(tab)) {
        return;
    }
    setCurrentIndex(tab);
}

QString TabControl::TabCaption(int tab) const
{
    return inRange(tab) ? tabText(tab) : QString();
}

void TabControl::setTabCaption(int tab, const QString& caption)
{
    if (inRange(tab)) {
        setTabText(tab, caption);
    }
}

bool TabControl::TabEnabled(int tab) const
{
    return inRange(tab) && QTabWidget::isTabEnabled(tab);
}

void TabControl::setTabEnabled(int tab, bool enabled)
{
    if (inRange(tab)) {
        QTabWidget::setTabEnabled(tab, enabled);
    }
}

bool TabControl::TabVisible(int tab) const
{
    return inRange(tab) && QTabWidget::isTabVisible(tab);
}

void TabControl::setTabVisible(int tab, bool visible)
{
    if (inRange(tab)) {
        QTabWidget::setTabVisible(tab, visible);
    }
}

} // namespace velmora::platform
