/*
 * Keeps the opponent's status as a text, a colour and a flag, which SetStatus sets together before
 * it sends one signal. The scene supplies the two items to update and may replace both colours.
 */
#pragma once

#include "engine/scene/Node.h"

#include <QColor>

/// The opponent's status bubble: thinking, or away.
class ThinkingBubble : public Node {
    Q_OBJECT
    Q_PROPERTY(QString statusText READ StatusText NOTIFY changed)
    Q_PROPERTY(QColor bubbleColor READ BubbleColor NOTIFY changed)
    Q_PROPERTY(QQuickItem* opponentStatusText MEMBER _opponentStatusText REQUIRED)
    /// Its `color` takes the status's colour.
    Q_PROPERTY(QQuickItem* bubbleImg MEMBER _bubbleImg REQUIRED)
    Q_PROPERTY(QColor opponentThinkingColor MEMBER _opponentThinkingColor)
    Q_PROPERTY(QColor opponentAwayColor MEMBER _opponentAwayColor)

public:
    explicit ThinkingBubble(QQuickItem* parent = nullptr) : Node(parent) {}

    // Both items must be set by the time of the call, as it writes to them directly.
    void SetStatus(bool isThinking);

    QString StatusText() const { return _statusText; }
    QColor BubbleColor() const { return _bubbleColor; }
    bool IsThinking() const { return _isThinking; }

signals:
    void changed();

private:
    QPointer<QQuickItem> _opponentStatusText;
    QPointer<QQuickItem> _bubbleImg;
    QString _statusText;
    QColor _bubbleColor;
    // The two colours are read in SetStatus, so a changed one shows from the next call on.
    QColor _opponentThinkingColor = QColor("#2FC26E");
    QColor _opponentAwayColor = QColor("#8C86B8");
    bool _isThinking = true;
};
