/*
 * Turns the slide's two start actions into calls on the match controller that OnStart looks up.
 * Without a connection the first action falls back to a bot match, while the second starts
 * nothing.
 */
#include "match/invites/CreateGameSlide.h"

#include "engine/core/Log.h"
#include "engine/scene/QmlType.h"
#include "match/session/MatchController.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/controller/Controller.h"
#include "shell/model/Model.h"

QML_TYPE(CreateGameSlide)

void CreateGameSlide::OnStart()
{
    _globalMatchController = MatchController::getInstance();
    _globalController = Global::Controller::getInstance();
    _globalModel = &Global::Model::getInstance();
}

void CreateGameSlide::StartRandomRecordingMatchClick()
{
    // A click before OnStart has run, or when it found no controller, does nothing.
    if (!_globalMatchController)
        return;
    if (Global::ConnectionManager::HasConnection()) {
        Log::Info("[CreateGameSlide] Starting an instant match");
        _globalMatchController->StartOrRejoinInstantMatch(StartLocation::CreateGameSlide, StartState::Random);
    } else {
        Log::Info("[CreateGameSlide] Starting an offline bot match");
        _globalMatchController->StartDefaultOfflineBotMatch(StartLocation::CreateGameSlide, StartState::Regular);
    }
}

void CreateGameSlide::StartRandomAsyncMatchClick()
{
    // The controller is tested first, so without one the connection check, and any popup it
    // brings, is skipped.
    if (!_globalMatchController || !Global::ConnectionManager::HasConnectionElsePopup())
        return;
    Log::Info("[CreateGameSlide] Starting a random live match");
    _globalMatchController->StartRandomAsyncMatch(StartLocation::CreateGameSlide, StartState::Random);
}
