#pragma once

#include "engine/scene/Node.h"
#include "foundation/ui/layout/CanvasScaler.h"

/// Scales tall phones' screens by width more than squarer screens': the match runs from 0.65 on screens at least
/// 43% taller than wide to 1 on those at most 25% taller.
class TabletBorderScaler : public Node {
    Q_OBJECT
    Q_PROPERTY(CanvasScaler* scaler MEMBER scaler REQUIRED)

public:
    static double MatchFor(QSizeF screen);

    QPointer<CanvasScaler> scaler;

protected:
    void OnEnable() override;
};
