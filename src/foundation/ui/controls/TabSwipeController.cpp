/*
 * Turns the first movement of each drag into at most one change of home tab. A drag's start sets a
 * flag, the first move clears it and passes its delta to OnBeginDrag, and later moves do nothing.
 */
#include "foundation/ui/controls/TabSwipeController.h"

#include "engine/core/Services.h"
#include "engine/scene/QmlType.h"
#include "foundation/ui/neighbours/HomeTabs.h"

QML_TYPE(TabSwipeController)

void TabSwipeController::OnCreate()
{
    if (!_area)
        return;
    _area->setProperty("draggable", true);
    connect(_area, &PointerArea::dragBegan, this, [this] { _awaitingFirstStep = true; });
    connect(_area, &PointerArea::dragMoved, this, [this](QPointF delta) {
        if (std::exchange(_awaitingFirstStep, false))
            OnBeginDrag(delta);
    });
}

void TabSwipeController::OnBeginDrag(QPointF delta)
{
    // The tab bar is looked up at the first drag and again at later ones until it is found; its
    // order is then read once.
    if (!_tabScript) {
        _tabScript = Services::Find<HomeTabs>();
        if (!_tabScript)
            return;
        _viewsOrder = _tabScript->GetViewsOrder();
    }
    HomeTabs* tabs = _tabScript;
    const qsizetype index = _viewsOrder.indexOf(tabs->CurrentView());
    // A view that is not on the tab bar has no neighbours to swipe to.
    if (index < 0)
        return;
    // A tie counts as vertical: (5, 5) does nothing, while (6, 5) goes to the previous tab.
    if (std::abs(delta.y()) >= std::abs(delta.x()))
        return;
    if (delta.x() > 0 && index > 0)
        tabs->ChangeToView(_viewsOrder[index - 1]);
    else if (delta.x() < 0 && index < _viewsOrder.size() - 1)
        tabs->ChangeToView(_viewsOrder[index + 1]);
}
