/*
 * Fills the home page's carousel and the events tab from the event list, and runs the countdown on
 * banners of events to come. The carousel keeps its banners by sort-order tag: a setup pass clears
 * the confirmed tags, each step confirms or spawns its banners, and what stays unconfirmed is
 * removed last. The tab instead destroys all its cards and makes them anew on each Init. Both
 * views listen to the event controller while enabled and do nothing useful until the controller's
 * settings have arrived. The tab also queues popups for completed leaderboard rooms whose rewards
 * are unclaimed.
 */
#include "events/screens/EventViews.h"

#include "analytics/AnalyticsInterface.h"
#include "backend/CommonMethods.h"
#include "backend/Corvane.h"
#include "crosspromo/CrossPromoManager.h"
#include "economy/ads/AdFreeBanner.h"
#include "economy/shop/SaleBanner.h"
#include "economy/store/IAPPurchaser.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Templates.h"
#include "events/dailychallenge/DailyChallengeController.h"
#include "events/dailychallenge/DailyChallengeStreakLostBanner.h"
#include "events/runtime/EventController.h"
#include "events/runtime/LeaderboardManager.h"
#include "events/screens/EventCards.h"
#include "events/screens/LeaderboardPopups.h"
#include "foundation/ui/carousel/ScrollSnapNew.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/controller/Controller.h"
#include "shell/home/MainCanvasScript.h"
#include "shell/popups/PopupManager.h"
#include "social/friends/JustForYouController.h"
#include "social/friends/JustForYouTiles.h"

#include <cmath>

QML_TYPE(HomePageEventView)
QML_TYPE(UpcomingEventBanner)
QML_TYPE(EventPageEventView)

namespace {

// Looked up afresh on each call and null while the backend or its CommonMethods does not exist, so
// callers test the result.
SettingsPersistedData* SettingsStore()
{
    Corvane* backend = Corvane::Existing();
    CommonMethods* common = backend ? backend->Get<CommonMethods>() : nullptr;
    return common ? &common->SettingsData() : nullptr;
}

// The gate shared by both views. It is also false while there is no controller at all.
bool ControllerHasSettings()
{
    Global::Controller* controller = Global::Controller::getInstance();
    return controller && controller->ReceivedSettings();
}

EventController* Events()
{
    return EventController::Existing();
}

} // namespace

// The carousel.

void HomePageEventView::PreloadBanners(const QString& folder)
{
    // A banner missing from the folder is passed over, so one absent template does not stop the
    // others from being preloaded.
    for (const QString& banner : {"Sale", "AdFree", "StreakLost", "InviteFriends", "BRENNTenYear", "ZUNOCrossPromo",
                                  "CommunityBanner", "CommunityBannerGA", "ZUNOPledgePlaceholder"})
        if (Templates::Exists(folder + banner))
            Templates::Preload(folder + banner);
}

void HomePageEventView::componentComplete()
{
    Node::componentComplete();
    // The banners that only a refresh makes compile in the background while home is made ahead, not in the frame
    // of the refresh.
    PreloadBanners(_bannerFolder);
}

void HomePageEventView::OnCreate()
{
    // A holder set beforehand wins; otherwise the carousel's own is used. This has to precede the
    // visibility changes below and any Init, since Spawn parents the banners to it.
    if (!_contentHolder)
        _contentHolder = _scrollSnapNew->property("contentHolder").value<QQuickItem*>();
    if (!AllSourcesReady()) {
        _loadingCoverObj->setVisible(true);
        _contentHolder->setVisible(false);
        StartRoutine(FallbackTimer());
    } else {
        _loadingCoverObj->setVisible(false);
        _contentHolder->setVisible(true);
    }
}

// The controller's settings are needed in every case. The fallback flag waives only the other two
// sources. Without it, a missing event controller blocks the carousel, while a missing suggestions
// controller does not.
bool HomePageEventView::AllSourcesReady() const
{
    const JustForYouController* suggestions = JustForYouController::GetInstance();
    return ControllerHasSettings() && (_loadingFallbackReady || ((Events() && Events()->ReceivedSettings()) &&
                                                                 (!suggestions || suggestions->IsOKToDisplay())));
}

Routine HomePageEventView::FallbackTimer()
{
    co_await Seconds(10);
    // If the sources came in time, the flag stays false and there is nothing to do. Otherwise Init
    // still returns early when the controller's settings are absent, but the flag stays set, so a
    // later Init waits for those settings alone.
    if (!AllSourcesReady()) {
        _loadingFallbackReady = true;
        Init(nullptr);
    }
}

