/*
 * Holds the one match model behind a file-local pointer and does its bookkeeping on two score
 * cards, a tile list and two pots. CreateScoreLines builds the cards, and Setup then reads the
 * local one for the bonus threshold, so they run in that order. Word, score and bonus queries are
 * worked out afresh from the cards on each call. Tile queries return pointers into the model's own
 * lists, so such pointers last only until those lists are rebuilt or the model is destroyed.
 */
#include "game/rules/MatchModel.h"

#include "engine/core/Faults.h"
#include "engine/core/Format.h"

namespace MatchMain {

namespace {
std::unique_ptr<Model> instance;
}

Model& Model::getInstance()
{
    if (!instance)
        instance = std::make_unique<Model>();
    return *instance;
}

// Callers must check for null, since the pointer is empty before the first getInstance and after
// destroyInstance.
Model* Model::Existing()
{
    return instance.get();
}

const Model& Model::Current()
{
    // Built once and shared by later calls, so readers get the starting values, such as a bonus of
    // 100, without bringing a match into being.
    static const Model blank;
    return instance ? *instance : blank;
}

void Model::destroyInstance()
{
    instance.reset();
}

// Clearing first drops played words too, so a second call starts both cards over.
void Model::CreateScoreLines(const QList<BoardRow>& boardRows)
{
    _scoreLines1.clear();
    _scoreLines2.clear();
    for (const BoardRow& row : boardRows) {
        ScoreLineData line(row.Length());
        line.setBonuses(row.TileTypes);
        _scoreLines1.append(line);
        _scoreLines2.append(line);
    }
}

void Model::ClearScoreLines()
{
    // Previewed rows are emptied along with empty ones; their squares, length and hint stay, as
    // Clear leaves those alone.
    for (QList<ScoreLineData>* card : {&_scoreLines1, &_scoreLines2})
        for (ScoreLineData& line : *card)
            if (line.lineState() != ScoreLineData::LineState::used)
                line.Clear();
}

QStringList Model::GetPlayedWords(int playerNum) const
{
    QStringList words;
    for (const ScoreLineData& line : Card(playerNum))
        if (line.lineState() == ScoreLineData::LineState::used)
            words.append(line.word());
    return words;
}

// A row with only a preview still counts as unused. Gives null once every row is played.
ScoreLineData* Model::GetFirstUnusedScoreLine(int playerNum)
{
    Q_UNUSED(playerNum); // the local card is the only one asked about
    for (ScoreLineData& line : _scoreLines1)
        if (line.lineState() != ScoreLineData::LineState::used)
            return &line;
    return nullptr;
}

void Model::GeneratePots(const QStringList& playerSeq, const QStringList& botSeq, int tilesDrawnSoFar,
                         int botTilesDrawnSoFar, const QString& currentLetters)
{
    // The remainder wraps the count round the sequence: with 7 letters and 16 drawn, 16 % 7 = 2,
    // so dealing goes on from the third letter. The empty check also keeps the modulo from
    // dividing by zero.
    auto remainder = [](const QStringList& sequence, int drawn) {
        return sequence.isEmpty() ? sequence : sequence.mid(drawn % sequence.size());
    };
    QStringList playerLetters = remainder(playerSeq, tilesDrawnSoFar);
    // Runs backwards because each letter goes to the front: for "CAT" it prepends T, A, C, and the
    // pot deals C first.
    for (qsizetype i = currentLetters.size() - 1; i >= 0; --i)
        playerLetters.prepend(currentLetters[i]);
    _playerPot = std::make_unique<Pot>(playerSeq, playerLetters);
    _botPot = std::make_unique<Pot>(botSeq, remainder(botSeq, botTilesDrawnSoFar));
}

QList<TileData*> Model::GetRackTiles()
{
    QList<TileData*> rack;
    for (TileData& tile : _tiles)
        if (tile.location() == TileData::Location::rack)
            rack.append(&tile);
    // Equal places keep list order, which is address order.
    std::sort(rack.begin(), rack.end(),
              [](TileData* a, TileData* b) { return std::pair(a->rackPos(), a) < std::pair(b->rackPos(), b); });
    return rack;
}

QList<TileData*> Model::GetTrayTiles()
{
    QList<TileData*> tray;
    for (TileData& tile : _tiles)
        if (tile.location() == TileData::Location::tray)
            tray.append(&tile);
    return tray;
}

QList<TileData*> Model::GetOffTiles()
{
    QList<TileData*> off;
    for (TileData& tile : _tiles)
        if (tile.location() == TileData::Location::off)
            off.append(&tile);
    return off;
}

// Walks the whole list, so if two tiles share a place the later one wins; null when the place is
// free.
TileData* Model::getTileAtTrayPos(int trayPos)
{
    TileData* found = nullptr;
    for (TileData& tile : _tiles)
        if (tile.location() == TileData::Location::tray && tile.trayPos() == trayPos)
            found = &tile;
    return found;
}

// A move from rack to rack changes no place, since neither branch applies.
void Model::ChangeTileLoc(TileData& tile, TileData::Location newLocation)
{
    const bool wasOnRack = tile.location() == TileData::Location::rack;
    tile.setLocation(newLocation);
    if (newLocation == TileData::Location::rack && !wasOnRack) {
        // The tile already counts as on the rack here, so the size less one is its place: joining
        // three tiles gives 4 - 1 = 3.
        tile.setRackPos(int(GetRackTiles().size()) - 1);
    } else if (wasOnRack && newLocation != TileData::Location::rack) {
        // The tile keeps its old place to compare with: when place 1 of 0 to 3 leaves, the tiles
        // at 2 and 3 move to 1 and 2.
        for (TileData* other : GetRackTiles())
            if (other->rackPos() > tile.rackPos())
                other->setRackPos(other->rackPos() - 1);
    }
}

QString Model::GetCurrentBuildWord()
{
    QString word;
    for (const TileData* tile : GetRackTiles())
        word += tile->letter();
    return word;
}

void Model::Setup(const QList<int>& roundMultiplier, int bonus, float timeRemaining, float timeLimit)
{
    _roundMultiplier = roundMultiplier;
    _dicareeBonus = bonus;
    // One threshold serves both cards, as both are built from the same rows: rows of 5 and 6
    // squares need 11 letters. Without rows it would be 0, which any card reaches.
    _dicaroThreshold = 0;
    for (const ScoreLineData& line : _scoreLines1)
        _dicaroThreshold += line.maxLetterCount();
    totalTime = timeLimit;
    timeLeft = timeRemaining;
}

int Model::GetCurrentRoundMultiplier() const
{
    // Rounds count from 1, so round 0, before play begins, and rounds past the list get a
    // multiplier of 1 instead of an exception.
    if (currentRound < 1 || currentRound > _roundMultiplier.size())
        return 1;
    return _roundMultiplier[currentRound - 1];
}

int Model::GetRoundMultiplier(int roundNum) const
{
    if (_roundMultiplier.isEmpty())
        return 1;
    if (roundNum < 1 || roundNum > _roundMultiplier.size())
        throw Exception(Format("Round {0} has no multiplier: there are {1}", roundNum, _roundMultiplier.size()));
    return _roundMultiplier[roundNum - 1];
}

int Model::LettersPlaced(int playerNum) const
{
    int letters = 0;
    for (const ScoreLineData& line : Card(playerNum))
        if (line.HasWord())
            letters += int(line.word().size());
    return letters;
}

int Model::GetDisplayScore(int playerNum, bool includeBonus) const
{
    int total = 0;
    for (const ScoreLineData& line : Card(playerNum))
        if (line.HasWord())
            total += line.score();
    // Previewed letters count towards the threshold, so a preview that fills the last row already
    // brings the bonus into the displayed total.
    if (includeBonus && HasAchievedDicaroBonus(playerNum))
        total += _dicareeBonus;
    return total;
}

bool Model::HasAchievedDicaroBonus(int playerNum) const
{
    return LettersPlaced(playerNum) >= _dicaroThreshold;
}

// One played row shorter than its squares rules the bonus out. Otherwise the full played rows must
// number at least currentRound: in round 3, two give false and three give true.
bool Model::CanAchieveBonus(int playerNum) const
{
    int used = 0;
    for (const ScoreLineData& line : Card(playerNum)) {
        if (line.lineState() != ScoreLineData::LineState::used)
            continue;
        if (line.word().size() < line.maxLetterCount())
            return false;
        ++used;
    }
    return used >= currentRound;
}

QList<int> Model::GetDescendingScores(int playerNum) const
{
    QList<int> scores;
    // Rows without a word add 0, so both cards give lists of equal length that can be compared
    // place by place: 12, no word and 30 become 30, 12, 0.
    for (const ScoreLineData& line : Card(playerNum))
        scores.append(line.HasWord() ? line.score() : 0);
    std::sort(scores.begin(), scores.end(), std::greater<>());
    return scores;
}

} // namespace MatchMain
