/*
 * Opens a card pack: rolls or takes its rewards, grants them, then plays the reveal of what was
 * already paid. Initialize notes the pack as owed; OpenLootBox prepares the rewards, lays out the
 * cards with the counts from before the grant, pays, and starts LootBoxSequence. That order
 * matters, since the animation counts up from the old amounts. A popup destroyed unopened still
 * pays through ClaimRewards. The reveal keeps its progress in members, so it can be stopped by
 * hiding the popup and taken up again when it is shown.
 */
#include "economy/reveals/CardPackPopup.h"

#include "analytics/AnalyticsInterface.h"
#include "backend/commerce/WalletPersistedData.h"
#include "economy/collection/RewardTileItem.h"
#include "economy/collection/TileTexts.h"
#include "economy/reveals/OwedBoxes.h"
#include "economy/reveals/RevealGrant.h"
#include "economy/rewards/RewardTerms.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/rewards/ThemedUnlockableSet.h"
#include "economy/tiles/RevealSound.h"
#include "economy/tiles/TileCardController.h"
#include "engine/core/Log.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Templates.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/popups/PopupManager.h"
#include "shell/tutorial/TutorialManager.h"

#include <QColor>

#include <algorithm>
#include <numeric>

QML_TYPE(Economy::CardPackPopup, "CardPackPopup")

namespace Economy {

namespace {

bool IsCard(const Global::EventReward& reward)
{
    return RewardUtil::IsRewardShardType(reward);
}

// The largest int stands for a card that is not one of the tile's, or for no tile at all. It sorts
// such cards last, and InitRewardsAndUI uses it to leave them out.
int PositionInTile(const ProgressionRewardUnlockable* tile, const QString& shardID)
{
    if (tile)
        for (int i = 0; i < tile->ShardsToUnlock.size(); ++i)
            if (tile->ShardsToUnlock[i]->ConsumableID() == shardID)
                return i;
    return std::numeric_limits<int>::max();
}

int ThresholdFor(const ShardRarityThresholdSettings* thresholds, Rarity rarity)
{
    // Without thresholds the result is 0, which no count lies below, so the reveal treats the
    // cards as duplicates.
    if (!thresholds)
        return 0;
    switch (rarity) {
    case Rarity::Common:
        return thresholds->CommonShardThreshold;
    case Rarity::Rare:
        return thresholds->RareShardThreshold;
    case Rarity::Epic:
        return thresholds->EpicShardThreshold;
    }
    return 0;
}

/// `item`'s centre in the coordinates of `root`.
QPointF CentreIn(QQuickItem* root, QQuickItem* item)
{
    return root->mapFromItem(item, QPointF(item->width() / 2, item->height() / 2));
}

} // namespace

// Halves card amounts until there are StackCount stacks, then orders the stacks as the tile orders
// its cards. If StackCount were 5, cards of 10, 4 and 1 would need two more stacks: 10 becomes 5
// and 5, 4 becomes 2 and 2, and the total stays 15.
void CardPackPopup::SplitIntoStacks(Rewards& rewards, const ProgressionRewardUnlockable* tile)
{
    QStringList distinct;
    for (const Global::EventReward& reward : rewards)
        if (IsCard(reward) && !distinct.contains(reward.ItemId))
            distinct.append(reward.ItemId);
    // Zero or less when there are enough different cards already; nothing is split then.
    int splitsWanted = StackCount - int(distinct.size());
    Rewards split;
    while (splitsWanted > 0) {
        bool splitAny = false;
        for (Global::EventReward& reward : rewards) {
            if (splitsWanted <= 0)
                break;
            if (!IsCard(reward) || reward.Amount < 2)
                continue;
            // The larger half goes to the new stack: 5 gives 3 and leaves 2. New stacks are
            // gathered in a list of their own, because appending to the list being walked could
            // move its elements. They are not halved again: one entry of 8 split three times gives
            // 4, 2 and 1 and keeps 1.
            split.append(Global::EventReward(reward.Currency, reward.Amount - reward.Amount / 2, reward.ItemId));
            reward.Amount /= 2;
            --splitsWanted;
            splitAny = true;
        }
        // Cards that cannot be split further make fewer stacks.
        if (!splitAny)
            break;
    }
    rewards.append(split);

    QList<std::pair<int, Global::EventReward>> cards;
    Rewards others;
    for (const Global::EventReward& reward : rewards) {
        if (IsCard(reward))
            cards.append({PositionInTile(tile, reward.ItemId), reward});
        else
            others.append(reward);
    }
    // Indices are sorted instead of rewards, and equal positions fall back on the index. std::sort
    // does not keep the order of equals by itself.
    QList<int> order(cards.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return cards[a].first != cards[b].first ? cards[a].first < cards[b].first : a < b; });
    // Rewards that are not cards come first, the ordered stacks after them.
    rewards = others;
    for (int index : order)
        rewards.append(cards[index].second);
}