void HomePageEventView::OnEnable()
{
    if (QQuickItem* canvas = Default::MainCanvasScript::GetCanvas())
        _scrollSnapNew->SetCanvasScaleFactor(canvas->scale());
    // Fills the carousel at once instead of waiting for the first refresh signal. Init itself
    // checks the remaining sources.
    if (ControllerHasSettings())
        Init(nullptr);
    if (EventController* events = Events()) {
        events->OnEventsRefresh.Subscribe(this, &HomePageEventView::DoRefresh);
        events->OnEventComplete.Subscribe(this, &HomePageEventView::OnEventComplete);
    }
    if (CrossPromoManager* crossPromo = CrossPromoManager::GetInstance())
        crossPromo->OnCrossPromoRefresh.Subscribe(this, &HomePageEventView::DoRefresh);
    if (JustForYouController* suggestions = JustForYouController::Instance())
        suggestions->OnJustForYouRefresh.Subscribe(this, &HomePageEventView::DoRefresh);
    _scrollSnapNew->OnDragFinish.Subscribe(this, &HomePageEventView::ScrollSnapDragFinish);
    // Told in the next frame, which has less to do than the one in which the page arrives.
    After(0, [] { AnalyticsInterface::OnTabOpened("Home"); });
}

void HomePageEventView::OnDisable()
{
    if (EventController* events = Events()) {
        events->OnEventsRefresh.Unsubscribe(this);
        events->OnEventComplete.Unsubscribe(this);
    }
    if (CrossPromoManager* crossPromo = CrossPromoManager::GetInstance())
        crossPromo->OnCrossPromoRefresh.Unsubscribe(this);
    if (_scrollSnapNew)
        _scrollSnapNew->OnDragFinish.Unsubscribe(this);
    if (JustForYouController* suggestions = JustForYouController::Existing())
        suggestions->OnJustForYouRefresh.Unsubscribe(this);
    if (_listeningStarterPackPurchase || _listeningAdFreePurchased)
        if (IAPPurchaser* store = IAPPurchaser::Existing()) {
            store->StarterPackPurchased.Unsubscribe(this);
            store->AdFreePurchased.Unsubscribe(this);
        }
    _listeningStarterPackPurchase = _listeningAdFreePurchased = false;
    if (_listeningRecoverStreak)
        if (DailyChallengeController* daily = DailyChallengeController::GetInstance())
            daily->DailyChallengeStreakRecoveryDecisionMade.Unsubscribe(this);
    _listeningRecoverStreak = false;
}

// The argument is ignored and callers here pass null; the settings are read from the store during
// setup. It can be called repeatedly: before the sources are ready it changes nothing, so the
// loading cover stays up.
void HomePageEventView::Init(const std::shared_ptr<SettingsData>&)
{
    if (!AllSourcesReady())
        return;
    _contentHolder->setVisible(true);
    _loadingCoverObj->setVisible(false);
    SetupEvents();
}

// Makes the banner and tags it, but neither initialises it nor registers it. The caller must run
// the banner's Init, hand it to the carousel and record it in _scrollObjects. Returns null when
// the template does not exist.
BaseBanner* HomePageEventView::Spawn(const QString& templateName, const QString& tag)
{
    const QString path = _bannerFolder + templateName;
    if (!Templates::Exists(path)) {
        Log::Error("There is no carousel banner " + path);
        return nullptr;
    }
    auto* banner = Templates::Create<BaseBanner>(path, _contentHolder);
    banner->_sortOrderTag = tag;
    return banner;
}

// Registers the banner and confirms its tag in one step. Without the confirmation,
// RemoveOldBanners would take the new banner away at the end of the same pass. Null is ignored.
void HomePageEventView::Add(BaseBanner* banner)
{
    if (!banner)
        return;
    _scrollObjects.insert(banner->_sortOrderTag, banner);
    _spawnedIds.append(banner->_sortOrderTag);
}

