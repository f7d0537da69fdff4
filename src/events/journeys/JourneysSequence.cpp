// What the journey map tells the player once it is built: the avatar's walk after a win, the node reward on the
// way, the checkpoint reached, the offer to keep progress after a loss, the walk back to the checkpoint, and the
// play button or the journey's completion.

#include "economy/progression/LevelTreeSlide.h"
#include "economy/progression/ProgressionManager.h"
#include "events/EventStatTransactions.h"
#include "events/journeys/JourneyNode.h"
#include "events/journeys/JourneyPopups.h"
#include "events/journeys/JourneyRound.h"
#include "events/journeys/JourneyRules.h"
#include "events/journeys/JourneysEventSlide.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/stats/StatsManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "shell/sound/AudioManager.h"

#include "backend/Corvane.h"
#include "backend/statistics/StatisticMethods.h"

namespace {

// These are the popups whose dismissal counts as the reward having been given. Closing one of
// another type leaves OnRewardGiven waiting, so a new kind of reward popup must be listed here to
// be noticed.
bool IsRewardPopup(PopupTypes type)
{
    return type == PopupTypes::CurrencyChestPopup || type == PopupTypes::UnlockableChest ||
           type == PopupTypes::TileUnlockedPopup || type == PopupTypes::CardPackPopup;
}

} // namespace

// A null round, or one with no active node, gives the point (0, 0), so callers can pass the result
// of a segment lookup unchecked.
QPointF JourneysEventSlide::AvatarSpot(JourneyRound* round) const
{
    JourneyNode* node = round ? round->GetActiveNode() : nullptr;
    return node ? node->GetAvatarPosition(_myAvatarHolder) : QPointF();
}

// An item's position is its top left corner, so half the size is taken off: an 80 by 60 avatar
// centred on (200, 300) is put at (160, 270).
void JourneysEventSlide::PlaceAvatar(QPointF centre)
{
    if (_myAvatar)
        _myAvatar->setPosition(centre - QPointF(_myAvatar->width() / 2, _myAvatar->height() / 2));
}

// Picks one of three openings. With no completed round the avatar goes straight to the current
// round, and the play button follows the scroll after the animation wait. A completed round not
// yet animated hands over to the walk. One already animated puts the avatar at the walk's end and
// skips the wait.
Routine JourneysEventSlide::PositionAvatar()
{
    co_await NextFrame();
    co_await NextFrame(); // the column has placed the segments
    std::function<void()> handler;
    if (!_completedRound) {
        handler = [this] { DisplayPlayButton(); };
    } else if (!_alreadyAnimated) {
        // The walk starts ShowPlay itself, so this branch returns before the subscription below,
        // which could start it a second time.
        PlaceAvatar(AvatarSpot(_completedRound));
        StartRoutine(MoveAvatarToCurrentRound());
        co_return;
    } else {
        if (_scrollRound && _spawnedRounds.indexOf(_scrollRound) > 0)
            _scrollRound = _spawnedRounds[_spawnedRounds.indexOf(_scrollRound) - 1];
        handler = [this] { DisplayPlayButtonNoWait(); };
    }
    PlaceAvatar(AvatarSpot(_currentRound));
    OnScrolledAction.Subscribe(this, handler);
}

