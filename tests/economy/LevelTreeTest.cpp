/*
 * Runs the level tree, the level lock and the feature-unlocked popup on a test stage and reads
 * back what they show. A test that depends on the player's progress sets it through the fixture
 * before making the item, because the item takes its first look from it; tree tests also fill the
 * progression manager's shared tables first. Building, scrolling and animations move on while the
 * test runs frames or seconds, so checks on them follow such a run. Levels and chapters count from
 * 0 in the code and from 1 in the texts on screen.
 */
#include "LevelsTesting.h"
#include "economy/progression/LevelFeatureUnlockedPopup.h"
#include "economy/progression/LevelLockItem.h"
#include "economy/progression/LevelTreeSlide.h"
#include "engine/scene/Templates.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "game/modes/records/SoloEventConfiguration.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "shell/popups/PopupManager.h"

using namespace LevelsTesting;

namespace {

/// Ten chapters of three levels; the last level pays nothing.
void UseTenChapters()
{
    // The starts are 0, 3, 6 and so on up to 27, so the chapter index of a level is its index
    // divided by three.
    QList<int> starts;
    for (int chapter = 0; chapter < 10; ++chapter)
        starts.append(chapter * 3);
    UseLevels(QList<int>(30, 100), starts);
    // Level index 29 would otherwise pay 30 gems. The test of the last chapter needs it without a
    // reward, so that its entry shows the new chapter instead.
    ProgressionManager::Instance()->LevelTable()->ProgressionLevels.last().Rewards.clear();
}

// The entries are made over several frames, so a caller reading the lists straight after creation
// would find them incomplete. Hence the wait of at most 2 seconds for the slide to be built. Set
// the tables and the player's level before calling this.
LevelTreeSlide* OpenTree()
{
    auto* slide = Templates::Create<LevelTreeSlide>("LevelTreeSlide", Stage::At(Layer::Scene));
    slide->setSize({Stage::Width, Stage::Height()});
    EXPECT_TRUE(RunUntil([slide] { return slide->Built(); }, 2));
    // The frame that completes the build still leaves the tree transparent; a few more let it
    // appear.
    RunFrames(3);
    return slide;
}

} // namespace

TEST(LevelTree, ShowsTheReachedChaptersTwoMysteriesAndTheComingSoonOnTop)
{
    UseTenChapters();
    LevelsFixture fixture;
    // Level index 7 lies in chapter index 2 (levels 6 to 8). Three chapters are therefore reached,
    // and two mysteries above them make the five expected below.
    fixture.SetLevel(7, 40, 7);
    LevelTreeSlide* tree = OpenTree();
    Driver driver;
    ASSERT_EQ(tree->ChapterTitleItems().size(), 5);
    EXPECT_EQ(tree->ChapterBackgroundItems().size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(tree->ChapterTitleItems()[i]->IsHidden(), i >= 3) << i;
        EXPECT_EQ(tree->ChapterBackgroundItems()[i]->IsHidden(), i >= 3) << i;
    }
    EXPECT_EQ(tree->ChapterTitleItems()[2]->Title(), "Chapter 3");
    QQuickItem* column = tree->property("chapterItemsRoot").value<QQuickItem*>();
    EXPECT_EQ(column->childItems().first(), tree->ComingSoon());
    EXPECT_EQ(column->childItems().last(), tree->ChapterTitleItems().first()); // the first chapter at the bottom

    const auto& third = tree->ChapterUnlockItems()[2]; // levels 7, 8 and 9 to reach
    EXPECT_EQ(third[0]->LevelIndex(), 7);
    EXPECT_DOUBLE_EQ(third[0]->Fill(), 1);
    EXPECT_EQ(third[0]->ActiveBranch()->State(), BranchState::Unlocked);
    // The player has 40 of the 100 experience that level index 7 needs, so the entry for reaching
    // index 8 is 40 / 100 = 0.4 full and the one after it is empty.
    EXPECT_DOUBLE_EQ(third[1]->Fill(), 0.4);
    EXPECT_EQ(third[1]->ActiveBranch()->State(), BranchState::Locked);
    EXPECT_DOUBLE_EQ(third[2]->Fill(), 0);
    EXPECT_EQ(third[0]->ActiveBranch()->property("pointsLeft").toBool(), true); // odd levels branch left
    EXPECT_EQ(third[1]->ActiveBranch()->property("pointsLeft").toBool(), false);
    // An entry shows what passing the level before it pays: reaching index 8 means passing index
    // 7, which pays 7 + 1 = 8 gems.
    EXPECT_EQ(third[1]->ActiveBranch()->RewardText(), "8 Gems");
    for (const auto* entry : tree->ChapterUnlockItems()[4])
        EXPECT_EQ(entry->ActiveBranch()->State(), BranchState::Hidden);

    // It opens on the next level to reach, and never scrolls above the top.
    const QQuickItem* next = third[1];
    // The entry's y counts from the top of the column, so the column's own y is added to get its
    // place in the scrolled content. Half the entry's height gives its centre, and half the tree's
    // height brings that centre to the middle of the view.
    EXPECT_NEAR(tree->ScrollOffset(), column->y() + next->y() + next->height() / 2 - tree->height() / 2, 1);
    tree->ScrollToLevel(7, 0, QEasingCurve::Linear);
    RunFrames(2);
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/level-tree.png");
    // With ten chapters, index 99 is also past the end of the list, and the scroll still has to
    // stop at 0.
    tree->ScrollToChapter(99, 1, 0, QEasingCurve::Linear); // its bottom at the bottom would be above the top
    EXPECT_EQ(tree->ScrollOffset(), 0);
    RunFrames(2);
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/level-tree-top.png");
    EXPECT_TRUE(driver.Tap("level_tree_more_chapters"));
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::GenericMessage);
}

