/*
 * Compares two rooms for a visible difference and converts server timestamps to local time.
 */
#include "multiplayer/RoomUtils.h"

namespace {

// Compares position by position: users 1, 2 against 2, 1 are different.
bool SameParticipants(const QList<std::shared_ptr<RoomParticipant>>& first,
                      const QList<std::shared_ptr<RoomParticipant>>& second)
{
    if (first.size() != second.size())
        return false;
    for (qsizetype at = 0; at < first.size(); ++at)
        if (!first[at]->Equals(second[at].get()))
            return false;
    return true;
}

} // namespace

namespace RoomUtils {

// LastUpdated, Created and ChatThreadId are not compared, so rooms differing only there are equal.
bool IsDeepEqual(IRoom& room1, IRoom& room2)
{
    if (&room1 == &room2)
        return true;
    if (room1.Id() != room2.Id() || room1.Type() != room2.Type() || room1.Status() != room2.Status() ||
        room1.Visibility() != room2.Visibility() || room1.GameId() != room2.GameId() ||
        room1.GameType() != room2.GameType())
        return false;
    // Compares pointers, not contents. Views sharing a digest's slot return one object and match;
    // separately parsed states differ. The first read may parse, so the cheaper text comparisons
    // come first.
    if (room1.GameState() != room2.GameState())
        return false;
    return SameParticipants(room1.Participants(), room2.Participants()) &&
           SameParticipants(room1.ParticipantHistory(), room2.ParticipantHistory());
}

} // namespace RoomUtils

namespace multiplayer::Utils {

DateTime ToDateTime(qint64 utcTimestamp)
{
    return DateTime::FromUnixMilliseconds(utcTimestamp).ToLocalTime();
}

} // namespace multiplayer::Utils
