/*
 * Runs grants, spends, store purchases and match rewards through the whole game and compares three
 * places: the player's record, the wallets on the device and the server's database. A test makes a
 * temporary profile, starts the game on it and reads the starting balances, because the game hands
 * out gifts of its own. Where a restart matters, an EconomyGame test runs EconomyPhase tests one
 * after another as separate processes on one profile, with numbers passed on through small files
 * in that folder. Managers and user state are process-wide, so a phase has to start the game
 * before it touches them.
 */
#include "EconomyGameTesting.h"
#include "app/Game.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "backend/commerce/CommerceMethods.h"
#include "economy/money/MoneyManager.h"
#include "economy/progression/ProgressionManager.h"
#include "economy/recurring/DailyRewardController.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/store/IAPPurchaser.h"
#include "engine/core/Files.h"
#include "engine/core/Services.h"
#include "engine/scene/FrameLoop.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/records/ShowdownEventConfiguration.h"
#include "game/rules/MatchConfiguration.h"
#include "platform/Network.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/Phases.h"
#include "shell/blockers/ScreenBlockerManager.h"
#include "shell/model/Model.h"
#include "support/PastTheTutorials.h"
#include "support/Testing.h"

#include <SQLiteCpp/SQLiteCpp.h>

// The economy in the real game against its built-in server: what a grant, a spend and a store purchase leave in the
// player's record, in the wallets and on the server. A restart is a process of its own, as the player's is.

using Economy::ProgressionManager;
using Economy::RewardUtil::GetUnlockableFromShard;
using Global::EventCurrencies;
using Global::EventReward;
namespace RewardUtil = Economy::RewardUtil;

namespace {

/// Starts the game on the profile, accepts the terms, and waits for the records, wallets and products.
void StartGame(const QString& profile)
{
    AcceptTermsWhenShown();
    PastTheTutorialGames();
    Game::Start(Options{.profile = profile}, QSize(375, 667));
    Require(Corvane::Existing(), "The game should have made its backend");
    Require(RunUntil([] { return Corvane::Existing()->IsLoggedIn(); }, 30), "The player never logged in");
    Require(RunUntil([] { return UserStateUtil::AreUserStatesMergedAndValidated(); }, 30), "No user states");
    Require(RunUntil(
                [] {
                    // One product and the gem wallet stand for the whole catalogue and all
                    // wallets. Without this wait a test could read a balance before the server's
                    // figure arrived.
                    MoneyManager* money = MoneyManager::Instance();
                    return money->FindProduct("product_gems_1") && money->DiamondWalletData()->IsSet();
                },
                30),
            "No wallets or products");
}

// The variable is present when the test runs as a phase, and the phases skip themselves without
// it. Outside a phase this returns an empty path.
QString ProfileOfPhase()
{
    return qEnvironmentVariable(PhaseProfile);
}

// The note is written to the profile folder, so it outlives the killed process and can be read by
// the next phase and by the test that started both. A failed write stops the phase at once, before
// a later comparison can mislead.
void Remember(const QString& name, qint64 value)
{
    Require(Files::Write(ProfileOfPhase() + "/" + name, QByteArray::number(value)), "Cannot write a note");
}

// A missing note reads as -1, a balance no test has saved, so a comparison built on it fails
// instead of passing by chance with 0.
qint64 Recalled(const QString& name)
{
    return Files::Read(ProfileOfPhase() + "/" + name).value_or("-1").toLongLong();
}

/// Ends the process as a killed game does: nothing is shut down, nothing more is written.
[[noreturn]] void Kill()
{
    KillTheGame();
}

} // namespace

