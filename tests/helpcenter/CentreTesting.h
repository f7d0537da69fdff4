#pragma once

#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "helpcenter/BrennCenter.h"
#include "support/Testing.h"

/// The centre's template on the stage, as the game puts it there.
inline BrennCenterTool::BrennCenter& PlaceCentre()
{
    if (!Stage::Window())
        Stage::Open(QSize(750, 1334));
    auto* centre = Templates::Create<BrennCenterTool::BrennCenter>(BrennCenterTool::BrennCenter::TemplateName,
                                                                   Stage::At(Layer::Overlay));
    RunFrames(2);
    return *centre;
}

#include "backend/BackendServer.h"
#include "backend/Corvane.h"

/// The backend logged in as player 7 over the fake server, with settings that carry these properties.
inline Corvane& StartBackend(BackendServer& server, const QByteArray& properties)
{
    server.On("user/identify",
              QByteArray(R"({"status":"OK","users":[{"user":)") + BackendServer::Player(7, "auto_k3") + "}]}");
    server.On("user/login", BackendServer::Player(7, "auto_k3"));
    server.On("game/common/settings", QByteArray(R"({"status":"OK","properties":[)") + properties + "]}");
    server.On("game/common/registerCustomEventBatch", QByteArray(R"({"status":"OK"})"));
    server.On("privacy/acceptTermsOfService", QByteArray(R"({"status":"OK"})"));
    CorvaneModules modules = CorvaneModules::Default();
    modules.commerceMethods = nullptr;
    Corvane::SetModules(modules);
    Corvane* corvane = Corvane::Instance();
    Require(RunUntil([&] { return corvane->IsLoggedIn(); }), "The test player never logged in");
    return *corvane;
}

/// The names of the custom events that reached the server.
inline QStringList CustomEvents(const BackendServer& server)
{
    QStringList names;
    for (const Posted& posted : server.PostsTo("game/common/registerCustomEventBatch"))
        json::ForEachElement(*json::Find(*posted.payload, "batchedEvents"),
                             [&](const Json& event) { names.append(json::AsText(*json::Find(event, "name"))); });
    return names;
}
