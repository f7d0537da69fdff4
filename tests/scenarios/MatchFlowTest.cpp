#include "drive/Driver.h"
#include "drive/Road.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "game/rules/MatchModel.h"
#include "match/intro/IntroScreen.h"
#include "match/screens/card/ScoreCardCanvasScript.h"
#include "match/screens/frame/MainCanvasScript.h"
#include "match/screens/frame/TopCanvasScript.h"
#include "match/screens/overlays/CheerScript.h"
#include "match/screens/overlays/RoundIntroScript.h"
#include "match/screens/overlays/ThinkingBubble.h"
#include "match/screens/tiles/TileCanvasScript.h"
#include "scenarios/AtHome.h"
#include "social/chat/ChatController.h"
#include "support/Taps.h"

#include <functional>

// A bot match as a player sees it between two hands: the cheer for a good word, the opponent's turn, and the pause
// menu while the round's banner plays.

namespace {

using MatchModel = MatchMain::Model;

/// Whether `a` is drawn over `b`: below the first item they share, the branch with the higher z, or at the same z
/// the later sibling, is drawn over the other; a child is drawn over its parent unless its z is below 0.
bool DrawnOver(QQuickItem* a, QQuickItem* b)
{
    QList<QQuickItem*> pathA, pathB;
    for (QQuickItem* item = a; item; item = item->parentItem())
        pathA.prepend(item);
    for (QQuickItem* item = b; item; item = item->parentItem())
        pathB.prepend(item);
    int shared = 0;
    while (shared < pathA.size() && shared < pathB.size() && pathA[shared] == pathB[shared])
        ++shared;
    if (shared == 0 || shared == pathA.size())
        return false;
    if (shared == pathB.size())
        return pathA[shared]->z() >= 0;
    QQuickItem* branchA = pathA[shared];
    QQuickItem* branchB = pathB[shared];
    if (branchA->z() != branchB->z())
        return branchA->z() > branchB->z();
    const QList<QQuickItem*> siblings = pathA[shared - 1]->childItems();
    return siblings.indexOf(branchA) > siblings.indexOf(branchB);
}

double ShownOpacity(const QQuickItem* item)
{
    double opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->isVisible() ? item->opacity() : 0;
    return opacity;
}

/// Whether anything below `root` draws on the stage: an item with content, shown, not see-through, with some of it
/// on the stage.
bool DrawsOnTheStage(QQuickItem* root)
{
    const QRectF stage(0, 0, Stage::Root()->width(), Stage::Root()->height());
    bool draws = false;
    ForEachItem(root, [&](QQuickItem* item) {
        draws = draws || (item->flags().testFlag(QQuickItem::ItemHasContents) && ShownOpacity(item) > 0.01 &&
                          ScreenRect(item).intersects(stage));
    });
    return draws;
}

/// Home, then Play, up to our first hand of a bot match. The player is past the hints, whose pointers would stop
/// the play.
void StartABotMatch(Driver& driver)
{
    ASSERT_TRUE(StartAtHome(true, true));
    ASSERT_TRUE(driver.Tap("play"));
    ASSERT_TRUE(RunUntil(&Road::OurHandIsReady, 60)) << driver.Look().toStdString();
}

bool OverOrOurs()
{
    const MatchModel& model = MatchModel::getInstance();
    return Road::OurHandIsReady() || model.matchState == MatchModel::MatchState::complete;
}

/// Runs the game until the condition holds, each frame, closing what a round opens (a won chest's rewards) as a
/// player would; true once it holds.
bool RunOn(Driver& driver, const std::function<bool()>& condition, double seconds = 60)
{
    for (double spent = 0; spent < seconds; ++spent) {
        if (RunUntil(condition, 1))
            return true;
        driver.CloseWhatCovers();
    }
    return false;
}

} // namespace

