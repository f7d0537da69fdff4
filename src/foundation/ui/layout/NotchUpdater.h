#pragma once

#include "engine/scene/Node.h"

/// Moves its item down by the height of the notch filler while that is shown, and back up when it is not.
class NotchUpdater : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* notchObj MEMBER _notchObj)

protected:
    void OnEnable() override;

private:
    QPointer<QQuickItem> _notchObj;
    bool _updatedPos = false;
    double _height = 0;
};
