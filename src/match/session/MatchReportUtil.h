#pragma once

#include "game/rules/MatchReport.h"

#include <QtGlobal>

class MvRoom;

/// The seeds of new reports, and the reading of a room's rounds into a report.
namespace MatchReportUtil {

/// The absolute value of the low 32 bits of the local clock's ticks.
int GetSimpleSeed();
/// The same for everyone on one UTC day: the day of the year times the year.
int GetDailySeed(qint64 timestamp);
/// Appends both players' rounds of the room: words in upper case, a skipped round as word null, row -1, score 0.
void AddH2HPlayedRounds(const MvRoom& currentRoom, MatchReport& match);
/// Whether the stored report still agrees with the room: the same own rounds, and the opponent's rounds it holds.
bool ValidateLocalMatchReport(const MvRoom& room, const MatchReport& match);
/// Appends the opponent's rounds that the report lacks, as the room has them.
void AddMissedRounds(const MvRoom& room, MatchReport& matchReport);

} // namespace MatchReportUtil