TEST(MatchFlow, TheFirstRoundsBannerComesOnceTheMatchIntroHasLeft)
{
    ASSERT_TRUE(StartAtHome(true, true));
    Driver driver;
    ASSERT_TRUE(driver.Tap("play"));
    bool introSeen = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            introSeen = introSeen || FindBelow<IntroScreen>(Stage::At(Layer::Popups));
            const auto* top = MatchMain::TopCanvasScript::getInstance();
            return top && FindBelow<RoundIntroScript>(const_cast<MatchMain::TopCanvasScript*>(top));
        },
        60));
    ASSERT_TRUE(introSeen);
    for (IntroScreen* intro : FindAllBelow<IntroScreen>(Stage::At(Layer::Popups)))
        EXPECT_FALSE(DrawsOnTheStage(intro)) << "the match's intro still covers the round's banner";
    RunSeconds(0.3);
    Shot(driver, "match-flow-first-round-banner");
}

TEST(MatchFlow, TheCheerPopsUpWholeOverEverythingOnACardNoLongerDimmed)
{
    Driver driver;
    ASSERT_NO_FATAL_FAILURE(StartABotMatch(driver));
    auto* top = MatchMain::TopCanvasScript::getInstance();
    auto* card = MatchMain::ScoreCardCanvasScript::getInstance();
    QQuickItem* darkener = FindNamed(card, "MeterDarkener");
    ASSERT_TRUE(darkener);
    const QList<QQuickItem*> below = {card, MatchMain::TileCanvasScript::getInstance(),
                                      MatchMain::MainCanvasScript::getInstance()};

    // Words that fill their rows, so that the meter dims the card before each cheer.
    int cheers = 0;
    for (int round = 1; round <= 5; ++round) {
        int played = 0;
        if (!driver.Autoplay(1, played, true).isEmpty() || played == 0)
            break;
        bool dimmed = false;
        QPointer<CheerScript> cheer;
        ASSERT_TRUE(RunOn(driver, [&] {
            dimmed = dimmed || darkener->isVisible();
            for (CheerScript* each : FindAllBelow<CheerScript>(top))
                if (FindNamed(each, "CheerText"))
                    cheer = each;
            return cheer || OverOrOurs();
        }));
        if (!cheer || !dimmed)
            continue;
        RunFrames(1);
        ASSERT_TRUE(cheer);
        Shot(driver, QString("match-flow-cheer-%1").arg(cheers));
        EXPECT_GE(ShownOpacity(FindNamed(cheer, "CheerText")), 0.99) << "whole from its first frame";
        EXPECT_LT(ShownOpacity(darkener), 0.01) << "the meter's darkening is gone when the cheer comes";
        for (QQuickItem* layer : below)
            EXPECT_TRUE(DrawnOver(cheer, layer)) << layer->metaObject()->className();
        ++cheers;
        ASSERT_TRUE(RunOn(driver, &OverOrOurs));
    }
    EXPECT_GT(cheers, 0) << "no full row earned a cheer";
    EXPECT_TRUE(driver.IsSound());
}

TEST(MatchFlow, TheOpponentsTurnShowsTheyArePlayingAndTheirCardSaysWhoseItIs)
{
    Driver driver;
    ASSERT_NO_FATAL_FAILURE(StartABotMatch(driver));
    auto* card = MatchMain::ScoreCardCanvasScript::getInstance();
    auto* main = MatchMain::MainCanvasScript::getInstance();
    ThinkingBubble* bubble = FindBelow<ThinkingBubble>(main);
    ASSERT_TRUE(bubble);
    QQuickItem* movement = card->property("movementRootTransform").value<QQuickItem*>();
    ASSERT_TRUE(movement);

    // Rounds whose chest opened its rewards are passed over: the frames while they are closed go unseen.
    int seen = 0;
    for (int round = 1; round <= 4 && seen < 2; ++round) {
        int played = 0;
        ASSERT_EQ(driver.Autoplay(1, played), "");
        const QString caption = Translate("match_their_card", main->OpponentNameText());
        bool covered = false, theirCardCame = false;
        int frames = 0, waitFrames = 0, thinkingFrames = 0, theirCardFrames = 0, namedFrames = 0;
        ASSERT_TRUE(RunOn(driver, [&] {
            covered = covered || PopupManager::Instance()->HasPopup();
            // Come to rest in view.
            const bool theirCard = !card->isLeft() && movement->x() == -card->cardSpacing();
            theirCardCame = theirCardCame || theirCard;
            // From the moment our word flies, a quarter of a second on, until their card is in view.
            if (++frames > 15 && !theirCardCame) {
                ++waitFrames;
                thinkingFrames += bubble->isVisible() && ShownOpacity(bubble) > 0;
            }
            if (theirCard) {
                ++theirCardFrames;
                namedFrames += driver.Find(caption) != nullptr;
            }
            return OverOrOurs();
        }));
        if (covered)
            continue;
        ++seen;
        if (seen == 1)
            Shot(driver, "match-flow-next-hand");
        EXPECT_GT(waitFrames, 60) << "round " << round << ": our word's cheers and their turn take seconds";
        EXPECT_EQ(thinkingFrames, waitFrames) << "round " << round << ": all that while their bubble shows";
        EXPECT_GT(theirCardFrames, 0) << "round " << round;
        EXPECT_EQ(namedFrames, theirCardFrames) << "round " << round << ": their card says " << caption;
    }
    EXPECT_EQ(seen, 2);
    EXPECT_TRUE(driver.IsSound());
}

