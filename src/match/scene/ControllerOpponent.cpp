// The opponent's turn: rounds from the room, the bot's rounds, catch-up after a resume, and the room's refreshes.

#include "engine/core/Log.h"
#include "game/rules/BotUtil.h"
#include "game/rules/MatchConfiguration.h"
#include "game/rules/ScoreUtil.h"
#include "game/rules/TileUtil.h"
#include "match/scene/Controller.h"
#include "match/screens/card/ScoreCardCanvasScript.h"
#include "match/screens/frame/MainCanvasScript.h"
#include "match/screens/frame/TopCanvasScript.h"
#include "match/session/MatchController.h"
#include "multiplayer/adapter/MvRecords.h"
#include "multiplayer/adapter/MvRoom.h"
#include "shell/model/Model.h"
#include "social/chat/ChatController.h"
#include "social/friends/FriendsListController.h"

namespace MatchMain {

// Brings the match in line with the room after a refresh. It handles a lost room, then an early
// end, then the opponent's arrival and new rounds. Refreshes may repeat: rounds already in the
// report are not added again, and the arrival is handled once.
void Controller::BackendRefreshed()
{
    if (!_model || !_setupDone || _aborted)
        return;
    const auto room = Room();
    if (!room) {
        // A match still running cannot go on without its room and is abandoned. A completed one
        // stays on screen.
        if (_model->matchState != Model::MatchState::complete)
            AbandonMatch();
        return;
    }
    if (_model->matchState == Model::MatchState::complete)
        return;
    Log::Info("BackendRefreshed()  _model.amWaitingForOpponent: {0}", _model->amWaitingForOpponent);

    // The opponent resigned or a timeout ended the match. The thinking bubble, the menu and the
    // running animations go first, so that nothing of the round is left over when game over
    // starts.
    if (room->MatchFinishedViaResignOrTimeout()) {
        HideOpponentThinking();
        if (_topCanvasScript) {
            _topCanvasScript->HideAndDeactivateMoreGames();
            _topCanvasScript->HideMenu();
        }
        AbortAnimationsAndResetScorecard();
        GameOver();
        return;
    }
    // For recorded games and bot rooms no rounds are taken from the room here, and without an
    // opponent there are none to take.
    if (room->IsRecordedGame() || room->IsClientBotRoom() || !room->HasOpponent())
        return;

    MatchReport* report = Report();
    const auto rounds = room->GetOpponentRounds();
    Log::Info("Room opponent rounds: {0}, RoundData2: {1}", rounds.size(), report->RoundData2.size());
    // An empty tile back leaves the model's present one in place.
    if (const auto opponent = _globalMatchController ? _globalMatchController->GetOpponent() : std::nullopt;
        opponent && !opponent->TileBack.isEmpty())
        _model->opponentTileback = opponent->TileBack;

    // What the opponent's arrival sets off runs once per controller, at the first refresh that
    // finds them in the room.
    if (!_opponentSeen) {
        _opponentSeen = true;
        _model->hasPvPOpponentArrived = true;
        if (auto* friends = Global::FriendsListController::Instance())
            if (const auto opponent = room->GetOpponent())
                friends->NewOnlineStatusCheckList({opponent->UserId()});
        if (_mainCanvasScript)
            _mainCanvasScript->SetOpponentName();
        if (ChatController* chat = ChatController::Instance())
            chat->TestChatAvailability();
    }

    bool added = false;
    // The number of rounds in the report is also the index of the first new one. With 2 in the
    // report and 4 in the room, rounds 2 and 3 are appended; with equal counts the loop does
    // nothing. This holds as long as their rounds are appended in the room's order.
    for (int i = int(report->RoundData2.size()); i < rounds.size(); ++i) {
        const MvRound& round = rounds[i].RoundPayload;
        Log::Info("theirWord: {0}   scoreLineRow: {1}  drawnTiles: {2}", round.PlayedWord, round.Row,
                  round.DrawnTileCount);
        AddRoundToMatchReport(2, round.PlayedWord, round.Row, round.DrawnTileCount, round.Score);
        added = true;
    }
    // A round that arrives while we are still playing just stays in the report until their turn
    // starts. The flag is cleared before the move starts, so the next refresh cannot start it a
    // second time.
    if (added && _model->amWaitingForOpponent) {
        _model->amWaitingForOpponent = false;
        HideOpponentThinking();
        if (_topCanvasScript)
            _topCanvasScript->HideAndDeactivateMoreGames();
        StartOpponentsMove();
    }
}

// Plays the next round from the report that has not been shown yet, whether it came from the room
// or the bot. The model and the report must exist. roundsPresented2 counts the rounds shown and so
// is the index of the next: after 3 shown, index 3 is the fourth round.
void Controller::StartOpponentsMove()
{
    _model->SetTheirGo();
    MatchReport* report = Report();
    const int index = _model->roundsPresented2;
    if (index >= report->RoundData2.size())
        return;
    const RoundData round = report->RoundData2[index];
    Log::Info("StartOpponentsMove(). _model.roundsPresented2: {0}  round.Row: {1}", index, round.Row);
    // A peer's round that does not fit the card ends the match as corrupt.
    if (!RoundIsPlaceable(2, round, index))
        return;
    // Row -1 stands for a skipped round and gives no line. Any other row is used as an index,
    // which is why the check above has to come first.
    ScoreLineData* line = round.Row == -1 ? nullptr : &_model->scoreLines2()[round.Row];
    const QString word = round.Word;
    // Their turn shows from its first moment: the bubble speaks for them until their card is in view.
    ShowOpponentThinking(true);
    // The pointer into the model's lines is kept for this second, so those lines must stay where
    // they are. The match can end in the meantime, and SubmitTheirWord checks for that again.
    After(1, [this, line, word] { SubmitTheirWord(line, word); });
}

// Records the bot's choice in the report just as a peer's round is recorded, then takes the same
// path to the screen. If no word or no row is found, an empty word is stored with row -1 and score
// 0, which plays as a skipped round.
void Controller::PlayBotMove()
{
    WordItem item;
    ScoreLineData* line = nullptr;
    const bool found = BotUtil::PlayBotMove(*_model->botPot(), _model->GetCurrentRoundMultiplier(), item, line);
    const QString word = found ? item.Word : QString();
    const int drawn = found ? item.TotalLettersUsed : 0;
    const int row = found && line ? RowOf(2, line) : -1;
    const int score =
        row >= 0 ? TileUtil::GetPointsValueWithBonuses(word, line->bonuses(), _model->GetCurrentRoundMultiplier()) : 0;
    AddRoundToMatchReport(2, row >= 0 ? word : QString(), row, drawn, score);
    StartOpponentsMove();
}

// Puts their round on the card, with three cases: a word fills its row, an empty word uses the row
// up for 0 points, and no line leaves the rows untouched. The score is worked out here from the
// row's bonuses and not taken from the report.
void Controller::SubmitTheirWord(ScoreLineData* scoreLine, const QString& currentWord)
{
    if (!_model || _model->matchState == Model::MatchState::complete)
        return;
    Log::Info("SubmitTheirWord() scoreLine: {0}  currentWord: {1}   currentRound: {2}", RowOf(2, scoreLine),
              currentWord, _model->currentRound);
    // The round is counted further down, so its own number is one more than the count. After 3
    // rounds shown this is round 4, and it gets the multiplier of round 4.
    const int roundShown = _model->roundsPresented2 + 1;
    if (scoreLine && !currentWord.isEmpty()) {
        const int score = TileUtil::GetPointsValueWithBonuses(currentWord, scoreLine->bonuses(),
                                                              _model->GetRoundMultiplier(roundShown));
        scoreLine->SetNewWord(currentWord, score, roundShown);
        scoreLine->setLineState(ScoreLineData::LineState::used);
    } else if (scoreLine) {
        scoreLine->SetNewWord(QString(), 0, roundShown);
        scoreLine->setLineState(ScoreLineData::LineState::used);
    }
    UpdateMatchTotalScore(2);
    // Has to be raised before the animation starts, which reads it as the number of the round on
    // show when it looks up the multiplier.
    _model->roundsPresented2 += 1;
    _activeAnim = StartRoutine(ShowTheirScoreLineAnim(scoreLine));
}

// Turns the card to their side, shows the word or the skip note, adds the bonus if they have
// earned it and then completes the round. Stopping the routine early means the round is not
// completed.
Routine Controller::ShowTheirScoreLineAnim(ScoreLineData* scoreLine)
{
    if (_scoreCardCanvasScript)
        _scoreCardCanvasScript->SetView(false, true);
    co_await Seconds(0.8);
    HideOpponentThinking();

    float wait = 2.5f;
    if (scoreLine && !scoreLine->word().isEmpty()) {
        const int multiplier = IsDailyChallenge() ? 0 : _model->GetRoundMultiplier(_model->roundsPresented2);
        MakeScoreCardTiles(2, scoreLine->word(), multiplier, true, scoreLine);
        // Higher scores stay in view longer, up to one extra second: 30 points give 3.1 seconds,
        // and 50 or more give 3.5.
        wait += std::min(0.02f * float(scoreLine->score()), 1.f);
    } else if (_topCanvasScript) {
        _topCanvasScript->ShowSkippedRound(false);
    }
    if (_model->HasAchievedDicaroBonus(2) && _model->dicareeBonus() > 0) {
        // Keeps the extra time for the score but swaps the base of 2.5 seconds for 1.7, so a 30
        // point word waits 2.3 seconds before the bonus appears.
        co_await Seconds(wait - 2.5f + 1.7f);
        if (_scoreCardCanvasScript)
            _scoreCardCanvasScript->ShowOpponentLettaroBonus();
        co_await Seconds(
            ScoreUtil::GetScoreTickUpTime(_model->GetDisplayScore(2, false), _model->GetDisplayScore(2, true)) + 2.5f);
    } else {
        co_await Seconds(wait);
    }
    RoundComplete();
}

void Controller::OpponentBonusAnimCallback()
{
    if (_mainCanvasScript)
        _mainCanvasScript->UpdateScore(2, true, true);
}

void Controller::AbandonMatch()
{
    // The report is deleted before leaving, and the match ends without game over or a result.
    if (_globalMatchController)
        _globalMatchController->DeleteActiveReport();
    ReturnToHomeScreen();
}

} // namespace MatchMain
