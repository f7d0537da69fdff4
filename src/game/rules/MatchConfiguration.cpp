/*
 * Builds the settings of one match from a match report and an event configuration. The initialiser
 * list copies the plain values, and the constructor body then resolves what depends on the kind of
 * event: tile text, score target and opponent. Last, it seeds the shared generator and draws the
 * board and then the letters through MatchConfigUtil. SetLetterSequence reads the tile order type
 * and text from the members, so both must be settled before it runs.
 */
#include "game/rules/MatchConfiguration.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/modes/EventPlayerState.h"
#include "game/modes/EventRuntime.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "game/modes/records/SoloEventConfiguration.h"
#include "game/rules/MatchConfigUtil.h"

namespace {

/// The opponent of a journey round of the given kind.
OpponentType JourneyOpponent(GamePlayType kind, OpponentType opponentType)
{
    switch (kind) {
    case GamePlayType::Instant: {
        // An instant round is played against a human only if there is a current room and it has an
        // opponent; with no room it falls to the bot. The other room flags are only logged.
        const auto room = EventsRuntime().CurrentRoom();
        if (room)
            Log::Info("MatchConfiguration() journey room: {0} IsClientBotRoom: {1} IsRecordedGame: {2}", room->Id,
                      room->IsClientBotRoom, room->IsRecordedGame);
        return room && room->HasOpponent ? OpponentType::Human : OpponentType::Bot;
    }
    case GamePlayType::Bot:
        return OpponentType::Bot;
    case GamePlayType::Classic:
        return OpponentType::Human;
    default:
        return opponentType;
    }
}

} // namespace

MatchConfiguration::MatchConfiguration(const MatchReport& matchData, const EventConfigurationBase& eventConfig,
                                       InterstitialGameType interstitialType, const QString& dailyChallengeWord,
                                       ::OpponentType opponentType)
    : _dicaroBonus(eventConfig.DicaroBonusScore),
      _roundMultipliers(eventConfig.RoundMultipliers.value_or(QList<int>())),
      _AIDifficulty(matchData.AIDifficulty),
      _dictionaryCode(matchData.DictionaryCode),
      _tileOrderType(eventConfig.TileOrderSettings ? eventConfig.TileOrderSettings->OrderType
                                                   : TileOrderTypes::RandomSame),
      _opponentType(opponentType),
      _eventGameType(eventConfig.EventGameType),
      _swapType(eventConfig.SwapType),
      _timeLimitType(eventConfig.TimeLimitType),
      _timeLimit(eventConfig.TimeInSeconds),
      _amountOfSwaps(eventConfig.AmountOfSwaps),
      _eventName(eventConfig.EventName),
      _swapCost(eventConfig.SwapCost.value_or(QList<int>()))
{
    // A daily challenge takes its word even when the configuration has a tile order of its own.
    // The order type still comes from that configuration; without one it is RandomSame, which
    // deals random bags and ignores this text.
    _tileOrder = _eventGameType == EventGameType::DailyChallenge ? dailyChallengeWord
                 : eventConfig.TileOrderSettings                 ? eventConfig.TileOrderSettings->SpecificTileOrder
                                                                 : QString();

    const auto* leaderboard = dynamic_cast<const LeaderboardEventConfiguration*>(&eventConfig);
    // The declared event type and the actual class must both fit; if either differs, the type is
    // None.
    _leaderBoardTypes = _eventGameType == EventGameType::Leaderboard && leaderboard ? leaderboard->LeaderboardType
                                                                                    : LeaderBoardTypes::None;

    if (const auto* solo = dynamic_cast<const SoloEventConfiguration*>(&eventConfig);
        solo && _eventGameType == EventGameType::Solo) {
        const auto rounds = solo->SoloConfigurations.value_or(QList<Global::SoloConfig>());
        // The round is a zero-based index: with three rounds, 0 to 2 set a target, while 3 or a
        // negative number leaves the member's initial value. A missing list counts as empty.
        const int round = solo->GetCurrentRoundNumber();
        if (round >= 0 && round < rounds.size())
            _eventScoreTarget = rounds[round].ScoreTarget;
    }
    if (const auto* journey = dynamic_cast<const JourneysEventConfiguration*>(&eventConfig);
        journey && _eventGameType == EventGameType::Journey) {
        const auto rounds = journey->RoundConfigurations.value_or(QList<Global::JourneysConfig>());
        const int round = journey->GetCurrentRoundNumber();
        if (round >= 0 && round < rounds.size()) {
            // Only a ScoreTarget round sets a target. Its opponent stays the one passed in,
            // because JourneyOpponent returns that for the kinds it does not name.
            if (rounds[round].GamePlayType == GamePlayType::ScoreTarget)
                _eventScoreTarget = rounds[round].ScoreTarget;
            _opponentType = JourneyOpponent(rounds[round].GamePlayType, _opponentType);
        }
    }

    m_eventLength = eventConfig.EventLength;
    _interstitialType = interstitialType;
    // Must follow the journey block, which may have replaced the opponent; this flag and the
    // statistics condition below depend on the final one.
    _isMultiPlayerMatch = _opponentType != ::OpponentType::None;
    _isOfflineMatch =
        matchData.MatchType == MatchType::standAloneOffline || matchData.MatchType == MatchType::eventOffline;
    // An event match meets the condition by itself, even offline or without an opponent. Any other
    // match must be online and have one, so an offline game against a bot does not count.
    _statUpdateConditions = (!_isOfflineMatch && _opponentType != ::OpponentType::None) || matchData.IsMatchTypeEvent();

    // Both devices must make exactly these draws, in this order, after this seeding.
    Log::Info("MatchConfiguration() masterSeed: {0}", matchData.MasterSeed);
    // Seeding comes directly before the draws so that nothing drawn earlier can affect them; a
    // draw added between these calls would change the letters for the same seed.
    Random::Shared().Seed(matchData.MasterSeed);
    SetBoardRows(eventConfig);
    SetLetterSequence();
}

void MatchConfiguration::SetBoardRows(const EventConfigurationBase& eventConfig)
{
    // A configuration without rows becomes an empty list, for which the default lengths are used.
    // A word-bonus row off a generated board throws from here, and the constructor does not catch
    // it.
    _boardRows = MatchConfigUtil::ChooseBoardRows({
        .boardRows = eventConfig.BoardRows.value_or(QList<BoardRow>()),
        .autoSetBonusTiles = eventConfig.AutoSetBonusTiles,
        .amountOfDL = eventConfig.AmountOfDL,
        .amountOfTL = eventConfig.AmountOfTL,
        .doubleWordRow = eventConfig.DoubleWordRow,
        .tripleWordRow = eventConfig.TripleWordRow,
    });
}

void MatchConfiguration::SetLetterSequence()
{
    // The tutorial state matters only for SetLetters, where an unfinished tutorial adds a random
    // bag, and so further draws, after those of the board.
    const auto sequences =
        MatchConfigUtil::ChooseLetterSequences(_tileOrderType, _tileOrder, EventPlayer().CompletedGameTutorial());
    _letterSequence = sequences.player;
    _botLetterSequence = sequences.bot;
}
