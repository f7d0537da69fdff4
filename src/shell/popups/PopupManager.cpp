/*
 * Creates popups from templates and lets one show at a time, while the others wait in a queue. The
 * Show methods choose a popup type and a callback that fills the new popup. CheckDisplayPopup then
 * either makes it current, queues it, or lets a forced one displace the popup on screen.
 * DismissPopup clears the current popup, brings up the head of the queue, tells the listeners and
 * runs the follow-up that some types need. These steps share _currentPopup, _currentPopupType and
 * _popupQueue, and the first two must change together, because the type queries read the type
 * while HasPopup reads the pointer.
 */
#include "shell/popups/PopupManager.h"

#include "analytics/AnalyticsInterface.h"
#include "crosspromo/CrossPromoManager.h"
#include "economy/ads/AdFreeAfterPurchasePopup.h"
#include "economy/ads/RenewAdFreePopup.h"
#include "economy/collection/TilesPopups.h"
#include "economy/progression/LevelFeatureUnlockedPopup.h"
#include "economy/progression/LevelProgress.h"
#include "economy/progression/LevelUpPopup_Blast.h"
#include "economy/progression/ProgressionManager.h"
#include "economy/recurring/DailyRewardPopup.h"
#include "economy/recurring/PvPChestExplanationPopup.h"
#include "economy/recurring/SeasonalRewardPopups.h"
#include "economy/recurring/SeasonalRewardTable.h"
#include "economy/reveals/CardPackPopup.h"
#include "economy/reveals/CurrencyChestPopup.h"
#include "economy/reveals/UnlockableChestPopup.h"
#include "economy/rewards/ProgressionRewardContainers.h"
#include "economy/rewards/RewardManager.h"
#include "economy/shop/IncentivisedAdPopup.h"
#include "economy/shop/ShopBundle.h"
#include "economy/shop/ShopContainer.h"
#include "economy/tiles/TilePopups.h"
#include "economy/widgets/TargetParticlesManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Items.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "events/challenges/ChallengeCompletedPopup.h"
#include "events/dailychallenge/DailyChallengeCompletePopupController.h"
#include "events/dailychallenge/RecoverStreakPopupController.h"
#include "events/screens/LeaderboardPopups.h"
#include "foundation/ui/widgets/ResourceController.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/consent/IOSPermissionPopup.h"
#include "shell/popups/PopupsAhead.h"
#include "shell/popups/generic/GenericMessagePopup.h"
#include "shell/popups/generic/GenericYesNoPopup.h"
#include "shell/popups/generic/PaginatedSlidesPopup.h"
#include "shell/popups/generic/UnDismissableMessagePopup.h"
#include "shell/popups/generic/WhatsNewPopup.h"
#include "shell/sound/AudioManager.h"
#include "shell/update/ForceUpdateController.h"
#include "social/chat/ChatPopups.h"
#include "social/rating/RateGamePopup.h"
#include "social/upload/PhotoPermissionsPopup.h"

#include <QQmlComponent>

// The path is made from what EnumName gives for the type, so the enumerator's spelling is part of
// the template's address. Renaming one, even an odd one such as SoloChellengeComplete, means
// renaming its template as well.
QString PopupManager::TemplateOf(PopupTypes type)
{
    return POPUP_RES_DIR + EnumName(type);
}

// Must run before a popup is made or the update notes are asked for: the container is handed to
// every creation below, and ShowWhatsNewPopup reads the settings fetched here.
void PopupManager::OnCreate()
{
    _popupContainer = Stage::At(Layer::Popups);
    _whatsNewSettings = WhatsNewPopup::Settings();
}

QQmlComponent* PopupManager::GetResourceOfType(PopupTypes type) const
{
    return ResourceController::Instance()->GetResource<QQmlComponent>(TemplateOf(type));
}

