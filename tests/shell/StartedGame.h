#pragma once

#include "app/Game.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "engine/core/Files.h"
#include "engine/scene/Scenes.h"
#include "scenarios/Phases.h"
#include "shell/controller/Controller.h"
#include "support/PastTheTutorials.h"
#include "support/Testing.h"

/// The real game on the test's profile, started up to its end (home), a new player accepting the terms of service
/// whenever they are shown.
inline Global::Controller& StartedGame(QSize window = QSize(750, 1334))
{
    PastTheTutorialGames();
    Game::Start(Options{.profile = Profile::Folder()}, window);
    AcceptTermsWhenShown();
    Require(
        RunUntil([] { return Global::Controller::getInstance() && Global::Controller::getInstance()->StartUpDone(); },
                 60),
        "Start-up never ended");
    Require(RunUntil([] { return Scenes::ActiveName() == "Default"; }, 5), "Start-up did not go home");
    RunSeconds(1.5); // the home scene's first block
    return *Global::Controller::getInstance();
}
