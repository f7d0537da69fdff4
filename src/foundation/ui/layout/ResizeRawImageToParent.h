#pragma once

#include "engine/scene/Node.h"

/// Fits a picture of any shape, such as a downloaded one, to its parent's width or height, keeping its shape.
class ResizeRawImageToParent : public Node {
    Q_OBJECT
    /// An Image; its size follows.
    Q_PROPERTY(QQuickItem* rawImage MEMBER _rawImage REQUIRED)
    /// The image's parent when none is given.
    Q_PROPERTY(QQuickItem* parentRectTransform MEMBER _parentRectTransform)
    Q_PROPERTY(ScaleTo scaleTo MEMBER _scaleTo)

public:
    enum class ScaleTo { Width = 0, Height = 1 };
    Q_ENUM(ScaleTo)

    void RefreshLayout();

    QPointer<QQuickItem> _rawImage;
    QPointer<QQuickItem> _parentRectTransform;
    ScaleTo _scaleTo = ScaleTo::Width;

protected:
    void OnStart() override;
};
