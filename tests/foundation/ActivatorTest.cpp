/*
 * Checks items that play a clip when they are shown or hidden and call back when it has finished.
 * The tests run short stretches of time and look just before and just after the moment something
 * is due, with some slack for the length of a frame. CustomActivate also accepts an item without
 * an activator, while Show and Hide are called on the activators directly. Most items here share
 * one block of clips, which animates an item by the id `root`, so their QML has to declare that
 * id.
 */
#include "WidgetTesting.h"
#include "engine/input/PointerArea.h"
#include "engine/scene/Items.h"
#include "foundation/ui/activators/AnimatedActivator.h"
#include "foundation/ui/activators/AnimationActivator.h"
#include "foundation/ui/activators/AnimationActivatorMulti.h"
#include "foundation/ui/activators/OwlAnimationActivator.h"
#include "foundation/ui/activators/SceneObjectExtensions.h"
#include "support/Testing.h"

using SceneObjectExtensions::CustomActivate;
using SceneObjectExtensions::IsActivated;

namespace {

// Clips of 0.2 s that fade the item in and out.
const QByteArray Clips = R"(
    Clip { name: "Show"; NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: 200 } }
    Clip { name: "Idle"; NumberAnimation { target: root; property: "scale"; to: 1.05; duration: 400 } }
    Clip { name: "Hide"; NumberAnimation { target: root; property: "opacity"; to: 0; duration: 200 } }
    PointerArea { anchors.fill: parent }
)";

} // namespace