// The lookup for ShowPopup. A missing template gives null and is not remembered, so the next
// request looks for it again. A null in the cache counts as a miss too.
QQmlComponent* PopupManager::GetAndCachePrefab(PopupTypes type)
{
    if (const auto cached = _typeToPrefabCache.value(type))
        return cached;
    if (!Templates::Exists(TemplateOf(type)))
        return nullptr;
    QQmlComponent* loaded = Templates::Load(TemplateOf(type));
    _typeToPrefabCache.insert(type, loaded);
    return loaded;
}

// A missing template is reported and gives null, so callers must check the result. Otherwise a
// popup that PopupsAhead has ready is used first, and one is built from the resource when there is
// none.
PopUp* PopupManager::Create(PopupTypes templateKind)
{
    if (!Templates::Exists(TemplateOf(templateKind))) {
        Faults::Report("There is no popup template " + TemplateOf(templateKind));
        return nullptr;
    }
    if (QQuickItem* made = PopupsAhead::Take(templateKind, _popupContainer)) {
        // The item taken is a plain QQuickItem, so its type is checked here. A template whose root
        // is not a PopUp would otherwise turn into a null on the cast below.
        Require(qobject_cast<PopUp*>(made) != nullptr, "A popup's template must be a PopUp");
        return qobject_cast<PopUp*>(made);
    }
    return Templates::Create<PopUp>(GetResourceOfType(templateKind), _popupContainer);
}

void PopupManager::ShowGenericPopup(const QString& description, bool showError, bool forceActive)
{
    // The callback holds the parameters by reference, as most callbacks here do, so it has to run
    // before this method returns. Keeping it for later would leave it with dangling references.
    Show<GenericMessagePopup>(
        PopupTypes::GenericMessage, [&](GenericMessagePopup& popup) { popup.Initialize(description, showError); },
        forceActive);
}

// Unlike the overload without a title, this one passes no forceActive, so the default of Show
// decides whether it may displace the current popup.
void PopupManager::ShowGenericPopup(const QString& description, const QString& title, bool showError)
{
    Show<GenericMessagePopup>(PopupTypes::GenericMessage, [&](GenericMessagePopup& popup) {
        popup.InitializeWithTitle(description, title, showError);
    });
}

void PopupManager::ShowUnDismissablePopup(const QString& description, bool showError)
{
    Show<UnDismissableMessagePopup>(PopupTypes::UnDissmissableMessage, [&](UnDismissableMessagePopup& popup) {
        popup.Initialize(description, showError);
    });
}

void PopupManager::ShowGenericYesNoPopup(const QString& description, const QString& confirmButtonText,
                                         const QString& denyButtonText, std::function<void()> confirmButtonAction,
                                         std::function<void()> denyButtonAction, bool showError)
{
    // The two actions are moved into the popup, which leaves the parameters empty of use
    // afterwards. The callback may therefore run once and no more; the overload with a title works
    // the same way.
    Show<GenericYesNoPopup>(PopupTypes::GenericYesNo, [&](GenericYesNoPopup& popup) {
        popup.Initialize(description, confirmButtonText, denyButtonText, std::move(confirmButtonAction),
                         std::move(denyButtonAction), showError);
    });
}

void PopupManager::ShowGenericYesNoPopup(const QString& description, const QString& title,
                                         const QString& confirmButtonText, const QString& denyButtonText,
                                         std::function<void()> confirmButtonAction,
                                         std::function<void()> denyButtonAction, bool showError)
{
    Show<GenericYesNoPopup>(PopupTypes::GenericYesNo, [&](GenericYesNoPopup& popup) {
        popup.InitializeWithTitle(description, title, confirmButtonText, denyButtonText, std::move(confirmButtonAction),
                                  std::move(denyButtonAction), showError);
    });
}

// Forced, so it comes up over whatever is showing, and the displaced popup returns once it is
// closed. The empty braces mean there is nothing to fill in.
void PopupManager::ShowOfflineErrorPopup()
{
    Show<PopUp>(PopupTypes::OfflineError, {}, true);
}