TEST(MatchFlow, ThePauseMenuStaysOverTheRoundBannerAndTheOverlaysAndTakesItsTaps)
{
    Driver driver;
    ASSERT_NO_FATAL_FAILURE(StartABotMatch(driver));
    auto* top = MatchMain::TopCanvasScript::getInstance();
    const MatchModel& model = MatchModel::getInstance();
    int played = 0;
    ASSERT_EQ(driver.Autoplay(1, played), "");

    // The board is free again while the opponent plays: the menu opens then, and the next round's banner comes.
    ASSERT_TRUE(RunOn(driver, [&] { return !model.IsItMyGo() && model.lockState == MatchModel::LockState::unlocked; }));
    ASSERT_TRUE(driver.Tap("MenuButton"));
    ASSERT_TRUE(top->SettingsMenuOpen());
    QPointer<RoundIntroScript> intro;
    ASSERT_TRUE(RunUntil(
        [&] {
            intro = FindBelow<RoundIntroScript>(top);
            return intro != nullptr;
        },
        30));
    RunSeconds(0.3);
    ASSERT_TRUE(intro);
    Shot(driver, "match-flow-menu-over-banner");
    QQuickItem* keepPlaying = FindNamed(top, "MenuClose");
    ASSERT_TRUE(keepPlaying);
    EXPECT_TRUE(DrawnOver(keepPlaying, intro));
    EXPECT_TRUE(DrawnOver(keepPlaying, ChatController::Instance())) << "the chat's button and bubbles stay under it";

    // Every overlay of the top layer comes under an open menu.
    const QList<std::pair<const char*, std::function<void()>>> overlays = {
        {"the skipped round", [top] { top->ShowSkippedRound(); }},
        {"out of time", [top] { top->ShowOutOfTime(); }},
        {"a cheer", [top] { top->ShowCheer(CheerType::Great, EventGameType::Standard); }},
        {"the bonus", [top] { top->ShowDicaroBonus(CheerType::Dicaro, EventGameType::Standard); }},
    };
    for (const auto& [name, show] : overlays) {
        const QList<QQuickItem*> before = top->childItems();
        show();
        for (QQuickItem* item : top->childItems())
            if (!before.contains(item))
                EXPECT_TRUE(DrawnOver(keepPlaying, item)) << name;
    }

    // A tap on the menu's button while the banner plays is the menu's.
    ASSERT_TRUE(intro);
    TapItem(driver, keepPlaying);
    RunFrames(2);
    EXPECT_FALSE(top->SettingsMenuOpen()) << "Keep playing closed the menu";
    EXPECT_TRUE(intro) << "and the tap did not end the banner under it";
    ASSERT_TRUE(RunUntil(&Road::OurHandIsReady, 30)) << "the round goes on";
    EXPECT_TRUE(driver.IsSound());
}
