/*
 * Keeps the player's tracked stats and timed goals consistent with the current definitions, and
 * fetches statistics from the server. Definitions start as the shipped ones and are refreshed from
 * the server settings; the container built from them answers lookups by name. Progress itself
 * lives in the user state record, which the methods change and save. ValidateAndMigrate repairs
 * that record, but only once settings, server time and the shell's settings are present, and each
 * run uses up _canValidate until server time or a login merge sets it again. Listeners learn of
 * changes through TrackedStatUpdated.
 */
#include "playerstate/stats/StatsManager.h"

#include "backend/CommonMethods.h"
#include "backend/Corvane.h"
#include "connector/QueueExecutor.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/needs/PlayerStateEconomy.h"
#include "playerstate/needs/PlayerStateReports.h"
#include "playerstate/needs/PlayerStateShell.h"
#include "playerstate/userstate/MvUserStateMethods.h"
#include "playerstate/userstate/UserStateUtil.h"

using namespace CorvaneApi;

namespace {

// Stats that cannot progress without classic games. It holds every name in ClassicOnlyGoals plus
// three achievements, so a goal added there belongs here too.
const QStringList ClassicOnlyStats = {
    "achievement_wonpvpmatches", "achievement_makefriends", "achievement_playfriendmatches", "social_invitefriend",
    "social_winfriends",         "social_playfriends",      "social_startfriends",           "social_startclassic",
    "social_playclassic",        "social_winclassic"};
// Only the timed goals among them: these are left out of a draw, and replaced if already set,
// while classic games are off.
const QStringList ClassicOnlyGoals = {"social_invitefriend", "social_winfriends",   "social_playfriends",
                                      "social_startfriends", "social_startclassic", "social_playclassic",
                                      "social_winclassic"};
const QString AchievementTimedGoalError =
    "[StatsManager]: <color=red>Can't set a timed tracked stat with type 'Achievement'.</color>";

// Guards the methods that take a type from outside, because GoalOf cannot tell an achievement from
// a gameplay goal.
bool IsTimedGoal(TrackedStatType type)
{
    return type == TrackedStatType::TimedGoalSocial || type == TrackedStatType::TimedGoalGameplay;
}

// Returns a reference into the record, so assigning to it changes the goal. Any type other than
// TimedGoalSocial yields the gameplay goal; check with IsTimedGoal first, or an achievement would
// reach that slot.
QString& GoalOf(MvPrivateUserStateData& record, TrackedStatType type)
{
    return type == TrackedStatType::TimedGoalSocial ? record.TimedGoalSocial : record.TimedGoalGameplay;
}

// Describes one query. With no rival the Rival parameter stays unset, which is how the player's
// own statistics are asked for.
GetUserStatsParameters Period(qint64 owner, std::optional<qint64> rival, StatisticAggregationPeriod period, int offset)
{
    GetUserStatsParameters parameters;
    parameters.StatisticOwner = StatisticOwner::FromUserId(owner);
    if (rival)
        parameters.Rival = StatisticOwner::FromUserId(*rival);
    parameters.AggregationPeriod = period;
    parameters.AggregationOffset = offset;
    return parameters;
}

QString FailureText(const std::exception& failure)
{
    return QString::fromUtf8(failure.what());
}

} // namespace

// Starts from the shipped definitions, so there is something to fall back on before any settings
// arrive. The lookup container is built later, in InitializeWithSettings.
StatsManager::StatsManager() : _trackedStats(TrackedStats::Shipped()), _rivalryBadges(RivalryBadges::Shipped()) {}

// A missing backend and a missing statistics module both end as a null pointer, so the single
// Require covers both before the dereference.
StatisticMethods& StatsManager::Statistics()
{
    Corvane* corvane = Corvane::Existing();
    StatisticMethods* statistics = corvane ? corvane->Get<StatisticMethods>() : nullptr;
    Require(statistics, "Start the backend with its statistics module before reading statistics");
    return *statistics;
}

// Gives 0 when there is no backend or no queue executor, so callers have to treat 0 as no user.
qint64 StatsManager::CurrentUserId()
{
    Corvane* corvane = Corvane::Existing();
    return corvane && corvane->QueueExecutor() ? corvane->QueueExecutor()->UserId : 0;
}

