#pragma once

#include "game/modes/records/DailyChallengeEventConfiguration.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "game/modes/records/ShowdownEventConfiguration.h"
#include "game/modes/records/SoloEventConfiguration.h"
#include "game/modes/records/StandardEventConfiguration.h"

#include <memory>

/// The built-in record of one game mode, with one slot per kind; the game type says which slot is in use.
class MorvaleEvent {
public:
    ::EventGameType GameType() const { return _gameType; }
    /// The slot of the game type; the base slot for a kind without one.
    ::EventConfig EventConfig() const;
    /// Puts the record in the slot of its kind (emptying the slot when the record is of another class) and takes
    /// its kind as the game type. For a kind without a slot only the game type changes.
    void SetEventConfig(const ::EventConfig& value);

    /// A built-in mode from its content table, prepared for use. The table holds the record as the client property
    /// of the same name does, so the server can replace it whole.
    static MorvaleEvent FromTable(const QString& name);

    void Members(JsonMembers& member);

private:
    ::EventGameType _gameType = ::EventGameType::Standard;
    std::shared_ptr<EventConfigurationBase> _eventConfigBase;
    std::shared_ptr<StandardEventConfiguration> _eventConfigStandard;
    std::shared_ptr<LeaderboardEventConfiguration> _eventConfigLeaderboard;
    std::shared_ptr<ShowdownEventConfiguration> _eventConfigShowdown;
    std::shared_ptr<SoloEventConfiguration> _eventConfigSolo;
    std::shared_ptr<JourneysEventConfiguration> _eventConfigJourneys;
    std::shared_ptr<DailyChallengeEventConfiguration> _eventConfigDailyChallenge;
};