void HomePageEventView::SetupEvents()
{
    // Confirmations hold for one pass only, so every banner that should stay has to be confirmed
    // again below.
    _spawnedIds.clear();
    SettingsPersistedData* settings = SettingsStore();
    // Without a settings store the list is empty. Each step below requires its tag to be in this
    // list, so nothing is confirmed then and RemoveOldBanners clears the carousel.
    _sortOrderList = settings ? settings->GetClientProperty<QStringList>("CarouselBannerOrder") : QStringList();
    QList<BaseBanner*> added;
    if (EventController* events = Events())
        for (const EventConfig& config : events->ActiveEvents()) {
            if (!config || !_sortOrderList.contains(config->SortOrderTag) || !config->ShowOnHomeScreen ||
                !EventCardAvailable(*config))
                continue;
            const QString tag = config->SortOrderTag;
            // A card already standing for this tag is reused. If two active events share a tag,
            // the first spawns the card and the second re-initialises it, so the later one in the
            // list is shown.
            if (auto* existing = qobject_cast<EventCard*>(_scrollObjects.value(tag).data())) {
                existing->ReInit(config);
            } else {
                // The template is chosen by the enum name of the event's type. When it is missing
                // or is no event card, the loop moves on before the tag is confirmed.
                auto* card = qobject_cast<EventCard*>(Spawn(EnumName(EventUtil::GetEventType(*config)), tag));
                if (!card)
                    continue;
                card->Init(config, "HomePage", true, "", false);
                added.append(card);
                _scrollObjects.insert(tag, card);
            }
            if (!_spawnedIds.contains(tag))
                _spawnedIds.append(tag);
        }
    // New cards go to the carousel in one batch, together with the order list, after they have all
    // been initialised.
    if (!added.isEmpty())
        _scrollSnapNew->AddBanners(added, _sortOrderList);
    QList<BaseBanner*> special;
    SetupSpecialProducts(special);
    // Has to follow both the event loop and the special products, because it removes each banner
    // that neither of them confirmed.
    RemoveOldBanners();
    // Written after the removals, so it reflects only the banners that remain.
    _scrollSnapNew->setProperty("holdsBanners", !_scrollObjects.isEmpty());
}

// For banners that need no data beyond their tag. One that is already standing is only confirmed,
// not initialised again; a banner destroyed meanwhile reads as null and is made anew.
void HomePageEventView::SpawnPlain(const QString& tag, const QString& templateName)
{
    if (!_sortOrderList.contains(tag))
        return;
    if (_scrollObjects.value(tag)) {
        _spawnedIds.append(tag);
        return;
    }
    if (BaseBanner* banner = Spawn(templateName, tag)) {
        banner->Init(true);
        _scrollSnapNew->AddBanners({banner}, _sortOrderList);
        Add(banner);
    }
}

void HomePageEventView::SpawnCrossPromo(const QString& placementId, const QString& templateName)
{
    if (!_sortOrderList.contains(placementId))
        return;
    // A placement shows only while it can show an interstitial in the player's language.
    const CrossPromoManager* crossPromo = CrossPromoManager::GetInstance();
    if (crossPromo && crossPromo->IsPlacementReady(placementId)) {
        SpawnPlain(placementId, templateName);
        return;
    }
    // The placement is no longer ready, so its banner goes now. Taking it out of the map first
    // keeps RemoveOldBanners from handing the same banner to the carousel a second time.
    if (const QPointer<BaseBanner> banner = _scrollObjects.take(placementId))
        _scrollSnapNew->RemoveBanners({banner.data()});
}

