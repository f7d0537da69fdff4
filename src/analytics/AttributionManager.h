#pragma once

#include "engine/core/Json.h"
#include "engine/scene/Singleton.h"
#include "platform/AttributionService.h"

#include <QList>
#include <QString>

/// One milestone that the attribution service knows, with its event token for each store.
struct AttributionEvent {
    QString Name;
    bool SocialAttributionEvent = false;
    QString EventCode_iOS;
    QString EventCode_GooglePlay;
    QString EventCode_Amazon;
    QString EventCode_Web;
    /// Posted once per player; the migration of the old markers reads it.
    bool UniqueEvent = false;

    /// The service's event, by the token of the store this game is sold in.
    AttributionServiceEvent GetEvent() const { return {EventCode_GooglePlay, std::nullopt, {}, {}, {}}; }

    void Members(JsonMembers& member)
    {
        member("Name", Name);
        member("SocialAttributionEvent", SocialAttributionEvent);
        member("EventCode_iOS", EventCode_iOS);
        member("EventCode_GooglePlay", EventCode_GooglePlay);
        member("EventCode_Amazon", EventCode_Amazon);
        member("EventCode_Web", EventCode_Web);
        member("UniqueEvent", UniqueEvent);
    }
};

/// The attribution settings the game ships with: the app's tokens and the milestones.
struct AttributionSettings {
    QString m_appTokenIOS;
    QString m_appTokenAndroid;
    bool m_enableSocialAttribution = false;
    QList<AttributionEvent> m_events;

    void Members(JsonMembers& member)
    {
        member("m_appTokenIOS", m_appTokenIOS);
        member("m_appTokenAndroid", m_appTokenAndroid);
        member("m_enableSocialAttribution", m_enableSocialAttribution);
        member("m_events", m_events);
    }
};

/// Reports a new player's milestones to the attribution service, each mirrored to analytics as "f_" and its name
/// without spaces. A once-per-player milestone is marked in the private user state, so it is not sent again after a
/// restart or on another device. It also counts the time spent in the app and posts the two first-day milestones.
class AttributionManager : public Singleton<AttributionManager> {
    Q_OBJECT

public:
    static inline const QString MarkerPrefix = "Attribution_";

    AttributionManager();

    /// Once per player; an empty name only warns.
    static void PostUniqueEvent(const QString& name);
    static void PostUniqueEvent(const AttributionEvent* attributionEvent);
    /// Every time it is called.
    static void PostEventToAttributionAndSocial(const QString& name);
    /// The first milestone of that exact name, or null.
    static const AttributionEvent* EventForName(const QString& name);
    /// Tracks the service's event and mirrors it to analytics.
    static void Track(const AttributionEvent& attributionEvent, const AttributionServiceEvent& serviceEvent);

    /// Fetches the tracker link without its query, and logs whether that worked.
    void TriggerTrackerURL(const QString& url);

    const QList<AttributionEvent>& AllEvents() const { return _settings.m_events; }
    void SetSettings(AttributionSettings settings) { _settings = std::move(settings); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

private:
    /// Moves the markers of the device's old preferences into the user state, once.
    void MigrateOldMarkers();

    AttributionSettings _settings;
    const int _fortyMinutesInSeconds = 2400;
    const int _fifteenMinutesInSeconds = 900;
};