void PopupManager::ShowForceUpdate(const QString& description)
{
    Show<ForceUpdatePopup>(PopupTypes::ForceUpdate, [&](ForceUpdatePopup& popup) { popup.Initialize(description); });
}

void PopupManager::ShowIOSPermissionPopup(bool IsPvP)
{
    Show<IOSPermissionPopup>(PopupTypes::IOSPermissionPopup,
                             [&](IOSPermissionPopup& popup) { popup.Initialize(IsPvP); });
}

void PopupManager::ShowTutorialCompletePopup()
{
    Show<PopUp>(PopupTypes::TutorialComplete);
}

void PopupManager::ShowNoAsyncOpponentPopup()
{
    Show<PopUp>(PopupTypes::NoAsyncOpponent);
}

void PopupManager::ShowRateGamePopup()
{
    Show<RateGamePopup>(PopupTypes::RateGame);
}

void PopupManager::ShowNeedPermissionsForPhotoPopup(bool forceActive)
{
    Show<PhotoPermissionsPopup>(
        PopupTypes::NeedPermissionsToTakePhoto, [](PhotoPermissionsPopup& popup) { popup.Init(true); }, forceActive);
}

void PopupManager::ShowDailyRewardPopup(const QList<Global::EventReward>& rewards, int currentStreak,
                                        const Economy::DailyGiftTable& giftTable,
                                        const std::shared_ptr<MvPrivateUserStateData>& data, bool awardMode)
{
    Show<Economy::DailyRewardPopup>(PopupTypes::DailyReward, [&](Economy::DailyRewardPopup& popup) {
        popup.Initialize(rewards, currentStreak, giftTable, data, awardMode);
    });
}

void PopupManager::ShowBrennBirthdayIntroPopup(const Economy::SeasonalRewardBundle& bundle)
{
    Show<Economy::BrennBirthdayIntroPopup>(PopupTypes::BrennBirthdayIntro,
                                           [&](Economy::BrennBirthdayIntroPopup& popup) { popup.Initialize(bundle); });
}

void PopupManager::ShowBrennBirthdaySocialMediaPopup()
{
    Show<Economy::BrennBirthdaySocialMediaPopup>(PopupTypes::BrennBirthdaySocialMedia);
}

// Without forceOpen the notes show when the settings allow them, the time window is open, the
// first chapter's tutorial is done and this UpdateNotesID was not the last one seen. With
// forceOpen all of that is skipped and nothing is recorded, so a forced look does not use up the
// automatic one.
void PopupManager::ShowWhatsNewPopup(bool forceOpen)
{
    const WhatsNewSettings& settings = _whatsNewSettings;
    const auto data = UserStateUtil::Data();
    Log::Info("<color=magenta>[PopupManager] LastUpdateNotesSeen: UserState - " + data->LastUpdateNotesSeen +
              " | Settings - " + settings.UpdateNotesID + " </color>");
    if (!forceOpen) {
        if (!settings.IsInWindow() || !settings.AllowShow)
            return;
        if (data->LastUpdateNotesSeen == settings.UpdateNotesID || !data->CompletedFirstChapterTutorial)
            return;
        // The ID is stored and written to disk before the popup is shown, so a second call with
        // the same ID stops at the check above. A new UpdateNotesID in the settings makes the
        // notes due again.
        data->LastUpdateNotesSeen = settings.UpdateNotesID;
        UserStateUtil::WriteDataToDisk(data);
    }
    Show<WhatsNewPopup>(PopupTypes::WhatsNewPopup);
}

void PopupManager::ShowAdFreeAfterPurchasePopup(Economy::AdFreeState state, float adFreeTime)
{
    Show<Economy::AdFreeAfterPurchasePopup>(
        PopupTypes::AdFreeAfterPurchase,
        [&](Economy::AdFreeAfterPurchasePopup& popup) { popup.Init(state, adFreeTime); });
}

