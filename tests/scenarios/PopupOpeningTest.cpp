#include "engine/core/Activity.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "scenarios/AtHome.h"

#include <optional>
#include <thread>

// A popup's opening is played by frames and the virtual clock alone: a frame that waits on a slow worker, as every
// frame does on a loaded machine, starts and moves its animation no earlier than one that did not wait.

namespace {

/// How far the hint popup's card has grown in each of the frames of its opening, by the scale its animation sets
/// (what is laid out from it waits on the window's own timer); a worker busy for a few milliseconds holds up each
/// frame when `slowWorkers`.
QList<double> Opening(bool slowWorkers)
{
    PopupManager::Instance()->ShowHintLettaroPopup();
    QList<double> path;
    for (int frame = 0; frame < 40; ++frame) {
        std::optional<Activity> busy;
        std::jthread worker;
        if (slowWorkers) {
            busy.emplace();
            worker = std::jthread([&busy] {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                busy.reset();
            });
        }
        RunFrames(1);
        double scale = -1;
        for (const QQuickItem* item = FindNamed(Stage::Root(), "LettaroTutorialNext"); item; item = item->parentItem())
            scale = (scale < 0 ? 1 : scale) * item->scale();
        path << scale;
    }
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::HintLettaro);
    DismissPopups();
    return path;
}

} // namespace

TEST(PopupOpening, PlaysFrameForFrameAlikeWhetherTheFramesWaitedOnWorkersOrNot)
{
    ASSERT_TRUE(StartAtHome());
    const QList<double> unhurried = Opening(false);
    ASSERT_NE(unhurried.first(), unhurried.last()) << "the card grows while the popup opens";
    const QList<double> held = Opening(true);
    ASSERT_EQ(held.size(), unhurried.size());
    // A frame's growth is about 0.03 early on; a frame that waited still lands a millisecond apart now and then.
    for (qsizetype frame = 0; frame < held.size(); ++frame)
        EXPECT_NEAR(held[frame], unhurried[frame], 0.004) << "frame " << frame;
}