void CardPackPopup::Initialize(std::shared_ptr<LootboxAndThemedSet> lootboxAndSet, const Rewards& rewards,
                               const QString& fromLocation, const QString& linkID, bool autoOpen)
{
    _fromLocation = fromLocation;
    _linkID = linkID;
    _autoOpen = autoOpen;
    // An empty list is allowed: the contents are then rolled when the pack is prepared.
    _storedRewards = rewards;
    _cardRewardsForAnalytics = rewards;
    // A missing box falls back on the common static pack.
    _lootboxAndSet = lootboxAndSet ? std::move(lootboxAndSet)
                                   : RewardUtil::GetLootboxAndSetFromID(RewardTerms::ID_STATIC_CARD_PACK_COMMON);
    // Both card lists are rebuilt from the scene, and the connection is unique, so a repeated
    // Initialize neither doubles the entries nor runs ShowDesignProgress twice per change.
    _currentTileCards2D.clear();
    for (TileCardController2D* card : FindAllBelow<TileCardController2D>(_currentTileCards2DRoot)) {
        _currentTileCards2D.append(card);
        connect(card, &TileCardController::amountChanged, this, &CardPackPopup::ShowDesignProgress,
                Qt::UniqueConnection);
    }
    _rewardTileCards3D.clear();
    for (TileCardController3D* card : FindAllBelow<TileCardController3D>(_rewardTileCards3DRoot))
        _rewardTileCards3D.append(card);
    if (_autoOpen) {
        _openButton->setVisible(false);
        // OnEnable may start the same timer. Whichever fires second finds the sequence started and
        // does nothing.
        After(2.25, [this] { OpenLootBox(); });
    }
    if (_lootboxAndSet && _lootboxAndSet->LootBox) {
        _cardPackRenderer->setProperty("name", _lootboxAndSet->LootBox->LootBoxImage);
        if (!_lootboxAndSet->LootBox->CardPackFoilMaterial.isEmpty())
            setProperty("packFoil", QColor(_lootboxAndSet->LootBox->CardPackFoilMaterial));
        if (_lootboxAndSet->ThemedSet)
            _cardPackLogoRenderer->setProperty("name", _lootboxAndSet->ThemedSet->CardPackStickerSprite);
    }
    if (_lootboxAndSet)
        AnalyticsInterface::OnCardPackAwarded(*_lootboxAndSet, fromLocation, linkID);
    // Kept until it is granted, so that a game stopped before offers it again.
    _owedKey = OwedBoxes::Keep(_lootboxAndSet, rewards, fromLocation, linkID, autoOpen, false, true);
    // Set last: until then OnEnable starts nothing and OnDestroy pays nothing.
    _initialized = true;
}

// Three states are told apart: an unopened pack appears or gets its opening timer again, a reveal
// that was cut off is resumed, and a finished one is left alone.
void CardPackPopup::OnEnable()
{
    PopUp::OnEnable();
    if (_initialized && !_startedSequence) {
        if (_autoOpen)
            After(2.25, [this] { OpenLootBox(); });
        else
            SetTrigger(_cardPackAnimAppearClip);
    } else if (_startedSequence && !_finishedSequence) {
        // Hidden for a while, the reveal stopped: it goes on from the stack it had come to, to its end.
        StartRoutine(LootBoxSequence());
    }
    if (_setIdle) {
        _setIdle = false;
        SetTrigger(TriggerAppear);
    }
}

void CardPackPopup::OnDisable()
{
    // The flag makes the idle clip play once per hiding and tells OnEnable that the appear clip is
    // due.
    if (!_setIdle) {
        SetTrigger(TriggerIdle);
        _setIdle = true;
    }
}