TEST(EconomyGame, CurrenciesExperienceCardsAndTilesReachTheRecordTheWalletsAndTheServerOnce)
{
    const QString profile = TemporaryFolder();
    StartGame(profile);
    MoneyManager* money = MoneyManager::Instance();
    RewardManager* rewards = RewardManager::Instance();
    RunSeconds(2);
    // The starting balance is taken from the server and compared with the device, so that the
    // differences measured below begin from one agreed figure.
    const qint64 gemsBefore = ServerGems(profile);
    ASSERT_EQ(money->DiamondWalletData()->GetAmount(), gemsBefore);
    const qint64 dustBefore = money->DustWalletData()->GetAmount();

    const auto data = UserStateUtil::Data();
    // A whole tile, and a card of a tile the player collects.
    QString tile;
    // Looks for a tile granted whole that the player does not own. Classic is left out, and there
    // is no break, so the last match in the table is the one used.
    for (const auto& each : RewardUtil::RewardTable()->Unlockables)
        if (each->ShardsToUnlock.isEmpty() && each->UnlockableName != "Classic" &&
            !data->Unlockables.value(each->UnlockableID()))
            tile = each->UnlockableName;
    ASSERT_FALSE(tile.isEmpty());
    QString card;
    // A count below 0 marks a complete card, which could not show the step of one that the test
    // expects. The card must also belong to a tile of the table.
    for (const auto& [id, count] : data->Shards)
        if (count >= 0 && RewardUtil::GetUnlockableFromShard(id)) {
            card = id;
            break;
        }
    ASSERT_FALSE(card.isEmpty());
    const int cardsBefore = data->Shards.value(card);
    const int expBefore = data->TotalExp;

    // Counts two separate signals: ItemsAwarded comes once for the whole batch and at once,
    // RemoteItemsAwarded once for each product given through the server.
    int remote = 0;
    int items = 0;
    rewards->RemoteItemsAwarded.Subscribe(rewards, [&] { ++remote; });
    rewards->ItemsAwarded.Subscribe(rewards, [&] { ++items; });
    // The batch holds two gem rewards on purpose. They must merge into one purchase of 20 + 5 =
    // 25, and the item id on the first must not keep them apart. Experience, the tile and the card
    // go to the record instead of a wallet.
    rewards->AwardVariousDirect({EventReward(EventCurrencies::Gem, 20, "ignored"), EventReward(EventCurrencies::Gem, 5),
                                 EventReward(EventCurrencies::XP, 10), EventReward(EventCurrencies::CraftingDust, 7),
                                 EventReward(EventCurrencies::TileBack, 0, tile),
                                 EventReward(EventCurrencies::Shard, 1, card)},
                                "Test", "link", data, true);
    // The wallets move in the same frame, before the server answers.
    EXPECT_EQ(money->DiamondWalletData()->GetAmount(), gemsBefore + 25);
    EXPECT_EQ(money->DustWalletData()->GetAmount(), dustBefore + 7);
    EXPECT_EQ(items, 1);
    RunSeconds(5);

    EXPECT_EQ(remote, 2) << "one give product for the gems and one for the dust";
    EXPECT_EQ(ServerGems(profile), gemsBefore + 25);
    EXPECT_EQ(money->DiamondWalletData()->GetAmount(), gemsBefore + 25);
    // The gems are bought as one row with a count of 25, not as 25 rows. The two queries together
    // rule out both a split and a repeated purchase.
    EXPECT_EQ(ServerNumber(profile, "SELECT COUNT(*) FROM purchases WHERE product = 'product_gems_1'"), 1);
    EXPECT_EQ(ServerNumber(profile, "SELECT count FROM purchases WHERE product = 'product_gems_1'"), 25);
    EXPECT_EQ(ServerNumber(profile, "SELECT amount FROM wallets WHERE currency = 30"), dustBefore + 7);

    const auto record = UserStateUtil::Data();
    EXPECT_EQ(record->TotalExp, expBefore + 10);
    EXPECT_TRUE(record->Unlockables.value("TileBack_" + tile));
    EXPECT_EQ(record->Shards.value(card), cardsBefore + 1);
    // The record is searched as the text the server stored, so this proves that the change was
    // uploaded and not just made in memory. The start of the text is printed on failure to show
    // what did arrive.
    const QString onServer = ServerPrivateRecord(profile);
    EXPECT_TRUE(onServer.contains("\"TileBack_" + tile + "\":true")) << onServer.left(400);
    EXPECT_TRUE(onServer.contains(Format("\"_totalExp\":{0}", expBefore + 10))) << onServer.left(400);

    // The same tile again changes nothing and raises nothing.
    int unlocked = 0;
    // Subscribed after the first grant, so the count covers the repeated one alone.
    rewards->UnlockableAwarded.Subscribe(rewards, [&] { ++unlocked; });
    rewards->AwardSingleTilebackStandard(EventReward(EventCurrencies::TileBack, 0, tile), "Test", "link", false);
    EXPECT_EQ(unlocked, 0);
}

