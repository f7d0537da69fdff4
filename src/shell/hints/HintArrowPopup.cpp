#include "shell/hints/HintArrowPopup.h"

#include "engine/scene/QmlType.h"

QML_TYPE(HintArrowPopup)

void HintArrowPopup::ShowHint(const QString& content, const QString& arrowObjectTag, bool useUpperArrow,
                              double additionalOffset)
{
    StartRoutine(ShowHintSequence(content, arrowObjectTag, useUpperArrow, additionalOffset));
}

Routine HintArrowPopup::ShowHintSequence(QString content, QString arrowObjectTag, bool useUpperArrow,
                                         double additionalOffset)
{
    PlayClip("miniHandyHintAppear");
    _hintText->setProperty("text", content);
    co_await NextFrame();
    // Offsets were given for y up: on our y-down stage the upper arrow sits above the object at a smaller y.
    _upperArrow->setVisible(useUpperArrow);
    _lowerArrow->setVisible(!useUpperArrow);
    _yArrowOffset = useUpperArrow ? -(ArrowBaseOffset + additionalOffset) : ArrowBaseOffset + additionalOffset;
    _yHintOffset = useUpperArrow ? _yArrowOffset - ChatBubbleBaseOffset : _yArrowOffset + ChatBubbleBaseOffset;
    TagToPositionAdjuster* adjuster = useUpperArrow ? _upperArrowAdjuster.data() : _lowerArrowAdjuster.data();
    co_await NextFrame();
    adjuster->TriggerRepositionManual(arrowObjectTag);
    co_await NextFrame();
    co_await NextFrame(); // the adjuster moves one frame after it is asked
    const QPointF at = adjuster->position();
    adjuster->setPosition({at.x(), at.y() + _yArrowOffset});
    _speechBubbleTransform->setY(at.y() + _yHintOffset);
    _isActive = true;
}

void HintArrowPopup::HideHint()
{
    if (!_isActive)
        return;
    PlayClip("miniHandyHintDisappear");
    _isActive = false;
}