void HomePageEventView::SetupSpecialProducts(QList<BaseBanner*>&)
{
    const auto data = UserStateUtil::Data();
    // Before the tutorial is completed nothing below is confirmed, so the pass leaves only event
    // cards in the carousel.
    if (!data->CompletedGameTutorial)
        return;
    IAPPurchaser* store = IAPPurchaser::Existing();

    // The starter pack.
    if (_sortOrderList.contains("salepackbanner")) {
        // A standing banner is kept without asking about the purchase again;
        // OnStarterPackPurchased is what takes it away.
        if (_scrollObjects.value("salepackbanner")) {
            _spawnedIds.append("salepackbanner");
        } else if (!data->PurchasedStarterPack) {
            // The banner needs both the starter product and its replacement. Until the store has
            // them, a routine waits and then runs the whole setup again.
            if (store && store->IsInitialized() && store->StarterProduct() && store->StarterReplacementProduct()) {
                if (auto* banner = qobject_cast<Economy::SaleBanner*>(Spawn("Sale", "salepackbanner"))) {
                    banner->Init(*store->StarterProduct(), store->StarterReplacementProduct(), true);
                    _scrollSnapNew->AddBanners({banner}, _sortOrderList);
                    Add(banner);
                    store->StarterPackPurchased.Subscribe(this, &HomePageEventView::OnStarterPackPurchased);
                    _listeningStarterPackPurchase = true;
                }
            } else {
                StartRoutine(WaitForSaleProduct());
            }
        }
    }

    // The ad-free offer.
    if (_sortOrderList.contains("adfreebanner")) {
        if (_scrollObjects.value("adfreebanner")) {
            _spawnedIds.append("adfreebanner");
        } else {
            const DateTime now = ServerTimeUtil::GetServerTime();
            // The offer appears once less than a day of ad-free time is left, or none. With 22
            // hours left the end lies before now plus one day and the banner is offered; with 25
            // hours left it is not.
            if (data->AdFreeEndTime < now.AddDays(1)) {
                if (store && store->IsInitialized() && store->AdFreeProduct()) {
                    if (auto* banner = qobject_cast<Economy::AdFreeBanner*>(Spawn("AdFree", "adfreebanner"))) {
                        banner->Init(&*store->AdFreeProduct(), true);
                        _scrollSnapNew->AddBanners({banner}, _sortOrderList);
                        Add(banner);
                        store->AdFreePurchased.Subscribe(this, &HomePageEventView::OnAdFreePurchased);
                        _listeningAdFreePurchased = true;
                    }
                } else {
                    StartRoutine(WaitForAdFreeProduct());
                }
                // The renewal popup is for time that is still running but in its last day, and
                // only if it has not been marked as shown. Players who got ad-free solely through
                // a gem pack are left out; those who also bought it are not. The store must know
                // the product too.
                if (data->AdFreeEndTime > now && !data->ShownRepurchaseAdFree &&
                    !(data->ReceivedAdFreeViaGemPack && !data->PurchasedAdFree) && store && store->AdFreeProduct() &&
                    store->GetProduct(store->AdFreeProduct()->ForeignId()))
                    PopupManager::Instance()->ShowRenewAdFreePopup();
            } else if (data->PurchasedAdFree) {
                data->PurchasedAdFree = false;
                UserStateUtil::WriteDataToDisk(data);
            }
        }
    }

    SpawnPlain("invitefriendbanner", "InviteFriends");
    SpawnCrossPromo(CrossPromoManager::PLACEMENT_ID_BIRTHDAY, "BRENNTenYear");
    SpawnCrossPromo(CrossPromoManager::PLACEMENT_ID_ZUNO, "ZUNOCrossPromo");
    SpawnJustForYou();
    SpawnPlain("fbcommunitybanner", "CommunityBanner");
    SpawnPlain("fbcommunitybannerga", "CommunityBannerGA");
    // Once the old streak is back at zero, this block no longer confirms the tag, and
    // RemoveOldBanners takes a standing banner away.
    if (_sortOrderList.contains("dailychallengestreaklostbanner") && data->DailyChallengeOldStreak > 0) {
        if (_scrollObjects.value("dailychallengestreaklostbanner")) {
            _spawnedIds.append("dailychallengestreaklostbanner");
        } else if (BaseBanner* banner = Spawn("StreakLost", "dailychallengestreaklostbanner")) {
            if (auto* streak = qobject_cast<DailyChallengeStreakLostBanner*>(banner))
                streak->Init(data->DailyChallengeOldStreak, true);
            _scrollSnapNew->AddBanners({banner}, _sortOrderList);
            Add(banner);
            if (DailyChallengeController* daily = DailyChallengeController::GetInstance()) {
                daily->DailyChallengeStreakRecoveryDecisionMade.Subscribe(
                    this, &HomePageEventView::OnDailyChallengeStreakDismissed);
                _listeningRecoverStreak = true;
            }
        }
    }
    SpawnPlain("eco_pledge", "ZUNOPledgePlaceholder");
}

void HomePageEventView::SpawnJustForYou()
{
    const JustForYouController* suggestions = JustForYouController::GetInstance();
    if (!suggestions)
        return;
    // The item's id serves as its sort-order tag, and all suggestions share one template. An item
    // that has left the suggestions is not confirmed here, so its banner goes at the end of the
    // pass.
    for (const JustForYouItem& item : suggestions->JustForYouItems()) {
        const QString& id = item.ItemID();
        if (!_sortOrderList.contains(id))
            continue;
        if (_scrollObjects.value(id)) {
            _spawnedIds.append(id);
            continue;
        }
        if (auto* banner = qobject_cast<JFYBanner*>(Spawn("JFY", id))) {
            banner->Init(item, true);
            _scrollSnapNew->AddBanners({banner}, _sortOrderList);
            Add(banner);
        }
    }
}

