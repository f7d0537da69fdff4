#include "connector/wire/ServerError.h"
#include "connector/wire/records/settings/BatchedEventData.h"
#include "connector/wire/records/settings/Settings.h"
#include "engine/core/Files.h"
#include "server/GameServer.h"
#include "server/Handlers.h"

#include <QDir>
#include <QFileInfo>

namespace {

/// Custom events kept per player; older ones give way.
constexpr int EventsKept = 2000;
constexpr int EventsPerBatch = 200;

/// The client properties: one per JSON file of content/properties, named after the file.
const QList<Settings::SettingProperty>& Properties()
{
    static const QList<Settings::SettingProperty> properties = [] {
        QList<Settings::SettingProperty> list;
        const QDir folder(Resources::Path("content/properties"));
        for (const QFileInfo& file : folder.entryInfoList({"*.json"}, QDir::Files, QDir::Name)) {
            const QByteArray text = Resources::Read("content/properties/" + file.fileName());
            // Compact, so the client reads exactly what the file says.
            list.append(
                Settings::SettingProperty{file.completeBaseName(), QString::fromUtf8(JsonValue::Parse(text).Dump())});
        }
        return list;
    }();
    return properties;
}

/// The settings answer's text up to its first property.
const QByteArray& SettingsHead()
{
    static const QByteArray head = [] {
        Settings settings;
        settings.properties = {Settings::SettingProperty{}};
        const QByteArray text = Answer(settings).Dump();
        const QByteArray list = R"("properties":[)";
        return text.left(text.indexOf(list) + list.size());
    }();
    return head;
}

/// The answer as far as the properties that differ by player: the same for every call, so written and compressed
/// once, and each call writes and compresses only its own end (the settings run to hundreds of kilobytes).
const std::shared_ptr<const Encryption::CompressedStart>& SettingsStart()
{
    static const auto start = [] {
        const QByteArray list = ToJson(Properties());
        const QByteArray served = list.size() > 2 ? list.mid(1, list.size() - 2) + ',' : QByteArray();
        return std::make_shared<const Encryption::CompressedStart>(Encryption::CompressStart(SettingsHead() + served));
    }();
    return start;
}

Reply ReadSettings(Call& call)
{
    Settings settings;
    Query terms(call.db, "SELECT acceptedTerms FROM users WHERE id = ?", call.userId);
    const bool accepted = terms.Next() && terms.Integer(0) != 0;
    settings.properties.append(Settings::SettingProperty{"HasAcceptedTerms", accepted ? "true" : "false"});
    settings.properties.append(Settings::SettingProperty{"CoreIdfaOptInConfig", "{}"});
    QList<QString> superUsers = call.server.Settings().superUsers;
    if (call.server.Settings().IsStaging() && !superUsers.contains(QString::number(call.userId)))
        superUsers.append(QString::number(call.userId));
    settings.properties.append(Settings::SettingProperty{"SuperUserList", QString::fromUtf8(ToJson(superUsers))});
    // The answer's time is the game's clock.
    settings.timestamp = call.now;
    settings.mainRefreshTime = 30;
    settings.chatRefreshTime = 10;
    settings.adConfig = "{}";
    // The served properties come first, then these, as one list.
    return Reply(SettingsStart(), Answer(settings).Dump().mid(SettingsHead().size()));
}

void KeepEvent(Call& call, const QString& name, const QString& value, qint64 clientTimestamp, const QString& tracks)
{
    Query(call.db,
          "INSERT INTO events (userId, name, value, clientTimestamp, tracks, received) VALUES (?, ?, ?, ?, ?, ?)",
          call.userId, name.left(200), value.left(2000), clientTimestamp, tracks.left(8000), call.now)
        .Run();
}

void TrimEvents(Call& call)
{
    Query(call.db,
          "DELETE FROM events WHERE userId = ? AND id <= (SELECT id FROM events WHERE userId = ? ORDER BY id DESC "
          "LIMIT 1 OFFSET ?)",
          call.userId, call.userId, EventsKept)
        .Run();
}

JsonValue RegisterCustomEventBatch(Call& call)
{
    const auto batch = call.Member<QList<BatchedEventData>>("batchedEvents");
    if (batch.size() > EventsPerBatch)
        throw Refusal(ServerError::INTERNAL_ERROR, "Too many events in one batch");
    for (const BatchedEventData& event : batch)
        KeepEvent(call, event.Name(), {}, event.ClientTimestamp(), QString::fromUtf8(ToJson(event.Tracks())));
    TrimEvents(call);
    return Answer(Response{});
}

JsonValue RegisterCustomEvent(Call& call)
{
    const Json* tracks = json::Find(call.body, "tracks");
    KeepEvent(call, call.Member<QString>("eventName"), {}, call.now,
              tracks ? QString::fromUtf8(JsonValue(*tracks).Dump()) : QString());
    TrimEvents(call);
    return Answer(Response{});
}

JsonValue RegisterEvents(Call& call)
{
    const auto lines = call.Member<QList<QString>>("events");
    if (lines.size() > EventsPerBatch)
        throw Refusal(ServerError::INTERNAL_ERROR, "Too many events in one batch");
    for (const QString& line : lines)
        KeepEvent(call, "gui", line, call.now, call.Member<QString>("header"));
    TrimEvents(call);
    return Answer(Response{});
}

} // namespace

void AddCommonHandlers(GameServer& server)
{
    server.Route("game/common/settings", ReadSettings);
    server.Route("game/common/registerCustomEventBatch", RegisterCustomEventBatch);
    server.Route("game/common/registerCustomEvent", RegisterCustomEvent);
    server.Route("game/common/events", RegisterEvents);
}
