/*
 * Builds the DisplayUser shown for the player, opponents and pretend players. LoadProfiles fills
 * the pretend players from a content table, and the bot and anonymous look-ups draw on those
 * lists. Records of real accounts go through MakeDisplayUser, which settles the name and parses
 * the public record. GetDisplayUserForCurrentMatch asks the shell for the match and its room, then
 * picks among these paths.
 */
#include "playerstate/profile/LocalProfileManager.h"

#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "connector/wire/records/user/User.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Texts.h"
#include "playerstate/needs/PlayerStateShell.h"
#include "playerstate/savedata/SaveDataRecords.h"

namespace {

/// The pretend players, as content/game/PretendPlayers.json lists them.
struct PretendPlayers {
    // Revealed bots, picked by an index that wraps around the list.
    QList<DisplayUser> BotPlayers;
    // Concealed bots, picked by the last digit of a hash or found by name.
    QList<DisplayUser> FakePlayers;
    // Its display name is replaced by a translated one whenever it is handed out.
    DisplayUser AnonPlayer;

    void Members(JsonMembers& member)
    {
        member("BotPlayers", BotPlayers);
        member("FakePlayers", FakePlayers);
        member("AnonPlayer", AnonPlayer);
    }
};

} // namespace

void LocalProfileManager::OnCreate()
{
    LoadProfiles();
}

void LocalProfileManager::LoadProfiles()
{
    // Loading twice would append every pretend player again, which would change the counts used
    // for picking.
    if (_loaded)
        return;
    _loaded = true;
    // Each entry is copied into a shared object, so every caller that picks the same bot holds the
    // same DisplayUser. Changing one changes it for all of them.
    const auto table = Resources::Table<PretendPlayers>("game/PretendPlayers");
    for (const DisplayUser& bot : table.BotPlayers)
        _botPlayers.append(std::make_shared<DisplayUser>(bot));
    for (const DisplayUser& fake : table.FakePlayers)
        _fakePlayers.append(std::make_shared<DisplayUser>(fake));
    Require(_fakePlayers.size() >= 10, "List at least ten concealed bots: one decimal digit picks them");
    _anonPlayer = std::make_shared<DisplayUser>(table.AnonPlayer);
}

// The index wraps around: with 5 bots, index 7 gives entry 2. It must be zero or more, because the
// remainder keeps its sign. An empty list gives null.
std::shared_ptr<DisplayUser> LocalProfileManager::GetDisplayUserForRevealedBot(int index) const
{
    return _botPlayers.isEmpty() ? nullptr : _botPlayers[index % _botPlayers.size()];
}

std::shared_ptr<DisplayUser> LocalProfileManager::GetDisplayUserForRevealedBot() const
{
    return GetDisplayUserForRevealedBot(Random::Shared().Range(0, BotPlayersCount()));
}

std::shared_ptr<DisplayUser> LocalProfileManager::GetDisplayUserForAnonymous() const
{
    // Translated at each call rather than at loading, so the name follows the language in use.
    // This writes to the one shared object, and LoadProfiles must have run to create it.
    _anonPlayer->displayName = Translate("unknown_opponent_name");
    return _anonPlayer;
}

// Two accumulators take the characters at even and odd positions in turn, and the unsigned
// arithmetic wraps on overflow by definition. No seed is involved, so a text gives the same number
// in every run and on every device, which qHash does not promise. Changing any constant would give
// existing rooms other opponents.
qint32 LocalProfileManager::ConsistentHash(const QString& text)
{
    quint32 first = 5381;
    quint32 second = 5381;
    for (qsizetype index = 0; index < text.size() && text[index] != QChar(0); ++index) {
        quint32& accumulator = index % 2 == 0 ? first : second;
        accumulator = (accumulator * 33) ^ text[index].unicode();
    }
    // For "a", first is 177604 and second stays 5381, which gives 372029373.
    return qint32(first + second * 1566083941u);
}

std::shared_ptr<DisplayUser> LocalProfileManager::GetDisplayUserForConcealedBot(const QString& consistentId) const
{
    // Taking the digit from the text also works for a negative hash, where a remainder would be
    // negative: the minus sign stands in front and the last character is still a digit. A hash of
    // 372029373 ends in 3 and picks entry 3. The list needs ten entries, since the digit is used
    // as an index without a further check.
    const QString hash = QString::number(ConsistentHash(consistentId));
    const int digit = hash.back().digitValue();
    Log::Info("GetDisplayUserForConcealedBot() hashCodeAsString: " + hash + "  finaldigit: " + QString::number(digit));
    return _fakePlayers[digit];
}

std::shared_ptr<DisplayUser> LocalProfileManager::GetDisplayUserForConcealedBotFromName(const QString& botName) const
{
    // The comparison is exact, and the first of several bots with the same name wins. A name that
    // no concealed bot bears gives null.
    for (const auto& fake : _fakePlayers)
        if (fake->displayName == botName)
            return fake;
    return nullptr;
}

// The common end of the conversions from core player data, users and room participants, so a rule
// changed here holds for all three.
std::shared_ptr<DisplayUser> LocalProfileManager::MakeDisplayUser(const QString& userName,
                                                                  const QString& userNameForTag, const QString& tag,
                                                                  qint64 id, const QString& imageUrl,
                                                                  const QString& publicWriteState)
{
    auto user = std::make_shared<DisplayUser>();
    user->displayName = GetSafeUserNameForTag(userName, userNameForTag);
    user->username = userName;
    user->tag = tag;
    user->ID = id;
    user->imageURL = imageUrl;
    // Without a text publicWriteData stays null, and it does so after a failed parse too. Callers
    // must test it before use; the name, tag and picture are filled in either way.
    if (!publicWriteState.isEmpty()) {
        // Another player's device wrote it: a text that does not read is that player's fault, not ours.
        try {
            user->publicWriteData =
                std::make_shared<MvPublicUserStateData>(FromJson<MvPublicUserStateData>(publicWriteState.toUtf8()));
        } catch (const JsonError& failure) {
            Log::Warning("[LocalProfileManager]: The public record of {0} is unreadable: {1}", userName,
                         failure.Message());
        }
    }
    return user;
}

