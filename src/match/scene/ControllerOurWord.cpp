// Our word: submitting it, recording and sending the round, and the animation that carries it to its row.

#include "analytics/AnalyticsInterface.h"
#include "economy/recurring/PvPChestController.h"
#include "engine/core/Log.h"
#include "events/dailychallenge/DailyChallengeController.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "game/rules/MatchConfiguration.h"
#include "game/rules/ScoreUtil.h"
#include "game/rules/TileUtil.h"
#include "match/scene/Controller.h"
#include "match/screens/card/LettaroMeterScript.h"
#include "match/screens/card/PvPChestMeter.h"
#include "match/screens/card/ScoreCardCanvasScript.h"
#include "match/screens/frame/MainCanvasScript.h"
#include "match/screens/frame/TopCanvasScript.h"
#include "match/screens/tiles/TileCanvasScript.h"
#include "match/session/MatchController.h"
#include "multiplayer/adapter/MvRecords.h"
#include "multiplayer/adapter/MvRoom.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/stats/StatsManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/popups/PopupManager.h"
#include "shell/sound/AudioManager.h"
#include "shell/tutorial/TutorialManager.h"

namespace MatchMain {

void Controller::ScoreLineClick(ScoreLineData* scoreLine)
{
    if (!_model || _model->matchState != Model::MatchState::active)
        return;
    SubmitOurWord(scoreLine, _model->GetCurrentBuildWord());
    AudioManager::Play("UIClickForward");
}

// A null line with an empty word is how a skipped round is submitted.
void Controller::SkipThisRound()
{
    SubmitOurWord(nullptr, QString());
}

void Controller::SkipThisRoundClicked()
{
    if (_topCanvasScript)
        _topCanvasScript->HideMenu();
    SubmitOurWord(nullptr, QString());
}

// Does all the bookkeeping of our round at once and leaves just the showing to the animation. The
// word is put on its row, recorded in the report, sent to the room and counted, and the report is
// saved before the animation starts. Leaving the match during the animation therefore does not
// lose the round.
void Controller::SubmitOurWord(ScoreLineData* scoreLine, const QString& currentWord)
{
    // One submission a round: a second one (the menu left open while the timer runs out, then Skip) does nothing.
    if (!_model || _model->matchState != Model::MatchState::active ||
        _model->roundStage != Model::RoundStage::swapping || !_model->IsItMyGo())
        return;
    // Turns away a row that is already used or a word too long for it, such as 6 letters on a row
    // of 5. This comes before the stage changes, so the player can still pick another row. An
    // empty word on a free row is accepted and uses the row up for 0 points.
    if (scoreLine && (scoreLine->lineState() == ScoreLineData::LineState::used ||
                      (!currentWord.isEmpty() && currentWord.size() > scoreLine->maxLetterCount())))
        return;
    MatchConfiguration* config = Config();
    MatchReport* report = Report();
    // Set before anything is recorded, because this is what makes a second call fail the check at
    // the top.
    _model->roundStage = Model::RoundStage::submitting;

    const QString word = scoreLine ? currentWord : QString();
    int score = 0;
    int row = -1;
    int revealCount = 0;
    if (scoreLine) {
        if (!word.isEmpty()) {
            score =
                TileUtil::GetPointsValueWithBonuses(word, scoreLine->bonuses(), _model->GetCurrentRoundMultiplier());
            scoreLine->SetNewWord(word, score, _model->currentRound);
        } else {
            scoreLine->SetNewWord(QString(), 0, _model->currentRound);
        }
        scoreLine->setLineState(ScoreLineData::LineState::used);
        row = RowOf(1, scoreLine);
        // Read before the hint is cleared on the next line, as the count is added to the report's
        // total further down.
        revealCount = scoreLine->hintRevealCount();
        scoreLine->SetHint(QString(), 0);
    }
    // Clears what the unused rows were showing. Our row has to be marked as used before this, or
    // the word just placed would be wiped with them.
    for (ScoreLineData& line : _model->scoreLines1())
        if (line.lineState() != ScoreLineData::LineState::used)
            line.Clear();

    AddRoundToMatchReport(1, word, row, _model->tilesDrawnThisRound, score);
    if (IsDailyChallenge() && !word.isEmpty())
        ClearDuplicateHints(word);
    UpdateMatchTotalScore(1);
    if (_scoreCardCanvasScript)
        _scoreCardCanvasScript->UpdateScoreLines();
    RefreshButtons();

    // Starts as the plain score and grows by the bonus in the last round. A last word of 24 points
    // with a bonus of 35 is sent as Score 24 and ScoreWithMatchBonuses 59.
    int pointsAdded = score;
    const int rounds = int(_model->scoreLines1().size());
    // Rounds count from 1 and there is one per row, so the last round has the same number as there
    // are rows.
    if (_model->currentRound == rounds) {
        if (_model->HasAchievedDicaroBonus(1))
            pointsAdded += _model->dicareeBonus();
        if (IsDailyChallenge())
            if (DailyChallengeController* daily = DailyChallengeController::GetInstance())
                daily->ChallengeAchieved();
    }

    if (!config->IsOfflineMatch()) {
        MvRound round;
        round.PlayedWord = word;
        round.Row = row;
        round.Score = score;
        round.ScoreWithMatchBonuses = pointsAdded;
        round.DrawnTileCount = _model->tilesDrawnThisRound;
        const auto room = Room();
        // True if any of our rows has scored nothing, be it from a skipped round or an empty word.
        bool zeroRow = false;
        for (const ScoreLineData& line : _model->scoreLines1())
            zeroRow = zeroRow || line.score() == 0;
        // Recording is skipped when the opponent plays first, and in a recorded game when our last
        // round leaves a row with no points.
        const bool skipRecording =
            _opponentPlaysFirst || (room && room->IsRecordedGame() && _model->currentRound == rounds && zeroRow);
        if (_globalMatchController)
            _globalMatchController->SendRound(round, skipRecording);
        // A match without a mode counts as not being a journey, so its points go to the chest too.
        // They include the bonus of the last round.
        if (!Mode() || Mode()->EventGameType != EventGameType::Journey)
            if (Economy::PvPChestController* chest = Economy::PvPChestController::Instance())
                chest->AddPoints(pointsAdded);
    }

    // An empty word placed on a row is still reported as a word, with length 0. A round counts as
    // skipped when no row was chosen.
    if (scoreLine)
        AnalyticsInterface::OnWordEntered(word, int(word.size()), scoreLine->maxLetterCount(),
                                          _model->SwapsUsedThisRound, score, _model->currentRound, rounds);
    else
        AnalyticsInterface::OnRoundSkipped(_model->currentRound, rounds);

    // Rounds in a row without a swap.
    if (TutorialManager* tutorials = TutorialManager::getInstance()) {
        const bool swapped = _model->SwapsUsedThisRound > 0;
        tutorials->UpdateHandyHint("MakeSwaps", swapped ? 0 : 1, swapped, false, UserStateUtil::Data());
    }

    const auto data = UserStateUtil::Data();
    // During the first tutorial, stages are reported from round 3 on, where round 3 gives 14.
    // Between the two tutorials each round is reported, with round 1 giving 0 and 22.
    if (!data->CompletedGameTutorial && _model->currentRound > 2)
        AnalyticsInterface::OnTutorialStageCompleted("Game", "PlayedRound" + QString::number(_model->currentRound),
                                                     _model->currentRound + 11, _model->currentRound + 11);
    else if (data->CompletedGameTutorial && !data->CompletedFirstChapterTutorial)
        AnalyticsInterface::OnTutorialStageCompleted("SecondGameTavik",
                                                     "PlayedRound" + QString::number(_model->currentRound),
                                                     _model->currentRound - 1, _model->currentRound + 21);

    report->CurrentLetters = "";
    _model->tilesDrawnThisRound = 0;
    report->TilesDrawnThisRound = 0;
    // The counts of this round are added to the match totals before the report is saved.
    report->TotalSwapsRewardedVideo += report->SwapsRewardedVideoThisRound;
    report->TotalSwapsUsed += report->SwapsUsedThisRound;
    report->TotalSwapsBought += report->SwapsBoughtThisRound;
    // With a swap allowance per round the used count starts again from 0. With other swap types it
    // carries over into the next round.
    if (config->SwapType() == SwapTypes::Round)
        report->SwapsUsed = 0;
    report->TotalHintsUsed += revealCount;
    SaveReports();

    _activeAnim = StartRoutine(ShowOurScoreLineAnim(scoreLine));
    if (TutorialManager* tutorials = TutorialManager::getInstance())
        tutorials->AddOrModifyCurrentStepConditions("WordSubmitted");
    _ourWordIsValid = false;

    if (config->StatUpdateConditions()) {
        StatsManager* stats = StatsManager::Instance();
        if (stats) {
            if (scoreLine) {
                // Stops at the shorter of the word and the bonus list, so a bonus tile counts only
                // when a letter covers it. A 3 letter word does not count a double on the fifth
                // tile.
                for (int i = 0; i < word.size() && i < scoreLine->bonuses().size(); ++i) {
                    if (scoreLine->bonuses()[i] == TileType::DW)
                        stats->UpdateTrackedStat("gameplay_playdouble", 1, *data);
                    if (scoreLine->bonuses()[i] == TileType::TW)
                        stats->UpdateTrackedStat("gameplay_playtriple", 1, *data);
                }
            }
            stats->UpdateTrackedStat("achievement_pointsscored", score, *data);
            stats->UpdateTrackedStat("gameplay_pointsscored", score, *data);
            static const char* const byLength[] = {"gameplay_playthree", "gameplay_playfour", "gameplay_playfive",
                                                   "gameplay_playsix", "gameplay_playseven"};
            // Lengths 3 to 7 map to entries 0 to 4 of the table. Shorter and longer words, and
            // skipped rounds, have no entry and must not reach the index.
            if (word.size() >= 3 && word.size() <= 7)
                stats->UpdateTrackedStat(byLength[word.size() - 3], 1, *data);
            if (config->LeaderBoardType() == LeaderBoardTypes::AdditiveScore)
                stats->UpdateTrackedStat("gameplay_scoretotaliser", score, *data);
        }
        // Written once, after all the stats of the round have been updated.
        UserStateUtil::WriteDataToDisk(data);
    }
}

// Appends one round to a player's list and saves. The order of the list is the order of play: the
// opponent's side uses its length and positions to find which rounds are new and which comes next,
// so a round must be added once and in turn. Any player number other than 1 goes to the opponent's
// list.
void Controller::AddRoundToMatchReport(int playerNum, const QString& word, int row, int tilesDrawn, int score)
{
    MatchReport* report = Report();
    if (!report)
        return;
    RoundData round;
    round.Word = word;
    round.Row = row;
    round.DrawnTileCount = tilesDrawn;
    round.Score = score;
    (playerNum == 1 ? report->RoundData1 : report->RoundData2).append(round);
    SaveReports();
}

// Copies the total and the bonus flag from the model into the report. It has to run after the row
// has received its word, or the report would keep the total from before the round.
void Controller::UpdateMatchTotalScore(int playerNum)
{
    MatchReport* report = Report();
    if (!report)
        return;
    if (playerNum == 1) {
        report->TotalScore1 = _model->GetDisplayScore(1, true);
        report->HasDicaro1 = _model->HasAchievedDicaroBonus(1);
    } else if (playerNum == 2) {
        report->TotalScore2 = _model->GetDisplayScore(2, true);
        report->HasDicaro2 = _model->HasAchievedDicaroBonus(2);
    }
    SaveReports();
}

// Carries our word to its row, then shows the bonus or a cheer, then the chest, and completes the
// round at the end. If the chest pays out, completing the round is left to ResumeAnimations, once
// the last popup has closed.
Routine Controller::ShowOurScoreLineAnim(ScoreLineData* scoreLine)
{
    const bool daily = IsDailyChallenge();
    if (_scoreCardCanvasScript)
        _scoreCardCanvasScript->SetView(true, false);
    // Keeps the menu from opening while the word is under way. Both ways out of the routine unlock
    // it again.
    _model->lockState = Model::LockState::locked;
    if (_tileCanvasScript)
        _tileCanvasScript->AnimateRackGlint();
    // A daily challenge keeps its tray tiles on screen, and its routine moves on without this
    // pause.
    if (!daily) {
        if (_tileCanvasScript)
            _tileCanvasScript->AnimateTilesOff();
        for (TileData* tile : _model->GetTrayTiles())
            tile->setLocation(TileData::Location::off);
        co_await Seconds(0.2);
    }

    // When their answer follows, their bubble says so while our word flies and is cheered, not only after that.
    if (!_opponentPlaysFirst && Config()->OpponentType() != OpponentType::None)
        ShowOpponentThinking(true);
    if (scoreLine) {
        // The rack's sprites are handed from the tile canvas to the score card, which flies them
        // to the row, so both canvases are needed.
        if (_tileCanvasScript && _scoreCardCanvasScript)
            _scoreCardCanvasScript->AnimateOurTilesToScoreCard(_tileCanvasScript->RemoveRackTileSprites(), scoreLine);
        for (TileData* tile : _model->GetRackTiles())
            tile->setLocation(TileData::Location::scoreCard);
    } else {
        Log::Info("_model.timeLeft: {0}", _model->timeLeft);
        if (_topCanvasScript) {
            // A negative time left tells a round that ran out from one the player skipped, and
            // each has its own note.
            if (_model->timeLeft < 0)
                _topCanvasScript->ShowOutOfTime();
            else
                _topCanvasScript->ShowSkippedRound();
        }
    }
    co_await Seconds(2.6);

    if (GameTutorialCompleted() && !daily) {
        LettaroMeterScript* meter = LettaroMeterScript::getInstance();
        // Only a word that fills its row keeps the bonus in reach. 4 letters on a row of 5, or a
        // skipped round, give the meter up; 5 letters move it on if the bonus can still be
        // achieved.
        if (!scoreLine || scoreLine->word().size() < scoreLine->maxLetterCount()) {
            // A round that went by has said already, on its note, that the bonus went with it.
            if (meter)
                meter->AbandonLettaroMeter(!scoreLine);
        } else if (_model->CanAchieveBonus(1)) {
            if (meter)
                meter->LettaroMeterUpdate(*scoreLine, RowOf(1, scoreLine));
            co_await Seconds(1.7);
        }
    }

    if (scoreLine && !daily) {
        // The multiplier is divided out again so that a cheer rewards the word and not the round:
        // 48 points in a round that counts triple are judged as 16. The lower limit of 1 keeps the
        // division from being by zero.
        const int multiplier = std::max(1, _model->GetCurrentRoundMultiplier());
        const int base = scoreLine->score() / multiplier;
        float wait = 0;
        if (_model->HasAchievedDicaroBonus(1) && _model->dicareeBonus() > 0) {
            if (_topCanvasScript)
                _topCanvasScript->ShowDicaroBonus(CheerType::Dicaro, Config()->GameType());
            wait = 3.1f;
        } else if (base >= 10) {
            // Judged on the score without the multiplier: 10 to 29 is Great, 30 to 49 Amazing and
            // 50 or more Spectacular. Below 10 there is no cheer, and an achieved bonus takes the
            // place of one.
            const CheerType cheer = base >= 50   ? CheerType::Spectacular
                                    : base >= 30 ? CheerType::Amazing
                                                 : CheerType::Great;
            if (_topCanvasScript)
                _topCanvasScript->ShowCheer(cheer, Config()->GameType());
            wait = 1.2f;
        }
        // Comes to 3.3 seconds after the bonus, 1.4 after a cheer and 0.2 with neither.
        co_await Seconds(wait + 0.2);
    }

    PvPChestMeter* chestMeter = PvPChestMeter::getInstance();
    if (chestMeter)
        chestMeter->UpdatePvPChest();
    co_await Seconds(0.5);

    Economy::PvPChestController* chest = Economy::PvPChestController::Instance();
    // With no chest controller, or nothing to pay out, the round completes here and the lock is
    // released after that.
    if (!chest || chest->CheckPayout(false) < 1) {
        RoundComplete();
        if (_model)
            _model->lockState = Model::LockState::unlocked;
        co_return;
    }
    if (chestMeter)
        chestMeter->WinPvPChest();
    co_await Seconds(1);
    chest->CheckPayout(true);
    // A payout holds the round open until the player has closed the last popup. The lock is
    // released without waiting for that.
    if (PopupManager* popups = PopupManager::Instance())
        popups->OnLastPopupDismissed.Subscribe(this, [this](PopupTypes type) { ResumeAnimations(int(type)); });
    _model->lockState = Model::LockState::unlocked;
}

// Picks up where the word's animation left off after a chest was won.
void Controller::ResumeAnimations(int /*popupType*/)
{
    // The subscription has to go before the round completes. Left in place, the next popup closed
    // in the match would complete a round once more.
    if (PopupManager* popups = PopupManager::Instance())
        popups->OnLastPopupDismissed.Unsubscribe(this);
    if (PvPChestMeter* chest = PvPChestMeter::getInstance())
        chest->ResetPvPChest();
    RoundComplete();
}

// Reports our latest round, next to the opponent's latest shown one, to analytics. Without a
// recorded round it sends nothing, and for a skipped round the possible length and the word score
// stay 0.
void Controller::SendGameRoundData()
{
    MatchReport* report = Report();
    if (!report || report->RoundData1.isEmpty())
        return;
    const RoundData& last = report->RoundData1.last();
    // Turns a null word into an empty one, so that a skipped round is sent with a real string.
    const QString word = last.Word.isNull() ? QString("") : last.Word;
    int possible = 0;
    int wordScore = 0;
    const int multiplier = _model->GetCurrentRoundMultiplier();
    // The row comes from the report and is checked against the card before it is used as an index;
    // a skipped round has row -1.
    if (!word.isEmpty() && last.Row >= 0 && last.Row < _model->scoreLines1().size()) {
        const ScoreLineData& line = _model->scoreLines1()[last.Row];
        possible = line.maxLetterCount();
        wordScore = TileUtil::GetPointsValueWithBonuses(word, line.bonuses(), multiplier);
    }
    int theirScore = 0;
    int theirTotal = 0;
    if (Config()->IsMultiPlayerMatch()) {
        // Takes the last round the player has seen, not the last received. With 2 shown and 3 in
        // the report it is the entry at index 1.
        const int shown = _model->roundsPresented2;
        if (shown > 0 && shown <= report->RoundData2.size()) {
            const RoundData& theirs = report->RoundData2[shown - 1];
            if (!theirs.Word.isEmpty() && theirs.Row >= 0 && theirs.Row < _model->scoreLines2().size())
                theirScore = TileUtil::GetPointsValueWithBonuses(
                    theirs.Word, _model->scoreLines2()[theirs.Row].bonuses(), multiplier);
        }
        theirTotal = _model->GetDisplayScore(2, true);
    }
    // Bought swaps and those earned by video are taken off the swaps used to get the rest: 5 used
    // with 1 bought and 2 from video leaves 2.
    const int bought = _model->SwapsBoughtThisRound;
    const int video = _model->SwapsRewardedVideoThisRound;
    AnalyticsInterface::OnGameRound(word, int(word.size()), possible, _model->SwapsUsedThisRound, wordScore,
                                    _model->currentRound, int(_model->scoreLines1().size()),
                                    _model->SwapsUsedThisRound - bought - video, bought, video, theirScore, theirTotal,
                                    _model->GetDisplayScore(1, true));
}

void Controller::PointBlockLandCallback()
{
    // The same callback serves both sides, and whose go it is decides which score is updated.
    if (_mainCanvasScript && _model)
        _mainCanvasScript->UpdateScore(_model->IsItMyGo() ? 1 : 2, false, true);
}

void Controller::PlayerBonusAnimCallback()
{
    if (_mainCanvasScript)
        _mainCanvasScript->UpdateScore(1, true, true);
}

} // namespace MatchMain
