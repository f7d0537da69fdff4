/*
 * Runs the popups a journey shows after a loss and at its end, and opens them through
 * PopupManager. The re-entry popup compares the price with the wallet, then either opens the shop
 * and stays up or charges the gems, and reports the choice to the journey slide on screen. The
 * completion popup previews the last round's reward in Initialize; ContinueClick pays it, records
 * the completion in the user state and saves that before it notifies EventController. Initialize
 * has to run first, because ContinueClick does nothing without the journey stored there.
 */
#include "events/journeys/JourneyPopups.h"

#include "analytics/AnalyticsInterface.h"
#include "analytics/MagicTracker.h"
#include "economy/money/MoneyManager.h"
#include "economy/progression/ProgressionManager.h"
#include "economy/rewards/LootBox.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "events/journeys/JourneyRound.h"
#include "events/journeys/JourneysEventSlide.h"
#include "events/runtime/EventController.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"

QML_TYPE(JourneysPurchaseReEntryPopup)
QML_TYPE(JourneysCompletedPopup)
QML_TYPE(JourneyInfoPopup)

namespace {

// Null when there is no SlidesScript or when the current screen is of another type, so callers
// must test the result.
JourneysEventSlide* SlideOnScreen()
{
    SlidesScript* slides = SlidesScript::getInstance();
    return slides ? qobject_cast<JourneysEventSlide*>(slides->CurrentScreen()) : nullptr;
}

} // namespace

void JourneysPurchaseReEntryPopup::Init(int amountOfLevelsLost, int gemCost)
{
    // One lost level has its own text key, so that the singular reads correctly; 0 and 2 or more
    // share the general key.
    const QString key =
        amountOfLevelsLost == 1 ? "journeys_reentry_description_single" : "journeys_reentry_description";
    if (_descriptionText)
        _descriptionText->setProperty("text", Translate(key, amountOfLevelsLost));
    _gemCost = gemCost;
    if (_gemCostText)
        _gemCostText->setProperty("text", QString::number(gemCost));
}

// Can run more than once: with too few gems it leaves the popup open, so the player can press
// again after a visit to the shop. With a price of 50, a balance of 49 opens the shop and a
// balance of 50 pays.
void JourneysPurchaseReEntryPopup::KeepProgress()
{
    MoneyManager* money = MoneyManager::Instance();
    if (money->DiamondWalletData()->GetAmount() < _gemCost) {
        // Subscribes just once per shop visit; a second press while the shop is still marked as
        // showing must not add another handler.
        if (!_showingShop)
            PopupManager::Instance()->OnPopupDismissed.Subscribe(this,
                                                                 &JourneysPurchaseReEntryPopup::CloseSlidesOnPause);
        _showingShop = true;
        // Keeps the slides open while the shop is up, because the journey slide has to be there
        // when the purchase is finally made. CloseSlidesOnPause turns the setting back on.
        if (SlidesScript* slides = SlidesScript::getInstance())
            slides->SetCloseSlidesOnPause(false);
        PopupManager::Instance()->ShowShopPopup(true);
        return;
    }
    // A price of 0 skips the purchase, but the re-entry is still logged and granted.
    if (_gemCost > 0)
        money->PurchaseProduct(true, money->FindProduct("spend_one_gem"), {}, {}, _gemCost, false,
                               "JourneysReEntryPopup", AnalyticsInterface::GetNewLinkID(), nullptr, std::nullopt);
    AnalyticsInterface::OnPurchaseJourneyReEntry(Global::Model::getInstance().CurrentEventConfig(), "Gem", _gemCost);
    if (JourneysEventSlide* slide = SlideOnScreen())
        slide->PurchasedReEntry();
    PopupManager::Instance()->DismissPopup(this);
}

void JourneysPurchaseReEntryPopup::LoseProgress()
{
    if (JourneysEventSlide* slide = SlideOnScreen())
        slide->NoReEntryPurchased();
    PopupManager::Instance()->DismissPopup(this);
}

// Handler for any dismissed popup; those other than the shop are ignored, so the subscription
// lasts until the shop itself closes. It then undoes all that KeepProgress set up, and clearing
// the flag lets a later press subscribe again.
void JourneysPurchaseReEntryPopup::CloseSlidesOnPause(PopupTypes popup)
{
    if (popup != PopupTypes::Shop)
        return;
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->SetCloseSlidesOnPause(true);
    _showingShop = false;
    PopupManager::Instance()->OnPopupDismissed.Unsubscribe(Owner(this));
}

// If this popup goes away while the shop is showing, the cleanup runs here instead. Passing Shop
// gets it past the handler's own filter; without it the slides would keep their changed setting.
void JourneysPurchaseReEntryPopup::OnDisable()
{
    if (_showingShop)
        CloseSlidesOnPause(PopupTypes::Shop);
}

