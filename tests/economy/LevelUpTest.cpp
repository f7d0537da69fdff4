/*
 * Checks that a level-up pays its rewards exactly once and that the experience bar fills, stops
 * and goes on around the popup. The popup pays from the player's last paid level up to the current
 * one, whatever reward or level it was opened to show. The bar is told of added experience, and
 * fills when its reward update comes and no popup is up. On a full level it locks until the
 * level-up popup, and whatever is queued behind it, has closed. Tests therefore first move the
 * player's state, then tell the bar, then open the popup, with time run between the steps.
 */
#include "LevelsTesting.h"
#include "economy/progression/ExperienceBar.h"
#include "economy/progression/LevelUpPopup_Blast.h"
#include "economy/progression/LevelUpPopup_BlastLEGACY.h"
#include "economy/widgets/TargetParticlesManager.h"
#include "engine/scene/Items.h"
#include "engine/scene/Templates.h"
#include "shell/blockers/ScreenBlockerManager.h"
#include "shell/popups/PopupManager.h"

using namespace LevelsTesting;

namespace {

// In the tables made by UseLevels, level index i pays i + 1 gems, so the amounts tell which levels
// were paid: 2 and 3 stand for indices 1 and 2.
QList<int> Amounts(const QList<EventReward>& rewards)
{
    QList<int> amounts;
    for (const auto& reward : rewards)
        amounts.append(reward.Amount);
    return amounts;
}

/// The level-up popup on screen, if that is the one shown.
LevelUpPopup_Blast* ShownLevelUp()
{
    return qobject_cast<LevelUpPopup_Blast*>(PopupManager::Instance()->CurrentPopup().popup.data());
}

/// Opens the level-up popup as the cash-out does, showing `observed` of level `cashout`, and gives it.
LevelUpPopup_Blast* ShowLevelUp(const std::optional<EventReward>& observed, int cashout = 0)
{
    PopupManager::Instance()->ShowLevelPopup_Blast(observed, cashout);
    return ShownLevelUp();
}

// The bar takes its starting level and experience from the player's state when it is made, so set
// that state first. Later changes to the state do not show until the bar is told of added
// experience.
ExperienceBar* MakeBar()
{
    auto* bar = Templates::Create<ExperienceBar>("XpBar", Stage::At(Layer::Scene));
    bar->setPosition({32, 120});
    RunFrames(2);
    return bar;
}

// The name must be a property of the root that holds an item with a text, since the pointer is
// used without a check.
QString TextOf(const QQuickItem* root, const QString& name)
{
    return root->property(name.toUtf8()).value<QQuickItem*>()->property("text").toString();
}

} // namespace

TEST(LevelUp, EveryPassedLevelIsPaidOnceFromTheLastLevelPaid)
{
    UseLevels({10, 10, 10, 10, 10, 10, 10, 10, 10, 10});
    struct Case {
        int lastPaid;
        int current;
        QList<int> paid;
    };
    // The last paid level is also the index of the first unpaid one. With 4 paid and 7 current,
    // indices 4, 5 and 6 are due, which pay 5, 6 and 7 gems. A current level below the paid one,
    // as in 6 and 5, pays nothing and must not lower the mark, or the same level could be paid
    // again.
    for (const Case& test : {Case{4, 7, {5, 6, 7}}, Case{0, 2, {1, 2}}, Case{3, 3, {}}, Case{6, 5, {}}}) {
        MvPrivateUserStateData data;
        data.LastLevelCashedOut = test.lastPaid;
        data.CurrentLevel = test.current;
        EXPECT_EQ(Amounts(LevelUpPopup_Blast::TakeUnpaidRewards(data)), test.paid) << test.lastPaid;
        EXPECT_EQ(data.LastLevelCashedOut, std::max(test.lastPaid, test.current));
        EXPECT_TRUE(LevelUpPopup_Blast::TakeUnpaidRewards(data).isEmpty()); // never twice
    }
}

