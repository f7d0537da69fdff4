#pragma once

#include "connector/wire/records/multiplayer/MultiplayerRoomParticipant.h"
#include "foundation/core/SerializableDateTime.h"
#include "game/modes/rewards/EventReward.h"
#include "game/rules/MatchReport.h"

#include <QList>

#include <functional>
#include <memory>
#include <optional>

class MvPrivateUserStateData;

/// A round-based room as the opponent's profile needs it. TODO(MvRoom): the room itself, once it exists.
struct OpponentRoom {
    QString Id;
    bool IsClientBotRoom = false;
    std::optional<MultiplayerRoomParticipant> Opponent;
};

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
/// Services; without one, classic games are available, the device is online and resignations are kept as they are.
class PlayerStateShell {
public:
    virtual ~PlayerStateShell() = default;

    /// TODO(Global.Model): HasClassicGames.
    virtual bool HasClassicGames() const { return true; }
    /// TODO(ConnectionManager): HasConnection.
    virtual bool HasConnection() const { return true; }
    /// Drops expired resignations and those beyond the allowed count, oldest first.
    /// TODO(ResignCooldownUtils): RemoveExpiredAndExcessResignations with the global model's cooldown settings.
    virtual QList<SerializableDateTime> RemoveExpiredAndExcessResignations(const QList<SerializableDateTime>& dates)
    {
        return dates;
    }
    /// TODO(Global.Model): currentMatchConfiguration, the match report and the event configuration.
    virtual std::optional<CurrentMatchView> CurrentMatch() const { return std::nullopt; }
    /// TODO(MvBackend): the round-based room of that id.
    virtual std::optional<OpponentRoom> FindRoom(const QString&) const { return std::nullopt; }
    /// Introduces the new tiles and grants what the old ones were worth.
    /// TODO(PopupManager): ShowTilesMigrationIntroPopup; until then the rewards are granted at once.
    virtual void ShowTilesMigrationIntroPopup(const QList<Global::EventReward>& rewards,
                                              const std::shared_ptr<MvPrivateUserStateData>& data);
};

/// The provided one, or the default one.
PlayerStateShell& PlayerShell();