// Makes the slide without OpenTree, because that helper runs past the frames this test has to look
// at one by one.
TEST(LevelTree, OpenedByATapItIsMadeTwoItemsAFrameAndShowsOnceItStands)
{
    UseTenChapters();
    LevelsFixture fixture;
    fixture.SetLevel(7, 40, 7);
    auto* tree = Templates::Create<LevelTreeSlide>("LevelTreeSlide", Stage::At(Layer::Scene));
    tree->setSize({Stage::Width, Stage::Height()});
    QQuickItem* items = tree->property("chapterItemsRoot").value<QQuickItem*>();
    QQuickItem* backgrounds = tree->property("chapterBackgroundsRoot").value<QQuickItem*>();
    QQuickItem* scroll = FindNamed(tree, "level_tree_scroll");
    ASSERT_TRUE(items && backgrounds && scroll);
    const auto made = [&] { return items->childItems().size() + backgrounds->childItems().size(); };
    // An entry costs a few milliseconds: two a frame leave a busy frame room. The tree shows whole or not at all.
    QList<qsizetype> counts{made()};
    // The cap of 200 frames ends the loop if the build never finishes; the assertion after it then
    // reports that. The opacity is checked in the finishing frame too, so the tree may only appear
    // after it.
    for (int frames = 0; !tree->Built() && frames < 200; ++frames) {
        RunFrames(1);
        counts.append(made());
        EXPECT_EQ(scroll->opacity(), 0) << frames;
    }
    ASSERT_TRUE(tree->Built());
    // With only a handful of items, the limit of two a frame would hold without proving anything.
    EXPECT_GT(counts.last(), 20) << "the fixture shows the share";
    // The first count was taken before any frame ran, so the first difference covers the first
    // frame as well.
    for (qsizetype frame = 1; frame < counts.size(); ++frame)
        EXPECT_LE(counts[frame] - counts[frame - 1], 2) << frame;
    RunFrames(2);
    EXPECT_EQ(scroll->opacity(), 1);
}

