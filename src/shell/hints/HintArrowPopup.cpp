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
    _upperArrow->setVisible(false);
    _lowerArrow->setVisible(false);
    PlayClip("miniHandyHintAppear");
    _hintText->setProperty("text", content);
    co_await NextFrame();
    // The upper arrow points up at the object from below it, with the bubble under the arrow: the one for things at
    // the top of the screen. The lower arrow points down at it from above, with the bubble over the arrow.
    // Never over the object itself.
    const QQuickItem* target = FindWithTag(arrowObjectTag);
    const double distance =
        std::max(_arrowBaseOffset + additionalOffset, target ? ScreenRect(target).height() / 2 + ArrowClearance : 0);
    co_await NextFrame();
    _upperArrowAdjuster->TriggerRepositionManual(arrowObjectTag);
    _lowerArrowAdjuster->TriggerRepositionManual(arrowObjectTag);
    co_await NextFrame();
    co_await NextFrame(); // the adjuster moves one frame after it is asked
    // A bubble with no room on its side of the object goes to the other side, so that it is read whole.
    const double bubbleHeight = _speechBubbleTransform->height();
    const auto bubbleTop = [&](bool upper) {
        const double arrowY = (upper ? _upperArrowAdjuster : _lowerArrowAdjuster)->position().y();
        return upper ? arrowY + distance + _chatBubbleBaseOffset
                     : arrowY - distance - _chatBubbleBaseOffset - bubbleHeight;
    };
    const auto fits = [&](bool upper) {
        const double top = bubbleTop(upper);
        return top >= EdgeMargin && top + bubbleHeight <= height() - EdgeMargin;
    };
    if (!fits(useUpperArrow) && fits(!useUpperArrow))
        useUpperArrow = !useUpperArrow;
    _upperArrow->setVisible(useUpperArrow);
    _lowerArrow->setVisible(!useUpperArrow);
    TagToPositionAdjuster* adjuster = useUpperArrow ? _upperArrowAdjuster.data() : _lowerArrowAdjuster.data();
    const QPointF at = adjuster->position();
    _yArrowOffset = useUpperArrow ? distance : -distance;
    _yHintOffset = bubbleTop(useUpperArrow) - at.y();
    adjuster->SetOffset({0, _yArrowOffset});
    adjuster->setPosition({at.x(), at.y() + _yArrowOffset});
    PlaceBubble(at.y());
    // The arrow follows its object when the window's size changes, and the bubble goes with it.
    disconnect(_following);
    _following = connect(adjuster, &TagToPositionAdjuster::repositioned, this,
                         [this, adjuster] { PlaceBubble(adjuster->position().y() - _yArrowOffset); });
    _isActive = true;
}

void HintArrowPopup::PlaceBubble(double objectY)
{
    const double bubbleHeight = _speechBubbleTransform->height();
    _speechBubbleTransform->setY(
        std::clamp(objectY + _yHintOffset, EdgeMargin, std::max(EdgeMargin, height() - EdgeMargin - bubbleHeight)));
}

void HintArrowPopup::HideHint()
{
    if (!_isActive)
        return;
    PlayClip("miniHandyHintDisappear");
    _isActive = false;
}
