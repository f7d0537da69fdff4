/*
 * Counts a finished round as a won event match, then reveals the score in two steps and the event
 * standing after it. Initialize changes the record and hands over the rewards before the coroutine
 * starts, so the sequence only has to display them and write the record at its end. The waits
 * outlast the 0.5 second counters they follow; a shorter one would let two counters write to the
 * same text at once.
 */
#include "match/results/OutroScreenLeaderboards.h"

#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "events/runtime/LeaderboardManager.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/controller/Controller.h"
#include "shell/model/Model.h"
#include "shell/sound/AudioManager.h"

QML_TYPE(OutroScreenLeaderboards, "LeaderboardsOutroScript")

void OutroScreenLeaderboards::Initialize(const std::shared_ptr<MvPrivateUserStateData>& data)
{
    OutroScreenBase::Initialize(data);
    // With no opponent to beat, a round that was neither resigned nor timed out counts as won,
    // whatever its score.
    if (!_playerResignedOrTimedOut)
        data->EventMatchesWon += 1;
    UpdateStats(data);
    HandleRewards(data, false);
    StartRoutine(OutroSequence(data));
}

Routine OutroScreenLeaderboards::OutroSequence(std::shared_ptr<MvPrivateUserStateData> data)
{
    Show(_winLoseRootObject);
    Show(_homeButton, false);
    Show(_reviewGameButton, false);
    SetText(_playerNameText, Translate("your_score"));
    SetText(_xpEarnedText, "");
    SetText(_playerScoreText, "0");
    SetText(_bestEverScore, "0");
    SetText(_dicaroBonusPlayerText, "+" + QString::number(_matchConfig->DicaroBonus()));

    if (_matchConfig->GameType() == EventGameType::Leaderboard) {
        const bool total = _matchConfig->LeaderBoardType() != LeaderBoardTypes::BestScore;
        // Neither this class nor OutroScreenBase declares ribbonKey, so it is set by name and the
        // compiler cannot catch a misspelling.
        setProperty("ribbonKey", total ? "outro_added_to_total" : "outro_score_entered");
        const auto event = Global::Model::getInstance().CurrentEventConfig();
        // Without a current event the standing is 0, and both branches below then show this
        // match's score.
        const int myScore = event ? LeaderboardManager::Instance()->GetMyScore(event.get(), false) : 0;
        if (_matchConfig->LeaderBoardType() == LeaderBoardTypes::BestScore) {
            // A standing of 320 and a new score of 350 show 350; a standing of 400 stays 400.
            SetText(_bestEverScore, QString::number(std::max(myScore, _playerScore)));
            SetText(_bestScoreTitleText, Translate("outro_best_score"));
        } else {
            SetText(_bestScoreTitleText, Translate("total_score_today"));
            // The total is shown as the manager reports it, without adding this match here: 900
            // stays 900 after a match of 350. Only a reported 0 is replaced by the 350.
            SetText(_bestEverScore, QString::number(myScore != 0 ? myScore : _playerScore));
        }
        if (Global::Controller* controller = Global::Controller::getInstance())
            controller->IncrementEventPermissionAskCount();
    }

    PlayClip(_winAnimClip);
    co_await Seconds(1.75);
    Show(_scoresRootObject);
    co_await Seconds(1);

    const int bonus = _playerHasDicaro ? _matchConfig->DicaroBonus() : 0;
    // _playerScore already contains the bonus, so it is taken off for the first count: 350 with a
    // bonus of 50 counts to 300, and the second count goes from 300 to 350 once the bonus object
    // is up.
    const int withoutBonus = _playerScore - bonus;
    if (_playerScore > 0 || _opponentScore > 0)
        PlayCounterSound();
    StartRoutine(CountScore(_playerScoreText, 0, withoutBonus, 0.5));
    co_await Seconds(0.75);

    if (_playerHasDicaro) {
        Show(_playerDicaroObject);
        co_await Seconds(0.1);
        AudioManager::Play("OutroLettaroGet", AudioSourceChannel::Primary);
        co_await Seconds(1.05);
        StartRoutine(CountScore(_playerScoreText, withoutBonus, _playerScore, 0.5));
        PlayCounterSound();
        co_await Seconds(0.75);
        Show(_playerDicaroObject, false);
    }

    // The match pays what its event's table pays for a game, experience among it, and shows the experience.
    HandleRewards(data, true);
    Show(_bestEverScoreObject);
    ShowButtonBar();
    Show(_homeButton);
    Show(_reviewGameButton);
    UserStateUtil::WriteToDiskAndServer(data);
}

Routine OutroScreenLeaderboards::DisableButtonsTemporarily(float delay)
{
    _isInterstitialFailCatch = true;
    Show(_homeButton, false);
    co_await Seconds(delay);
    Show(_homeButton);
}