QColor JourneysCompletedPopup::TopBarColour(int theme)
{
    static const QList<QColor> colours = {"#2FC26E", "#F25C8E", "#5B3FD6", "#E0A030", "#C8283C", "#F25C8E",
                                          "#9C7BF2", "#FF7A59", "#8A5A3C", "#22A6F0", "#0B4F8A"};
    // Themes 0 and 1 both give index 0, and theme 11 gives index 10, the last entry. Theme 12 is
    // past the end and falls back to the first colour.
    const int index = std::max(0, theme - 1);
    return index < colours.size() ? colours[index] : colours[0];
}

QString JourneysCompletedPopup::IconSprite(int theme)
{
    static const QStringList icons = {"🌷", "🎂", "🌃", "🌻", "🎄", "💝", "🐣", "🍓", "☕", "🏖️", "🐚"};
    // Uses the same index as the colours, so the two lists must stay in the same order. Past the
    // end it returns an empty string, which makes Initialize hide the icon.
    const int index = std::max(0, theme - 1);
    return index < icons.size() ? icons[index] : QString();
}

void JourneysCompletedPopup::Initialize(std::shared_ptr<EventConfigurationBase> config)
{
    ChallengeCompletedPopup::Initialize(config);
    // The cast gives null for any other kind of event, and the popup then keeps only what the base
    // class has set up.
    _journey = std::dynamic_pointer_cast<JourneysEventConfiguration>(config);
    if (!_journey || !_journey->RoundConfigurations || _journey->RoundConfigurations->isEmpty())
        return;
    // Shows one of the three reward items and hides the other two, so a later call replaces an
    // earlier choice.
    const auto show = [this](QQuickItem* only) {
        for (QQuickItem* item :
             {_rewardImage.data(), static_cast<QQuickItem*>(_tileItem.data()), _cardPackObject.data()})
            if (item)
                item->setVisible(item == only);
    };
    const auto data = UserStateUtil::Data();
    // Only one reward is previewed. A currency chest or a tile that is found ends the search,
    // while a card pack is shown provisionally and gives way to a chest or tile later in the list.
    for (const Global::EventReward& reward : _journey->RoundConfigurations->last().Rewards) {
        if (Economy::RewardUtil::IsRewardCurrencyChestType(reward)) {
            const auto box = Economy::RewardUtil::GetLootboxAndSetFromEventReward(reward);
            if (box && box->LootBox && _rewardImage)
                _rewardImage->setProperty("name", box->LootBox->LootBoxImage);
            show(_rewardImage);
            break;
        }
        if (Economy::RewardUtil::IsRewardCardPackType(reward)) {
            const auto box = Economy::RewardUtil::GetLootboxAndSetFromEventReward(reward);
            if (box && box->LootBox && _cardPackFoilRenderer)
                _cardPackFoilRenderer->setProperty("name", box->LootBox->LootBoxImage);
            show(_cardPackObject);
            continue;
        }
        if (reward.Currency == Global::EventCurrencies::TileBack) {
            std::shared_ptr<Economy::ProgressionRewardUnlockable> tile;
            // No item id means the current journey tile, looked up from the player's data and the
            // level rewards; otherwise the id names the tile.
            if (reward.ItemId.isEmpty())
                tile = Economy::RewardUtil::GetCurrentBlastJourneysTile(
                    *data, Economy::ProgressionManager::Instance()->LevelRewards());
            else
                tile = Economy::RewardUtil::GetUnlockable(reward.ItemId);
            // Without a tile there is nothing to draw, so the search goes on and a card pack
            // already shown stays.
            if (!tile)
                continue;
            if (_tileItem)
                _tileItem->Initialize(Economy::ProgressionRewardUnlockableContainer(*tile), nullptr, true);
            show(_tileItem);
            break;
        }
    }
    const int theme = int(_journey->Theme);
    // Themes beyond Ocean leave the top bar and icon as the QML set them.
    if (theme <= int(JourneysTheme::Ocean)) {
        if (_topBar)
            _topBar->setProperty("color", TopBarColour(theme));
        const QString icon = IconSprite(theme);
        if (_icon) {
            _icon->setVisible(!icon.isEmpty());
            _icon->setProperty("name", icon);
        }
    }
    Global::MagicTracker::DoMagicOnJourneyCompleted();
}