// Runs the steps after a win in a fixed order: popups closed, experience paid out, avatar moved
// with the reward and checkpoint effects on the way, then ShowPlay. The flags it polls are cleared
// elsewhere while it is suspended; OnRewardFlowComplete clears _rewardingRound.
Routine JourneysEventSlide::MoveAvatarToCurrentRound()
{
    co_await While([] { return PopupManager::Instance()->CurrentPopupType() != PopupTypes::None; });
    co_await Seconds(_currentRoundAnimWaitTime + _avatarScrollWaitTime);
    if (!_currentRound) {
        if (SlidesScript* slides = SlidesScript::getInstance())
            slides->CloseAllSlides();
        co_return;
    }
    // ResetToCheckpoint may have run during the waits above. AnimateResetToCheckpoint then moves
    // the avatar, and two routines must not place it at once.
    if (_resetToCheckpoint)
        co_return;
    if (_rewardXp) {
        AwardXp();
        co_await While([this] { return _rewardingXp; });
    }
    const QPointF start = AvatarSpot(_completedRound);
    const QPointF end = AvatarSpot(_currentRound);
    const double duration = _avatarScrollUpAnimTime;
    double elapsed = 0;
    float extraWait = 0;
    while (elapsed < duration) {
        co_await NextFrame();
        elapsed += 1.0 / 60.0;
        const double t = _avatarScrollUpAnimCurve.valueForProgress(std::min(1.0, elapsed / duration));
        PlaceAvatar(start + (end - start) * t);
        // The reward opens once the walk is past half way. Elapsed time stands still during the
        // two waits, so the avatar pauses on the path and resumes from the same spot.
        // _openingReward is set before the click because OnRewardGiven ignores popups until it is
        // true; it also keeps this block from running again on later frames.
        if (_rewardingRound && !_openingReward && elapsed > 0.5 * duration) {
            _openingReward = true;
            if (JourneyNode* node = _completedRound ? _completedRound->GetActiveNode() : nullptr)
                node->OpenRewardClick();
            co_await While([this] { return _rewardingRound; });
            co_await Seconds(_rewardClaimedWaitTime);
        }
        // The time test stays true for the rest of the walk, so _checkpointChainRan limits the
        // chain to one run. With a duration of 2 seconds it starts after 1.6.
        if (_currentRoundIsCheckpoint && _wonLastRound && !_alreadyAnimated && !_checkpointChainRan &&
            elapsed > 0.8 * duration) {
            _checkpointChainRan = true;
            extraWait = RunCheckpointChain();
        }
    }
    // _rewardingRound is false here if there was no reward or its popups are closed. The round
    // recorded is the one below the current round.
    if (!_rewardingRound)
        RecordRoundPresented(CurrentRoundNumber() - 1);
    PlaceAvatar(end);
    StartRoutine(ShowPlay(false, extraWait));
}

void JourneysEventSlide::RecordRoundPresented(int round)
{
    const auto data = UserStateUtil::Data();
    QList<int>& rewarded = data->EventRoundRewarded[_eventConfig->EventID()];
    if (!rewarded.contains(round))
        rewarded.append(round);
    UserStateUtil::WriteToDiskAndServer(data);
}

// Returns the time at which the chain ends, which ShowPlay waits out before the checkpoint popup.
// With an unlock wait of 1 and a step of 0.5, three rounds are handed 1.5, 2 and 2.5 and the
// result is 3. A round without a node still takes up its step.
float JourneysEventSlide::RunCheckpointChain()
{
    if (JourneyNode* node = _currentRound ? _currentRound->GetActiveNode() : nullptr)
        node->AnimateCheckpoint();
    float wait = float(_checkpointUnlockAnimWaitTime + _roundCompleteCheckpointUnlockAnimWaitTime);
    QList<JourneyRound*> rounds = GetRoundsFromPreviousCheckpoint();
    std::reverse(rounds.begin(), rounds.end());
    for (JourneyRound* round : rounds) {
        if (JourneyNode* node = round ? round->GetActiveNode() : nullptr)
            node->CheckpointComplete(wait);
        wait += float(_roundCompleteCheckpointUnlockAnimWaitTime);
    }
    return wait;
}

QList<JourneyRound*> JourneysEventSlide::GetRoundsFromPreviousCheckpoint() const
{
    QList<JourneyRound*> found;
    if (!_eventConfig)
        return found;
    for (const int round :
         JourneyRules::RoundsFromPreviousCheckpoint(*_eventConfig->RoundConfigurations, CurrentRoundNumber()))
        if (JourneyRound* segment = SegmentOfRound(round))
            found.append(segment);
    return found;
}

