/*
 * Lets backend tests run the client without a network. BackendServer installs a fake HTTP layer
 * and device as services, points the client's configuration at its own address and answers each
 * post by looking up its path in a table the test can change at any time. ModuleFixture builds on
 * it to run one module alone: it fills in a session, hands the module its collaborators and moves
 * the queue forward by hand. Create the server before any client code that looks up these services
 * or reads the configuration.
 */
#pragma once

#include "backend/CorvaneConfig.h"
#include "backend/CorvaneMethods.h"
#include "backend/Utils.h"
#include "connector/BrisolCache.h"
#include "connector/ClientPushHandler.h"
#include "connector/FakeServer.h"
#include "connector/MemoryPersistence.h"
#include "connector/QueueExecutor.h"
#include "connector/WebRequestHttpExecutor.h"
#include "engine/core/Services.h"
#include "platform/DeviceInfo.h"

#include "support/Testing.h"

#include <QHash>

#include <functional>

// A stand-in for the game server: the client's real codec on the wire, and answers that each test gives by path.

class FakeDeviceInfo : public DeviceInfo {
public:
    // Can be changed by a test to make the client appear as another device; the other answers are
    // fixed.
    QString deviceId = "device-1";
    QString Model() override { return "Test bench"; }
    QString OperatingSystem() override { return "TestOS 1"; }
    QString UniqueIdentifier() override { return deviceId; }
    QString AdvertisingId() override { return {}; }
    QString Locale() override { return "en_GB"; }
    QString TimeZoneId() override { return "Europe/London"; }
};

class BackendServer {
public:
    // The closing slash matters: paths are found by cutting this many characters off a posted
    // address, which leaves "clan/refresh" with no slash in front.
    static inline const QString Url = "http://127.0.0.1:9/api/";
    using Route = std::function<HttpAnswer(const Posted&)>;

    BackendServer()
    {
        http = std::make_shared<FakeServer>();
        device = std::make_shared<FakeDeviceInfo>();
        Services::Provide<Http>(http);
        Services::Provide<DeviceInfo>(device);
        ClientConfig file;
        // Assigns only the secrets, which are the base part of the configuration; the address is
        // set separately below.
        static_cast<ConnectorSecrets&>(file) = TestSecrets();
        file.url = Url;
        CorvaneConfig::Instance().UseClientFile(file);
        // Routes and the offline switch are read at the time of each post, so changing them
        // affects the next request. The handler holds this object's address, so the server must
        // stay in place while requests can still come.
        http->server = [this](const Posted& posted) -> std::optional<HttpAnswer> {
            const QString path = posted.url.mid(Url.size());
            // Checked before the routes, so being offline wins over any answer a test has set.
            if (offline)
                return FakeServer::Offline();
            if (const auto found = routes.find(path); found != routes.end())
                return (*found)(posted);
            // A path without a route is left to FakeServer to deal with.
            return std::nullopt;
        };
    }

    /// Answers the path with this JSON.
    void On(const QString& path, const QByteArray& json)
    {
        // Inserting replaces an earlier route for the same path, which is how a test changes an
        // answer halfway through.
        routes.insert(path, [json](const Posted& posted) { return FakeServer::Reply(posted, json); });
    }
    // For answers that depend on what was posted, such as returning exactly the users asked for.
    void On(const QString& path, Route route) { routes.insert(path, std::move(route)); }
    /// Refuses the path with the server's message.
    void Refuse(const QString& path, const QString& message)
    {
        // The message is put into the JSON as it is, so it must not contain quotes or backslashes.
        // The reply has HTTP status 500.
        routes.insert(path, [message](const Posted& posted) {
            return FakeServer::Reply(posted, R"({"message":")" + message.toUtf8() + R"("})", 500);
        });
    }

    /// The paths posted so far, in order.
    QStringList Paths() const
    {
        QStringList paths;
        for (const Posted& posted : http->posts)
            paths.append(posted.url.mid(Url.size()));
        return paths;
    }
    // Matches the whole path, not a prefix. The list is empty if nothing was posted there, so
    // check that before taking first() or last().
    QList<Posted> PostsTo(const QString& path) const
    {
        QList<Posted> found;
        for (const Posted& posted : http->posts)
            if (posted.url.mid(Url.size()) == path)
                found.append(posted);
        return found;
    }

    /// A player answer as the login calls give it.
    static QByteArray Player(qint64 userId, const QString& username, const QString& extra = {})
    {
        // Player(7, "owl") gives user 7 the password "hash-owl" and the session "s-7". The extra
        // text is raw JSON members without a leading comma, which is added here.
        const QString id = QString::number(userId);
        return (R"({"status":"OK","userId":)" + id + R"(,"username":")" + username + R"(","password":"hash-)" +
                username + R"(","session":"s-)" + id + "\"" + (extra.isEmpty() ? QString() : "," + extra) + "}")
            .toUtf8();
    }

    std::shared_ptr<FakeServer> http;
    std::shared_ptr<FakeDeviceInfo> device;
    QHash<QString, Route> routes;
    bool offline = false;
};

/// One module on its own over the fake server, logged in as user 7, with its stores and response cache in memory.
template <class Module>
struct ModuleFixture {
    template <class... Args>
    explicit ModuleFixture(Args&&... arguments) : module(std::forward<Args>(arguments)...)
    {
        // The session is filled in directly, so no login is posted and the module is already
        // logged in when Init runs.
        executor->UserId = 7;
        executor->Session = "s-7";
        module.Init({executor.get(), &store, &utils, &cache, &pushes, nullptr});
    }

    /// Pumps the queues until the promise settles, and gives its value. A failure is thrown.
    template <class T>
    T Wait(const Promise<T>& promise)
    {
        Settle(promise);
        // Value() throws if the promise was rejected; use Settle alone when a rejection is the
        // expected outcome.
        return promise.Value();
    }
    template <class T>
    void Settle(const Promise<T>& promise)
    {
        // Nothing else drives the queue in this fixture, so each check has to update it first. The
        // module's own Update isn't called here; Pump does that.
        Require(RunUntil([&] {
                    executor->Update();
                    return !promise.IsPending();
                }),
                "The call never settled");
    }
    // For work with no promise to wait on, or work the module does in its own Update.
    void Pump(int frames = 10)
    {
        for (int frame = 0; frame < frames; ++frame) {
            executor->Update();
            module.Update();
            RunFrames(1);
        }
    }

    // The order of these members matters. The server comes first, because the configuration and
    // the HTTP services must be in place before the utilities and the executor are built. The
    // module comes last, so it is destroyed before the collaborators whose addresses it was given.
    BackendServer server;
    MemoryPersistence store;
    BrisolCache cache{store};
    ClientPushHandler pushes;
    CorvaneApi::Utils utils{CorvaneConfig::Instance()};
    std::unique_ptr<QueueExecutor> executor =
        std::make_unique<QueueExecutor>(BackendServer::Url, TestSecrets(), nullptr, HttpExecutorFactory::Create());
    Module module;
};
