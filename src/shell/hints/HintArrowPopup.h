#pragma once

#include "engine/scene/Node.h"
#include "foundation/ui/layout/TagToPositionAdjuster.h"

/// The small bubble with an arrow that the guide points at a tagged object. Its template plays
/// "miniHandyHintAppear" and "miniHandyHintDisappear".
class HintArrowPopup : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* upperArrow MEMBER _upperArrow REQUIRED)
    Q_PROPERTY(QQuickItem* lowerArrow MEMBER _lowerArrow REQUIRED)
    Q_PROPERTY(TagToPositionAdjuster* upperArrowAdjuster MEMBER _upperArrowAdjuster REQUIRED)
    Q_PROPERTY(TagToPositionAdjuster* lowerArrowAdjuster MEMBER _lowerArrowAdjuster REQUIRED)
    Q_PROPERTY(QQuickItem* speechBubbleTransform MEMBER _speechBubbleTransform REQUIRED)
    Q_PROPERTY(QQuickItem* hintText MEMBER _hintText REQUIRED)
    /// From the object's middle to the arrow's, at the least.
    Q_PROPERTY(double arrowBaseOffset MEMBER _arrowBaseOffset)
    /// From the arrow's middle to the near edge of the bubble, whose height follows its text.
    Q_PROPERTY(double chatBubbleBaseOffset MEMBER _chatBubbleBaseOffset)

public:
    /// Points at the object from below it (the upper arrow) or from above: the bubble sits beyond the arrow.
    void ShowHint(const QString& content, const QString& arrowObjectTag, bool useUpperArrow, double additionalOffset);
    void HideHint();
    bool IsActive() const { return _isActive; }

    /// Between the object's edge and the arrow's middle.
    static constexpr double ArrowClearance = 40;
    /// The least room between the bubble and the window's edge.
    static constexpr double EdgeMargin = 16;

private:
    Routine ShowHintSequence(QString content, QString arrowObjectTag, bool useUpperArrow, double additionalOffset);

    QPointer<QQuickItem> _upperArrow;
    QPointer<QQuickItem> _lowerArrow;
    QPointer<TagToPositionAdjuster> _upperArrowAdjuster;
    QPointer<TagToPositionAdjuster> _lowerArrowAdjuster;
    QPointer<QQuickItem> _speechBubbleTransform;
    QPointer<QQuickItem> _hintText;
    double _arrowBaseOffset = 50;
    double _chatBubbleBaseOffset = 44;
    bool _isActive = false;
    /// The bubble beside the object whose centre stands at that height.
    void PlaceBubble(double objectY);

    double _yArrowOffset = 0;
    double _yHintOffset = 0;
    QMetaObject::Connection _following;
};
