#include "drive/Advanced.h"
#include "drive/Road.h"
#include "economy/progression/LevelProgress.h"
#include "economy/reveals/CardPackPopup.h"
#include "economy/reveals/CurrencyChestPopup.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardTerms.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Items.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "match/intro/MatchOverlayCanvasScript.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "scenarios/AtHome.h"
#include "shell/popups/PopUp.h"
#include "shell/slides/SlidesScript.h"

#include <QQuickItem>

// Every queue of popups that a match leaves is walked frame by frame, as a player who only taps a popup's button
// once it asks for it: one framed card shows at a time, nothing flies across it, and each reveal runs to its end by
// itself.

namespace {

bool Shown(const QQuickItem* item)
{
    return item && item->isVisible() && item->opacity() > 0.01;
}

/// The framed cards in sight: the popups, and a result screen that shows.
QStringList CardsInSight()
{
    QStringList cards;
    for (const QQuickItem* item : Stage::At(Layer::Popups)->childItems()) {
        if (const auto* popup = qobject_cast<const PopUp*>(item); popup && Shown(popup))
            cards.append(EnumName(PopupManager::Instance()->CurrentPopup().popup == popup
                                      ? PopupManager::Instance()->CurrentPopupType()
                                      : PopupTypes::None));
    }
    const MatchOverlayCanvasScript* overlay = MatchOverlayCanvasScript::getInstance();
    if (overlay && Shown(overlay) && Shown(overlay->Outro()))
        cards.append("result screen");
    return cards;
}

/// What flies or is lifted over the popups.
int InFront()
{
    int shown = 0;
    for (const QQuickItem* item : Stage::At(Layer::Effects)->childItems())
        if (Shown(item))
            ++shown;
    return shown;
}

/// Closes the popup in front by its own button, or by back where it has none, and nothing behind it.
void CloseTheOneInFront(Driver& driver)
{
    for (const char* close : {"Collect", "Continue", "OK", "Close", "Got it", "claim", "close"})
        if (driver.Find(close)) {
            driver.Tap(close);
            return;
        }
    driver.Back();
}

/// Plays on from what shows, one frame at a time, for up to `seconds`: taps a result's home button, a level-up's
/// continue and a chest's collect once it has revealed all, lets a card pack close itself, and closes any other
/// popup a second after it came; with `tapsOpen`, a chest's button is tapped to open it as soon as it asks. Fails at
/// every frame that shows two cards or something over a popup, and for a reveal that does not end by itself. Gives the
/// kinds of popup met, in order.
QStringList Walk(Driver& driver, const QString& name, double seconds = 240, bool tapsOpen = false)
{
    QPointer<Economy::CurrencyChestPopup> opened;
    QStringList met;
    QString faults;
    QPointer<PopUp> current;
    double since = 0;
    int shots = 0;
    const auto fault = [&](const QString& what) {
        if (faults.count('\n') < 6) {
            faults += what + "\n";
            if (!Shots().isEmpty())
                driver.Shot(Format("{0}/queue-{1}-{2}.png", Shots(), name, ++shots));
        }
    };
    double quiet = 0;
    for (double t = 0; t < seconds && quiet < 6; t += 1.0 / 60) {
        RunFrames(1);
        PopupManager& popups = *PopupManager::Instance();
        const QStringList cards = CardsInSight();
        if (cards.size() > 1)
            fault(Format("{0}s: {1} in sight at once", t, cards.join(", ")));
        if (!cards.isEmpty() && InFront() > 0)
            fault(Format("{0}s: {1} things over {2}", t, InFront(), cards.join(", ")));

        PopUp* shown = popups.CurrentPopup().popup;
        if (shown != current) {
            current = shown;
            since = 0;
            if (shown)
                met.append(EnumName(popups.CurrentPopupType()));
        }
        since += 1.0 / 60;
        if (shown && std::abs(since - 1.2) < 0.5 / 60 && !Shots().isEmpty())
            driver.Shot(Format("{0}/queue-{1}-{2}-{3}.png", Shots(), name, met.size(), met.value(met.size() - 1)));
        quiet = shown || Scenes::ActiveName() != "Default" ? 0 : quiet + 1.0 / 60;
        if (driver.Find("outro_home") && !shown) {
            if (std::fmod(t, 1) < 1.0 / 60)
                driver.Tap("outro_home");
            continue;
        }
        if (!shown || since < 1)
            continue;
        if (auto* chest = qobject_cast<Economy::CurrencyChestPopup*>(shown)) {
            if (tapsOpen && opened != chest && !chest->Opened()) {
                opened = chest;
                driver.Tap("claim");
            } else if (chest->FinishedSequence())
                driver.Tap("claim");
            else if (since > 20)
                fault(Format("{0}s: the chest stopped its reveal, {1}s after it came", t, since)), driver.Tap("claim");
        } else if (auto* pack = qobject_cast<Economy::CardPackPopup*>(shown)) {
            if (!pack->StartedSequence() && (since > 5 || tapsOpen))
                driver.Tap("open");
            if (since > 40)
                fault(Format("{0}s: the card pack did not end its reveal", t)), driver.CloseWhatCovers();
        } else if (popups.CurrentPopupType() == PopupTypes::LevelUp_Blast) {
            if (since > 2)
                driver.Tap("level_up_continue");
        } else if (since > 1.5) {
            CloseTheOneInFront(driver);
            since = 0;
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << name << ":\n" << faults << "met: " << met.join(", ");
    return met;
}
} // namespace

TEST(PopupQueues, TheFirstRealMatchsChestAndTileComeOneAtATime)
{
    Game::Start(Options{.profile = TemporaryFolder()}, {750, 1334});
    Road road(false);
    ASSERT_TRUE(road.GoTo(RoadStop::MatchResult)) << road.Met();
    const QStringList met = Walk(road.driver(), "first-match");
    EXPECT_TRUE(met.contains("CurrencyChestPopup") && met.contains("UnlockableChest")) << met.join(", ");
}

TEST(PopupQueues, TheFirstRealMatchAtTheTurnOfTheYearBringsItsSeasonalGiftChestsTileAndLevelUpOneAtATime)
{
    // The winter gift is live from before Christmas into January; after it come the chests, the tile and the level
    // that the first real match brings. A player opens each chest as soon as it asks.
    Clock::Shift(DateTime(2026, 12, 31, 10, 0, 0, DateTimeKind::Utc) - Clock::UtcNow());
    Game::Start(Options{.profile = TemporaryFolder()}, {750, 1334});
    Road road(false);
    ASSERT_TRUE(road.GoTo(RoadStop::MatchResult)) << road.Met();
    const QStringList met = Walk(road.driver(), "first-match-winter", 240, true);
    EXPECT_EQ(met, QStringList({"SeasonalRewards", "CurrencyChestPopup", "CurrencyChestPopup", "UnlockableChest",
                                "LevelUp_Blast"}))
        << met.join(", ");
}

TEST(PopupQueues, ALevelUpWithACardPackAndAChestWithExperienceComeOneAtATime)
{
    Game::Start(Options{.profile = TemporaryFolder()}, {750, 1334});
    Road road(false);
    ASSERT_TRUE(road.GoTo(RoadStop::Done)) << road.Met();
    Driver& driver = road.driver();

    // Two levels at once: the second pays a card pack, which follows the level-up.
    AMatchBringing(2);
    QStringList met = Walk(driver, "level-up-and-pack", 240, true);
    EXPECT_TRUE(met.contains("LevelUp_Blast") && met.contains("CardPackPopup")) << met.join(", ");

    // A chest whose prizes hold experience, opened as the match's experience flies home.
    SaveDataManager::Instance()->SaveLastMatchRewards(QList<Global::EventReward>{{Global::EventCurrencies::XP, 5}});
    RewardManager::Instance()->AwardMatchRewards(0.5, true);
    RunFrames(20);
    RewardManager::Instance()->AwardVariousLootbox(
        {{Global::EventCurrencies::XP, 10}, {Global::EventCurrencies::Gem, 2}}, "Test", "link",
        Economy::RewardUtil::GetLootboxAndSetFromID(Economy::RewardTerms::ID_STATIC_CURRENCY_CHEST_SILVER), true,
        false);
    met = Walk(driver, "chest-with-experience");
    EXPECT_TRUE(met.contains("CurrencyChestPopup")) << met.join(", ");
}

TEST(PopupQueues, AMatchsCardPackThenItsLevelUpComeOneAtATime)
{
    ASSERT_TRUE(StartAtHome(true, true));
    Driver driver;
    // A match that pays a card pack and the experience of a level: the pack opens as the bar fills.
    const auto data = UserStateUtil::Data();
    const int experience = Economy::LevelProgress::ExpToNextLevel(data->CurrentLevel) - data->CurrentExp;
    SaveDataManager::Instance()->SaveLastMatchRewards(QList<Global::EventReward>{
        {Global::EventCurrencies::CardPackCommon, 1}, {Global::EventCurrencies::XP, experience}});
    RewardManager::Instance()->AwardMatchRewards(0.5, true);
    const QStringList met = Walk(driver, "pack-then-level-up", 240, true);
    EXPECT_TRUE(met.contains("CardPackPopup") && met.contains("LevelUp_Blast")) << met.join(", ");
}

TEST(PopupQueues, ACardPackHiddenMidRevealGoesOnToItsEnd)
{
    ASSERT_TRUE(StartAtHome(true, true));
    RewardManager::Instance()->AwardRollLootBox(
        Economy::RewardUtil::GetLootboxAndSetFromID(Economy::RewardTerms::ID_STATIC_CARD_PACK_COMMON), "Test", "link",
        true, true);
    ASSERT_TRUE(RunUntil([] { return PopupManager::Instance()->CurrentPopupType() == PopupTypes::CardPackPopup; }, 5));
    QPointer<Economy::CardPackPopup> pack =
        qobject_cast<Economy::CardPackPopup*>(PopupManager::Instance()->CurrentPopup().popup.data());
    ASSERT_TRUE(pack);
    ASSERT_TRUE(RunUntil([&] { return pack->StartedSequence(); }, 5));
    // Into its cards: a message comes in front for a while.
    RunSeconds(7.5);
    ASSERT_TRUE(pack) << "still revealing";
    PopupManager::Instance()->ShowGenericPopup("A message", false, true);
    RunSeconds(2);
    EXPECT_EQ(CardsInSight().size(), 1);
    PopupManager::Instance()->DismissPopup();
    RunSeconds(0.5);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopup().popup.data(), pack.data()) << "the pack comes back first";
    // Nothing tapped: it goes on to its end and closes itself.
    EXPECT_TRUE(RunUntil([&] { return !pack; }, 40));
}

TEST(PopupQueues, TheRatePromptOverTheDailyChallengesResultShowsAlone)
{
    ASSERT_TRUE(StartAtHome(true, true));
    GrantAdvancedPlayer();
    for (int i = 0; i < 4; ++i) {
        RunSeconds(2);
        DismissPopups();
        SlidesScript::getInstance()->CloseAllSlides();
    }
    Driver driver;
    ASSERT_TRUE(driver.Tap("dailyChallenge")) << driver.Look().toStdString();
    ASSERT_TRUE(RunUntil([] { return Road::OurHandIsReady() && !Road::Blocking(); }, 60))
        << driver.Look().toStdString();
    driver.CloseWhatCovers();
    int played = 0;
    ASSERT_EQ(driver.Autoplay(-1, played), "");
    ASSERT_TRUE(driver.Until("outro_home", 60)) << driver.Look().toStdString();
    RunSeconds(2);
    // The prompt that the result's home button offers to a player who has won a few games.
    PopupManager::Instance()->ShowRateGamePopup();
    if (!Shots().isEmpty()) {
        RunSeconds(1);
        driver.Shot(Shots() + "/queue-daily-rate-prompt.png");
    }
    const QStringList met = Walk(driver, "daily-rate");
    EXPECT_TRUE(met.contains("RateGame")) << met.join(", ");
}

// The home page's banners and the level bar, as they show while home comes in and after a level-up.

namespace {

/// The banners of home's carousel.
QList<QQuickItem*> Banners()
{
    QList<QQuickItem*> banners;
    QQuickItem* scene = Scenes::Active();
    auto* carousel = scene ? scene->findChild<QQuickItem*>("bannerCarousel") : nullptr;
    if (!carousel || !Shown(carousel))
        return banners;
    for (QQuickItem* item : carousel->findChildren<QQuickItem*>())
        if (item->inherits("BaseBanner") && Shown(item))
            banners.append(item);
    return banners;
}

/// What is wrong with the carousel's middle banner while the carousel stands still: it lies whole on the screen.
/// `last` is where it stood the frame before; a banner that moves is on its way.
QString MiddleBannerFault(QRectF& last)
{
    const QList<QQuickItem*> banners = Banners();
    if (banners.isEmpty())
        return {};
    const double middle = Stage::Width / 2;
    QQuickItem* nearest = *std::min_element(banners.begin(), banners.end(), [&](QQuickItem* a, QQuickItem* b) {
        return std::abs(ScreenRect(a).center().x() - middle) < std::abs(ScreenRect(b).center().x() - middle);
    });
    const QRectF rect = ScreenRect(nearest);
    const bool still = rect == std::exchange(last, rect);
    if (still && (rect.left() < -1 || rect.right() > Stage::Width + 1))
        return Format("{0} stands at {1} to {2}", nearest->objectName(), rect.left(), rect.right());
    // Nor above or below the carousel, over the chapter or the tiles.
    const QRectF carousel = ScreenRect(nearest->parentItem());
    if (still && (rect.top() < carousel.top() - 1 || rect.bottom() > carousel.bottom() + 1))
        return Format("{0} stands from {1} to {2}, in a carousel from {3} to {4}", nearest->objectName(), rect.top(),
                      rect.bottom(), carousel.top(), carousel.bottom());
    return {};
}

class HomeBanner : public testing::TestWithParam<QSize> {};

} // namespace

TEST_P(HomeBanner, StandsWholeOnTheScreenAsHomeComesInAndTheNextRewardStaysOnTheBarAfterALevelUp)
{
    AcceptTermsWhenShown();
    PastTheTutorialGames(true, true);
    Game::Start(Options{.profile = TemporaryFolder()}, GetParam());
    ASSERT_TRUE(RunUntil([] { return Default::Controller::getInstance() != nullptr; }, 60));
    Driver driver;
    // Home as it comes, frame by frame, while nothing is touched.
    QString fault;
    QRectF last;
    for (int frame = 0; frame < 8 * 60 && fault.isEmpty(); ++frame) {
        RunFrames(1);
        if ((frame == 30 || frame == 240) && !Shots().isEmpty())
            driver.Shot(Format("{0}/home-{1}-frame{2}.png", Shots(), GetParam().height(), frame));
        if (const QString wrong = MiddleBannerFault(last); !wrong.isEmpty())
            fault = Format("frame {0}: {1}", frame, wrong);
    }
    if (!fault.isEmpty() && !Shots().isEmpty())
        driver.Shot(Format("{0}/home-banner-{1}.png", Shots(), GetParam().height()));
    EXPECT_EQ(fault, "");
    ASSERT_FALSE(Banners().isEmpty()) << "the carousel shows banners";
    DismissPopups();

    // Two levels at once, the second with a card pack that follows the level-up: afterwards the next reward is
    // back at the bar's end, on the bar, clear of the banners.
    QQuickItem* bar = Scenes::Active()->findChild<QQuickItem*>("chapter");
    ASSERT_TRUE(bar);
    AMatchBringing(2);
    Walk(driver, "home-level-up");
    RunSeconds(3);
    const auto onTheBar = [&](const char* when) {
        QQuickItem* reward = nullptr;
        for (QQuickItem* item : Scenes::Active()->findChildren<QQuickItem*>())
            if (item->inherits("Economy::IconRewardItem") && bar->isAncestorOf(item) && Shown(item))
                reward = item;
        ASSERT_TRUE(reward) << when << ": the next reward is on the bar";
        const QRectF on = ScreenRect(reward);
        EXPECT_TRUE(ScreenRect(bar).contains(on))
            << when << ": " << on.x() << "," << on.y() << " " << on.width() << "x" << on.height();
        for (QQuickItem* banner : Banners())
            EXPECT_FALSE(ScreenRect(banner).intersects(on)) << when << ": " << banner->objectName().toStdString();
        EXPECT_EQ(InFront(), 0) << when << ": nothing is left over the screens";
    };
    onTheBar("after a level-up and its pack");

    // Another level-up as soon as one has closed, while the next reward flies back to the bar.
    AMatchBringing(1);
    ASSERT_TRUE(RunUntil([] { return PopupManager::Instance()->CurrentPopupType() == PopupTypes::LevelUp_Blast; }, 30));
    RunSeconds(2);
    ASSERT_TRUE(driver.Tap("level_up_continue"));
    RunSeconds(0.4);
    AMatchBringing(1);
    Walk(driver, "home-two-level-ups");
    RunSeconds(3);
    onTheBar("after two level-ups in a row");
    if (!Shots().isEmpty())
        driver.Shot(Format("{0}/home-{1}-after-level-ups.png", Shots(), GetParam().height()));
}

INSTANTIATE_TEST_SUITE_P(Sizes, HomeBanner, testing::Values(QSize(750, 1334), QSize(750, 1692), QSize(550, 1100)),
                         [](const testing::TestParamInfo<QSize>& info) {
                             return Format("W{0}x{1}", info.param.width(), info.param.height()).toStdString();
                         });