void CardPackPopup::OnDestroy()
{
    // A pack that leaves unopened (every popup dismissed, the back key) still pays, once.
    if (!_rewardsClaimed && _initialized)
        ClaimRewards();
}

void CardPackPopup::SetTrigger(const QString& trigger)
{
    // A trigger without a clip of that name is ignored, so a template may leave some out.
    if (FindClip(trigger))
        PlayClip(trigger);
}

// Settles what the pack holds and derives the tile, the thresholds, the dust and the stacks from
// it. It must run once per pack, as a second run would split the stacks again; both callers check
// _rewardsClaimed first.
void CardPackPopup::PrepareRewards(MvPrivateUserStateData& data)
{
    if (_storedRewards.isEmpty() && _lootboxAndSet && _lootboxAndSet->LootBox) {
        // Only a roll is validated and merged here. Rewards handed to Initialize are used as they
        // came.
        Rewards rolled = _lootboxAndSet->LootBox->Roll(_lootboxAndSet->ThemedSet);
        _storedRewards = RewardUtil::ValidateMergeRewardsList(rolled, data);
    }
    // Copied before the split, so that analytics gets whole amounts per card and not the stacks of
    // the reveal.
    _cardRewardsForAnalytics = _storedRewards;
    QString shardID;
    _dustReward = 0;
    for (const Global::EventReward& reward : _storedRewards) {
        if (IsCard(reward))
            shardID = reward.ItemId;
        // The box's own dust and the dust of cards beyond their thresholds may come as two entries.
        else if (reward.Currency == Global::EventCurrencies::CraftingDust)
            _dustReward += reward.Amount;
    }
    _cardRewardsForAnalytics.removeIf([](const Global::EventReward& reward) { return !IsCard(reward); });
    // The last card in the list decides the tile for the whole pack. A pack without cards has no
    // tile, and the code that follows must cope with null.
    _tile = shardID.isEmpty() ? nullptr : RewardUtil::GetUnlockableFromShard(shardID);
    _tileContainer = _tile ? _tile->GetContainer() : nullptr;
    _thresholds = _tile ? RewardUtil::GetCurrentThresholdSettingsForUnlockable(*_tile, data) : nullptr;
    SplitIntoStacks(_storedRewards, _tile.get());
}

// Pays without any reveal, for a pack that was not opened. The flag set by GrantPrepared makes
// further calls return.
void CardPackPopup::ClaimRewards()
{
    if (_rewardsClaimed)
        return;
    const auto data = UserStateUtil::Data();
    PrepareRewards(*data);
    GrantPrepared(data);
}

// Expects PrepareRewards to have run on the same data. The box stays noted as owed until the award
// call has returned, and only then is the claim closed.
void CardPackPopup::GrantPrepared(const std::shared_ptr<MvPrivateUserStateData>& data)
{
    const QString boxID = _lootboxAndSet && _lootboxAndSet->LootBox ? _lootboxAndSet->LootBox->LootboxID() : QString();
    AnalyticsInterface::OnLootboxOpen(boxID, _storedRewards);
    if (_lootboxAndSet && _tile)
        AnalyticsInterface::OnCardsReceived(_cardRewardsForAnalytics, *_lootboxAndSet, *_tile, _fromLocation, _linkID);
    if (!data->ClaimedFirstCardPack) {
        // The first pack ever cannot be skipped.
        data->ClaimedFirstCardPack = true;
        if (_skipButtonAnimRoot)
            _skipButtonAnimRoot->setVisible(false);
    }
    // The reward manager merges the list again, so the split stacks add up to the cards rolled.
    RevealGrant::AwardVariousDirect(_storedRewards, boxID, _linkID, data);
    OwedBoxes::Paid(_owedKey);
    _rewardsClaimed = true;
}

void CardPackPopup::OpenLootBox()
{
    // A timer that fires while the popup is hidden ends here; OnEnable sets a new one. A second
    // press during the reveal ends here too.
    if (!IsActive() || _startedSequence)
        return;
    if (!_rewardsClaimed) {
        // The cards read the counts before the grant, so they are laid out first.
        const auto data = UserStateUtil::Data();
        PrepareRewards(*data);
        InitRewardsAndUI();
        GrantPrepared(data);
    }
    _startedSequence = true;
    if (TutorialManager* tutorials = TutorialManager::getInstance())
        tutorials->AddOrModifyCurrentStepConditions("CardPackOpenClicked");
    StartRoutine(LootBoxSequence());
}

