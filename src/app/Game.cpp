#include "app/Game.h"

#include "analytics/AnalyticsSetup.h"
#include "backend/CommonMethods.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "backend/happenings/HappeningsMethods.h"
#include "backend/social/ChatMethods.h"
#include "backend/social/FriendMethods.h"
#include "debug/DebuggerController.h"
#include "economy/EconomySetup.h"
#include "economy/ads/AdManager.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/assets/Pictures.h"
#include "engine/audio/Sound.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Texts.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "events/GameEventRuntime.h"
#include "events/dailychallenge/DailyChallengeController.h"
#include "events/runtime/EventController.h"
#include "events/runtime/LeaderboardManager.h"
#include "events/screens/EventViews.h"
#include "foundation/ui/images/RemoteImageCache.h"
#include "game/dictionary/ClientProperties.h"
#include "helpcenter/BrennCenter.h"
#include "platform/AdService.h"
#include "platform/AnalyticsService.h"
#include "platform/AttributionService.h"
#include "platform/CrashReporter.h"
#include "platform/Desktop.h"
#include "platform/DeviceInfo.h"
#include "platform/DynamicLinkService.h"
#include "platform/Http.h"
#include "platform/LocalNotifications.h"
#include "platform/ProfileFolder.h"
#include "platform/PushMessagingService.h"
#include "platform/ServicesApp.h"
#include "platform/StoreService.h"
#include "platform/TrackingAuthorisation.h"
#include "platform/wrappers/ServicesAppWrapper.h"
#include "playerstate/PlayerStateSetup.h"
#include "playerstate/profile/LocalProfileManager.h"
#include "server/EmbeddedServer.h"
#include "server/ServerSettings.h"
#include "shell/controller/Controller.h"
#include "shell/controller/ShellForPlayerState.h"
#include "shell/sound/AudioLibrarySO.h"
#include "shell/sound/AudioManagerSound.h"
#include "shell/tutorial/TutorialManager.h"
#include "social/applinks/AppLinkSdk.h"
#include "social/invites/Invites.h"
#include "social/upload/PhotoDevice.h"

namespace {

/// The server the game plays on: the one that wrote the --backend file, else the built-in one as it runs now.
/// Nothing when the file cannot be read.
std::optional<ClientConfig> ServerOf(const Options& options)
{
    if (options.backendFile.isEmpty())
        if (const EmbeddedServer* embedded = Services::Find<EmbeddedServer>())
            return embedded->Config();
    return TryFromJson<ClientConfig>(Files::Read(options.backendFile).value_or(QByteArray()));
}

/// The push service, and where its poll waits: a new token and poll at every login.
/// Weak, so that the service and its poll thread end with the other services at shut-down, not among the statics
/// that the thread still uses.
std::weak_ptr<LocalPushMessagingService> pushService;
QString pushUrl;

/// The server settings' client properties, for the game's rules.
class SettingsClientProperties : public ClientProperties {
public:
    std::optional<JsonValue> GetClientProperty(const QString& key) const override
    {
        Corvane* backend = Corvane::Existing();
        CommonMethods* common = backend ? backend->Get<CommonMethods>() : nullptr;
        return common ? common->SettingsData().ClientPropertyJson(key) : std::nullopt;
    }
    std::shared_ptr<const JsonValue> SharedClientProperty(const QString& key) const override
    {
        Corvane* backend = Corvane::Existing();
        CommonMethods* common = backend ? backend->Get<CommonMethods>() : nullptr;
        return common ? common->SettingsData().SharedClientPropertyJson(key) : nullptr;
    }
};

/// A profile keeps the identity of the first server it played on, and is never used on another.
void CheckProfileBelongsTo(const ClientConfig& server)
{
    const QString recordPath = Profile::Path("server-id");
    if (const auto recorded = Files::Read(recordPath)) {
        const QString id = QString::fromLatin1(recorded->trimmed());
        // A record that is not an id at all was damaged, and says nothing of which server the profile is for.
        static const QRegularExpression AnId("^[0-9a-f]+$");
        if (!server.serverId.isEmpty() && (id.size() != server.serverId.size() || !AnId.match(id).hasMatch()))
            throw Exception("This profile's record of its game server (" + recordPath +
                            ") is damaged, and the profile was left as it is. If the profile is this server's, "
                            "remove that file; else play on this one with a profile of its own: --profile DIR.");
        if (!server.serverId.isEmpty() && id != server.serverId)
            throw Exception("This profile belongs to another game server, and was left as it is. Play on this one "
                            "with a profile of its own: --profile DIR.");
        return;
    }
    // The folder was found writable; a disk too full for the record now leaves it to the next start.
    if (!server.serverId.isEmpty())
        (void)Files::Write(recordPath, server.serverId.toLatin1());
}

/// Where the server's pushes and pictures are, once the profile is found to be the server's.
void MeetServer(const Options& options)
{
    if (const auto config = ServerOf(options)) {
        CheckProfileBelongsTo(*config);
        pushUrl = config->pushUrl;
        // The server's requests go to its "api/"; its pictures lie beside them.
        RemoteImageCache::SetPictureServer(QUrl(config->url).resolved(QUrl("..")).toString());
    } else if (!options.backendFile.isEmpty()) {
        throw Exception("The server's client file " + options.backendFile + " cannot be read");
    }
}

/// How far into the start's pause the help centre's screens begin to be made: past home's making, which takes the
/// first part of it, and well before its end.
constexpr double HelpScreensIntoThePause = 0.9;

} // namespace

