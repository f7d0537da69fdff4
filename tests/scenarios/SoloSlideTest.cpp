/*
 * Each scenario puts the stored player record or the wallets into a known state, opens the solo
 * slide, then reads back the record, the balances and the text the driver sees. Opening the slide
 * is what applies the checkpoint fall-back, so a result has to be written before Open and checked
 * after it. The record and the wallets are shared by the whole process, so both tests set the
 * values they depend on instead of assuming a blank player.
 */
#include "backend/commerce/WalletPersistedData.h"
#include "drive/Driver.h"
#include "economy/money/MoneyManager.h"
#include "engine/scene/Scenes.h"
#include "events/runtime/EventController.h"
#include "events/solo/SoloEventSlide.h"
#include "events/solo/SoloRoundCard.h"
#include "game/modes/records/SoloEventConfiguration.h"
#include "match/session/MatchController.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/AtHome.h"
#include "shell/home/DefaultController.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "support/Testing.h"

// The solo event's ladder on the real home scene: the checkpoint fall-back after a loss, the fee that is shown and
// the one that is charged.

namespace {

/// The live solo event (its checkpoints are the rounds of index 2 and 5), whose first round costs 3 tickets or 5
/// gems.
std::shared_ptr<SoloEventConfiguration> Climb()
{
    std::shared_ptr<SoloEventConfiguration> live;
    // With several active solo events, the last one in the list is taken.
    for (const EventConfig& config : EventController::Instance()->AllEvents())
        if (auto solo = std::dynamic_pointer_cast<SoloEventConfiguration>(config); solo && solo->IsActive())
            live = solo;
    Require(live != nullptr, "the built-in events have a live solo event");
    // A copy, so that the fees set below stay out of the configuration the event controller holds.
    auto solo = std::make_shared<SoloEventConfiguration>(*live);
    auto rounds = solo->SoloConfigurations.value();
    rounds[0].EntryCost = {Global::EventEntryCost{Global::EventCurrencies::Ticket, 3, ""},
                           Global::EventEntryCost{Global::EventCurrencies::Gem, 5, ""}};
    solo->SoloConfigurations = rounds;
    return solo;
}

// Stores the outcome of a run as the slide will find it. An empty `roundsWon` removes the entry,
// since no progress is a missing key and not a zero.
void Played(const SoloEventConfiguration& config, std::optional<int> roundsWon, bool won)
{
    const auto data = UserStateUtil::Data();
    if (roundsWon)
        data->EventCompletionAmounts.insert(config.EventID(), *roundsWon);
    else
        data->EventCompletionAmounts.remove(config.EventID());
    data->EventRoundCompletion.insert(config.EventID(), won);
    UserStateUtil::WriteToDiskAndServer(data);
}

// Leaves the slide that is up, if there is one, so that the new one starts from the record and
// balances as they are now. Returns null when the screen that ends up on top is not a solo slide,
// which is why callers assert the result.
SoloEventSlide* Open(const std::shared_ptr<SoloEventConfiguration>& config)
{
    if (SlidesScript::getInstance()->CurrentScreen()) {
        SlidesScript::getInstance()->GoBack();
        RunSeconds(1);
    }
    // ShowSolo is not handed the configuration, so the event has to be set before the call.
    MatchController::SetEvent(config);
    SlidesScript::getInstance()->ShowSolo("Test", false);
    RunSeconds(3);
    return qobject_cast<SoloEventSlide*>(SlidesScript::getInstance()->CurrentScreen());
}

/// Credits the server's wallet too, as an earned reward does.
void Give(const QString& product, int amount)
{
    MoneyManager* money = MoneyManager::Instance();
    money->PurchaseProduct(false, money->FindProduct(product), {}, {}, amount, false, "Test", "test", nullptr,
                           std::nullopt);
    RunSeconds(1);
}

std::shared_ptr<WalletPersistedData> Tickets()
{
    return MoneyManager::Instance()->CoinWalletData();
}

std::shared_ptr<WalletPersistedData> Gems()
{
    return MoneyManager::Instance()->DiamondWalletData();
}

} // namespace