// Subscribes to the three events that can lead to a validation: new settings, a finished login
// merge and a server time update. They may come in any order, as ValidateAndMigrate checks for
// itself whether everything it needs is there.
void StatsManager::OnEnable()
{
    if (Corvane* corvane = Corvane::Existing())
        if (CommonMethods* common = corvane->Get<CommonMethods>()) {
            common->OnSettingsUpdated().Subscribe(this, &StatsManager::InitializeWithSettings);
            // Without a connection, settings that are already held are used at once instead of
            // waiting for an update.
            if (!PlayerShell().HasConnection() && common->SettingsData().HasProperties())
                InitializeWithSettings(common->SettingsData().Get());
        }
    // The goals of the record that the login merge made, which may bring back a goal validated away before it. The
    // merge raises this before it stores its record, so the goals are looked at in the next frame.
    if (MvUserStateMethods* userStates = UserStateUtil::Module())
        userStates->UserstatesMergedAndValidated.Subscribe(this, [this] {
            Routines::After(this, 0, [this] {
                // Permits another validation, but only if server time is known. If it is not,
                // ServerTimeOffsetUpdated grants the permission later.
                _canValidate = _serverTimeOffsetUpdated;
                ValidateAndMigrate();
            });
        });
    ServerTimeUtil::OnServerOffsetUpdated().Subscribe(this, &StatsManager::ServerTimeOffsetUpdated);
}

// Undoes the subscriptions of OnEnable. The backend or the user state module may already be gone,
// so each is looked up again and tested.
void StatsManager::OnDisable()
{
    if (Corvane* corvane = Corvane::Existing())
        if (CommonMethods* common = corvane->Get<CommonMethods>())
            common->OnSettingsUpdated().Unsubscribe(this);
    if (MvUserStateMethods* userStates = UserStateUtil::Module())
        userStates->UserstatesMergedAndValidated.Unsubscribe(this);
    ServerTimeUtil::OnServerOffsetUpdated().Unsubscribe(this);
}

// Sends two queries in one request, all time and the chosen period, and receives one list per
// query in the same order. On failure the callback is not called and the error is only logged, so
// a caller waiting for it needs another way to stop waiting.
void StatsManager::GetRegularStatsBundle(qint64 userId, StatisticAggregationPeriod overTimePeriod,
                                         std::function<void(const RegularStatsBundle&)> callback)
{
    Statistics()
        .GetUserStatistics<RegularStats>({Period(userId, std::nullopt, StatisticAggregationPeriod::AllTime, 0),
                                          Period(userId, std::nullopt, overTimePeriod, 2)})
        .Then(this,
              [callback](const QList<QList<RegularStats>>& lists) {
                  if (callback)
                      callback(RegularStatsBundle{lists[0], lists[1]});
              })
        .Catch(this, [](const std::exception& failure) {
            Log::Error("[StatsManager]: <color=red>Error retrieving regular stats -\n" + FailureText(failure) +
                       " </color>");
        });
}

// The last two queries exchange owner and rival to get the other side. Their order decides which
// list lands in which member of the bundle. As with the regular statistics, a failure is logged
// without calling the callback.
void StatsManager::GetRivalStatsBundle(qint64 userId, qint64 rivalId, StatisticAggregationPeriod overTimePeriod,
                                       std::function<void(const RivalStatsBundle&)> callback)
{
    Statistics()
        .GetUserStatistics<RivalStats>({Period(userId, rivalId, StatisticAggregationPeriod::AllTime, 0),
                                        Period(userId, rivalId, overTimePeriod, 3),
                                        Period(rivalId, userId, StatisticAggregationPeriod::AllTime, 0),
                                        Period(rivalId, userId, overTimePeriod, 3)})
        .Then(this,
              [callback](const QList<QList<RivalStats>>& lists) {
                  if (callback)
                      callback(RivalStatsBundle{lists[0], lists[1], lists[2], lists[3]});
              })
        .Catch(this, [](const std::exception& failure) {
            Log::Error("[StatsManager]: <color=red>Error retrieving rival stats -\n" + FailureText(failure) +
                       " </color>");
        });
}

