/*
 * Starts the home scene and then serves its tabs, slides and popups. OnStart collects the shared
 * objects and starts Open, which spreads the setup over several frames and ends in Init. Init
 * brings back an event's slide, resumes a stored match or heads for ReadyForPopups, which runs at
 * once, after a settings update or when the last slide goes. If the event lists are late,
 * CheckMatchReports waits for their refresh. The subscriptions made on the way are dropped in
 * OnDestroy, and the tab and play button handlers work from the state that these steps leave
 * behind.
 */
#include "shell/home/DefaultController.h"

#include "analytics/AnalyticsInterface.h"
#include "backend/CommonMethods.h"
#include "backend/Corvane.h"
#include "debug/DebuggerController.h"
#include "economy/progression/ProgressionSettings.h"
#include "economy/recurring/DailyRewardController.h"
#include "economy/recurring/PvPChestController.h"
#include "economy/recurring/SeasonalRewardController.h"
#include "economy/recurring/SeasonalRewardPopups.h"
#include "economy/reveals/OwedBoxes.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/SceneInstance.h"
#include "events/dailychallenge/DailyChallengeController.h"
#include "events/runtime/EventController.h"
#include "foundation/ui/neighbours/HomeTabs.h"
#include "game/modes/EventRuntime.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "game/modes/records/StandardEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "match/session/MatchController.h"
#include "match/session/PaidEntries.h"
#include "multiplayer/adapter/MvBackend.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/blockers/ScreenBlockerManager.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/consent/MVBrennCenter.h"
#include "shell/controller/Controller.h"
#include "shell/home/MainCanvasScript.h"
#include "shell/home/ViewContainerScript.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "shell/tutorial/TutorialManager.h"
#include "social/applinks/SocialAppLinkReceiver.h"

QML_TYPE(Default::Controller, "HomeSceneController")

