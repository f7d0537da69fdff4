#include "app/Game.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "platform/Desktop.h"

void Game::ProvideServices(const Options& options)
{
    if (options.verbose)
        Log::SetPrintLevel(Log::Level::Info);
    if (!options.profile.isEmpty())
        Profile::SetFolder(options.profile);

    Services::Provide<Desktop>(std::make_shared<SystemDesktop>());
}

void Game::Start(const Options& options, QSize windowSize)
{
    ProvideServices(options);
    Stage::Open(windowSize);
    Scenes::Load("Start");
}
