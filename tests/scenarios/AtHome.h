#pragma once

#include "app/Game.h"
#include "scenarios/Phases.h"
#include "shell/home/DefaultController.h"
#include "shell/popups/PopupManager.h"
#include "support/PastTheTutorials.h"
#include "support/Testing.h"

// A player past the tutorial games on the real home scene, in a portrait window, with nothing in front of it.

/// Closes the current popup and every queued one.
inline void DismissPopups()
{
    while (PopupManager::Instance()->CurrentPopupType() != PopupTypes::None) {
        PopupManager::Instance()->DismissPopup();
        RunSeconds(1);
    }
}

/// Starts the game on a new profile (or on `profile`), accepts the terms and waits for the home scene; true once
/// there.
inline bool StartAtHome(const QString& profile = TemporaryFolder())
{
    AcceptTermsWhenShown();
    PastTheTutorialGames();
    Game::Start(Options{.profile = profile}, {750, 1334});
    if (!RunUntil([] { return Default::Controller::getInstance() != nullptr; }, 60))
        return false;
    RunSeconds(2);
    DismissPopups();
    return true;
}
