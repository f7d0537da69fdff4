#pragma once

#include "match/results/OutroScreenBase.h"

/// The result of a leaderboard round, and of any other match without an opponent that is neither solo, journey nor
/// daily challenge: the score counts up, the all-rows bonus on top, and the player's standing in the event.
class OutroScreenLeaderboards : public OutroScreenBase {
    Q_OBJECT
    Q_PROPERTY(QString winAnimClip MEMBER _winAnimClip)
    Q_PROPERTY(QQuickItem* bestEverScore MEMBER _bestEverScore REQUIRED)
    Q_PROPERTY(QQuickItem* bestScoreTitleText MEMBER _bestScoreTitleText)
    Q_PROPERTY(QQuickItem* playerDicaroObject MEMBER _playerDicaroObject)
    Q_PROPERTY(QQuickItem* bestEverScoreObject MEMBER _bestEverScoreObject REQUIRED)

public:
    using OutroScreenBase::OutroScreenBase;

    void Initialize(const std::shared_ptr<MvPrivateUserStateData>& data) override;
    Routine OutroSequence(std::shared_ptr<MvPrivateUserStateData> data) override;
    Routine DisableButtonsTemporarily(float delay) override;

private:
    QString _winAnimClip = "Win";
    QPointer<QQuickItem> _bestEverScore;
    QPointer<QQuickItem> _bestScoreTitleText;
    QPointer<QQuickItem> _playerDicaroObject;
    QPointer<QQuickItem> _bestEverScoreObject;
};
