#include "server/rooms/RoomTemplates.h"

#include "engine/core/Enums.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/dictionary/RecordedGameTemplates.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "game/modes/util/EventUtil.h"

#include <QHash>

#include <nlohmann/json.hpp>

#include <mutex>

namespace RoomTemplates {

namespace {

/// A served client property, as the settings hand it out.
JsonValue Property(const QString& name)
{
    return JsonValue::Parse(Resources::Read("content/properties/" + name + ".json"));
}

/// The rows of a mode's board; 5 when it lists none.
int RowsOf(const Json& mode)
{
    const Json* rows = json::Find(mode, "BoardRows");
    return rows && rows->is_array() && !rows->empty() ? int(rows->size()) : 5;
}

/// The board of the served journeys: the first that lists rows, else the standard five.
int JourneyRows()
{
    const JsonValue events = Property("EventConfiguration");
    std::optional<int> rows;
    json::ForEachElement(*events, [&](const Json& event) {
        const Json* type = json::Find(event, "EventGameType");
        if (!rows && type && json::AsInteger(*type) == qint64(EventGameType::Journey) && json::Find(event, "BoardRows"))
            rows = RowsOf(event);
    });
    return rows.value_or(5);
}

const QHash<QString, QString>& ModeFiles()
{
    static const QHash<QString, QString> files{
        {RecordedGameTemplates::RecordedGameClassic, "StandardPvpEvent"},
        {RecordedGameTemplates::RecordedGameTriplePlay, "PvpEventTriplePlay"},
        {RecordedGameTemplates::RecordedGameBonusBonanza, "PvpEventBonusBonanza"},
        {RecordedGameTemplates::RecordedGameSuperHighFives, "PvpEventSuperHighFives"},
        {RecordedGameTemplates::RecordedGameFoursomeShort, "PvpEventFoursomeShort"},
    };
    return files;
}

QString LeaderboardIdOf(EventLength length)
{
    switch (length) {
    case EventLength::Daily:
        return "daily_event";
    case EventLength::SixHour:
        return "six_hour_event";
    case EventLength::Weekly:
        return "weekly_event";
    case EventLength::BiWeekly:
        return "bi_weekly_event";
    case EventLength::Monthly:
        return "monthly_event";
    case EventLength::Test:
        return "test_event";
    case EventLength::Hourly:
        return "hour_event";
    case EventLength::HalfDay:
        return "half_day_event";
    case EventLength::TwoDays:
        return "two_days_event";
    case EventLength::ThreeDays:
        return "three_days_event";
    }
    return {};
}

} // namespace

int MaxRounds(const QString& roomTemplate)
{
    static std::mutex mutex;
    static QHash<QString, int> known;
    std::lock_guard lock(mutex);
    if (const auto found = known.constFind(roomTemplate); found != known.constEnd())
        return *found;
    int rows = 5;
    if (roomTemplate == EventRecordedRoom)
        rows = JourneyRows();
    else
        rows = RowsOf(*Property(ModeFiles().value(roomTemplate, "StandardPvpEvent")));
    known.insert(roomTemplate, rows);
    return rows;
}

bool IsRecordedTemplate(const QString& roomTemplate)
{
    return roomTemplate == EventRecordedRoom || ModeFiles().contains(roomTemplate);
}

const QStringList& LeaderboardIds()
{
    static const QStringList ids = [] {
        QStringList list;
        for (EventLength length : EnumValues<EventLength>())
            list.append(LeaderboardIdOf(length));
        return list;
    }();
    return ids;
}

std::shared_ptr<EventConfigurationBase> LeaderboardEvent(const QString& eventId)
{
    const QString lengthAndName = eventId.section(';', 0, 0);
    const JsonValue events = Property("EventConfiguration");
    std::shared_ptr<EventConfigurationBase> found;
    json::ForEachElement(*events, [&](const Json& event) {
        if (found)
            return;
        try {
            EventConfig config = EventUtil::GetEventImport(QString::fromUtf8(JsonValue(event).Dump()));
            if (config && config->EventGameType == EventGameType::Leaderboard &&
                config->LengthAndName() == lengthAndName)
                found = config;
        } catch (const JsonError& error) {
            Log::Warning("[Rooms] A served event could not be read: {0}", error.Message());
        }
    });
    return found;
}

} // namespace RoomTemplates