void PopupManager::ShowRenewAdFreePopup()
{
    Show<Economy::RenewAdFreePopup>(PopupTypes::AdFreeRenewal);
}

void PopupManager::ShowZUNOPledgePopup()
{
    Show<ZUNOPledgePopup>(PopupTypes::ZUNOPledgePopup);
}

void PopupManager::ShowCardPackPopup(const std::shared_ptr<Economy::LootboxAndThemedSet>& lootboxAndSet,
                                     const QList<Global::EventReward>& rewards, const QString& fromLocation,
                                     const QString& linkID, bool autoOpen)
{
    Show<Economy::CardPackPopup>(PopupTypes::CardPackPopup, [&](Economy::CardPackPopup& popup) {
        popup.Initialize(lootboxAndSet, rewards, fromLocation, linkID, autoOpen);
    });
}

void PopupManager::ShowCurrencyChestBoxPopUp(const QList<Global::EventReward>& rewards,
                                             const std::shared_ptr<Economy::LootboxAndThemedSet>& lootboxAndSet,
                                             const QString& fromLocation, const QString& linkID, bool autoOpen,
                                             bool storeMatchRewards)
{
    Show<Economy::CurrencyChestPopup>(PopupTypes::CurrencyChestPopup, [&](Economy::CurrencyChestPopup& popup) {
        popup.Initialize(rewards, lootboxAndSet, fromLocation, linkID, autoOpen, storeMatchRewards);
    });
}

// A null reward shows nothing. A reward that is given must have a container, as the result of
// GetContainer() is dereferenced for the popup.
void PopupManager::ShowUnlockableChestPopup(const QString& title,
                                            const std::shared_ptr<Economy::ProgressionRewardUnlockable>& reward,
                                            const QString& closedSprite, const QString& openSprite)
{
    if (!reward)
        return;
    Show<Economy::UnlockableChestPopup>(PopupTypes::UnlockableChest, [&](Economy::UnlockableChestPopup& popup) {
        popup.Initialize(title, *reward->GetContainer(), closedSprite, openSprite);
    });
}

void PopupManager::ShowTileUnlockedPopup(const std::shared_ptr<Economy::ProgressionRewardUnlockable>& unlockable)
{
    Show<Economy::TileUnlockedPopupController>(
        PopupTypes::TileUnlockedPopup,
        [&](Economy::TileUnlockedPopupController& popup) { popup.Initialize(unlockable); });
}

// The same controller class as for ShowTileUnlockedPopup, under a type of its own. The type
// selects the other template and keeps the two apart for HasPopupTypeActive and IsPopupQueued.
void PopupManager::ShowDailyChallengeTileUnlockedPopup(
    const std::shared_ptr<Economy::ProgressionRewardUnlockable>& unlockable)
{
    Show<Economy::TileUnlockedPopupController>(
        PopupTypes::DailyChallengeTileUnlockedPopup,
        [&](Economy::TileUnlockedPopupController& popup) { popup.Initialize(unlockable); });
}

void PopupManager::ShowChallengeCompletePopup(const std::shared_ptr<EventConfigurationBase>& eventConfig)
{
    if (!eventConfig)
        return;
    // The first match wins, so the game type goes before the time limit: a Solo event with a time
    // limit gets the Solo template, not the Blitz one. Showdown remains for an event that is
    // neither Journey nor Solo and has no limit.
    PopupTypes templateKind = PopupTypes::ShowdownChallengeComplete;
    if (eventConfig->EventGameType == EventGameType::Journey)
        templateKind = PopupTypes::JourneyChallengeComplete;
    else if (eventConfig->EventGameType == EventGameType::Solo)
        templateKind = PopupTypes::SoloChellengeComplete;
    else if (eventConfig->TimeLimitType != TimeLimitTypes::None)
        templateKind = PopupTypes::BlitzChallengeComplete;
    // Type and template differ here. The popup is known as ChallengeComplete whichever of the four
    // templates draws it, so a query for that one type covers them all.
    Show<ChallengeCompletedPopup>(
        PopupTypes::ChallengeComplete, [&](ChallengeCompletedPopup& popup) { popup.Initialize(eventConfig); }, false,
        templateKind);
}

