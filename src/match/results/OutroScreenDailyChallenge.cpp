#include "match/results/OutroScreenDailyChallenge.h"

#include "analytics/AnalyticsInterface.h"
#include "analytics/MagicTracker.h"
#include "economy/rewards/ProgressionRewardContainers.h"
#include "economy/rewards/ProgressionRewardUnlockable.h"
#include "economy/rewards/RewardManager.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Stage.h"
#include "events/dailychallenge/DailyChallengeController.h"
#include "match/results/NextTileContainer.h"
#include "match/results/StreakTimelineDot.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"

QML_TYPE(OutroScreenDailyChallenge, "DailyChallengeOutroScript")

namespace {
constexpr int NoReward = 1000000;
}

OutroScreenDailyChallenge::OutroScreenDailyChallenge(QQuickItem* parent) : OutroScreenBase(parent) {}

void OutroScreenDailyChallenge::Initialize(const std::shared_ptr<MvPrivateUserStateData>& data)
{
    OutroScreenBase::Initialize(data);
    UpdateStats(data);
    HandleRewards(data, false);
    StartRoutine(OutroSequence(data));
}

Routine OutroScreenDailyChallenge::OutroSequence(std::shared_ptr<MvPrivateUserStateData> data)
{
    Show(_winLoseRootObject);
    Show(_homeButton, false);
    Show(_reviewGameButton, false);
    SetText(_xpEarnedText, "");

    const int streak = std::max(1, data->DailyChallengeStreak);
    const int filled = std::min(streak - 1, 5);
    _dotsX = _dotsContainer->x();
    _lineX = _lineContainer->x();
    if (filled > 0)
        PositionDotsAndTimeline(filled, filled * DotSpacing);

    int days = NoReward;
    std::optional<Global::EventReward> reward;
    std::shared_ptr<Economy::ProgressionRewardUnlockable> tile;
    DailyChallengeController::Instance()->RewardCheck(streak, *data, days, reward, tile);
    _daysUntilNextReward = days;
    if (days == 0 && reward && reward->Currency == Global::EventCurrencies::TileBack)
        _dueTile = reward;

    if (QQuickItem* parent = _dotsContainer->parentItem())
        parent->polish();
    SetupRewardIndicators(filled + days, tile, days);
    if (filled < _timelineDots.size() && _timelineDots[filled])
        _timelineDots[filled]->StartRoutine(_timelineDots[filled]->PlayAnim(_tickAnimDelay));

    SetText(_streakCount, DailyChallengeController::Instance()->GetStreakCountDisplay(0, false));
    PlayClip(_winAnimClip);
    co_await Seconds(1.75);

    HandleRewards(data, true);
    co_await Seconds(1.75);

    ShowButtonBar();
    Show(_homeButton);
    Show(_reviewGameButton);
    UserStateUtil::WriteToDiskAndServer(data);
    co_await Seconds(2.3);
    GrantStreakTile();
}

void OutroScreenDailyChallenge::GrantStreakTile()
{
    if (_tileGranted || !_data)
        return;
    _tileGranted = true;
    if (_dueTile)
        RewardManager::Instance()->AwardSingleTilebackStandard(*_dueTile, "DailyChallengeOutro",
                                                               AnalyticsInterface::GetNewLinkID(), true);
    Global::MagicTracker::DoMagicOnDailyChallenge(_daysUntilNextReward);
}

void OutroScreenDailyChallenge::OnDisable()
{
    // Leaving or hiding the screen before the tile's moment must not lose it.
    GrantStreakTile();
}

void OutroScreenDailyChallenge::OnDestroy()
{
    GrantStreakTile();
    OutroScreenBase::OnDestroy();
}

void OutroScreenDailyChallenge::PositionDotsAndTimeline(int dotsToFill, double xScreenOffset)
{
    for (int i = 0; i < dotsToFill && i < _timelineDots.size(); ++i)
        if (_timelineDots[i])
            _timelineDots[i]->ShowTick();
    _dotsContainer->setX(_dotsX - xScreenOffset);
    _lineContainer->setX(_lineX - xScreenOffset);
}

void OutroScreenDailyChallenge::SetupRewardIndicators(
    int rewardDotIndex, const std::shared_ptr<Economy::ProgressionRewardUnlockable>& unlockable,
    int daysUntilNextReward)
{
    if (!unlockable)
        return;
    bool onScreen = false;
    if (rewardDotIndex >= 0 && rewardDotIndex < _timelineDots.size() && _timelineDots[rewardDotIndex]) {
        // On screen: within the stage, and within the row's window when the row is clipped to one.
        StreakTimelineDot* dot = _timelineDots[rewardDotIndex];
        const QPointF at = dot->mapToItem(Stage::Root(), QPointF(dot->width(), 0));
        onScreen = at.x() < Stage::Width;
        if (QQuickItem* window = _dotsContainer->parentItem(); window && window->clip())
            onScreen = onScreen && dot->mapToItem(window, QPointF(dot->width(), 0)).x() <= window->width();
    }
    const Economy::ProgressionRewardUnlockableContainer container(*unlockable);
    if (onScreen)
        _timelineDots[rewardDotIndex]->ShowTile(container);
    else
        _nextTile->StartRoutine(_nextTile->PlayAnim(6, daysUntilNextReward, container));
}

Routine OutroScreenDailyChallenge::DisableButtonsTemporarily(float delay)
{
    _isInterstitialFailCatch = true;
    Show(_homeButton, false);
    co_await Seconds(delay);
    Show(_homeButton);
}