TEST(LevelUp, ThePopupPaysTheUnpaidLevelsWhateverLevelItIsShown)
{
    UseLevels({10, 10, 10, 10, 10, 10, 10, 10});
    LevelsFixture fixture;
    PopupManager& popups = *PopupManager::Instance();
    Driver driver;

    // Two levels gained at once: the re-check after the popup passes level 0, which must not pay again.
    fixture.SetLevel(2, 3, 0);
    // The popup is asked to show level 0 and one gem, yet it has to pay both levels that were
    // passed. The mark moves to 2 as it opens, before the player taps anything.
    auto* popup = ShowLevelUp(EventReward(EventCurrencies::Gem, 1), 0);
    ASSERT_TRUE(popup);
    EXPECT_EQ(Amounts(popup->StoredRewards()), (QList<int>{1, 2}));
    EXPECT_EQ(fixture.Data()->LastLevelCashedOut, 2);
    RunSeconds(1);
    // The title follows the player's current level, index 2, and not the level 0 passed in.
    EXPECT_TRUE(driver.Look().contains("Level 3"));
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/level-up.png");
    EXPECT_TRUE(driver.Tap("level_up_continue"));
    RunSeconds(1);
    EXPECT_FALSE(popups.HasPopup());

    // The same request again finds nothing unpaid, so the popup opens without rewards and can
    // still be closed.
    popup = ShowLevelUp(std::nullopt, 0);
    EXPECT_TRUE(popup->StoredRewards().isEmpty());
    popup->EscapeClicked();
    RunSeconds(1);
    EXPECT_FALSE(popups.HasPopup());
}

TEST(LevelUp, ALevelWithoutRewardsSaysWhatItOpens)
{
    LevelsFixture fixture;
    // Twelve levels without rewards, so that the description has only the opened feature or
    // chapter to speak of.
    UseTables(QList<ProgressionLevel>(12, ProgressionLevel{10, {}}), {0, 3, 9});
    PopupManager& popups = *PopupManager::Instance();
    // Each popup is dismissed before the next is asked for, since the next one has to be the popup
    // on screen when its text is read. The player's level is not set between the calls, so the
    // texts differ by the level passed in.
    const auto shown = [&](int cashout) {
        auto* popup = ShowLevelUp(std::nullopt, cashout);
        const QString text = popup->Description();
        popups.DismissPopup();
        return text;
    };
    EXPECT_EQ(shown(8), "Chapter 3 unlocked!"); // level index 9 starts the third chapter
    // The argument is the level just passed, so the one before the unlock level is the one that
    // opens the feature.
    EXPECT_EQ(shown(LevelProgress::DailyChallengeUnlockLevel() - 1), "Daily Challenge unlocked!");
    EXPECT_EQ(shown(LevelProgress::EventsUnlockLevel() - 1), "Events unlocked!");
    EXPECT_EQ(shown(0), ""); // the first level never announces a chapter
}

TEST(LevelUp, ARewardSaysWhatItIsAndTheButtonsStandOnTheCard)
{
    UseLevels({10, 10, 10});
    LevelsFixture fixture;
    Driver driver;
    fixture.SetLevel(1, 0, 0);
    auto* popup = ShowLevelUp(EventReward(EventCurrencies::Ticket, 3));
    ASSERT_TRUE(popup);
    RunSeconds(1.5);
    // Not a bare "3": the amount and what it is.
    const QString screen = driver.Look();
    // The raw string keeps the quotation marks, so only a text that is exactly 3 matches, not a 3
    // within a longer one.
    EXPECT_TRUE(screen.contains(R"("3")")) << screen.toStdString();
    QQuickItem* name = FindNamed(popup, "level_up_reward_name");
    ASSERT_TRUE(name);
    EXPECT_TRUE(name->isVisible());
    EXPECT_EQ(name->property("text").toString(), "Tickets");
    // The button lies on the card, not over whatever the dim covers.
    QQuickItem* card = FindNamed(popup, "level_up_card");
    QQuickItem* button = driver.Find("level_up_continue");
    ASSERT_TRUE(card && button);
    // Both rectangles are brought into the card's coordinates, so they can be compared however
    // deeply the items are nested. The whole button must lie within the card, and it must not
    // touch the reward's name.
    const QRectF onCard = button->mapRectToItem(card, QRectF(0, 0, button->width(), button->height()));
    EXPECT_TRUE(QRectF(0, 0, card->width(), card->height()).contains(onCard)) << onCard.y() << " " << card->height();
    EXPECT_FALSE(name->mapRectToItem(card, QRectF(0, 0, name->width(), name->height())).intersects(onCard))
        << "the button covers the reward's name";
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/level-up-tickets.png");
    EXPECT_TRUE(driver.Tap("level_up_continue"));
}