void PopupManager::ShowRecoverStreakPopup(int oldStreakCount)
{
    Show<RecoverStreakPopupController>(PopupTypes::RecoverStreakPopup,
                                       [&](RecoverStreakPopupController& popup) { popup.Init(oldStreakCount); });
}

void PopupManager::ShowDailyChallengeCompletedPopup()
{
    Show<DailyChallengeCompletePopupController>(PopupTypes::DailyChallengeCompletePopup);
}

void PopupManager::ShowTileThemedSetPopup(const std::shared_ptr<Economy::ThemedUnlockableSet>& themedSetData,
                                          const std::shared_ptr<JourneysEventConfiguration>& availableInJourneys)
{
    Show<Economy::TileThemedSetPopupController>(
        PopupTypes::TileThemedSetPopup,
        [&](Economy::TileThemedSetPopupController& popup) { popup.Initialize(themedSetData, availableInJourneys); });
}

// Forced, so the album opens over a popup that is already showing, and that popup comes back when
// the album is closed.
void PopupManager::ShowTileAlbumPopup(const std::shared_ptr<Economy::ProgressionRewardUnlockable>& unlockable,
                                      const std::shared_ptr<JourneysEventConfiguration>& availableInJourneys)
{
    Show<Economy::TileAlbumPopupController>(
        PopupTypes::TileAlbumPopup,
        [&](Economy::TileAlbumPopupController& popup) { popup.Initialize(unlockable, availableInJourneys); }, true);
}

void PopupManager::ShowPvPChestExplanationPopup()
{
    Show<Economy::PvPChestExplanationPopup>(PopupTypes::PvPChestExplanation,
                                            [](Economy::PvPChestExplanationPopup& popup) { popup.Init(); });
}

void PopupManager::ShowChatExplanationPopup(int requiredXPLevel)
{
    Show<ChatExplanationPopup02>(PopupTypes::ChatExplanation,
                                 [=](ChatExplanationPopup02& popup) { popup.Init(requiredXPLevel); });
}

void PopupManager::ShowChatChecklistPopup(bool chatEnabled, int currentXPLevel, int requiredXPLevel,
                                          int matchesPlayedAgainstRival, int requiredMatches,
                                          std::shared_ptr<DisplayUser> displayUser)
{
    // Captures by value, so the callback holds its own share of displayUser while it runs. The
    // popup itself is handed a bare pointer, which carries no ownership.
    Show<ChatChecklistPopop>(PopupTypes::ChatChecklist, [=](ChatChecklistPopop& popup) {
        popup.Init(chatEnabled, currentXPLevel, requiredXPLevel, matchesPlayedAgainstRival, requiredMatches,
                   displayUser.get());
    });
}

void PopupManager::ShowTilesMigrationIntroPopup(const QList<Global::EventReward>& rewards,
                                                const std::shared_ptr<MvPrivateUserStateData>& data)
{
    Show<Economy::TilesMigrationPopup>(PopupTypes::TilesMigrationIntroPopup,
                                       [&](Economy::TilesMigrationPopup& popup) { popup.Initialize(rewards, data); });
}

void PopupManager::ShowTilesMigrationInProgressGiftPopup()
{
    Show<Economy::TilesMigrationAwardPopup>(PopupTypes::TilesMigrationInProgressGiftPopup);
}

void PopupManager::ShowTilesOverviewPopup()
{
    Show<Economy::TilesOverviewPopup>(PopupTypes::TilesOverviewPopup);
}

// The caller decides whether the shop waits its turn or displaces the current popup.
// CheckDisplayPopup gives the shop an extra analytics report when it comes up at once.
void PopupManager::ShowShopPopup(bool forceActive)
{
    Show<Economy::ShopPopup>(PopupTypes::Shop, {}, forceActive);
}

