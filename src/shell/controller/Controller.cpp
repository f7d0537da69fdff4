#include "shell/controller/Controller.h"

#include "analytics/AdsApi.h"
#include "analytics/AnalyticsInterface.h"
#include "analytics/AttributionManager.h"
#include "backend/CommonMethods.h"
#include "backend/CorePlayerData.h"
#include "backend/Corvane.h"
#include "backend/CorvaneRequestException.h"
#include "backend/UserMethods.h"
#include "backend/commerce/CommerceMethods.h"
#include "debug/DebuggerController.h"
#include "debug/SuperUser.h"
#include "economy/ads/AdManager.h"
#include "economy/recurring/DailyRewardController.h"
#include "economy/recurring/SeasonalRewardController.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/assets/Pictures.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "events/runtime/EventController.h"
#include "foundation/ui/images/Texture.h"
#include "foundation/ui/widgets/SpinnerCanvasScript.h"
#include "game/dictionary/DictionaryManager.h"
#include "game/dictionary/WordUtil.h"
#include "helpcenter/BrennCenter.h"
#include "helpcenter/PrivacyManager.h"
#include "multiplayer/adapter/MvBackend.h"
#include "multiplayer/adapter/MvEventBackend.h"
#include "platform/DeviceInfo.h"
#include "platform/wrappers/AnalyticsServiceWrapper.h"
#include "platform/wrappers/CrashReportWrapper.h"
#include "platform/wrappers/ServicesAppWrapper.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/records/MvPublicUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/stats/StatRecords.h"
#include "playerstate/stats/StatsManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/consent/IOSPermissionPopup.h"
#include "shell/consent/MVBrennCenter.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/PopupsAhead.h"
#include "shell/popups/generic/WhatsNewPopup.h"
#include "shell/popups/generic/WhatsNewSettings.h"
#include "shell/tutorial/TutorialManager.h"
#include "social/applinks/SocialAppLinkReceiver.h"
#include "social/avatar/ProfileAvatarData.h"
#include "social/friends/JustForYouController.h"
#include "social/upload/ImageUploader.h"

#include <QVersionNumber>

QML_TYPE(Global::Controller, "GlobalController")

