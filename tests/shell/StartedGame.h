#pragma once

#include "app/Game.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "engine/core/Files.h"
#include "shell/controller/Controller.h"
#include "support/Testing.h"

/// The real game on the test's profile, started up to its end (home), a new player accepting the terms as the
/// terms screen would.
inline Global::Controller& StartedGame(QSize window = QSize(750, 1334))
{
    Game::Start(Options{.profile = Profile::Folder()}, window);
    auto* user = Corvane::Existing()->Get<UserMethods>();
    user->OnRegistrationRequired().Subscribe(Owner::Process(), [user] { user->RequestAutoRegister(true); });
    Require(
        RunUntil([] { return Global::Controller::getInstance() && Global::Controller::getInstance()->StartUpDone(); },
                 60),
        "Start-up never ended");
    return *Global::Controller::getInstance();
}