void HomePageEventView::RemoveOldBanners()
{
    // Every banner whose tag this pass did not confirm goes, so that two events of one tag leave none behind.
    QList<BaseBanner*> stale;
    // Entries whose banner was already destroyed are dropped even if their tag was confirmed. The
    // iterator continues from what erase returns, and the live banners are collected first so that
    // the carousel removes them in one call.
    for (auto it = _scrollObjects.begin(); it != _scrollObjects.end();) {
        if (!_spawnedIds.contains(it.key()) || !it.value()) {
            if (it.value())
                stale.append(it.value());
            it = _scrollObjects.erase(it);
        } else {
            ++it;
        }
    }
    if (!stale.isEmpty())
        _scrollSnapNew->RemoveBanners(stale);
}

// Looks for the store each frame, as it may not exist yet. The condition must match the one in
// SetupSpecialProducts: were it weaker, the Init at the end would find the products missing and
// start another wait.
Routine HomePageEventView::WaitForSaleProduct()
{
    for (;;) {
        IAPPurchaser* store = IAPPurchaser::Existing();
        if (store && store->IsInitialized() && store->StarterProduct() && store->StarterReplacementProduct())
            break;
        co_await NextFrame();
    }
    Init(nullptr);
}

// Works like WaitForSaleProduct, but the ad-free product alone is enough. Init then finds it and
// spawns the banner in a normal pass.
Routine HomePageEventView::WaitForAdFreeProduct()
{
    for (;;) {
        IAPPurchaser* store = IAPPurchaser::Existing();
        if (store && store->IsInitialized() && store->AdFreeProduct())
            break;
        co_await NextFrame();
    }
    Init(nullptr);
}

// Takes the finished event's card away at once rather than at the next setup pass. A null config
// or one without a tag has no banner to look up.
void HomePageEventView::OnEventComplete(const EventConfig& config)
{
    if (config && !config->SortOrderTag.isEmpty())
        RemoveSpecificBanner(config->SortOrderTag);
}

// Harmless for a tag without a banner: take then yields null and only the property is written. The
// entry leaves the map first, so the property already counts without it.
void HomePageEventView::RemoveSpecificBanner(const QString& tag)
{
    const QPointer<BaseBanner> banner = _scrollObjects.take(tag);
    if (banner)
        _scrollSnapNew->RemoveBanner(banner);
    _scrollSnapNew->setProperty("holdsBanners", !_scrollObjects.isEmpty());
}

// Reported only up to level 4. The distance is rounded to the nearest whole number, halves away
// from zero: 2.6 becomes 3 and -2.5 becomes -3.
void HomePageEventView::ScrollSnapDragFinish(float deltaSum)
{
    if (UserStateUtil::Data()->CurrentLevel <= 4)
        AnalyticsInterface::OnNewPlayerCarouselSwipe(int(std::lround(deltaSum)));
}

void HomePageEventView::OnStarterPackPurchased(QQuickItem*)
{
    if (!_scrollObjects.value("salepackbanner"))
        return;
    Log::Info("Remove starter purchased");
    RemoveSpecificBanner("salepackbanner");
}

// Removing the banner and showing the thank-you text are independent: the popup depends on the
// flag alone, even when no banner was standing.
void HomePageEventView::OnAdFreePurchased(bool showPopup)
{
    if (_scrollObjects.value("adfreebanner")) {
        Log::Info("Remove ad free purchased");
        RemoveSpecificBanner("adfreebanner");
    }
    if (showPopup)
        PopupManager::Instance()->ShowGenericPopup(Translate("purchased_ad_free_description"),
                                                   Translate("purchased_ad_free_title"), false);
}

void HomePageEventView::OnDailyChallengeStreakDismissed()
{
    RemoveSpecificBanner("dailychallengestreaklostbanner");
}

// The banner of an upcoming event.

void UpcomingEventBanner::Configure(EventConfig config)
{
    _eventConfig = std::move(config);
    if (!_eventConfig)
        return;
    _icon->setProperty("name", EventUtil::GetThumbIcon(*_eventConfig).value_or(QString()));
    WriteTitle();
    Texts::OnLanguageChanged().Subscribe(this, [this] { WriteTitle(); });
    // Configure can run again for another event; stopping first keeps two countdowns from writing
    // to the same text.
    StopAllRoutines();
    StartRoutine(UpdateTime());
    // Set last, and not at all for a null config, so that OnEnable does not start a countdown
    // before there is an event to count to.
    _initialised = true;
}