namespace Default {

namespace {

SceneInstance<Controller> instance;

// Null until both the backend and its common methods are there, so each caller checks the result
// before using it.
SettingsPersistedData* Settings()
{
    Corvane* backend = Corvane::Existing();
    CommonMethods* common = backend ? backend->Get<CommonMethods>() : nullptr;
    return common ? &common->SettingsData() : nullptr;
}

/// The key of a stored match of the standard bot mode that can be resumed, or nothing.
QString ResumableBotMatch(Global::Model& model)
{
    // The bot configuration supplies the key under which the match is stored, so without it there
    // is nothing to look up. A report just below MinimumVersion gives the same empty key as no
    // report at all.
    const auto bot = EventController::getInstance()->StandardBotEventConfiguration();
    const auto reports = model.activeMatchReports();
    if (!bot || !reports)
        return {};
    const auto report = reports->value(bot->EventID());
    return report && report->Version >= MatchReport::MinimumVersion ? bot->EventID() : QString();
}

} // namespace

Controller* Controller::getInstance()
{
    return instance.Get();
}

// A function-local static belongs to no controller, so listeners can subscribe before a home scene
// exists and stay subscribed from one home scene to the next.
Event<>& Controller::OnReadyForPopups()
{
    static Event<> event;
    return event;
}

void Controller::OnCreate()
{
    instance.Add(this);
}

void Controller::OnStart()
{
    if (ScreenBlockerManager* blockers = ScreenBlockerManager::getInstance())
        blockers->TempBlockAll(1);
    _model = &Model::getInstance();
    _globalModel = &Global::Model::getInstance();
    _globalController = Global::Controller::getInstance();
    _globalMatchController = MatchController::getInstance();
    _slidesScript = SlidesScript::getInstance();
    _viewContainerScript = ViewContainerScript::getInstance();

    // The view goes into the model before Open runs: ChangeView is given no view, and the tab bar
    // compares its tabs with the model's.
    _model->setCurrentView(Model::View::home);
    _isReadyForPopups = false;
    StartRoutine(Open());
}

Routine Controller::Open()
{
    // The scene is made in one frame, its view over the next few and what home opens on arrival in the one after,
    // so that no one frame holds the whole of it.
    co_await NextFrame();
    if (_viewContainerScript)
        _viewContainerScript->ChangeView();
    // With home already chosen, the old view none differs from the current one, so UpdateTab does
    // not leave early and sets all the tabs.
    if (MainCanvasScript* canvas = MainCanvasScript::Existing())
        canvas->UpdateTabs(Model::View::none);
    // Subscribed before Init, which may put up an event's slide, so that the closing of that slide
    // is noticed too.
    if (_slidesScript)
        _slidesScript->SlideUnloaded.Subscribe(this, &Controller::OnSlideUnloaded);
    // The wait takes at least one frame even when nothing is locked, and goes on until the view
    // change lets go of its lock. Init therefore opens slides and popups over a view that has
    // settled.
    do
        co_await NextFrame();
    while (_viewContainerScript && _viewContainerScript->ViewLocked());
    Init();
}

void Controller::OnDestroy()
{
    if (EventController* events = EventController::Existing())
        events->OnEventsRefresh.Unsubscribe(this);
    if (MvBackend* backend = MvBackend::getInstance())
        backend->OnRefresh.Unsubscribe(this);
    // The pointer clears itself if the slides are destroyed before this node, so this check covers
    // either order of teardown.
    if (_slidesScript) {
        _slidesScript->LastSlideUnloaded.Unsubscribe(this);
        _slidesScript->SlideUnloaded.Unsubscribe(this);
    }
    if (SettingsPersistedData* settings = Settings())
        settings->OnUpdated.Unsubscribe(this);
    instance.Remove(this);
}

// True when the scene was entered from an event match. A match started from the tutorial does not
// count, so home then opens as after any other match.
bool Controller::FromEventMatch() const
{
    const auto report = _globalModel->currentMatchReport();
    return report && report->IsMatchTypeEvent() && report->AnalyticsGameStartLocation != StartLocation::Tutorial;
}

void Controller::Init()
{
    bool fromEventMatch = FromEventMatch();
    if (fromEventMatch) {
        const auto event = _globalModel->CurrentEventConfig();
        // No configuration is passed, so ShowEvent looks up the current event and shows nothing if
        // that has ended. Whether a slide came up is then read from the slides themselves.
        ShowEvent("FinishedGame", false, false, nullptr, "");
        if (!Global::ConnectionManager::HasConnection() && event && event->EventGameType == EventGameType::Leaderboard)
            PopupManager::Instance()->ShowGenericPopup(Translate("score_submit_offline_error"), true);
        // An event that ended during its match has no screen to go back to: home goes on as after any match.
        fromEventMatch = _slidesScript && !_slidesScript->isEmpty();
        if (fromEventMatch) {
            // The popups wait behind the event's slide. ReadyForPopups is called directly here, so
            // on this path no social link is checked and LoadedSceneWithoutEvent is not raised.
            _slidesScript->LastSlideUnloaded.Subscribe(this, &Controller::ReadyForPopups);
            // The match's rewards are paid on the event's screen; the journeys screen pays them itself once its
            // experience bar has come in.
            if (!event || event->EventGameType != EventGameType::Journey)
                RewardManager::Instance()->AwardMatchRewards(0.5, false);
        }
    }
    if (const auto preferences = _globalModel->localPreferences())
        Log::Info("[Default.Controller] Player locale: {0}", ToText(preferences->PlayerLocale));

    EventController* events = EventController::getInstance();
    if (events->ReceivedSettings()) {
        // This runs synchronously and may set _initializedIntoMatch, which the test further down
        // reads to hold back the popups and the reward screen.
        CheckMatchReports();
    } else if (const QString botId = ResumableBotMatch(*_globalModel); !botId.isEmpty() && _globalMatchController) {
        // Offline at launch the event lists may never come, and a bot match needs none: it resumes at once.
        _globalMatchController->ContinueBotMatch(botId, StartLocation::GameLaunch, StartState::Continue);
        _initializedIntoMatch = true;
    } else {
        // Once is enough: later refreshes of the event lists must not resume a match or delete
        // reports while the player is using the home screen.
        events->OnEventsRefresh.SubscribeOnce(this, &Controller::CheckMatchReports);
    }

    if (Economy::PvPChestController* chests = Economy::RewardUtil::PvPChestController()) {
        chests->CheckPayout(true);
        chests->CheckResetChests();
    }
    DailyChallengeController::GetInstance()->CheckResetDate();
    // Subscribed before the automatic refresh is unpaused at the end of Init, so the first refresh
    // after that already updates the badge.
    if (MvBackend* backend = MvBackend::getInstance())
        backend->OnRefresh.Subscribe(this, &Controller::SetTotalGamesBadgeLevel);

    // Skipped when an event's slide or a resumed match has the screen. In the first case the
    // popups follow when the last slide closes.
    if (!fromEventMatch && !_initializedIntoMatch) {
        Global::MVBrennCenter::Instance()->DoIDFAOptInCheck(IDFAOptInPlacement::MAIN_MENU, false);
        // The application controller says whether the settings were applied; without one a stored answer does.
        SettingsPersistedData* settings = Settings();
        // Three cases: without a settings store the popups go ahead at once, with settings already
        // received they do too, and otherwise they wait for the store's next update. The null
        // argument marks a direct call, for which there is no subscription to drop.
        if (!settings || (_globalController ? _globalController->ReceivedSettings() : settings->Get() != nullptr))
            CheckSocialLinkThenReadyForPopups(nullptr);
        else
            settings->OnUpdated.Subscribe(
                this, [this](const std::shared_ptr<SettingsData>& data) { CheckSocialLinkThenReadyForPopups(data); });
        // The last match's rewards, with the screen blocked until they have been shown.
        RewardManager::Instance()->AwardMatchRewards(0.5, true);
        // Boxes whose reveal a stopped game never paid.
        Economy::OwedBoxes::OfferAgain();
    }

    if (_globalMatchController)
        _globalMatchController->RefreshBackend();
    if (MvBackend* backend = MvBackend::getInstance())
        backend->UnpauseAutomaticRefresh();
    Global::Controller::GetDebuggerController().InitDebuggerInfoPane();
}

// Goes through the stored reports, resumes the first one that can go on and returns at once. Only
// a pass that resumes nothing reaches the deletions and the leaving of the journeys rooms at the
// end.
void Controller::CheckMatchReports()
{
    const auto reports = _globalModel->activeMatchReports();
    if (!reports || !_globalMatchController)
        return;
    const auto bot = EventController::getInstance()->StandardBotEventConfiguration();
    const QString botId = bot ? bot->EventID() : QString();
    const auto activeEvents = EventsRuntime().ActiveEvents();
    // A fee paid for an event that has ended since can no longer buy its match.
    PaidEntries::GiveBackEnded(EventsRuntime().AllEvents());
    QStringList toDelete;
    for (const auto& [key, report] : *reports) {
        if (!report) {
            toDelete.append(key);
            continue;
        }
        if (report->Version >= MatchReport::MinimumVersion) {
            // The check for an empty id matters when there is no bot configuration: a report
            // stored under an empty key would otherwise match it.
            if (!botId.isEmpty() && key == botId) {
                _globalMatchController->ContinueBotMatch(botId, StartLocation::GameLaunch, StartState::Continue);
                _initializedIntoMatch = true;
                return;
            }
            for (const auto& event : activeEvents) {
                if (event && event->EventID() == key) {
                    // The event is made current before its match goes on, because ContinueEvent is
                    // given only the key.
                    _globalMatchController->SetEvent(event);
                    _globalMatchController->ContinueEvent(key, StartLocation::GameLaunch, StartState::Continue);
                    if (TutorialManager* tutorials = TutorialManager::getInstance())
                        tutorials->SetFastForwardCurrentHint();
                    _initializedIntoMatch = true;
                    return;
                }
            }
        }
        // What gets here was not resumed. A report for an event that is no longer active is
        // deleted, since its type is not stand-alone. A stand-alone report of a current version is
        // kept, unless its key is that of an expired daily challenge. A report below
        // MinimumVersion goes whatever its type.
        const bool standAlone =
            report->MatchType == MatchType::standAloneOnline || report->MatchType == MatchType::standAloneOffline;
        if (!standAlone || report->Version < MatchReport::MinimumVersion ||
            DailyChallengeController::GetInstance()->IsExpiredDailyChallengeId(key))
            toDelete.append(key);
    }
    // The keys were only collected during the walk, so deleting a report cannot disturb the
    // iteration over the map. For a null entry the value passed on is null, and the key alone
    // tells which one is meant.
    for (const QString& key : std::as_const(toDelete)) {
        Log::Info("[Default.Controller] Deleting the stale match report {0}", key);
        _globalMatchController->DeleteMatchReport(reports->value(key), key);
    }
    EventController::getInstance()->LeaveJourneysRooms();
}

void Controller::CheckSocialLinkThenReadyForPopups(const std::shared_ptr<SettingsData>& settings)
{
    // Settings are passed only by the update subscription. It is dropped here so that later
    // updates do not run the popups again.
    if (settings)
        if (SettingsPersistedData* store = Settings())
            store->OnUpdated.Unsubscribe(this);
    // A consumed link takes the place of the popups: the scene is not marked ready and neither
    // event is raised.
    if (SocialAppLinkReceiver* links = SocialAppLinkReceiver::Instance(); links && links->ConsumeAppLink())
        return;
    ReadyForPopups();
    LoadedSceneWithoutEvent.Raise();
}

void Controller::ReadyForPopups()
{
    // Only the first time that the slides run empty counts. Without this, closing any later last
    // slide would start the popups over again.
    if (_slidesScript)
        _slidesScript->LastSlideUnloaded.Unsubscribe(this);
    const auto data = UserStateUtil::Data();
    // The migration is handed the data before the tutorial flag is read below, so a change it
    // makes there counts in this same pass.
    UserStateUtil::TryMigrateTutorialPhaseTEMPORARY(data);
    PopupManager::Instance()->ShowWhatsNewPopup(false);
    // The flag is set before the award, so another pass over the same data skips the grant.
    if (!data->ClaimedStarterCoinsNew) {
        data->ClaimedStarterCoinsNew = true;
        RewardManager::Instance()->AwardVariousDirect(
            {Global::EventReward(Global::EventCurrencies::CraftingDust,
                                 Economy::RewardUtil::ProgressionSettings()->NewUserCoins)},
            "StarterDust", AnalyticsInterface::GetNewLinkID(), data, false);
    }
    if (data->CompletedFirstChapterTutorial) {
        if (Economy::DailyRewardController* daily = Economy::RewardUtil::DailyRewardController())
            daily->AllowAndCheckDailyGiftPopup();
        if (Economy::SeasonalRewardController* seasonal = Economy::RewardUtil::SeasonalRewardController())
            seasonal->CheckAwardSeasonalBundles();
    }
    // Set before the event is raised, so a listener that asks IsReadyForPopups from its handler
    // gets true. Code that arrives after the event can ask the flag instead.
    _isReadyForPopups = true;
    OnReadyForPopups().Raise();
}

// Opens the slide that fits the event's type. The second argument is not used. A configuration
// that the caller passes is taken as it is; one looked up here must be active, unless
// completedEvent allows an ended event to be shown.
void Controller::ShowEvent(const QString& location, bool, bool completedEvent,
                           std::shared_ptr<EventConfigurationBase> config, const QString& eventID)
{
    if (!config) {
        config =
            _globalMatchController ? _globalMatchController->GetCurrentEvent() : _globalModel->CurrentEventConfig();
        if (!config || (!config->IsActive() && !completedEvent))
            return;
    }
    const MVEventType type = EventUtil::GetEventType(*config);
    Log::Info("Showing slide for event type: {0}", ToText(type));
    switch (type) {
    case MVEventType::Highscore:
    case MVEventType::Totaliser:
        // These two slides are handed the configuration itself, so the current event stays as it
        // was. The slides of the other types get only a location, and the event is made current
        // for them first.
        if (_slidesScript) {
            if (type == MVEventType::Totaliser)
                _slidesScript->ShowTotaliser(location, completedEvent, config, eventID);
            else
                _slidesScript->ShowHighscore(location, completedEvent, config, eventID);
        }
        break;
    case MVEventType::Showdown:
        MatchController::SetEvent(config);
        if (_slidesScript)
            _slidesScript->ShowShowdown(location);
        break;
    case MVEventType::Blitz:
        MatchController::SetEvent(config);
        if (_slidesScript)
            _slidesScript->ShowBlitz(location);
        break;
    case MVEventType::Solo:
        MatchController::SetEvent(config);
        if (_slidesScript)
            _slidesScript->ShowSolo(location, true);
        break;
    case MVEventType::Journey:
        // This compares pointers, not contents: the event is set again only when the configuration
        // is a different object from the current one.
        if (_globalModel->CurrentEventConfig() != config)
            MatchController::SetEvent(config);
        if (_slidesScript)
            _slidesScript->ShowJourneys(location, true);
        break;
    case MVEventType::None:
        break;
    }
}

// While the view is locked the click is dropped before the model changes. The tab bar relies on
// this: it finds the view unchanged and leaves its highlight alone.
void Controller::TabClicked(Model::View newView)
{
    if (_viewContainerScript && _viewContainerScript->ViewLocked())
        return;
    // Stored before ChangeView and before the two events, so that listeners which read the model
    // see the new view.
    _model->setCurrentView(newView);
    if (_viewContainerScript)
        _viewContainerScript->ChangeView();
    if (TutorialManager* tutorials = TutorialManager::getInstance())
        tutorials->AddOrModifyCurrentStepConditions("TabClicked");
    OnTabClicked.Raise(newView);
    // The widgets know the tabs only through the HomeTabs service, where views are plain numbers,
    // so the click is raised a second time in that form.
    if (HomeTabs* tabs = Services::Find<HomeTabs>())
        tabs->OnTabClicked.Raise(int(newView));
}

void Controller::ShowCreateGame()
{
    if (TutorialManager* tutorials = TutorialManager::getInstance())
        tutorials->AddOrModifyCurrentStepConditions("StartClicked");
    // With classic games the player gets the slide for creating a game. Without them play starts
    // directly: an instant match when there is a connection, a bot match when there is none.
    if (_globalModel->HasClassicGames()) {
        if (_slidesScript)
            _slidesScript->ShowCreateGame();
        return;
    }
    if (Global::ConnectionManager::HasConnection()) {
        Log::Info("[Default.Controller] Starting an instant match from the home screen");
        if (_globalMatchController)
            _globalMatchController->StartOrRejoinInstantMatch(StartLocation::HomeScreen, StartState::Random);
    } else {
        Log::Info("[Default.Controller] Starting an offline bot match from the home screen");
        if (_globalMatchController)
            _globalMatchController->StartDefaultOfflineBotMatch(StartLocation::HomeScreen, StartState::Regular);
    }
}

void Controller::ShowTilesHub()
{
    if (_slidesScript)
        _slidesScript->ShowTilesHub();
}

void Controller::ShowInventory()
{
    if (_slidesScript)
        _slidesScript->ShowInventory();
}

void Controller::ShowSettings()
{
    if (_slidesScript)
        _slidesScript->ShowSettings();
}

void Controller::ShowChat()
{
    if (_slidesScript)
        _slidesScript->ShowChat();
}

bool Controller::ChatIsOnScreen() const
{
    return _slidesScript && _slidesScript->ChatIsVisible();
}

void Controller::RefreshProfile()
{
    // The method is looked up by name at run time, so the profile item must keep one called
    // Refresh. If the name does not match, Qt returns false, which is ignored here, and nothing is
    // refreshed.
    if (_myProfile)
        QMetaObject::invokeMethod(_myProfile, "Refresh");
}

void Controller::SetTotalGamesBadgeLevel()
{
    // None are received while classic games are off.
    const MvBackend* backend = MvBackend::getInstance();
    // Without a backend the count is 0 and is still written, which clears an earlier badge. When
    // there is no application controller the number goes straight into the model.
    const int invites = backend ? int(backend->GetAllReceivedInvites().size()) : 0;
    if (_globalController)
        _globalController->SetBadgeAlertLevel(BadgeType::Home, invites);
    else
        _globalModel->badgeAlertLevels()[BadgeType::Home] = invites;
}

void Controller::OnSlideUnloaded(SlideType slideType)
{
    // The date check below needs the server's time, so nothing is offered before that is known.
    if (!ServerTimeUtil::ServerTimeReady() || slideType != SlideType::Journeys)
        return;
    SettingsPersistedData* settings = Settings();
    if (!settings || !settings->GetClientProperty<bool>("EnableBrennSocialMediaPopup", false))
        return;
    SaveDataManager& save = *SaveDataManager::Instance();
    if (save.FollowedBrennBirthdaySocialPopup())
        return;
    const DateTime now = ServerTimeUtil::GetServerTime();
    const auto next = save.NextBrennBirthdaySocialPopupAvailableDate();
    // With no stored date the popup may show. The comparison includes the boundary, so the stored
    // moment itself is still too early.
    if (next && next->Date() && now <= *next->Date())
        return;
    PopupManager::Instance()->ShowBrennBirthdaySocialMediaPopup();
    // Date() drops the time of day. A popup shown on Monday at 15:00 stores Tuesday 00:00, so
    // closing the journeys slide again on Monday evening shows nothing, while Tuesday at 09:00 is
    // late enough.
    save.SaveBrennBirthdaySocialPopupAvailableDate(std::make_shared<SerializableDateTime>(now.Date().AddDays(1)));
}

} // namespace Default
