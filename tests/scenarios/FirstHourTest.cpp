#include "app/Game.h"
#include "drive/Driver.h"
#include "drive/Road.h"
#include "economy/rewards/RewardManager.h"
#include "engine/core/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/guide/NpcGuideManager.h"
#include "shell/home/DefaultController.h"
#include "shell/popups/PopupManager.h"
#include "shell/tutorial/TutorialManager.h"
#include "support/Testing.h"

#include <QQuickItem>

// What a new player meets in the first hour, played from an empty profile by taps (drive/Road.h): the guide's hint
// bubbles are read whole at both portrait heights, the guided first game ends without a result screen to go back
// to, and what dust is for is shown once, when home first stands free after the guided chapter.

namespace {

using Stop = RoadStop;

void StartTheGame(int height)
{
    Game::Start(Options{.profile = Profile::Folder()}, {750, height});
}

/// Acts on the road until `seen` holds or `last` is reached; true when it held.
bool PlayUntil(Road& road, const std::function<bool()>& seen, Stop last = Stop::Done, int steps = 600)
{
    for (int step = 0; step < steps; ++step) {
        if (seen())
            return true;
        const std::optional<Stop> stop = road.Where();
        if (stop && *stop >= last)
            return seen();
        if (stop)
            road.Act(*stop);
        else
            road.driver().Wait(0.5);
    }
    return false;
}

/// The hint arrow's bubble, in the window's coordinates, while it stands.
QRectF HintBubble()
{
    const NpcGuideManager* guide = NpcGuideManager::getInstance();
    const QQuickItem* arrow = guide ? guide->HintArrow() : nullptr;
    const auto* bubble = arrow ? arrow->property("speechBubbleTransform").value<QQuickItem*>() : nullptr;
    if (!bubble || !bubble->isVisible() || arrow->opacity() < 1)
        return {};
    return bubble->mapRectToScene(QRectF(0, 0, bubble->width(), bubble->height()));
}

bool HintRunning(const QString& hint)
{
    return TutorialManager::getInstance() && TutorialManager::getInstance()->CurrentHandyHintRunning() == hint;
}

} // namespace

class FirstHourHint : public testing::TestWithParam<int> {};

// The practice match's pointer at the bonus meter at the top of the card has no room above it: its bubble goes
// below, whole in the window.
TEST_P(FirstHourHint, TheBonusMeterHintsBubbleLiesWholeInTheWindow)
{
    StartTheGame(GetParam());
    Road road(false);
    ASSERT_TRUE(PlayUntil(road, [] { return HintRunning("LettaroMeter"); }, Stop::LevelUp)) << road.Met();
    road.driver().Wait(1.5); // the bubble has come in and stands
    const QRectF bubble = HintBubble();
    ASSERT_FALSE(bubble.isEmpty());
    const QRectF window(0, 0, Stage::Width, Stage::Height());
    EXPECT_TRUE(window.contains(bubble)) << bubble.x() << "," << bubble.y() << " " << bubble.width() << "x"
                                         << bubble.height() << " in " << Stage::Width << "x" << Stage::Height();
    EXPECT_TRUE(road.driver().Look().contains("Tap here to learn about the Lettaro bonus."));
}

INSTANTIATE_TEST_SUITE_P(Heights, FirstHourHint, testing::Values(1334, 1692),
                         [](const testing::TestParamInfo<int>& info) { return "Height" + std::to_string(info.param); });

TEST(FirstHour, TheGuidedGameEndsInItsPopupWithNoSeeResultsButtonToALostResult)
{
    StartTheGame(1334);
    Road road(false);
    const auto completion = [] {
        const PopupManager* popups = PopupManager::Existing();
        return popups && popups->CurrentPopupType() == PopupTypes::TutorialComplete;
    };
    ASSERT_TRUE(PlayUntil(road, completion, Stop::BotGame)) << road.Met();
    // While the popup stands and after it closes the match screen offers no result screen, as there is none.
    for (int check = 0; check < 6 && Scenes::ActiveName() == "MatchMain"; ++check) {
        const QQuickItem* results = road.driver().Find("ResultsButton");
        EXPECT_FALSE(results && results->isVisible()) << "check " << check;
        if (check == 2)
            road.driver().CloseWhatCovers();
        road.driver().Wait(0.5);
    }
}

TEST(FirstHour, WhatDustIsForIsShownOnceHomeStandsFreeAfterTheGuidedChapter)
{
    StartTheGame(1334);
    Road road(false);
    // The starter dust comes at the first visit home, in the guided chapter, which leaves it unexplained.
    ASSERT_TRUE(PlayUntil(road, [] { return HintRunning("ShopDust"); })) << road.Met();
    EXPECT_TRUE(UserStateUtil::Data()->CompletedFirstChapterTutorial);
    EXPECT_EQ(Scenes::ActiveName(), "Default");
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::None);
    road.driver().Wait(1);
    EXPECT_TRUE(road.driver().Look().contains("This is your dust. Spend it on card stacks in the shop."));
    EXPECT_TRUE(Road::Blocking()) << "the hint holds the screen until it is tapped";
    if (!Shots().isEmpty())
        road.driver().Shot(Shots() + "/first-hour-dust.png");
    // Its steps (the counter, the shop tab, the card packs that dust buys) end with home free.
    ASSERT_TRUE(road.GoTo(Stop::Done, 120)) << road.Met() << "\n" << road.Screen().toStdString();
    EXPECT_FALSE(HintRunning("ShopDust"));

    // More dust, and home again, explain nothing again.
    RewardManager::Instance()->AwardVariousDirect({Global::EventReward(Global::EventCurrencies::CraftingDust, 5)},
                                                  "Test", "link", UserStateUtil::Data(), false);
    Default::Controller::OnReadyForPopups().Raise();
    RunSeconds(4);
    EXPECT_FALSE(TutorialManager::getInstance()->IsHandyHintRunning());
}