void UpcomingEventBanner::WriteTitle()
{
    if (_titleText && _eventConfig)
        _titleText->setProperty("text", Translate(_eventConfig->EventName).toUpper());
}

// For an event that is running now, this counts to its next occurrence, otherwise to its start.
// The result is negative once that moment has passed, and zero without a config.
TimeSpan UpcomingEventBanner::GetTimeLeft() const
{
    if (!_eventConfig)
        return {};
    int repeats = 0;
    const DateTime start =
        _eventConfig->IsActive() ? _eventConfig->GetNextStartTime(false) : _eventConfig->GetStartTime(false, repeats);
    return start - ServerTimeUtil::GetServerTime();
}

// A negative span is shown as zero, so a countdown that wakes half a second late, at -500 ms, does
// not display a time below zero.
QString UpcomingEventBanner::GetTimeRemainingText(const TimeSpan& timeSpan)
{
    const TimeSpan shown = timeSpan.TotalMilliseconds() < 0 ? TimeSpan() : timeSpan;
    return Translate("event_starts_in") + ": " + EventUtil::GetTimeRemainingText(shown);
}

// Writes the text at once so the banner is not blank for its first second. Each wake computes the
// span anew from server time, so late wakes do not add up.
Routine UpcomingEventBanner::UpdateTime()
{
    _timeRemainingText->setProperty("text", GetTimeRemainingText(GetTimeLeft()));
    co_await Seconds(1);
    for (;;) {
        const TimeSpan left = GetTimeLeft();
        _timeRemainingText->setProperty("text", GetTimeRemainingText(left));
        // Tested after the write, so the last text shown is the one for zero before the routine
        // ends.
        if (left.TotalMilliseconds() <= 0)
            co_return;
        co_await Seconds(EventCard::NextWait(left, 1));
    }
}

void UpcomingEventBanner::OnEnable()
{
    if (_initialised)
        StartRoutine(UpdateTime());
}

void UpcomingEventBanner::OnDisable()
{
    // OnEnable starts a fresh countdown, which writes the current value immediately, so nothing
    // has to be kept while the banner is hidden.
    StopAllRoutines();
}

// The events tab.

void EventPageEventView::OnCreate()
{
    _availabilityBanner->setVisible(true);
}

void EventPageEventView::OnEnable()
{
    // Until Init completes for this showing, OnViewLoaded must not open the completion popups.
    _initComplete = false;
    if (Events() && Events()->ReceivedSettings())
        Init(nullptr);
    // A settings update rebuilds the list only, while an event refresh goes through DoRefresh and
    // also looks for completion popups.
    if (SettingsPersistedData* settings = SettingsStore())
        settings->OnUpdated.Subscribe(this, &EventPageEventView::Init);
    if (EventController* events = Events())
        events->OnEventsRefresh.Subscribe(this, &EventPageEventView::DoRefresh);
    // Told in the next frame, which has less to do than the one in which the tab arrives.
    After(0, [] { AnalyticsInterface::OnTabOpened("Events"); });
}

void EventPageEventView::OnDisable()
{
    Log::Info("Event page event view on disable");
    if (EventController* events = Events())
        events->OnEventsRefresh.Unsubscribe(this);
    if (SettingsPersistedData* settings = SettingsStore())
        settings->OnUpdated.Unsubscribe(this);
}

// Rebuilds the whole tab. Without the controller's settings it shows the availability banner and
// returns, leaving the existing cards and _initComplete as they were.
void EventPageEventView::Init(const std::shared_ptr<SettingsData>&)
{
    if (!ControllerHasSettings()) {
        _availabilityBanner->setVisible(true);
        return;
    }
    _availabilityBanner->setVisible(false);
    RemoveOldEvents();
    Log::Info("Event view init");
    // The active events must be set up before the rewarded ones: both append to _spawnedEvents,
    // and SetupActive decides its title's visibility from that list.
    SetupActive();
    SetupUpcoming();
    SetupRewarded();
    Log::Info("Event Page Event view init finished");
    _contentHolderTransform->setVisible(true);
    if (_emptyState) {
        // Cards of rewarded rooms are in _spawnedEvents too, so the tab does not count as empty
        // while one of them is listed.
        const bool empty = _spawnedEvents.isEmpty() && _spawnedUpcoming.isEmpty();
        _emptyState->setVisible(empty);
        // Live events that the player's level does not reach yet are not listed: the page says so, and from when.
        const int level = empty ? LowestLevelOfLiveEvents() : -1;
        // With an empty tab and live events that need levels 8 and 12, the level is 8 and the
        // locked texts are used with "8" as their argument. With no such event it is -1 and the
        // plain empty texts are used.
        _emptyState->setProperty("titleKey", level > 0 ? "events_locked_title" : "events_empty_title");
        _emptyState->setProperty("bodyKey", level > 0 ? "events_locked_body" : "events_empty_body");
        _emptyState->setProperty("args", QVariantList{QString::number(level)});
    }
    _initComplete = true;
}

