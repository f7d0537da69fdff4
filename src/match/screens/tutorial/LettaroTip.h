#pragma once

#include "engine/scene/Node.h"

/// Marks a tip of the bonus on the match screen; it has no behaviour of its own.
class LettaroTip : public Node {
    Q_OBJECT

public:
    explicit LettaroTip(QQuickItem* parent = nullptr) : Node(parent) {}
};
