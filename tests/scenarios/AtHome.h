#pragma once

#include "app/Game.h"
#include "drive/Advanced.h"
#include "drive/Driver.h"
#include "economy/progression/LevelProgress.h"
#include "economy/rewards/RewardManager.h"
#include "engine/scene/Items.h"
#include "engine/scene/Scenes.h"
#include "match/scene/Controller.h"
#include "match/session/MatchController.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/Phases.h"
#include "shell/home/DefaultController.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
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

/// Starts the game on `profile`, accepts the terms and waits for the home scene; true once there. The flags are
/// those of PastTheTutorialGames.
inline bool StartAtHome(const QString& profile, bool firstChapterToo = false, bool hintsToo = false)
{
    AcceptTermsWhenShown();
    PastTheTutorialGames(firstChapterToo, hintsToo);
    Game::Start(Options{.profile = profile}, {750, 1334});
    if (!RunUntil([] { return Default::Controller::getInstance() != nullptr; }, 60))
        return false;
    RunSeconds(2);
    DismissPopups();
    return true;
}

/// The same on a new profile.
inline bool StartAtHome(bool firstChapterToo = false, bool hintsToo = false)
{
    return StartAtHome(TemporaryFolder(), firstChapterToo, hintsToo);
}

/// Home at a window of `size`, past the tutorials and their hints; with `advanced` the player has every level, so
/// that nothing is locked.
inline bool StartAtHomeIn(QSize size, bool advanced)
{
    AcceptTermsWhenShown();
    PastTheTutorialGames(true, true);
    Game::Start(Options{.profile = TemporaryFolder()}, size);
    if (!RunUntil([] { return Default::Controller::getInstance() != nullptr; }, 60))
        return false;
    RunSeconds(2);
    DismissPopups();
    if (advanced) {
        GrantAdvancedPlayer();
        for (int i = 0; i < 4; ++i) {
            RunSeconds(2);
            DismissPopups();
            SlidesScript::getInstance()->CloseAllSlides();
        }
        RunSeconds(2);
    }
    return true;
}

/// Leaves a result screen by its home button, which takes taps once its count has run, and waits at home until the
/// home screen's start is over, with nothing in front of it; true once there. A popup that the button brings (the
/// rate prompt) is closed, as a player would, and leads home.
inline bool HomeFromTheResultScreen(Driver& driver)
{
    for (int i = 0; i < 15 && Scenes::ActiveName() != "Default"; ++i) {
        if (PopupManager::Instance()->CurrentPopupType() != PopupTypes::None)
            driver.CloseWhatCovers();
        else
            driver.Tap("Home");
        (void)RunUntil([] { return Scenes::ActiveName() == "Default"; }, 2);
    }
    if (Scenes::ActiveName() != "Default")
        return false;
    RunSeconds(6);
    DismissPopups();
    return true;
}

/// On the events tab, scrolls until what the driver finds by `target` shows above the tab bar; true once it does.
inline bool ScrolledTo(Driver& driver, const QString& target)
{
    const auto inView = [&] {
        QQuickItem* found = driver.Find(target);
        return found && ScreenRect(found).bottom() < ScreenRect(driver.Find("EventsTab")).top();
    };
    for (int scroll = 0; scroll < 8 && !inView(); ++scroll) {
        driver.Drag({375, 1000}, {375, 700});
        RunSeconds(1);
    }
    return inView();
}

/// From home, starts a standard bot match as a player past the guided game and at level 3 at least would, and gives
/// the match's one backdrop once the match has come; null when it did not come or has more or fewer backdrops.
inline QQuickItem* TheBackdropOfABotMatch()
{
    const auto data = UserStateUtil::Data();
    data->CompletedGameTutorial = true;
    data->CurrentLevel = std::max(data->CurrentLevel, 3);
    MatchController::Instance()->StartDefaultOfflineBotMatch(StartLocation::HomeScreen, StartState::Random);
    if (!RunUntil([] { return Scenes::ActiveName() == "MatchMain" && MatchMain::Controller::getInstance(); }, 40))
        return nullptr;
    RunSeconds(2);
    const auto backdrops =
        MatchMain::Controller::getInstance()->property("backgroundImages").value<QList<QQuickItem*>>();
    return backdrops.size() == 1 ? backdrops[0] : nullptr;
}

/// What a match leaves for home, granted as home does when the match is over: the experience for the rest of this
/// level and `levels - 1` more.
inline void AMatchBringing(int levels)
{
    const auto data = UserStateUtil::Data();
    int experience = -data->CurrentExp;
    for (int level = data->CurrentLevel; level < data->CurrentLevel + levels; ++level)
        experience += Economy::LevelProgress::ExpToNextLevel(level);
    SaveDataManager::Instance()->SaveLastMatchRewards(
        QList<Global::EventReward>{{Global::EventCurrencies::XP, experience}});
    RewardManager::Instance()->AwardMatchRewards(0.5, true);
}