TEST(SoloSlide, ALossFallsBackToTheLatestCheckpointReachedOrToTheStart)
{
    ASSERT_TRUE(StartAtHome());
    const auto climb = Climb();
    const QString id = climb->EventID();
    // Fetched once: the checks below count on this being the same record that Played writes and
    // the slide changes.
    const auto data = UserStateUtil::Data();
    // With checkpoints at 2 and 5, 4 rounds won fall back to 2, 5 stay at 5, and 1 lies below the
    // first checkpoint, so the entry goes.
    const struct {
        int won;
        std::optional<int> after;
    } cases[] = {{4, 2}, {5, 5}, {1, std::nullopt}};
    for (const auto& c : cases) {
        Played(*climb, c.won, false);
        ASSERT_TRUE(Open(climb));
        EXPECT_EQ(data->EventCompletionAmounts.contains(id), c.after.has_value()) << c.won;
        EXPECT_EQ(data->EventCompletionAmounts.value(id, -1), c.after.value_or(-1)) << c.won;
    }
    // The same 4 rounds that fell back to 2 above; only the win differs.
    Played(*climb, 4, true);
    ASSERT_TRUE(Open(climb));
    EXPECT_EQ(data->EventCompletionAmounts.value(id), 4) << "a win keeps what was won";
    EXPECT_TRUE(Driver().Look().contains("\"Tap Play on your next round to keep climbing.\""));
}

TEST(SoloSlide, TheFeeShownIsTheFeeChargedAndAnUnaffordableOneLeavesTheScreenAlive)
{
    ASSERT_TRUE(StartAtHome());
    const auto climb = Climb();
    Driver driver;

    // Past the tutorial games the player holds its starter tickets: this test starts from none.
    if (const int starter = int(Tickets()->GetAmount()); starter > 0) {
        MoneyManager* money = MoneyManager::Instance();
        money->PurchaseProduct(true, money->FindProduct("spend_one_coin"), {}, {}, starter, false, "Test", "test",
                               nullptr, std::nullopt);
        RunSeconds(1);
    }
    ASSERT_EQ(Tickets()->GetAmount(), 0);
    // Two gems are short of the 5 asked, and no tickets are held, so neither fee can be paid.
    Give("product_gems_1", 2 - int(Gems()->GetAmount()));
    SoloEventSlide* slide = Open(climb);
    ASSERT_TRUE(slide);
    EXPECT_TRUE(driver.Look().contains("\"5\"")) << "too few tickets: the gem fee";
    for (int tap = 0; tap < 2; ++tap) {
        ASSERT_TRUE(driver.Tap("soloStart"));
        RunSeconds(1);
        EXPECT_NE(PopupManager::Instance()->CurrentPopupType(), PopupTypes::None) << "the shop, at every tap";
        // Closed before the next tap, so that the second check cannot pass on the first tap's
        // popup.
        DismissPopups();
    }
    EXPECT_EQ(Gems()->GetAmount(), 2);

    // Four tickets cover the fee of 3, so the slide now offers tickets and one entry leaves 1.
    Give("product_coins_1", 4);
    slide = Open(climb);
    ASSERT_TRUE(slide);
    EXPECT_TRUE(driver.Look().contains("\"3\""));
    ASSERT_TRUE(driver.Tap("soloStart"));
    RunFrames(2);
    EXPECT_EQ(Tickets()->GetAmount(), 1);
    // The entry paid, the match takes over the screen: there is no second tap to pay again.
    EXPECT_TRUE(
        RunUntil([] { return Scenes::ActiveName() == "MatchIntro" || Scenes::ActiveName() == "MatchMain"; }, 5));
    EXPECT_EQ(Tickets()->GetAmount(), 1) << "one entry a tap";
}
