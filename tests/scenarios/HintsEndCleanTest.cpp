#include "engine/core/Texts.h"
#include "engine/scene/Stage.h"
#include "scenarios/AtHome.h"
#include "shell/blockers/ScreenBlockerManager.h"
#include "shell/guide/NpcChatItem.h"
#include "shell/guide/NpcGuideManager.h"
#include "shell/slides/SlidesScript.h"
#include "shell/tutorial/TutorialManager.h"

#include <QQuickItem>

// Whatever ends a hint, a tap meant for something else, a target that is not on the screen or a change of scene,
// takes its dim, blockers, frame and words down with it: nothing of it stays over the game.

namespace {

/// What of a hint still covers the screen, by name; empty when nothing does.
QStringList LeftOver()
{
    QStringList left;
    if (const ScreenBlockerManager* blockers = ScreenBlockerManager::getInstance()) {
        if (blockers->IsBlocking())
            left << "blocker";
        if (blockers->IsDimming())
            left << "dim";
        if (blockers->IsHighlighting())
            left << "spotlight";
    }
    if (const NpcGuideManager* guide = NpcGuideManager::getInstance()) {
        const QQuickItem* arrow = guide->HintArrow();
        if (arrow && arrow->isVisible() && arrow->opacity() > 0)
            left << "arrow";
        for (NpcPosition position : {NpcPosition::Top, NpcPosition::MiddleTop, NpcPosition::Middle,
                                     NpcPosition::MiddleBottom, NpcPosition::Bottom}) {
            const NpcChatItem* chat = guide->GetChatTarget(position);
            if (chat && chat->isVisible() && chat->opacity() > 0)
                left << "chat";
        }
    }
    if (TutorialManager::getInstance()->IsHandyHintRunning())
        left << "hint " + TutorialManager::getInstance()->CurrentHandyHintRunning();
    return left;
}

/// Taps the middle of the home screen, away from every hint's target, until the hint has gone.
void TapElsewhereUntilTheHintEnds(Driver& driver)
{
    const QPointF middle(Stage::Width / 2.0, Stage::Height() * 0.45);
    for (int tap = 0; tap < 12 && TutorialManager::getInstance()->IsHandyHintRunning(); ++tap) {
        RunSeconds(1);
        driver.TapAt(middle);
    }
    RunSeconds(1.5);
}

// The hints that point, talk or frame; the six popup hints end with their popup.
const QStringList ScreenHints = {"ShopDust",           "ClaimRewards",
                                 "ClaimEventRewards",  "ShopGems",
                                 "EditProfile",        "UnlockedTiles",
                                 "FullSwaps",          "MoreGames",
                                 "LeaderboardTickets", "FirstTileUnlock",
                                 "FirstCardPack",      "ViewStats",
                                 "RivalriesProfile",   "RivalriesProfileContinued",
                                 "LettaroMeter",       "NewResult"};

} // namespace

TEST(HintsEndClean, EveryHintDismissedByTapsElsewhereLeavesNothingOverHome)
{
    ASSERT_TRUE(StartAtHome(true, true));
    Driver driver;
    RunSeconds(3);
    ASSERT_TRUE(LeftOver().isEmpty()) << LeftOver().join(", ").toStdString();
    for (const QString& hint : ScreenHints) {
        SCOPED_TRACE(hint.toStdString());
        TutorialManager::getInstance()->DisplayHint(hint);
        RunSeconds(1);
        TapElsewhereUntilTheHintEnds(driver);
        EXPECT_EQ(LeftOver(), QStringList()) << LeftOver().join(", ").toStdString();
        EXPECT_EQ(Scenes::ActiveName(), "Default");
        // Whatever a tap went on to open is closed, so that the next hint starts on home.
        DismissPopups();
        while (!SlidesScript::getInstance()->isEmpty()) {
            driver.Back();
            RunSeconds(1);
        }
    }
}

// The dust hint's steps taken as it asks: the counter, then the shop tab, which says what to do there, and whatever
// the shop's step holds. Home and the shop are free of it after.
TEST(HintsEndClean, TheDustHintTakenStepByStepSaysWhatTheShopIsForAndEndsClean)
{
    ASSERT_TRUE(StartAtHome(true, true));
    Driver driver;
    RunSeconds(3);
    TutorialManager::getInstance()->DisplayHint("ShopDust");
    RunSeconds(1.5);
    driver.TapAt(QPointF(Stage::Width / 2.0, Stage::Height() * 0.45));
    RunSeconds(2);
    EXPECT_TRUE(driver.Look().contains(Translate("hint_shop_dust").toUtf8())) << driver.Look().toStdString();
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/dust-hint-shop-step.png");
    ASSERT_TRUE(driver.Tap("ShopTab"));
    for (int tap = 0; tap < 6 && TutorialManager::getInstance()->IsHandyHintRunning(); ++tap) {
        RunSeconds(1);
        driver.TapAt(QPointF(Stage::Width / 2.0, Stage::Height() * 0.45));
    }
    RunSeconds(1.5);
    EXPECT_EQ(LeftOver(), QStringList()) << LeftOver().join(", ").toStdString();
}

// A hint that is up as the scene changes goes with the scene.
TEST(HintsEndClean, AHintUpAsAMatchStartsLeavesNothingOverTheMatch)
{
    ASSERT_TRUE(StartAtHome(true, true));
    RunSeconds(3);
    TutorialManager::getInstance()->DisplayHint("ClaimRewards");
    RunSeconds(0.6);
    const auto data = UserStateUtil::Data();
    data->CurrentLevel = std::max(data->CurrentLevel, 3);
    MatchController::Instance()->StartDefaultOfflineBotMatch(StartLocation::HomeScreen, StartState::Random);
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "MatchMain"; }, 40));
    RunSeconds(2);
    EXPECT_EQ(LeftOver(), QStringList()) << LeftOver().join(", ").toStdString();
}
