/*
 * Drives the currency counters, reward icons and chest counters on a real stage, using templates,
 * wallets and simulated time. A counter follows its wallet in two ways: a fall shows at once,
 * while a rise waits for OnRewardUiUpdated to send icons and counts up when the first lands, or
 * counts up by itself if no icons come. The tests therefore change the wallet first, then raise
 * the reward update, then let time run before they read the text. The stage, the popups and the
 * particle manager are shared, so each test opens its stage afresh.
 */
#include "LevelsTesting.h"
#include "backend/commerce/WalletPersistedData.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/widgets/CurrencyItem.h"
#include "economy/widgets/IconRewardItem.h"
#include "economy/widgets/LootboxController.h"
#include "economy/widgets/TargetParticlesManager.h"
#include "engine/scene/Templates.h"
#include "shell/popups/PopupManager.h"

using namespace LevelsTesting;

namespace {

// The currency is passed as a creation property, so it is known when the template is built. A
// frame runs before the counter is returned, which lets it settle at its position before a test
// uses it.
CurrencyItem* MakeCounter(int currency, QPointF at)
{
    auto* counter =
        Templates::Create<CurrencyItem>("CurrencyCounter", Stage::At(Layer::Scene), {{"currencyType", currency}});
    counter->setPosition(at);
    RunFrames();
    return counter;
}

// Counts the icons still in the air on the whole stage, not those of one counter, so a test with
// two counters could not tell them apart.
int Flying()
{
    return int(TargetParticlesManager::Instance()->ActiveParticles().size());
}

} // namespace

TEST(CurrencyCounter, AGainFliesOneIconAPieceUpTo25AndCountsUpAsTheFirstLands)
{
    LevelsFixture fixture;
    CurrencyItem* gems = MakeCounter(10, {480, 40});
    ASSERT_TRUE(gems->Wallet());
    gems->Wallet()->SetAmount(20);
    // Handing the counter its own wallet again makes it show the balance at once. Without this,
    // the step to 20 would be a rise like any other, waiting to be counted up.
    gems->SetWallet(gems->Wallet());
    EXPECT_EQ(gems->Text(), "20");
    Driver driver;
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/currency-counter.png");

    gems->Wallet()->AddAmount(3);
    gems->OnRewardUiUpdated(RewardLocation::Shop, nullptr);
    EXPECT_EQ(Flying(), 3);
    EXPECT_EQ(gems->Text(), "20"); // nothing counted before an icon lands
    RunSeconds(4);
    EXPECT_EQ(gems->Text(), "23");
    EXPECT_DOUBLE_EQ(gems->CurrentAmount(), 23);
    EXPECT_TRUE(driver.IsSound());

    // The balance goes from 23 to 123. A gain of 100 is above the limit of 25 icons, so the icons
    // no longer stand for one gem each, yet the full 100 must be counted.
    gems->Wallet()->AddAmount(100);
    gems->OnRewardUiUpdated(RewardLocation::None, fixture.fullScreen);
    EXPECT_EQ(Flying(), 25);
    // A second reward while the first counts up: the count starts again from what was reached.
    ASSERT_TRUE(RunUntil([&] { return gems->CurrentAmount() == 123; }, 4));
    RunSeconds(0.3);
    // CurrentAmount is already at the goal of 123 while DisplayAmount is still on its way there.
    // The reached value is noted so that the next reward can be shown to start from it, neither
    // jumping to 123 nor falling back to 23.
    const double reached = gems->DisplayAmount();
    EXPECT_GT(reached, 23);
    EXPECT_LT(reached, 123);
    gems->Wallet()->AddAmount(2);
    gems->OnRewardUiUpdated(RewardLocation::Shop, nullptr);
    EXPECT_EQ(gems->Text(), QString::number(qint64(std::round(reached))));
    RunSeconds(4);
    EXPECT_EQ(gems->Text(), "125");
    gems->OnRewardUiUpdated(RewardLocation::Shop, nullptr); // caught up: nothing flies
    EXPECT_EQ(Flying(), 0);
}