void Game::ProvideServices(const Options& options)
{
    if (options.verbose)
        Log::SetPrintLevel(Log::Level::Info);
    DebuggerController::PrintFullLog = options.verbose;
    if (!options.profile.isEmpty())
        Profile::SetFolder(options.profile);
    ProfileFolder::Claim(!options.profile.isEmpty());
    // Without a server of its own, the game runs one on loopback, which writes Profile::Path("server/client.json").
    if (options.backendFile.isEmpty())
        EmbeddedServer::Start();

    Services::Provide<Desktop>(std::make_shared<SystemDesktop>());
    Services::Provide<Http>(std::make_shared<NetworkHttp>());
    Services::Provide<DeviceInfo>(std::make_shared<DesktopDeviceInfo>());
    Services::Provide<UiSound>(std::make_shared<AudioManagerSound>());
    Services::Provide<EventRuntime>(std::make_shared<GameEventRuntime>());
    Services::Provide<ClientProperties>(std::make_shared<SettingsClientProperties>());
    Services::Provide<LocalNotifications>(std::make_shared<FileLocalNotifications>());
    Services::Provide<ServicesApp>(std::make_shared<DesktopServicesApp>());
    Services::Provide<AnalyticsService>(std::make_shared<FileAnalyticsService>());
    Services::Provide<CrashReporter>(std::make_shared<FileCrashReporter>());
    Services::Provide<AttributionService>(std::make_shared<FileAttributionService>());
    Services::Provide<TrackingAuthorisation>(std::make_shared<DesktopTrackingAuthorisation>());
    Services::Provide<AdService>(std::make_shared<LocalAdService>());
    const auto push = std::make_shared<LocalPushMessagingService>();
    pushService = push;
    pushUrl.clear();
    // The built-in server is met once the window is open, for its database opens meanwhile.
    if (!options.backendFile.isEmpty())
        MeetServer(options);
    Services::Provide<PushMessagingService>(push);
    Services::Provide<DynamicLinkService>(std::make_shared<DesktopDynamicLinkService>(options.links));
    Services::Provide<AppLinkSdk>(std::make_shared<DesktopAppLinkSdk>(options.links));
    Services::Provide<PhotoDevice>(std::make_shared<DesktopPhotoDevice>());
    PlayerStateSetup::ProvideServices();
    Services::Provide<PlayerStateShell>(std::make_shared<Global::ShellForPlayerState>());
    EconomySetup::ProvideServices();

    // The outside services start once the first scene stands.
    Scenes::OnActiveSceneChanged().SubscribeOnce(Owner::Process(), &ServiceWrappers::RunLoadTimeHooks);
}

