#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Singleton.h"
#include "shell/popups/PopUp.h"
#include "shell/popups/PopupTypes.h"
#include "shell/popups/generic/WhatsNewSettings.h"

#include <QQueue>

#include <memory>

class QQmlComponent;

class DisplayUser;
class MvPrivateUserStateData;
class EventConfigurationBase;

namespace Global {
class EventReward;
enum class EventCurrencies;
} // namespace Global

class JourneysEventConfiguration;

namespace Economy {
enum class AdFreeState;
struct DailyGiftTable;
struct SeasonalRewardBundle;
struct LootboxAndThemedSet;
class ProgressionRewardUnlockable;
struct ShopItem;
class ThemedUnlockableSet;
} // namespace Economy
enum class RewardedAdType;

/// The popup layer: one current popup and a queue of hidden ones that follow it, first in, first out. Every popup
/// is made here from its kind's template and leaves through DismissPopup. A feature brings its popups by showing
/// them with Show and initialising the result; a forced one comes to the front.
class PopupManager : public Singleton<PopupManager> {
    Q_OBJECT

public:
    /// A popup and the kind it counts as.
    struct Entry {
        QPointer<PopUp> popup;
        PopupTypes type = PopupTypes::None;
    };

    /// The folder of the popup templates, put in front of every kind's name.
    static inline const QString POPUP_RES_DIR = "popups/";
    /// The template of a kind.
    static QString TemplateOf(PopupTypes type);

    Event<PopupTypes> OnPopupDisplayed;
    Event<PopupTypes> OnPopupDismissed;
    Event<PopupTypes> OnLastPopupDismissed;

    /// Makes a popup of the template of `templateKind` (`recordedKind` when that is None), lets `initialise` fill
    /// it, and shows or queues it as the kind `recordedKind`. A missing template is a fault, and gives null.
    template <class T>
    T* Show(PopupTypes recordedKind, const std::function<void(T&)>& initialise = {}, bool forceActive = false,
            PopupTypes templateKind = PopupTypes::None)
    {
        T* popup = qobject_cast<T*>(Create(templateKind == PopupTypes::None ? recordedKind : templateKind));
        if (!popup)
            return nullptr;
        if (initialise)
            initialise(*popup);
        CheckDisplayPopup(popup, recordedKind, forceActive);
        return popup;
    }

    // The popups that serve the whole game.
    void ShowGenericPopup(const QString& description, bool showError, bool forceActive = false);
    void ShowGenericPopup(const QString& description, const QString& title, bool showError);
    /// So that a literal title is not taken for the flag of the other form.
    void ShowGenericPopup(const QString& description, const char* title, bool showError)
    {
        ShowGenericPopup(description, QString(title), showError);
    }
    void ShowUnDismissablePopup(const QString& description, bool showError);
    void ShowGenericYesNoPopup(const QString& description, const QString& confirmButtonText,
                               const QString& denyButtonText, std::function<void()> confirmButtonAction,
                               std::function<void()> denyButtonAction, bool showError);
    void ShowGenericYesNoPopup(const QString& description, const QString& title, const QString& confirmButtonText,
                               const QString& denyButtonText, std::function<void()> confirmButtonAction,
                               std::function<void()> denyButtonAction, bool showError);

    /// Always in front of all others.
    void ShowOfflineErrorPopup();
    /// Once for each release's notes, after the first chapter's tutorial, within the notes' dates; always when forced.
    void ShowWhatsNewPopup(bool forceOpen);
    void ShowForceUpdate(const QString& description);
    /// The notification pre-prompt, in match or event wording.
    void ShowIOSPermissionPopup(bool IsPvP);
    /// The end of the first tutorial game.
    void ShowTutorialCompletePopup();
    void ShowNoAsyncOpponentPopup();
    void ShowRateGamePopup();
    /// The camera or the gallery may not be used.
    void ShowNeedPermissionsForPhotoPopup(bool forceActive);

