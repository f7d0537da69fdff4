#pragma once

#include "engine/scene/Node.h"

/// A label that says the game is loading while it is online, and that it is unavailable offline.
class LoadingSpinner : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* stateText MEMBER _stateText REQUIRED)

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    QPointer<QQuickItem> _stateText;
};