TEST(EconomyGame, OfflineSpendsAndGrantsSettleToTheServersBalance)
{
    const QString profile = TemporaryFolder();
    // The first phase must end well before the second starts, since the second depends on the
    // stored purchases and the note it leaves. The final figure is read after both processes are
    // gone: the starting gems plus 30 granted minus 4 spent.
    ASSERT_EQ(RunPhase("EconomyPhase.OfflineSpendAndGrant", profile), 0);
    ASSERT_EQ(RunPhase("EconomyPhase.BackOnline", profile), 0);
    EXPECT_EQ(ServerGems(profile), Files::Read(profile + "/gems-before").value_or("-1").toLongLong() + 30 - 4);
}

TEST(EconomyPhase, OfflineSpendAndGrant)
{
    // In an ordinary run of all tests there is no profile, so the phase skips itself. RunPhase
    // gives it one.
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of EconomyGame";
    StartGame(ProfileOfPhase());
    RunSeconds(2);
    MoneyManager* money = MoneyManager::Instance();
    const qint64 before = ServerGems(ProfileOfPhase());
    ASSERT_EQ(money->DiamondWalletData()->GetAmount(), before);
    Remember("gems-before", before);

    // Everything before this line needs the server, including the note of the starting balance.
    // From here on the purchases can be kept on the device alone.
    Network::SetOffline(true);
    RewardManager::Instance()->AwardVariousDirect({EventReward(EventCurrencies::Gem, 30)}, "Test", "link",
                                                  UserStateUtil::Data(), true);
    money->PurchaseProduct(true, money->FindProduct("spend_one_gem"), {}, {}, 4, false, "Test", "link", nullptr,
                           std::nullopt);
    // Both changes show at once without a server: 30 gained and 4 spent leave 26 more.
    EXPECT_EQ(money->DiamondWalletData()->GetAmount(), before + 26);
    RunSeconds(3);
    // Three seconds give the game time to try the server. Its unchanged balance proves that the
    // purchases were still waiting when the process was killed.
    EXPECT_EQ(ServerGems(ProfileOfPhase()), before);
    Kill();
}

TEST(EconomyPhase, BackOnline)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of EconomyGame";
    StartGame(ProfileOfPhase());
    RunSeconds(5);
    const qint64 expected = Recalled("gems-before") + 26;
    // The server is checked before the balances are requested, so the stored purchases must have
    // been sent by the start of the game itself.
    EXPECT_EQ(ServerGems(ProfileOfPhase()), expected);
    // The balance read after the stored purchases brings the device to the server's figure.
    Await(Corvane::Existing()->Get<CommerceMethods>()->RequestGetAllBalancesBatch());
    EXPECT_EQ(MoneyManager::Instance()->DiamondWalletData()->GetAmount(), expected);
}

TEST(EconomyGame, AStorePurchaseInterruptedByARestartIsAppliedOnce)
{
    const QString profile = TemporaryFolder();
    // The first phase pays and is killed before the backend hears of it, the second has to finish
    // the purchase. The count of one row below shows that the retry did not buy the pack twice.
    ASSERT_EQ(RunPhase("EconomyPhase.BuyStarterPackThenKilled", profile), 0);
    ASSERT_EQ(RunPhase("EconomyPhase.StoreAfterRestart", profile), 0);
    EXPECT_EQ(ServerGems(profile), Files::Read(profile + "/gems-before").value_or("-1").toLongLong() + 500);
    EXPECT_EQ(ServerNumber(profile, "SELECT COUNT(*) FROM purchases WHERE product = 'lx_starter_pack'"), 1);
    const QString onServer = ServerPrivateRecord(profile);
    EXPECT_TRUE(onServer.contains("\"_purchasedStarterPack\":true")) << onServer.left(400);
}

