/*
 * Answers what the server asks about its rooms, out of the game's served settings: board sizes,
 * tile letters, recorded templates, and leaderboard ids and events. Both board questions run
 * through one template function, which finds the JSON of the mode behind a room template, measures
 * it and remembers the number. Those numbers, the letter table and the id list stay in function
 * statics for the life of the process, so settings that change later do not reach them. Looking up
 * a leaderboard event keeps nothing and walks the event configuration at every call.
 */
#include "server/rooms/RoomTemplates.h"

#include "engine/core/Enums.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/dictionary/BoardLanguageSettings.h"
#include "game/dictionary/RecordedGameTemplates.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "game/modes/util/EventUtil.h"
#include "game/rules/MatchConfigUtil.h"

#include <QHash>

#include <nlohmann/json.hpp>

#include <mutex>

namespace RoomTemplates {

namespace {

/// A served client property, as the settings hand it out.
JsonValue Property(const QString& name)
{
    // Parses the text anew at each call, which is why the board measures keep their results.
    return JsonValue::Parse(Resources::Read("content/properties/" + name + ".json"));
}

/// The rows of a mode's board; 5 when it lists none.
int RowsOf(const Json& mode)
{
    const Json* rows = json::Find(mode, "BoardRows");
    // An empty list counts as no list, so the answer is never 0 rounds.
    return rows && rows->is_array() && !rows->empty() ? int(rows->size()) : 5;
}

/// The squares of the longest row of a mode's board; the standard board's for a mode without rows.
int LongestRowOf(const Json& mode)
{
    int longest = 0;
    if (const Json* rows = json::Find(mode, "BoardRows"); rows && rows->is_array())
        json::ForEachElement(*rows, [&](const Json& row) {
            // A row that is no object or has no "TileTypes" list is passed over: rows of 7, none
            // and 9 squares give 9.
            const Json* squares = json::IsObject(row) ? json::Find(row, "TileTypes") : nullptr;
            if (squares && squares->is_array())
                longest = std::max(longest, int(squares->size()));
        });
    // Still 0 when there were no rows or none of them had squares; the longest of the default rows
    // then stands in.
    return longest > 0 ? longest : *std::ranges::max_element(MatchConfigUtil::DefaultRowLengths);
}

/// The mode of the served journeys: the first that lists rows, else one without rows (the standard board).
JsonValue JourneyMode()
{
    const JsonValue events = Property("EventConfiguration");
    std::optional<JsonValue> mode;
    json::ForEachElement(*events, [&](const Json& event) {
        const Json* type = json::Find(event, "EventGameType");
        // The walk goes on after a match, so the test on `mode` is what keeps the first journey
        // from being replaced by a later one.
        if (!mode && type && json::AsInteger(*type) == qint64(EventGameType::Journey) && json::Find(event, "BoardRows"))
            mode = JsonValue(event);
    });
    // An empty object has no "BoardRows", which sends both measures to their standard board
    // values.
    return mode.value_or(JsonValue::Parse("{}"));
}

// Declared ahead because `MeasuredOnBoard` calls it before its definition.
const QHash<QString, QString>& ModeFiles();

/// What `Measure` finds on the board of a template's mode (the journeys' for recorded event games, the standard
/// mode's for live rooms), worked out once for each template.
template <int (*Measure)(const Json&)>
int MeasuredOnBoard(const QString& roomTemplate)
{
    // Each `Measure` gets its own instance of the function, and so its own mutex and table: row
    // counts and row lengths never mix although both are keyed by template.
    static std::mutex mutex;
    static QHash<QString, int> known;
    // Held while the settings are read and measured too, so that a second thread asking for the
    // same template waits and then finds the number.
    std::lock_guard lock(mutex);
    if (const auto found = known.constFind(roomTemplate); found != known.constEnd())
        return *found;
    // Journeys have no fixed file and are looked up among the events. A template that `ModeFiles`
    // does not list, such as a live room's, reads "StandardPvpEvent".
    const JsonValue mode = roomTemplate == EventRecordedRoom
                               ? JourneyMode()
                               : Property(ModeFiles().value(roomTemplate, "StandardPvpEvent"));
    const int measured = Measure(*mode);
    known.insert(roomTemplate, measured);
    return measured;
}

// The settings file of each recorded template's mode. `IsRecordedTemplate` takes the keys as its
// list, so an entry added here also makes that template one that recordings can be asked for.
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
    // Reached by a length without a case above. `LeaderboardIds` would list the empty string as it
    // is, so a new length needs its case here.
    return {};
}

} // namespace

int MaxRounds(const QString& roomTemplate)
{
    return MeasuredOnBoard<RowsOf>(roomTemplate);
}

int LongestRow(const QString& roomTemplate)
{
    return MeasuredOnBoard<LongestRowOf>(roomTemplate);
}

const QString& LettersOf(const QString& language)
{
    static const QHash<QString, QString> letters = [] {
        QHash<QString, QString> table;
        QString all;
        for (const BoardLanguageSettings& settings :
             Resources::Table<QList<BoardLanguageSettings>>("words/languages")) {
            QString own;
            for (const auto& letter : settings.GetLetters())
                own += letter.m_character.toUpper();
            // The key is what follows the first underscore, so a reference like "words_en" is
            // stored under "en".
            table.insert(settings.GetDictionaryReference().section('_', 1), own);
            // `own` takes the letters as the language lists them, while `all` takes each letter
            // once, however many languages share it.
            for (QChar c : own)
                if (!all.contains(c))
                    all += c;
        }
        // The union goes in last under the empty key, where the lookup below finds it for an
        // unknown language. Without this entry that fallback would dereference the end of the
        // table.
        table.insert(QString(), all);
        return table;
    }();
    const auto found = letters.constFind(language);
    return found != letters.constEnd() ? *found : *letters.constFind(QString());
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
    // Cuts off the language: "name;en" becomes "name", and an id without a semicolon is used
    // whole.
    const QString lengthAndName = eventId.section(';', 0, 0);
    const JsonValue events = Property("EventConfiguration");
    std::shared_ptr<EventConfigurationBase> found;
    json::ForEachElement(*events, [&](const Json& event) {
        if (found)
            return;
        // Caught for each event separately, so that one unreadable entry is logged and the search
        // goes on with the next.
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