void JourneysEventSlide::DisplayPlayButton()
{
    StartRoutine(ShowPlay(true, 0));
}

void JourneysEventSlide::DisplayPlayButton(bool waitForAnim, float checkpointWaitTime)
{
    StartRoutine(ShowPlay(waitForAnim, checkpointWaitTime));
}

void JourneysEventSlide::DisplayPlayButtonNoWait()
{
    StartRoutine(ShowPlay(false, 0));
}

// checkpointWaitTime counts only when a win has landed on a checkpoint. With waitForAnim the
// animation time is added to it; without, the routine first waits for the experience to finish and
// then for the checkpoint time alone.
Routine JourneysEventSlide::ShowPlay(bool waitForAnim, float checkpointWaitTime)
{
    const bool reachedCheckpoint = _currentRoundIsCheckpoint && _wonLastRound;
    double firstWait = 0;
    if (waitForAnim) {
        firstWait = _currentRoundAnimWaitTime + (reachedCheckpoint ? checkpointWaitTime : 0);
    } else {
        firstWait = reachedCheckpoint ? checkpointWaitTime : 0;
        co_await While([this] { return _rewardingXp; });
    }
    co_await Seconds(firstWait);
    PopupManager* popups = PopupManager::Instance();
    if (reachedCheckpoint && !_alreadyAnimated) {
        _checkpointPopup = JourneyPopups::ShowCheckpointPopup();
        _showingCheckpointPopup = true;
        // A popup in front keeps it queued: its time starts when it shows.
        const QPointer<PopUp> checkpoint = _checkpointPopup;
        co_await While([popups, checkpoint] { return checkpoint && popups->CurrentPopup().popup != checkpoint; });
        co_await Seconds(_checkpointWaitTime);
        // Only the checkpoint popup itself is dismissed: if it has been closed already, another
        // popup may be in front and must stay.
        if (checkpoint && popups->CurrentPopup().popup == checkpoint)
            popups->DismissPopup();
        _showingCheckpointPopup = false;
        _scrollDownTime = _checkpointCompleteScrollTime;
        if (_scrollRound && _spawnedRounds.indexOf(_scrollRound) > 0)
            _scrollRound = _spawnedRounds[_spawnedRounds.indexOf(_scrollRound) - 1];
        StartRoutine(ScrollMap(false));
    } else if (!_wonLastRound && _rewardXp) {
        AwardXp();
        co_await While([this] { return _rewardingXp; });
    }
    co_await Seconds(_showPlayButtonWaitTime);
    if (_finalRoundComplete) {
        OnEventCompleted();
    } else if (JourneyNode* node = _currentRound ? _currentRound->GetActiveNode() : nullptr) {
        node->DisplayPlayButton();
    }
    if (_scrollRect)
        _scrollRect->setProperty("interactive", true);
    _sequenceDone = true;
    co_await Seconds(1);
    // The request is cleared before the check, so one request leads to at most one look. The level
    // tree opens only at the first level of a chapter: with a chapter starting at 20, level 20
    // opens it and 21 does not.
    if (_queueChapterRevealCheck) {
        _queueChapterRevealCheck = false;
        const int level = UserStateUtil::Data()->CurrentLevel;
        Economy::ProgressionManager* progression = Economy::ProgressionManager::Instance();
        const auto chapter = progression->GetChapterForLevel(level);
        if (chapter && chapter->LevelStartIndex == level)
            if (SlidesScript* slides = SlidesScript::getInstance()) {
                slides->ShowLevelTree();
                if (auto* tree = qobject_cast<Economy::LevelTreeSlide*>(slides->CurrentScreen()))
                    tree->StartChapterRevealAnimation(progression->GetChapterIndex(chapter), false);
            }
    }
}

