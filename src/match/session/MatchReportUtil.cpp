/*
 * Makes the seeds for new reports and turns a room's rounds into a report's round data. The room
 * is the source and is never changed; the report's two lists follow it by index, own rounds in the
 * first and the opponent's in the second. Validation tolerates a report that is behind on the
 * opponent's rounds, and the append of missed rounds then fills that gap.
 */
#include "match/session/MatchReportUtil.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "foundation/core/SerializableDateTime.h"
#include "multiplayer/adapter/MvRoom.h"

#include <cstdlib>
#include <limits>

namespace MatchReportUtil {

namespace {

/// The opponent's rounds, or none in a client-bot room or a room without opponent.
QList<Round<MvRound>> TheirRounds(const MvRoom& room)
{
    // With no opponent rounds to read, the callers' loops over them do nothing, so a client-bot
    // room never changes or contradicts the report's second list.
    if (room.IsClientBotRoom() || !room.HasOpponent())
        return {};
    return room.GetOpponentRounds();
}

RoundData FromRoom(const MvRound& round, bool upperCase)
{
    RoundData data;
    const bool played = !round.PlayedWord.isEmpty();
    if (upperCase) {
        data.Word = played ? round.PlayedWord.toUpper() : QString();
        data.Row = played ? round.Row : -1;
        data.Score = played ? round.Score : 0;
    } else {
        data.Word = round.PlayedWord;
        data.Row = round.Row;
        data.Score = round.Score;
    }
    data.DrawnTileCount = round.DrawnTileCount;
    return data;
}

} // namespace

int GetSimpleSeed()
{
    // The low half of the ticks is read as signed, so it can be negative: low bits 0xFFFFFFFF read
    // as -1 and give seed 1.
    const auto low = qint32(quint32(quint64(Clock::Now().Ticks()) & 0xffffffffu));
    // The smallest integer has no positive counterpart; its neighbour stands in for it.
    if (low == std::numeric_limits<qint32>::min())
        return std::numeric_limits<qint32>::max();
    return std::abs(low);
}

int GetDailySeed(qint64 timestamp)
{
    const DateTime date = DateTime::FromUnixMilliseconds(timestamp);
    Log::Info("timestamp: {0},  {1}.  unixEpoch.DayOfYear: {2}   unixEpoch.Year: {3}", timestamp,
              SerializableDateTime::ToCanonicalText(date), date.DayOfYear(), date.Year());
    // Day 32 of 2024 gives 32 * 2024 = 64768.
    return date.DayOfYear() * date.Year();
}

// Appends without clearing, so a second call on the same report would double its rounds.
void AddH2HPlayedRounds(const MvRoom& currentRoom, MatchReport& match)
{
    const auto ours = currentRoom.GetMyRounds();
    const auto theirs = TheirRounds(currentRoom);
    Log::Info("AddH2HPlayedRounds(). ourRounds.Count: {0}    theirRounds.Count: {1}", ours.size(), theirs.size());
    for (const auto& round : ours)
        match.RoundData1.append(FromRoom(round.RoundPayload, true));
    for (const auto& round : theirs)
        match.RoundData2.append(FromRoom(round.RoundPayload, true));
}

bool ValidateLocalMatchReport(const MvRoom& room, const MatchReport& match)
{
    const auto ours = room.GetMyRounds();
    const auto theirs = TheirRounds(room);
    if (ours.size() != match.RoundData1.size())
        return false;
    const auto differs = [](const MvRound& round, const RoundData& data) {
        return round.PlayedWord != data.Word || round.Score != data.Score;
    };
    for (qsizetype i = 0; i < ours.size(); ++i)
        if (differs(ours[i].RoundPayload, match.RoundData1[i]))
            return false;
    // Stops at the shorter list: with three opponent rounds in the room and two in the report,
    // only the first two are compared. Rows are not compared at all.
    for (qsizetype i = 0; i < theirs.size() && i < match.RoundData2.size(); ++i)
        if (differs(theirs[i].RoundPayload, match.RoundData2[i]))
            return false;
    return true;
}

void AddMissedRounds(const MvRoom& room, MatchReport& matchReport)
{
    const auto theirs = TheirRounds(room);
    // Starting at the report's own count keeps the order and makes a repeated call harmless: with
    // two held and four in the room, indexes 2 and 3 are added.
    for (qsizetype i = matchReport.RoundData2.size(); i < theirs.size(); ++i)
        matchReport.RoundData2.append(FromRoom(theirs[i].RoundPayload, false));
}

} // namespace MatchReportUtil
