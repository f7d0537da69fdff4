#pragma once

#include "engine/scene/Node.h"
#include "foundation/ui/controls/TabItem.h"

#include <QQmlListProperty>

/// A panel of tabs: pressing a tab's button shows its content and background, and colours its label, and hides the
/// others. It starts on the initial tab.
class TabbedMenuController : public Node {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<TabItem> tabs READ Tabs)
    Q_PROPERTY(int initialTabIndex MEMBER _initialTabIndex)
    Q_PROPERTY(QColor tabTextColorInactive MEMBER _tabTextColorInactive)
    Q_PROPERTY(QColor tabTextColorActive MEMBER _tabTextColorActive)

public:
    void TabPressed(TabItem* tab);

    QQmlListProperty<TabItem> Tabs() { return {this, &_tabs}; }

    QList<TabItem*> _tabs;
    int _initialTabIndex = 0;
    QColor _tabTextColorInactive;
    QColor _tabTextColorActive;

protected:
    void OnStart() override;
};
