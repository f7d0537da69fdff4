/*
 * Wires each tab's button to TabPressed, which walks the whole list so that the pressed tab is
 * shown and the rest are hidden in one pass.
 */
#include "foundation/ui/controls/TabbedMenuController.h"

#include "engine/scene/QmlType.h"
#include "foundation/ui/controls/Clicks.h"

QML_TYPE(TabbedMenuController)
QML_TYPE(TabItem)

void TabbedMenuController::OnStart()
{
    for (TabItem* tab : std::as_const(_tabs))
        Clicks::OnClicked(tab->tabButton, this, [this, tab = QPointer(tab)] { TabPressed(tab); });
    // An index outside the list, such as -1, presses nothing and leaves the items as the template
    // set them.
    if (_initialTabIndex >= 0 && _initialTabIndex < _tabs.size())
        TabPressed(_tabs[_initialTabIndex]);
}

void TabbedMenuController::TabPressed(TabItem* tab)
{
    for (TabItem* each : std::as_const(_tabs)) {
        const bool pressed = each == tab;
        if (each->tabContent)
            each->tabContent->setVisible(pressed);
        if (each->BG)
            each->BG->setVisible(pressed);
        if (each->tabText)
            each->tabText->setProperty("color", pressed ? _tabTextColorActive : _tabTextColorInactive);
    }
}