TEST(EconomyPhase, BuyStarterPackThenKilled)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of EconomyGame";
    StartGame(ProfileOfPhase());
    IAPPurchaser* store = IAPPurchaser::Instance();
    // The store opens separately from the login, so StartGame does not cover it. The starter
    // product is looked up once the store is ready.
    ASSERT_TRUE(RunUntil([store] { return store->IsInitialized(); }, 30));
    ASSERT_TRUE(store->StarterProduct());
    ASSERT_EQ(store->StarterReplacementProduct()->Name(), "lx_gem_pack_2");
    RunSeconds(2);
    // Saved while the server can still be reached and before the purchase, so that the 500 gems of
    // the pack are the whole difference later.
    Remember("gems-before", ServerGems(ProfileOfPhase()));

    // Paid in the store; the backend never answers before the game is killed.
    Network::SetOffline(true);
    store->PurchaseStarterPack();
    RunSeconds(2);
    // The payment is held as pending by the store, and the record does not yet show the pack. This
    // is the state the next process must recover from: if the purchase were closed here, nothing
    // would be left to retry after the kill.
    EXPECT_EQ(static_cast<TestStore&>(Services::Get<StoreService>()).Pending().size(), 1);
    EXPECT_FALSE(UserStateUtil::Data()->PurchasedStarterPack);
    Kill();
}

TEST(EconomyPhase, StoreAfterRestart)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of EconomyGame";
    StartGame(ProfileOfPhase());
    auto& store = static_cast<TestStore&>(Services::Get<StoreService>());
    // The store drops a purchase from its pending list when the game has finished handling it.
    // Nothing in this phase asks for that, so the recovery has to come from starting the game.
    EXPECT_TRUE(RunUntil([&] { return store.Pending().isEmpty(); }, 30));
    RunSeconds(3);
    // The flag, the count of gems bought and the wallet are checked apart, because the purchase
    // changes all three and a retry must not leave one of them behind or add to it twice.
    const auto data = UserStateUtil::Data();
    EXPECT_TRUE(data->PurchasedStarterPack);
    EXPECT_EQ(data->GemsPurchased, 500);
    EXPECT_EQ(MoneyManager::Instance()->DiamondWalletData()->GetAmount(), Recalled("gems-before") + 500);
}

TEST(EconomyGame, MatchRewardsAreReadAfterTheWaitGrantedOnceAndLiftTheBlock)
{
    const QString profile = TemporaryFolder();
    StartGame(profile);
    RunSeconds(2);
    MoneyManager* money = MoneyManager::Instance();
    RewardManager* rewards = RewardManager::Instance();
    SaveDataManager* saveData = SaveDataManager::Instance();
    const auto data = UserStateUtil::Data();
    data->CompletedFirstChapterTutorial = true;
    const qint64 gemsBefore = ServerGems(profile);

    // Nothing pending: no routine, no block.
    rewards->AwardMatchRewards(0.5, true);
    RunSeconds(1);
    ScreenBlockerManager* blocker = ScreenBlockerManager::getInstance();
    ASSERT_TRUE(blocker);
    EXPECT_FALSE(blocker->IsBlocking());

    // The pending rewards and the game type are saved together, as after a match. The type decides
    // which location the update names, here JourneysGame for a Journey.
    saveData->SaveLastMatchRewards(QList<EventReward>{EventReward(EventCurrencies::Gem, 3)});
    saveData->SaveLastMatchGameType(EventGameType::Journey);
    QList<RewardLocation> updates;
    rewards->RewardUiUpdated.Subscribe(rewards,
                                       [&](RewardLocation location, QQuickItem*) { updates.append(location); });
    // Two calls start two waiting routines for the same rewards. The first to wake takes them, and
    // the second must find nothing left, neither paying again nor raising a second update.
    rewards->AwardMatchRewards(1, true);
    rewards->AwardMatchRewards(1, true);
    RunFrames(3);
    EXPECT_TRUE(blocker->IsBlocking());
    // A chest paid in mid-match while the routine waits is granted with the rest.
    saveData->SaveLastMatchRewards(QList<EventReward>{EventReward(EventCurrencies::Gem, 2)});
    EXPECT_EQ(money->DiamondWalletData()->GetAmount(), gemsBefore);
    RunSeconds(4);

    EXPECT_EQ(money->DiamondWalletData()->GetAmount(), gemsBefore + 5);
    EXPECT_EQ(ServerGems(profile), gemsBefore + 5) << "two routines, one grant";
    EXPECT_EQ(updates, QList<RewardLocation>({RewardLocation::JourneysGame}));
    // Cleared rewards may be stored as nothing or as an empty list, and both are accepted.
    EXPECT_TRUE(saveData->LastMatchRewards() == nullptr || saveData->LastMatchRewards()->isEmpty());
    EXPECT_EQ(saveData->LastMatchGameType(), EventGameType::None);
    EXPECT_FALSE(blocker->IsBlocking()) << "no experience bar will lift it";
}