TEST(CurrencyCounter, AFallenBalanceShowsAtOnceAndSmallerGainsStillCount)
{
    LevelsFixture fixture;
    CurrencyItem* gems = MakeCounter(10, {480, 40});
    gems->Wallet()->SetAmount(50);
    gems->SetWallet(gems->Wallet());
    // No reward update is raised here, so the text must change through the wallet alone.
    gems->Wallet()->SetAmount(30); // a purchase
    EXPECT_EQ(gems->Text(), "30");
    EXPECT_DOUBLE_EQ(gems->CurrentAmount(), 30);
    gems->OnRewardUiUpdated(RewardLocation::Shop, nullptr);
    EXPECT_EQ(Flying(), 0);

    // The new balance of 35 is below the earlier 50. The gain is measured from the 30 now shown,
    // so five icons fly. Measured from the highest balance seen, there would be no gain at all.
    gems->Wallet()->AddAmount(5); // less than the old balance
    gems->OnRewardUiUpdated(RewardLocation::Shop, nullptr);
    EXPECT_EQ(Flying(), 5);
    RunSeconds(4);
    EXPECT_EQ(gems->Text(), "35");
}

TEST(CurrencyCounter, TheDustCounterHasItsOwnWalletAndIcon)
{
    LevelsFixture fixture;
    CurrencyItem* dust = MakeCounter(30, {40, 40});
    if (!dust->Wallet()) // the test's backend keeps no dust wallet
        dust->SetWallet(std::make_shared<WalletPersistedData>(CorvaneConfig::CurrencyId::CustomCurrency1));
    EXPECT_EQ(dust->property("iconImg").value<QQuickItem*>()->property("name").toString(),
              RewardUtil::GetConsumableImageSmall(ProgressionConsumableType::CraftingDust, {}));
    Driver driver;
    RunSeconds(0.5);
    dust->Wallet()->AddAmount(4);
    dust->OnRewardUiUpdated(RewardLocation::Shop, nullptr);
    EXPECT_EQ(Flying(), 4);
    RunSeconds(4);
    EXPECT_EQ(dust->Text(), "4");
    EXPECT_TRUE(driver.IsSound());
}

