#pragma once

#include "economy/stats/TrackedStatRewardController.h"
#include "economy/widgets/MadeAhead.h"
#include "shell/home/views/View.h"

#include <QQmlComponent>

namespace Economy {

class DailyRewardDayItem;

/// The rewards tab: the five days of the daily gift, the two daily goals and every achievement that still has a
/// level to claim.
class RewardsView : public View {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* dayRow MEMBER _dayRow REQUIRED)
    Q_PROPERTY(QQmlComponent* trackedStatPrefab MEMBER _trackedStatPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* achievementSpawnTransform MEMBER _achievementSpawnTransform REQUIRED)
    Q_PROPERTY(QQuickItem* offlinePanel MEMBER _offlinePanel)
    Q_PROPERTY(QQuickItem* allAchievementsCompletedObject MEMBER _allAchievementsCompletedObject REQUIRED)
    /// Achievement rows that the template made hidden; they serve before any is made.
    Q_PROPERTY(Economy::RowsAhead* achievementsMadeAhead READ AchievementsMadeAheadRows WRITE SetAchievementsMadeAhead)

public:
    void InitializeDailyRewards();
    Routine InitializeAchievements();
    void OnSettingsReceived();
    void OnLostConnection();
    void OnReconnected();

    const QList<QPointer<TrackedStatRewardController>>& AchievementObjects() const { return _achievementObjects; }
    QList<QQuickItem*> AchievementsMadeAhead() const { return _achievementsAhead.Items(); }
    RowsAhead* AchievementsMadeAheadRows() const { return _achievementsAhead.Rows(); }
    void SetAchievementsMadeAhead(RowsAhead* rows) { _achievementsAhead.SetRows(rows); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QPointer<QQuickItem> _dayRow;
    /// The template of one achievement row.
    QPointer<QQmlComponent> _trackedStatPrefab;
    QPointer<QQuickItem> _achievementSpawnTransform;
    QPointer<QQuickItem> _offlinePanel;
    QPointer<QQuickItem> _allAchievementsCompletedObject;
    QList<QPointer<TrackedStatRewardController>> _achievementObjects;
    MadeAhead<TrackedStatRewardController> _achievementsAhead;
};

} // namespace Economy