TEST(EconomyGame, TheMatchsPlainRewardsArePaidOneAFrameAndTheirFlyInStartsAfterTheWait)
{
    const QString profile = TemporaryFolder();
    StartGame(profile);
    RunSeconds(2);
    MoneyManager* money = MoneyManager::Instance();
    RewardManager* rewards = RewardManager::Instance();
    const auto data = UserStateUtil::Data();
    data->CompletedFirstChapterTutorial = true;
    // Reads experience, tickets and gems in the same order as the amounts in paid, so one index
    // serves both lists. The record is fetched anew on each call.
    const auto held = [&] {
        return QList<qint64>{UserStateUtil::Data()->TotalExp, money->CoinWalletData()->GetAmount(),
                             money->DiamondWalletData()->GetAmount()};
    };
    const QList<qint64> before = held();
    const QList<qint64> paid{20, 30, 4};
    SaveDataManager::Instance()->SaveLastMatchRewards(QList<EventReward>{
        EventReward(EventCurrencies::XP, int(paid[0])), EventReward(EventCurrencies::Ticket, int(paid[1])),
        EventReward(EventCurrencies::Gem, int(paid[2]))});
    // The frame number is shared by the update handler and the loop below, which lets grants and
    // the fly-in be placed on one time line.
    int frame = 0;
    QList<int> raisedAt;
    rewards->RewardUiUpdated.Subscribe(rewards, [&](RewardLocation, QQuickItem*) { raisedAt.append(frame); });
    // The wait of half a second is counted in frames at the end of the test. With 60 steps a
    // second it would be 30 frames, so an update would be expected at about frame 32, give or take
    // 2.
    rewards->AwardMatchRewards(0.5, true);
    // The frame in which each grant reached what it holds now.
    QList<int> paidAt(3, -1);
    QList<qint64> last = before;
    (void)RunUntil(
        [&] {
            const QList<qint64> now = held();
            // Keeps the first change of each balance and ignores later ones, such as a level's own
            // reward, which would otherwise move the noted frame. The condition returns false
            // throughout, so RunUntil serves as a loop over all frames of the 3 seconds.
            for (int kind = 0; kind < 3; ++kind)
                if (now[kind] != last[kind] && paidAt[kind] < 0)
                    paidAt[kind] = frame;
            last = now;
            ++frame;
            return false;
        },
        3);

    for (int kind = 0; kind < 3; ++kind) {
        // The balance may end above the plain reward, because the experience can complete a level
        // that pays something itself. For the 30 tickets a gain from 30 to 59 passes, while 60
        // would mean a second payment.
        EXPECT_GE(held()[kind], before[kind] + paid[kind]) << "kind " << kind;
        EXPECT_LT(held()[kind], before[kind] + 2 * paid[kind]) << "kind " << kind << " paid twice";
    }
    // Three different frames in the set mean that no two grants shared one.
    EXPECT_EQ(QSet<int>(paidAt.begin(), paidAt.end()).size(), 3)
        << "paid in the frames " << paidAt[0] << ", " << paidAt[1] << ", " << paidAt[2];
    ASSERT_EQ(raisedAt.size(), 1);
    // The icons must not fly before the last balance is in place, or a counter could take its goal
    // too early.
    EXPECT_GE(raisedAt[0], *std::max_element(paidAt.begin(), paidAt.end())) << "the fly-in began before the grants";
    // As when every grant was paid in one frame: half a second after home asked, and the next frame.
    EXPECT_NEAR(raisedAt[0], 0.5 / FrameLoop::StepSeconds + 2, 2);
}

