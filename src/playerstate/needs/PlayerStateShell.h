#pragma once

#include "foundation/core/SerializableDateTime.h"
#include "game/modes/rewards/EventReward.h"
#include "game/rules/MatchReport.h"

#include <QList>

#include <functional>
#include <memory>
#include <optional>

class MvPrivateUserStateData;
class MvRoom;

/// The match being played or shown, from the global model.
struct CurrentMatchView {
    bool Offline = false;
    MatchReport Report;
    bool IsJourney = false;
    /// A journey's rounds completed so far.
    int JourneyRound = 0;
    /// Whether the journey's round of that number is played against a bot.
    std::function<bool(int)> RoundIsBot;
    /// The journey's bot picture for the round of that number.
    std::function<int(int)> OpponentAvatarIndex;
};

/// What the player state needs of the application shell and the match session. The game provides it through
/// Services; without one, classic games follow the stored settings, the device is online unless the connectivity says
/// otherwise, and resignations are kept as they are.
class PlayerStateShell {
public:
    virtual ~PlayerStateShell() = default;

    /// The stored settings' "ClassicGamesAvailability"; available without settings. The shell answers from its
    /// model.
    virtual bool HasClassicGames() const;
    /// Whether the shell has applied the server settings that decide which games are played; until it has,
    /// HasClassicGames answers the built-in defaults. True without a shell.
    virtual bool SettingsApplied() const { return true; }
    /// The provided connectivity's answer; online without one.
    virtual bool HasConnection() const;
    /// Drops expired resignations and those beyond the allowed count, oldest first.
    /// The match session gives the pruning with the global model's cooldown settings.
    virtual QList<SerializableDateTime> RemoveExpiredAndExcessResignations(const QList<SerializableDateTime>& dates)
    {
        return dates;
    }
    /// The match being played: the shell answers from its model; none without a shell.
    virtual std::optional<CurrentMatchView> CurrentMatch() const { return std::nullopt; }
    /// The player's round-based room of that id, or null; the shell asks its backend.
    virtual std::shared_ptr<MvRoom> FindRoom(const QString&) const { return nullptr; }
    /// Introduces the new tiles in a popup, which grants what the old ones were worth.
    virtual void ShowTilesMigrationIntroPopup(const QList<Global::EventReward>& rewards,
                                              const std::shared_ptr<MvPrivateUserStateData>& data);
};

/// The provided one, or the default one.
PlayerStateShell& PlayerShell();
