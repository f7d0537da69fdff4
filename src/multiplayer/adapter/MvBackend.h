/*
 * Declares how the game starts and finds matches, by fixing the player, round and room types of
 * the general round-based backend. The constants name the room and matchmaker templates that the
 * methods pass to the base. Callbacks may be omitted, and one static pointer gives the rest of the
 * game access to the current object.
 */
#pragma once

#include "game/dictionary/RecordedGameTemplates.h"

#include "connector/wire/records/user/User.h"
#include "game/modes/records/EventTypes.h"
#include "multiplayer/RoundBasedBackend.h"
#include "multiplayer/adapter/MvRoom.h"

/// The game's round-based matches: friend games, random opponents and recordings of each instant mode, with the
/// client parameters every new room carries.
class MvBackend : public RoundBasedBackend<MvPlayer, MvRound, MvRoom> {
public:
    using Base = RoundBasedBackend<MvPlayer, MvRound, MvRoom>;

    static inline const MatchmakerTemplateName NormalRandomGame{"normal_random_game"};
    static inline const RoomTemplateName PvPDirectChallenge{"pvp_direct_challenge"};
    // This name and the four after it are taken from RecordedGameTemplates, so the spelling is
    // kept in one place.
    static inline const RoomTemplateName RecordedGameClassic{RecordedGameTemplates::RecordedGameClassic};
    static inline const RoomTemplateName RecordedGameTriplePlay{RecordedGameTemplates::RecordedGameTriplePlay};
    static inline const RoomTemplateName RecordedGameBonusBonanza{RecordedGameTemplates::RecordedGameBonusBonanza};
    static inline const RoomTemplateName RecordedGameSuperHighFives{RecordedGameTemplates::RecordedGameSuperHighFives};
    static inline const RoomTemplateName RecordedGameFoursomeShort{RecordedGameTemplates::RecordedGameFoursomeShort};
    // Sent only with random matchmaking, as a parameter; friend games carry no ranking template.
    static inline const QString PvpRankingTemplateName = "classic_pvp";
    static inline const RoomTemplateName EventRecordedGame{"event_recorded_game"};
    // Goes together with EventRecordedGame: that one names the room, this one the matchmaker that
    // searches for it.
    static inline const MatchmakerTemplateName EventBucketedMatchmaker{"event_bucketed_quality_matchmaker"};

    // The refresh interval goes straight to the base class. Making an object also replaces the
    // instance that getInstance returns.
    MvBackend(MultiplayerMethods& multiplayerMethods, ClientPushHandler& clientPushHandler,
              std::optional<float> autoRefreshInSec = std::nullopt);
    ~MvBackend() override;

    /// Null until the application has made one.
    static MvBackend* getInstance() { return _instance; }

    void CreateNewFriendGame(const QString& language, const QString& minVersion,
                             const std::shared_ptr<IParticipant>& invitee, qint32 seed, qint64 challengerUserId,
                             const QString& challengeType, Callback callback = {});
    void CreateNewFriendGame(const QString& language, const QString& minVersion, const User& invitee, qint32 seed,
                             qint64 challengerUserId, const QString& challengeType, Callback callback = {});
    // The ranking offset is sent as a parameter in decimal text, beside the classic_pvp ranking
    // template.
    void StartSimpleTwoPlayerMatchmaking(const QString& language, const QString& minVersion, qint32 seed,
                                         qint64 challengerUserId, qint32 rankingOffset, Callback callback = {});
    // Takes the template of the mode to search; the shorter overload uses the classic one.
    void FindRecordedGame(const RoomTemplateName& roomTemplate, const QString& language, qint32 desiredQuality,
                          Callback callback = {});
    void FindRecordedGame(const QString& language, qint32 desiredQuality, Callback callback = {});
    void FindEventRecordedGame(const QString& language, qint32 desiredQuality, MVEventType eventType,
                               Callback callback = {});
    /// The current rooms that still wait for an opponent, client-bot rooms aside.
    QList<std::shared_ptr<MvRoom>> GetAllCurrentUnmatchedRooms() const;

private:
    // Static, as it reads the player from Services and nothing from this object.
    static MvPlayer MyPlayer();
    static RecordingQualityPayload Quality(qint32 desiredQuality);

    // Does not own the object: the constructor sets it, and the destructor clears it only if it
    // still points to that object.
    static inline MvBackend* _instance = nullptr;
};
