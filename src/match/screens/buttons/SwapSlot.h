#pragma once

#include "engine/scene/Node.h"

/// One free swap on the swap button: its number, lit while the swap is still free.
class SwapSlot : public Node {
    Q_OBJECT
    Q_PROPERTY(QString number READ Number NOTIFY changed)
    Q_PROPERTY(bool active READ IsActiveSlot NOTIFY changed)
    /// Its number's text, and the looks of a free swap still to use and of one used.
    Q_PROPERTY(QQuickItem* uiText MEMBER _uiText REQUIRED)
    Q_PROPERTY(QQuickItem* activeContainer MEMBER ActiveContainer REQUIRED)
    Q_PROPERTY(QQuickItem* inactiveContainer MEMBER InactiveContainer REQUIRED)

public:
    explicit SwapSlot(QQuickItem* parent = nullptr) : Node(parent) {}

    void Init(int swapNumber);
    void SetSlotActive(bool active);

    QString Number() const { return _number; }
    bool IsActiveSlot() const { return _active; }

    QPointer<QQuickItem> ActiveContainer;
    QPointer<QQuickItem> InactiveContainer;

signals:
    void changed();

private:
    QPointer<QQuickItem> _uiText;
    QString _number;
    bool _active = true;
};
