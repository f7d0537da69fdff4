#include "shell/hints/HintArrowPopup.h"

#include "engine/core/Log.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"

#include <algorithm>

QML_TYPE(HintArrowPopup)

void HintArrowPopup::ShowHint(const QString& content, const QString& arrowObjectTag, bool useUpperArrow,
                              double additionalOffset)
{
    StartRoutine(ShowHintSequence(content, arrowObjectTag, useUpperArrow, additionalOffset));
}

Routine HintArrowPopup::ShowHintSequence(QString content, QString arrowObjectTag, bool useUpperArrow,
                                         double additionalOffset)
{
    // Pointing at nothing would leave the arrow wherever it last was.
    if (!FindWithTag(arrowObjectTag)) {
        Log::Warning("[HintArrowPopup] Nothing is tagged {0}", arrowObjectTag);
        co_return;
    }
    PlayClip("miniHandyHintAppear");
    _hintText->setProperty("text", content);
    co_await NextFrame();
    // The upper arrow points up at the object from below it, with the bubble under the arrow: the one for things at
    // the top of the screen. The lower arrow points down at it from above, with the bubble over the arrow.
    _upperArrow->setVisible(useUpperArrow);
    _lowerArrow->setVisible(!useUpperArrow);
    // Never over the object itself.
    const QQuickItem* target = FindWithTag(arrowObjectTag);
    const double distance =
        std::max(_arrowBaseOffset + additionalOffset, target ? ScreenRect(target).height() / 2 + ArrowClearance : 0);
    _yArrowOffset = useUpperArrow ? distance : -distance;
    _yHintOffset = useUpperArrow ? _yArrowOffset + _chatBubbleBaseOffset
                                 : _yArrowOffset - _chatBubbleBaseOffset - _speechBubbleTransform->height();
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