int EventPageEventView::LowestLevelOfLiveEvents() const
{
    const EventController* events = Events();
    int lowest = -1;
    // The controller keeps a running event that the player's level does not reach among the inactive ones.
    for (const EventConfig& config : events ? events->InactiveEvents() : QList<EventConfig>()) {
        // Keeps only events that are running, in the player's language, still out of reach by
        // level and of a type this tab has a card for.
        if (!config || !config->IsActive() || !config->InCorrectLanguage() || config->HasRequiredLevel() ||
            !CardPrefabOf(*config))
            continue;
        const int level = config->GetRequiredLevel();
        // A negative lowest means none was found yet. Required levels 12, 8 and 0 give 12, then 8,
        // and the 0 is passed over, so 8 is returned.
        if (level > 0 && (lowest < 0 || level < lowest))
            lowest = level;
    }
    return lowest;
}

// If the view loads before Init has completed, no popup is shown here; a later DoRefresh looks for
// them.
void EventPageEventView::OnViewLoaded()
{
    View::OnViewLoaded();
    Log::Info("Event view loaded, init complete: " + QString(_initComplete ? "true" : "false"));
    if (_initComplete)
        ShowLeaderboardCompletePopup();
    else
        Log::Info("Event view not init yet");
}

void EventPageEventView::DoRefresh()
{
    Log::Info("Do event page event view refresh");
    Init(nullptr);
    ShowLeaderboardCompletePopup();
}

// The items go immediately, not deferred, because SetupUpcoming places its banners by index among
// the holder's children in the same pass, and leftovers would be counted. Items already destroyed
// read as null and are skipped.
void EventPageEventView::RemoveOldEvents()
{
    for (const QPointer<EventCard>& card : std::as_const(_spawnedEvents))
        if (card)
            DestroyImmediately(card);
    for (const QPointer<QQuickItem>& banner : std::as_const(_spawnedUpcoming))
        if (banner)
            DestroyImmediately(banner);
    _spawnedEvents.clear();
    _spawnedUpcoming.clear();
}

// Null for an event without a type and for a type whose prefab is not set. Callers treat that as
// an event this tab does not list.
QQmlComponent* EventPageEventView::CardPrefabOf(const EventConfigurationBase& config) const
{
    switch (EventUtil::GetEventType(config)) {
    case MVEventType::Highscore:
        return _highscoreCardPrefab;
    case MVEventType::Totaliser:
        return _totaliserCardPrefab;
    case MVEventType::Showdown:
        return _showdownCardPrefab;
    case MVEventType::Blitz:
        return _blitzCardPrefab;
    case MVEventType::Solo:
        return _soloCardPrefab;
    case MVEventType::Journey:
        return _journeysCardPrefab;
    case MVEventType::None:
        break;
    }
    return nullptr;
}

EventCard* EventPageEventView::SpawnCardAfter(QQmlComponent* prefab, QQuickItem* title)
{
    auto* card = Templates::Create<EventCard>(prefab, _contentHolderTransform);
    // Right after its title: the holder is a column, so the card's place among its siblings is its place on screen.
    const QList<QQuickItem*> siblings = _contentHolderTransform->childItems();
    const qsizetype at = siblings.indexOf(title);
    // A new card starts as the last child and is moved in front of whatever follows the title:
    // title, X, card becomes title, card, X. Nothing moves when the card already follows the
    // title, or when the title is not in the holder.
    if (at >= 0 && at + 1 < siblings.size() && siblings[at + 1] != card)
        card->stackBefore(siblings[at + 1]);
    return card;
}