void JourneysCompletedPopup::ContinueClick()
{
    // One press pays: the back key and the button both reach here, and a second press finds the popup going.
    if (_paid || !_journey)
        return;
    // Set before any reward is given, so that a call arriving during the payout is turned away as
    // well.
    _paid = true;
    const auto& rounds = *_journey->RoundConfigurations;
    const QList<Global::EventReward> rewards = rounds.last().Rewards;
    // One link id is shared by whatever this press awards, which ties the awards together in
    // analytics.
    const QString linkID = AnalyticsInterface::GetNewLinkID();
    RewardManager* manager = RewardManager::Instance();
    const auto data = UserStateUtil::Data();
    bool granted = false;
    // Stops at the first loot box or tile. Rewards of other kinds are passed over here and paid
    // together after the loop, if nothing was granted in it.
    for (const Global::EventReward& reward : rewards) {
        if (Economy::RewardUtil::IsRewardLootboxType(reward)) {
            manager->AwardRollLootBox(Economy::RewardUtil::GetLootboxAndSetFromEventReward(reward), "JourneysComplete",
                                      linkID, true, true);
            granted = true;
            break;
        }
        if (reward.Currency == Global::EventCurrencies::TileBack) {
            if (reward.ItemId.isEmpty()) {
                const auto tile = Economy::RewardUtil::GetCurrentBlastJourneysTile(
                    *data, Economy::ProgressionManager::Instance()->LevelRewards());
                // When the lookup finds no current journey tile, 25 gems are paid in its place.
                if (tile)
                    manager->AwardSingleTilebackStandard(tile->UnlockableID(), "JourneysComplete", linkID, true);
                else
                    manager->AwardVariousLootbox({Global::EventReward(Global::EventCurrencies::Gem, 25)},
                                                 "JourneysComplete", linkID, nullptr, true, false);
            } else if (const auto tile = Economy::RewardUtil::GetUnlockable(reward.ItemId)) {
                manager->AwardSingleTilebackStandard(tile->UnlockableID(), "JourneysComplete", linkID, true);
            }
            granted = true;
            break;
        }
    }
    // Reached with granted still false when the list holds neither a loot box nor a tile; the
    // whole list is then awarded in one call.
    if (!granted && !rewards.isEmpty())
        manager->AwardVariousLootbox(rewards, "JourneysComplete", linkID, nullptr, true, false);

    const QString id = _journey->EventID();
    if (_journey->NeverEnding) {
        // The index operator creates the entry at 0 on first use, so the first completion counts
        // as 1.
        int& completions = data->JourneyCompletions[id];
        completions += 1;
        UserStateUtil::WriteToDiskAndServer(data);
        // A new order is drawn each time the whole order has been played through: with 4 maps,
        // completions 4 and 8 trigger it, while 5 does not. The count must already be raised at
        // this point.
        const QList<int>* order = data->JourneyNeverEndingOrder.find(id);
        if (order && !order->isEmpty() && completions % order->size() == 0)
            EventUtil::GenerateNeverEndingJourneyOrder(id);
        // Wipes the event's data only after the completion count has been saved, so the same event
        // id can start again on its next map.
        EventController::Instance()->CleanEventData(id);
        // The wipe is written to the server too, so that a merge cannot bring the finished map back.
        UserStateUtil::WriteToDiskAndServer(UserStateUtil::Data());
    } else {
        // A journey that ends keeps its data and marks its last round as rewarded: with 10 rounds,
        // index 9 is added, and only if absent. JourneyRules::JustCompleted reads the same list.
        QList<int>& rewarded = data->EventRoundRewarded[id];
        if (!rewarded.contains(int(rounds.size()) - 1))
            rewarded.append(int(rounds.size()) - 1);
        UserStateUtil::WriteToDiskAndServer(data);
    }
    // Raised after the state is saved, so subscribers that read the user state see the journey as
    // finished and paid.
    EventController::Instance()->OnEventComplete.Raise(_journey);
    EventController::Instance()->RefreshEvents();
    DismissPopup();
}

void JourneyInfoPopup::Close()
{
    PopupManager::Instance()->DismissPopup(this);
}

namespace JourneyPopups {

PopUp* ShowCheckpointPopup()
{
    return PopupManager::Instance()->Show<PopUp>(PopupTypes::JourneyCheckpoint);
}

PopUp* ShowCheckpointIntroPopup()
{
    return PopupManager::Instance()->Show<PopUp>(PopupTypes::JourneyCheckpointIntro);
}

// The callback captures both arguments by reference, so it must run before Show returns and must
// not be stored.
JourneysPurchaseReEntryPopup* ShowPurchaseReEntryPopup(int levelsLost, int gemCost)
{
    return PopupManager::Instance()->Show<JourneysPurchaseReEntryPopup>(
        PopupTypes::JourneysPurchaseReEntry,
        [&](JourneysPurchaseReEntryPopup& popup) { popup.Init(levelsLost, gemCost); });
}

void ShowChallengeCompletePopup(std::shared_ptr<JourneysEventConfiguration> config)
{
    PopupManager::Instance()->ShowChallengeCompletePopup(config);
}

} // namespace JourneyPopups
