#include "connector/wire/ServerError.h"
#include "connector/wire/records/happenings/HappeningsResponses.h"
#include "connector/wire/records/statistics/GetStatisticsRequestEntry.h"
#include "connector/wire/records/statistics/GetStatisticsResponse.h"
#include "connector/wire/records/statistics/GetUpdatedStatisticRequest.h"
#include "connector/wire/records/statistics/UpdateStatisticEntry.h"
#include "connector/wire/records/statistics/UpdateStatisticsResponse.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "server/CrossPromoCampaigns.h"
#include "server/GameServer.h"
#include "server/Handlers.h"
#include "server/Statistics.h"
#include "server/Users.h"

namespace {

constexpr int MostEntries = 50;
constexpr int MostNames = 100;
/// Windows of one period a read may go back.
constexpr int MostWindowsBack = 52;
/// The game's statistics pages read a few dozen values at once.
constexpr qsizetype MostLookUps = 2000;

/// The owner a statistic request names: a user, the caller when none is named.
qint64 Owner(Call& call, const QString& type, const QString& id)
{
    if (id.isEmpty())
        return call.userId;
    bool number = false;
    const qint64 userId = id.toLongLong(&number);
    if ((!type.isEmpty() && type != "user") || !number)
        throw Refusal(ServerError::ENTITY_NOT_FOUND, "Statistics are kept for users only");
    return userId;
}

void CheckNames(const QList<QString>& names, const QList<QString>& rivalryNames)
{
    if (names.size() + rivalryNames.size() > MostNames)
        throw Refusal(ServerError::INTERNAL_ERROR, "Too many statistics at once");
}

JsonValue GetStatistics(Call& call)
{
    const auto entries = call.Member<QList<GetStatisticsRequestEntry>>("entries");
    if (entries.size() > MostEntries)
        throw Refusal(ServerError::INTERNAL_ERROR, "Too many statistic reads at once");
    // Every name of every window read is a look-up: the reads of one request are bounded all together.
    qsizetype lookUps = 0;
    for (const GetStatisticsRequestEntry& request : entries) {
        const bool allTime = request.aggregation.isEmpty() || request.aggregation == "all_time";
        const int back = allTime ? 0 : std::clamp(request.aggregationOffset, 0, MostWindowsBack);
        lookUps += (request.statisticNames.size() + request.rivalryStatisticNames.size()) * (back + 1);
    }
    if (lookUps > MostLookUps)
        throw Refusal(ServerError::INVALID_REQUEST, "Too many statistics at once");
    GetStatisticsResponse response;
    for (const GetStatisticsRequestEntry& request : entries) {
        CheckNames(request.statisticNames, request.rivalryStatisticNames);
        const qint64 owner = Owner(call, request.ownerType, request.ownerId);
        GetStatisticsResponseEntry entry;
        entry.request = std::make_shared<GetStatisticsRequestEntry>(request);
        // The offset says how many earlier windows come with the current one; the newest comes first.
        const bool allTime = request.aggregation.isEmpty() || request.aggregation == "all_time";
        const int back = allTime ? 0 : std::clamp(request.aggregationOffset, 0, MostWindowsBack);
        for (int window = 0; window <= back; ++window)
            entry.result.append(Statistics::Window(call, owner, request.rivalId, request.aggregation, window,
                                                   request.statisticNames, request.rivalryStatisticNames));
        response.entries.append(entry);
    }
    return Answer(response);
}

JsonValue UpdateStatistics(Call& call)
{
    const auto updates = call.Member<QList<UpdateStatisticEntry>>("statisticUpdates");
    const auto reads = call.Member<QList<GetUpdatedStatisticRequest>>("getUpdatedStatisticRequests");
    if (updates.size() > MostNames || reads.size() > MostEntries)
        throw Refusal(ServerError::INTERNAL_ERROR, "Too many statistics at once");
    qsizetype lookUps = 0;
    for (const GetUpdatedStatisticRequest& request : reads)
        lookUps += 2 * (request.statisticNames.size() + request.rivalryStatisticNames.size());
    if (lookUps > MostLookUps)
        throw Refusal(ServerError::INVALID_REQUEST, "Too many statistics at once");

    auto window = [&](const GetUpdatedStatisticRequest& request) {
        CheckNames(request.statisticNames, request.rivalryStatisticNames);
        return Statistics::Window(call, Owner(call, request.ownerType, request.ownerId), request.rivalId,
                                  request.aggregation, 0, request.statisticNames, request.rivalryStatisticNames);
    };
    UpdateStatisticsResponse response;
    for (const GetUpdatedStatisticRequest& request : reads) {
        GetUpdatedStatisticResponse entry;
        entry.before = std::make_shared<GetStatisticsAggregation>(window(request));
        response.getUpdatedStatisticResponses.append(entry);
    }
    for (const UpdateStatisticEntry& update : updates) {
        // A player changes their own statistics only, whatever owner the update names.
        if (Owner(call, update.ownerType, update.ownerId) != call.userId)
            throw Refusal(ServerError::WRONG_USER, "Only one's own statistics can be changed");
        if (update.name.isEmpty() || update.name.size() > 100 || update.rivalId.size() > 40)
            throw Refusal(ServerError::INTERNAL_ERROR, "Malformed statistic update");
        if (update.metadata.size() > Statistics::MostMetadata)
            throw Refusal(ServerError::INVALID_REQUEST, "A statistic's metadata holds a few entries");
        for (const KeyValue& pair : update.metadata)
            if (pair.key.size() > Statistics::LongestMetadataKey ||
                pair.value.size() > Statistics::LongestMetadataValue)
                throw Refusal(ServerError::INVALID_REQUEST, "A statistic's metadata is short");
        if (update.value < -Statistics::Largest || update.value > Statistics::Largest)
            throw Refusal(ServerError::INVALID_REQUEST, "No statistic of the game comes near that value");
        Statistics::Update(call, call.userId, update.rivalId, update.name, update.value, update.metadata);
    }
    for (qsizetype at = 0; at < reads.size(); ++at)
        response.getUpdatedStatisticResponses[at].after = std::make_shared<GetStatisticsAggregation>(window(reads[at]));
    return Answer(response);
}

/// A happening that comes back at a fixed interval, from content/server/Happenings.json.
struct Schedule {
    QString name;
    QString baseType;
    QString type;
    qint32 priority = 0;
    qint64 firstStartUtcEpochMs = 0;
    qint64 repeatMs = 0;
    qint64 durationMs = 0;
    qint64 announceMs = 0;
    QString customJson;
    void Members(JsonMembers& member)
    {
        member("name", name);
        member("baseType", baseType);
        member("type", type);
        member("priority", priority);
        member("firstStartUtcEpochMs", firstStartUtcEpochMs);
        member("repeatMs", repeatMs);
        member("durationMs", durationMs);
        member("announceMs", announceMs);
        member("customJson", customJson);
    }
};

JsonValue ListHappenings(Call& call)
{
    static const auto schedules = Resources::Table<QList<Schedule>>("server/Happenings");
    // Within ten thousand years of 1970 either way, so that no sum of times below can overflow.
    constexpr qint64 Farthest = 10000LL * 366 * 86400;
    const qint64 from = call.Whole("searchStartEpochSecondsClientTimeZone", -Farthest, Farthest) * 1000;
    const qint64 length = std::clamp<qint64>(call.Whole("searchDurationSeconds", std::numeric_limits<qint64>::min(),
                                                        std::numeric_limits<qint64>::max()),
                                             0, 366LL * 86400) *
                          1000;
    HappeningsResponses response;
    for (qsizetype index = 0; index < schedules.size(); ++index) {
        const Schedule& schedule = schedules[index];
        if (schedule.repeatMs <= 0)
            continue;
        // Every occurrence that overlaps the window asked for, at most a year's worth.
        qint64 occurrence =
            std::max<qint64>(0, (from - schedule.firstStartUtcEpochMs - schedule.durationMs) / schedule.repeatMs);
        for (int count = 0; count < 60; ++count, ++occurrence) {
            const qint64 start = schedule.firstStartUtcEpochMs + occurrence * schedule.repeatMs;
            if (start > from + length)
                break;
            if (start + schedule.durationMs < from)
                continue;
            ScheduledHappeningInstance instance;
            instance.ApplicationId = call.server.Settings().applicationId;
            instance.Priority = schedule.priority;
            instance.HappeningId = index + 1;
            instance.Id = Format("{0}-{1}", index + 1, occurrence);
            instance.Name = schedule.name;
            instance.BaseType = schedule.baseType;
            instance.Type = schedule.type;
            instance.Published = true;
            instance.StartTimeUtcEpochMs = start;
            instance.CurrentTimeUtcEpochMs = call.now;
            instance.MsUntilAnnounce = start - schedule.announceMs - call.now;
            instance.MsUntilRegistrationOpen = start - schedule.announceMs - call.now;
            instance.MsUntilRegistrationClosed = start + schedule.durationMs - call.now;
            instance.MsUntilStart = start - call.now;
            instance.MsDuration = schedule.durationMs;
            instance.MsUntilRewardClaimStart = start + schedule.durationMs - call.now;
            instance.MsRewardClaimDuration = 0;
            instance.CustomJson = schedule.customJson;
            response.Instances.append(instance);
        }
    }
    response.Instances.append(CrossPromoCampaigns::List(call.server, call.now, from, length));
    return Answer(response);
}

} // namespace

void AddStatisticHandlers(GameServer& server)
{
    server.Route("statistic/getStatistics", GetStatistics);
    server.Route("statistic/updateStatistics", UpdateStatistics);
    server.Route("happenings/list", ListHappenings);
}
