#pragma once

#include "game/rules/BoardRow.h"
#include "game/rules/Pot.h"
#include "game/rules/ScoreLineData.h"
#include "game/rules/TileData.h"

#include <QList>
#include <QStringList>

#include <memory>

namespace MatchMain {

/// The state of the match being played: the tiles, both score cards, the pots, the round, the swaps, the clock and
/// whose turn it is. The in-match controller drives it; it keeps the books and decides nothing.
class Model {
public:
    enum class RoundStage { dealing = 0, swapping = 1, submitting = 2 };
    enum class MatchState { prelim = 0, active = 1, complete = 2 };
    enum class ActivePlayer { nobody = 0, me = 1, them = 2 };
    enum class LockState { unlocked = 0, locked = 1, tileTapsOnly = 2 };

    /// The one model, made with its starting values on first use. The match scene's own; elsewhere ask Existing.
    static Model& getInstance();
    /// The model of the match being played, or null when none is: it never makes one.
    static Model* Existing();
    /// The same to read from, or a blank model with the starting values when no match is played.
    static const Model& Current();
    /// Forgets it: the next getInstance makes a fresh one.
    static void destroyInstance();

    /// Both cards, an empty row for each board row, each row with its own copy of the squares.
    // The in-match controller passes the rows of the match configuration's board.
    void CreateScoreLines(const QList<BoardRow>& boardRows);
    /// Empties every row of both cards that holds no played word.
    void ClearScoreLines();
    /// The played words of a card (1: the local player's; any other number: the opponent's), in row order.
    QStringList GetPlayedWords(int playerNum) const;
    /// The first row of the local card without a played word.
    ScoreLineData* GetFirstUnusedScoreLine(int playerNum);

    /// Both pots: the player's continues after the tiles drawn so far, with the hand it was left with in front.
    void GeneratePots(const QStringList& playerSeq, const QStringList& botSeq, int tilesDrawnSoFar,
                      int botTilesDrawnSoFar, const QString& currentLetters);

    QList<TileData*> GetRackTiles();
    QList<TileData*> GetTrayTiles();
    QList<TileData*> GetOffTiles();
    TileData* getTileAtTrayPos(int trayPos);
    /// Moves a tile; one joining the rack goes to its end, one leaving it closes the gap.
    void ChangeTileLoc(TileData& tile, TileData::Location newLocation);
    QString GetCurrentBuildWord();

    bool IsItMyGo() const { return _activePlayer == ActivePlayer::me; }
    void SetMyGo() { _activePlayer = ActivePlayer::me; }
    void SetTheirGo() { _activePlayer = ActivePlayer::them; }

    /// The multipliers, the all-rows bonus, and the clock; the bonus threshold from the local card.
    void Setup(const QList<int>& roundMultiplier, int bonus, float timeRemaining, float timeLimit);
    int GetCurrentRoundMultiplier() const;
    /// Throws for a round outside the list (unless the list is empty).
    int GetRoundMultiplier(int roundNum) const;
    /// The card's words, played or previewed, added up; with the all-rows bonus when asked and reached.
    int GetDisplayScore(int playerNum, bool includeBonus) const;
    bool HasAchievedDicaroBonus(int playerNum) const;
    bool CanAchieveBonus(int playerNum) const;
    /// Every row's score, highest first: equal totals are decided by the first place where two such lists differ.
    QList<int> GetDescendingScores(int playerNum) const;

    QList<TileData>& tiles() { return _tiles; }
    QList<ScoreLineData>& scoreLines1() { return _scoreLines1; }
    QList<ScoreLineData>& scoreLines2() { return _scoreLines2; }
    int roundsPresented2 = 0;
    Pot* playerPot() { return _playerPot.get(); }
    Pot* botPot() { return _botPot.get(); }
    int currentRound = 0;
    RoundStage roundStage = RoundStage::dealing;
    int swapsUsed = 0;
    int SwapsUsedThisRound = 0;
    int SwapsBoughtThisRound = 0;
    int SwapsRewardedVideoThisRound = 0;
    int tilesDrawnThisRound = 0;
    float totalTime = 0;
    float timeLeft = 0;
    MatchState matchState = MatchState::prelim;
    QString playerTileBack = "TileBack_Classic";
    QString opponentTileback = "TileBack_Classic";
    LockState lockState = LockState::locked;
    bool amWaitingForOpponent = false;
    bool hasPvPOpponentArrived = false;
    int dicareeBonus() const { return _dicareeBonus; }
    const QList<int>& RoundMultipliers() const { return _roundMultiplier; }

    /// A card's rows to read: 1 the local player's, any other number the opponent's.
    const QList<ScoreLineData>& Card(int playerNum) const { return playerNum == 1 ? _scoreLines1 : _scoreLines2; }

private:
    int LettersPlaced(int playerNum) const;

    std::unique_ptr<Pot> _playerPot;
    std::unique_ptr<Pot> _botPot;
    QList<TileData> _tiles;
    QList<ScoreLineData> _scoreLines1;
    QList<ScoreLineData> _scoreLines2;
    int _dicaroThreshold = 0;
    ActivePlayer _activePlayer = ActivePlayer::nobody;
    int _dicareeBonus = 100;
    QList<int> _roundMultiplier = {1, 2, 3, 4, 5};
};

} // namespace MatchMain