void EventPageEventView::SetupActive()
{
    EventController* events = Events();
    if (!events)
        return;
    QList<EventConfig> active = events->ActiveEvents();
    // Each card is placed directly after the title and pushes the earlier ones down, so the list
    // is walked backwards. Events 1, 2, 3 are spawned as 3, 2, 1 and stand as 1, 2, 3.
    std::reverse(active.begin(), active.end());
    for (const EventConfig& config : active) {
        if (!config)
            continue;
        QQmlComponent* prefab = CardPrefabOf(*config);
        if (!prefab || !EventCardAvailable(*config))
            continue;
        EventCard* card = SpawnCardAfter(prefab, _activeEventsTitle);
        card->Init(config, "EventPage", false, "", false);
        _spawnedEvents.append(card);
    }
    _activeEventsTitle->setVisible(!_spawnedEvents.isEmpty());
}

void EventPageEventView::SetupUpcoming()
{
    EventController* events = Events();
    // Without an event controller the look-ahead falls back to 24 hours.
    const int hours = events ? events->Settings().UpcomingEventTimeLimitInHours : 24;
    // The one list of coming events, which passes over events after their last occurrence.
    const auto upcoming = EventUtil::GetUpcomingEvents(TimeSpan::FromHours(hours));
    if (!upcoming || upcoming->isEmpty()) {
        _upcomingEventsTitle->setVisible(false);
        return;
    }
    int k = 0;
    for (const EventUtil::UpcomingEvent& pair : *upcoming) {
        auto* banner = Templates::Create<UpcomingEventBanner>(_upcomingEventCardPrefab.data(), _upcomingHolder);
        banner->Configure(pair.first);
        const QList<QQuickItem*> children = _upcomingHolder->childItems();
        // Banner k is moved to child position k, ahead of anything else in the holder. With one
        // other child X, the first banner gives B1, X and the second gives B1, B2, X.
        if (k < children.size() && children[k] != banner)
            banner->stackBefore(children[k]);
        _upcomingEventsTitle->setVisible(true);
        _spawnedUpcoming.append(banner);
        ++k;
    }
}

void EventPageEventView::SetupRewarded()
{
    EventController* events = Events();
    // Counted separately because _spawnedEvents already holds the active cards and would show this
    // title without any completed event.
    int made = 0;
    if (events)
        for (const auto& room : events->RewardedLeaderboardRooms()) {
            const QString id = EventController::RoomEventId(*room);
            // Searched among all events, not just the active ones, since a room with rewards can
            // belong to an event that has ended. A room whose event is not found is skipped.
            const EventConfig config = EventUtil::GetEventFromID(id, events->AllEvents());
            if (!config)
                continue;
            QQmlComponent* prefab = CardPrefabOf(*config);
            if (!prefab || EventUtil::GetEventType(*config) == MVEventType::Journey)
                continue;
            // Rooms are taken in list order here, so a later room's card stands above an earlier
            // one's.
            EventCard* card = SpawnCardAfter(prefab, _completedEventsTitle);
            card->Init(config, "EventPageComplete", false, id, true);
            _spawnedEvents.append(card);
            ++made;
        }
    _completedEventsTitle->setVisible(made > 0);
}

// The callback given to QueueLeaderboardCompletePopup, which fills the popup with the event and
// its players. An object of another type is left untouched.
void EventPageEventView::InitEventCompletePopup(QQuickItem* popupObj, EventConfig config,
                                                const QList<MultiplayerEventParticipant<MvEventPlayerState>>& players,
                                                const QString& eventID)
{
    if (auto* popup = qobject_cast<EventCompletedPopup*>(popupObj))
        popup->Init(std::move(config), players, eventID);
}

void EventPageEventView::ShowLeaderboardCompletePopup()
{
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    PopupManager* popups = PopupManager::Instance();
    // Each refresh would queue the same popups again while one waits behind another popup, and each would pay.
    if (popups->HasPopupTypeActive(PopupTypes::LeaderboardComplete))
        return;
    EventController* events = Events();
    if (!events)
        return;
    const auto rooms = events->CompletedLeaderboardRooms();
    // The check for a waiting popup stands before this loop, so one call can queue a popup for
    // each of several rooms. Rooms without a state for this player, or with rewards already
    // claimed, are passed over.
    for (const auto& room : rooms) {
        const auto state = LeaderboardManager::GetMyPlayerState(*room);
        if (!state || state->ClaimedRewards)
            continue;
        QueueLeaderboardCompletePopup(room, &EventPageEventView::InitEventCompletePopup);
    }
}
