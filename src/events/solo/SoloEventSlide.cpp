/*
 * Builds the ladder of a solo event, scrolls it to the player's place and takes the fee for a new
 * run. Init first settles a lost run, then makes the cards, then works out which fee to show. That
 * fee is shared state: PurchaseEventEntry charges the currency whose fee item is visible. Each
 * payment has a waiting flag, and StartEvent starts the match once none is left. ClearEntry makes
 * the entry usable again when a payment fails.
 */
#include "events/solo/SoloEventSlide.h"

#include "analytics/AnalyticsInterface.h"
#include "backend/commerce/CommerceData.h"
#include "backend/commerce/WalletPersistedData.h"
#include "economy/ads/AdManager.h"
#include "economy/money/MoneyManager.h"
#include "economy/rewards/LootBox.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Enums.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Templates.h"
#include "events/EventStatTransactions.h"
#include "events/solo/SoloRoundCard.h"
#include "game/modes/records/SoloEventConfiguration.h"
#include "match/session/PaidEntries.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/savedata/SaveDataRecords.h"
#include "playerstate/stats/StatsManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"

#include <QQmlComponent>

#include <algorithm>

QML_TYPE(SoloEventSlide, "SoloEventSlideScript")

using Global::EventCurrencies;

void SoloEventSlide::Init(const QString& fromLocation, bool fromHomeScreen)
{
    StopAllRoutines();
    _eventConfig = std::dynamic_pointer_cast<SoloEventConfiguration>(Global::Model::getInstance().CurrentEventConfig());
    if (!_eventConfig)
        return;
    _eventID = _eventConfig->EventID();
    // Comes before the cards and the fee, because it may lower or remove the stored number of wins
    // that SetupEntryCost reads; it needs _eventID from the line above.
    CheckResetProgress();
    ConfigureSlide(_eventConfig);
    SetupSolo();
    SetupEntryCost(fromHomeScreen);
    ConfigureRewardSprite();
    AnalyticsInterface::OnEventSlideOpen(_eventConfig, fromLocation);
}

QList<Global::SoloConfig> SoloEventSlide::Rounds() const
{
    return _eventConfig->SoloConfigurations.value_or(QList<Global::SoloConfig>());
}

// In the order of creation, last round first; an entry that isn't a SoloRoundCard comes back as
// null.
QList<SoloRoundCard*> SoloEventSlide::Cards() const
{
    QList<SoloRoundCard*> cards;
    for (const auto& card : _spawnedCards)
        cards.append(qobject_cast<SoloRoundCard*>(card.data()));
    return cards;
}

int SoloEventSlide::CurrentRoundNumber() const
{
    return _eventConfig->GetCurrentRoundNumber();
}

// The indexes come in ascending order, and both checkpoint methods below depend on that.
QList<int> SoloEventSlide::GetCheckpointIndexes() const
{
    QList<int> indexes;
    const QList<Global::SoloConfig> rounds = Rounds();
    for (int i = 0; i < rounds.size(); ++i)
        if (rounds[i].IsCheckpoint)
            indexes.append(i);
    return indexes;
}

// With checkpoints at 3 and 6, round 2 gives false and round 3 true; a ladder without checkpoints
// gives false.
bool SoloEventSlide::HasReachedCheckpoint(int currentRound) const
{
    const QList<int> checkpoints = GetCheckpointIndexes();
    return !checkpoints.isEmpty() && currentRound >= checkpoints.first();
}

// With checkpoints at 3 and 6, round 7 gives 6, round 5 gives 3 and round 2 gives 0. That 0 can
// also be a real checkpoint at the first round, so HasReachedCheckpoint has to tell the two apart.
int SoloEventSlide::GetLatestCheckpoint(int currentRound) const
{
    int latest = 0;
    for (int checkpoint : GetCheckpointIndexes())
        if (checkpoint <= currentRound)
            latest = checkpoint;
    return latest;
}

// Sets a lost run back: with a checkpoint at 3, five wins become 3, while two wins lose their
// entry altogether. Opening the slide again changes nothing more, since the latest checkpoint of 3
// is 3.
void SoloEventSlide::CheckResetProgress()
{
    const auto data = UserStateUtil::Data();
    const bool* won = data->EventRoundCompletion.find(_eventID);
    const int* amount = data->EventCompletionAmounts.find(_eventID);
    // Goes on only with a stored defeat and a stored number of wins; no result yet, or a victory,
    // keeps the progress.
    if (!won || *won || !amount)
        return;
    // Copied, because the pointer leads into the map that is changed below.
    const int roundsWon = *amount;
    if (HasReachedCheckpoint(roundsWon))
        data->EventCompletionAmounts.insert(_eventID, GetLatestCheckpoint(roundsWon));
    else
        data->EventCompletionAmounts.remove(_eventID);
    UserStateUtil::WriteDataToDisk(data);
}

