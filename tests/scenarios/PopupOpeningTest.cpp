#include "engine/core/Activity.h"
#include "engine/core/Clock.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "scenarios/AtHome.h"

#include <optional>
#include <thread>

// A popup's opening is played by frames and the virtual clock alone: a frame that waits on a slow worker, as every
// frame does on a loaded machine, starts and moves its animation no earlier than one that did not wait.

namespace {

/// QML's animations keep time in whole milliseconds, so the frames of a sixtieth of a second move them by 17, 16
/// and 17 in turn: an animation started a frame later in that turn stands up to a millisecond apart in some of its
/// frames. Openings compared start at the same point of it.
constexpr int FramesOfWholeMilliseconds = 3;

/// How far the hint popup's card has grown in each of the frames of its opening, by the scale its animation sets
/// (what is laid out from it waits on the window's own timer), opened in a frame whose number leaves `phase` over
/// whole turns of milliseconds; a worker busy for a few milliseconds holds up each frame when `slowWorkers`.
QList<double> Opening(bool slowWorkers, qint64 phase)
{
    while (Clock::FrameCount() % FramesOfWholeMilliseconds != phase)
        RunFrames(1);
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
    const qint64 phase = Clock::FrameCount() % FramesOfWholeMilliseconds;
    const QList<double> unhurried = Opening(false, phase);
    ASSERT_NE(unhurried.first(), unhurried.last()) << "the card grows while the popup opens";
    // A frame that waited on a worker stands exactly where one that did not does: a millisecond apart would show in
    // a frame's growth of about 0.03 early on.
    const QList<double> held = Opening(true, phase);
    ASSERT_EQ(held.size(), unhurried.size());
    for (qsizetype frame = 0; frame < held.size(); ++frame)
        EXPECT_EQ(held[frame], unhurried[frame]) << "frame " << frame;
}