TEST(RewardIcon, ALevelRewardShowsWhatTheLevelOpensAndOtherwiseTheReward)
{
    LevelsFixture fixture;
    // Twelve levels with chapters starting at the indices 0, 4 and 8. Completing index 3 opens the
    // chapter at 4, and index 11 is the last level, which shows the chapter icon too.
    UseLevels({10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, {0, 4, 8});
    auto* icon = Templates::Create<IconRewardItem>("RewardIcon", Stage::At(Layer::Scene));
    const auto& sprites = RewardUtil::RewardTable()->RewardSprites;
    const EventReward gems(EventCurrencies::Gem, 1500);
    const QString gem = RewardUtil::GetConsumableImageSmall(ProgressionConsumableType::Gem, {});
    struct Case {
        int levelIndex;
        QString sprite;
    };
    // The unlock levels are asked for rather than written out. The icon belongs to the level
    // before, whose completion opens the feature, hence the minus 1 in the cases below.
    const int dc = LevelProgress::DailyChallengeUnlockLevel();
    const int events = LevelProgress::EventsUnlockLevel();
    for (const Case& test :
         {Case{-1, sprites.value("ChapterRewardIcon")}, Case{3, sprites.value("ChapterRewardIcon")},
          Case{11, sprites.value("ChapterRewardIcon")}, Case{dc - 1, sprites.value("DailyChallengeRewardIcon")},
          Case{events - 1, sprites.value("EventsRewardIcon")}, Case{1, gem}}) {
        if (test.levelIndex < 0) {
            icon->Initialize(gems, true, 0); // the first level never shows a chapter
            EXPECT_EQ(icon->Sprite(), gem);
            continue;
        }
        icon->Initialize(gems, true, test.levelIndex);
        EXPECT_EQ(icon->Sprite(), test.sprite) << test.levelIndex;
    }
    icon->Initialize(gems, false, 0);
    EXPECT_EQ(icon->AmountText(), "1500");
    // A tile reward uses a general sprite instead of the tile's own picture, and still has a text
    // although no amount is given.
    icon->Initialize(EventReward(EventCurrencies::TileBack, "Fox"), false, 0);
    EXPECT_EQ(icon->Sprite(), sprites.value("UnlockableShardRewardSprite"));
    EXPECT_FALSE(icon->AmountText().isEmpty());
    // Without a reward the icon must clear the sprite left over from the tile before it.
    icon->Initialize(std::nullopt, false, 0);
    EXPECT_EQ(icon->Sprite(), "");
}

TEST(LootboxCounter, ShowsTheBoxOnlyWhileThePlayerHasOne)
{
    Stage::Open(QSize(750, 1334));
    auto* owned = Templates::Create<LootboxController>("LootboxCounter", Stage::At(Layer::Scene),
                                                       {{"amount", 2}, {"lootBox", "Lootbox_ChestGold"}});
    // The empty counter is built beside the full one, so a state wrongly shared between the two
    // would show up.
    auto* none = Templates::Create<LootboxController>("LootboxCounter", Stage::At(Layer::Scene), {{"amount", 0}});
    RunFrames(2);
    EXPECT_TRUE(owned->PlayerHasThisLootbox());
    EXPECT_TRUE(owned->property("button").value<QQuickItem*>()->isEnabled());
    EXPECT_EQ(owned->property("lootBoxAmountText").value<QQuickItem*>()->property("text").toString(), "2");
    EXPECT_EQ(owned->property("lootBoxImage").value<QQuickItem*>()->property("name").toString(), "chests/gold");
    EXPECT_FALSE(none->PlayerHasThisLootbox());
    EXPECT_FALSE(none->property("button").value<QQuickItem*>()->isEnabled());
    EXPECT_FALSE(none->property("lootBoxAmountObject").value<QQuickItem*>()->isVisible());
}

TEST(CurrencyCounter, ARiseThatNoAnimationComesForCountsUpOnItsOwnOnceNothingIsInFrontOfIt)
{
    LevelsFixture fixture;
    CurrencyItem* gems = MakeCounter(10, {480, 40});
    gems->Wallet()->SetAmount(20);
    gems->SetWallet(gems->Wallet());

    // A re-read of the balances: no reward, no icons.
    gems->Wallet()->AddAmount(7);
    // After half a second the counter still holds back, and after three and a half it has given up
    // waiting for icons and counted 7 by itself.
    RunSeconds(0.5);
    EXPECT_EQ(gems->Text(), "20") << "a grant's icons may still come";
    RunSeconds(3);
    EXPECT_EQ(gems->Text(), "27");
    EXPECT_EQ(Flying(), 0);

    // Behind a popup, the grant waits for the popup to go, which brings its icons, or not.
    PopupManager::Instance()->ShowGenericPopup("A reward", false);
    RunSeconds(1);
    // The popup has been open for a second before the wallet rises, and four seconds are more than
    // the counter waited above, so the popup is what keeps it at 27.
    gems->Wallet()->AddAmount(3);
    RunSeconds(4);
    EXPECT_EQ(gems->Text(), "27");
    PopupManager::Instance()->DismissAllPopups();
    RunSeconds(4);
    EXPECT_EQ(gems->Text(), "30");

    // Hidden, it hears nothing; shown again, it shows what the wallet did meanwhile.
    gems->setVisible(false);
    RunFrames();
    // A fall from 30 to 12 while hidden shows within frames of the return. The later rise to 40 is
    // given four seconds, since a rise may be counted up.
    gems->Wallet()->SetAmount(12);
    gems->setVisible(true);
    RunFrames();
    EXPECT_EQ(gems->Text(), "12");
    gems->setVisible(false);
    RunFrames();
    gems->Wallet()->SetAmount(40);
    gems->setVisible(true);
    RunSeconds(4);
    EXPECT_EQ(gems->Text(), "40");
}