TEST(EconomyGame, AGameKilledWhileTheMatchsRewardsArePaidPaysTheRestOnceAtTheNextVisit)
{
    const QString profile = TemporaryFolder();
    // Phase one dies between the first reward and the others, phase two opens the game again and
    // pays what is left. Gems are compared exactly, tickets within bounds.
    ASSERT_EQ(RunPhase("EconomyPhase.KilledAfterTheFirstMatchReward", profile), 0);
    ASSERT_EQ(RunPhase("EconomyPhase.TheNextVisitPaysTheRest", profile), 0);
    EXPECT_EQ(ServerGems(profile), Files::Read(profile + "/gems-before").value_or("-1").toLongLong() + 4);
    // The experience may reach a level, whose reward has tickets of its own.
    const qint64 tickets = ServerNumber(profile, "SELECT amount FROM wallets WHERE currency = 1") -
                           Files::Read(profile + "/tickets-before").value_or("-1").toLongLong();
    // The lower bound proves that the 30 tickets were not lost with the process, the upper one
    // that they were not paid in both.
    EXPECT_GE(tickets, 30);
    EXPECT_LT(tickets, 60) << "paid twice";
}

TEST(EconomyPhase, KilledAfterTheFirstMatchReward)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of EconomyGame";
    StartGame(ProfileOfPhase());
    RunSeconds(2);
    UserStateUtil::Data()->CompletedFirstChapterTutorial = true;
    // The day's gift, paid as it is claimed, comes before the counts.
    Economy::DailyRewardController::Instance()->AllowAndCheckDailyGiftPopup();
    RunSeconds(2);
    // Read after the daily gift, like the two notes, so a rise in experience can be put down to
    // the match reward.
    const int exp = UserStateUtil::Data()->TotalExp;
    Remember("gems-before", ServerGems(ProfileOfPhase()));
    Remember("tickets-before", ServerNumber(ProfileOfPhase(), "SELECT amount FROM wallets WHERE currency = 1"));
    SaveDataManager::Instance()->SaveLastMatchRewards(QList<EventReward>{EventReward(EventCurrencies::XP, 20),
                                                                         EventReward(EventCurrencies::Ticket, 30),
                                                                         EventReward(EventCurrencies::Gem, 4)});
    RewardManager::Instance()->AwardMatchRewards(0.5, true);
    // Rewards are paid one a frame with experience first, so the wait ends in the frame where
    // tickets and gems are still owed. Running longer before the kill would let them be paid and
    // leave the next phase nothing to prove.
    ASSERT_TRUE(RunUntil([&] { return UserStateUtil::Data()->TotalExp > exp; }, 2));
    Kill();
}

TEST(EconomyPhase, TheNextVisitPaysTheRest)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of EconomyGame";
    StartGame(ProfileOfPhase());
    RewardManager::Instance()->AwardMatchRewards(0.5, true); // as home does on arrival
    RunSeconds(4);
    // The list must be empty after the payment, otherwise the next visit would pay the same
    // rewards again.
    EXPECT_TRUE(SaveDataManager::Instance()->LastMatchRewards() == nullptr ||
                SaveDataManager::Instance()->LastMatchRewards()->isEmpty());
}