void Game::Start(const Options& options, QSize windowSize)
{
    ProvideServices(options);
    // The sound device opens on a worker meanwhile, rather than in the frame of the first sound.
    Sound::OpenAhead();
    // The sound tags' library is read on one too: the first scene's sound manager takes it.
    AudioLibrarySO::ReadAhead("audio");
    // So does the text table, which the first scene's frame would otherwise read.
    Texts::ReadAhead();
    // The reward catalogue is read on a worker too: its first use comes with the server's settings.
    Economy::RewardUtil::ReadRewardTableAhead();
    // The help centre's template and the first scene's compile in the background while the window opens and the
    // backend and the managers are made. The centre is made before the first frame, and its making finishes the
    // compiling at once: begun there, the compiling held the start for all of its time.
    Templates::Preload(BrennCenterTool::BrennCenter::TemplateName);
    Templates::Preload("scenes/StartScene");
    Stage::Open(windowSize);
    if (options.backendFile.isEmpty())
        MeetServer(options);
    // Invite links are listened for from the first frame.
    DynamicLinkReceiver::Instance();
    // The backend comes first in the first scene, and logs in on the server that wrote the client file.
    if (const auto server =
            options.backendFile.isEmpty() ? ServerOf(options) : ClientConfig::Read(options.backendFile)) {
        CorvaneConfig::Instance().UseClientFile(*server);
        // The desktop's store signs its receipts as the server checks them; what was paid and not yet applied waits
        // in the profile for the next start.
        Services::Provide<StoreService>(std::make_shared<TestStore>(
            CorvaneConfig::Instance().GetSecrets().SharedKeyBytes(), Profile::Path("store-pending.json")));
        // The game's wallets: tickets, gems and crafting dust.
        CorvaneModules modules =
            CorvaneModules::Default({CorvaneConfig::CurrencyId::Coin, CorvaneConfig::CurrencyId::Gem,
                                     CorvaneConfig::CurrencyId::CustomCurrency1});
        PlayerStateSetup::AddModules(modules);
        // The served happenings, which carry the cross-promotion's campaigns.
        modules.additionalMethods.append(std::make_shared<CorvaneApi::Happenings::HappeningsMethods>());
        // The friends and their online statuses.
        modules.additionalMethods.append(std::make_shared<FriendMethods>());
        // The chat threads of the matches against other players.
        modules.additionalMethods.append(std::make_shared<ChatMethods>());
        Corvane::SetModules(modules);
        Corvane* backend = Corvane::Instance();
        if (auto* user = backend ? backend->Get<UserMethods>() : nullptr; user && !pushUrl.isEmpty())
            user->OnLoginSuccess().Subscribe(backend, [] {
                if (const auto push = pushService.lock())
                    push->PollServer(pushUrl);
            });
        PlayerStateSetup::Connect();
        EconomySetup::Connect();
    } else {
        Log::Warning("No game server, so the game plays offline");
    }
    // Before the first scene, so that the start-up is timed from its login on.
    AnalyticsSetup::Start();
    // The managers that listen from the start: the ad manager to the settings, the daily chest to the server clock.
    // The start-up initialises the ad manager once the user states are set and the settings applied.
    Economy::AdManager::Instance();
    Economy::RewardUtil::PvPChestController();
    // The event runtime lives for the whole process and refreshes itself once start-up is complete.
    EventController::Instance();
    LeaderboardManager::Instance();
    DailyChallengeController::Instance();
    // The tutorials and hints follow the player from scene to scene.
    TutorialManager::Instance();
    // The backend logs in now, and the server answers while the help and privacy centre, which stays over every
    // scene for the whole run, and the first scene are made.
    if (Corvane* backend = Corvane::Existing()) {
        backend->Start();
        // Its login leaves now, rather than with the first frame's update of the queues.
        backend->QueueExecutor()->Update();
    }
    Templates::Create<BrennCenterTool::BrennCenter>(BrennCenterTool::BrennCenter::TemplateName,
                                                    Stage::At(Layer::Overlay));
    Scenes::Load("Start");
    // Home is where the start-up leads, and its template compiles in the background during the start's pause, while
    // the emoji of the tiles, prizes, avatars and chapters are unpacked from the font and the pictures of the last
    // run are drawn: not before, where the workers would take turns with the main thread's way to the pause.
    Global::Controller::OnStartPause().SubscribeOnce(Owner::Process(), [] {
        Pictures::DrawAhead({"properties/ProgressionRewardTable", "properties/ChapterTable",
                             "properties/NewLootboxTable", "properties/NewPvPChestTable", "social/AvatarDataTable"});
        Templates::Preload("scenes/DefaultScene");
        // The carousel's banners that home's first refresh may make in the frame it arrives.
        HomePageEventView::PreloadBanners();
        // The icons that fly to the counters, which home's first grant makes.
        Templates::Preload("FlyingIcon");
        // And the cross-promotion's module, which home makes once it has arrived.
        Templates::Preload("CrossPromoApi");
        // The help centre's own screens, which nothing opens before the start is over, once home is made.
        if (BrennCenterTool::BrennCenter* centre = BrennCenterTool::BrennCenter::Existing())
            centre->MakeScreensAhead(HelpScreensIntoThePause);
        // The player's picture, which home's header shows in its first frame.
        if (const auto local = LocalProfileManager::GetLocalDisplayUser(); local && !local->imageURL.isEmpty())
            if (RemoteImageCache* pictures = RemoteImageCache::Instance())
                pictures->ReadAhead(local->imageURL);
    });
}
