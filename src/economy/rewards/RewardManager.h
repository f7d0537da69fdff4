#pragma once

#include "economy/rewards/LootBox.h"
#include "economy/rewards/ProgressionRewardContainers.h"
#include "economy/rewards/ProgressionRewardTable.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Singleton.h"
#include "game/modes/rewards/EventReward.h"
#include "shell/popups/PopupTypes.h"

#include <optional>

class MvPrivateUserStateData;
class QQuickItem;

namespace Economy {
class PvPChestController;
class DailyRewardController;
class SeasonalRewardController;
struct DailyGiftTable;
struct SeasonalRewardBundle;
} // namespace Economy
struct SettingsData;

/// Where a reward display update comes from, for the flying icons and the counters.
enum class RewardLocation {
    None = 0,
    LeaderboardGame = 1,
    LeaderboardComplete = 2,
    JourneysRound = 3,
    JourneysComplete = 4,
    JourneysGame = 5,
    PvpGame = 6,
    PvpChest = 7,
    Shop = 8,
    ShopPopup = 9,
    TrackedStatReward = 10,
    LevelUp = 11,
    DailyReward = 12,
};

/// A box that waits for its reveal popup, which opens it and grants what it holds.
struct LootboxPopupRequest {
    std::shared_ptr<Economy::LootboxAndThemedSet> LootboxAndSet;
    /// Already rolled, or empty when the popup rolls the box as it opens.
    QList<Global::EventReward> Rewards;
    QString FromLocation;
    QString LinkID;
    bool AutoOpen = false;
    bool StoreMatchRewards = false;
    /// The card pack reveal rather than the currency chest reveal.
    bool CardPack = false;
};

/// The one place where the player receives anything. A list of rewards is cleaned and merged, turned into catalogue
/// containers and booked where each kind lives: currencies through the backend's give products, experience through
/// the progression manager, cards and tiles in the private record, boxes into their reveal popups.
class RewardManager : public Singleton<RewardManager> {
    Q_OBJECT

public:
    using Rewards = QList<Global::EventReward>;
    using Data = std::shared_ptr<MvPrivateUserStateData>;

    std::shared_ptr<Economy::ProgressionRewardTable> RewardTable() const;
    int TotalRewardsClaimable() const { return _totalRewardsClaimable; }
    Economy::PvPChestController* PvPChestController() const;
    Economy::DailyRewardController* DailyRewardController() const;
    Economy::SeasonalRewardController* SeasonalRewardController() const;

    // Direct grants. `refused` is called when the server refuses a wallet grant among them, which then never happened:
    // a claim that it paid can be left unmade. Without one, what was refused is owed with the last match's rewards,
    // and the next visit home pays it.
    void AwardVariousDirect(Rewards rewards, const QString& fromLocation, const QString& linkID, const Data& data,
                            bool triggerUiUpdate, const std::function<void()>& refused = {});
    void AwardItems(const QList<std::shared_ptr<Economy::ProgressionRewardContainer>>& rewards,
                    const QString& fromLocation, const QString& linkID, const Data& data, bool triggerUiUpdate,
                    const std::function<void()>& refused = {});
    void AwardConsumable(const Economy::ProgressionRewardConsumableContainer& consumable, const QString& fromLocation,
                         const QString& linkID, const Data& data, const std::function<void()>& refused = {});
    void AwardUnlockable(const Economy::ProgressionRewardUnlockableContainer& unlockable, const QString& fromLocation,
                         const QString& linkID, const Data& data, bool showPopup);
    void AwardShards(const QString& shardID, int amount, const QString& fromLocation, const QString& linkID,
                     const Data& data);
    void AwardSingleTilebackStandard(const Global::EventReward& reward, const QString& fromLocation,
                                     const QString& linkID, bool showPopup);
    void AwardSingleTilebackStandard(const QString& unlockableID, const QString& fromLocation, const QString& linkID,
                                     bool showPopup);

    // Popup grants: the opened popup books the rewards.
    void AwardVariousLootbox(Rewards rewards, const QString& fromLocation, const QString& linkID,
                             const std::shared_ptr<Economy::LootboxAndThemedSet>& lootboxAndSet, bool autoOpen,
                             bool storeMatchRewards);
    /// A box that names nothing in the catalogue is logged and opens empty.
    void AwardRollLootBox(const std::shared_ptr<Economy::LootboxAndThemedSet>& lootboxAndSet,
                          const QString& fromLocation, const QString& linkID, bool autoOpen, bool delayAwardRoll);
    void AwardVariousLevelUp(Rewards rewards, int level);
    /// The daily gift's popup with a validated and merged copy of the day's rewards.
    void AwardDailyReward(Rewards rewards, int streak, const Economy::DailyGiftTable& giftTable, const Data& data,
                          bool awardMode);
    /// A seasonal bundle's popup, with a copy of the bundle whose rewards are validated and merged; none when that
    /// leaves nothing to grant.
    void AwardVariousSeasonalRewardGeneric(const Economy::SeasonalRewardBundle& bundle, const Data& data);
    void AwardVariousSeasonalRewardHalloween(const Economy::SeasonalRewardBundle& bundle, const Data& data);
    void AwardVariousSeasonalRewardXmas(const Economy::SeasonalRewardBundle& bundle, const Data& data);
    void AwardVariousSeasonalRewardBrennBirthday(const Economy::SeasonalRewardBundle& bundle, const Data& data);
    void AwardVariousLevelUpBlast(const std::optional<Global::EventReward>& observedReward, int cashoutLevel);

    /// Grants the pending match rewards after `delay` seconds; nothing when none are pending.
    void AwardMatchRewards(double delay, bool blockScreen);
    /// Makes ahead, over the frames before they are granted, the popup of a box among the rewards, and compiles
    /// the template of the tile popup that their cards may complete, so that the frame that grants them only shows.
    static void PreparePopupsOf(const Rewards& rewards);

    void TriggerRewardUiUpdate();
    void TriggerRewardUiUpdate(PopupTypes popupType);
    void SetTotalRewardBadgeLevel(PopupTypes popupType = PopupTypes::None);
    void ShowRateGame(PopupTypes popupType);
    void CurrencyAwardCallback(const QString& purchasedProduct, QQuickItem* purchasedFromTransform);

    /// Imports the economy's tables from the server settings; a missing or unreadable one keeps the current table.
    void ClientSettingsReceived(const std::shared_ptr<SettingsData>& settingsData);

    Event<> UnlockableAwarded;
    Event<> ConsumableAwarded;
    Event<> ItemsAwarded;
    Event<> RemoteItemsAwarded;
    Event<> ShardsAwarded;
    /// Raised by the screens that equip a tile.
    Event<> EquippedTileChanged;
    Event<RewardLocation, QQuickItem*> RewardUiUpdated;
    /// A box asks for its reveal popup.
    Event<LootboxPopupRequest> LootboxPopupRequested;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine AwardMatchRewardsSequence(double delay, bool blockScreen);
    /// Books one container of a list, as AwardItems does each.
    void AwardItem(const std::shared_ptr<Economy::ProgressionRewardContainer>& container, const QString& fromLocation,
                   const QString& linkID, const Data& data, const std::function<void()>& refused);
    /// Takes a paid reward out of the pending match rewards.
    void TakeFromPendingMatchRewards(const Global::EventReward& paid);

    bool _subscribedToRateGame = false;
    bool _payingMatchRewards = false;
    int _totalRewardsClaimable = 0;
};
