#pragma once

#include "engine/scene/Node.h"
#include "foundation/ui/controls/Tabs.h"
#include "foundation/ui/neighbours/HomeTabs.h"
#include "shell/home/DefaultModel.h"

#include <QQmlListProperty>

namespace Economy {
class RewardTileItem;
}
Q_MOC_INCLUDE("economy/collection/RewardTileItem.h")

/// A tab bar of the home screen: it widens and lights the tab of the view on screen and turns taps on tabs into
/// view changes through the home controller. The bar in use speaks for the home tabs to the widgets.
class TabsScript : public Node {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<Tabs> tabs READ TabList)
    Q_PROPERTY(Economy::RewardTileItem* rewardTile MEMBER _rewardTile)
    Q_PROPERTY(double tweenDuration MEMBER _tweenDuration)

public:
    Q_INVOKABLE void TabClicked(Tabs* tab);
    void ChangeToView(Default::Model::View view);
    Q_INVOKABLE void ShopClicked();
    Q_INVOKABLE void HomeTabClick();
    void UpdateTab(Default::Model::View oldView);
    QList<Default::Model::View> GetViewsOrder() const;
    const QList<Tabs*>& AllTabs() const { return _tabs; }

    /// Speaks for the home tabs while this bar is the one in use.
    void Provide();

    QQmlListProperty<Tabs> TabList();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetTab(Tabs* tab, bool highlighted);
    void ShowEquippedTile();

    QList<Tabs*> _tabs;
    QPointer<Economy::RewardTileItem> _rewardTile;
    double _tweenDuration = 0.25;
    std::shared_ptr<HomeTabs> _homeTabs;
};