// Lays out the wallet, the tile and the stacks. It must run between PrepareRewards, which fills
// the members read here, and the grant, which would change the counts shown as the starting point.
void CardPackPopup::InitRewardsAndUI()
{
    const auto wallet = _currencyItem->Wallet();
    // The amount before the grant, taken from the stored wallet if the item has none yet.
    // CountDustUp starts from it.
    _currentDustAmount =
        int(wallet ? wallet->GetAmount() : WalletPersistedData(CorvaneConfig::CurrencyId::CustomCurrency1).GetAmount());
    _currencyItem->SetAmountText(_currentDustAmount);
    _currentTile->setVisible(bool(_tileContainer));
    if (_tileContainer)
        _currentTile->Initialize(*_tileContainer, nullptr, true);
    for (int k = 0; k < _currentTileCards2D.size(); ++k) {
        // Places beyond the tile's number of cards are hidden, and so are all of them when the
        // pack has no tile.
        const bool shown = _tileContainer && k < _tileContainer->ShardsToUnlock.size();
        _currentTileCards2D[k]->setVisible(shown);
        if (shown)
            _currentTileCards2D[k]->Initialize(*_tileContainer, _tileContainer->ShardsToUnlock[k]);
    }
    // Stacks of the tile's cards, as many as there are places; the grant holds them all.
    int j = 0;
    for (const Global::EventReward& reward : _storedRewards) {
        // Without a tile each card has the position of a stranger, so no stack is laid out and
        // _tileContainer is not read below.
        if (!IsCard(reward) || j >= _rewardTileCards3D.size() ||
            PositionInTile(_tile.get(), reward.ItemId) == std::numeric_limits<int>::max())
            continue;
        TileCardController3D* stack = _rewardTileCards3D[j++];
        stack->Initialize(*_tileContainer, RewardUtil::GetShard(reward.ItemId));
        stack->SetCurrentAmount(reward.Amount);
    }
    // Unused stacks are hidden, which is also how LootBoxSequence knows to pass over them.
    for (int k = j; k < _rewardTileCards3D.size(); ++k)
        _rewardTileCards3D[k]->setVisible(false);
    ShowDesignProgress();
}

// Runs again on each amountChanged of the tile's cards, so the text climbs as cards arrive.
void CardPackPopup::ShowDesignProgress()
{
    if (!_tile) {
        _designProgress->setProperty("text", QString());
        return;
    }
    int held = 0, needed = 0;
    for (TileCardController2D* card : _currentTileCards2D)
        if (card && card->isVisible() && card->CardData()) {
            // Surplus of one card does not make up for another: with a maximum of 10 each, counts
            // of 12 and 4 give 14 of 20.
            held += std::clamp(card->CurrentAmount(), 0, std::max(card->MaxAmount(), 0));
            needed += std::max(card->MaxAmount(), 0);
        }
    _designProgress->setProperty("text", TileTexts::DesignProgress(TileTexts::DisplayName(*_tile), held, needed));
}

TileCardController2D_Simple* CardPackPopup::MakeFlyingCard(TileCardController3D* stack)
{
    auto* card = Templates::Create<TileCardController2D_Simple>(_tileCard2DSimplePrefab.data(), _tileCardTweenRoot);
    // Starts on the centre of its stack, converted to the coordinates of the layer in which the
    // cards fly.
    SetCentre(card, CentreIn(_tileCardTweenRoot, stack));
    card->Initialize(*_tileContainer, stack->CardData());
    return card;
}