TEST(LevelUp, ATileRewardOffersToEquipItAndEquippingCloses)
{
    LevelsFixture fixture;
    UseLevels({10, 10, 10});
    PopupManager& popups = *PopupManager::Instance();
    Driver driver;
    fixture.SetLevel(1, 0, 0);
    // The levels of this table pay only gems. The tile comes from the reward passed in to be
    // shown, and that is what the equip button acts on.
    auto* popup = ShowLevelUp(EventReward(EventCurrencies::TileBack, "Fox"), 0);
    RunSeconds(1);
    EXPECT_EQ(popup->LatestTileUnlock(), "TileBack_Fox");
    EXPECT_TRUE(popup->Description().contains("TILE UNLOCKED!")) << popup->Description();
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/level-up-tile.png");
    EXPECT_TRUE(driver.Tap("level_up_equip"));
    // Equipping is stored in the player's public state, not in the private data that holds the
    // levels.
    EXPECT_EQ(UserStateUtil::PublicData()->CurrentTileback, "TileBack_Fox");
    RunSeconds(1);
    EXPECT_FALSE(popups.HasPopup());
}

TEST(LevelUp, TheClassicPopupPaysOnceWhenClosedTwice)
{
    LevelsFixture fixture;
    PopupManager& popups = *PopupManager::Instance();
    Driver driver;
    fixture.SetLevel(4, 0, 3);
    popups.ShowLevelPopup({}, 3);
    EXPECT_FALSE(popups.HasPopup()); // nothing for a level without rewards
    popups.ShowLevelPopup({EventReward(EventCurrencies::Gem, 10), EventReward(EventCurrencies::Ticket, 3)}, 3);
    auto* popup = qobject_cast<LevelUpPopup*>(popups.CurrentPopup().popup.data());
    ASSERT_TRUE(popup);
    RunSeconds(0.6);
    EXPECT_TRUE(driver.Look().contains("You reached level 4."));
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/level-up-classic.png");
    // Setting the mark back to 1 makes a payment visible: the first close must raise it to 3, the
    // level the popup was opened for. It is set back once more before the second close, which has
    // to leave it alone.
    fixture.Data()->LastLevelCashedOut = 1;
    popup->DismissPopup();
    EXPECT_TRUE(popup->RewardsClaimed());
    EXPECT_EQ(fixture.Data()->LastLevelCashedOut, 3);
    fixture.Data()->LastLevelCashedOut = 1;
    popup->EscapeClicked();
    EXPECT_EQ(fixture.Data()->LastLevelCashedOut, 1); // the second close pays nothing
}

TEST(ExperienceBar, FillsLevelsUpAroundThePopupAndRefillsWithTheCarriedExperience)
{
    UseLevels({100, 100, 100});
    LevelsFixture fixture;
    fixture.SetLevel(0, 90, 0);
    ExperienceBar* bar = MakeBar();
    PopupManager& popups = *PopupManager::Instance();
    Driver driver;
    EXPECT_EQ(TextOf(bar, "xpText"), "90 / 100");
    EXPECT_EQ(TextOf(bar, "levelText"), "1");
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/experience-bar.png");

    // 30 arrive: the progression has moved the player on to 20 of the next level.
    fixture.SetLevel(1, 20, 0);
    bar->OnExpAdded(30);
    bar->RewardUiUpdated(RewardLocation::PvpGame, nullptr);
    EXPECT_EQ(TargetParticlesManager::Instance()->ActiveParticles().size(), 15);
    RunSeconds(3);
    // The bar stops at the full 100 and keeps the old level number. It stays locked in this state
    // until the popup has been shown and closed.
    EXPECT_DOUBLE_EQ(bar->CurrentExp(), 100);
    EXPECT_TRUE(bar->IsLocked());
    EXPECT_EQ(TextOf(bar, "levelText"), "1");

    // The cash-out opens the popup, which pays the level.
    popups.ShowLevelPopup_Blast(bar->CurrentlyObservedReward(), bar->CurrentLevel());
    EXPECT_EQ(fixture.Data()->LastLevelCashedOut, 1);
    RunSeconds(1);
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/experience-bar-level-up.png");
    EXPECT_TRUE(driver.Tap("level_up_continue"));
    RunSeconds(4);
    EXPECT_FALSE(bar->IsLocked());
    EXPECT_EQ(bar->CurrentLevel(), 1);
    EXPECT_EQ(TextOf(bar, "levelText"), "2");
    EXPECT_DOUBLE_EQ(bar->CurrentExp(), 20);
    EXPECT_EQ(TextOf(bar, "xpText"), "20 / 100");
}

