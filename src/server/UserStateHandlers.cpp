#include "connector/wire/ServerError.h"
#include "connector/wire/UserStateValidator.h"
#include "connector/wire/records/user/UserStateBatchResponse.h"
#include "connector/wire/records/user/UserStateRequestElement.h"
#include "connector/wire/records/user/UserStateResponse.h"
#include "engine/core/Format.h"
#include "server/GameServer.h"
#include "server/Handlers.h"
#include "server/Users.h"

namespace {

/// A user state may hold up to this much JSON text; one that other players read comes with every record of its
/// player that they see (friends, rooms, searches), and holds a few settings.
constexpr qsizetype LargestState = 512 * 1024;
constexpr qsizetype LargestPublicState = 2 * 1024;
/// A player's share of the table beside the unnamed states: namespaces of their own, and the text in them.
constexpr qsizetype MostNamespaces = 16;
constexpr qsizetype MostNamespacedText = 1024 * 1024;

/// Who may write which kind: the client owns every kind but the public read-only one, which only the server
/// writes.
bool IsWritable(const QString& type)
{
    return type == "private_client_read_write_type" || type == "private_client_only_read_write_type" ||
           type == Users::PublicReadWriteType;
}
bool IsKnown(const QString& type)
{
    return IsWritable(type) || type == Users::PublicReadType;
}
/// Other players may read only the public kinds.
bool IsPublic(const QString& type)
{
    return type == Users::PublicReadType || type == Users::PublicReadWriteType;
}

void CheckNamespace(const QString& nameSpace)
{
    if (nameSpace.isEmpty())
        return;
    try {
        UserStateValidator::ValidateNamespace(nameSpace);
    } catch (const std::exception&) {
        throw Refusal(ServerError::INTERNAL_ERROR, "Invalid namespace " + nameSpace);
    }
}

UserStateResponseElement ReadOne(Call& call, qint64 userId, const QString& type, const QString& nameSpace)
{
    if (!IsKnown(type))
        throw Refusal(ServerError::INTERNAL_ERROR, "Unknown user state type");
    CheckNamespace(nameSpace);
    if (userId != call.userId && !IsPublic(type))
        throw Refusal(ServerError::WRONG_USER, "Another player's private state");
    UserStateResponseElement element;
    element.requestedUserId = userId;
    element.userStateType = type;
    element.userStateNamespace = nameSpace;
    Query query(call.db, "SELECT data FROM userStates WHERE userId = ? AND type = ? AND namespace = ?", userId, type,
                nameSpace.isNull() ? QString("") : nameSpace);
    if (query.Next())
        element.userStateData = query.Text(0);
    return element;
}

UserStateResponseElement WriteOne(Call& call, qint64 userId, const QString& type, const QString& nameSpace,
                                  const QString& data)
{
    if (userId != 0 && userId != call.userId)
        throw Refusal(ServerError::WRONG_USER, "Only one's own state can be written");
    if (!IsWritable(type))
        throw Refusal(ServerError::INTERNAL_ERROR, "That user state type cannot be written");
    CheckNamespace(nameSpace);
    if (data.size() > (IsPublic(type) ? LargestPublicState : LargestState))
        throw Refusal(ServerError::INTERNAL_ERROR, "The user state is too large");
    if (!data.isNull())
        (void)JsonValue::Parse(data.toUtf8()); // throws for text that is no JSON
    const QString kept = nameSpace.isNull() ? QString("") : nameSpace;
    Query(call.db, "INSERT OR REPLACE INTO userStates (userId, type, namespace, data) VALUES (?, ?, ?, ?)", call.userId,
          type, kept, data)
        .Run();
    // The unnamed states are few and each bounded; those in namespaces of the player's own count against a share,
    // with the new state in place.
    if (!kept.isEmpty()) {
        Query share(call.db,
                    "SELECT COUNT(DISTINCT namespace), COALESCE(SUM(LENGTH(CAST(data AS BLOB))), 0) FROM userStates "
                    "WHERE userId = ? AND namespace != ''",
                    call.userId);
        share.Next();
        if (share.Integer(0) > MostNamespaces)
            throw Refusal(ServerError::INVALID_REQUEST,
                          Format("A player keeps states in at most {0} namespaces", MostNamespaces));
        if (share.Integer(1) > MostNamespacedText)
            throw Refusal(ServerError::INVALID_REQUEST, "The player's states in namespaces hold too much");
    }
    return ReadOne(call, call.userId, type, nameSpace);
}

UserStateResponse Single(const UserStateResponseElement& element)
{
    UserStateResponse response;
    response.userStateData = element.userStateData;
    response.requestedUserId = element.requestedUserId;
    response.userStateType = element.userStateType;
    response.userStateNamespace = element.userStateNamespace;
    return response;
}

QList<UserStateRequestElement> Batch(Call& call)
{
    const auto batch = call.Member<QList<UserStateRequestElement>>("requestBatch");
    if (batch.isEmpty() || batch.size() > 8)
        throw Refusal(ServerError::INTERNAL_ERROR, "A batch holds 1 to 8 user states");
    // The answer holds each state written, and is kept for the request sent again: a batch holds the player's two
    // private states at most beside the public ones.
    qsizetype text = 0;
    for (const UserStateRequestElement& element : batch)
        text += element.userStateData.size();
    if (text > 2 * LargestState + 2 * LargestPublicState)
        throw Refusal(ServerError::INVALID_REQUEST, "A batch holds no more than the player's own states");
    return batch;
}

} // namespace

void AddUserStateHandlers(GameServer& server)
{
    server.Route("userstate/readUserState2", [](Call& call) {
        return Answer(Single(ReadOne(call, call.userId, call.Member<QString>("userStateType"),
                                     call.Member<QString>("userStateNamespace"))));
    });
    server.Route("userstate/writeUserState2", [](Call& call) {
        return Answer(
            Single(WriteOne(call, call.userId, call.Member<QString>("userStateType"),
                            call.Member<QString>("userStateNamespace"), call.Member<QString>("userStateData"))));
    });
    server.Route("userstate/readUserStateBatched", [](Call& call) {
        UserStateBatchResponse response;
        for (const UserStateRequestElement& element : Batch(call))
            response.batchedResponse.append(
                ReadOne(call, element.requestedUserId == 0 ? call.userId : element.requestedUserId,
                        element.userStateType, element.userStateNamespace));
        return Answer(response);
    });
    server.Route("userstate/writeUserStateBatched", [](Call& call) {
        UserStateBatchResponse response;
        for (const UserStateRequestElement& element : Batch(call))
            response.batchedResponse.append(WriteOne(call, element.requestedUserId, element.userStateType,
                                                     element.userStateNamespace, element.userStateData));
        return Answer(response);
    });
}
