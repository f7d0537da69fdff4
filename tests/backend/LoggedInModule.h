#pragma once

#include "backend/BackendServer.h"
#include "backend/Corvane.h"
#include "support/Testing.h"

#include <memory>

/// Starts the facade with `module` among its additional modules and waits until player 7 has logged in.
/// The commerce module is left out.
template <class M>
M* StartLoggedIn(BackendServer& server, std::shared_ptr<M> module = std::make_shared<M>())
{
    server.On("user/identify",
              QByteArray(R"({"status":"OK","users":[{"user":)") + BackendServer::Player(7, "auto_k3") + "}]}");
    server.On("user/login", BackendServer::Player(7, "auto_k3"));
    server.On("game/common/settings", QByteArray(R"({"status":"OK"})"));
    CorvaneModules modules = CorvaneModules::Default();
    modules.commerceMethods = nullptr; // its login requests would wait beside the module's own
    modules.additionalMethods = {module};
    Corvane::SetModules(modules);
    Corvane* corvane = Corvane::Instance();
    Require(RunUntil([&] { return corvane->IsLoggedIn(); }), "The test player never logged in");
    return corvane->Get<M>();
}

/// The named member of a posted body.
inline const Json& Member(const Json& object, const char* name)
{
    const Json* found = json::Find(object, name);
    Require(found != nullptr, name);
    return *found;
}
