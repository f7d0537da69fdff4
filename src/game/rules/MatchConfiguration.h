#pragma once

#include "game/modes/records/EventTypes.h"
#include "game/rules/BoardRow.h"
#include "game/rules/DictionaryCode.h"
#include "game/rules/MatchReport.h"
#include "game/rules/TileOrder.h"

#include <QList>
#include <QStringList>

class EventConfigurationBase;

/// The rules of one match, rebuilt from its report and its game mode whenever the match scene starts. It seeds the
/// shared generator with the report's master seed and draws the board and both letter sequences from it, so two
/// devices with the same report seed and mode see the same board and the same letters.
class MatchConfiguration {
public:
    MatchConfiguration(const MatchReport& matchData, const EventConfigurationBase& eventConfig,
                       InterstitialGameType interstitialType, const QString& dailyChallengeWord,
                       ::OpponentType opponentType);

    /// Chooses the board from the mode. Draws from the shared generator unless the mode lists its rows.
    void SetBoardRows(const EventConfigurationBase& eventConfig);
    /// Draws the player's and the opponent's letters.
    void SetLetterSequence();

    int DicaroBonus() const { return _dicaroBonus; }
    const QStringList& LetterSequence() const { return _letterSequence; }
    const QStringList& BotLetterSequence() const { return _botLetterSequence; }
    InterstitialGameType InterstitialType() const { return _interstitialType; }
    const QList<BoardRow>& BoardRows() const { return _boardRows; }
    const QList<int>& RoundMultipliers() const { return _roundMultipliers; }
    float AIDifficulty() const { return _AIDifficulty; }
    ::DictionaryCode DictionaryCode() const { return _dictionaryCode; }
    /// Whether the match counts in the player's statistics.
    bool StatUpdateConditions() const { return _statUpdateConditions; }
    TileOrderTypes TileOrderType() const { return _tileOrderType; }
    /// The mode's letter text, or the day's letters in the daily challenge.
    const QString& TileOrder() const { return _tileOrder; }
    ::OpponentType OpponentType() const { return _opponentType; }
    void SetOpponentType(::OpponentType opponentType) { _opponentType = opponentType; }
    EventGameType GameType() const { return _eventGameType; }
    SwapTypes SwapType() const { return _swapType; }
    TimeLimitTypes TimeLimitType() const { return _timeLimitType; }
    float TimeLimit() const { return _timeLimit; }
    int AmountOfSwaps() const { return _amountOfSwaps; }
    const QString& EventName() const { return _eventName; }
    ::EventLength EventLength() const { return m_eventLength; }
    LeaderBoardTypes LeaderBoardType() const { return _leaderBoardTypes; }
    void SetLeaderBoardType(LeaderBoardTypes type) { _leaderBoardTypes = type; }
    const QList<int>& SwapCost() const { return _swapCost; }
    /// The score to reach in the current solo or journey round, else 0.
    int EventScoreTarget() const { return _eventScoreTarget; }
    void SetEventScoreTarget(int target) { _eventScoreTarget = target; }
    bool IsOfflineMatch() const { return _isOfflineMatch; }
    bool IsMultiPlayerMatch() const { return _isMultiPlayerMatch; }

private:
    int _dicaroBonus = 0;
    QStringList _letterSequence;
    QStringList _botLetterSequence;
    InterstitialGameType _interstitialType = InterstitialGameType::None;
    QList<BoardRow> _boardRows;
    QList<int> _roundMultipliers;
    float _AIDifficulty = 0;
    ::DictionaryCode _dictionaryCode = ::DictionaryCode::en;
    bool _statUpdateConditions = false;
    TileOrderTypes _tileOrderType = TileOrderTypes::RandomSame;
    QString _tileOrder;
    ::OpponentType _opponentType = ::OpponentType::None;
    EventGameType _eventGameType = EventGameType::Standard;
    SwapTypes _swapType = SwapTypes::Round;
    TimeLimitTypes _timeLimitType = TimeLimitTypes::None;
    float _timeLimit = 0;
    int _amountOfSwaps = 0;
    QString _eventName;
    ::EventLength m_eventLength = ::EventLength::Daily;
    LeaderBoardTypes _leaderBoardTypes = LeaderBoardTypes::None;
    QList<int> _swapCost;
    int _eventScoreTarget = 0;
    bool _isOfflineMatch = false;
    bool _isMultiPlayerMatch = false;
};
