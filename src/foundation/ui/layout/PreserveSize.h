#pragma once

#include "engine/scene/Node.h"
#include "foundation/ui/layout/CanvasScaler.h"

/// Keeps a panel at its full size where the safe area leaves a margin round it, and shrinks it towards its least
/// size where it does not.
class PreserveSize : public Node {
    Q_OBJECT
    /// What is sized; itself when none is given.
    Q_PROPERTY(QQuickItem* rectTransform MEMBER _rectTransform)
    /// Found above it when none is given.
    Q_PROPERTY(CanvasScaler* canvasScaler MEMBER _canvasScaler)
    Q_PROPERTY(double margin MEMBER _margin)
    Q_PROPERTY(double maxWidth MEMBER _width)
    Q_PROPERTY(double minWidth MEMBER _minWidth)
    Q_PROPERTY(double maxHeight MEMBER _height)
    Q_PROPERTY(double minHeight MEMBER _minHeight)

public:
    void RefreshLayout();

    QPointer<QQuickItem> _rectTransform;
    QPointer<CanvasScaler> _canvasScaler;
    double _margin = 0.1;
    double _width = 864;
    double _minWidth = 750;
    double _height = 1692;
    double _minHeight = 1540;

protected:
    void OnStart() override;
};