// First half of the reward handshake: a reward popup has been dismissed. It drops its own
// subscription and leaves a flag, as more popups may still be queued.
void JourneysEventSlide::OnRewardGiven(PopupTypes popupType)
{
    if (!_openingReward || !IsRewardPopup(popupType))
        return;
    PopupManager::Instance()->OnPopupDismissed.Unsubscribe(Owner(this));
    _rewardFlowComplete = true;
}

// Second half: acts when the last popup closes, and only if OnRewardGiven has set its flag before.
// Clearing _rewardingRound lets the suspended walk go on.
void JourneysEventSlide::OnRewardFlowComplete(PopupTypes)
{
    if (!_openingReward || !_rewardFlowComplete)
        return;
    PopupManager::Instance()->OnLastPopupDismissed.Unsubscribe(Owner(this));
    _rewardingRound = false;
}

void JourneysEventSlide::OnEventCompleted()
{
    AudioManager::Play("JourneysEventComplete");
    // The statistic is optional: without a Corvane instance, its statistics interface or a manager
    // it is skipped, and a failed commit is swallowed, so the completion popup does not depend on
    // it.
    if (Corvane* corvane = Corvane::Existing(); corvane && corvane->Get<CorvaneApi::StatisticMethods>())
        if (StatsManager* stats = StatsManager::Instance()) {
            auto transaction = stats->TransactionToUpdateStats<JourneyCompletedStatTransaction>();
            JourneyCompletedStatTransaction& entries = transaction.GetStatTransaction();
            entries.JourneyEventsCompleted = entries.JourneyEventsCompleted + CorvaneApi::StatisticEntry::Create(1);
            transaction.Commit().Catch(Owner::Process(), [](const std::exception&) {});
        }
    JourneyPopups::ShowChallengeCompletePopup(_eventConfig);
    _rewardingRound = true;
    _openingReward = true;
    PopupManager* popups = PopupManager::Instance();
    popups->OnLastPopupDismissed.Subscribe(this, &JourneysEventSlide::OnRewardFlowComplete);
    popups->OnPopupDismissed.Subscribe(this, &JourneysEventSlide::OnRewardGiven);
}

void JourneysEventSlide::CheckShowReEntry()
{
    const auto& rounds = *_eventConfig->RoundConfigurations;
    const int c = CurrentRoundNumber();
    const auto data = UserStateUtil::Data();
    const bool* won = data->EventRoundCompletion.find(_eventConfig->EventID());
    if (!JourneyRules::OffersReEntry(rounds, c, won ? std::optional<bool>(*won) : std::nullopt))
        return;
    const int levelsLost = JourneyRules::LevelsLost(rounds, c);
    const int gemCost = JourneyRules::ReEntryGemCost(rounds[c]);
    _levelsLostFromReEntry = levelsLost;
    _showingReEntryPopup = true;
    JourneyPopups::ShowPurchaseReEntryPopup(levelsLost, gemCost);
}

// Turns a stored loss into a win; with no entry, or one already won, nothing is written. The map
// then scrolls to the segment chosen below.
void JourneysEventSlide::PurchasedReEntry()
{
    const auto data = UserStateUtil::Data();
    bool* won = data->EventRoundCompletion.find(_eventConfig->EventID());
    if (won && !*won) {
        *won = true;
        UserStateUtil::WriteToDiskAndServer(data);
    }
    // With 10 rounds and current round 3 the index is 10 - 2 - 3 = 5. At the last round, 9, the
    // result is -1 and is raised to 0.
    const int index = std::max(0, RoundCount() - 2 - CurrentRoundNumber());
    if (index < _spawnedRounds.size())
        _scrollRound = _spawnedRounds[index];
    _showingReEntryPopup = false;
    _scrollDownTime = _checkpointCompleteScrollTime;
    StartRoutine(ScrollMap(false));
}

void JourneysEventSlide::NoReEntryPurchased()
{
    ResetToCheckpoint();
    _showingReEntryPopup = false;
}

