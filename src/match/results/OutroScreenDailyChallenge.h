#pragma once

#include "game/modes/rewards/EventReward.h"
#include "match/results/OutroScreenBase.h"

#include <optional>

class NextTileContainer;
class StreakTimelineDot;

namespace Economy {
class ProgressionRewardUnlockable;
}

/// The result of the daily challenge: the streak on a row of day dots, the days until the next tile reward, the
/// experience earned, and the tile itself on the day it is due. Its match report stays until its day has passed.
class OutroScreenDailyChallenge : public OutroScreenBase {
    Q_OBJECT
    Q_PROPERTY(QString winAnimClip MEMBER _winAnimClip)
    Q_PROPERTY(QQuickItem* streakCount MEMBER _streakCount REQUIRED)
    Q_PROPERTY(NextTileContainer* nextTile MEMBER _nextTile REQUIRED)
    Q_PROPERTY(QQuickItem* dotsContainer MEMBER _dotsContainer REQUIRED)
    Q_PROPERTY(QQuickItem* lineContainer MEMBER _lineContainer REQUIRED)
    Q_PROPERTY(QQmlListProperty<StreakTimelineDot> timelineDots READ TimelineDots)
    Q_PROPERTY(float tickAnimDelay MEMBER _tickAnimDelay)

public:
    /// The row's spacing of one day.
    static constexpr double DotSpacing = 78;

    explicit OutroScreenDailyChallenge(QQuickItem* parent = nullptr);

    void Initialize(const std::shared_ptr<MvPrivateUserStateData>& data) override;
    Routine OutroSequence(std::shared_ptr<MvPrivateUserStateData> data) override;
    Routine DisableButtonsTemporarily(float delay) override;
    void PositionDotsAndTimeline(int dotsToFill, double xScreenOffset);
    void SetupRewardIndicators(int rewardDotIndex,
                               const std::shared_ptr<Economy::ProgressionRewardUnlockable>& unlockable,
                               int daysUntilNextReward);

    /// The tile due today, granted with the result; null when none is.
    std::shared_ptr<Economy::ProgressionRewardUnlockable> DueTile() const { return _dueTile; }
    bool StreakTileShown() const { return _tileShown; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    QQmlListProperty<StreakTimelineDot> TimelineDots() { return {this, &_timelineDots}; }
    /// Shows the tile due today once, granted already: when its moment comes, or sooner when the screen is left or
    /// hidden.
    void ShowStreakTile();

    QString _winAnimClip = "Win";
    QPointer<QQuickItem> _streakCount;
    QPointer<NextTileContainer> _nextTile;
    QPointer<QQuickItem> _dotsContainer;
    QPointer<QQuickItem> _lineContainer;
    QList<StreakTimelineDot*> _timelineDots;
    float _tickAnimDelay = 5.2f;
    double _dotsX = 0;
    double _lineX = 0;

    int _streak = 1;
    int _daysUntilNextReward = 1000000;
    std::optional<Global::EventReward> _nextReward;
    std::shared_ptr<Economy::ProgressionRewardUnlockable> _nextRewardTile;
    std::shared_ptr<Economy::ProgressionRewardUnlockable> _dueTile;
    bool _tileShown = false;
};
