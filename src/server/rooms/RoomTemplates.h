#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class EventConfigurationBase;

/// What the server knows of the rooms it makes: the boards of the templates, the leaderboards of each event length
/// and the served leaderboard events.
namespace RoomTemplates {

inline const QString FriendRoom = "pvp_direct_challenge";
inline const QString RandomMatchmaker = "normal_random_game";
inline const QString RecordingMatchmaker = "bucketed_quality_matchmaker";
inline const QString EventRecordingMatchmaker = "event_bucketed_quality_matchmaker";
inline const QString EventRecordedRoom = "event_recorded_game";

/// The number of rounds of a room made from `roomTemplate`: the rows of its board, 5 for a mode without rows. Live
/// rooms play the standard board.
int MaxRounds(const QString& roomTemplate);
/// The letters of the longest row of the template's board: the longest word a round of it can play.
int LongestRow(const QString& roomTemplate);
/// The letters of the tiles of a board language ("en"), upper case; those of every language for one the game does not
/// know.
const QString& LettersOf(const QString& language);
/// Whether recordings of this template can be asked for.
bool IsRecordedTemplate(const QString& roomTemplate);

/// The leaderboard ids, one for every event length of the schedule, in the order of the lengths.
const QStringList& LeaderboardIds();

/// A served leaderboard event by its room id ("length and name;language"), prepared for use; null when none is
/// served under that name.
std::shared_ptr<EventConfigurationBase> LeaderboardEvent(const QString& eventId);

} // namespace RoomTemplates