// A stat is valid only if it has both an entry in the record and a definition. The container is
// tested before it is used, so every name is invalid until the settings have been initialized.
bool StatsManager::CheckTrackedStatValid(const QString& name, const MvPrivateUserStateData& record) const
{
    return !name.isEmpty() && record.TrackedStats.contains(name) && _trackedStatsContainer &&
           _trackedStatsContainer->GetTrackedStatInfo(name);
}

// Checks against the current user's record and returns null after logging if the name is not
// valid. InitializeWithSettings replaces the container the pointer comes from, so ask again
// instead of keeping it.
const TrackedStatInfo* StatsManager::GetTrackedStatInfo(const QString& name) const
{
    if (!CheckTrackedStatValid(name, *UserStateUtil::Data())) {
        Log::Error("[StatsManager]: <color=red>Error retrieving tracked stat objects - " + name + "</color>");
        return nullptr;
    }
    return _trackedStatsContainer->GetTrackedStatInfo(name);
}

// Adds the modifier, which may be negative, and reports an achievement when the value crosses the
// threshold of the current level. The level itself does not move here; ResetUpgradeTrackedStat
// does that. The record is not saved either, so the caller has to do it.
void StatsManager::UpdateTrackedStat(const QString& name, qint64 modifier, MvPrivateUserStateData& record)
{
    if (!CheckTrackedStatValid(name, record)) {
        Log::Error("[StatsManager]: <color=red>Error updating tracked stat - " + name + "</color>");
        return;
    }
    const TrackedStatInfo& info = *_trackedStatsContainer->GetTrackedStatInfo(name);
    const qint64 value = record.GetTrackedStatData(name, "currentValue");
    const qint64 level = record.GetTrackedStatData(name, "currentLevel");
    // The value does not drop below zero: 2 with a modifier of -5 gives 0.
    const qint64 updated = std::max<qint64>(0, value + modifier);
    // MaxLevel is the last valid index into Levels. After the final upgrade the level is one
    // higher, and this test then keeps the lookup within the list.
    if (level >= 0 && level <= info.MaxLevel()) {
        const TrackedStatLevel& reached = info.Levels[level];
        // True only for the update that crosses the threshold. With a threshold of 10, going from
        // 8 by 3 gives 11 >= 10 and 8 < 10, so it is reported; a further 1 gives 12 and 11, so it
        // is not. A negative modifier cannot report.
        if (updated >= reached.Threshold && updated - modifier < reached.Threshold)
            PlayerReports().OnAchievementComplete(name, int(level) + 1, EnumName(reached.Reward.Currency),
                                                  reached.Reward.Amount);
    }
    record.SetTrackedStatData(name, "currentValue", updated);
    TrackedStatUpdated.Raise();
}

// Either moves the stat up one level or clears its value, leaving the level alone in the second
// case. The record goes to disk only, and triggerUpdate lets a caller hold back the event.
void StatsManager::ResetUpgradeTrackedStat(const QString& name, const std::shared_ptr<MvPrivateUserStateData>& record,
                                           bool levelUp, bool triggerUpdate)
{
    if (!CheckTrackedStatValid(name, *record)) {
        Log::Error("[StatsManager]: <color=red>Error resetting tracked stat - " + name + "</color>");
        return;
    }
    if (levelUp) {
        const qint64 level = record->GetTrackedStatData(name, "currentLevel");
        record->SetTrackedStatData(name, "currentLevel", level + 1);
        // Remembers the level just left: going from 2 to 3 stores 2. A stat that has not been
        // upgraded holds -1, since 0 is already a real level.
        record->SetTrackedStatData(name, "lastLevelUpgrade", level);
        // Other stats keep their value on a level up; the winstreak takes the streak currently
        // held in the record.
        if (name == "achievement_winstreak")
            record->SetTrackedStatData(name, "currentValue", record->CurrentWinStreak);
    } else {
        record->SetTrackedStatData(name, "currentValue", 0);
    }
    UserStateUtil::WriteDataToDisk(record);
    if (triggerUpdate)
        TrackedStatUpdated.Raise();
}

