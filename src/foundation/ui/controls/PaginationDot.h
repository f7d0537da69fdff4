#pragma once

#include "engine/scene/Node.h"

/// One page dot; its template declares the clips "PaginationDot_Activate" and "PaginationDot_Deactivate".
class PaginationDot : public Node {
    Q_OBJECT

public:
    void SwitchToActiveState();
    void SwitchToGreyedState();
};
