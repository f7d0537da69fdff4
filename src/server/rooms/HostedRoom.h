#pragma once

#include "connector/wire/records/multiplayer/EngineCommand.h"
#include "connector/wire/records/multiplayer/MultiplayerRoom.h"
#include "multiplayer/rooms/CommonGameState.h"
#include "multiplayer/rooms/IEngineRoom.h"
#include "multiplayer/rooms/JsonMultiplayerGameState.h"
#include "server/Call.h"

#include <optional>

/// One room that the server keeps, with its game state, members and log. Commands run through the same rules as
/// the clients' predictions. Loaded and saved inside the call's transaction.
class HostedRoom : public IEngineRoom {
public:
    /// How the room came to be; it decides who may join and what is listed.
    enum class Kind { Friend, Random, Recorded, Event };

    static constexpr qint64 RoundTime = 3LL * 24 * 3600 * 1000;
    inline static const QString OpenStatus = "active";

    QString id;
    QString gameType;
    QString roomTemplate;
    Kind kind = Kind::Friend;
    /// Rooms that matchmaking fills together: a random pool, or a leaderboard's occurrence.
    QString pool;
    QString status = OpenStatus;
    /// The current members, in the order they came.
    QList<qint64> participants;
    /// Everyone who ever took part, leavers included.
    QList<qint64> history;
    qint64 created = 0;
    qint64 updated = 0;

    std::shared_ptr<CommonGameMetadata> metadata = std::make_shared<CommonGameMetadata>();
    std::shared_ptr<DictionaryGenericPayload> dictionaryState = std::make_shared<DictionaryGenericPayload>();
    OrderedMap<qint64, std::shared_ptr<CommonParticipantState>> states;
    QList<std::shared_ptr<ICommandInvocation>> log;

    /// A new room in memory, with its id, round state and "maxRounds"; Save stores it.
    static HostedRoom Create(Call& call, Kind kind, const QString& gameType, const QString& roomTemplate,
                             const OrderedMap<QString, QString>& clientParameters);
    /// Null when there is no such room.
    static std::optional<HostedRoom> Load(Call& call, const QString& id);
    /// Writes the room and lets everyone it concerns know, once committed.
    void Save(Call& call);
    /// The room is no longer listed for the user.
    void Forget(Call& call, qint64 userId) const;
    /// The ids of the rooms that concern the user, oldest first.
    static QStringList RoomsOf(Call& call, qint64 userId);
    /// The rooms of a pool, oldest first; only those not finished yet when asked.
    static QStringList RoomsOfPool(Call& call, const QString& pool, bool openOnly = false);

    /// Whether the user may act in the room: a current member (the player alone in a recorded room).
    bool IsMember(qint64 userId) const;
    /// Invited or joined and not declined, resigned or timed out.
    bool IsPlayer(qint64 userId) const;
    bool HasJoined(qint64 userId) const;
    bool HasResigned(qint64 userId) const;
    bool IsFinished() const { return status == "finished"; }
    /// The one who plays a recorded room: its first member, whoever else is listed.
    qint64 Player() const { return history.value(0); }

    /// Runs the player's commands in order. A repeated join, round or resign is left out. Throws Refusal for a
    /// command that a player may not send, an unreadable payload or a move the room does not allow. The player's
    /// finished game, when it is to be recorded, comes back with its quality.
    std::optional<int> Invoke(Call& call, const QList<EngineCommand>& commands, qint64 userId);
    /// What time changes: rounds that ran out, and the end and finish of an event. Whether anything changed.
    bool Tick(qint64 now);
    /// Adds a member without a command (the player of a recorded room, a leaderboard entrant).
    void AddParticipant(qint64 userId);
    void RemoveParticipant(qint64 userId);
    /// Appends an invocation as it stands, such as a recorded player's rounds.
    void AddInvocation(const QString& command, qint64 invoker, qint64 time,
                       std::shared_ptr<IGenericPayload> genericPayload, std::shared_ptr<IPayload> payload);

    /// Refuses the byte payload of a round unless it is a round the game plays: its members with their types and
    /// ranges, and a word (or none, for a skipped round) of 2 to as many letters as the template's longest row, in the
    /// tiles of the board's language.
    static void CheckRound(const QString& roomTemplate, const QString& language, const QByteArray& bytes);
    /// The board language of the room, from its client parameters.
    QString Language() const;

    /// The room as the clients read it: full state, digest, members and cache key.
    std::shared_ptr<MultiplayerRoom> Record(Call& call) const;
    /// The member record of one user.
    static MultiplayerRoomParticipant Participant(Call& call, qint64 userId);

    // IEngineRoom
    const IMultiplayerGameState& GetGameState() const override;
    QString GetRoomStatus() const override { return status; }
    void SetRoomStatus(const QString& value) override { status = value; }
    IMutableGenericPayload& MutableGenericState() override { return *dictionaryState; }
    IMutablePayload& MutableParticipantState(qint64 userId) override;

    ListCommandInvocationStack Log() const { return ListCommandInvocationStack(int(log.size()), log); }

private:
    QByteArray StateJson() const;
    /// Refuses an invitation to a player who has as many waiting as anyone may open, or one from this inviter.
    void CheckInvitationsWaiting(Call& call, qint64 inviter, qint64 invitee) const;
    void AfterRound(qint64 now, int roundBefore);

    int _loadedVersion = 0;
    /// The size of the state as loaded: a room stored before its bound can still be saved as it was.
    qsizetype _loadedSize = 0;
    mutable JsonMultiplayerGameState _view;
};