void SoloEventSlide::SetupSolo()
{
    const bool lastWon = UserStateUtil::Data()->EventRoundCompletion.value(_eventID, false);
    const QList<Global::SoloConfig> rounds = Rounds();
    for (int r = int(rounds.size()) - 1; r >= 0; --r) {
        auto* card = Templates::Create<SoloRoundCard>(_soloRoundPrefab.data(), _soloRoundHolder);
        card->Init(this, _eventConfig, rounds[r], r >= 1 ? std::optional(rounds[r - 1]) : std::nullopt, r,
                   _soloScrollRect, _soloRoundHolder, _itemLockedColour, lastWon);
        _spawnedCards.append(card);
    }
    const int n = int(rounds.size());
    const int current = CurrentRoundNumber();
    // Round r sits at index n - 1 - r. With five rounds and current round 2 that is index 2; after
    // a win it is index 3, the card of round 1 just won.
    const int focusIndex = n - 1 - current + (lastWon ? 1 : 0);
    // Must stay ahead of the clamps and list accesses below, which need at least one card.
    if (n == 0)
        return;
    // At the first round the view starts at the top of the ladder and travels down to the first
    // card; the animations wait for the end of that scroll.
    if (current == 0) {
        _soloScrollRect->setProperty("contentY", 0);
        StartRoutine(
            UpdateScrollPos(_spawnedCards[std::clamp(focusIndex, 0, n - 1)].data(), QPointF(0, 0), 0, true, lastWon));
        return;
    }
    // A stored round beyond the ladder scrolls to its top.
    QQuickItem* focus = _spawnedCards[std::clamp(focusIndex, 0, n - 1)];
    QPointF snap;
    GetSnapToPositionToBringChildIntoView(_soloScrollRect, focus, snap);
    // Starts one card height above the focus position, but not above the top: a snap of -400 with
    // a card 120 high gives 280.
    const QPointF start(snap.x(), std::max(0.0, -snap.y() - focus->height()));
    _soloScrollRect->setProperty("contentY", start.y());
    // The card above the focus, so after a win the view moves from the round just won to the
    // current one. At the top of the ladder there is none, and the focus itself is the target.
    QQuickItem* target = focusIndex > 0 && focusIndex <= n - 1 ? _spawnedCards[focusIndex - 1].data() : focus;
    StartRoutine(UpdateScrollPos(target, start, current, false, lastWon));
    // Here the animations run alongside the scroll, which is why UpdateScrollPos was told not to
    // start them.
    StartRoutine(StartAnims(lastWon));
}

// Scrolls from startPos to the given card over _scrollTime seconds. The card's position is
// measured after the opening wait, not when the routine is started.
Routine SoloEventSlide::UpdateScrollPos(QPointer<QQuickItem> objToScrollTo, QPointF startPos, int currentRound,
                                        bool startAnimsAfter, bool playBothAnims)
{
    co_await Seconds(_waitBeforeScroll);
    QPointF snap;
    GetSnapToPositionToBringChildIntoView(_soloScrollRect, objToScrollTo, snap);
    // The target comes to the middle of the view; our content runs downwards, so the first round, at the foot of
    // the ladder, needs no extra room below it.
    Q_UNUSED(currentRound);
    const double finalY = std::max(-snap.y(), 0.0);
    double elapsed = 0;
    while (elapsed < _scrollTime) {
        co_await NextFrame();
        elapsed += Clock::DeltaTime();
        // Progress is capped at 1, as the last frame may overshoot the time. From 280 to 400, a
        // blend of 0.5 gives 340.
        const double blend = _scrollCurve.valueForProgress(std::min(1.0, elapsed / _scrollTime));
        _soloScrollRect->setProperty("contentY", startPos.y() + (finalY - startPos.y()) * blend);
    }
    // Sets the exact end position, also when a scroll time of 0 skips the loop.
    _soloScrollRect->setProperty("contentY", finalY);
    if (startAnimsAfter)
        StartRoutine(StartAnims(playBothAnims));
}

// Without a visible fee, PurchaseEventEntry finds no cost and starts the match free of charge.
void SoloEventSlide::HideFees()
{
    for (QQuickItem* item : {_headerCoinsContainer, _headerGemsContainer, _entryFeeCoinsObject, _entryFeeGemsObject})
        item->setVisible(false);
}

// Shows one currency and hides the other. Tickets use the coin items, and their balance is the
// coin wallet's. PurchaseEventEntry reads the choice back from the visibility, so the two fee
// items must not be shown together.
void SoloEventSlide::ShowFee(bool tickets, int amount)
{
    (tickets ? _entryFeeCoinsText : _entryFeeGemsText)->setProperty("text", QString::number(amount));
    _entryFeeCoinsObject->setVisible(tickets);
    _headerCoinsContainer->setVisible(tickets);
    _entryFeeGemsObject->setVisible(!tickets);
    _headerGemsContainer->setVisible(!tickets);
}