TEST(LevelTree, NewChaptersFromTheSettingsWhileTheTreeIsBuiltLeaveItWhole)
{
    UseTenChapters();
    LevelsFixture fixture;
    fixture.SetLevel(7, 40, 7);
    auto* tree = Templates::Create<LevelTreeSlide>("LevelTreeSlide", Stage::At(Layer::Scene));
    tree->setSize({Stage::Width, Stage::Height()});
    // Each frame the settings answer again, with chapters of their own: the list the tree was reading goes.
    auto& chapters = ProgressionManager::Instance()->ChapterTable()->ProgressionChapters;
    int frames = 0;
    for (; !tree->Built() && frames < 1200; ++frames) {
        // The chapters are copied into new objects with equal values. The tree must therefore end
        // up with the same five chapters, while any plain pointer it kept into the old list would
        // no longer be valid.
        QList<std::shared_ptr<ProgressionChapter>> fresh;
        for (const auto& chapter : std::as_const(chapters))
            fresh.append(std::make_shared<ProgressionChapter>(*chapter));
        chapters = fresh;
        RunFrames(1);
    }
    ASSERT_TRUE(tree->Built());
    // A build that ended within two frames would hardly have met a changed list, so the test asks
    // for more.
    EXPECT_GT(frames, 2);
    EXPECT_EQ(tree->ChapterTitleItems().size(), 5);
    EXPECT_EQ(tree->ChapterBackgroundItems().size(), 5);
}

TEST(LevelTree, TheLastChapterHasNoMysteriesAndEndsWithANewChapter)
{
    UseTenChapters();
    LevelsFixture fixture;
    // Level index 28 lies in the tenth and last chapter, so no chapter is left to show as a
    // mystery.
    fixture.SetLevel(28, 0, 28);
    LevelTreeSlide* tree = OpenTree();
    EXPECT_EQ(tree->ChapterTitleItems().size(), 10);
    EXPECT_TRUE(tree->ComingSoon());
    const auto* last = tree->ChapterUnlockItems().last().last();
    // The last entry stands for index 30, one past the last level (29): it is reached by passing
    // that level, whose rewards were cleared.
    EXPECT_EQ(last->LevelIndex(), 30);
    EXPECT_EQ(last->ActiveBranch()->RewardIcon(), BranchReward::NewChapter);
    EXPECT_EQ(last->ActiveBranch()->RewardText(), "New Chapter");
}

TEST(LevelTree, TheFirstChapterRevealSkipsItsFirstEntryAndIsRemembered)
{
    UseTenChapters();
    LevelsFixture fixture;
    fixture.SetLevel(0, 0, 0);
    LevelTreeSlide* tree = OpenTree();
    Driver driver;
    // The player is at the very start, so the reveal runs on chapter index 0. Its first entry
    // shows its reward from the beginning, while the next one stays hidden until the sequence gets
    // to it.
    tree->StartChapterRevealAnimation(0, true);
    RunFrames(4);
    EXPECT_TRUE(tree->RevealSequencePlaying());
    const auto& entries = tree->ChapterUnlockItems()[0];
    EXPECT_EQ(entries[0]->ActiveBranch()->State(), BranchState::Locked);
    EXPECT_EQ(entries[1]->ActiveBranch()->State(), BranchState::Hidden);
    // The close button is scaled to nothing during the reveal and must be back at full size when
    // it ends.
    EXPECT_EQ(tree->property("closeBtn").value<QQuickItem*>()->scale(), 0);
    ASSERT_TRUE(RunUntil([&] { return tree->SlidingTitleSequencePlaying(); }, 10));
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/level-tree-reveal.png");
    ASSERT_TRUE(RunUntil([&] { return !tree->RevealSequencePlaying(); }, 30));
    EXPECT_EQ(entries[1]->ActiveBranch()->State(), BranchState::Locked);
    EXPECT_EQ(tree->property("closeBtn").value<QQuickItem*>()->scale(), 1);
    EXPECT_GE(tree->ScrollOffset(), 0);
    EXPECT_EQ(SaveDataManager::Instance()->LastChapterRevealed(), 0);
    EXPECT_TRUE(driver.IsSound());
}

