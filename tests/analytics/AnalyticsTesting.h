/*
 * Supplies the recorders and the fixture on which the analytics tests run. An AnalyticsFixture
 * registers recorders for the analytics and attribution services; Login then starts the player
 * state server, and ServicesUp runs the load-time hooks, in that order in the tests that use both.
 * A test then triggers events and reads them back in two places: as plain strings in the
 * recorders, and as the server's copy, which ServerEvents assembles from batches already posted
 * and events still waiting on the device.
 */
#pragma once

#include "analytics/AnalyticsInterface.h"
#include "analytics/AttributionManager.h"
#include "analytics/MagicTracker.h"
#include "backend/EventMethods.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Stage.h"
#include "platform/AnalyticsService.h"
#include "platform/AttributionService.h"
#include "platform/CrashReporter.h"
#include "platform/DynamicLinkService.h"
#include "platform/PushMessagingService.h"
#include "platform/ServicesApp.h"
#include "platform/wrappers/ServicesAppWrapper.h"
#include "playerstate/PlayerStateTesting.h"

/// The analytics service's side: each event as its name and its parameters, name=value, numbers marked.
class RecordingAnalytics : public AnalyticsService {
public:
    struct Sent {
        QString name;
        QStringList parameters;
    };
    QList<Sent> events;

    void LogEvent(const QString& name, const QList<AnalyticsParameter>& parameters) override
    {
        // Text stays bare, a qint64 gets an L and a double a D, so a test also sees which type was
        // sent: Amount as the integer 5 reads "Amount=5L", as text "Amount=5".
        QStringList described;
        for (const AnalyticsParameter& parameter : parameters) {
            if (const auto* text = std::get_if<QString>(&parameter.value))
                described.append(parameter.name + "=" + *text);
            else if (const auto* integer = std::get_if<qint64>(&parameter.value))
                described.append(parameter.name + "=" + QString::number(*integer) + "L");
            else
                described.append(parameter.name + "=" + ToText(std::get<double>(parameter.value)) + "D");
        }
        events.append({name, described});
    }
    void SetUserId(const QString&) override {}
    void SetUserProperty(const QString&, const QString&) override {}
    void SetCurrentScreen(const QString&, const QString&) override {}
    void SetAnalyticsCollectionEnabled(bool) override {}

    QStringList Names() const
    {
        QStringList names;
        for (const Sent& each : events)
            names.append(each.name);
        return names;
    }
    // Searches from the end, so a repeated event gives its latest sending. The pointer leads into
    // events and can dangle once another event is logged, so read it before triggering more.
    const Sent* Last(const QString& name) const
    {
        for (qsizetype i = events.size() - 1; i >= 0; --i)
            if (events[i].name == name)
                return &events[i];
        return nullptr;
    }
};

class RecordingAttribution : public AttributionService {
public:
    QStringList tracked;
    QList<AttributionServiceEvent> events;
    void Start(const AttributionConfig& config) override { tracked.append("start " + config.appToken); }
    void AddSessionCallbackParameter(const QString&, const QString&) override {}
    void TrackEvent(const AttributionServiceEvent& event) override
    {
        // The token joins the same list as the entry made by Start, so tracked keeps the order of
        // both, while events holds the full records alone.
        tracked.append(event.eventToken);
        events.append(event);
    }
};

/// One event as the server's copy has it.
struct ServerEvent {
    QString name;
    OrderedMap<QString, QString> tracks;
};

/// A logged-in player on a stand-in server, the analytics and attribution services recorded, and the outside
/// services' check answering `check`.
struct AnalyticsFixture {
    explicit AnalyticsFixture(DependencyStatus check = DependencyStatus::Available)
    {
        Services::Provide<ServicesApp>(std::make_shared<DesktopServicesApp>(check));
        // Default member initializers run before this body, so both recorders already exist when
        // they are registered.
        Services::Provide<AnalyticsService>(analytics);
        Services::Provide<CrashReporter>(std::make_shared<FileCrashReporter>());
        Services::Provide<AttributionService>(attribution);
        Services::Provide<PushMessagingService>(std::make_shared<LocalPushMessagingService>());
        Services::Provide<DynamicLinkService>(std::make_shared<DesktopDynamicLinkService>(QStringList()));
        state.server.On("game/common/registerCustomEventBatch", QByteArray(R"({"status":"OK"})"));
    }

    void Login()
    {
        // Merging takes some frames after the start. Tests that edit the player's record do so
        // after this wait, when the merged states are in place.
        state.Start();
        Require(RunUntil([&] { return state.Merged(); }), "The user states never merged");
    }
    /// Runs the load-time hooks and waits for the services' check.
    void ServicesUp()
    {
        ServiceWrappers::RunLoadTimeHooks();
        RunFrames(2);
    }

    /// What the server has received or will receive with the next batch, in order.
    QList<ServerEvent> ServerEvents() const
    {
        QList<ServerEvent> found;
        const auto add = [&](const QString& name, const QList<KeyValue>& tracks) {
            ServerEvent event{name, {}};
            for (const KeyValue& track : tracks)
                event.tracks.insert(track.key, track.value);
            found.append(event);
        };
        // Posted batches are read before the pending list because they left the device earlier;
        // this keeps the result in the order of logging.
        for (const Posted& posted : state.server.PostsTo("game/common/registerCustomEventBatch"))
            for (const BatchedEventData& each :
                 JsonAs<QList<BatchedEventData>>(*json::Find(*posted.payload, "batchedEvents")))
                add(each.Name(), each.Tracks());
        // Without an existing Corvane there is no pending list to read, and the posted events
        // alone are returned.
        if (Corvane* corvane = Corvane::Existing())
            if (const auto pending =
                    corvane->Persistence()->Get<QList<BatchedEventData>>(EventMethods::BatchedEventsListKey))
                for (const BatchedEventData& each : *pending)
                    add(each.Name(), each.Tracks());
        return found;
    }
    std::optional<ServerEvent> LastOnServer(const QString& name) const
    {
        // The list is local, so a copy of the event is returned rather than a pointer as in
        // RecordingAnalytics::Last.
        const QList<ServerEvent> all = ServerEvents();
        for (qsizetype i = all.size() - 1; i >= 0; --i)
            if (all[i].name == name)
                return all[i];
        return std::nullopt;
    }

    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RecordingAttribution> attribution = std::make_shared<RecordingAttribution>();
    PlayerStateServer state;
};