std::shared_ptr<DisplayUser> LocalProfileManager::GetLocalDisplayUser()
{
    Corvane* corvane = Corvane::Existing();
    UserMethods* users = corvane ? corvane->Get<UserMethods>() : nullptr;
    // Null while there is no backend or it lacks the user methods.
    return users ? GetDisplayUserFromCorePlayerData(*users->CorePlayerData().GetOrCreateNew()) : nullptr;
}

std::shared_ptr<DisplayUser> LocalProfileManager::GetDisplayUserFromCorePlayerData(const CorePlayerData& data)
{
    return MakeDisplayUser(data._username, data._usernameForTag, data._usernameDigitTag, data._userId,
                           data._applicationAvatarUrl, data._publicClientReadWriteState);
}

std::shared_ptr<DisplayUser> LocalProfileManager::GetDisplayUserFromBriSolUser(const User& user)
{
    return MakeDisplayUser(user.username, user.userNameForTag, user.userNameDigitTag, user.userId,
                           user.applicationAvatarUrl, user.publicClientReadWriteState);
}

std::shared_ptr<DisplayUser>
LocalProfileManager::GetDisplayUserFromRoomParticipant(const MultiplayerRoomParticipant& roomParticipant)
{
    return MakeDisplayUser(roomParticipant.username, roomParticipant.usernameForTag, roomParticipant.usernameDigitTag,
                           roomParticipant.userId, roomParticipant.avatarUrl, roomParticipant.publicWriteState);
}

std::shared_ptr<DisplayUser> LocalProfileManager::GetDisplayUserFromUserVersusInfo(const QString& userName,
                                                                                   const UserVersusInfo& nextUser)
{
    // "Maya#1234" gives the display name "Maya" and the tag "1234", while username keeps the whole
    // text. Without a "#" the whole text is the name and the tag is empty. Splitting yields at
    // least one part, so parts[0] exists. The public record stays null, as this source brings
    // none.
    const QStringList parts = userName.split('#');
    auto user = std::make_shared<DisplayUser>();
    user->displayName = parts[0];
    user->tag = parts.size() > 1 ? parts[1] : QString();
    user->username = userName;
    user->ID = nextUser.UserID;
    user->imageURL = nextUser.AvatarURL;
    return user;
}

std::shared_ptr<DisplayUser> LocalProfileManager::GetDisplayUserFromOpponentInRoom(const OpponentRoom& room) const
{
    // Tested before the opponent, so a client bot room shows its bot whatever else it holds.
    // Hashing the room's id gives the same bot each time the room is shown.
    if (room.IsClientBotRoom)
        return GetDisplayUserForConcealedBot(room.Id);
    if (room.Opponent)
        return GetDisplayUserFromRoomParticipant(*room.Opponent);
    return GetDisplayUserForAnonymous();
}

std::shared_ptr<DisplayUser> LocalProfileManager::GetDisplayUserForCurrentMatch(bool inOutroScreen) const
{
    const auto match = PlayerShell().CurrentMatch();
    // Without a match the result is a blank user, not null.
    if (!match)
        return std::make_shared<DisplayUser>();
    if (!match->Offline) {
        const auto room = PlayerShell().FindRoom(match->Report.RoomId);
        // An online room that cannot be found still shows someone: the anonymous opponent.
        return room ? GetDisplayUserFromOpponentInRoom(*room) : GetDisplayUserForAnonymous();
    }
    // The seed stays the same for the whole match, so its concealed bot does too. Here it is
    // hashed as text, whereas the revealed bot below takes it directly as an index.
    if (match->Report.MatchType == MatchType::standAloneOffline)
        return GetDisplayUserForConcealedBot(QString::number(match->Report.MasterSeed));
    if (!match->IsJourney)
        return GetDisplayUserForRevealedBot(match->Report.MasterSeed);
    // The outro shows the round just played, after the count has moved on: test and show that same round.
    const int shown = inOutroScreen ? match->JourneyRound - 1 : match->JourneyRound;
    // Both callbacks are tested first because calling an empty std::function throws. With
    // JourneyRound at 3, the outro asks about round 2 and other screens about round 3.
    if (match->RoundIsBot && match->OpponentAvatarIndex && match->RoundIsBot(shown))
        return GetDisplayUserForRevealedBot(match->OpponentAvatarIndex(shown));
    // Reached when the round is not played against a bot or a callback is missing.
    return std::make_shared<DisplayUser>();
}

QString LocalProfileManager::GetSafeUserNameForTag(const QString& userName, const QString& userNameForTag)
{
    // Tests for null, not for empty: a name-for-tag that is set but empty is kept and does not
    // fall back to the account name.
    return userNameForTag.isNull() ? userName : userNameForTag;
}

QString LocalProfileManager::GetSafeUserNameForTag(const User& user)
{
    return GetSafeUserNameForTag(user.username, user.userNameForTag);
}

QString LocalProfileManager::GetSafeUserNameForTag(const CorePlayerData& data)
{
    return GetSafeUserNameForTag(data._username, data._usernameForTag);
}

QString LocalProfileManager::GetSafeUserNameForTag(const MultiplayerRoomParticipant& participant)
{
    return GetSafeUserNameForTag(participant.username, participant.usernameForTag);
}
