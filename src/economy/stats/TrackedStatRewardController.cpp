/*
 * Draws one goal or achievement row and pays its reward when claimed. UpdateChest is the single
 * drawing path: it runs after initialization, on each stat update, when awaited settings arrive
 * and after a claim. ClaimReward starts ClaimSequence, which moves the stat on, hands the grant to
 * a routine owned by the reward manager and redraws the row after the animation. The pointer to
 * the stat's definition can be replaced by new settings, so code that runs later goes through
 * CurrentInfo first.
 */
#include "economy/stats/TrackedStatRewardController.h"

#include "economy/widgets/IconRewardItem.h"

#include "analytics/AnalyticsInterface.h"
#include "economy/reveals/OwedBoxes.h"
#include "economy/rewards/ClientPropertyReader.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/stats/StatsManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/popups/PopupManager.h"
#include "shell/sound/AudioManager.h"

#include <QVariantMap>

#include <stdexcept>

QML_TYPE(Economy::TrackedStatRewardController, "TrackedStatRewardController")

namespace Economy {

namespace {

bool IsDailyGoal(TrackedStatType type)
{
    return type == TrackedStatType::TimedGoalSocial || type == TrackedStatType::TimedGoalGameplay;
}

/// The reward displays update with the claim button as the reward's origin.
void OnFinishedAwarding(const QPointer<QQuickItem>& origin)
{
    // The origin may have been destroyed with its row by now, in which case listeners receive
    // null.
    if (RewardManager* rewards = RewardManager::Existing())
        rewards->RewardUiUpdated.Raise(RewardLocation::TrackedStatReward, origin.data());
}

/// The grant of a claimed level, owned by the reward manager so that it outlives the row. A box waits for the
/// row's completion animation.
Routine GrantClaimedReward(Global::EventReward reward, QPointer<QQuickItem> origin, std::function<void()> refused)
{
    // One link ID is shared by the kept box and the award, which ties the two together. The
    // parameters are taken by value because the routine suspends and a reference could outlive
    // what it points to.
    const QString linkID = AnalyticsInterface::GetNewLinkID();
    // The box is the player's with the claim: kept until its reveal is asked for, in the same frame.
    const QStringList owed = OwedBoxes::KeepUntilRevealed(reward, "Achievement", linkID);
    // Rewards that hold no box skip the wait and are granted at once.
    if (!owed.isEmpty())
        co_await Seconds(0.75);
    // Looked up after the wait, as the manager may have gone meanwhile. Leaving here skips the
    // Paid calls, so a kept box remains owed.
    RewardManager* rewards = RewardManager::Existing();
    if (!rewards)
        co_return;
    for (const QString& key : owed)
        OwedBoxes::Paid(key);
    rewards->AwardVariousDirect({reward}, "Achievement", linkID, UserStateUtil::Data(), false, refused);
    // Once the grant's popups are gone, or at once when it opened none.
    PopupManager* popups = PopupManager::Existing();
    if (!popups || popups->CurrentPopupType() == PopupTypes::None)
        OnFinishedAwarding(origin);
    else
        popups->OnLastPopupDismissed.SubscribeOnce(rewards, [origin](PopupTypes) { OnFinishedAwarding(origin); });
}

} // namespace

void TrackedStatRewardController::OnCreate()
{
    // The connection is made by signal name because the button is held as a plain QQuickItem,
    // which declares no clicked signal.
    connect(_claimBtn, SIGNAL(clicked()), this, SLOT(ClaimReward()));
}

void TrackedStatRewardController::OnStart()
{
    // Achievement rows are drawn by InitAchievement, which gives them their stat; a daily goal
    // finds its own stat and needs the settings for it.
    if (!IsDailyGoal(_type))
        return;
    if (SettingsReceived()) {
        UpdateChest();
    } else {
        FollowSettings(this, [this](const std::shared_ptr<SettingsData>&) { OnReceivedSettings(); });
        _listeningToSettingsUpdate = true;
    }
}

void TrackedStatRewardController::OnEnable()
{
    if (StatsManager* stats = StatsManager::Instance())
        stats->TrackedStatUpdated.Subscribe(this, &TrackedStatRewardController::UpdateChest);
}

void TrackedStatRewardController::OnDisable()
{
    if (StatsManager* stats = StatsManager::Existing())
        stats->TrackedStatUpdated.Unsubscribe(this);
    // The two flags record which subscriptions were really made. Clearing them lets a later
    // UpdateChest subscribe to the language again.
    if (_listeningToSettingsUpdate)
        UnfollowSettings(this);
    _listeningToSettingsUpdate = false;
    if (_localizeListen)
        Texts::OnLanguageChanged().Unsubscribe(this);
    _localizeListen = false;
}

void TrackedStatRewardController::OnReceivedSettings()
{
    // One arrival is enough: later changes reach the row through TrackedStatUpdated.
    UnfollowSettings(this);
    _listeningToSettingsUpdate = false;
    UpdateChest();
}

void TrackedStatRewardController::InitAchievement(const QString& trackedStat)
{
    _trackedStat = trackedStat;
    UpdateChest();
}

void TrackedStatRewardController::UpdateChest()
{
    StatsManager* stats = StatsManager::Instance();
    if (!stats || !UserStateUtil::UserStatesSet())
        return;
    // The goal's name is asked for on every draw, because a new goal may have replaced the one
    // shown. An achievement keeps the name from InitAchievement. Other type values can arrive
    // through SetTypeNumber, which casts any number, and they end in the exception.
    if (IsDailyGoal(_type))
        _trackedStat = stats->GetCurrentTimedGoal(_type);
    else if (_type != TrackedStatType::Achievement)
        throw std::out_of_range("TrackedStatRewardController: unknown tracked stat type");
    _trackedStatInfo = stats->GetTrackedStatInfo(_trackedStat);
    // A stat without a definition leaves the row as it was last drawn.
    if (!_trackedStatInfo)
        return;
    // This has to come before the normal drawing: true means that the completed state is already
    // shown or that a new goal was requested, and drawing on would overwrite it.
    if (IsDailyGoal(_type) && CheckDailyGoalDay())
        return;
    const auto data = UserStateUtil::Data();
    const TrackedStatInfo& info = *_trackedStatInfo;
    // MaxLevel is the index of the last level, so a lastLevelUpgrade equal to it means that
    // nothing is left to claim.
    if (info.Usable && data->GetTrackedStatData(_trackedStat, "lastLevelUpgrade") < info.MaxLevel()) {
        // The stored level is clamped before it serves as an index into Levels. With a MaxLevel of
        // 3, a stored 4 becomes 3 and shows the last level.
        _level = std::clamp(int(data->GetTrackedStatData(_trackedStat, "currentLevel")), 0, info.MaxLevel());
        const qint64 value = data->GetTrackedStatData(_trackedStat, "currentValue");
        const qint64 threshold = info.Levels.at(_level).Threshold;
        // UpdateChest runs many times, so the flag keeps the language subscription single. The
        // handler looks the definition up again instead of holding on to this one.
        if (!_localizeListen) {
            _localizeListen = true;
            Texts::OnLanguageChanged().Subscribe(this, [this] {
                if (const TrackedStatInfo* current = CurrentInfo(); _descriptionText && current)
                    _descriptionText->setProperty("text", current->GetDescriptionString(_level));
            });
        }
        _descriptionText->setProperty("text", info.GetDescriptionString(_level));
        ShowReward(info.Levels.at(_level).Reward);
        _rewardItem->setVisible(true);
        _completedState->setVisible(false);
        _claimBtn->setObjectName("claim_" + _trackedStat);
        // Reaching the threshold exactly is enough. At 10 of 10 the claim button replaces the bar;
        // at 3 of 10 the bar stands at 0.3 with the text "3 / 10".
        const bool claimable = value >= threshold;
        _fillableBarParent->setVisible(!claimable);
        _claimGO->setVisible(claimable);
        if (!claimable) {
            // The test on the threshold avoids a division by zero.
            _fillableBar->setProperty("value", threshold > 0 ? double(float(value) / float(threshold)) : 0.0);
            _progressText->setProperty("text", QString("%1 / %2").arg(value).arg(threshold));
        }
        if (RewardManager* rewards = RewardManager::Existing())
            rewards->SetTotalRewardBadgeLevel();
        return;
    }
    // An achievement with no level left disappears from the list, while a daily goal keeps its
    // place.
    if (_type == TrackedStatType::Achievement)
        setVisible(false);
}

bool TrackedStatRewardController::CheckDailyGoalDay()
{
    const auto data = UserStateUtil::Data();
    const qint64 day = data->GetTrackedStatData(_trackedStat, "resetDay");
    const qint64 month = data->GetTrackedStatData(_trackedStat, "resetMonth");
    const qint64 year = data->GetTrackedStatData(_trackedStat, "resetYear");
    const qint64 value = data->GetTrackedStatData(_trackedStat, "currentValue");
    const qint64 lastLevelUpgrade = data->GetTrackedStatData(_trackedStat, "lastLevelUpgrade");
    std::optional<DateTime> resetDate;
    // The range check turns away zero or negative parts, such as those of a goal whose date was
    // not set. A combination that passes it can still fail to form a date, and the catch then
    // leaves resetDate empty.
    if (day >= 1 && month >= 1 && year > 0) {
        try {
            resetDate = DateTime(int(year), int(month), int(day));
        } catch (const std::exception&) {
        }
    }
    if (!resetDate) {
        Log::Info("[TrackedStatRewardController]:<color=yellow> Validated daily goal, date broken! - " + _trackedStat +
                  "</color>");
        // A goal without a usable date could not be told to be running or over, so a new one is
        // set. Returning true keeps UpdateChest from going on with the old goal's definition.
        StatsManager::Instance()->SetNewTimedGoal(_type, data);
        return true;
    }
    const TrackedStatInfo& info = *_trackedStatInfo;
    if (info.Levels.isEmpty())
        return false;
    // _level comes from an earlier draw, perhaps of another goal with more levels, so it is
    // clamped to this goal's range.
    const int shown = std::clamp(_level, 0, info.MaxLevel());
    // All three must hold: the threshold is reached, the reset time lies ahead and the last level
    // has been claimed. A goal at 5 of 5 that is not yet claimed fails the third test and gets its
    // claim button from UpdateChest.
    if (value >= info.Levels.at(shown).Threshold && ServerTimeUtil::GetServerTime() < *resetDate &&
        lastLevelUpgrade >= info.MaxLevel()) {
        _descriptionText->setProperty("text", info.GetDescriptionString(info.MaxLevel()));
        ShowReward(info.Levels.at(info.MaxLevel()).Reward);
        _fillableBarParent->setVisible(false);
        _claimGO->setVisible(false);
        _rewardItem->setVisible(false);
        _completedState->setVisible(true);
        return true;
    }
    return false;
}

void TrackedStatRewardController::ShowReward(const Global::EventReward& reward)
{
    if (auto* icon = qobject_cast<IconRewardItem*>(_rewardItem.data()))
        icon->Initialize(reward, false, 0);
}

const TrackedStatInfo* TrackedStatRewardController::CurrentInfo()
{
    StatsManager* stats = StatsManager::Existing();
    // Refreshes the member as well as returning it, so code that follows a successful call can use
    // _trackedStatInfo directly.
    _trackedStatInfo = stats && !_trackedStat.isEmpty() ? stats->GetTrackedStatInfo(_trackedStat) : nullptr;
    return _trackedStatInfo;
}

void TrackedStatRewardController::ClaimReward()
{
    // The order matters: the connection check can open a popup, so it comes last and a second
    // press during a claim stays silent. CurrentInfo renews the pointer that ClaimSequence relies
    // on.
    if (_claiming || !CurrentInfo() || !Global::ConnectionManager::HasConnectionElsePopup())
        return;
    StartRoutine(ClaimSequence());
}

Routine TrackedStatRewardController::ClaimSequence()
{
    // Set before the first suspension, so presses during the 1.5 seconds below start no second
    // claim.
    _claiming = true;
    const bool dailyGoal = IsDailyGoal(_type);
    if (dailyGoal)
        _rewardItem->setVisible(false);
    _claimGO->setVisible(false);
    if (const QString clip = GetAnimNameComplete(); !clip.isEmpty() && FindClip(clip))
        PlayClip(clip);
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound(dailyGoal ? "LootBoxOpening" : "AchievementClaim");

    const auto data = UserStateUtil::Data();
    // Level and reward are read before ResetUpgradeTrackedStat changes the stat; read afterwards,
    // they could belong to the next level.
    const int claimedLevel =
        std::clamp(int(data->GetTrackedStatData(_trackedStat, "currentLevel")), 0, _trackedStatInfo->MaxLevel());
    // Copied rather than referenced, because the grant outlives this step and the definitions can
    // be replaced.
    const Global::EventReward reward = _trackedStatInfo->Levels.at(claimedLevel).Reward;
    // A reward that the server refused was never paid: the level goes back to claimable.
    const auto refused = [stat = _trackedStat, unclaimed = data->TrackedStats.value(_trackedStat)] {
        Log::Warning("[TrackedStatRewardController] The reward of {0} could not be paid, so it waits to be claimed "
                     "again",
                     stat);
        const auto data = UserStateUtil::Data();
        data->TrackedStats.insert(stat, unclaimed);
        UserStateUtil::WriteToDiskAndServer(data);
        if (StatsManager* stats = StatsManager::Existing())
            stats->TrackedStatUpdated.Raise();
    };
    StatsManager::Instance()->ResetUpgradeTrackedStat(_trackedStat, data, true, false);
    AnalyticsInterface::OnAchievementCollected(_trackedStat, claimedLevel, reward.Currency, reward.Amount);
    // Started on the reward manager, so closing the tab in the middle of the animation does not
    // stop the payment.
    Routines::Start(RewardManager::Instance(), GrantClaimedReward(reward, _claimBtn, refused));

    // The completion animation gets its time before UpdateChest draws the next level, or hides an
    // achievement that has none left.
    co_await Seconds(1.5);
    _claiming = false;
    UpdateChest();
    if (_type == TrackedStatType::Achievement && FindClip("AchievementSpawn"))
        PlayClip("AchievementSpawn");
    if (RewardManager* rewards = RewardManager::Existing())
        rewards->SetTotalRewardBadgeLevel();
    UserStateUtil::WriteDataToServer(data);
}

void TrackedStatRewardController::PlayDailyCompleteParticles()
{
    if (_dailyCompleteParticles && FindClip("DailyCompleteParticles"))
        PlayClip("DailyCompleteParticles");
}

// Gives the clip's name by the definition's type; an empty name makes ClaimSequence skip the clip.
QString TrackedStatRewardController::GetAnimNameComplete() const
{
    if (!_trackedStatInfo)
        return {};
    switch (_trackedStatInfo->Type) {
    case TrackedStatType::Achievement:
        return "AchievementComplete";
    case TrackedStatType::TimedGoalSocial:
    case TrackedStatType::TimedGoalGameplay:
        return "DailyGoalComplete";
    }
    return {};
}

} // namespace Economy
