#pragma once

#include "engine/scene/Node.h"
#include "shell/home/DefaultModel.h"
#include "shell/home/TabsScript.h"

namespace Default {

/// The home screen's frame: it chooses between the classic layout and the newer one by the blast settings, and
/// keeps the tab bar in use.
class MainCanvasScript : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* topBar MEMBER _topBar REQUIRED)
    Q_PROPERTY(QQuickItem* topBarBlast MEMBER _topBarBlast REQUIRED)
    Q_PROPERTY(TabsScript* tabsBar MEMBER _tabsBar REQUIRED)
    Q_PROPERTY(TabsScript* tabsBarBlast MEMBER _tabsBarBlast REQUIRED)
    Q_PROPERTY(QQuickItem* profileView MEMBER _profileView)

public:
    /// While the home scene is up.
    static MainCanvasScript* Existing();
    /// The home scene's canvas, to lay things over.
    static QQuickItem* GetCanvas();

    void UpdateTabs(Model::View oldView);
    Q_INVOKABLE void HomeClick();
    TabsScript* ActiveTabsBar() const { return _activeTabsBar; }
    QQuickItem* ProfileView() const { return _profileView; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    QPointer<QQuickItem> _topBar;
    QPointer<QQuickItem> _topBarBlast;
    QPointer<TabsScript> _tabsBar;
    QPointer<TabsScript> _tabsBarBlast;
    QPointer<QQuickItem> _profileView;
    QPointer<TabsScript> _activeTabsBar;
};

} // namespace Default