void SoloEventSlide::SetupEntryCost(bool fromHomeScreen)
{
    const auto data = UserStateUtil::Data();
    // A number of wins, not a flag: with two free entries, 0 and 1 wins enter free and 2 wins
    // don't.
    const int won = data->EventCompletionAmounts.value(_eventID, 0);
    if (_eventConfig->AllowFreeEntry && won < _eventConfig->AmountOfFreeEntries) {
        HideFees();
        return;
    }
    const int current = CurrentRoundNumber();
    const QList<Global::SoloConfig> rounds = Rounds();
    // Also catches an empty ladder, where 0 >= 0, before rounds[0] is read below.
    if (current >= rounds.size()) {
        _startButton->setVisible(false);
        _tapBookTextObject->setVisible(false);
        return;
    }
    // The fee is shown for the first round only; later rounds swap the start button for the tap
    // text.
    if (current > 0) {
        _startButton->setVisible(false);
        _tapBookTextObject->setVisible(true);
        return;
    }
    const QList<Global::EventEntryCost> costs = rounds[0].EntryCost;
    if (costs.isEmpty()) {
        HideFees();
        return;
    }
    MoneyManager* money = MoneyManager::Instance();
    const qint64 tickets = money && money->CoinWalletData() ? money->CoinWalletData()->GetAmount() : 0;
    const qint64 gems = money && money->DiamondWalletData() ? money->DiamondWalletData()->GetAmount() : 0;
    bool shown = false;
    bool gemFee = false;
    // The first usable cost in list order wins. Tickets need a sufficient balance, gems don't:
    // with costs of 5 tickets, then 20 gems, and 3 tickets owned, the gem fee is shown even with
    // no gems at all.
    for (const Global::EventEntryCost& cost : costs) {
        if (cost.Currency == EventCurrencies::Ticket && tickets >= cost.Amount) {
            ShowFee(true, cost.Amount);
            shown = true;
            break;
        }
        if (cost.Currency == EventCurrencies::Gem) {
            ShowFee(false, cost.Amount);
            shown = gemFee = true;
            break;
        }
    }
    // Reached when no gem cost exists and the tickets don't suffice; the ticket price is shown all
    // the same.
    if (!shown) {
        const auto ticket = std::find_if(costs.begin(), costs.end(),
                                         [](const auto& cost) { return cost.Currency == EventCurrencies::Ticket; });
        if (ticket != costs.end())
            ShowFee(true, ticket->Amount);
        return;
    }
    Economy::AdManager* ads = Economy::AdManager::Instance();
    // The ad is considered only for a gem fee on a slide opened from the home screen. gemFee also
    // guarantees that the search below finds an entry, so its result can be read unchecked.
    if (!gemFee || !fromHomeScreen || !ads || !ads->AdAvailable())
        return;
    const auto gemCost = std::find_if(costs.begin(), costs.end(),
                                      [](const auto& cost) { return cost.Currency == EventCurrencies::Gem; });
    if (gems < gemCost->Amount && ads->CanWatchRewardedAd(RewardedAdType::Leaderboard)) {
        const auto& settings = ads->LeaderboardRewardedVideoSettings()->Settings();
        PopupManager::Instance()->ShowWatchAdPopup(RewardedAdType::Leaderboard, settings->RewardCurrency,
                                                   settings->AmountOfRewardCurrency);
    }
}

// Resets the click guard together with the waiting flags, as a flag left set would hold back the
// next StartEvent.
void SoloEventSlide::ClearEntry()
{
    _hasClickedEnter = false;
    _waitForCoin = _waitForGem = _waitForXp = false;
}

