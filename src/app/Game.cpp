#include "app/Game.h"

#include "backend/Corvane.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "platform/AnalyticsService.h"
#include "platform/CrashReporter.h"
#include "platform/Desktop.h"
#include "platform/DeviceInfo.h"
#include "platform/DynamicLinkService.h"
#include "platform/Http.h"
#include "platform/PushMessagingService.h"
#include "platform/ServicesApp.h"
#include "platform/wrappers/ServicesAppWrapper.h"
#include "playerstate/PlayerStateSetup.h"

void Game::ProvideServices(const Options& options)
{
    if (options.verbose)
        Log::SetPrintLevel(Log::Level::Info);
    if (!options.profile.isEmpty())
        Profile::SetFolder(options.profile);

    Services::Provide<Desktop>(std::make_shared<SystemDesktop>());
    Services::Provide<Http>(std::make_shared<NetworkHttp>());
    Services::Provide<DeviceInfo>(std::make_shared<DesktopDeviceInfo>());
    Services::Provide<ServicesApp>(std::make_shared<DesktopServicesApp>());
    Services::Provide<AnalyticsService>(std::make_shared<FileAnalyticsService>());
    Services::Provide<CrashReporter>(std::make_shared<FileCrashReporter>());
    Services::Provide<PushMessagingService>(std::make_shared<LocalPushMessagingService>());
    Services::Provide<DynamicLinkService>(std::make_shared<DesktopDynamicLinkService>(options.links));
    PlayerStateSetup::ProvideServices();

    // The outside services start once the first scene stands.
    Scenes::OnActiveSceneChanged().SubscribeOnce(Owner::Process(), &ServiceWrappers::RunLoadTimeHooks);
}

void Game::Start(const Options& options, QSize windowSize)
{
    ProvideServices(options);
    Stage::Open(windowSize);
    // The backend comes first in the first scene, and logs in on the server that wrote the client file.
    const QString clientFile =
        options.backendFile.isEmpty() ? Profile::Path("server/client.json") : options.backendFile;
    if (!options.backendFile.isEmpty() || QFile::exists(clientFile)) {
        CorvaneConfig::Instance().UseClientFile(CorvaneClientFile::Read(clientFile));
        CorvaneModules modules = CorvaneModules::Default();
        PlayerStateSetup::AddModules(modules);
        Corvane::SetModules(modules);
        Corvane::Instance();
        PlayerStateSetup::Connect();
    } else {
        Log::Warning("No game server: {0} is missing, so the game plays offline", clientFile);
    }
    Scenes::Load("Start");
}