namespace Global {

namespace {

QPointer<Controller> _instance;
std::unique_ptr<DebuggerController> _debuggerController;

constexpr double ServicesTimeout = 5;
constexpr double PauseAfterPlayerRecord = 1.5;
constexpr float AutoRefreshSeconds = 30;
/// How many frames of the start's pause the making ahead waits at most for the server's answers to the login; home
/// takes about a tenth of the pause to make.
constexpr int AnswersWaitFrames = 30;

UserMethods* PlayerModule()
{
    Corvane* backend = Corvane::Existing();
    return backend ? backend->Get<UserMethods>() : nullptr;
}

CommonMethods* Common()
{
    Corvane* backend = Corvane::Existing();
    return backend ? backend->Get<CommonMethods>() : nullptr;
}

CommerceMethods* Commerce()
{
    Corvane* backend = Corvane::Existing();
    return backend ? backend->Get<CommerceMethods>() : nullptr;
}

template <class T>
T ClientProperty(const QString& key, const T& fallback)
{
    CommonMethods* common = Common();
    if (!common || !common->SettingsData().HasClientProperty(key))
        return fallback;
    return common->SettingsData().GetClientProperty<T>(key, fallback);
}

bool WalletLoaded(CorvaneConfig::CurrencyId currency)
{
    CommerceMethods* commerce = Commerce();
    const auto wallet = commerce ? commerce->GetPersistedWalletData(currency) : nullptr;
    return wallet && wallet->Get() != nullptr;
}

/// The wait for the analytics and crash services: over when both are available, or after `timeout` seconds of
/// frame time.
Wait InitServicesModule(double timeout)
{
    auto left = std::make_shared<double>(timeout);
    return Until([left] {
        *left -= Clock::DeltaTime();
        return *left <= 0 || (ServiceWrappers::ServicesAppWrapper::IsAvailable() &&
                              ServiceWrappers::CrashReportWrapper::IsAvailable());
    });
}

/// Whether the social login service has started. The desktop has none, so the app links decide alone.
bool SocialSdkInitialised()
{
    return false;
}

/// Starts the social login service and waits for its start. Without one to start, what its start would do runs at
/// once: the app activation (nothing to report here) and the app-link receiver.
Wait InitSocialSdkModule()
{
    auto completed = std::make_shared<bool>(false);
    const auto onInitialised = [completed] {
        SocialAppLinkReceiver::Instance()->Init();
        *completed = true;
    };
    onInitialised();
    return Until([completed] { return *completed; });
}

} // namespace

Controller::Controller() = default;

Controller::~Controller() = default;

Controller* Controller::getInstance()
{
    return _instance;
}

CorePlayerPersistedData* Controller::PlayerData() const
{
    UserMethods* user = PlayerModule();
    return user ? &user->CorePlayerData() : nullptr;
}

DebuggerController& Controller::GetDebuggerController()
{
    if (!_debuggerController)
        _debuggerController = std::make_unique<DebuggerController>();
    return *_debuggerController;
}

Event<>& Controller::OnStartPause()
{
    static Event<> event;
    return event;
}

void Controller::OnCreate()
{
    _instance = this;
    SuperUser::SetSuperUserStatus();
    GetDebuggerController().SetLoggingEnabled();
    // A desktop has one pointer, so there is no multi-touch to turn off.
    _model = &Model::getInstance();
    if (UserMethods* user = PlayerModule()) {
        user->OnLoginSuccess().Subscribe(this, [this] { OnLoginSuccess(); });
        user->OnLoginError().Subscribe(this, [this](const std::exception_ptr& error) { OnLoginFailed(error); });
    }
    SubscribeSettingsReceived();
    if (CommonMethods* common = Common())
        common->OnSettingsUpdated().Subscribe(this, [this](const auto&) {
            _settingsAnswered = true;
            // Every settings answer may name the super users anew, also after the settings were applied.
            SuperUser::SetSuperUserStatus();
            GetDebuggerController().SetLoggingEnabled();
        });
    Application::SetTargetFrameRate(60);
    if (QQuickItem* version = FindNamed(Stage::Root(), "VersionText"))
        version->setProperty("args", QVariantList{Application::Version()});
    _spinner = SpinnerCanvasScript::Instance();
}

void Controller::OnStart()
{
    if (parentItem() != Stage::At(Layer::Managers))
        ReparentInPlace(this, Stage::At(Layer::Managers));
    StartRoutine(StartUpRoutine());
}

void Controller::OnUpdate()
{
    if (_mvBackend)
        _mvBackend->Update();
    if (_debuggerController)
        _debuggerController->OnUpdate();
}

void Controller::OnDestroy()
{
    _mvEventBackend.reset();
    _mvBackend.reset();
}

void Controller::SubscribeSettingsReceived()
{
    if (CommonMethods* common = Common())
        _settingsReceivedSubscription = common->OnSettingsUpdated().Subscribe(
            this, [this](const std::shared_ptr<SettingsData>& settings) { SettingsReceived(settings); });
}

Routine Controller::StartUpRoutine()
{
    Log::Info("<color=cyan>Global.Controller Load - Start</color>");
    const double startedAt = Clock::RealTime();
    if (ConnectionManager* connection = ConnectionManager::getInstance())
        connection->CoreDataLoadingStart(false);
    // The bridge to the help centre, the dictionary, the spinner and the match overlay are managers already.
    co_await InitServicesModule(ServicesTimeout);

    co_await InitSocialSdkModule();

    BrennCenterTool::BrennCenter* centre = BrennCenterTool::BrennCenter::Existing();
    if (!centre || !centre->PrivacyManager() || !centre->PrivacyManager()->IsInitialized())
        BrennCenterTool::BrennCenter::Init(Corvane::Existing() ? Corvane::Existing()->QueueExecutor() : nullptr);

    // The centre's start and the terms' handling are made at once, so the steps go on in the same frame: each later
    // wait holds the routine only while what it waits for is not there yet. The bridge also hands this run's last
    // settings answer to the privacy manager, when one came before.
    MVBrennCenter::Instance()->DoTermsOfService();
    co_await Until([] { return MVBrennCenter::Instance()->BRENNCenterHasAcceptedToS(); });

    Log::Info("<color=cyan>Global.Controller Load - SettingsData setting</color>");
    co_await Until([] { return Common() && Common()->SettingsData().IsSet(); });
    co_await Until([] { return Common()->SettingsData().Get()->HasProperties(); });

    {
        BrennCenterTool::BrennCenter* settled = BrennCenterTool::BrennCenter::Existing();
        const bool isNewUser = settled && settled->PrivacyManager() && settled->PrivacyManager()->IsNewUser();
        MVBrennCenter::Instance()->DoIDFAOptInCheck(IDFAOptInPlacement::NEW_USER, isNewUser);
    }
    co_await Until([] { return MVBrennCenter::Instance()->BRENNCenterHasCompletedIDFA(); });

    Log::Info("<color=cyan>Global.Controller Load - Waiting on userstate</color>");
    co_await Until([] { return UserStateUtil::UserStatesSet(); });

    SettingsReceived(Common()->SettingsData().Get());
    _adManager = Economy::AdManager::Instance();
    _adManager->Init();
    co_await Until([] { return PlayerModule() && PlayerModule()->HasLocalUserData(); });

    ServiceWrappers::CrashReportWrapper::SetUserId(PlayerModule()->GetUserId());
    ServiceWrappers::AnalyticsServiceWrapper::SetUserId(PlayerModule()->GetUserId());
    // A returning player goes home after the pause, so home is made during it; and so are the blockers and the
    // guide, which nothing shows before it ends.
    const auto data = UserStateUtil::Data();
    StartRoutine(MakeAhead(data && data->CompletedGameTutorial && data->TotalGamesPlayed > 0));
    OnStartPause().Raise();
    // A scene comes in the frame after the one that asks for it, so the steps after the pause are taken a frame
    // before its end, and the next scene shows as it ends.
    co_await Seconds(PauseAfterPlayerRecord - 1.0 / Application::TargetFrameRate());
    TakeOverlays();

    co_await Until([] { return Commerce() && Commerce()->CommerceData().HasProducts(); });
    co_await Until([] { return UserStateUtil::Data() && UserStateUtil::Data()->TutorialMigrationPhase != 0; });
    co_await Until([] { return WalletLoaded(CorvaneConfig::CurrencyId::Gem); });
    co_await Until([] { return WalletLoaded(CorvaneConfig::CurrencyId::Coin); });
    co_await Until([] { return WalletLoaded(CorvaneConfig::CurrencyId::CustomCurrency1); });
    co_await Until([] { return SocialSdkInitialised() || SocialAppLinkReceiver::Instance()->CheckedLinks(); });

    Log::Info("<color=magenta>INIT WAITING DONE</color>");
    if (ConnectionManager* connection = ConnectionManager::getInstance())
        connection->CoreDataLoadingComplete();
    UserStateUtil::MigrateToNewTilesSystem(UserStateUtil::Data());
    Corvane* backend = Corvane::Existing();
    _mvBackend =
        std::make_unique<MvBackend>(*backend->Multiplayer(), *backend->ClientPushHandler(), AutoRefreshSeconds);
    _mvEventBackend = std::make_unique<MvEventBackend>(*backend->Multiplayer());
    SetupLocale(UserStateUtil::Data()->Preferences->PlayerLocale);
    SetupGuestModeProfile();
    co_await Until([] { return PlayerModule()->CorePlayerData().HasUsername(); });

    SetFirstLaunchTime();
    Log::Info("<color=cyan>Global.Controller Load - Backend loading</color>");
    co_await Until([] { return MvBackend::getInstance() && MvEventBackend::getInstance(); });

    AdsApi::Instance()->Init(Corvane::Existing()->QueueExecutor());
    Log::Info("<color=cyan>Global.Controller Load - DONE. Load Time (sec): {0}</color>", Clock::RealTime() - startedAt);
    TestLoadingComplete(false);
    SuperUser::SetSuperUserStatus();
    GetDebuggerController().SetLoggingEnabled();
    _startUpDone = true;
}

Routine Controller::MakeAhead(bool home)
{
    // The server's answers to the login, the settings above all, take a frame of their own to be read and applied:
    // the making begins in the frame after them, or once they are late.
    auto framesLeft = std::make_shared<int>(AnswersWaitFrames);
    co_await Until([this, framesLeft] { return _settingsAnswered || --*framesLeft < 0; });
    co_await NextFrame();
    BeginMakingAhead();
    // One at a time, and home only after them: a share of making goes to every template being made, so two in one
    // frame would double it. The pause has frames enough for all; its end takes what there is.
    for (size_t index = 0; index < _overlays.size(); ++index)
        while (index < _overlays.size() && !_overlays[index].first->IsReady()) {
            _overlays[index].first->Continue();
            co_await NextFrame();
        }
    // The scenes make what is prepared a share each frame.
    if (!home || _overlays.empty())
        co_return;
    Scenes::Prepare("Default");
    // Home opens on the daily gift when one is due: its popup is made after home, so that the frame in which home
    // shows it only shows it.
    co_await Until([] { return !Scenes::IsPreparing(); });
    if (Economy::DailyRewardController* daily = Economy::RewardUtil::DailyRewardController(); daily && daily->GiftDue())
        PopupsAhead::Prepare(PopupTypes::DailyReward);
    // And on the seasonal bundles' popups that it queues behind the gift, in the order that it queues them.
    const auto data = UserStateUtil::Data();
    if (Economy::SeasonalRewardController* seasonal = Economy::RewardUtil::SeasonalRewardController();
        seasonal && data && data->CompletedFirstChapterTutorial)
        for (const PopupTypes kind : seasonal->PopupsDue())
            PopupsAhead::Prepare(kind);
    // Home's first frame refreshes the events: their served list is parsed in a frame of the pause that makes nothing.
    co_await Until([] { return !PopupsAhead::Making(); });
    co_await NextFrame();
    EventController::ReadLiveEventsAhead();
}

void Controller::BeginMakingAhead()
{
    if (std::exchange(_madeAhead, true))
        return;
    // Made here rather than in a scene, so that their bindings outlive the first scene. Their templates load before
    // home's begins to, which they would otherwise wait behind.
    for (const auto& [name, layer] : {std::pair{"ScreenBlockers", Layer::Blockers}, {"NpcGuide", Layer::Guidance}})
        _overlays.emplace_back(std::make_unique<Templates::Incubation>(Templates::Load(name), Stage::At(layer)->size()),
                               layer);
}

void Controller::TakeOverlays()
{
    // A pause that ended before its answers came makes them whole now.
    BeginMakingAhead();
    for (auto& [overlay, layer] : std::exchange(_overlays, {}))
        overlay->Take(Stage::At(layer));
}

void Controller::ResetSettingsReceived()
{
    _receivedSettings = false;
    if (CommonMethods* common = Common())
        common->OnSettingsUpdated().Unsubscribe(_settingsReceivedSubscription);
    SubscribeSettingsReceived();
}

void Controller::SettingsReceived(const std::shared_ptr<SettingsData>& /*settings*/)
{
    _receivedSettings = true;
    Log::Info("Global SettingsReceived()");
    SuperUser::SetSuperUserStatus();
    GetDebuggerController().SetLoggingEnabled();
    if (CommonMethods* common = Common())
        common->OnSettingsUpdated().Unsubscribe(_settingsReceivedSubscription);
    _settingsReceivedSubscription = Subscription::None;
    UpdateHighestPlayedVersion();
    SetClassicAndBlastAvailability();
}

bool Controller::IsVersionGreater(const QString& a, const QString& b)
{
    return QVersionNumber::compare(QVersionNumber::fromString(a).normalized(),
                                   QVersionNumber::fromString(b).normalized()) > 0;
}

void Controller::UpdateHighestPlayedVersion()
{
    const auto data = UserStateUtil::Data();
    if (!data)
        return;
    const QString version = Application::Version();
    if (data->HighestPlayedGameVersion.isEmpty() || IsVersionGreater(version, data->HighestPlayedGameVersion)) {
        data->HighestPlayedGameVersion = version;
        UserStateUtil::WriteDataToDisk(data);
    }
}

void Controller::SetClassicAndBlastAvailability()
{
    _model->playerOrderSetting = ClientProperty("PlayerOrderSetting", PlayerOrderSetting());
    Log::Info("PlayerOrderSetting.OpponentPlaysFirst: {0}",
              _model->playerOrderSetting.OpponentPlaysFirst ? "True" : "False");
    BlastSettings blast = ClientProperty("BlastSettings", BlastSettings());
    // The game always plays with IsBlast on, whatever the server sends.
    blast.IsBlast = true;
    _model->blastSettings = blast;
    _model->classicGamesAvailability = ClientProperty("ClassicGamesAvailability", ClassicGamesAvailability());

    const bool hasClassicGames = _model->HasClassicGames();
    const auto publicData = UserStateUtil::PublicData();
    if (publicData && publicData->IsPlayable != hasClassicGames) {
        publicData->IsPlayable = hasClassicGames;
        UserStateUtil::WriteToDiskAndServer(publicData);
    }
    Log::Info("classicGamesAvailability.HasClassicGames: {0}. data.IsPlayable: {1}",
              _model->classicGamesAvailability.HasClassicGames ? "True" : "False",
              publicData && publicData->IsPlayable ? "True" : "False");
    // The daily goals wait for these settings, which decide the goals that can be played: a clock report that came
    // before them is validated now.
    _model->settingsApplied = true;
    StatsManager::Instance()->ValidateAndMigrate();
}

void Controller::TestLoadingComplete(bool forceReinit)
{
    Log::Info("TestLoadingComplete initialized: {0} MvBackend: {1} MvEventBackend: {2}",
              _initialized ? "True" : "False", MvBackend::getInstance() ? "True" : "False",
              MvEventBackend::getInstance() ? "True" : "False");
    if ((_initialized && !forceReinit) || !MvBackend::getInstance() || !MvEventBackend::getInstance())
        return;
    _initialized = true;

    _model->resignCooldownSettings = ClientProperty("ResignCooldownSettings", ResignCooldownSettings());
    _model->swapAndHintSettings = ClientProperty("SwapSettings", SwapAndHintSettings());
    _model->onboardingSettings = ClientProperty("OnboardingSettings", OnboardingSettings());
    SetClassicAndBlastAvailability();

    const auto data = UserStateUtil::Data();
    DictionaryManager::getInstance().InitializeDictionary(
        WordUtil::GetDictionaryCodeForLocale(int(data->Preferences->PlayerLocale)));
    if (const AttributionEvent* appOpen = AttributionManager::EventForName("app open")) {
        // Tracked, and mirrored to analytics as "f_appopen" by the attribution manager.
        AttributionManager::Track(*appOpen, appOpen->GetEvent());
    }
    SetupLocalPreferences();
    SetupIOSPermissionChecks();
    if (forceReinit)
        return;
    // Loading is over: whichever scene comes next shows itself.
    if (_spinner)
        _spinner->HideSpinner();

    CorePlayerPersistedData& player = PlayerModule()->CorePlayerData();
    if (!data->CompletedGameTutorial) {
        SaveDataManager::Instance()->WipeAllData();
        ToggleLanguage(LocaleUtil::LOCALE::en_US);
        data->SelectedLanguageFirstTime = true;
        UserStateUtil::WriteDataToDisk(data);
        TutorialManager::Instance()->StartGameTutorial();
    } else if (data->TotalGamesPlayed <= 0) {
        TutorialManager::Instance()->StartSecondGameTutorial();
    } else if (player.HasUsername() && !data->ResettingTutorial) {
        Scenes::Load("Default");
    } else if (data->TotalExp > 0) {
        AnalyticsInterface::OnFreshUserDetectFail(player.HasUsername(), player.GetUsername(), data->ResettingTutorial);
        Log::Error("Failed fresh user detection. hasUsername: {0} username: {1} resettingTutorial: {2}",
                   player.HasUsername() ? "True" : "False", player.GetUsername(),
                   data->ResettingTutorial ? "True" : "False");
        Scenes::Load("Default");
    } else {
        TutorialManager::Instance()->StartGameTutorial();
    }
}

void Controller::SetupLocalPreferences()
{
    _model->setLocalPreferences(UserStateUtil::Data()->Preferences);
}

void Controller::SetupIOSPermissionChecks()
{
    _model->setIOSPermissionChecks(SaveDataManager::Instance()->IosPermissionChecks());
}

void Controller::SetupGuestModeProfile()
{
    UserMethods* user = PlayerModule();
    if (!user || user->CorePlayerData().HasUsername())
        return;
    // A premade avatar, by ordering them on a fresh random number each, as the player's picture.
    Random random(Random::NewSeed());
    QList<std::pair<double, ProfileAvatarData>> shuffled;
    for (const ProfileAvatarData& avatar : Economy::RewardUtil::AvatarDataTable()->AvatarData)
        shuffled.append({random.NextDouble(), avatar});
    std::sort(shuffled.begin(), shuffled.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (!shuffled.isEmpty())
        ImageUploader::Instance()->UploadTextureDirectly(PremadeAvatarTexture(shuffled.first().second.AvatarSprite));
    user->RequestUpdateUsername(Translate("guest_name"))
        .Then(this,
              [](const std::shared_ptr<CorePlayerData>&) {
                  const auto data = UserStateUtil::Data();
                  data->LastUpdateNotesSeen = WhatsNewPopup::Settings().UpdateNotesID;
                  UserStateUtil::WriteDataToDisk(data);
              })
        .Catch(this, [](const std::exception& error) { Log::Error("{0}", QString::fromUtf8(error.what())); });
}

void Controller::SetFirstLaunchTime()
{
    const auto data = UserStateUtil::Data();
    if (data->FirstLaunchDate != DateTime::MinValue())
        return;
    data->FirstLaunchDate = ServerTimeUtil::GetServerTime();
    UserStateUtil::WriteDataToDisk(data);
}

void Controller::OnLoginSuccess()
{
    auto transaction = StatsManager::Instance()->TransactionToUpdateStats<LoginStatTransaction>();
    auto& stats = transaction.GetStatTransaction();
    stats.LoginsSuccessful = stats.LoginsSuccessful + CorvaneApi::StatisticEntry::Create(1);
    transaction.Commit();
}

void Controller::OnLoginFailed(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        if (!CorvaneRequestException::IsServerError(failure, "Player banned"))
            return;
    } catch (...) {
        return;
    }
    CorePlayerPersistedData* player = PlayerData();
    const QString who = player ? player->GetUsername() + " (" + QString::number(player->GetUserId()) + ")" : "";
    PopupManager::Instance()->ShowUnDismissablePopup(Translate("error_account_banned") + "\n\n" + who, true);
}

void Controller::GoToMatchIntroScene()
{
    Scenes::Load("MatchIntro");
}

void Controller::GotoFirstTimeLanguageSelectScene()
{
    Scenes::Load("FirstLanguageSelect");
}

void Controller::SetupLocale(LocaleUtil::LOCALE playerLocale)
{
    using LocaleUtil::LOCALE;
    LOCALE locale = playerLocale;
    if (locale == LOCALE::none) {
        const DeviceInfo* device = Services::Find<DeviceInfo>();
        const QString deviceLocale = device ? const_cast<DeviceInfo*>(device)->Locale() : QString();
        locale = LocaleUtil::GetSuggestedFirstRunLocale(deviceLocale);
        AnalyticsInterface::FirstRunLocale(LocaleUtil::GetSpreadsheetLanguageName(locale), deviceLocale);
    }
    if (!LocaleUtil::SUPPORTED_LOCALES().contains(locale))
        locale = LOCALE::en_GB;
    const auto data = UserStateUtil::Data();
    if (data && locale != data->Preferences->PlayerLocale) {
        Log::Info("Locale ENUM: {0}", int(locale));
        data->Preferences->PlayerLocale = locale;
        data->Preferences->MarkModified();
        UserStateUtil::WriteDataToDisk(data);
    }
    Texts::SetLanguage(LocaleUtil::GetSpreadsheetLanguageName(locale));
}

void Controller::ToggleLanguage(LocaleUtil::LOCALE localeCode)
{
    SetupLocale(localeCode);
    DictionaryManager::getInstance().InitializeDictionary(WordUtil::GetDictionaryCodeForLocale(int(localeCode)));
    EventController::getInstance()->RefreshEvents();
}

void Controller::SettingsClosedWithNewLanguage()
{
    if (JustForYouController* suggestions = JustForYouController::GetInstance())
        suggestions->LanguageChanged();
}

void Controller::SoundToggle()
{
    const auto data = UserStateUtil::Data();
    const auto preferences = _model->localPreferences();
    preferences->MuteSound = !preferences->MuteSound;
    preferences->MarkModified();
    data->Preferences = preferences;
    UserStateUtil::WriteDataToDisk(data);
}

void Controller::ToggleChat()
{
    const auto publicData = UserStateUtil::PublicData();
    publicData->ChatPermissionLevel = publicData->ChatPermissionLevel == 1 ? 0 : 1;
    UserStateUtil::WriteDataToDisk(publicData);
    AnalyticsInterface::OnChatPermissionChanged(publicData->ChatPermissionLevel == 1);
}

void Controller::JFYChallengeToggle()
{
    if (JustForYouController* suggestions = JustForYouController::Instance()) {
        suggestions->UpdateJFYPreferences(!_model->localPreferences()->ReceiveJFYChallenges, nullptr);
        suggestions->OptInStatusChanged();
    }
    JFYResetConsecutiveRejections();
    AnalyticsInterface::OnChangeJFYSetting(_model->localPreferences()->ReceiveJFYChallenges);
}

void Controller::JFYChallengeSnooze()
{
    const DateTime snoozeEnd = ServerTimeUtil::GetServerTime() + TimeSpan::FromDays(1);
    if (JustForYouController* suggestions = JustForYouController::Instance())
        suggestions->UpdateJFYPreferences(false, std::make_shared<SerializableDateTime>(snoozeEnd));
    Log::Info("Snooze end: {0}", snoozeEnd.ToString());
    JFYResetConsecutiveRejections();
    AnalyticsInterface::OnSnoozeJFYSetting();
}

void Controller::JFYResetConsecutiveRejections()
{
    const auto data = UserStateUtil::Data();
    data->ConsecutiveJFYRejections = 0;
    UserStateUtil::WriteDataToDisk(data);
}

// The notification pre-prompt keeps its own counters; these are the controller's names for them.
void Controller::IncrementEventPermissionAskCount()
{
    NotificationPermissionAsk::IncrementEventPermissionAskCount();
}

void Controller::IncrementPvPPermissionAskCount()
{
    NotificationPermissionAsk::IncrementPvPPermissionAskCount();
}

void Controller::IOSPermissionYes(bool isPvP)
{
    NotificationPermissionAsk::IOSPermissionYes(isPvP);
}

void Controller::IOSPermissionLater(bool isPvP)
{
    NotificationPermissionAsk::IOSPermissionLater(isPvP);
}

void Controller::SetBadgeAlertLevel(BadgeType type, int level)
{
    if (type != BadgeType::None)
        Model::getInstance().badgeAlertLevels()[type] = level;
    BadgeAlertsRefreshed.Raise();
}

int Controller::GetBadgeAlertLevel(BadgeType type) const
{
    return Model::getInstance().badgeAlertLevels().value(type, 0);
}

} // namespace Global
