#pragma once

#include "engine/input/PointerArea.h"
#include "engine/scene/Node.h"

class HomeTabs;

/// Swiping sideways across the home screen moves to the next or the previous tab. Only the first step of a drag
/// counts, and only when it is more sideways than up or down.
class TabSwipeController : public Node {
    Q_OBJECT
    Q_PROPERTY(PointerArea* area MEMBER _area REQUIRED)

public:
    /// The begin of a drag, with its first step.
    void OnBeginDrag(QPointF delta);

protected:
    void OnCreate() override;

private:
    QPointer<PointerArea> _area;
    /// The home tab bar, and its views in tab order, as first used.
    HomeTabs* _tabScript = nullptr;
    QList<int> _viewsOrder;
    bool _awaitingFirstStep = false;
};
