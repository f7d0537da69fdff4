#include "economy/progression/LevelTreeSlide.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "scenarios/AtHome.h"

#include <QQuickWindow>

// The level tree opened by a tap scrolls to the next level to reach wherever the window last drew: its column places
// the rows made in a frame only when the window draws, which Qt times by the wall clock, so a machine that ran the
// frames faster or slower than the window's draws scrolled it elsewhere.

TEST(LevelTreeOpening, ScrollsToTheNextLevelHoweverSeldomTheWindowDrawsOfItself)
{
    // Qt's own wait between draws, far longer than the opening: frames that outrun the window as far as a fast
    // machine's may.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "60000");
    ASSERT_TRUE(StartAtHome());
    UserStateUtil::Data()->CurrentLevel = 14;
    RunSeconds(1);
    Driver driver;
    ASSERT_TRUE(driver.Tap("chapter"));
    const auto built = [] {
        return Economy::LevelTreeSlide::Instance() && Economy::LevelTreeSlide::Instance()->Built();
    };
    ASSERT_TRUE(RunUntil(built, 10));
    RunFrames(3);
    const Economy::LevelTreeSlide* tree = Economy::LevelTreeSlide::Instance();
    const double scrolled = tree->ScrollOffset();

    // Where the next level stands once the tree is laid out.
    Stage::Window()->grabWindow();
    const QQuickItem* column = tree->property("chapterItemsRoot").value<QQuickItem*>();
    const QQuickItem* next = nullptr;
    for (const auto& chapter : tree->ChapterUnlockItems())
        for (const auto* entry : chapter)
            if (entry->LevelIndex() == 15)
                next = entry;
    ASSERT_NE(next, nullptr);
    const double view = tree->property("scrollRect").value<QQuickItem*>()->height();
    EXPECT_GT(scrolled, 0) << "level 15 stands far above the bottom";
    EXPECT_NEAR(scrolled, column->y() + next->y() + next->height() / 2 - view / 2, 1);
}