void PopupManager::ShowCardPackShopPopup(const std::shared_ptr<Economy::LootboxAndThemedSet>& lootboxAndSet,
                                         const Economy::ShopItem& shopItem)
{
    Show<Economy::CardPackShopPopup>(PopupTypes::CardPackShopPopup,
                                     [&](Economy::CardPackShopPopup& popup) { popup.Init(lootboxAndSet, shopItem); });
}

void PopupManager::ShowWatchAdPopup(RewardedAdType adType, Global::EventCurrencies currency, int amount)
{
    Show<Economy::IncentivisedAdPopup>(
        PopupTypes::WatchAd, [&](Economy::IncentivisedAdPopup& popup) { popup.Init(adType, currency, amount); });
}

// Without rewards there is no popup, and so no dismissal either: the check for further levels in
// DismissPopup does not start from here.
void PopupManager::ShowLevelPopup(const QList<Global::EventReward>& rewards, int level)
{
    if (rewards.isEmpty())
        return;
    Show<Economy::LevelUpPopup>(PopupTypes::LevelUp,
                                [&](Economy::LevelUpPopup& popup) { popup.Initialize(rewards, level); });
}

// Forced, unlike ShowLevelPopup, and shown even when observedReward is empty. Closing it leads to
// the same check for further levels as closing the LevelUp popup.
void PopupManager::ShowLevelPopup_Blast(const std::optional<Global::EventReward>& observedReward, int cashoutLevel)
{
    Show<Economy::LevelUpPopup_Blast>(
        PopupTypes::LevelUp_Blast,
        [&](Economy::LevelUpPopup_Blast& popup) { popup.Initialize(observedReward, cashoutLevel); }, true);
}

void PopupManager::ShowLeaderboardCompleteBlastPopup(
    const QStringList& allEventsToClaim, std::function<void(QList<Global::EventReward>)> onRewardsCalculated)
{
    // The callback moves onRewardsCalculated into the popup, so it must not run a second time.
    Show<LeaderboardCompleteBlast>(PopupTypes::LeaderboardCompleteBlast, [&](LeaderboardCompleteBlast& popup) {
        popup.Init(allEventsToClaim, std::move(onRewardsCalculated));
    });
}

void PopupManager::ShowLevelFeatureUnlockedPopup(const QList<std::shared_ptr<EventConfigurationBase>>& eventUnlocks,
                                                 bool chatUnlock)
{
    Show<Economy::LevelFeatureUnlockedPopup>(
        PopupTypes::LevelFeatureUnlockedPopup,
        [&](Economy::LevelFeatureUnlockedPopup& popup) { popup.InitializeUnlockedFeatures(eventUnlocks, chatUnlock); });
}

// Goes through ShowPopup and its cache instead of Show. The result is dropped, so a missing
// template simply means that no hint appears.
void PopupManager::ShowHintLettaroPopup()
{
    PopUp* popup = nullptr;
    ShowPopup(PopupTypes::HintLettaro, popup);
}

// Serves any type whose template has a PaginatedSlidesPopup at its root. The slides come with the
// template, so Initialize needs no data.
void PopupManager::ShowPaged(PopupTypes type)
{
    Show<PaginatedSlidesPopup>(type, [](PaginatedSlidesPopup& popup) { popup.Initialize(); });
}

// Returns false and leaves instance untouched when the template is missing. True means the popup
// was handed on for display, not that it is visible: it is not forced, so it may be waiting in the
// queue.
bool PopupManager::ShowPopup(PopupTypes type, PopUp*& instance)
{
    QQmlComponent* source = GetAndCachePrefab(type);
    if (!source)
        return false;
    instance = Templates::Create<PopUp>(source, _popupContainer);
    CheckDisplayPopup(instance, type, false);
    return true;
}