TEST(EconomyGame, AFinishedMatchStoresTheRewardsOfItsRound)
{
    const QString profile = TemporaryFolder();
    StartGame(profile);
    ProgressionManager* progression = ProgressionManager::Instance();
    SaveDataManager* saveData = SaveDataManager::Instance();
    Global::Model& model = Global::Model::getInstance();
    const auto data = UserStateUtil::Data();
    data->CompletedFirstChapterTutorial = true;

    const auto xp = [](int amount) { return EventReward(EventCurrencies::XP, amount); };
    auto journey = std::make_shared<JourneysEventConfiguration>();
    journey->EventGameType = EventGameType::Journey;
    // Rounds are picked by the completion count, which is set to 3 for every case below. A win has
    // already been counted and pays round index 2, while a loss is played in the round still open
    // and pays index 3. That is why rewards are placed at these two indices alone.
    journey->RoundConfigurations = QList<Global::JourneysConfig>(4);
    (*journey->RoundConfigurations)[2].DisplayReward = true;
    (*journey->RoundConfigurations)[2].Rewards = {
        xp(10), EventReward(EventCurrencies::Gem, 3), xp(5),
        EventReward(EventCurrencies::Lootbox, 1, "Lootbox_CurrencyChestGold")};
    (*journey->RoundConfigurations)[3].DefeatRewards = {xp(4), EventReward(EventCurrencies::TileBack, 0, "Diploma"),
                                                        EventReward(EventCurrencies::Gem, 1)};
    auto showdown = std::make_shared<ShowdownEventConfiguration>();
    showdown->EventGameType = EventGameType::Ladder;
    // Round 3 is left without rewards, so a lost showdown must add nothing.
    showdown->ShowdownConfigurations = QList<Global::ShowdownConfig>(4);
    (*showdown->ShowdownConfigurations)[2].Rewards = {xp(20), EventReward(EventCurrencies::Ticket, 1)};

    struct Case {
        std::shared_ptr<EventConfigurationBase> event;
        bool win, resigned;
        QList<EventReward> pending;
        float xpAwarded;
    };
    // A won journey round merges 10 and 5 experience into 15, and its gems and chest do not become
    // pending. A lost one leaves its tile out but keeps the gem. A resigned match pays nothing,
    // even when it is marked as won.
    const QList<Case> cases = {
        {journey, true, false, {xp(15)}, 15},
        {journey, false, false, {xp(4), EventReward(EventCurrencies::Gem, 1)}, 4},
        {showdown, true, false, {xp(20), EventReward(EventCurrencies::Ticket, 1)}, 20},
        {showdown, false, false, {}, 0},
        {journey, true, true, {}, 0},
    };
    for (const Case& each : cases) {
        data->EventCompletionAmounts.insert(each.event->EventID(), 3);
        model.setCurrentEventConfig(each.event);
        model.setCurrentMatchConfig(std::make_shared<MatchConfiguration>(
            MatchReport(), *each.event, InterstitialGameType::None, "", OpponentType::Bot));
        // The list is cleared first because saving adds to it. The 7 gems then play the part of an
        // earlier reward that the match must not overwrite.
        saveData->SaveLastMatchRewards(std::nullopt);
        saveData->SaveLastMatchRewards(QList<EventReward>{EventReward(EventCurrencies::Gem, 7)});
        // Starts at -1, so the cases that expect 0 prove that the call wrote the value.
        float xpAwarded = -1;
        progression->UpdateMatchCompleteRewards(each.event->EventGameType, 0, each.win, each.resigned, false, 5,
                                                xpAwarded);
        QList<EventReward> expected{EventReward(EventCurrencies::Gem, 7)};
        // Gems join the entry already pending, other rewards go behind it. The lost journey
        // therefore ends with 7 + 1 = 8 gems, followed by 4 experience.
        for (const EventReward& reward : each.pending) {
            if (reward.Currency == EventCurrencies::Gem)
                expected[0].Amount += reward.Amount;
            else
                expected.append(reward);
        }
        const QString name =
            Format("{0} win {1} resigned {2}", int(each.event->EventGameType), each.win, each.resigned);
        EXPECT_EQ(*saveData->LastMatchRewards(), expected) << name << " keeps what was pending";
        EXPECT_EQ(xpAwarded, each.xpAwarded) << name;
        // The game type is stored even when the match adds no reward.
        EXPECT_EQ(saveData->LastMatchGameType(), each.event->EventGameType) << name;
    }
}

