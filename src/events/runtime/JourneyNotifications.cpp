/*
 * Chooses one upcoming journey and schedules a local notification for the moment it starts.
 * ScheduleNewJourneyNotification filters _allEvents against the active journeys and server time,
 * cancels the earlier journey notices, and then prefers a holiday journey over a generic one. The
 * two announcement methods differ in their texts and notification type and meet in Schedule, which
 * turns the start date into a delay. The event lists must be filled beforehand, as nothing here
 * refreshes them.
 */
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Enums.h"
#include "engine/core/Texts.h"
#include "events/runtime/EventController.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/notifications/LocalNotificationController.h"

namespace {

QList<std::shared_ptr<JourneysEventConfiguration>> Journeys(const QList<EventConfig>& events)
{
    QList<std::shared_ptr<JourneysEventConfiguration>> journeys;
    // Both the declared game type and the actual class must match; a definition that says Journey
    // but is of another class is dropped.
    for (const EventConfig& config : events)
        if (config->EventGameType == EventGameType::Journey)
            if (auto journey = std::dynamic_pointer_cast<JourneysEventConfiguration>(config))
                journeys.append(journey);
    return journeys;
}

void Schedule(const QString& title, const QString& body, const JourneysEventConfiguration& config,
              LocalNotificationType type)
{
    LocalNotificationController* notifications = LocalNotificationController::Instance();
    // A journey without a start date has no moment to announce, and the dereference below relies
    // on this test.
    if (!notifications || !config.StartDate())
        return;
    notifications->ScheduleNotification(title, body, *config.StartDate() - ServerTimeUtil::GetServerTime(),
                                        LocalNotificationChannel::Events,
                                        NotificationUtil::NotificationPriority().value(type), true, type);
}

} // namespace

void EventController::ScheduleNewJourneyNotification()
{
    if (!UserStateUtil::Data()->CompletedGameTutorial)
        return;
    const auto active = Journeys(_activeEvents);
    const DateTime now = ServerTimeUtil::GetServerTime();
    QList<std::shared_ptr<JourneysEventConfiguration>> candidates;
    bool holidayAdded = false;
    for (const auto& journey : Journeys(_allEvents)) {
        if (journey->IsActive())
            continue;
        // A journey whose theme is already being played is not announced as new.
        if (std::any_of(active.begin(), active.end(), [&](const auto& on) { return on->Theme == journey->Theme; }))
            continue;
        const auto start = journey->StartDate();
        if (!start || *start <= now)
            continue;
        // A journey without a themed set is always a candidate at this point, while one with a set
        // counts only when its holiday event is active.
        if (journey->ThemedSetID.isEmpty()) {
            candidates.append(journey);
        } else if (journey->HolidayEventActive()) {
            candidates.append(journey);
            holidayAdded = true;
        }
    }
    // Returning before the cancellation leaves notices that were scheduled earlier in place when
    // there is nothing to replace them.
    if (candidates.isEmpty())
        return;
    if (LocalNotificationController* notifications = LocalNotificationController::Instance()) {
        // Both types are cancelled whichever is scheduled next, so that a switch from a generic to
        // a holiday journey does not leave two announcements.
        notifications->CancelNotificationsOfType(LocalNotificationType::JourneyStartingThemed);
        notifications->CancelNotificationsOfType(LocalNotificationType::JourneyStartingGeneric);
    }
    if (holidayAdded) {
        for (const auto& journey : candidates) {
            if (journey->ThemedSetID.isEmpty() || !journey->HolidayEventActive())
                continue;
            // The holiday text needs the set's name, so a set that cannot be found falls back to
            // the generic text. Either way the return ends the search after one journey.
            if (const auto set = Economy::RewardUtil::GetThemedSet(journey->ThemedSetID))
                ScheduleJourneyHolidayNotification(*set, *journey);
            else
                ScheduleJourneyGenericNotification(*journey);
            return;
        }
    }
    // Candidates keep the order of _allEvents, so this is the first in that list, not necessarily
    // the earliest to start.
    ScheduleJourneyGenericNotification(*candidates.first());
}

void EventController::ScheduleJourneyHolidayNotification(const Economy::ThemedUnlockableSet& set,
                                                         const JourneysEventConfiguration& config)
{
    const auto shared = Economy::RewardUtil::GetThemedSet(set.ID());
    // A set that the lookup does not find counts as not started and gets the texts for a new
    // event.
    const bool started = shared && Economy::RewardUtil::IsThemedSetStarted(shared, *UserStateUtil::Data());
    const QString name = set.TranslatedNameFull();
    const QString title = started ? Translate("journey_new_themed_event_in_progress_title", name)
                                  : Texts::Get("journey_new_themed_event_title");
    const QString body =
        Translate(started ? "journey_new_themed_event_in_progress_body" : "journey_new_themed_event_body", name);
    Schedule(title, body, config, LocalNotificationType::JourneyStartingThemed);
}

void EventController::ScheduleJourneyGenericNotification(const JourneysEventConfiguration& config)
{
    // The theme's enum name in lower case completes the text key, so each announced theme needs a
    // text under that key.
    const QString theme = Texts::Get("journey_theme_" + EnumName(config.Theme).toLower());
    Schedule(Texts::Get("journey_new_generic_event_title"), Translate("journey_new_generic_event_body", theme), config,
             LocalNotificationType::JourneyStartingGeneric);
}
