#pragma once

#include <QString>

class MvRoom;

/// Diagnostics of a finished room's rankings.
namespace RankingUtil {

/// Logs the player's and the opponent's ranking changes that the room reports.
void LogRankings(const MvRoom& room);
/// The text that LogRankings logs.
QString DescribeRankings(const MvRoom& room);

} // namespace RankingUtil
