#pragma once

#include "engine/scene/Node.h"

/// The daily challenge's part of a match's intro: the day of the streak being played.
class DailyChallengeIntroScreen : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* streakText MEMBER _streakText REQUIRED)

protected:
    void OnStart() override;

private:
    QPointer<QQuickItem> _streakText;
};