    // The economy's popups.
    /// The shop over the current screen.
    void ShowShopPopup(bool forceActive);
    /// Adds a gem pack's ad-free days as it is made, then shows or queues the news.
    void ShowAdFreeAfterPurchasePopup(Economy::AdFreeState state, float adFreeTime);
    void ShowRenewAdFreePopup();
    /// The initiative's pledge, from its banner.
    void ShowZUNOPledgePopup();
    void ShowPvPChestExplanationPopup();
    // The chat's popups.
    void ShowChatExplanationPopup(int requiredXPLevel);
    void ShowChatChecklistPopup(bool chatEnabled, int currentXPLevel, int requiredXPLevel,
                                int matchesPlayedAgainstRival, int requiredMatches,
                                std::shared_ptr<DisplayUser> displayUser);
    /// The new tiles' welcome, which grants `rewards` as it is made.
    void ShowTilesMigrationIntroPopup(const QList<Global::EventReward>& rewards,
                                      const std::shared_ptr<MvPrivateUserStateData>& data);
    void ShowTilesMigrationInProgressGiftPopup();
    void ShowTilesOverviewPopup();
    /// Today's daily gift among the days of the streak; in award mode it is granted however the popup closes.
    void ShowDailyRewardPopup(const QList<Global::EventReward>& rewards, int currentStreak,
                              const Economy::DailyGiftTable& giftTable,
                              const std::shared_ptr<MvPrivateUserStateData>& data, bool awardMode);
    /// The anniversary's greeting, which holds its bundle for the reward that follows.
    void ShowBrennBirthdayIntroPopup(const Economy::SeasonalRewardBundle& bundle);
    /// The anniversary's invitation to follow the game.
    void ShowBrennBirthdaySocialMediaPopup();
    // The reveals of packs, chests and tiles, and the tile popups.
    void ShowCardPackPopup(const std::shared_ptr<Economy::LootboxAndThemedSet>& lootboxAndSet,
                           const QList<Global::EventReward>& rewards, const QString& fromLocation,
                           const QString& linkID, bool autoOpen);
    void ShowCurrencyChestBoxPopUp(const QList<Global::EventReward>& rewards,
                                   const std::shared_ptr<Economy::LootboxAndThemedSet>& lootboxAndSet,
                                   const QString& fromLocation, const QString& linkID, bool autoOpen,
                                   bool storeMatchRewards);
    /// Nothing without a reward.
    void ShowUnlockableChestPopup(const QString& title,
                                  const std::shared_ptr<Economy::ProgressionRewardUnlockable>& reward,
                                  const QString& closedSprite, const QString& openSprite);
    void ShowTileUnlockedPopup(const std::shared_ptr<Economy::ProgressionRewardUnlockable>& unlockable);
    void ShowDailyChallengeTileUnlockedPopup(const std::shared_ptr<Economy::ProgressionRewardUnlockable>& unlockable);
    /// A finished showdown, Blitz, solo event or journey, in the template of its kind.
    void ShowChallengeCompletePopup(const std::shared_ptr<EventConfigurationBase>& eventConfig);
    /// Offers a lost daily-challenge streak back.
    void ShowRecoverStreakPopup(int oldStreakCount);
    /// Today's daily challenge has been played already.
    void ShowDailyChallengeCompletedPopup();
    void ShowTileThemedSetPopup(const std::shared_ptr<Economy::ThemedUnlockableSet>& themedSetData,
                                const std::shared_ptr<JourneysEventConfiguration>& availableInJourneys);
    /// In front of the current popup, which waits behind it.
    void ShowTileAlbumPopup(const std::shared_ptr<Economy::ProgressionRewardUnlockable>& unlockable,
                            const std::shared_ptr<JourneysEventConfiguration>& availableInJourneys);
    /// What a card pack on offer in the shop holds.
    void ShowCardPackShopPopup(const std::shared_ptr<Economy::LootboxAndThemedSet>& lootboxAndSet,
                               const Economy::ShopItem& shopItem);
    /// The offer of a reward for a rewarded video.
    void ShowWatchAdPopup(RewardedAdType adType, Global::EventCurrencies currency, int amount);
    /// The classic level-up popup; nothing for a level without rewards.
    void ShowLevelPopup(const QList<Global::EventReward>& rewards, int level);
    /// Made current at once: a popup that is showing goes to the back of the queue.
    void ShowLevelPopup_Blast(const std::optional<Global::EventReward>& observedReward, int cashoutLevel);
    void ShowLevelFeatureUnlockedPopup(const QList<std::shared_ptr<EventConfigurationBase>>& eventUnlocks,
                                       bool chatUnlock);
    /// The home page's claim of the finished leaderboards of `allEventsToClaim`, at least one.
    void ShowLeaderboardCompleteBlastPopup(const QStringList& allEventsToClaim,
                                           std::function<void(QList<Global::EventReward>)> onRewardsCalculated);

