/*
 * Shows the rewards of a match as a row of icons, or a text when there are none, and offers a
 * video that adds gems. Initialize rebuilds the whole panel and can be called again at any time. A
 * press on the video button records the watch and starts the video; its callback starts a routine
 * that redraws the panel, awards the extra gems and, after a wait, raises the number on the gem
 * icon.
 */
#include "match/results/MatchRewards.h"

#include "analytics/AnalyticsInterface.h"
#include "economy/ads/AdManager.h"
#include "economy/rewards/RewardManager.h"
#include "economy/widgets/IconRewardItem.h"
#include "engine/core/Clock.h"
#include "engine/core/Services.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Templates.h"
#include "platform/AdService.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"

#include <QQmlComponent>

QML_TYPE(MatchRewards, "MatchRewardsScript")

using Global::EventCurrencies;
using Global::EventReward;

MatchRewards::MatchRewards(QQuickItem* parent) : Node(parent) {}

void MatchRewards::Initialize(const QList<EventReward>& rewards, bool alwaysShowReward, bool playerResigned,
                              OpponentType opponentType, ::MatchType matchType)
{
    // Assigned first because BaseGems reads the member below. The routine after the video passes
    // this very member as the argument, so clearing it in this method would empty the parameter
    // too.
    _rewards = rewards;
    // A panel shown again (a round card refreshed, the video's gems added) shows one row, not two.
    for (const auto& icon : std::as_const(_icons))
        Destroy(icon);
    _icons.clear();
    // Emptied together with the icons, so that no entry refers to the old row.
    _currencyRewardDict.clear();
    if (_gemOnlySpawn)
        _gemOnlySpawn->setVisible(false);
    // Undoes what an earlier call may have hidden.
    _rewardSpawn->setVisible(true);
    _rewardsParent->setVisible(true);
    _noRewardsObject->setVisible(false);
    // Offered only with gems to add to, and not again once a video has been watched on this panel.
    if (_watchAdButton)
        _watchAdButton->setVisible(!_shownAd && BaseGems() > 0 &&
                                   Economy::AdManager::Instance()->CanWatchRewardedAd(RewardedAdType::Pvp));
    if (!alwaysShowReward) {
        if (rewards.isEmpty()) {
            SetRewardsInactive(playerResigned, opponentType, matchType);
            return;
        }
        // With XP alone the row is hidden, though its icon may still be created inside it.
        if (rewards.size() == 1 && rewards.first().Currency == EventCurrencies::XP)
            _rewardSpawn->setVisible(false);
    }
    for (const EventReward& reward : rewards) {
        if (_ignoreXpReward && reward.Currency == EventCurrencies::XP)
            continue;
        auto* icon = Templates::Create<Economy::IconRewardItem>(_iconRewardItem.data(), _rewardSpawn);
        icon->Initialize(reward, false, 0);
        _icons.append(icon);
        // One entry per currency: of two rewards in the same currency both get an icon, and the
        // later one is found here.
        _currencyRewardDict[reward.Currency] = icon;
    }
}

void MatchRewards::SetRewardsInactive(bool playerResigned, OpponentType opponentType, ::MatchType matchType)
{
    _rewardsParent->setVisible(false);
    if (_watchAdButton)
        _watchAdButton->setVisible(false);
    // Later choices override earlier ones: resigning an offline game against a bot gives the
    // resigned text, not the practice one.
    QString key = "game_over_no_rewards";
    if (opponentType == OpponentType::Bot && matchType == ::MatchType::standAloneOffline)
        key = "practice_no_rewards";
    if (playerResigned)
        key = "game_over_resigned_rewards";
    _noRewardsText->setProperty("text", Translate(key));
    _noRewardsObject->setVisible(true);
}

void MatchRewards::ActivateExpParticles()
{
    if (_expParticles)
        _expParticles->setVisible(true);
}

int MatchRewards::BaseGems() const
{
    // Amounts are not added up: gem entries of 5 and then 10 give 10. Without a gem entry the
    // result is 0, which keeps the video offer hidden.
    int base = 0;
    for (const EventReward& reward : _rewards)
        if (reward.Currency == EventCurrencies::Gem)
            base = reward.Amount;
    return base;
}

void MatchRewards::WatchAdButtonPressed()
{
    // A button that starts a video ignores further taps for half a second of real time.
    if (Clock::RealTime() - _lastAdPress < 0.5)
        return;
    // Only accepted taps move the mark: after a tap at 10.0, one at 10.3 is ignored and one at
    // 10.6 counts.
    _lastAdPress = Clock::RealTime();
    SaveDataManager* saveData = SaveDataManager::Instance();
    const auto watches = saveData->RewardedAdWatches();
    Economy::AdManager::RecordAdUsage(*watches, RewardedAdType::Pvp);
    saveData->SaveRewardedAdWatched(watches);
    // Subscribed before the video is requested, so its start cannot be missed.
    if (AdService* service = Services::Find<AdService>())
        service->RewardedVideoAdStarted.Subscribe(this, &MatchRewards::HideGemSpawnAndAdButton);
    if (const auto report = Global::Model::getInstance().currentMatchReport())
        report->WatchedRewardedAd = true; // also keeps the rate prompt away when the result screen is left
    Economy::AdManager::Instance()->PlayRewardedVideo("DoubleGems", "Gem", BaseGems(), RewardedAdType::Pvp,
                                                      [self = QPointer<MatchRewards>(this)] {
                                                          // The panel may be destroyed while the video plays;
                                                          // the guarded pointer is then null and nothing runs.
                                                          if (self)
                                                              self->WatchAdCallback();
                                                      });
}

void MatchRewards::HideGemSpawnAndAdButton()
{
    // The subscription serves one start only; the next press makes a new one.
    if (AdService* service = Services::Find<AdService>())
        service->RewardedVideoAdStarted.Unsubscribe(this);
    // While the video plays, and after it, the offer is gone.
    if (_watchAdButton)
        _watchAdButton->setVisible(false);
}

void MatchRewards::WatchAdCallback()
{
    StartRoutine(UpdateRewardAfterAd());
}

Routine MatchRewards::UpdateRewardAfterAd()
{
    // Set before the redraw, which would otherwise show the button again.
    _shownAd = true;
    // The last three arguments only choose the text for an empty reward list.
    Initialize(_rewards, false, false, OpponentType::Human, ::MatchType::standAloneOnline);
    const auto data = UserStateUtil::Data();
    RewardManager::Instance()->AwardVariousDirect({_watchAdDoubleReward}, "MatchOutro",
                                                  AnalyticsInterface::GetNewLinkID(), data, true);
    // Written before the wait, so saving does not depend on the panel lasting through the
    // animation.
    UserStateUtil::WriteToDiskAndServer(data);
    co_await Seconds(_adClaimedAnimWaitTime);
    const int base = BaseGems();
    if (const auto icon = _currencyRewardDict.value(EventCurrencies::Gem)) {
        icon->PlayAnim();
        // With 10 gems from the match and 10 from the video, the icon goes to 20.
        icon->UpdateRewardAmount(base + _watchAdDoubleReward.Amount);
    }
    AnalyticsInterface::OnMatchEndAdRewarded(base, _watchAdDoubleReward.Amount);
}
