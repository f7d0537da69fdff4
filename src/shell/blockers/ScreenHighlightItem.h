#pragma once

#include "engine/scene/Node.h"
#include "foundation/ui/layout/TagToPositionAdjuster.h"

/// The animated frame that the tutorials put over a tagged object. Its template plays "HighlightAppear",
/// "HighlightDisappear" and "HighlightDisappearBig".
class ScreenHighlightItem : public Node {
    Q_OBJECT
    Q_PROPERTY(TagToPositionAdjuster* adjuster MEMBER _adjuster REQUIRED)
    Q_PROPERTY(QQuickItem* adjusterTransform MEMBER _adjusterTransform REQUIRED)
    Q_PROPERTY(bool useLargeDeactivationAnim MEMBER _useLargeDeactivationAnim)

public:
    void ShowHighlightDynamic(const QString& tag, double width, double height);
    void ShowHighlight();
    void HideHighlight();
    bool IsActive() const { return _isActive; }
    /// The frame shows, or is still on its way in or out.
    bool IsShowing() const;

    /// Around the object, when the size asked for is smaller than the object.
    static constexpr double Margin = 24;

private:
    void StopDisappearing();

    QPointer<TagToPositionAdjuster> _adjuster;
    QPointer<QQuickItem> _adjusterTransform;
    bool _useLargeDeactivationAnim = false;
    bool _isActive = false;
};
