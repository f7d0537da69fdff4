/*
 * Supplies the player state tests with a scripted game server and a recorder for reports. A test
 * can put records in the server's store or on the device, then call Start, which logs in the test
 * player, and wait for Merged. The server answers reads from the same store that writes go to, so
 * a later read returns what the client last wrote. RecordReports replaces the reporting service
 * with one that notes each report as text.
 */
#pragma once

#include "backend/BackendServer.h"
#include "backend/Corvane.h"
#include "engine/core/Clock.h"
#include "engine/core/Services.h"
#include "playerstate/PlayerStateSetup.h"
#include "playerstate/needs/PlayerStateReports.h"
#include "playerstate/records/UserStatePersistedData.h"
#include "playerstate/userstate/MvUserStateMethods.h"
#include "support/Testing.h"

#include <QHash>

/// The game server for the player state: a login, settings stamped with the server's clock, and the two user
/// states, which it keeps as the client writes them.
class PlayerStateServer {
public:
    // The handlers keep a pointer to this object and look at its fields when a request arrives.
    // Fields may be changed between requests, but the object has to stay where it was built.
    PlayerStateServer()
    {
        server.On("user/identify",
                  QByteArray(R"({"status":"OK","users":[{"user":)") + BackendServer::Player(7, "Anna") + "}]}");
        server.On("user/login", BackendServer::Player(7, "Anna"));
        server.On("game/common/settings", [this](const Posted& posted) {
            return FakeServer::Reply(posted,
                                     R"({"status":"OK","timestamp":)" +
                                         QByteArray::number(settingsTimestamp.value_or(Clock::UnixMilliseconds())) +
                                         R"(,"properties":)" + properties + "}");
        });
        server.On("userstate/readUserState2", [this](const Posted& posted) {
            const QString type = posted.Text("userStateType");
            // The record goes out as a JSON string inside the reply and not as a nested object, so
            // its text has to be quoted and escaped by ToJson.
            return FakeServer::Reply(posted, R"({"status":"OK","userStateType":")" + type.toUtf8() +
                                                 R"(","userStateData":)" + ToJson(stored.value(type)) + "}");
        });
        server.On("userstate/writeUserState2", [this](const Posted& posted) {
            // A write replaces the earlier text of its type, and the number of writes is known
            // only from the posts.
            stored[posted.Text("userStateType")] = posted.Text("userStateData");
            return FakeServer::Reply(posted, R"({"status":"OK"})");
        });
    }

    /// What the device holds from its last run.
    static void KeepOnDevice(const MvPrivateUserStateData& record) { MvPrivateUserStatePersistedData().Set(record); }
    static void KeepOnDevice(const MvPublicUserStateData& record) { MvPublicUserStatePersistedData().Set(record); }

    /// Starts the backend with the player state's modules and waits for the login.
    Corvane* Start()
    {
        CorvaneModules modules = CorvaneModules::Default();
        PlayerStateSetup::AddModules(modules);
        PlayerStateSetup::ProvideServices();
        Corvane::SetModules(modules);
        Corvane* corvane = Corvane::Instance();
        PlayerStateSetup::Connect();
        Require(RunUntil([&] { return corvane->IsLoggedIn(); }), "The test player never logged in");
        return corvane;
    }
    MvUserStateMethods* Module() const { return Corvane::Instance()->Get<MvUserStateMethods>(); }
    // True only when both records are done, since the private and the public one have a flag each.
    bool Merged() const
    {
        return Module()->IsPrivateUserstateMergedAndValidated && Module()->IsPublicUserstateMergedAndValidated;
    }
    // Counts private and public writes together, so compare it before and after a step.
    int Writes() const { return int(server.PostsTo("userstate/writeUserState2").size()); }

    template <class T>
    T OnServer(const QString& type) const
    {
        return FromJson<T>(stored.value(type).toUtf8());
    }

    BackendServer server;
    // The record's JSON text under its userStateType, as posted.
    QHash<QString, QString> stored;
    std::optional<qint64> settingsTimestamp;
    // Raw JSON put into the settings reply without escaping, so it must be valid JSON by itself.
    QByteArray properties = "[]";
};

/// Counts the reports instead of sending them.
class RecordedReports : public PlayerStateReports {
public:
    void OnUserStateDefaultSet(const QString&) override { seen.append("UserStateDefaultSet"); }
    void OnPlayerResetCatchDisk(const QString&) override { seen.append("PlayerResetCatchDisk"); }
    void OnPlayerResetCatchServer(const QString&) override { seen.append("PlayerResetCatchServer"); }
    void OnAchievementComplete(const QString& name, int level, const QString&, int) override
    {
        // Leaves out the two other arguments; a level 2 report of "x" reads "AchievementComplete x
        // 2".
        seen.append(Format("AchievementComplete {0} {1}", name, level));
    }
    void PostUniqueEvent(const QString& name) override { seen.append(name); }

    QStringList seen;
};

inline RecordedReports& RecordReports()
{
    // The cast holds because the object provided is the one made here. The service registry gets
    // the shared pointer, so the reference must not be used after another provider replaces it.
    return static_cast<RecordedReports&>(Services::Provide<PlayerStateReports>(std::make_shared<RecordedReports>()));
}
