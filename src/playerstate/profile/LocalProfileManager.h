#pragma once

#include "engine/scene/Singleton.h"
#include "multiplayer/MultiplayerEventRoom.h"
#include "multiplayer/RoomParticipant.h"
#include "playerstate/profile/DisplayUser.h"

#include <QList>

#include <memory>

struct CorePlayerData;
class MvRoom;
struct User;
struct UserVersusInfo;

/// Builds the profiles that screens show from every shape in which a player reaches the game, and holds the pretend
/// players: named bots of offline games, bots that pass for people, and the anonymous opponent.
class LocalProfileManager : public Singleton<LocalProfileManager> {
    Q_OBJECT
public:
    static LocalProfileManager* getInstance() { return Instance(); }

    int BotPlayersCount() const { return int(_botPlayers.size()); }
    /// The shared profile at index modulo the count.
    std::shared_ptr<DisplayUser> GetDisplayUserForRevealedBot(int index) const;
    std::shared_ptr<DisplayUser> GetDisplayUserForRevealedBot() const;
    std::shared_ptr<DisplayUser> GetDisplayUserForAnonymous() const;
    /// The same id gives the same profile on every device.
    std::shared_ptr<DisplayUser> GetDisplayUserForConcealedBot(const QString& consistentId) const;
    std::shared_ptr<DisplayUser> GetDisplayUserForConcealedBotFromName(const QString& botName) const;

    /// The local account's profile; none without a backend.
    static std::shared_ptr<DisplayUser> GetLocalDisplayUser();
    static std::shared_ptr<DisplayUser> GetDisplayUserFromCorePlayerData(const CorePlayerData& data);
    static std::shared_ptr<DisplayUser> GetDisplayUserFromBriSolUser(const User& user);
    static std::shared_ptr<DisplayUser> GetDisplayUserFromRoomParticipant(const RoomParticipant& roomParticipant);
    template <class TPlayerState>
    static std::shared_ptr<DisplayUser>
    GetDisplayUserFromEventRoomParticipant(const MultiplayerEventParticipant<TPlayerState>& roomParticipant)
    {
        return roomParticipant.RoomParticipant ? GetDisplayUserFromRoomParticipant(*roomParticipant.RoomParticipant)
                                               : std::make_shared<DisplayUser>();
    }
    /// A head-to-head key "name#tag".
    static std::shared_ptr<DisplayUser> GetDisplayUserFromUserVersusInfo(const QString& userName,
                                                                         const UserVersusInfo& nextUser);
    std::shared_ptr<DisplayUser> GetDisplayUserFromOpponentInRoom(const MvRoom& room) const;
    std::shared_ptr<DisplayUser> GetDisplayUserForCurrentMatch(bool inOutroScreen) const;

    static QString GetSafeUserNameForTag(const QString& userName, const QString& userNameForTag);
    static QString GetSafeUserNameForTag(const User& user);
    static QString GetSafeUserNameForTag(const CorePlayerData& data);
    static QString GetSafeUserNameForTag(const RoomParticipant& participant);
    template <class TPlayerState>
    static QString GetSafeUserNameForTag(const MultiplayerEventParticipant<TPlayerState>& participant)
    {
        return participant.RoomParticipant ? GetSafeUserNameForTag(*participant.RoomParticipant) : QString();
    }

    /// The 32-bit hash that picks a concealed bot.
    static qint32 ConsistentHash(const QString& text);

protected:
    void OnCreate() override;

private:
    void LoadProfiles();
    static std::shared_ptr<DisplayUser> MakeDisplayUser(const QString& userName, const QString& userNameForTag,
                                                        const QString& tag, qint64 id, const QString& imageUrl,
                                                        const QString& publicWriteState);

    QList<std::shared_ptr<DisplayUser>> _botPlayers;
    std::shared_ptr<DisplayUser> _anonPlayer;
    QList<std::shared_ptr<DisplayUser>> _fakePlayers;
    bool _loaded = false;
};