// Decides the fate of a new popup. Say A shows and B arrives unforced: the queue is [B]. Then C
// arrives forced: A goes to the head, the queue is [A, B] and C shows. Closing C brings back A,
// and closing A brings up B.
void PopupManager::CheckDisplayPopup(PopUp* newPopup, PopupTypes popupType, bool forceActive)
{
    if (!newPopup || IsDestroyed(newPopup))
        return; // it closed itself while it was initialised
    if (_currentPopup.popup && !forceActive) {
        _popupQueue.enqueue({newPopup, popupType});
        // Disabling also keeps the back key away, since PopUp::WantsBackKey asks isEnabled().
        // BringToFront enables the popup again when its turn comes.
        newPopup->setEnabled(false); // a queued popup takes no input
        SetPopupActive(newPopup, false);
        // The opening is reported on joining the queue. DismissPopup does not report it again when
        // the popup comes up, so each pass through this method reports it once.
        AnalyticsInterface::OnOpenPopup(popupType);
        return;
    }
    if (_currentPopup.popup) {
        // One popup shows at a time: the displaced one waits out of sight and comes back first, as it was.
        _currentPopup.popup->setEnabled(false);
        // Called directly and not through SetPopupActive, which would play the appearing sound for
        // a popup that is going away.
        _currentPopup.popup->SetActive(false);
        // Must come before _currentPopup is overwritten below, or the displaced popup would be
        // lost. Putting it at the head is what brings it back ahead of those already waiting.
        _popupQueue.prepend(_currentPopup);
    }
    _currentPopup = {newPopup, popupType};
    _currentPopupType = popupType;
    BringToFront(newPopup);
    if (popupType == PopupTypes::Shop)
        AnalyticsInterface::OnShopOpened(true, false);
    // The popup is current and in front by now, so whatever its activation sets off, such as
    // OnEnable, already finds the manager in its new state.
    SetPopupActive(newPopup, true);
    LandWhatFlies();
    // Raised for a popup that is displayed straight away. One that DismissPopup brings up from the
    // queue is shown without this signal.
    OnPopupDisplayed.Raise(popupType);
    AnalyticsInterface::OnOpenPopup(popupType);
}

// Closes the current popup and moves on to the next. With nothing showing and an empty queue both
// dismissal signals are still raised, with the type None, and the follow-up does nothing.
void PopupManager::DismissPopup()
{
    // Taken before the state is cleared, because the signals and the follow-up below need the type
    // of the popup that left, while _currentPopupType will already name its successor.
    const PopupTypes kind = _currentPopup.popup ? _currentPopupType : PopupTypes::None;
    // It leaves whole at the frame's end and is deleted over the frames after, so that closing it costs the frame
    // little more than what it pays.
    if (_currentPopup.popup)
        Lifecycle::LeaveLater(_currentPopup.popup);
    // Cleared before any signal is raised. A listener that shows a popup in reply to the last
    // dismissal then finds the place free, and its popup is displayed instead of queued.
    _currentPopup = {};
    _currentPopupType = PopupTypes::None;

    if (_popupQueue.isEmpty()) {
        OnPopupDismissed.Raise(kind);
        // Follows OnPopupDismissed when nothing is waiting. With one popup queued, closing the
        // first raises OnPopupDismissed alone, and closing the second raises both.
        OnLastPopupDismissed.Raise(kind);
    } else {
        _currentPopup = _popupQueue.dequeue();
        _currentPopupType = _currentPopup.type;
        BringToFront(_currentPopup.popup);
        SetPopupActive(_currentPopup.popup, true);
        LandWhatFlies();
        // Raised after the next popup has taken its place, so a listener that calls
        // HasPopupTypeActive gets the answer for the new state.
        OnPopupDismissed.Raise(kind);
    }

    // The follow-up comes last, once the queue has moved on and the listeners have been told, so a
    // popup it leads to lines up behind the one just brought up.
    switch (kind) {
    case PopupTypes::LevelUp:
    case PopupTypes::LevelUp_Blast:
        // Re-checks for levels gained meanwhile: from the last level paid, never from level 0.
        if (auto* progression = Economy::ProgressionManager::Existing()) {
            const int paid = UserStateUtil::Data()->LastLevelCashedOut;
            progression->CashOutLevelRewards(Economy::LevelProgress::FirstReward(paid), paid);
        }
        break;
    // The chest and the daily reward both make the reward display refresh, each at its own
    // location: PvpChest here, Shop for DailyReward. Existing() is checked because there may be no
    // RewardManager.
    case PopupTypes::CurrencyChestPopup:
        if (RewardManager* rewards = RewardManager::Existing())
            rewards->RewardUiUpdated.Raise(RewardLocation::PvpChest, nullptr);
        break;
    case PopupTypes::DailyReward:
        if (RewardManager* rewards = RewardManager::Existing())
            rewards->RewardUiUpdated.Raise(RewardLocation::Shop, nullptr);
        break;
    default:
        break;
    }
}

