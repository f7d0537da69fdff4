/*
 * Sends milestones to the attribution service and mirrors them to analytics. Names are resolved
 * against the loaded settings by EventForName, and Track does the sending for both the once-only
 * and the repeatable path. The once-only path keeps its markers in the private user state, where
 * MigrateOldMarkers also puts those from the old preferences. OnUpdate feeds the same path from
 * the play time that SaveDataManager holds, and OnPause saves that time.
 */
#include "analytics/AttributionManager.h"

#include "analytics/AnalyticsSources.h"
#include "backend/CommonMethods.h"
#include "backend/Corvane.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Services.h"
#include "platform/Http.h"
#include "platform/wrappers/AnalyticsServiceWrapper.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"

namespace {

// Without a registered service the event is dropped silently; it is not queued for later.
void TrackWithService(const AttributionServiceEvent& event)
{
    if (AttributionService* service = Services::Find<AttributionService>())
        service->TrackEvent(event);
}

} // namespace

AttributionManager::AttributionManager()
{
    _settings = Resources::Table<AttributionSettings>("analytics/AttributionSettings");
}

// The pointer refers to an element of the settings list, so it must not be kept across a call to
// SetSettings, which replaces that list.
const AttributionEvent* AttributionManager::EventForName(const QString& name)
{
    const AttributionManager* self = Instance();
    if (!self)
        return nullptr;
    for (const AttributionEvent& each : self->_settings.m_events)
        if (each.Name == name)
            return &each;
    return nullptr;
}

// The analytics mirror is sent whether or not an attribution service is registered.
void AttributionManager::Track(const AttributionEvent& attributionEvent, const AttributionServiceEvent& serviceEvent)
{
    TrackWithService(serviceEvent);
    // remove() changes the string in place, so it works on a copy of the name: "Played 15 mins day
    // 0" is logged as "f_Played15minsday0".
    ServiceWrappers::AnalyticsServiceWrapper::LogEvent("f_" + QString(attributionEvent.Name).remove(' '));
}

void AttributionManager::PostUniqueEvent(const QString& name)
{
    if (name.isEmpty()) {
        Log::Warning("[AttributionManager] An attribution event without a name: no attribution is sent");
        return;
    }
    const AttributionEvent* found = EventForName(name);
    if (!found) {
        Log::Warning("[AttributionManager] No attribution event {0}: no attribution is sent", name);
        return;
    }
    PostUniqueEvent(found);
}

// The marker decides, not the UniqueEvent flag: any event passed here is sent only while its
// marker is absent from the user state.
void AttributionManager::PostUniqueEvent(const AttributionEvent* attributionEvent)
{
    if (!attributionEvent) {
        Log::Warning("[AttributionManager] No attribution event: no attribution is sent");
        return;
    }
    const QString marker = MarkerPrefix + attributionEvent->Name;
    const auto data = AnalyticsSources::QuietData();
    if (data->AttributionEvents.contains(marker))
        return;
    Log::Info("[AttributionManager] Posting once: {0}", attributionEvent->Name);
    Track(*attributionEvent, attributionEvent->GetEvent());
    // The marker is written to the server as well as to disk, which is what lets another device
    // see that the milestone was sent.
    data->AttributionEvents.append(marker);
    UserStateUtil::WriteToDiskAndServer(data);
}

// Neither reads nor sets a marker, so it does not affect a later once-only post. An unknown name
// is ignored without a warning.
void AttributionManager::PostEventToAttributionAndSocial(const QString& name)
{
    const AttributionEvent* found = EventForName(name);
    if (!found)
        return;
    Log::Info("[AttributionManager] Posting: {0}", name);
    Track(*found, found->GetEvent());
}

// The migration waits for the first settings update and then unsubscribes, so later updates do not
// start it again. The backend is looked up afresh inside the handler instead of keeping the
// pointer from creation.
void AttributionManager::OnCreate()
{
    Corvane* backend = Corvane::Existing();
    if (CommonMethods* common = backend ? backend->Get<CommonMethods>() : nullptr)
        common->SettingsData().OnUpdated.Subscribe(this, [this] {
            if (Corvane* corvane = Corvane::Existing())
                if (CommonMethods* methods = corvane->Get<CommonMethods>())
                    methods->SettingsData().OnUpdated.Unsubscribe(this);
            MigrateOldMarkers();
        });
}

// Only events flagged UniqueEvent with a nonzero old preference are carried over. The flag
// AttributionMigrated is set even when nothing was found, so the preferences are not searched
// again.
void AttributionManager::MigrateOldMarkers()
{
    const auto data = AnalyticsSources::QuietData();
    if (data->AttributionMigrated)
        return;
    for (const AttributionEvent& each : _settings.m_events) {
        const QString marker = MarkerPrefix + each.Name;
        if (!each.UniqueEvent || Preferences::GetInt(marker) == 0)
            continue;
        data->AttributionEvents.append(marker);
        Preferences::DeleteKey(marker);
    }
    data->AttributionMigrated = true;
    UserStateUtil::WriteDataToDisk(data);
}

// The client id is added only if the backend exists and the id is not empty; the service starts
// either way.
void AttributionManager::OnStart()
{
    AttributionService* service = Services::Find<AttributionService>();
    if (!service)
        return;
    service->Start({_settings.m_appTokenAndroid, AttributionConfig::Environment::Production, true, 5});
    const Corvane* backend = Corvane::Existing();
    if (CorvaneApi::Utils* utils = backend ? backend->Utils() : nullptr) {
        const QString clientId = utils->GetClientGeneratedId().Value;
        if (!clientId.isEmpty())
            service->AddSessionCallbackParameter("client_generated_id", clientId);
    }
}

void AttributionManager::OnUpdate()
{
    SaveDataManager& saved = *SaveDataManager::Instance();
    const float before = saved.TimeSpentInApp();
    if (before >= _fortyMinutesInSeconds)
        return;
    saved.UpdateTimeSpentInApp(float(Clock::DeltaTime()));
    const float after = saved.TimeSpentInApp();
    if (after >= _fortyMinutesInSeconds && ServerTimeUtil::IsDayZero())
        PostUniqueEvent(QString("40 mins on day 0"));
    if (before < _fifteenMinutesInSeconds && after >= _fifteenMinutesInSeconds && ServerTimeUtil::IsDayZero())
        PostUniqueEvent(QString("Played 15 mins day 0"));
}

// The frame updates only change the running total; it is saved here when the app is paused.
void AttributionManager::OnPause(bool paused)
{
    if (paused)
        SaveDataManager::Instance()->SaveTimeSpentInApp();
}

// Everything from the first question mark on is cut before the request; a link without one is
// fetched whole. Statuses from 400 up are logged as errors, just like a failed request.
void AttributionManager::TriggerTrackerURL(const QString& url)
{
    const QString kept = url.section('?', 0, 0);
    Log::Info("[AttributionManager] Trying the tracker link {0}", url);
    Log::Info("[AttributionManager] Fetching {0}", kept);
    Http* http = Services::Find<Http>();
    if (!http)
        return;
    http->Get(QUrl(kept), {}, 30'000).Then(this, [](const HttpAnswer& answer) {
        if (answer.failed || answer.status >= 400)
            Log::Info("Tracker Click Error " + (answer.failed ? answer.errorMessage : QString::number(answer.status)));
        else
            Log::Info("Tracker Clicked");
    });
}
