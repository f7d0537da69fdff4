/*
 * Settles the daily challenge's rewards before any animation runs, then plays the streak row as a
 * timed coroutine. Initialize asks DailyChallengeController for the next tile reward and grants it
 * if it is due now; OutroSequence only displays what those fields hold, so they must be filled
 * before it starts. The popup for a due tile can be set off by the sequence, by disabling the
 * screen or by destroying it, and _tileShown keeps it to one showing.
 */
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
#include "shell/popups/PopupManager.h"

QML_TYPE(OutroScreenDailyChallenge, "DailyChallengeOutroScript")

OutroScreenDailyChallenge::OutroScreenDailyChallenge(QQuickItem* parent) : OutroScreenBase(parent) {}

void OutroScreenDailyChallenge::Initialize(const std::shared_ptr<MvPrivateUserStateData>& data)
{
    OutroScreenBase::Initialize(data);
    UpdateStats(data);
    HandleRewards(data, false);
    // Today's tile is the player's with the result, before anything shows it: a game stopped during the sequence
    // keeps it. Its popup comes at its moment.
    _streak = std::max(1, data->DailyChallengeStreak);
    // Fills the days, the reward and its tile for the code below and for the sequence. The streak
    // was raised to at least 1 first, so a stored 0 is treated as day one.
    DailyChallengeController::Instance()->RewardCheck(_streak, *data, _daysUntilNextReward, _nextReward,
                                                      _nextRewardTile);
    // Only a tile back that is due now and has its unlockable is granted here. Otherwise _dueTile
    // stays null and ShowStreakTile opens no popup.
    if (_daysUntilNextReward == 0 && _nextReward && _nextReward->Currency == Global::EventCurrencies::TileBack &&
        _nextRewardTile) {
        _dueTile = _nextRewardTile;
        RewardManager::Instance()->AwardSingleTilebackStandard(*_nextReward, "DailyChallengeOutro",
                                                               AnalyticsInterface::GetNewLinkID(), false);
    }
    StartRoutine(OutroSequence(data));
}

Routine OutroScreenDailyChallenge::OutroSequence(std::shared_ptr<MvPrivateUserStateData> data)
{
    Show(_winLoseRootObject);
    Show(_homeButton, false);
    Show(_reviewGameButton, false);
    SetText(_xpEarnedText, "");

    // Days before today are drawn as filled, five at the highest, and today's dot is the one at
    // index `filled`. Streak 4 gives 3 filled dots and a shift of 3 * 78 = 234; streak 1 fills
    // none and leaves the row in place; streak 10 stops at 5 dots and 390.
    const int filled = std::min(_streak - 1, 5);
    _dotsX = _dotsContainer->x();
    _lineX = _lineContainer->x();
    if (filled > 0)
        PositionDotsAndTimeline(filled, filled * DotSpacing);

    const int days = _daysUntilNextReward;
    if (QQuickItem* parent = _dotsContainer->parentItem())
        parent->polish();
    // The reward's dot lies as many places after today's as there are days left: 3 filled dots and
    // 2 days give index 5.
    SetupRewardIndicators(filled + days, _nextRewardTile, days);
    if (filled < _timelineDots.size() && _timelineDots[filled])
        _timelineDots[filled]->StartRoutine(_timelineDots[filled]->PlayAnim(_tickAnimDelay));

    SetText(_streakCount, DailyChallengeController::Instance()->GetStreakCountDisplay(0, false));
    PlayClip(_winAnimClip);
    co_await Seconds(1.75);

    // Initialize has already handed the match over, so this second call only brings up the
    // experience text.
    HandleRewards(data, true);
    co_await Seconds(1.75);

    ShowButtonBar();
    Show(_homeButton);
    Show(_reviewGameButton);
    UserStateUtil::WriteToDiskAndServer(data);
    co_await Seconds(2.3);
    ShowStreakTile();
}

void OutroScreenDailyChallenge::ShowStreakTile()
{
    // Without a record the flag stays unset, so a later call can still show the tile.
    if (_tileShown || !_data)
        return;
    _tileShown = true;
    if (_dueTile)
        PopupManager::Instance()->ShowDailyChallengeTileUnlockedPopup(_dueTile);
    // Runs on days without a due tile too, with the number of days still to go.
    Global::MagicTracker::DoMagicOnDailyChallenge(_daysUntilNextReward);
}

void OutroScreenDailyChallenge::OnDisable()
{
    // Leaving or hiding the screen before the tile's moment still shows it.
    ShowStreakTile();
}

void OutroScreenDailyChallenge::OnDestroy()
{
    ShowStreakTile();
    OutroScreenBase::OnDestroy();
}

void OutroScreenDailyChallenge::PositionDotsAndTimeline(int dotsToFill, double xScreenOffset)
{
    for (int i = 0; i < dotsToFill && i < _timelineDots.size(); ++i)
        if (_timelineDots[i])
            _timelineDots[i]->ShowTick();
    // Both positions start from the x saved at the beginning of the sequence, not from the current
    // one, so a repeated call does not add up the shifts.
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
    // An index past the end of the row leaves onScreen false, and the reward then goes to the
    // separate next-tile display.
    if (rewardDotIndex >= 0 && rewardDotIndex < _timelineDots.size() && _timelineDots[rewardDotIndex]) {
        // On screen: within the stage, and within the row's window when the row is clipped to one.
        StreakTimelineDot* dot = _timelineDots[rewardDotIndex];
        // The dot's right edge decides. An edge exactly at Stage::Width is off screen, while one
        // exactly at the clipping window's width still fits.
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