    // The paged popups.
    void ShowHintMakeWordsPopup() { ShowPaged(PopupTypes::HintMakeWords); }
    void ShowHintSubmitWordsPopup() { ShowPaged(PopupTypes::HintSubmitWords); }
    void ShowHintMakeSwapsPopup() { ShowPaged(PopupTypes::HintMakeSwaps); }
    /// How the all-rows bonus is won.
    void ShowHintLettaroPopup();
    void ShowHintFindFriendPopup() { ShowPaged(PopupTypes::HintFindFriend); }
    void ShowAboutTilesPopup() { ShowPaged(PopupTypes::AboutTilesPopup); }

    /// The generic show of the debug panel: false, making nothing, when the kind has no template.
    bool ShowPopup(PopupTypes type, PopUp*& instance);
    /// The display rule for a popup already made.
    void CheckDisplayPopup(PopUp* newPopup, PopupTypes popupType, bool forceActive);
    /// Destroys the current popup and shows the next one that waits.
    Q_INVOKABLE void DismissPopup();
    void DismissAllPopups();
    /// Closes a popup wherever it is: the current one is dismissed, a queued or not yet shown one just goes. A popup
    /// that finds, while it is initialised, that it has nothing to show uses this.
    void DismissPopup(PopUp* popup);

    bool HasPopup() const;
    bool HasPopupTypeActive(PopupTypes popupType) const;
    bool IsPopupQueued(PopupTypes popupType) const;
    PopupTypes CurrentPopupType() const { return _currentPopupType; }
    const Entry& CurrentPopup() const { return _currentPopup; }
    const QQueue<Entry>& Queue() const { return _popupQueue; }

    /// The kind's template, through the resource controller.
    QQmlComponent* GetResourceOfType(PopupTypes type) const;
    /// The kind's template from the cache of this manager, or null when there is none.
    QQmlComponent* GetAndCachePrefab(PopupTypes type);
    void SetPopupActive(PopUp* popupToHide, bool active);
    /// The release notes that the what's-new popup announces.
    const WhatsNewSettings& GetWhatsNewSettings() const { return _whatsNewSettings; }

protected:
    void OnCreate() override;

private:
    PopUp* Create(PopupTypes templateKind);
    void ShowPaged(PopupTypes type);
    /// The current popup takes input and is drawn above any popup that waits in sight.
    void BringToFront(PopUp* popup);
    /// Icons that fly to the counters arrive at once when a popup comes into sight: nothing flies across it.
    void LandWhatFlies();

    QPointer<QQuickItem> _popupContainer;
    PopupTypes _currentPopupType = PopupTypes::None;
    QQueue<Entry> _popupQueue;
    Entry _currentPopup;
    QHash<PopupTypes, QPointer<QQmlComponent>> _typeToPrefabCache;
    WhatsNewSettings _whatsNewSettings;
    double _frontZ = 0;
};