// With no activator there is nothing to wait for: the callback runs before CustomActivate returns,
// and the delay of 2.0 has no effect.
TEST(Activators, AnItemWithoutOneIsSwitchedAndCalledBackAtOnce)
{
    auto* item = Make("Item {}");
    int calls = 0;
    CustomActivate(item, false, std::nullopt, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(item->isVisible());
    EXPECT_FALSE(IsActivated(item));
    CustomActivate(item, true, 2.0, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(IsActivated(item));
}

TEST(Activators, TheStateMachineOneShowsAfterItsDelayAndCallsBackWhenShowing)
{
    auto* activator = Make<AnimatedActivator>(
        "AnimatedActivator { id: root; width: 100; height: 100; visible: false\n" + Clips + "}");
    int calls = 0;
    CustomActivate(activator, true, 0.5, [&] { ++calls; });
    // The item becomes visible at once, while its show clip waits for the delay of 0.5 s.
    EXPECT_TRUE(activator->isVisible());
    EXPECT_FALSE(activator->FindClip("Show").IsPlaying());
    // The two steps end at 0.45 s and 0.55 s, on either side of the delay.
    RunSeconds(0.45);
    EXPECT_FALSE(activator->FindClip("Show").IsPlaying());
    EXPECT_EQ(calls, 0);
    RunSeconds(0.1);
    EXPECT_TRUE(activator->FindClip("Show").IsPlaying());
    EXPECT_TRUE(IsActivated(activator));
    // By now 0.85 s have passed, and the clip that began at 0.5 s ended at about 0.7 s.
    RunSeconds(0.3);
    EXPECT_EQ(activator->StateTag(), "Showing");
    EXPECT_EQ(calls, 1);

    CustomActivate(activator, false, std::nullopt, [&] { calls += 10; });
    // Input is switched off as soon as hiding starts, not when the clip ends.
    EXPECT_FALSE(FindBelow<PointerArea>(activator)->isEnabled());
    RunSeconds(0.4);
    // The hide adds 10 where the show added 1, so 11 means that each callback came exactly once.
    EXPECT_EQ(calls, 11);
    EXPECT_FALSE(activator->isVisible());
    EXPECT_FALSE(IsActivated(activator));
}

TEST(Activators, TheClipOnesPositiveDefaultDelayWinsOverTheGivenOne)
{
    const QByteArray qml = "AnimationActivator { id: root; width: 100; height: 100; animClipShow: \"Show\"; "
                           "animClipIdle: \"Idle\"; animClipHide: \"Hide\"; defaultDelay: %1\n" +
                           Clips + "}";
    // A default of 0.3 s replaces the 2.0 s passed to Show; a default of 0 does not count as set,
    // so the 2.0 s apply.
    for (const auto& [defaultDelay, showsAfter] : {std::pair{0.3, 0.3}, std::pair{0.0, 2.0}}) {
        // The template is copied because replace() changes the array it is called on.
        auto* activator = Make<AnimationActivator>(QByteArray(qml).replace("%1", QByteArray::number(defaultDelay)));
        int calls = 0;
        activator->Show(2.0, [&] { ++calls; });
        RunSeconds(showsAfter - 0.05);
        EXPECT_FALSE(activator->IsActive()) << defaultDelay;
        RunSeconds(0.1);
        EXPECT_TRUE(activator->IsActive()) << defaultDelay;
        RunSeconds(0.3);
        EXPECT_EQ(calls, 1) << defaultDelay;
        EXPECT_TRUE(activator->FindClip("Idle").IsPlaying()); // the idle clip follows the show clip
        Destroy(activator);
        RunFrames();
    }
}

TEST(Activators, HidingTwiceHidesOnceAndTheCollidersAreLeftAlone)
{
    auto* activator = Make<AnimationActivator>("AnimationActivator { id: root; width: 100; height: 100; "
                                               "animClipShow: \"Show\"; animClipHide: \"Hide\"\n" +
                                               Clips + "}");
    QStringList calls;
    activator->Hide([&] { calls.append("first"); });
    RunSeconds(0.1);
    // Comes 0.1 s into the 0.2 s clip. The hide under way carries on, and the second callback is
    // dropped rather than queued.
    activator->Hide([&] { calls.append("second"); });
    RunSeconds(0.4);
    EXPECT_EQ(calls, QStringList{"first"});
    EXPECT_FALSE(activator->isVisible());
    // Unlike AnimatedActivator, this one does not switch off input when it hides.
    EXPECT_TRUE(FindBelow<PointerArea>(activator)->isEnabled());

    // While hidden nothing happens and no one is called.
    activator->Show(std::nullopt, [&] { calls.append("hidden"); });
    RunSeconds(1);
    EXPECT_EQ(calls, QStringList{"first"});

    // A new show abandons a hide under way: its callback never comes.
    CustomActivate(activator, true);
    // CustomActivate brings the hidden item back, which Show by itself did not do. The half second
    // lets the show clip finish, so that the next hide starts from a fully shown item.
    RunSeconds(0.5);
    activator->Hide([&] { calls.append("abandoned"); });
    // Only a quarter of the 0.2 s hide clip has played when the new show takes over.
    RunSeconds(0.05);
    activator->Show(std::nullopt, [&] { calls.append("shown"); });
    RunSeconds(0.5);
    EXPECT_EQ(calls, (QStringList{"first", "shown"}));
}

TEST(Activators, WithoutAClipTheySwitchAtOnce)
{
    // No clip names are set, so both directions switch visibility and call back before they
    // return. Here Show does bring back a hidden item, unlike the case with a show clip.
    auto* activator = Make<AnimationActivator>("AnimationActivator { width: 10; height: 10 }");
    int calls = 0;
    activator->Hide([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(activator->isVisible());
    activator->Show(std::nullopt, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(activator->isVisible());
}

TEST(Activators, PartsCallBackOnceAllHaveFinished)
{
    const QByteArray parts = R"(
        Item { id: a; Clip { name: "In"; PauseAnimation { duration: 200 } } Clip { name: "Out"; PauseAnimation { duration: 100 } } }
        Item { id: b; Clip { name: "In"; PauseAnimation { duration: 200 } } Clip { name: "Out"; PauseAnimation { duration: 300 } } }
    )";
    // The first part plays from 0 to 0.2 s and the second from 0.5 to 0.7 s, so the checks at 0.6
    // s and 0.8 s stand on either side of the last end.
    auto* multi = Make<AnimationActivatorMulti>(
        "AnimationActivatorMulti { animation: [a, b]; animClipsShow: [\"In\", \"In\"]; animClipsHide: [\"Out\", "
        "\"Out\"]; defaultDelay: [0, 0.5]\n" +
        parts + "}");
    int calls = 0;
    multi->Show(std::nullopt, [&] { ++calls; });
    RunSeconds(0.6);
    EXPECT_EQ(calls, 0); // the second part started at 0.5 s
    RunSeconds(0.2);
    EXPECT_EQ(calls, 1);
    // The hide clips last 0.1 s and 0.3 s, and the callback waits for the longer one. It has come
    // by 0.4 s, so the 0.5 s default delay of the second part does not hold back hiding.
    multi->Hide([&] { calls += 10; });
    RunSeconds(0.2);
    EXPECT_EQ(calls, 1);
    RunSeconds(0.2);
    EXPECT_EQ(calls, 11);
    EXPECT_FALSE(multi->isVisible());

    // The same QML text gives this activator its own two parts. They start at 0.1 s and 0.4 s, so
    // the second ends at 0.6 s, between the checks at 0.55 s and 0.65 s.
    auto* owl = Make<OwlAnimationActivator>(
        "OwlAnimationActivator { animation: [a, b]; animClipsShow: [\"In\", \"In\"]; animClipsHide: [\"Out\", "
        "\"Out\"]; crossfadeTime: 0.3\n" +
        parts + "}");
    calls = 0;
    owl->Show(0.1, [&] { ++calls; });
    RunSeconds(0.55);
    EXPECT_EQ(calls, 0); // the second part starts 0.3 s after the first, which waited 0.1 s
    RunSeconds(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(owl->IsActive());
}

TEST(Activators, AnEnabledSpeedRangeSpeedsTheClips)
{
    // An equal minimum and maximum takes the chance out of the random speed, which makes the
    // timing predictable.
    auto* activator = Make<AnimationActivator>("AnimationActivator { id: root; width: 100; height: 100; "
                                               "animClipShow: \"Show\"; randomAnimSpeed { enabled: true; min: 2; "
                                               "max: 2 }\n" +
                                               Clips + "}");
    int calls = 0;
    activator->Show(std::nullopt, [&] { ++calls; });
    RunSeconds(0.15);
    EXPECT_EQ(calls, 1); // the 0.2 s clip took 0.1 s
    // Takes effect with the next show: the clip needs its full 0.2 s again, so it is unfinished at
    // 0.15 s and done by 0.25 s.
    activator->m_randomAnimSpeed.Enabled = false;
    activator->Show(std::nullopt, [&] { ++calls; });
    RunSeconds(0.15);
    EXPECT_EQ(calls, 1);
    RunSeconds(0.1);
    EXPECT_EQ(calls, 2);
}

TEST(Activators, WhileWaitingToShowTheItemHoldsTheFirstFrame)
{
    auto* activator = Make<AnimationActivator>("AnimationActivator { id: root; width: 100; height: 100; "
                                               "animClipShow: \"Show\"; defaultDelay: 0.5\n" +
                                               Clips + "}");
    activator->Show();
    RunSeconds(0.3);
    // The clip has not started at 0.3 s, yet its starting opacity already applies. Otherwise the
    // item would stand there fully visible and then jump to 0 when the clip begins.
    EXPECT_DOUBLE_EQ(activator->opacity(), 0);
    RunSeconds(0.5);
    // At 0.8 s both the 0.5 s delay and the 0.2 s clip are over.
    EXPECT_DOUBLE_EQ(activator->opacity(), 1);
}