TEST(LevelLock, LocksUntilItsLevelThenPlaysItsUnlockAndGoes)
{
    LevelsFixture fixture;
    fixture.SetLevel(3, 0, 3);
    auto* button = new QQuickItem(Stage::At(Layer::Scene));
    button->setSize({300, 200});
    auto* lock = Templates::Create<LevelLockItem>("LevelLock", button,
                                                  {{"unlockLevel", 4}, {"lockedButton", QVariant::fromValue(button)}});
    RunFrames();
    // The lock's level index 4 is written as 5, the number the player knows it by.
    EXPECT_EQ(lock->property("levelText").value<QQuickItem*>()->property("text").toString(), "5");
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(lock->isVisible());

    lock->CheckUnlock(4, true, 0);
    lock->CheckUnlock(4, true, 0); // the clip plays once
    ASSERT_TRUE(RunUntil([&] { return lock->ShowsUnlocked(); }, 5));
    // The button works as soon as the lock shows itself unlocked, while the lock is still visible
    // and playing out its exit.
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(lock->isVisible());
    RunSeconds(0.6);
    EXPECT_FALSE(lock->isVisible());

    // Made when the player is already past it: unlocked and gone at once.
    auto* open = Templates::Create<LevelLockItem>("LevelLock", button, {{"unlockLevel", 2}});
    EXPECT_TRUE(open->ShowsUnlocked());
    EXPECT_FALSE(open->isVisible());
}

TEST(FeatureUnlocked, OneEventPageOffersTheEventAndOtherKindsCloseThePopup)
{
    LevelsFixture fixture;
    PopupManager& popups = *PopupManager::Instance();
    Driver driver;
    auto highscore = std::make_shared<LeaderboardEventConfiguration>();
    highscore->EventGameType = EventGameType::Leaderboard;
    highscore->LeaderboardType = LeaderBoardTypes::BestScore;
    highscore->EventName = "feature_unlocked_highscore_title";
    popups.ShowLevelFeatureUnlockedPopup({highscore}, false);
    auto* popup = qobject_cast<LevelFeatureUnlockedPopup*>(popups.CurrentPopup().popup.data());
    ASSERT_TRUE(popup);
    RunSeconds(0.6);
    const QString screen = driver.Look();
    EXPECT_TRUE(screen.contains("Not now")) << screen;
    EXPECT_TRUE(screen.contains("High score is open")) << screen;
    EXPECT_TRUE(popup->property("goToEventButton").value<QQuickItem*>()->isVisible());
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/feature-unlocked.png");
    EXPECT_TRUE(driver.Tap("go_to_event"));
    EXPECT_FALSE(popups.HasPopup());

    // A popup already on screen makes both failures visible: a wrongly opened popup would either
    // replace it or wait in the queue. Two events of different kinds and an empty list must do
    // neither.
    popups.ShowGenericPopup("Already up", false);
    auto solo = std::make_shared<SoloEventConfiguration>();
    solo->EventGameType = EventGameType::Solo;
    popups.ShowLevelFeatureUnlockedPopup({highscore, solo}, false);
    popups.ShowLevelFeatureUnlockedPopup({}, false);
    RunFrames();
    EXPECT_EQ(popups.CurrentPopupType(), PopupTypes::GenericMessage); // the other popup is left alone
    EXPECT_TRUE(popups.Queue().isEmpty());
}

TEST(LevelScreens, FitTheTallScreen)
{
    UseTenChapters();
    // The taller stage is what this test is about; the other tests here use the fixture's default
    // height of 1334.
    LevelsFixture fixture(1692);
    fixture.SetLevel(4, 30, 3);
    Driver driver;
    LevelTreeSlide* tree = OpenTree();
    EXPECT_EQ(tree->height(), 1692);
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/level-tree-1692.png");
    Destroy(tree);
    PopupManager& popups = *PopupManager::Instance();
    popups.ShowLevelPopup_Blast(LevelProgress::FirstReward(3), 3);
    RunSeconds(1);
    // Passing level index 3 brought the player to index 4, shown as level 5.
    EXPECT_TRUE(driver.Look().contains("Level 5"));
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/level-up-1692.png");
    EXPECT_TRUE(driver.Tap("level_up_continue"));
    RunSeconds(1);
    EXPECT_FALSE(popups.HasPopup());
    EXPECT_TRUE(driver.IsSound());
}
