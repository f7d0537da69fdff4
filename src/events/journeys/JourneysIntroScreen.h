#pragma once

#include "engine/scene/Node.h"

/// The journey's part of a match's intro: the round about to be played and, for a score-target round, the score
/// to reach. It fills its texts as the intro starts.
class JourneysIntroScreen : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* targetScoreText MEMBER _targetScoreText REQUIRED)
    Q_PROPERTY(QQuickItem* roundNumberText MEMBER _roundNumberText REQUIRED)
    Q_PROPERTY(QQuickItem* targetScoreHolder MEMBER _targetScoreHolder)

protected:
    void OnStart() override;

private:
    QPointer<QQuickItem> _targetScoreText;
    QPointer<QQuickItem> _roundNumberText;
    QPointer<QQuickItem> _targetScoreHolder;
};
