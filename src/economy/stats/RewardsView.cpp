/*
 * Runs the rewards tab while it is visible. Enabling it draws the daily gifts, starts a routine
 * that builds the achievement rows once stats and user state are loaded, counts the visit and
 * subscribes to connection and settings events. Those events move just the offline panel, which is
 * hidden when settings have arrived and the connection is up. Disabling the tab drops the
 * subscriptions, and the next enabling builds the rows afresh.
 */
#include "economy/stats/RewardsView.h"

#include "analytics/AnalyticsInterface.h"
#include "analytics/AttributionManager.h"
#include "economy/recurring/DailyRewardController.h"
#include "economy/recurring/DailyRewardDayItem.h"
#include "economy/rewards/ClientPropertyReader.h"
#include "economy/rewards/RewardManager.h"
#include "economy/stats/TrackedStatRewardController.h"
#include "engine/core/Log.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Templates.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/stats/StatsManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"

QML_TYPE(Economy::RewardsView, "RewardsView")

namespace Economy {

namespace {

// Without a manager instance the answer comes from the static check, so the tab can be drawn
// before the manager exists.
bool Connected()
{
    Global::ConnectionManager* connection = Global::ConnectionManager::getInstance();
    return connection ? connection->Connected() : Global::ConnectionManager::HasConnection();
}

} // namespace

void RewardsView::OnEnable()
{
    View::OnEnable();
    if (_offlinePanel)
        _offlinePanel->setVisible(!(SettingsReceived() && Connected()));
    // Hidden before the routine starts, because the routine shows it again if it ends up with no
    // rows.
    _allAchievementsCompletedObject->setVisible(false);
    StartRoutine(InitializeAchievements());
    InitializeDailyRewards();
    if (RewardManager* rewards = RewardManager::Instance())
        rewards->SetTotalRewardBadgeLevel();
    if (UserStateUtil::UserStatesSet()) {
        const auto data = UserStateUtil::Data();
        data->TotalTimesVisitedRewardsTab += 1;
        // The raised count is written at once, so the visit is kept when the app closes on this
        // tab.
        UserStateUtil::WriteDataToDisk(data);
        // The count already includes this visit: the fifth one raises it from 4 to 5 and passes
        // the test, as do later visits on day zero.
        if (data->TotalTimesVisitedRewardsTab > 4 && ServerTimeUtil::IsDayZero())
            AttributionManager::PostUniqueEvent("Visit reward tab 5 times in 24 hours");
    }
    if (Global::ConnectionManager* connection = Global::ConnectionManager::getInstance()) {
        connection->AppLostConnection.Subscribe(this, &RewardsView::OnLostConnection);
        connection->AppReConnected.Subscribe(this, &RewardsView::OnReconnected);
    }
    FollowSettings(this, [this](const std::shared_ptr<SettingsData>&) { OnSettingsReceived(); });
    // Told in the next frame, which has less to do than the one in which the tab arrives.
    After(0, [] { AnalyticsInterface::OnTabOpened("Rewards"); });
}

void RewardsView::OnDisable()
{
    if (Global::ConnectionManager* connection = Global::ConnectionManager::getInstance()) {
        connection->AppLostConnection.Unsubscribe(this);
        connection->AppReConnected.Unsubscribe(this);
    }
    UnfollowSettings(this);
}

void RewardsView::InitializeDailyRewards()
{
    DailyRewardController* controller = DailyRewardController::Instance();
    // Without the controller or the user state the day row stays as it is; the streak is read from
    // that state.
    if (!controller || !UserStateUtil::UserStatesSet())
        return;
    DailyRewardDayItem::LayOutDays(_dayRow, controller->GetDailyGiftTable(), UserStateUtil::Data()->DailyRewardStreak,
                                   false);
}

Routine RewardsView::InitializeAchievements()
{
    // Rows are guarded pointers, since one may have been destroyed elsewhere in the meantime.
    for (const auto& row : std::as_const(_achievementObjects))
        if (row)
            Destroy(row);
    _achievementObjects.clear();
    // Both waits come before the first read of stats or user data, so the tab can open while they
    // are still loading.
    co_await Until([] { return StatsManager::Instance() && StatsManager::Instance()->CurrentTrackedStats(); });
    co_await Until([] { return UserStateUtil::UserStatesSet(); });
    StatsManager* stats = StatsManager::Instance();
    const auto container = stats->CurrentTrackedStats();
    const auto data = UserStateUtil::Data();
    // A row is made for a usable achievement that the player's data knows and whose last level is
    // unclaimed. With a MaxLevel of 3, a lastLevelUpgrade of 2 still gets a row and 3 does not.
    for (const auto& [name, info] : container->Infos()) {
        if (info.Type != TrackedStatType::Achievement || !info.Usable || !data->TrackedStats.contains(name) ||
            data->GetTrackedStatData(name, "lastLevelUpgrade") >= info.MaxLevel() ||
            !StatsManager::IsTrackedStatValidBasedOnClassic(name))
            continue;
        // Rows made ahead are used up first and new ones are created after that; those left over
        // are destroyed behind the loop, so no empty row remains.
        auto* row = _achievementsAhead.TakeOrCreate(_trackedStatPrefab.data(), _achievementSpawnTransform);
        row->InitAchievement(name);
        _achievementObjects.append(row);
    }
    _achievementsAhead.DestroyRest();
    if (_achievementObjects.isEmpty())
        _allAchievementsCompletedObject->setVisible(true);
}

void RewardsView::OnSettingsReceived()
{
    // Settings have just arrived, so the connection alone decides about the panel here.
    const bool connected = Connected();
    Log::Info("On settings received, connected: {0}", connected);
    if (_offlinePanel)
        _offlinePanel->setVisible(!connected);
}

void RewardsView::OnLostConnection()
{
    if (_offlinePanel)
        _offlinePanel->setVisible(true);
}

void RewardsView::OnReconnected()
{
    // A connection without settings keeps the panel up; OnSettingsReceived hides it once they
    // come.
    if (_offlinePanel && SettingsReceived())
        _offlinePanel->setVisible(false);
}

} // namespace Economy
