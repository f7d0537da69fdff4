#pragma once

#include "backend/CommonMethods.h"
#include "connector/wire/records/multiplayer/MatchmakingResponse.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Stage.h"
#include "events/GameEventRuntime.h"
#include "events/runtime/EventController.h"
#include "events/runtime/LeaderboardManager.h"
#include "game/dictionary/ClientProperties.h"
#include "game/modes/util/EventUtil.h"
#include "multiplayer/RoomServer.h"
#include "multiplayer/adapter/MvBackend.h"
#include "multiplayer/adapter/MvEventBackend.h"
#include "platform/LocalNotifications.h"
#include "playerstate/PlayerStateTesting.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/notifications/LocalNotificationController.h"

#include <QJsonDocument>

// The game's side of the timed events over a stand-in server: a logged-in player 7 with their user states and the
// server's settings, and the multiplayer paths answered by a room server whose event rooms end when the test says.

/// The client properties of the settings that the stand-in server sent.
class ServedProperties : public ClientProperties {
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

/// A served definition list and the settings around it, and both multiplayer backends once started.
class EventsWorld {
public:
    EventsWorld()
    {
        Services::Provide<EventRuntime>(std::make_shared<GameEventRuntime>());
        Services::Provide<ClientProperties>(std::make_shared<ServedProperties>());
        Services::Provide<LocalNotifications>(std::make_shared<FileLocalNotifications>());
        notifications = Spawn<LocalNotificationController>(Stage::At(Layer::Scene));
        for (const char* path : {"multiplayer/refresh", "multiplayer/startMatchmaking", "multiplayer/peekMatchmaking",
                                 "multiplayer/invokeEngineCommands", "multiplayer/leaveRoom"})
            player.server.On(path, [this, path](const Posted& posted) { return Rooms(path, posted); });
    }

    /// Serves a client property; call before Start.
    void Serve(const QString& key, const QByteArray& json)
    {
        served.append({key, QString::fromUtf8(json)});
        QByteArray list = "[";
        for (qsizetype at = 0; at < served.size(); ++at)
            list += (at ? "," : "") +
                    ToJson(OrderedMap<QString, QString>{{"key", served[at].first}, {"value", served[at].second}});
        player.properties = list + "]";
    }

    /// Logs in, learns the server clock and makes both backends, as start-up does.
    void Start()
    {
        controller = EventController::Instance();
        leaderboards = LeaderboardManager::Instance();
        Corvane* corvane = player.Start();
        backend = std::make_unique<MvBackend>(*corvane->Multiplayer(), pushes);
        eventBackend = std::make_unique<MvEventBackend>(*corvane->Multiplayer());
        RefreshRooms();
    }

    /// Asks for the player's rooms and waits for the answer.
    void RefreshRooms()
    {
        int refreshed = 0;
        backend->OnRefresh.SubscribeOnce(Owner::Process(), [&] { ++refreshed; });
        backend->Refresh();
        Require(RunUntil([&] { return refreshed > 0; }), "The rooms were never refreshed");
    }

    std::shared_ptr<MvPrivateUserStateData> Record() const { return UserStateUtil::Data(); }

    PlayerStateServer player;
    FakeServer roomTransport;
    RoomServer rooms{roomTransport};
    /// When the next event room that a join makes ends.
    DateTime nextRoomEnd = TestStartTime.AddDays(1);
    ClientPushHandler pushes;
    std::unique_ptr<MvBackend> backend;
    std::unique_ptr<MvEventBackend> eventBackend;
    EventController* controller = nullptr;
    LeaderboardManager* leaderboards = nullptr;
    LocalNotificationController* notifications = nullptr;
    QList<std::pair<QString, QString>> served;

private:
    HttpAnswer Rooms(const QString& path, const Posted& posted)
    {
        Posted local = posted;
        local.url = "https://api.test/" + path;
        const qsizetype before = rooms.rooms.size();
        HttpAnswer answer = *roomTransport.server(local);
        if (path != "multiplayer/startMatchmaking" || rooms.rooms.size() == before)
            return answer;
        // A new event room carries its schedule, as the game server writes it.
        ServerRoom& room = *rooms.rooms.values().last();
        if (room.gameType != MultiplayerEventCommands::GameTypeName)
            return answer;
        const qint64 end = nextRoomEnd.ToUnixMilliseconds();
        room.dictionaryState->SetPayload(EventDictionaryState{end, end + 3'600'000, Clock::UnixMilliseconds()});
        MatchmakingResponse response;
        response.status = "OK";
        response.roomId = room.id;
        response.updatedRooms.append(*room.Record());
        return FakeServer::Reply(posted, ToJson(response));
    }
};

/// The served "EventConfiguration" of these definitions.
inline QByteArray List(const QList<EventConfig>& configs)
{
    QByteArray list = "[";
    for (const EventConfig& config : configs)
        list += (list.size() > 1 ? "," : "") + EventUtil::GetEventExport(*config).toUtf8();
    return list + "]";
}