TEST(ExperienceBar, ALevelReachedExactlyShowsTheNewLevelEmpty)
{
    UseLevels({15, 40, 60, 80});
    LevelsFixture fixture;
    fixture.SetLevel(1, 10, 1);
    ExperienceBar* bar = MakeBar();
    // Level index 1 needs 40, and 10 + 30 reaches it with nothing left over. The bar must still
    // show 40 / 40 before the popup, and 0 / 60 for the new level after it.
    fixture.SetLevel(2, 0, 1); // 30 more: exactly the 40 of the level, nothing carried
    bar->OnExpAdded(30);
    bar->RewardUiUpdated(RewardLocation::PvpGame, nullptr);
    RunSeconds(3);
    ASSERT_TRUE(bar->IsLocked());
    EXPECT_EQ(TextOf(bar, "xpText"), "40 / 40");
    PopupManager::Instance()->ShowLevelPopup_Blast(bar->CurrentlyObservedReward(), bar->CurrentLevel());
    RunSeconds(1);
    ASSERT_TRUE(Driver().Tap("level_up_continue"));
    RunSeconds(4);
    EXPECT_FALSE(bar->IsLocked());
    EXPECT_EQ(TextOf(bar, "levelText"), "3");
    EXPECT_EQ(TextOf(bar, "xpText"), "0 / 60");
}

TEST(ExperienceBar, APopupHoldsTheFillWithoutBlockingAndTheLastOneToCloseStartsIt)
{
    UseLevels({100, 100, 100});
    LevelsFixture fixture;
    fixture.SetLevel(0, 10, 0);
    ExperienceBar* bar = MakeBar();
    PopupManager& popups = *PopupManager::Instance();
    popups.ShowGenericPopup("One", false);
    // The second popup waits behind the first, so dismissing one still leaves a popup up.
    popups.ShowGenericPopup("Two", false);
    ScreenBlockerManager* blockers = ScreenBlockerManager::getInstance();
    bar->OnExpAdded(40);
    bar->RewardUiUpdated(RewardLocation::None, nullptr);
    EXPECT_FALSE(bar->IsLocked());
    // The 40 are kept for later instead of being lost, and the bar is not locked, because no fill
    // has begun.
    EXPECT_FLOAT_EQ(bar->XpToTween(), 40);
    if (blockers)
        EXPECT_FALSE(blockers->IsBlocking());
    popups.DismissPopup();
    RunSeconds(1.5);
    EXPECT_DOUBLE_EQ(bar->CurrentExp(), 10); // one popup is still up
    popups.DismissPopup();
    RunSeconds(1.5);
    // 10 + 40 = 50 stays below the 100 of the level. The player's state still says 10, so the fill
    // comes from the amount the bar was told of.
    EXPECT_DOUBLE_EQ(bar->CurrentExp(), 50);
    EXPECT_FALSE(bar->IsLocked());
}

TEST(ExperienceBar, TheLevelUpWaitsForABoxThatFollowsThePopup)
{
    UseLevels({100, 100, 100});
    LevelsFixture fixture;
    fixture.SetLevel(0, 95, 0);
    ExperienceBar* bar = MakeBar();
    PopupManager& popups = *PopupManager::Instance();
    fixture.SetLevel(1, 5, 0);
    // 95 + 10 passes the 100 of the level and carries 5.
    bar->OnExpAdded(10);
    bar->RewardUiUpdated(RewardLocation::None, nullptr);
    RunSeconds(2);
    ASSERT_TRUE(bar->IsLocked());
    popups.ShowLevelPopup_Blast(bar->CurrentlyObservedReward(), bar->CurrentLevel());
    popups.ShowGenericPopup("A box of the level's reward", false); // queued behind the level-up
    RunSeconds(1);
    // Closing the level-up brings up the box, and the bar must wait for that one too before it
    // shows the new level.
    popups.CurrentPopup().popup->EscapeClicked();
    RunSeconds(3);
    EXPECT_TRUE(bar->IsLocked()); // the box is up
    popups.DismissPopup();
    RunSeconds(4);
    EXPECT_FALSE(bar->IsLocked());
    EXPECT_DOUBLE_EQ(bar->CurrentExp(), 5);
}

