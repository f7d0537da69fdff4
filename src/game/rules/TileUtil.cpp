#include "game/rules/TileUtil.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/dictionary/DictionaryManager.h"

#include <QHash>

#include <cmath>

namespace TileUtil {

namespace {

/// The shuffle below always puts the first position last and arranges the others freely in front of it. Some order
/// moves every tile exactly when the first and last positions differ and no position is wanted in more places
/// than it may go (a count of the movable positions and of the places that hold them).
bool CanBeShuffled(const QList<int>& positions)
{
    const qsizetype n = positions.size();
    if (n < 2 || positions.first() == positions.last())
        return false;
    QHash<int, qsizetype> demand;
    for (qsizetype i = 1; i < n; ++i)
        ++demand[positions[i]];
    for (qsizetype i = 0; i + 1 < n; ++i)
        ++demand[positions[i]];
    return std::all_of(demand.begin(), demand.end(), [&](qsizetype count) { return count <= n - 1; });
}

} // namespace

int GetPointsValueWithBonuses(const QString& currentWord, const QList<TileType>& bonuses, int multiplier)
{
    const DictionaryManager& dictionary = DictionaryManager::getInstance();
    int sum = 0;
    int doublings = 0;
    int triplings = 0;
    for (qsizetype i = 0; i < currentWord.size(); ++i) {
        int value = dictionary.GetLetterValue(currentWord[i], multiplier);
        const TileType square = i < bonuses.size() ? bonuses[i] : TileType::NB;
        if (square == TileType::DL)
            value *= 2;
        else if (square == TileType::TL)
            value *= 3;
        else if (square == TileType::DW)
            ++doublings;
        else if (square == TileType::TW)
            ++triplings;
        sum += value;
    }
    return sum * int(std::lround(std::pow(2, doublings))) * int(std::lround(std::pow(3, triplings)));
}

bool ReCalculateScoreLines(const QString& currentWord, QList<ScoreLineData>& currentScoreLines, int multiplier,
                           int currentRound, bool isDailyChallenge, const QStringList& usedWords)
{
    const bool isWord = DictionaryManager::getInstance().ContainsWord(currentWord);
    bool anyPreview = false;
    for (ScoreLineData& line : currentScoreLines) {
        if (line.lineState() == ScoreLineData::LineState::used)
            continue;
        const bool fits = isDailyChallenge
                              ? !usedWords.contains(currentWord) && currentWord.size() == line.maxLetterCount()
                              : currentWord.size() <= line.maxLetterCount();
        if (fits && currentWord.size() >= 2 && isWord) {
            line.SetNewWord(currentWord, GetPointsValueWithBonuses(currentWord, line.bonuses(), multiplier),
                            currentRound);
            line.setLineState(ScoreLineData::LineState::preview);
            anyPreview = true;
        } else {
            line.Clear();
        }
    }
    // The in-match controller takes the result as whether its rack word is valid.
    return anyPreview;
}

void ShuffleTiles(const QList<TileData*>& tiles)
{
    if (tiles.isEmpty())
        return;
    QList<int> existing;
    for (const TileData* tile : tiles)
        existing.append(tile->trayPos());
    if (!CanBeShuffled(existing)) {
        Log::Warning("TileUtil: {0} tray tiles allow no shuffle that moves every one", existing.size());
        return;
    }
    QList<int> shuffled;
    do {
        shuffled.clear();
        for (int position : existing)
            shuffled.insert(Random::Shared().Range(0, int(shuffled.size())), position);
    } while (!HasEverythingBeenShuffled(existing, shuffled));
    for (qsizetype i = 0; i < tiles.size(); ++i)
        tiles[i]->setTrayPos(shuffled[i]);
}

bool HasEverythingBeenShuffled(const QList<int>& existingPositions, const QList<int>& newPositions)
{
    for (qsizetype i = 0; i < existingPositions.size(); ++i)
        if (existingPositions[i] == newPositions[i])
            return false;
    return true;
}

} // namespace TileUtil