// Plays the reveal in three parts: the pack opens, each stack's cards fly to the tile until the
// threshold is met, and the rest fly to the dust wallet. Hiding the popup can stop it at any wait,
// and OnEnable starts it from the top; _packOpened, _stacksDone, _dustStarted and the two lists of
// cards then skip what was done. Nothing is paid here.
Routine CardPackPopup::LootBoxSequence()
{
    if (!_packOpened) {
        _openButton->setVisible(false);
        SetTrigger(TriggerOpen);
        co_await Seconds(_afterOpenPackWaitTime);
        _packOpened = true;
    }
    // The cards of a stack cut off mid-way are made again for what the stack still holds.
    for (const auto& card : std::exchange(_waitingCards, {}))
        Destroy(card);

    // _stacksDone moves on only when a stack is finished or passed over. If the reveal stops
    // during stack 1, the next run begins at stack 1 with the cards it still holds.
    for (int i = _stacksDone; i < _rewardTileCards3D.size(); _stacksDone = ++i) {
        TileCardController3D* stack = _rewardTileCards3D[i];
        if (!stack->isVisible() || !stack->CardData())
            continue;
        // The tile's own card of the same kind. If there is none, the whole stack is handled as
        // duplicates.
        TileCardController2D* target = nullptr;
        for (TileCardController2D* card : _currentTileCards2D)
            if (card->isVisible() && card->CardData() &&
                card->CardData()->ConsumableID() == stack->CardData()->ConsumableID()) {
                target = card;
                break;
            }
        const int threshold = ThresholdFor(_thresholds.get(), stack->CardData()->Rarity);
        QStack<QPointer<TileCardController2D_Simple>> flying;
        for (int c = 0; c < stack->CurrentAmount(); ++c)
            flying.push(MakeFlyingCard(stack));
        // A second record of the cards in the air or on the stack, outside this routine's locals,
        // so that a resumed run can find and destroy them.
        _waitingCards = flying;
        co_await Seconds(0.05);

        if (target && target->CurrentAmount() < threshold) {
            // The other stacks are dimmed so that the one being dealt stands out.
            for (int k = 0; k < _rewardTileCards3D.size(); ++k) {
                if (k != i && _rewardTileCards3D[k]->isVisible() && !_rewardTileCards3D[k]->IsDimmed())
                    _rewardTileCards3D[k]->DimCard();
            }
            if (stack->IsDimmed())
                stack->UndimCard();
            co_await Seconds(_afterFadeInRelevantCardTime);

            // The number of cards expected to fly, at least 1 because it divides the time below. A
            // target at 3 of 10 and a stack of 5 give 5; a total of 2.0 seconds would then mean
            // 0.4 per card before the limits apply.
            const int lacking =
                std::max(1, std::min(target->MaxAmount() - target->CurrentAmount(), stack->CurrentAmount()));
            const double flyTime = std::clamp(_targetCardFlyTime / lacking, _minCardFlyTime, _maxCardFlyTime);
            // The target's count is read afresh after each wait, so dealing stops once it reaches
            // the threshold, even with cards left.
            while (stack->CurrentAmount() > 0 && target->CurrentAmount() < threshold && !flying.isEmpty()) {
                // The count drops before the card flies, so a reveal stopped during the wait does
                // not deal that card again.
                stack->ModifyCurrentAmount(-1);
                if (stack->CurrentAmount() == 0)
                    stack->SetAnimRootActive(false);
                TileCardController2D_Simple* card = flying.pop();
                _waitingCards.removeOne(card);
                if (card)
                    card->GoToTargetAndIncrement(
                        stack->CurrentAmount(), target->CurrentAmount(), target->MaxAmount(), stack, target,
                        CentreIn(_tileCardTweenRoot, target) - QPointF(card->width() / 2, card->height() / 2), flyTime,
                        0.44, _fadeOutCardDelayTime, _activate2DCardTime);
                co_await Seconds(flyTime);
            }
            co_await Seconds(_waitBetweenEachCardTime);
        }
        // What the target could not take is kept for the dust part: 5 cards for a target at 8 with
        // a threshold of 10 send 2 and leave 3. There is no wait between this entry and the step
        // to the next stack, so a resumed run cannot enter a stack twice.
        if (stack->CurrentAmount() > 0) {
            QStack<QPointer<TileCardController2D_Simple>> duplicates;
            while (!flying.isEmpty())
                duplicates.push(flying.pop());
            _duplicateCardStructure.append({stack, duplicates});
        } else {
            for (auto& card : flying)
                Destroy(card);
        }
        // The duplicates now belong to _duplicateCardStructure; left in this list, they would be
        // destroyed by a resumed run.
        _waitingCards.clear();
    }

    for (TileCardController3D* stack : _rewardTileCards3D)
        if (stack->IsDimmed())
            stack->UndimCard();
    // The cards have reached the tile's cards: from here a press goes on, also on the first pack, whose skip was
    // held back so that its player saw them arrive.
    if (_skipButtonAnimRoot) {
        _skipButtonAnimRoot->setProperty("textKey", "card_pack_continue");
        _skipButtonAnimRoot->setVisible(true);
    }
    co_await NextFrame();

    // Counted from the cards still held, so a resumed run goes on with the remaining ones.
    int waiting = 0;
    for (const auto& [stack, cards] : _duplicateCardStructure)
        waiting += int(cards.size());
    // Without duplicates and dust there is no wallet part, and the popup closes by itself.
    if (waiting == 0 && _dustReward <= 0) {
        co_await Seconds(_noDuplicateAwardingTime);
        _finishedSequence = true;
        DismissPopup();
        co_return;
    }

    // A resumed run must not start the counter again, as its tween goes on while the popup is
    // hidden.
    if (!_dustStarted) {
        SetTrigger(TriggerDustWallet);
        co_await Seconds(_afterShowingDustWalletTime);
        _dustStarted = true;
        CountDustUp(waiting);
    }

    while (waiting > 0) {
        // Each round takes one card from every stack that has any: stacks of 3 and 1 send 2, then
        // 1, then 1.
        for (auto& [stack, cards] : _duplicateCardStructure) {
            if (cards.isEmpty())
                continue;
            QPointer<TileCardController2D_Simple> card = cards.pop();
            // No stack and no target are passed, since these cards end at the wallet icon and
            // raise no card count.
            if (card)
                card->GoToTargetAndIncrement(0, 0, 0, nullptr, nullptr,
                                             CentreIn(_tileCardTweenRoot, _dustWalletIconTransform) -
                                                 QPointF(card->width() / 2, card->height() / 2),
                                             _duplicateCardFlyTime, 0.1, 0.2, 0.1);
            if (stack) {
                stack->ModifyCurrentAmount(-1);
                if (stack->CurrentAmount() <= 0)
                    stack->SetAnimRootActive(false);
            }
            --waiting;
        }
        // After the last round the wait is the full flight, so that the last cards arrive before
        // the closing pause.
        co_await Seconds(waiting > 0 ? _duplicateWaitBetweenEachCardTime : _duplicateCardFlyTime);
        PlayRevealSound("LootBoxItemGetCoin", AudioSourceChannel::Secondary, 0.35);
    }
    co_await Seconds(_afterDuplicateAwardingTime);
    _finishedSequence = true;
    DismissPopup();
}