TEST(EconomyGame, ARefusedSpendIsLeftToTheBalanceReadAndAMissingProductSendsNothing)
{
    const QString profile = TemporaryFolder();
    StartGame(profile);
    RunSeconds(2);
    MoneyManager* money = MoneyManager::Instance();
    const qint64 before = money->DiamondWalletData()->GetAmount();
    ASSERT_EQ(before, ServerGems(profile));

    QStringList outcomes;
    // Builds a callback that notes which outcome was reported and for which product. The label is
    // copied into it, because the parameter is gone by the time the server answers.
    const auto note = [&](const QString& what) {
        return [&outcomes, what](const QString& product, QQuickItem*) { outcomes.append(what + ":" + product); };
    };
    // More than the player has: the server refuses for want of money, and the device takes the server's figure.
    money->PurchaseProduct(true, money->FindProduct("spend_one_gem"), note("paid"), note("refused"), int(before) + 5,
                           false, "Test", "link", nullptr, std::nullopt);
    // The device takes the amount off at once without checking the balance: before - (before + 5)
    // = -5. The refusal itself does not give the gems back, the server's balance does.
    EXPECT_EQ(money->DiamondWalletData()->GetAmount(), -5);
    RunSeconds(3);
    EXPECT_EQ(outcomes, QStringList({"refused:spend_one_gem"}));
    EXPECT_EQ(money->DiamondWalletData()->GetAmount(), before);
    EXPECT_EQ(ServerGems(profile), before);

    outcomes.clear();
    CapturedLog log;
    // Counted before the call, so the comparison at the end does not depend on how many purchases
    // the start of the game makes.
    const qint64 purchases = ServerNumber(profile, "SELECT COUNT(*) FROM purchases"); // the starter dust among them
    money->PurchaseProduct(false, money->FindProduct("no_such_product"), note("paid"), note("refused"), 3, false,
                           "Test", "link", nullptr, std::nullopt);
    // The refusal arrives within the call and with an empty product name, as there was no product
    // to name.
    EXPECT_EQ(outcomes, QStringList({"refused:"}));
    EXPECT_TRUE(log.Contains("no such product"));
    RunSeconds(2);
    EXPECT_EQ(ServerNumber(profile, "SELECT COUNT(*) FROM purchases"), purchases);
}

TEST(EconomyGame, TheAdFreePackRunsForACalendarMonthAndABuyDuringOneExtendsIt)
{
    const QString profile = TemporaryFolder();
    StartGame(profile);
    IAPPurchaser* store = IAPPurchaser::Instance();
    ASSERT_TRUE(RunUntil([store] { return store->IsInitialized(); }, 30));
    QList<bool> heard;
    Economy::AdFreeStore* screens = Economy::AdFreeStore::Find();
    ASSERT_TRUE(screens);
    ASSERT_TRUE(screens->AdFreeProduct());
    EXPECT_TRUE(Economy::AdFreeStore::AdFreePrice().has_value());
    screens->AdFreePurchased.Subscribe(store, [&](bool viaStore) { heard.append(viaStore); });

    const auto data = UserStateUtil::Data();
    // Taken just before the purchase, as the base for both end dates. The tolerance of 10 seconds
    // below covers the time the purchase takes.
    const DateTime now = ServerTimeUtil::GetServerTime();
    screens->PurchaseAdFreePack();
    ASSERT_TRUE(RunUntil([&] { return data->PurchasedAdFree; }, 10));
    // Bought on 10 March: March has 31 days.
    const auto near = [](const DateTime& time, const DateTime& expected) {
        return std::abs((time - expected).TotalSeconds()) < 10;
    };
    EXPECT_TRUE(near(data->AdFreeEndTime, now.AddDays(31))) << data->AdFreeEndTime.ToString();
    RunSeconds(2);
    // The second purchase goes straight through the purchaser, not through the screens' entry used
    // before. Both must raise the same event, which the two entries in heard confirm.
    store->PurchaseAdFreePack();
    // Waits for the second event, since PurchasedAdFree has been true since the first purchase and
    // could not show that the second is done.
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }, 10));
    // From the running period's end, 10 April: April has 30.
    EXPECT_TRUE(near(data->AdFreeEndTime, now.AddDays(31 + 30))) << data->AdFreeEndTime.ToString();
    EXPECT_EQ(heard, QList<bool>({true, true}));
    EXPECT_EQ(ServerNumber(profile, "SELECT COUNT(*) FROM purchases WHERE product = 'lx_ad_free'"), 2);
}
