#pragma once

#include "backend/statistics/StatisticAggregationPeriod.h"
#include "backend/statistics/StatisticMethods.h"
#include "engine/scene/Singleton.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/stats/RivalryBadges.h"
#include "playerstate/stats/StatRecords.h"
#include "playerstate/stats/TrackedStats.h"

#include <functional>
#include <memory>
#include <optional>

struct SettingsData;

/// The game's front to the statistics service, and the keeper of the achievements and daily goals: it reads the
/// statistics, hands out transactions, raises and claims tracked stats, renews the daily goals on the server's clock,
/// and holds the rivalry badges.
class StatsManager : public Singleton<StatsManager> {
    Q_OBJECT
public:
    StatsManager();

    void GetRegularStatsBundle(qint64 userId, CorvaneApi::StatisticAggregationPeriod overTimePeriod,
                               std::function<void(const RegularStatsBundle&)> callback);
    void GetRivalStatsBundle(qint64 userId, qint64 rivalId, CorvaneApi::StatisticAggregationPeriod overTimePeriod,
                             std::function<void(const RivalStatsBundle&)> callback);

    /// A new transaction of the current user, and of the rival when one is given. Fill its entries, then Commit.
    template <class T>
    CorvaneApi::UpdateStatisticsTransaction<T> TransactionToUpdateStats(std::optional<qint64> rivalId = std::nullopt)
    {
        CorvaneApi::UpdateStatisticsParameters parameters;
        parameters.StatisticOwner = CorvaneApi::StatisticOwner::FromUserId(CurrentUserId());
        if (rivalId)
            parameters.Rival = CorvaneApi::StatisticOwner::FromUserId(*rivalId);
        return Statistics().CreateNewStatisticTransaction<T>(parameters);
    }

    std::shared_ptr<TrackedStatsContainer> CurrentTrackedStats() const { return _trackedStatsContainer; }
    RivalryBadges& GetRivalryBadges() { return _rivalryBadges; }

    /// Adds to the stat's progress; the caller stores the record.
    void UpdateTrackedStat(const QString& name, qint64 modifier, MvPrivateUserStateData& record);
    /// Levels the stat up when its reward is claimed, or resets its progress, and stores the record.
    void ResetUpgradeTrackedStat(const QString& name, const std::shared_ptr<MvPrivateUserStateData>& record,
                                 bool levelUp, bool triggerUpdate);
    /// Null (logged) when the stat is not valid for the current record.
    const TrackedStatInfo* GetTrackedStatInfo(const QString& name) const;
    bool CheckTrackedStatValid(const QString& name, const MvPrivateUserStateData& record) const;
    /// Replaces the current daily goal of that kind with another drawn at random, due at the next server midnight.
    void SetNewTimedGoal(TrackedStatType type, const std::shared_ptr<MvPrivateUserStateData>& record);
    /// Empty when none can be drawn.
    QString GetRandomTimedGoal(TrackedStatType type) const;
    QString GetCurrentTimedGoal(TrackedStatType type) const;
    int GetClaimableTrackedStatAmount() const;
    static bool IsTrackedStatValidBasedOnClassic(const QString& name);

    void InitializeWithSettings(const std::shared_ptr<SettingsData>& settings);
    void ServerTimeOffsetUpdated();
    void ValidateAndMigrate();
    void ValidateTrackedStatDate(TrackedStatType type, const std::shared_ptr<MvPrivateUserStateData>& record);
    void ValidateTrackedStatType(TrackedStatType type, const std::shared_ptr<MvPrivateUserStateData>& record);

    /// Raised after tracked stats change.
    Event<> TrackedStatUpdated;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static CorvaneApi::StatisticMethods& Statistics();
    static qint64 CurrentUserId();

    TrackedStats _trackedStats;
    RivalryBadges _rivalryBadges;
    std::shared_ptr<TrackedStatsContainer> _trackedStatsContainer;
    bool _settingInitialized = false;
    bool _serverTimeOffsetUpdated = false;
    bool _canValidate = false;
};