// Raises the shown dust by the pack's total, which was granted before. It begins after one flight,
// when the first duplicate arrives, and lasts one interval more than the cards waiting: 4 cards at
// 0.1 seconds give 0.5. Dust without duplicates counts up in a single interval.
void CardPackPopup::CountDustUp(int waiting)
{
    // The popup may be gone when a tween calls back, so both callbacks test this pointer first.
    QPointer<CardPackPopup> self = this;
    const int from = _currentDustAmount;
    const int to = _currentDustAmount + _dustReward;
    const double countTime = _duplicateWaitBetweenEachCardTime * (1 + waiting);
    // A tween, not a routine: it counts on while the popup is hidden.
    Tween::Value(this, 0, 1, _duplicateCardFlyTime, [](double) {}).OnComplete([self, from, to, countTime] {
        if (!self)
            return;
        Tween::Value(self.data(), from, to, countTime, [self](double value) {
            if (self)
                self->_currencyItem->SetAmountText(int(value));
        }).InRealTime();
    });
}

void CardPackPopup::DismissPopup()
{
    PopupManager::Instance()->DismissPopup();
}

void CardPackPopup::EscapeClicked()
{
    // While the tutorial guides the player, the back key does not close the pack.
    if (!TutorialManager::IsGuidanceRunning())
        DismissPopup();
}

void CardPackPopup::ReadyForHints()
{
    // A pack that opens by itself hides its open button, so it gets no hint.
    if (!_autoOpen) {
        if (TutorialManager* tutorials = TutorialManager::getInstance())
            tutorials->UpdateHandyHint("FirstCardPack", 1, false, true, UserStateUtil::Data());
    }
}

} // namespace Economy
