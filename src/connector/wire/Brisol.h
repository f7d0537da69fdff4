#pragma once

#include "connector/wire/ConnectorError.h"
#include "connector/wire/Encryption.h"
#include "connector/wire/GlobalTrackVar.h"
#include "connector/wire/RawRequest.h"
#include "connector/wire/Request.h"
#include "connector/wire/SerializedRequest.h"
#include "connector/wire/ServerError.h"
#include "engine/core/Json.h"

#include <functional>
#include <memory>
#include <typeindex>

/// The connector's entry points for turning requests into bodies and bodies into answers, shared by the client and
/// the game server.
namespace Brisol {

/// Rides along in every request made from now on; replaces an earlier one with the same key.
void AddGlobalTrackVar(const GlobalTrackVar& variable);
/// Adds the global tracking variables to the request, then flattens it with its attribute's route and flags.
std::shared_ptr<RawRequest> CreateRawRequest(RequestBase& request);

/// The lower-case SHA-1 of the salt, the version, the last segment of the path, the session and the time in
/// milliseconds, by which the server knows the client. A null piece counts as empty.
QString Ticket(const QString& ticketSalt, const QString& version, const QString& uri, const QString& session,
               qint64 milliseconds);
/// Writes `ticket` and `timestamp` for the current time, or for the time given in milliseconds since 1970.
void SignRequest(RawRequest& raw, const QString& ticketSalt);
void SignRequest(RawRequest& raw, const QString& ticketSalt, qint64 milliseconds);
/// Whether the request holds a ticket that its current session and time still sign.
bool HoldsTicket(const RawRequest& raw, const QString& ticketSalt);
/// The payload, compressed and encrypted under a new IV.
SerializedRequest SerializeRequest(const RawRequest& raw, const QByteArray& key);

/// When set, every list member of an answer also reads from a lone element. It starts unset.
bool AutoSingleOrArrayConverter();
void SetAutoSingleOrArrayConverter(bool value);
/// The flags answers are read with.
JsonFlags ResponseFlags();

namespace detail {
using TransitionReader = std::function<std::shared_ptr<void>(const Json&, JsonFlags)>;
void AddTypeTransition(std::type_index from, std::type_index to, TransitionReader reader);
const TransitionReader* FindTransition(std::type_index from);
} // namespace detail

/// An answer declared as TFrom is read as TTo from now on; replaces an earlier transition of TFrom.
template <class TFrom, std::derived_from<TFrom> TTo>
void AddTypeTransition()
{
    detail::AddTypeTransition(typeid(TFrom), typeid(TTo), [](const Json& source, JsonFlags flags) {
        auto value = std::make_shared<TTo>();
        ReadJson(source, *value, flags);
        return std::shared_ptr<void>(std::static_pointer_cast<TFrom>(value), value.get());
    });
}
bool HasTypeTransition(std::type_index type);
/// The class registered for `type`, or `type` itself.
std::type_index TypeTransition(std::type_index type);

/// Reads an answer of class T, or the class registered for it. Throws JsonError.
template <class T>
std::shared_ptr<T> ReadResponse(const Json& source)
{
    if (const detail::TransitionReader* reader = detail::FindTransition(typeid(T)))
        return std::static_pointer_cast<T>((*reader)(source, ResponseFlags()));
    auto value = std::make_shared<T>();
    ReadJson(source, *value, ResponseFlags());
    return value;
}

/// A plain JSON answer. Throws JsonError.
template <class T>
std::shared_ptr<T> DeserializeResponse(const QByteArray& text)
{
    return ReadResponse<T>(*JsonValue::Parse(text));
}

/// An encrypted answer, with the key and IV of the request it answers. Throws CodecError or JsonError.
template <class T>
std::shared_ptr<T> DeserializeResponse(const QByteArray& key, const QByteArray& iv, const QByteArray& body)
{
    return DeserializeResponse<T>(Encryption::DecryptDecompress(key, iv, body));
}

/// The decrypted answer as text, for the log.
QString DeserializeResponseToString(const QByteArray& key, const QByteArray& iv, const QByteArray& body);
ServerError DeserializeErrorResponse(const QByteArray& key, const QByteArray& iv, const QByteArray& body);
ServerError DeserializeErrorResponse(const QByteArray& text);
ServerError CreateInternalServerError(const QString& description);

template <class T>
QByteArray SerializeObjectToJson(const T& value)
{
    return ToJson(value);
}

} // namespace Brisol