QString StatsManager::GetCurrentTimedGoal(TrackedStatType type) const
{
    if (!IsTimedGoal(type)) {
        Log::Error(AchievementTimedGoalError);
        return {};
    }
    return GoalOf(*UserStateUtil::Data(), type);
}

// Draws from the usable definitions of this type and returns an empty string if none remain.
// Unlike its neighbours it gives no error for an achievement type.
QString StatsManager::GetRandomTimedGoal(TrackedStatType type) const
{
    if (!IsTimedGoal(type) || !_trackedStatsContainer)
        return {};
    QStringList candidates;
    for (const auto& [name, info] : _trackedStatsContainer->Infos())
        if (info.Type == type && info.Usable)
            candidates.append(name);
    const auto record = UserStateUtil::Data();
    // A goal of collecting shards could not progress once every tile that needs them is owned.
    if (PlayerStateEconomy* economy = PlayerEconomy(); economy && economy->AllGenericTilesWithShardsAcquired(*record))
        candidates.removeAll("gameplay_collectshards");
    if (!PlayerShell().HasClassicGames())
        for (const QString& name : ClassicOnlyGoals)
            candidates.removeAll(name);
    // Leaves out the goal now set, so a successful draw is a different one. With that goal as the
    // only candidate, the result is empty.
    candidates.removeAll(GoalOf(*record, type));
    if (candidates.isEmpty())
        return {};
    Random draw(Clock::Now().TimeOfDay().Milliseconds());
    return candidates[draw.Range(0, int(candidates.size()))];
}

// Replaces the goal of this type, clears the progress of the old one, and saves to disk and
// server. If nothing can be drawn it returns before touching the record, so the old goal stays
// with its dates.
void StatsManager::SetNewTimedGoal(TrackedStatType type, const std::shared_ptr<MvPrivateUserStateData>& record)
{
    if (!IsTimedGoal(type)) {
        Log::Error(AchievementTimedGoalError);
        return;
    }
    // The start of the next server day: at 15:20 on 31 March this is 1 April. The device's own
    // clock plays no part.
    const DateTime resetDate = ServerTimeUtil::GetServerTime().AddDays(1).Date();
    const QString chosen = GetRandomTimedGoal(type);
    if (chosen.isEmpty())
        return;
    QString& goal = GoalOf(*record, type);
    // An empty goal, or one whose entry was removed, has no progress to clear.
    if (record->TrackedStats.contains(goal)) {
        for (const char* key : {"resetDay", "resetMonth", "resetYear", "currentLevel", "currentValue"})
            record->SetTrackedStatData(goal, key, 0);
        record->SetTrackedStatData(goal, "lastLevelUpgrade", -1);
    }
    record->SetTrackedStatData(chosen, "resetDay", resetDate.Day());
    record->SetTrackedStatData(chosen, "resetMonth", resetDate.Month());
    record->SetTrackedStatData(chosen, "resetYear", resetDate.Year());
    record->SetTrackedStatData(chosen, "currentLevel", 0);
    record->SetTrackedStatData(chosen, "currentValue", 0);
    record->SetTrackedStatData(chosen, "lastLevelUpgrade", -1);
    // Assigned only now because goal is a reference into the record: until here it still names the
    // old goal, which had to be cleared first.
    goal = chosen;
    UserStateUtil::WriteToDiskAndServer(record);
    TrackedStatUpdated.Raise();
}

bool StatsManager::IsTrackedStatValidBasedOnClassic(const QString& name)
{
    return PlayerShell().HasClassicGames() || !ClassicOnlyStats.contains(name);
}