void SoloEventSlide::PurchaseEventEntry()
{
    // Keeps a second tap from paying twice. The flag is set only after the warning and the range
    // check, so a tap that ends there can be repeated.
    if (_hasClickedEnter)
        return;
    if (ShowTimeoutWarning(*_eventConfig, _hasSeenTimeoutWarning))
        return;
    const int current = CurrentRoundNumber();
    const QList<Global::SoloConfig> rounds = Rounds();
    // A stored round beyond the ladder starts nothing.
    if (current < 0 || current >= rounds.size())
        return;
    _hasClickedEnter = true;
    const QList<Global::EventEntryCost> costs = rounds[current].EntryCost;
    // A round without costs, or an entry already paid, goes straight to the match; clearing the
    // flags first keeps StartEvent from waiting.
    if (costs.isEmpty() || PaidEntries::Paid(_eventConfig->EventID())) {
        _waitForCoin = _waitForGem = _waitForXp = false;
        StartEvent(false, false, false);
        return;
    }
    // The visible fee decides the currency, so the player pays in the one shown by SetupEntryCost;
    // at most one of the two is true.
    const bool ticketsCount = _entryFeeCoinsObject->isVisible();
    const bool gemsCount = !ticketsCount && _entryFeeGemsObject->isVisible();
    int coinCost = 0;
    int gemCost = 0;
    for (const Global::EventEntryCost& cost : costs) {
        if (ticketsCount && cost.Currency == EventCurrencies::Ticket) {
            coinCost = cost.Amount;
            _waitForCoin = true;
        } else if (gemsCount && cost.Currency == EventCurrencies::Gem) {
            gemCost = cost.Amount;
            _waitForGem = true;
        }
    }
    // No fee on show, as with a free entry, leaves both costs at 0 and the flags untouched.
    if (coinCost == 0 && gemCost == 0) {
        StartEvent(false, false, false);
        return;
    }
    MoneyManager* money = MoneyManager::Instance();
    const qint64 tickets = money->CoinWalletData() ? money->CoinWalletData()->GetAmount() : 0;
    const qint64 gems = money->DiamondWalletData() ? money->DiamondWalletData()->GetAmount() : 0;
    const auto buy = [this, money](const QString& product, int amount) {
        const auto found = money->FindProduct(product);
        const QString currency =
            found && !found->Prices().isEmpty() ? EnumName(found->Prices().first().CurrencyId()) : QString();
        // The error callback can come after the slide is gone, so it holds a guarded pointer; the
        // success callback needs only the shared configuration and keeps it alive itself.
        QPointer<SoloEventSlide> self = this;
        money->PurchaseProduct(
            true, found,
            [config = _eventConfig, currency, amount](const QString&, QQuickItem*) {
                AnalyticsInterface::OnPurchaseLeaderboardEntry(config, currency, amount);
            },
            [self](const QString& productID, QQuickItem* from) {
                if (self)
                    self->OnPurchaseEntryError(productID, from);
            },
            amount, false, "SoloEventSlide", AnalyticsInterface::GetNewLinkID(), nullptr, std::nullopt);
    };
    if (coinCost >= 1 && tickets >= coinCost) {
        buy("spend_one_coin", coinCost);
        // Kept under the same event ID that Paid is asked about above, and before the match
        // starts.
        PaidEntries::Keep(_eventConfig->EventID(), {Global::EventReward(EventCurrencies::Ticket, coinCost)});
        StartEvent(true, false, false);
    } else if (gemCost >= 1 && gems >= gemCost) {
        buy("spend_one_gem", gemCost);
        PaidEntries::Keep(_eventConfig->EventID(), {Global::EventReward(EventCurrencies::Gem, gemCost)});
        StartEvent(false, true, false);
    } else {
        // Nothing can be paid: the entry is idle again, and the shop offers gems when they were asked for.
        ClearEntry();
        // When tickets were asked for, gemCost is 0 and the shop stays closed.
        if (gems < gemCost)
            PopupManager::Instance()->ShowShopPopup(false);
    }
}

// Each argument reports one payment as settled. Three times false settles nothing and starts the
// match if no flag is set.
void SoloEventSlide::StartEvent(bool fromCoin, bool fromGem, bool fromXp)
{
    if (fromCoin)
        _waitForCoin = false;
    if (fromGem)
        _waitForGem = false;
    if (fromXp)
        _waitForXp = false;
    if (!_waitForCoin && !_waitForGem && !_waitForXp)
        StartEventMatch();
}

void SoloEventSlide::OnPurchaseEntryError(const QString&, QQuickItem*)
{
    ClearEntry();
}

// Uses the first loot box among the rewards. Without one, or when its box can't be resolved, the
// sprite keeps its image.
void SoloEventSlide::ConfigureRewardSprite()
{
    for (const Global::EventReward& reward : _eventConfig->EventRewards.value_or(QList<Global::EventReward>()))
        if (Economy::RewardUtil::IsRewardLootboxType(reward)) {
            const auto box = Economy::RewardUtil::GetLootboxAndSetFromEventReward(reward);
            if (box && box->LootBox)
                _rewardSprite->setProperty("name", box->LootBox->LootBoxImage);
            return;
        }
}

void SoloEventSlide::OnLadderCompleted()
{
    PopupManager::Instance()->ShowChallengeCompletePopup(_eventConfig);
    // The popup doesn't depend on the statistics; without a manager only the count of completed
    // events is skipped.
    if (StatsManager* stats = StatsManager::Instance()) {
        auto transaction = stats->TransactionToUpdateStats<SoloCompletedStatTransaction>();
        SoloCompletedStatTransaction& entries = transaction.GetStatTransaction();
        entries.SoloEventsCompleted = entries.SoloEventsCompleted + CorvaneApi::StatisticEntry::Create(1);
        transaction.Commit();
    }
}
