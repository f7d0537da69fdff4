/*
 * Removes stored event progress from the player's private state and writes the state to disk when
 * something was really removed. WipeOldEventData gathers the ids found in the progress
 * collections, checks each against the definitions in _allEvents and hands the outdated ones to
 * the list form of CleanEventData. The two journey collections are cleared apart from the rest,
 * through CleanNeverEnding. The wipe needs _allEvents to hold a list that was really read, since
 * with an empty one each id that is not ignored looks gone.
 */
#include "events/runtime/EventController.h"
#include "playerstate/userstate/UserStateUtil.h"

namespace {

/// Removes the event's entries from the event-progress collections; from the list of events only the first
/// occurrence unless `everyOccurrence`. Gives whether anything was there.
bool RemoveProgress(MvPrivateUserStateData& data, const QString& id, bool everyOccurrence)
{
    bool removed = everyOccurrence ? data.CompleteEvents.removeAll(id) > 0 : data.CompleteEvents.removeOne(id);
    // The compound assignment evaluates its right side even when `removed` is already true, so no
    // collection is skipped.
    removed |= data.EventCompletionAmounts.remove(id);
    removed |= data.EventRoundCompletion.remove(id);
    removed |= data.EventCompletionTimes.remove(id);
    removed |= data.EventRoundRewarded.remove(id);
    removed |= data.EventRoundsPlayed.remove(id);
    removed |= data.EventOpponents.remove(id);
    removed |= data.EventRoundScores.remove(id);
    return removed;
}

template <class Map>
void Gather(QList<QString>& ids, const Map& map)
{
    for (const QString& key : map.keys())
        if (!ids.contains(key))
            ids.append(key);
}

} // namespace

void EventController::CleanEventData(const QString& id)
{
    const auto data = UserStateUtil::Data();
    if (RemoveProgress(*data, id, true))
        UserStateUtil::WriteDataToDisk(data);
}

void EventController::CleanEventData(const QStringList& ids)
{
    const auto data = UserStateUtil::Data();
    bool removed = false;
    // One removal per listed id is enough for WipeOldEventData: an id stored twice is visited
    // twice there and so stands twice in this list.
    for (const QString& id : ids)
        removed |= RemoveProgress(*data, id, false);
    if (removed)
        UserStateUtil::WriteDataToDisk(data);
}

void EventController::CleanNeverEnding(const QString& id)
{
    const auto data = UserStateUtil::Data();
    // Both removals run before the test; inside the || the second would be skipped once the first
    // had succeeded.
    const bool order = data->JourneyNeverEndingOrder.remove(id);
    const bool completions = data->JourneyCompletions.remove(id);
    if (order || completions)
        UserStateUtil::WriteDataToDisk(data);
}

void EventController::WipeOldEventData(const QStringList& ignoreEvents)
{
    const auto data = UserStateUtil::Data();
    QList<QString>& ids = data->CompleteEvents;
    Gather(ids, data->EventCompletionAmounts);
    Gather(ids, data->EventCompletionTimes);
    Gather(ids, data->EventRoundCompletion);
    Gather(ids, data->EventRoundRewarded);
    Gather(ids, data->EventRoundsPlayed);
    Gather(ids, data->EventOpponents);
    Gather(ids, data->EventRoundScores);
    Gather(ids, data->JourneyNeverEndingOrder);
    Gather(ids, data->JourneyCompletions);

    QStringList wipe;
    for (const QString& id : QList<QString>(ids)) {
        if (ignoreEvents.contains(id))
            continue;
        const EventConfig config = EventUtil::GetEventFromID(id, _allEvents);
        if (!config) {
            wipe.append(id);
            CleanNeverEnding(id);
        } else if (config->IsActive()) {
            if (config->NeverEnding)
                continue;
            // An id of an earlier occurrence of a repeating event ends at another time than the current one.
            const auto end = EventUtil::ParseEventDate(EventUtil::GetEndDateFromEventID(id));
            // An id ending this Monday is wiped when the current occurrence ends next Monday; one
            // without a readable end date is kept.
            if (end && *end != config->GetEndDate(false))
                wipe.append(id);
        } else if (config->NeverEnding) {
            // Several never-ending definitions can share an event id, so an inactive one keeps its
            // progress while another with that id is active.
            const bool sibling = std::any_of(_allEvents.begin(), _allEvents.end(), [&](const EventConfig& other) {
                return other->NeverEnding && other->EventID() == config->EventID() && other->IsActive();
            });
            if (sibling)
                continue;
            CleanNeverEnding(id);
            wipe.append(id);
        } else {
            wipe.append(id);
        }
    }
    if (!wipe.isEmpty())
        CleanEventData(wipe);
}