// Counts the stats whose current level has reached its threshold. A stat counts once, even if its
// value exceeds the thresholds of several levels.
int StatsManager::GetClaimableTrackedStatAmount() const
{
    const auto record = UserStateUtil::Data();
    int claimable = 0;
    for (const QString& name : record->GetAllTrackedStatNames()) {
        if (!CheckTrackedStatValid(name, *record))
            continue;
        const TrackedStatInfo& info = *_trackedStatsContainer->GetTrackedStatInfo(name);
        if (!info.Usable)
            continue;
        // Once both goals are set, other timed stats are passed over, as only the two active ones
        // can be claimed. While either is empty, this filter is off.
        const bool bothGoalsSet = !record->TimedGoalSocial.isEmpty() && !record->TimedGoalGameplay.isEmpty();
        if (IsTimedGoal(info.Type) && bothGoalsSet && name != record->TimedGoalSocial &&
            name != record->TimedGoalGameplay)
            continue;
        if (!IsTrackedStatValidBasedOnClassic(name))
            continue;
        const qint64 level = record->GetTrackedStatData(name, "currentLevel");
        if (level >= 0 && level <= info.MaxLevel() &&
            record->GetTrackedStatData(name, "currentValue") >= info.Levels[level].Threshold)
            ++claimable;
    }
    return claimable;
}

// Takes the settings from the backend and not from its argument. Without a backend the container
// is still built from the definitions at hand. It does not set _canValidate, so new settings after
// a completed validation do not start another by themselves.
void StatsManager::InitializeWithSettings(const std::shared_ptr<SettingsData>&)
{
    // A settings answer without the definitions keeps the ones we have.
    if (Corvane* corvane = Corvane::Existing())
        if (CommonMethods* common = corvane->Get<CommonMethods>()) {
            SettingsPersistedData& settings = common->SettingsData();
            _trackedStats.Import(
                settings.GetClientProperty<TrackedStatInfoMap>("TrackedStatSettings", _trackedStats.TrackedStatsInfos));
            _rivalryBadges.Import(settings.GetClientProperty<RivalryBadgeThresholds>(
                "RivalryBadgeSettings",
                RivalryBadgeThresholds{_rivalryBadges.WinaroBadgeThresholds, _rivalryBadges.LettaroBadgeThresholds,
                                       _rivalryBadges.ScoraroBadgeThresholds}));
        }
    _trackedStatsContainer = _trackedStats.GetContainer();
    _settingInitialized = true;
    ValidateAndMigrate();
}

void StatsManager::ServerTimeOffsetUpdated()
{
    _serverTimeOffsetUpdated = true;
    _canValidate = true;
    ValidateAndMigrate();
}

