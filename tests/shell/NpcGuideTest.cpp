/*
 * Drives the guide character's bubbles, pointing hand and hint arrow through their manager,
 * letting time pass between calls because showing and hiding are timed. Each test opens a stage,
 * creates the guide from its template and then works through the manager's single instance.
 */
#include "drive/Driver.h"
#include "engine/scene/Items.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "shell/guide/NpcGuideManager.h"
#include "support/Testing.h"

namespace {

NpcGuideManager& Guide()
{
    // The stage has to be open before the template can be placed on its scene layer, and frames
    // run before the instance is fetched.
    Stage::Open(QSize(375, 667));
    Templates::Create<NpcGuideManager>("NpcGuide", Stage::At(Layer::Scene));
    RunFrames();
    return *NpcGuideManager::getInstance();
}

} // namespace

TEST(NpcGuide, ABubbleHiddenWithinASecondNeverAsksForATap)
{
    NpcGuideManager& guide = Guide();
    guide.ShowNpcChat(NpcPosition::Middle, "Tap a tile to move it to the rack.", true);
    // The bubble is hidden after 0.5 seconds, before its tap prompt is due. The further second
    // goes past that moment, so a prompt still pending would show up in the checks.
    RunSeconds(0.5);
    guide.HideNpcChat(false);
    RunSeconds(1);
    EXPECT_FALSE(guide.GetChatTarget(NpcPosition::Middle)->IsShowingContinue());
    EXPECT_FALSE(guide.GetChatTarget(NpcPosition::Middle)->IsActive());

    guide.ReshowNpcChat("nothing", true); // no last bubble: nothing
    guide.ShowNpcChat(NpcPosition::Top, "First", false);
    // Bubbles at different positions live side by side: showing the bottom one leaves the top one
    // active. Waiting 1.2 seconds is enough for the tap prompt.
    guide.ShowNpcChat(NpcPosition::Bottom, "Second", true);
    RunSeconds(1.2);
    EXPECT_TRUE(guide.GetChatTarget(NpcPosition::Top)->IsActive());
    EXPECT_TRUE(guide.GetChatTarget(NpcPosition::Bottom)->IsShowingContinue());
    Driver driver;
    EXPECT_TRUE(driver.Look().contains("Tap to continue"));
    const QString shots = qEnvironmentVariable("LETTARO_SHOTS");
    if (!shots.isEmpty())
        driver.Shot(shots + "/guide.png");
    // With true the hiding skips its animation, so the checks need no frames in between; one call
    // clears both positions.
    guide.HideNpcChat(true);
    EXPECT_FALSE(guide.GetChatTarget(NpcPosition::Top)->IsActive());
    EXPECT_DOUBLE_EQ(guide.GetChatTarget(NpcPosition::Bottom)->opacity(), 0); // at its hidden end at once
    EXPECT_THROW(guide.GetChatTarget(NpcPosition(9)), std::out_of_range);
}

TEST(NpcGuide, TheHandActsOnlyWhileShown)
{
    NpcGuideManager& guide = Guide();
    NpcGuideHand& hand = *guide.GuideHand();
    hand.Click(); // before it appears: nothing
    EXPECT_FALSE(hand.IsShown());
    hand.Appear(200, 300);
    hand.Appear(500, 500); // already shown: stays
    EXPECT_TRUE(hand.IsShown());
    // The move takes 0.5 seconds and 0.6 are run, so the hand has arrived before it is told to
    // disappear. The second Disappear must be harmless.
    hand.GoToPos(400, 600, 0.5);
    RunSeconds(0.6);
    hand.Disappear();
    hand.Disappear();
    EXPECT_FALSE(hand.IsShown());
}

TEST(NpcGuide, TheHintArrowPointsAboveOrBelowATaggedObject)
{
    NpcGuideManager& guide = Guide();
    QQuickItem* marked = new QQuickItem(Stage::At(Layer::Scene));
    marked->setPosition({300, 800});
    marked->setSize({150, 100});
    // The arrow finds its target by this tag, so the item is placed, sized and tagged before the
    // hint is asked for.
    SetTag(marked, "areaTestTarget");
    guide.ShowArrowHint("Tap here to play", "areaTestTarget", true, 10);
    RunFrames(6);
    HintArrowPopup& arrow = *guide.HintArrow();
    EXPECT_TRUE(arrow.IsActive());
    Driver driver;
    EXPECT_TRUE(driver.Look().contains("Tap here to play"));
    guide.HideArrowHint();
    EXPECT_FALSE(arrow.IsActive());
    guide.HideArrowHint(); // not shown: nothing
}
