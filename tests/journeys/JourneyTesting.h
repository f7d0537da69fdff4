#pragma once

#include "app/Game.h"
#include "drive/Driver.h"
#include "economy/EconomyGameTesting.h"
#include "economy/ads/AdManager.h"
#include "economy/money/MoneyManager.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "events/journeys/JourneyNode.h"
#include "events/journeys/JourneyRound.h"
#include "events/journeys/JourneysEventSlide.h"
#include "events/journeys/JourneysIntroScreen.h"
#include "events/runtime/EventController.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "match/session/MatchController.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/Phases.h"
#include "shell/home/DefaultController.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "support/PastTheTutorials.h"
#include "support/Taps.h"
#include "support/Testing.h"

// The journey map in the real game against its built-in server, on the virtual clock. A finished round is set in
// the player's record as the match's result screen writes it.

/// A player past both tutorials at home, with the wallets read.
inline void StartAtHome(const QString& profile = TemporaryFolder(), QSize size = {750, 1334})
{
    AcceptTermsWhenShown();
    PastTheTutorialGames(true);
    Game::Start(Options{.profile = profile}, size);
    Require(RunUntil([] { return UserStateUtil::AreUserStatesMergedAndValidated(); }, 60), "No user states");
    const auto data = UserStateUtil::Data();
    data->CompletedFirstChapterTutorial = true;
    data->CompletedGameTutorial = true;
    Require(RunUntil([] { return MoneyManager::Instance()->CoinWalletData()->IsSet(); }, 30), "No wallets");
    Require(
        RunUntil(
            [] { return Default::Controller::getInstance() && Default::Controller::getInstance()->IsReadyForPopups(); },
            60),
        "Never at home");
    RunSeconds(8); // the home scene's first block and its flights
    PopupManager::Instance()->DismissAllPopups();
}

/// The live journey of that name.
inline std::shared_ptr<JourneysEventConfiguration> LiveJourney(const QString& name)
{
    for (const auto& event : EventController::Instance()->AllEvents())
        if (auto journey = std::dynamic_pointer_cast<JourneysEventConfiguration>(event);
            journey && journey->EventName == name)
            return journey;
    return nullptr;
}

/// What the result screen writes after a journey round: the round played, won or lost, when it ended, and the
/// current round moved on after a win.
inline void FinishRound(const JourneysEventConfiguration& journey, bool won, QList<int> scores = {})
{
    const auto data = UserStateUtil::Data();
    const QString id = journey.EventID();
    const int round = data->EventCompletionAmounts.value(id, 0);
    data->EventRoundsPlayed[id].append(round);
    data->EventRoundCompletion[id] = won;
    data->EventCompletionTimes[id] = ServerTimeUtil::GetServerTime();
    if (won) {
        data->EventCompletionAmounts[id] = round + 1;
        if (scores.size() == 2)
            data->EventRoundScores[id][round] = scores;
    }
    UserStateUtil::WriteToDiskAndServer(data);
}

/// Opens the journey's map as its event card does, and gives it once it has slid in.
inline JourneysEventSlide* OpenMap(const std::shared_ptr<JourneysEventConfiguration>& journey)
{
    Default::Controller::getInstance()->ShowEvent("Test", true, false, journey, journey->EventID());
    JourneysEventSlide* slide = nullptr;
    Require(RunUntil(
                [&] {
                    slide = qobject_cast<JourneysEventSlide*>(SlidesScript::getInstance()->CurrentScreen());
                    return slide != nullptr;
                },
                10),
            "The map never opened");
    return slide;
}

/// Puts the player at `current` with every round below it won and shown.
inline void SetProgress(const JourneysEventConfiguration& journey, int current)
{
    const auto data = UserStateUtil::Data();
    const QString id = journey.EventID();
    data->EventCompletionAmounts[id] = current;
    QList<int> rounds;
    for (int round = 0; round < current; ++round)
        rounds.append(round);
    data->EventRoundRewarded[id] = rounds;
    data->EventRoundsPlayed[id] = rounds;
    data->EventRoundCompletion[id] = true;
    data->EventCompletionTimes[id] = ServerTimeUtil::GetServerTime().AddDays(-1);
    // A player this far has had the explanations.
    data->JourneysSeenTooltip = {"CheckpointIntro", "ScoreTarget", "Bot", "Instant", "Classic"};
    UserStateUtil::WriteToDiskAndServer(data);
}

/// Where the avatar stands, in the map's coordinates.
inline QPointF AvatarCentre(JourneysEventSlide* slide)
{
    QQuickItem* avatar = slide->MyAvatar();
    return avatar->mapToScene(QPointF(avatar->width() / 2, avatar->height() / 2));
}

/// The avatar spot of the node of `round`, in the same coordinates.
inline QPointF NodeSpot(JourneysEventSlide* slide, int round)
{
    return slide->SegmentOfRound(round)->GetActiveNode()->GetAvatarPosition(nullptr);
}

inline void CloseMap()
{
    SlidesScript::getInstance()->CloseAllSlides();
    Require(RunUntil([] { return SlidesScript::getInstance()->isEmpty(); }, 10), "The map never closed");
}
