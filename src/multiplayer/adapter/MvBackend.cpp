/*
 * Turns the game's match requests into calls on the round-based base class. Friend games and
 * random matchmaking send a map of string parameters together with the player's record, while
 * searches for recordings send a quality payload built from the wanted quality and the difficulty
 * settings. The caller's callback is passed on unchanged. The constructor publishes the object as
 * the shared instance, and the destructor withdraws it.
 */
#include "multiplayer/adapter/MvBackend.h"

#include "engine/core/Services.h"
#include "game/dictionary/ClientProperties.h"
#include "game/rules/DifficultySettings.h"
#include "multiplayer/adapter/MvGameContext.h"

MvBackend::MvBackend(MultiplayerMethods& multiplayerMethods, ClientPushHandler& clientPushHandler,
                     std::optional<float> autoRefreshInSec)
    : Base(multiplayerMethods, clientPushHandler, autoRefreshInSec)
{
    // The newest object wins: getInstance no longer returns an earlier one, though that one still
    // exists.
    _instance = this;
}

MvBackend::~MvBackend()
{
    // If A and then B were made, destroying A must leave B registered.
    if (_instance == this)
        _instance = nullptr;
}

MvPlayer MvBackend::MyPlayer()
{
    // Looked up on each call instead of being kept, so the context may be provided after this
    // backend is made.
    const MvGameContext* context = Services::Find<MvGameContext>();
    return MvPlayer{context ? context->CurrentTileback() : QString()};
}

RecordingQualityPayload MvBackend::Quality(qint32 desiredQuality)
{
    // Read again for each search, since this class keeps no copy of the settings.
    const auto settings = ReadClientProperty<DifficultySettings>(DifficultySettings::Key, DifficultySettings());
    return RecordingQualityPayload::Create(desiredQuality, settings.MatchmakingVariance);
}

void MvBackend::CreateNewFriendGame(const QString& language, const QString& minVersion,
                                    const std::shared_ptr<IParticipant>& invitee, qint32 seed, qint64 challengerUserId,
                                    const QString& challengeType, Callback callback)
{
    // The map holds only strings, so numbers travel as decimal text: a seed of 42 becomes "42".
    // The language goes out twice, also as the ranking namespace.
    const OrderedMap<QString, QString> parameters{{"minVersion", minVersion},
                                                  {"seed", QString::number(seed)},
                                                  {"language", language},
                                                  {"rankingNamespace", language},
                                                  {"challengerUserId", QString::number(challengerUserId)},
                                                  {"challengeType", challengeType}};
    CreateNewRoomAndInviteFriend(PvPDirectChallenge, MyPlayer(), {invitee}, parameters, std::move(callback));
}

void MvBackend::CreateNewFriendGame(const QString& language, const QString& minVersion, const User& invitee,
                                    qint32 seed, qint64 challengerUserId, const QString& challengeType,
                                    Callback callback)
{
    // Wraps the user as a participant, so that both overloads send the same parameters from one
    // place.
    CreateNewFriendGame(language, minVersion, std::make_shared<RoomParticipant>(invitee), seed, challengerUserId,
                        challengeType, std::move(callback));
}

void MvBackend::StartSimpleTwoPlayerMatchmaking(const QString& language, const QString& minVersion, qint32 seed,
                                                qint64 challengerUserId, qint32 rankingOffset, Callback callback)
{
    // Handed to the base by pointer, so this local map is valid only while the call below runs.
    OrderedMap<QString, QString> parameters{{"minVersion", minVersion},
                                            {"seed", QString::number(seed)},
                                            {"language", language},
                                            {"rankingNamespace", language},
                                            {"rankingTemplateName", PvpRankingTemplateName},
                                            {"rankingMatchingOffset", QString::number(rankingOffset)},
                                            {"challengerUserId", QString::number(challengerUserId)}};
    // The Base qualifier is needed: this class's method of the same name hides the inherited one
    // and takes other arguments.
    Base::StartSimpleTwoPlayerMatchmaking(NormalRandomGame, language, MyPlayer(), &parameters, std::move(callback));
}

void MvBackend::FindRecordedGame(const RoomTemplateName& roomTemplate, const QString& language, qint32 desiredQuality,
                                 Callback callback)
{
    FindRoundBasedRecording({roomTemplate}, language, Quality(desiredQuality), std::move(callback));
}

void MvBackend::FindRecordedGame(const QString& language, qint32 desiredQuality, Callback callback)
{
    FindRecordedGame(RecordedGameClassic, language, desiredQuality, std::move(callback));
}

void MvBackend::FindEventRecordedGame(const QString& language, qint32 desiredQuality, MVEventType eventType,
                                      Callback callback)
{
    // Every event type uses the same room template, so the type goes along as a parameter to tell
    // them apart.
    FindRoundBasedRecording({EventRecordedGame}, language, Quality(desiredQuality), EventBucketedMatchmaker,
                            {{"EventType", EnumName(eventType)}}, std::move(callback));
}

QList<std::shared_ptr<MvRoom>> MvBackend::GetAllCurrentUnmatchedRooms() const
{
    QList<std::shared_ptr<MvRoom>> unmatched;
    // Keeps the order of the current rooms. A client-bot room is left out even when it reports no
    // opponent.
    for (const auto& room : GetAllCurrentRooms())
        if (!room->IsClientBotRoom() && !room->HasOpponent())
            unmatched.append(room);
    return unmatched;
}
