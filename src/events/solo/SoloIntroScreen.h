#pragma once

#include "engine/scene/Node.h"

/// The solo event's part of a match's intro: the round about to be played and the score to reach. It fills its
/// texts as the intro starts.
class SoloIntroScreen : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* targetScoreText MEMBER _targetScoreText REQUIRED)
    Q_PROPERTY(QQuickItem* roundNumberText MEMBER _roundNumberText REQUIRED)

protected:
    void OnStart() override;

private:
    QPointer<QQuickItem> _targetScoreText;
    QPointer<QQuickItem> _roundNumberText;
};
