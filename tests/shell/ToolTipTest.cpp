#include "shell/hints/ToolTip.h"
#include "drive/Driver.h"
#include "economy/progression/ProgressionManager.h"
#include "economy/widgets/IconRewardItem.h"
#include "engine/scene/Items.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "support/Testing.h"

using Global::EventCurrencies;
using Global::EventReward;

namespace {

ToolTip& OpenScene()
{
    Stage::Open(QSize(750, 1334));
    Scenes::Load("ToolTipTest");
    RunFrames(3);
    return *qobject_cast<ToolTip*>(FindNamed(Stage::Root(), "rewardTip"));
}

} // namespace

TEST(ToolTip, ATapShowsTheBubbleAndTheNextTapAnywhereHidesIt)
{
    ToolTip& tip = OpenScene();
    Driver driver;
    EXPECT_TRUE(tip.CanShowTooltip()); // the first level after the start gives tickets
    EXPECT_EQ(tip.Name(), "3 tickets");
    EXPECT_EQ(tip.Title(), "Level 2");

    ASSERT_TRUE(driver.Tap("rewardButton"));
    RunFrames(1);
    EXPECT_TRUE(tip.IsShowing());
    // Within the interactivity delay nothing changes it.
    tip.HideToolTip();
    EXPECT_TRUE(tip.IsShowing());
    RunSeconds(0.2);
    const QString shot = qEnvironmentVariable("LETTARO_TOOLTIP_SHOT");
    if (!shot.isEmpty())
        EXPECT_TRUE(driver.Shot(shot));
    ASSERT_TRUE(driver.TapAt(QPointF(100, 1200)));
    RunFrames(2);
    EXPECT_FALSE(tip.IsShowing());

    // A level-up moves the content on to the level after the new one.
    Economy::ProgressionManager::Instance()->LeveledUp.Raise(4);
    EXPECT_EQ(tip.Title(), "Level 6");
    EXPECT_EQ(tip.Name(), "3 tickets");
}

TEST(ToolTip, ALevelWithoutARewardTellsOfWhatItOpensOrCannotBeShown)
{
    ToolTip& tip = OpenScene();
    const auto levels = ToolTip::LevelRewards;
    ToolTip::LevelRewards = [](int level) {
        return level == 7 ? QList<EventReward>{{EventCurrencies::Gem, 10}} : QList<EventReward>();
    };
    // The icon is the reward's, or that of what the level opens.
    const auto* icon = FindBelow<Economy::IconRewardItem>(&tip);
    ASSERT_TRUE(icon);
    tip.RewardInit(7);
    EXPECT_EQ(tip.Name(), "10 gems");
    EXPECT_EQ(icon->Sprite(), "💎");

    // The daily challenge opens at level 5, the events at level 3 (both counted from 1 here).
    tip.RewardInit(4);
    EXPECT_EQ(tip.Name(), "Daily Challenge");
    EXPECT_EQ(icon->Sprite(), "ui/calendar");
    EXPECT_TRUE(tip.CanShowTooltip());
    tip.RewardInit(2);
    EXPECT_EQ(tip.Name(), "Events");
    EXPECT_EQ(icon->Sprite(), "🎪");

    // Nothing to tell: never shown.
    tip.RewardInit(5);
    EXPECT_FALSE(tip.CanShowTooltip());
    RunSeconds(0.2);
    tip.ShowToolTip();
    EXPECT_FALSE(tip.IsShowing());
    ToolTip::LevelRewards = levels;
}
