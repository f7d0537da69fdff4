#pragma once

#include "engine/scene/Node.h"

/// One free swap on the swap button: its number, lit while the swap is still free.
class SwapSlot : public Node {
    Q_OBJECT
    Q_PROPERTY(QString number READ Number NOTIFY changed)
    Q_PROPERTY(bool active READ IsActiveSlot NOTIFY changed)

public:
    explicit SwapSlot(QQuickItem* parent = nullptr) : Node(parent) {}

    void Init(int swapNumber);
    void SetSlotActive(bool active);

    QString Number() const { return _number; }
    bool IsActiveSlot() const { return _active; }

signals:
    void changed();

private:
    QString _number;
    bool _active = true;
};