void StatsManager::ValidateAndMigrate()
{
    // Until the shell has applied its settings, classic games read as on, and a goal drawn then could not be played.
    if (!_trackedStatsContainer || !_settingInitialized || !_serverTimeOffsetUpdated || !_canValidate ||
        !PlayerShell().SettingsApplied())
        return;
    // Cleared after the conditions, not before: a call that comes too early leaves the permission
    // in place for a later one.
    _canValidate = false;
    const auto record = UserStateUtil::Data();

    for (const auto& [name, info] : _trackedStatsContainer->Infos()) {
        // The starting values of a new stat. Only missing keys are filled in below, so existing
        // progress survives when definitions gain a key.
        TrackedStatRecord progress{{"currentValue", 0}, {"currentLevel", 0}, {"lastLevelUpgrade", -1}};
        if (IsTimedGoal(info.Type))
            for (const char* key : {"resetDay", "resetMonth", "resetYear"})
                progress.insert(key, 0);
        TrackedStatRecord& entry = record->TrackedStats[name];
        for (const auto& [key, value] : progress)
            if (!entry.contains(key))
                entry.insert(key, value);
    }
    // keys() returns a separate list, which allows removal during the loop. This has to precede
    // the goal checks, as they find a dropped goal by its missing entry.
    for (const QString& name : record->TrackedStats.keys())
        if (!_trackedStatsContainer->GetTrackedStatInfo(name))
            record->TrackedStats.remove(name);

    for (TrackedStatType type : {TrackedStatType::TimedGoalSocial, TrackedStatType::TimedGoalGameplay})
        if (GoalOf(*record, type).isEmpty())
            SetNewTimedGoal(type, record);
    for (TrackedStatType type : {TrackedStatType::TimedGoalSocial, TrackedStatType::TimedGoalGameplay})
        if (!record->TrackedStats.contains(GoalOf(*record, type)))
            SetNewTimedGoal(type, record);
    // A definition may still exist but be switched off, which the entry check above does not
    // notice.
    for (TrackedStatType type : {TrackedStatType::TimedGoalSocial, TrackedStatType::TimedGoalGameplay}) {
        const TrackedStatInfo* info = _trackedStatsContainer->GetTrackedStatInfo(GoalOf(*record, type));
        if (!info || !info->Usable)
            SetNewTimedGoal(type, record);
    }
    // A goal of classic or friend games, set while they were on, cannot be counted without them.
    for (TrackedStatType type : {TrackedStatType::TimedGoalSocial, TrackedStatType::TimedGoalGameplay})
        if (!PlayerShell().HasClassicGames() && ClassicOnlyGoals.contains(GoalOf(*record, type)))
            SetNewTimedGoal(type, record);
    // Runs after the goals were filled in, since it skips an empty one. A goal whose date keys
    // were just added with 0 counts as broken here and is drawn anew.
    ValidateTrackedStatDate(TrackedStatType::TimedGoalSocial, record);
    ValidateTrackedStatDate(TrackedStatType::TimedGoalGameplay, record);
    ValidateTrackedStatType(TrackedStatType::TimedGoalSocial, record);
    ValidateTrackedStatType(TrackedStatType::TimedGoalGameplay, record);

    PlayerStateEconomy* economy = PlayerEconomy();
    if (economy && record->TrackedStats.contains("achievement_collectedtilebacks")) {
        const qint64 owned = economy->GetAllAcquiredUnlockables(*record).size();
        const qint64 counted = record->GetTrackedStatData("achievement_collectedtilebacks", "currentValue");
        // Only ever raises the count. With 12 owned and 9 counted it adds 3, through
        // UpdateTrackedStat, so that a threshold crossed by the repair is reported as well.
        if (counted < owned) {
            UpdateTrackedStat("achievement_collectedtilebacks", owned - counted, *record);
            Log::Info("<color=yellow>[StatsManager](VALIDATION): Updated 'collectedtilebacks' tracked stat!</color>");
        }
    }
    if (economy)
        economy->SetTotalRewardBadgeLevel();
    // Needed although a new goal saves itself: entries added or removed, and the tile back count,
    // have not been saved yet.
    UserStateUtil::WriteDataToDisk(record);
    Log::Info("[StatsManager]:<color=green> Validated tracked stats in UserStateData.</color>");
}

// Replaces a goal whose reset date is unusable or has passed.
void StatsManager::ValidateTrackedStatDate(TrackedStatType type, const std::shared_ptr<MvPrivateUserStateData>& record)
{
    if (!IsTimedGoal(type))
        return;
    const QString name = GoalOf(*record, type);
    if (name.isEmpty())
        return;
    const qint64 day = record->GetTrackedStatData(name, "resetDay");
    const qint64 month = record->GetTrackedStatData(name, "resetMonth");
    const qint64 year = record->GetTrackedStatData(name, "resetYear");
    // Catches the zeros of a fresh entry as well as impossible dates such as 30 February.
    if (day <= 0 || month <= 0 || year <= 0 || year > 9999 || !QDate::isValid(int(year), int(month), int(day))) {
        Log::Info("[StatsManager]:<color=yellow> Validated daily goal, date broken! - " + name + "</color>");
        SetNewTimedGoal(type, record);
        return;
    }
    const DateTime now = ServerTimeUtil::GetServerTime();
    const DateTime toTheSecond = now - TimeSpan::FromMilliseconds(now.TimeOfDay().Milliseconds());
    // The comparison is strict, so a goal is kept at the very moment of its reset and replaced
    // after it.
    if (toTheSecond > DateTime(int(year), int(month), int(day)))
        SetNewTimedGoal(type, record);
}

// Replaces a goal whose definition now has another type, such as a gameplay goal in the social
// slot. If there is no definition, the goal is left as it is.
void StatsManager::ValidateTrackedStatType(TrackedStatType type, const std::shared_ptr<MvPrivateUserStateData>& record)
{
    if (!IsTimedGoal(type))
        return;
    const QString name = GoalOf(*record, type);
    if (name.isEmpty())
        return;
    const TrackedStatInfo* info = GetTrackedStatInfo(name);
    if (info && info->Type != type)
        SetNewTimedGoal(type, record);
}