// On a checkpoint the player keeps the place, and only that round's opponent and scores are
// dropped. Elsewhere progress falls to the checkpoint below. That is stored before the walk
// starts, so closing the game during the animation does not bring the lost rounds back.
void JourneysEventSlide::ResetToCheckpoint()
{
    if (!_displayCheckpoints)
        return;
    const auto& rounds = *_eventConfig->RoundConfigurations;
    const int c = CurrentRoundNumber();
    const auto data = UserStateUtil::Data();
    const QString id = _eventConfig->EventID();
    if (c >= 0 && c < rounds.size() && rounds[c].IsCheckpoint) {
        bool removed = false;
        if (auto* opponents = data->EventOpponents.find(id))
            removed |= opponents->remove(c);
        if (auto* scores = data->EventRoundScores.find(id))
            removed |= scores->remove(c);
        if (removed)
            UserStateUtil::WriteToDiskAndServer(data);
        return;
    }
    const int p = JourneyRules::CheckpointAtOrBelow(rounds, c, false);
    data->EventCompletionAmounts[id] = p;
    UserStateUtil::WriteToDiskAndServer(data);
    _resetToCheckpoint = true;
    StartRoutine(AnimateResetToCheckpoint(c, p));
}

Routine JourneysEventSlide::AnimateResetToCheckpoint(int previousRoundNumber, int newRoundNumber)
{
    // QPointers, because the walk spans many frames: a segment destroyed before its turn reads as
    // null and is skipped. From round 7 to checkpoint 4 the list holds the segments of 6, 5 and 4.
    QList<QPointer<JourneyRound>> moving;
    for (int round = previousRoundNumber - 1; round >= newRoundNumber; --round)
        moving.append(SegmentOfRound(round));
    const auto data = UserStateUtil::Data();
    const QString id = _eventConfig->EventID();
    for (int round = previousRoundNumber - 1; round >= newRoundNumber; --round) {
        if (auto* opponents = data->EventOpponents.find(id))
            opponents->remove(round);
        if (auto* scores = data->EventRoundScores.find(id))
            scores->remove(round);
    }
    UserStateUtil::WriteToDiskAndServer(data);
    JourneyRound* previous = SegmentOfRound(previousRoundNumber);
    _currentRound = SegmentOfRound(newRoundNumber);
    PlaceAvatar(AvatarSpot(previous));
    if (JourneyNode* node = previous ? previous->GetActiveNode() : nullptr)
        node->SetNotPlayed();
    co_await NextFrame();
    for (const QPointer<JourneyRound>& segment : moving) {
        if (!segment)
            continue;
        // The centre is worked out from the avatar's position, the reverse of PlaceAvatar, so each
        // leg starts where the last one ended.
        const QPointF start =
            _myAvatar ? _myAvatar->position() + QPointF(_myAvatar->width() / 2, _myAvatar->height() / 2) : QPointF();
        const QPointF end = AvatarSpot(segment);
        double elapsed = 0;
        while (elapsed < _avatarScrollUpAnimTime) {
            co_await NextFrame();
            elapsed += 1.0 / 60.0;
            const double t =
                _avatarScrollUpAnimCurve.valueForProgress(std::min(1.0, elapsed / _avatarScrollUpAnimTime));
            PlaceAvatar(start + (end - start) * t);
            // The map follows the walk down, easing towards the segment being reached.
            if (_scrollRect) {
                const double target = std::max(0.0, SnapPosition(segment) - segment->height());
                const double now = _scrollRect->property("contentY").toDouble();
                // Each frame closes 12 percent of the gap: from 100 towards 200 the map goes to
                // 112, then 122.56.
                _scrollRect->setProperty("contentY", now + (target - now) * 0.12);
            }
        }
        if (JourneyNode* node = segment->GetActiveNode())
            node->SetNotPlayed();
    }
    if (JourneyNode* node = _currentRound ? _currentRound->GetActiveNode() : nullptr)
        node->SetNotPlayed();
    PlaceAvatar(AvatarSpot(_currentRound));
    ConfigureUIText();
    StartRoutine(ShowPlay(false, 0));
}