// Closes one given popup. The current one takes the full path with signals and follow-up. A
// waiting one leaves quietly, without either, and the current popup stays as it is. Null is
// ignored.
void PopupManager::DismissPopup(PopUp* popup)
{
    if (!popup)
        return;
    if (_currentPopup.popup == popup) {
        DismissPopup();
        return;
    }
    // Taken off the queue before it leaves, so DismissPopup cannot bring up a popup that is on its
    // way out. One that is in neither place matches nothing here and still leaves, which lets a
    // popup close itself during its initialisation.
    _popupQueue.removeIf([&](const Entry& entry) { return entry.popup == popup; });
    Lifecycle::LeaveLater(popup);
}

// Closes the popups one by one, so each waiting one becomes current for a moment and gets its own
// signal and follow-up. With one showing and two queued, OnPopupDismissed is raised three times
// and OnLastPopupDismissed once. Popups shown meanwhile by listeners are closed by the same loop.
void PopupManager::DismissAllPopups()
{
    while (_currentPopup.popup || !_popupQueue.isEmpty())
        DismissPopup();
}

// Looks at the current popup alone and does not count those in the queue.
bool PopupManager::HasPopup() const
{
    return !_currentPopup.popup.isNull();
}

// Counts waiting popups as well as the one showing, so it suits a caller that wants to avoid
// asking for the same popup twice.
bool PopupManager::HasPopupTypeActive(PopupTypes popupType) const
{
    if (_currentPopupType == popupType)
        return true;
    return std::ranges::any_of(_popupQueue, [&](const Entry& entry) { return entry.type == popupType; });
}

// Leaves out the popup on screen: a Shop that shows gives false here and true in
// HasPopupTypeActive. A popup displaced by a forced one counts as queued, since it waits in the
// same list.
bool PopupManager::IsPopupQueued(PopupTypes popupType) const
{
    return std::ranges::any_of(_popupQueue, [&](const Entry& entry) { return entry.type == popupType; });
}

void PopupManager::BringToFront(PopUp* popup)
{
    if (!popup)
        return;
    popup->setEnabled(true);
    // The counter only grows, so each popup brought up gets a higher z than those before it. If
    // _frontZ is 4, this one gets 5, and a displaced popup that returns later gets a fresh, higher
    // value too.
    popup->setZ(++_frontZ);
}

// Lands the flying reward particles whenever another popup takes the front. Without a particles
// manager there is nothing in flight, and none is created for the purpose.
void PopupManager::LandWhatFlies()
{
    if (Economy::TargetParticlesManager* flights = Economy::TargetParticlesManager::Existing())
        flights->LandAllFlyingParticles();
}

void PopupManager::SetPopupActive(PopUp* popupToHide, bool active)
{
    // The sound is optional: without an AudioManager the popup still changes its state below.
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound("PopupAppear", AudioSourceChannel::Primary);
    if (popupToHide)
        popupToHide->SetActive(active);
}
