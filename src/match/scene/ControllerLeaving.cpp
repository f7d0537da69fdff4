// Leaving a match: resigning, the in-match menu, the back key, the statistics shortcuts and the way home.

#include "analytics/AnalyticsInterface.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "connector/wire/records/user/ReportContext.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Scenes.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "game/rules/MatchConfiguration.h"
#include "match/scene/Controller.h"
#include "match/screens/card/ScoreCardCanvasScript.h"
#include "match/screens/frame/MainCanvasScript.h"
#include "match/screens/frame/TopCanvasScript.h"
#include "match/screens/tiles/TileCanvasScript.h"
#include "match/session/MatchController.h"
#include "multiplayer/adapter/MvRoom.h"
#include "playerstate/profile/LocalProfileManager.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/controller/Controller.h"
#include "shell/model/Model.h"
#include "shell/slides/SlidesScript.h"

namespace MatchMain {

// Takes one of three ways out. With an opponent or a bot in the room it resigns the running game
// and goes on to game over; with nobody joined it deletes the report and goes home; offline or
// without a room it goes straight to game over. When the match is already over, what remains is
// the menu closing and the optional report.
void Controller::ResignClicked(bool alsoReport)
{
    if (_topCanvasScript)
        _topCanvasScript->HideMenu();
    const auto room = Room();
    // After game over a resignation has nothing left to end.
    const bool complete = _model && _model->matchState == Model::MatchState::complete;
    if ((!room || room->GetStatus() != RoundStatus::Finished) && !complete) {
        AnalyticsInterface::OnResigned(Global::Model::getInstance().CurrentEventConfig());
        _localMatchResign = true;
        // Stops the running round before game over, so a half-played animation cannot complete a
        // round in a match that has just been resigned.
        AbortAnimationsAndResetScorecard();
        if (!IsOffline() && room) {
            // A bot counts as an opponent from the start, while a person counts once the room has
            // them and their status is something other than None.
            if (room->IsClientBotRoom() ||
                (room->HasOpponent() && room->GetOpponentPlayerStatus() != PlayerStatus::None)) {
                if (_globalMatchController) {
                    _globalMatchController->ResignDuringActiveGame();
                    if (!room->IsRecordedGame())
                        _globalMatchController->LogResignationNow();
                }
            } else {
                if (_globalMatchController) {
                    _globalMatchController->DeleteActiveReport();
                    _globalMatchController->ResignBeforeOpponentJoined();
                }
                // Nobody has played against us, so there is no game over here. The return also
                // skips the report below, which would have no one to name.
                ReturnToHomeScreen();
                return;
            }
        }
        ResignComplete();
    }

    // Sits outside the resignation block, so an opponent can still be reported after the match has
    // finished. Recorded games and bot rooms are left out, as there is no live person to report or
    // block.
    if (alsoReport && room && !room->IsRecordedGame() && room->HasOpponent() && !room->IsClientBotRoom()) {
        const qint64 opponentId = room->GetOpponent()->UserId();
        const ReportContext context = ReportContext::createGenericReport("Resign & Report");
        Log::Info("Resign & Report (id: {0})", opponentId);
        Corvane* backend = Corvane::Existing();
        if (UserMethods* users = backend ? backend->Get<UserMethods>() : nullptr) {
            // The analytics event waits for the request to complete. The id and context are
            // captured by value because this call has returned by then and the room may be gone.
            users->ReportUserRequest("rep", opponentId, context).Then(Owner::Process(), [opponentId, context] {
                AnalyticsInterface::OnReportUser(opponentId, EnumName(context.type));
            });
            users->BlockUserRequest(opponentId).Then(Owner::Process(), [opponentId] {
                AnalyticsInterface::OnBlockedUser(opponentId);
            });
        }
    }
}

void Controller::ResignComplete()
{
    // The leaderboard's completion is counted once, at game over.
    GameOver();
}

void Controller::ResignResponseRecevied(const std::shared_ptr<MvRoom>& finalRoom)
{
    SendGameFinishedAnalytics(finalRoom);
}

// First silences everything that moves, then rebuilds the score lines from the report and redraws
// them. The order matters: an animation still running could write over the rebuilt card. Used both
// when we resign and when the room says the match ended by resignation or timeout.
void Controller::AbortAnimationsAndResetScorecard()
{
    if (_scoreCardCanvasScript)
        _scoreCardCanvasScript->AbortAnimations();
    // Tweens are killed by the object they belong to, so the controller, the tiles and the score
    // card each need their own call.
    Tween::KillAll(this);
    if (_tileCanvasScript)
        Tween::KillAll(_tileCanvasScript.data());
    if (_scoreCardCanvasScript)
        Tween::KillAll(_scoreCardCanvasScript.data());
    // Both score line animations end by completing the round, so the routine has to stop here and
    // not just lose its handle.
    _activeAnim.Stop();
    _activeAnim = {};
    // Without a model or a report there is nothing to rebuild from, and the lines stay as they
    // are.
    if (!_model || !Report())
        return;
    _model->ClearScoreLines();
    PopulatePreviousScores(*Report(), Room());
    if (_mainCanvasScript) {
        _mainCanvasScript->UpdateScore(1, true, false);
        _mainCanvasScript->UpdateScore(2, true, false);
    }
    if (_scoreCardCanvasScript) {
        _scoreCardCanvasScript->UpdateScoreLines();
        _scoreCardCanvasScript->ResetView();
    }
}

// Quiets a match without showing a result: no game over is run and no scene is loaded here.
void Controller::MatchDropped()
{
    // The layers and their routines hold the model, which stays until the scene goes with it; what they would
    // still do belongs to a match that is over.
    StopAllRoutines();
    _activeAnim = {};
    if (_scoreCardCanvasScript)
        _scoreCardCanvasScript->AbortAnimations();
    Tween::KillAll(this);
    // Any of the layers may already be gone, so each pointer is checked before its routines and
    // tweens are stopped.
    for (Node* layer : std::initializer_list<Node*>{_tileCanvasScript.data(), _scoreCardCanvasScript.data(),
                                                    _mainCanvasScript.data(), _topCanvasScript.data()})
        if (layer) {
            layer->StopAllRoutines();
            Tween::KillAll(layer);
        }
    // Makes BackendRefreshed return at once. The complete state set below does the same for a
    // submission of either side that still arrives.
    _aborted = true;
    if (_model)
        _model->matchState = Model::MatchState::complete;
}

void Controller::ReturnToHomeScreen()
{
    // Comes before the scene change, while the match whose times are updated is still there.
    UpdateMatchTimes();
    Scenes::Load("Default");
}

void Controller::MenuClick()
{
    // The model is locked while our word is being animated, so a click on the menu during that
    // time does nothing.
    if (_model && _model->lockState == Model::LockState::unlocked && _topCanvasScript)
        _topCanvasScript->ShowMenu(Room());
}

void Controller::MenuOverlayClick()
{
    if (_topCanvasScript)
        _topCanvasScript->HideMenu();
}

void Controller::BackButtonClick()
{
    // The hints stop and the permission count goes up on each press, even when the press does not
    // leave the match.
    StopHintSequences();
    const auto room = Room();
    if (room && !room->IsRecordedGame())
        if (Global::Controller* root = Global::Controller::getInstance())
            root->IncrementPvPPermissionAskCount();
    if (BackButtonAllowed() && _model && _model->matchState != Model::MatchState::complete)
        ReturnToHomeScreen();
}

// Only a daily challenge can be left with the back key. An offline match against a bot is refused
// first, whatever its game type, and so is a match without a configuration.
bool Controller::BackButtonAllowed() const
{
    const MatchConfiguration* config = Config();
    if (!config)
        return false;
    if (config->IsOfflineMatch() && config->OpponentType() == OpponentType::Bot)
        return false;
    return config->GameType() == EventGameType::DailyChallenge;
}

void Controller::PlayerStatsClicked()
{
    ShowStats(true);
}

void Controller::OpponentStatsClicked()
{
    const auto room = Room();
    if (room && !room->IsClientBotRoom() && room->HasOpponent())
        ShowStats(false);
}

// Takes a user already in hand and so does not ask the room whether there is an opponent.
void Controller::OpponentStatsClicked(const std::shared_ptr<DisplayUser>& user)
{
    ShowStats(user);
}

// Finds the user for one side and passes it on. Without a profile manager the opponent comes out
// as null, which the overload below ignores.
void Controller::ShowStats(bool isMe)
{
    LocalProfileManager* profiles = LocalProfileManager::getInstance();
    ShowStats(isMe       ? LocalProfileManager::GetLocalDisplayUser()
              : profiles ? profiles->GetDisplayUserForCurrentMatch(false)
                         : nullptr);
}

void Controller::ShowStats(const std::shared_ptr<DisplayUser>& user)
{
    // The connection is tested first, so being offline can bring up its popup even when there is
    // no user to show.
    if (!Global::ConnectionManager::HasConnectionElsePopup() || !user)
        return;
    // The slide stack has no statistics page to open yet; its operation does nothing.
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->ShowStats();
}

void Controller::ScoreCardDrag()
{
    if (_topCanvasScript)
        _topCanvasScript->HideMoreGames();
}

} // namespace MatchMain
