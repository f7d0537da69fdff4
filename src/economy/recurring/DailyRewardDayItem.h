#pragma once

#include "economy/recurring/DailyGiftTable.h"
#include "engine/scene/Node.h"

class MvPrivateUserStateData;

namespace Economy {

class IconRewardItem;

/// One day of the daily gift, in the popup and on the rewards tab: its rewards, "Day N" or "Today"/"Tomorrow", a
/// tick once collected and a mark when today's gift was doubled.
class DailyRewardDayItem : public Node {
    Q_OBJECT
    Q_PROPERTY(int dayNumber MEMBER _dayNumber)
    Q_PROPERTY(QQuickItem* rewardRow MEMBER _rewardRow REQUIRED)
    Q_PROPERTY(QString dayText READ DayText NOTIFY changed)
    Q_PROPERTY(QString todayTomorrowText READ TodayTomorrowText NOTIFY changed)
    Q_PROPERTY(bool completedState READ CompletedState NOTIFY changed)
    Q_PROPERTY(bool todayState READ TodayState NOTIFY changed)
    Q_PROPERTY(bool doubleRewardObj READ DoubleRewardObj NOTIFY changed)

public:
    void Initialize(const QList<Global::EventReward>& rewards, bool completed, bool today, bool tomorrow,
                    bool awardMode);
    /// Shows today's gift doubled; the table keeps its amounts.
    void DoubleRewardUI();

    /// Lays the days below `row` out from the table: completed up to the entry of `streak`, that one today, the
    /// next tomorrow. `awardToday` plays the collected animation on today's. Today's shows doubled when the
    /// player's current claim is the one that was doubled.
    static QList<DailyRewardDayItem*> LayOutDays(QQuickItem* row, const DailyGiftTable& table, int streak,
                                                 bool awardToday);
    /// Names the player's current claim of the gift, so that a doubled one is known again; empty before the first.
    static QString ClaimKey(const MvPrivateUserStateData& data);

    QString DayText() const { return _dayText; }
    QString TodayTomorrowText() const { return _todayTomorrowText; }
    bool CompletedState() const { return _completedState; }
    bool TodayState() const { return _todayState; }
    bool DoubleRewardObj() const { return _doubleRewardObj; }

signals:
    void changed();

private:
    void ShowRewards(int factor);

    int _dayNumber = 1;
    QList<Global::EventReward> _storedRewards;
    /// Holds the reward icons, one slot a reward.
    QPointer<QQuickItem> _rewardRow;
    QList<IconRewardItem*> _rewardItems;
    QString _dayText;
    QString _todayTomorrowText;
    bool _completedState = false;
    bool _todayState = false;
    bool _doubleRewardObj = false;
};

} // namespace Economy
