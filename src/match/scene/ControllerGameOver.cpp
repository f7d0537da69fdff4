// Game over: the final report, the progress of events, leaderboard scores, and the result screen.

#include "analytics/AnalyticsInterface.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "events/runtime/LeaderboardManager.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "game/modes/records/ShowdownEventConfiguration.h"
#include "game/rules/MatchConfiguration.h"
#include "match/intro/MatchOverlayCanvasScript.h"
#include "match/scene/Controller.h"
#include "match/screens/card/ScoreCardCanvasScript.h"
#include "match/screens/frame/MainCanvasScript.h"
#include "match/screens/frame/TopCanvasScript.h"
#include "match/screens/tiles/TileCanvasScript.h"
#include "match/session/MatchController.h"
#include "multiplayer/adapter/MvRoom.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/profile/LocalProfileManager.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"
#include "shell/notifications/LocalNotificationController.h"

namespace MatchMain {

// Closes the match in a fixed order: the screens stop first, then the report gets its clock and
// its result, and only then do event progress, leaderboard and analytics read that report. Our own
// score is always player 1's.
void Controller::GameOver()
{
    // One game over a match: a timer or a resignation after the end changes nothing.
    if (!_model || _model->matchState == Model::MatchState::complete)
        return;
    // Set before anything else is called, so that a second call made from one of the steps below
    // already stops at the check above.
    _model->matchState = Model::MatchState::complete;
    StopHintSequences();
    ClearPreviews();
    if (_mainCanvasScript)
        _mainCanvasScript->GameOver();
    if (_tileCanvasScript)
        _tileCanvasScript->GameOver();
    if (_topCanvasScript)
        _topCanvasScript->GameOver();

    UpdateMatchTimes();
    FinishMatchReport();
    MatchReport* report = Report();
    MatchConfiguration* config = Config();
    if (report->IsMatchTypeEvent()) {
        // Relies on FinishMatchReport having set WinnerId. A score target match is judged again by
        // points alone, and reaching the target exactly is enough. So a run whose clock ran out
        // with the target reached still counts as won for the event, though its report names no
        // winner.
        bool won = report->WinnerId == MatchController::OwnUserId();
        if (IsScoreTargetMatch())
            won = _model->GetDisplayScore(1, true) >= config->EventScoreTarget();
        SaveEventCompletion(won);
        if (config->GameType() == EventGameType::Leaderboard) {
            const auto mode = Global::Model::getInstance().CurrentEventConfig();
            LeaderboardManager* boards = LeaderboardManager::getInstance();
            const qint64 ours = _model->GetDisplayScore(1, true);
            // Best score hands over this match's points alone, while additive hands over the new
            // sum: with 300 on the board and 120 scored now, 420 is submitted. Neither branch
            // opens the result screen here; ScoreSubmissionComplete does that. Without a
            // leaderboard manager both conditions fail and the last branch shows it at once.
            if (config->LeaderBoardType() == LeaderBoardTypes::BestScore && boards)
                boards->SubmitLeaderboardScore(mode, ours);
            else if (config->LeaderBoardType() == LeaderBoardTypes::AdditiveScore && boards)
                boards->SubmitLeaderboardScore(mode, boards->GetMyScore(mode.get(), false) + ours);
            else
                // A leaderboard that counts nothing takes no score, but the match still gets its result screen.
                ShowOutro();
        } else {
            ShowOutro();
        }
    } else {
        ShowOutro();
    }
    // A player who resigned from a match with a room is left out here; a resignation without a
    // room is still reported.
    if (!(_localMatchResign && Room()))
        SendGameFinishedAnalytics(Room());
}

// Fills in totals, completion type and winner. The causes are tested by rank: resignation, then
// time-out, then score target, then points, then the tiebreaker, so a resigned match is never
// decided by its score.
void Controller::FinishMatchReport()
{
    MatchReport* report = Report();
    MatchConfiguration* config = Config();
    report->TotalScore1 = _model->GetDisplayScore(1, true);
    report->TotalScore2 = _model->GetDisplayScore(2, true);
    report->HasDicaro1 = _model->HasAchievedDicaroBonus(1);
    report->HasDicaro2 = _model->HasAchievedDicaroBonus(2);

    bool opponentResigned = false, opponentTimedOut = false, allTimedOut = false, iRanOutOfTime = false;
    const auto room = Room();
    // Offline, the only way to run out of time is a limit on the whole game that has reached zero.
    // An online match whose room is gone leaves all four flags false and is settled by score.
    if (config->IsOfflineMatch()) {
        iRanOutOfTime = config->TimeLimitType() == TimeLimitTypes::Game && _model->timeLeft <= 0;
    } else if (room) {
        // A bot's status is not consulted, so a bot can neither resign nor time out here.
        if (!room->IsClientBotRoom() && room->HasOpponent()) {
            opponentResigned = room->GetOpponentPlayerStatus() == PlayerStatus::Resigned;
            opponentTimedOut = room->GetOpponentPlayerStatus() == PlayerStatus::TimedOut;
        }
        allTimedOut = !room->IsClientBotRoom() && room->AllPlayersTimedOut();
        iRanOutOfTime = room->GetMyPlayerStatus() == PlayerStatus::TimedOut;
        Log::Info("FinishMatchReport(). finalRoom.GetMyPlayerStatus(): {0}. _localMatchResign: {1}",
                  int(room->GetMyPlayerStatus()), _localMatchResign);
    }

    bool won = false;
    if (opponentResigned || _localMatchResign) {
        report->CompletionType = CompletionType::resignation;
        // If both sides resigned, our own resignation counts and the match is not won.
        won = opponentResigned && !_localMatchResign;
    } else if ((opponentTimedOut || iRanOutOfTime) && !allTimedOut) {
        // When all players timed out, nobody gains from it and the match falls through to the
        // score. Otherwise the win goes to us only if the opponent is the one who timed out; an
        // offline clock at zero ends here as a loss.
        report->CompletionType = CompletionType::serverTimeOut;
        won = opponentTimedOut;
    } else if (IsScoreTargetMatch()) {
        won = report->TotalScore1 >= config->EventScoreTarget();
    } else if (report->TotalScore1 != report->TotalScore2) {
        won = report->TotalScore1 > report->TotalScore2;
        report->CompletionType = CompletionType::pointsVictory;
    } else {
        // Totals are equal, so the single scores are compared from the highest down and the first
        // difference decides. With 40, 30, 10 against 40, 25, 15, both 80 in total, the second
        // pair gives us the win. If no pair differs, won stays false.
        const QList<int> ours = _model->GetDescendingScores(1);
        const QList<int> theirs = _model->GetDescendingScores(2);
        for (int i = 0; i < ours.size() && i < theirs.size(); ++i)
            if (ours[i] != theirs[i]) {
                won = ours[i] > theirs[i];
                break;
            }
        report->CompletionType = CompletionType::tiebreakerVictory;
    }

    // WinnerId is our id for a win, -1 for an offline match not won, the human opponent's id for a
    // lost match, and 0 when there is no such opponent to name, as against a bot.
    if (won)
        report->WinnerId = MatchController::OwnUserId();
    else if (config->IsOfflineMatch())
        report->WinnerId = -1;
    else if (room && !room->IsClientBotRoom() && room->HasOpponent())
        report->WinnerId = room->GetOpponent()->UserId();
    else
        report->WinnerId = 0;
    Log::Info("Finish Match Report. matchReport.WinnerId: {0}  matchReport.CompletionType: {1}", report->WinnerId,
              int(report->CompletionType));
    // UpdateMatchTimes saved the reports before the result was known, so they have to be saved
    // again.
    SaveReports();
}

// Records the finished match in the player's event data. The completion amount means two things: a
// leaderboard event counts matches played, other events count wins, which makes it the index of
// the round to play next.
void Controller::SaveEventCompletion(bool wonGame)
{
    EventConfigurationBase* mode = Mode();
    if (!mode)
        return;
    const QString id = mode->EventID();
    const auto data = UserStateUtil::Data();
    const bool leaderboard = Config()->GameType() == EventGameType::Leaderboard;
    if (leaderboard) {
        data->EventCompletionAmounts.insert(id, data->EventCompletionAmounts.value(id, 0) + 1);
    } else {
        if (wonGame) {
            data->EventCompletionAmounts.insert(id, data->EventCompletionAmounts.value(id, 0) + 1);
            data->EventRoundCompletion.insert(id, true);
        } else {
            data->EventRoundCompletion.insert(id, false);
        }
        const auto* journey = dynamic_cast<const JourneysEventConfiguration*>(mode);
        const auto* showdown = dynamic_cast<const ShowdownEventConfiguration*>(mode);
        // Testing the cast along with the event type guarantees that in this block, when journey
        // is null, showdown is not. The else branches below dereference showdown on that ground.
        if ((mode->EventGameType == EventGameType::Ladder && showdown) ||
            (mode->EventGameType == EventGameType::Journey && journey)) {
            // The zero-based index of the round just played. A win has already raised the amount
            // above, so it is taken back: from 2, a win gives 3 - 1 = 2 and a loss leaves 2.
            const int roundIndex = data->EventCompletionAmounts.value(id, 0) - (wonGame ? 1 : 0);
            // An event without a list starts from one holding 0, so after its first round the list
            // reads 0, 0.
            QList<int> played =
                data->EventRoundsPlayed.contains(id) ? data->EventRoundsPlayed.value(id) : QList<int>{0};
            played.append(roundIndex);
            data->EventRoundsPlayed.insert(id, played);

            if (journey) {
                const auto rounds = journey->RoundConfigurations.value_or(QList<Global::JourneysConfig>());
                // An index outside the configured rounds yields None, which stores no opponent but
                // still stores the scores of a win.
                const GamePlayType kind = roundIndex >= 0 && roundIndex < rounds.size()
                                              ? rounds[roundIndex].GamePlayType
                                              : GamePlayType::None;
                if (kind == GamePlayType::Instant && Room()) {
                    LocalProfileManager* profiles = LocalProfileManager::getInstance();
                    const auto opponent = profiles ? profiles->GetDisplayUserForCurrentMatch(false) : nullptr;
                    if (opponent) {
                        QString name = opponent->username.isEmpty() ? opponent->displayName : opponent->username;
                        // The mark is added only for a non-zero ID, and not twice if the name
                        // already contains one.
                        if (opponent->ID != 0 && !name.contains('#'))
                            name += "#";
                        // This is a copy, so the changed container has to be inserted back under
                        // the event's id.
                        auto opponents = data->EventOpponents.value(id);
                        opponents.insert(roundIndex, name);
                        data->EventOpponents.insert(id, opponents);
                    }
                }
                // Takes the totals from the report, which FinishMatchReport must have filled in
                // before.
                if (wonGame && kind != GamePlayType::ScoreTarget) {
                    auto scores = data->EventRoundScores.value(id);
                    scores.insert(roundIndex, QList<int>{Report()->TotalScore1, Report()->TotalScore2});
                    data->EventRoundScores.insert(id, scores);
                }
            }

            // The entry appended above, hence the same value as roundIndex.
            const int last = played.last();
            // Stays 0 when the round has no configuration, and then no notification is touched.
            float wait = 0;
            if (journey) {
                const auto rounds = journey->RoundConfigurations.value_or(QList<Global::JourneysConfig>());
                if (last >= 0 && last < rounds.size())
                    wait = wonGame ? rounds[last].VictoryWaitTimeInMinutes : rounds[last].DefeatWaitTimeInMinutes;
                Log::Info(wonGame ? "Use victory wait time for round: {0}, which is: {1}"
                                  : "Use defeat wait time for round: {0}, which is: {1}",
                          last, wait);
            } else {
                const auto rounds = showdown->ShowdownConfigurations.value_or(QList<Global::ShowdownConfig>());
                if (last >= 0 && last < rounds.size())
                    wait = wonGame ? rounds[last].VictoryWaitTimeInMinutes : rounds[last].DefeatWaitTimeInMinutes;
            }
            LocalNotificationController* notifications = LocalNotificationController::Instance();
            if (wait > 0 && notifications) {
                const auto type =
                    journey ? LocalNotificationType::JourneyRoundUnlocks : LocalNotificationType::Showdown;
                // Cancelled before the checks below, so an older reminder of this type goes even
                // if no new one can be scheduled.
                notifications->CancelNotificationsOfType(type);
                const DateTime fire = ServerTimeUtil::GetServerTime() + TimeSpan::FromMinutes(wait);
                const int priority = NotificationUtil::NotificationPriority().value(type, 0);
                const std::optional<DateTime> end = mode->EndDate();
                // No reminder is set for a round that opens at or after the event's end: with a
                // wait of 120 minutes and 90 left, nothing is scheduled. An event without an end
                // date passes.
                if ((!end || *end > fire) && notifications->CanScheduleNotification(fire, priority, type)) {
                    Log::Info("Schedule notification for time: {0}", fire.ToString());
                    const QString prefix = journey ? "journey" : "showdown";
                    QString argument;
                    if (journey) {
                        argument = QString::number(journey->GetCurrentRoundNumber());
                    } else {
                        // Lowers the whole name and raises its first letter, so "SPRING CUP"
                        // becomes "Spring cup". The empty check protects the access to index 0.
                        argument = Translate(mode->EventName).toLower();
                        if (!argument.isEmpty())
                            argument[0] = argument[0].toUpper();
                    }
                    const QString body = Translate(prefix + "_notification_body_new", argument);
                    // The two title keys differ in form: journey_notification_title, but
                    // showdown_notification_title_new.
                    const QString title = Translate(prefix + "_notification_title" + (journey ? "" : "_new"));
                    notifications->ScheduleNotification(title, body, TimeSpan::FromMinutes(wait),
                                                        LocalNotificationChannel::Events, priority, false, type);
                }
            }
        }
    }
    // Reached for wins and losses of all event types. The time is replaced with each match, while
    // the id enters the list once.
    data->EventCompletionTimes.insert(id, ServerTimeUtil::GetServerTime());
    if (!data->CompleteEvents.contains(id))
        data->CompleteEvents.append(id);
    // One write after all changes, so the stored record never holds half of them.
    UserStateUtil::WriteToDiskAndServer(data);
}

// Needs the winner and completion type already in the report. Without a room both ranking lists
// are sent empty, and against a bot the opponent's is.
void Controller::SendGameFinishedAnalytics(const std::shared_ptr<MvRoom>& room)
{
    const auto mode = Global::Model::getInstance().CurrentEventConfig();
    MatchReport* report = Report();
    if (!mode || !report)
        return;
    QList<RankingUpdate> mine, theirs;
    if (room) {
        mine = room->GetUpdatedRankings(MatchController::OwnUserId());
        if (room->HasOpponent() && !room->IsClientBotRoom())
            theirs = room->GetUpdatedRankings(room->GetOpponent()->UserId());
    }
    AnalyticsInterface::OnGameFinished(mode, report->WinnerId == MatchController::OwnUserId(),
                                       EnumName(report->CompletionType), UserStateUtil::Data()->DailyChallengeStreak,
                                       mine, theirs);
}

// Reuses the overlay if one is alive and creates it otherwise, so the result screen appears in
// either case.
void Controller::ShowOutro()
{
    if (MatchOverlayCanvasScript* overlay = MatchOverlayCanvasScript::getInstance())
        overlay->SpawnOutro();
    else
        MatchOverlayCanvasScript::Create()->SpawnOutro();
}

// The second half of GameOver's leaderboard path: the result screen waits until the score has been
// taken.
void Controller::ScoreSubmissionComplete()
{
    ShowOutro();
}

// Brings back an outro on an existing overlay; unlike ShowOutro it creates none, so without an
// overlay the click does nothing.
void Controller::ResultsButtonClick()
{
    if (MatchOverlayCanvasScript* overlay = MatchOverlayCanvasScript::getInstance())
        overlay->RestoreOutro();
}

void Controller::HomeButtonClick()
{
    ReturnToHomeScreen();
}

void Controller::AutoWinEventMatch()
{
    if (!_model || _model->scoreLines1().isEmpty())
        return;
    ScoreLineData& line = _model->scoreLines1().first();
    line.SetNewWord("XYZ", 999, 1);
    line.setLineState(ScoreLineData::LineState::used);
    // Row 0 with 7 tiles drawn, matching the first line set above. Line, report entry and total
    // are all in place before GameOver reads the scores.
    AddRoundToMatchReport(1, "XYZ", 0, 7, 999);
    UpdateMatchTotalScore(1);
    GameOver();
}

} // namespace MatchMain
