/*
 * Builds one diagnostic text from a room's ranking updates, the player's block first and then the
 * opponent's if there is one, and writes it to the info log.
 */
#include "match/screens/overlays/RankingUtil.h"

#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "engine/core/Enums.h"
#include "engine/core/Log.h"
#include "multiplayer/adapter/MvRoom.h"

namespace RankingUtil {

namespace {

// Gives one line per update, each closed by a newline, so an empty list gives an empty string. A
// rating that goes from 1200 to 1215 ends its line with "BEFORE: 1200   . AFTER: 1215".
QString Lines(const QList<RankingUpdate>& rankings)
{
    QString lines;
    for (const RankingUpdate& ranking : rankings)
        lines += ranking.rankingNamespace + " " + ranking.templateName + " " + QString::number(ranking.applicationId) +
                 " BEFORE: " + QString::number(ranking.ratingBefore) +
                 "   . AFTER: " + QString::number(ranking.ratingAfter) + "\n";
    return lines;
}

} // namespace

QString DescribeRankings(const MvRoom& room)
{
    const QList<RankingUpdate> mine = room.GetMyUpdatedRankings();
    QString name;
    qint64 userId = 0;
    // If any link of this chain is missing, the name stays empty and the id 0, and the text is
    // still built, with "NEW RANKING for (0): ".
    if (Corvane* backend = Corvane::Existing())
        if (auto* user = backend->Get<UserMethods>())
            if (const auto player = user->CorePlayerData().Get()) {
                name = player->_username;
                userId = player->_userId;
            }
    QString text = "Match Status: " + ToText(room.GetStatus()) + ". rankings count: " + QString::number(mine.size()) +
                   ". NEW RANKING for " + name + "(" + QString::number(userId) + "): " + Lines(mine);
    if (room.HasOpponent()) {
        const auto opponent = room.GetOpponent();
        if (opponent) {
            const QList<RankingUpdate> theirs = room.GetOpponentUpdatedRankings();
            // Starts on a line of its own only if the player had updates, because the newline
            // before it comes from Lines.
            text += "Match Status: " + ToText(room.GetStatus()) +
                    ". rankings count: " + QString::number(theirs.size()) + ". NEW RANKING for " + opponent->Username +
                    "(" + QString::number(opponent->UserId()) + "): " + Lines(theirs);
        }
    }
    return text;
}

void LogRankings(const MvRoom& room)
{
    Log::Info(DescribeRankings(room));
}

} // namespace RankingUtil
