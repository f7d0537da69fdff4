#pragma once

#include "engine/scene/Node.h"

namespace MatchMain {

/// Shuffles the tray, or sends every rack tile back to it.
class ShuffleClearButton : public Node {
    Q_OBJECT
    /// True while it clears the rack, false while it shuffles.
    Q_PROPERTY(bool clears READ Clears NOTIFY changed)

public:
    explicit ShuffleClearButton(QQuickItem* parent = nullptr) : Node(parent) {}

    void UpdateButton();
    Q_INVOKABLE void Click();

    bool Clears() const { return _clears; }

signals:
    void changed();

private:
    bool _clears = false;
};

} // namespace MatchMain
