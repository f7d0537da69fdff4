#pragma once

#include "connector/wire/records/multiplayer/MultiplayerRoomParticipant.h"
#include "engine/scene/Singleton.h"
#include "playerstate/profile/DisplayUser.h"

#include <QList>

#include <memory>

struct CorePlayerData;
struct OpponentRoom;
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
    /// TODO(RoomParticipant): the room view's participant, once it exists; it carries the same fields.
    static std::shared_ptr<DisplayUser>
    GetDisplayUserFromRoomParticipant(const MultiplayerRoomParticipant& roomParticipant);
    /// A head-to-head key "name#tag".
    static std::shared_ptr<DisplayUser> GetDisplayUserFromUserVersusInfo(const QString& userName,
                                                                         const UserVersusInfo& nextUser);
    std::shared_ptr<DisplayUser> GetDisplayUserFromOpponentInRoom(const OpponentRoom& room) const;
    std::shared_ptr<DisplayUser> GetDisplayUserForCurrentMatch(bool inOutroScreen) const;

    static QString GetSafeUserNameForTag(const QString& userName, const QString& userNameForTag);
    static QString GetSafeUserNameForTag(const User& user);
    static QString GetSafeUserNameForTag(const CorePlayerData& data);
    static QString GetSafeUserNameForTag(const MultiplayerRoomParticipant& participant);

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
