/*
 * Turns one flag into the bubble's text and colour, and writes both to the scene items directly as
 * well as to the properties that QML can bind to.
 */
#include "match/screens/overlays/ThinkingBubble.h"

#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"

QML_TYPE(ThinkingBubble)

void ThinkingBubble::SetStatus(bool isThinking)
{
    _isThinking = isThinking;
    _statusText = Translate(isThinking ? "in_game_thinking" : "in_game_away");
    _bubbleColor = isThinking ? _opponentThinkingColor : _opponentAwayColor;
    _opponentStatusText->setProperty("text", _statusText);
    _bubbleImg->setProperty("color", _bubbleColor);
    emit changed();
}