TEST(ExperienceBar, AtTheTopLevelTheBarStaysFullAndUnlocks)
{
    UseLevels({100, 120});
    LevelsFixture fixture;
    fixture.SetLevel(1, 56, 1);
    ExperienceBar* bar = MakeBar();
    EXPECT_EQ(TextOf(bar, "xpText"), "56 / 120");
    // Fractions are rounded up in the text: 56.2 reads 57.
    bar->SetFillBar(56.2, 120);
    EXPECT_EQ(TextOf(bar, "xpText"), "57 / 120");
    // Index 1 is the last level of the table, so there is nothing to carry into. 500 more would
    // pass the 120 by far; the bar has to stop there, open no popup and not stay locked.
    bar->OnExpAdded(500);
    bar->RewardUiUpdated(RewardLocation::None, nullptr);
    RunSeconds(2);
    EXPECT_DOUBLE_EQ(bar->CurrentExp(), 120);
    EXPECT_FALSE(bar->IsLocked());
    EXPECT_FALSE(PopupManager::Instance()->HasPopup());
    bar->RewardUiUpdated(RewardLocation::None, nullptr); // nothing left to show
    EXPECT_FALSE(bar->IsLocked());
}

TEST(LevelUp, TheStepThroughPopupShowsEachRewardThenTheLevelAndPaysOnce)
{
    UseLevels({10, 10, 10, 10, 10, 10});
    LevelsFixture fixture;
    fixture.SetLevel(3, 4, 1);
    PopupManager& popups = *PopupManager::Instance();
    // The last step may destroy the popup, and the guarded pointer then turns null instead of
    // dangling.
    const QPointer<LevelUpPopup_BlastLEGACY> popup =
        Templates::Create<LevelUpPopup_BlastLEGACY>("LevelUpStepThrough", Stage::At(Layer::Popups));
    // The popup gets its levels before it is displayed. From 1 to 3 it steps through indices 1 and
    // 2, which pay 2 and 3 gems.
    popup->Initialize(1, 3);
    popups.CheckDisplayPopup(popup, PopupTypes::LevelUp_Blast, true);
    EXPECT_EQ(Amounts(popup->StoredRewards()), (QList<int>{2, 3}));
    Driver driver;
    RunSeconds(1);
    EXPECT_EQ(popup->CurrentLevelIndex(), 1);
    EXPECT_TRUE(driver.Tap("level_up_step_continue"));
    RunSeconds(1);
    EXPECT_EQ(popup->CurrentLevelIndex(), 2);
    // The switch must still be off at the last reward; only the tap after it leads on to the level
    // itself.
    EXPECT_FALSE(popup->Switch(LevelUpPopup_BlastLEGACY::ReadyToShowLevelSequence));
    EXPECT_TRUE(driver.Tap("level_up_step_continue"));
    EXPECT_TRUE(popup->Switch(LevelUpPopup_BlastLEGACY::ReadyToShowLevelSequence));
    RunSeconds(2);
    EXPECT_TRUE(driver.Look().contains("4")); // the level reached
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/level-up-step-through.png");
    EXPECT_TRUE(driver.Tap("level_up_step_continue"));
    EXPECT_TRUE(!popup || popup->RewardsClaimed()); // the last step pays and closes it
    EXPECT_EQ(fixture.Data()->LastLevelCashedOut, 3);
    EXPECT_FALSE(popups.HasPopup());
}

TEST(LevelUp, EveryShippedLevelThatPaysATileOpensOnItWithTheEquipButton)
{
    LevelsFixture fixture;
    PopupManager& popups = *PopupManager::Instance();
    Driver driver;
    int tiles = 0;
    // MaxLevel is itself a valid index, so the loop includes it. The levels are those the
    // progression manager already holds, as this test sets no table of its own.
    for (int level = 0; level <= LevelProgress::MaxLevel(); ++level) {
        QString tile;
        // With several tiles in one level the last one wins, and the popup is expected to name
        // that one.
        for (const EventReward& reward : LevelProgress::Levels().at(level).Rewards)
            if (reward.Currency == EventCurrencies::TileBack)
                tile = reward.ItemId;
        if (tile.isEmpty())
            continue;
        ++tiles;
        // As the experience bar opens it: on the first reward of the level passed.
        fixture.SetLevel(level + 1, 0, level);
        popups.ShowLevelPopup_Blast(LevelProgress::FirstReward(level), level);
        RunSeconds(1);
        auto* popup = ShownLevelUp();
        ASSERT_TRUE(popup) << level;
        EXPECT_EQ(popup->LatestTileUnlock(), tile) << level;
        EXPECT_TRUE(driver.Find("level_up_equip")) << "level index " << level << ": " << driver.Look().toStdString();
        popups.DismissPopup();
        RunSeconds(1);
    }
    // Keeps the test from passing on tables in which hardly any level pays a tile.
    EXPECT_GE(tiles, 5);
}
