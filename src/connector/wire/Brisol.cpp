/*
 * Turns request objects into signed, encrypted bodies, and encrypted bodies back into text or
 * errors. A request is flattened by CreateRawRequest, signed by SignRequest and then encrypted by
 * SerializeRequest; signing must come before serializing, as the ticket travels inside the
 * encrypted JSON. Process-wide state holds the tracking variables, the type transitions and the
 * list-reading switch, which shape later requests and answers.
 */
#include "connector/wire/Brisol.h"

#include "connector/wire/Utils.h"

#include <map>

namespace {

struct Transition {
    std::type_index to;
    Brisol::detail::TransitionReader reader;
};

struct State {
    QList<GlobalTrackVar> globalTrackVars;
    std::map<std::type_index, Transition> transitions;
    bool autoSingleOrArray = false;
};

// Built on first use, so other files can register during their own static initialisation without
// depending on link order.
State& Shared()
{
    static State state;
    return state;
}

} // namespace

namespace Brisol {

void AddGlobalTrackVar(const GlobalTrackVar& variable)
{
    QList<GlobalTrackVar>& variables = Shared().globalTrackVars;
    // A replaced variable moves to the end: with keys a, b, adding a again leaves b, a.
    variables.removeIf([&](const GlobalTrackVar& known) { return known.Key == variable.Key; });
    variables.append(variable);
}

std::shared_ptr<RawRequest> CreateRawRequest(RequestBase& request)
{
    // Done before flattening, because the raw request is a copy taken through JSON; it also alters
    // the caller's request.
    for (const GlobalTrackVar& variable : Shared().globalTrackVars)
        request.AddGlobalTrackVar(variable);
    const APIAttribute& attribute = request.GetAttribute();
    auto raw = std::make_shared<RawRequest>();
    raw->URI = attribute.uri;
    raw->Description = attribute.description;
    raw->Persisted = attribute.persisted;
    raw->RequiresLogin = attribute.requiresLogin;
    raw->QueueId = attribute.queueId;
    raw->AllowDuplicate = attribute.allowDuplicate;
    // Through the reference, typeid yields the concrete request class, which is what listeners are
    // looked up by.
    raw->RequestType = std::type_index(typeid(request));
    raw->SetRequestData(wire::Utils::ConvertObjectToDictionaryViaJson(request));
    return raw;
}

QString Ticket(const QString& ticketSalt, const QString& version, const QString& uri, const QString& session,
               qint64 milliseconds)
{
    // For user/login this is login; a path without a slash is used whole.
    const QString segment = uri.section('/', -1);
    return Encryption::sha1(ticketSalt + version + segment + session + QString::number(milliseconds)).toLower();
}

void SignRequest(RawRequest& raw, const QString& ticketSalt)
{
    SignRequest(raw, ticketSalt, wire::Utils::GetEpochTimestamp());
}

void SignRequest(RawRequest& raw, const QString& ticketSalt, qint64 milliseconds)
{
    raw.SetText("ticket", Ticket(ticketSalt, raw.Version(), raw.URI, raw.Session(), milliseconds));
    raw.SetText("timestamp", QString::number(milliseconds));
}

bool HoldsTicket(const RawRequest& raw, const QString& ticketSalt)
{
    bool number = false;
    // An empty or non-numeric timestamp clears number, so the request counts as unsigned whatever
    // its ticket holds.
    const qint64 milliseconds = raw.Timestamp().toLongLong(&number);
    return number && !raw.Ticket().isEmpty() &&
           raw.Ticket() == Ticket(ticketSalt, raw.Version(), raw.URI, raw.Session(), milliseconds);
}

SerializedRequest SerializeRequest(const RawRequest& raw, const QByteArray& key)
{
    SerializedRequest serialized;
    serialized.URI = raw.URI;
    serialized.Description = raw.Description;
    serialized.Persisted = raw.Persisted;
    serialized.EncryptionKey = key;
    // Kept in the result because the answer is decrypted with the same salt as the request.
    serialized.EncryptionSalt = Encryption::SecuredRandom(16);
    serialized.EncryptedBody =
        Encryption::SerializeCompressEncrypt(key, serialized.EncryptionSalt, raw.JsonText().toUtf8());
    return serialized;
}

bool AutoSingleOrArrayConverter()
{
    return Shared().autoSingleOrArray;
}
void SetAutoSingleOrArrayConverter(bool value)
{
    Shared().autoSingleOrArray = value;
}
JsonFlags ResponseFlags()
{
    return AutoSingleOrArrayConverter() ? JsonFlags(JsonFlag::OneOrMany) : JsonFlags();
}

void detail::AddTypeTransition(std::type_index from, std::type_index to, TransitionReader reader)
{
    Shared().transitions.insert_or_assign(from, Transition{to, std::move(reader)});
}

const detail::TransitionReader* detail::FindTransition(std::type_index from)
{
    const auto found = Shared().transitions.find(from);
    // The pointer leads into the map: adding entries for other types leaves it valid, while
    // registering this type again overwrites the reader behind it.
    return found == Shared().transitions.end() ? nullptr : &found->second.reader;
}

bool HasTypeTransition(std::type_index type)
{
    return Shared().transitions.contains(type);
}

std::type_index TypeTransition(std::type_index type)
{
    const auto found = Shared().transitions.find(type);
    // One step only: with A to B and B to C registered, A gives B.
    return found == Shared().transitions.end() ? type : found->second.to;
}

QString DeserializeResponseToString(const QByteArray& key, const QByteArray& iv, const QByteArray& body)
{
    QByteArray text = Encryption::DecryptDecompress(key, iv, body);
    // Drops the three-byte UTF-8 byte order mark, which would otherwise begin the text.
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    return QString::fromUtf8(text);
}

ServerError DeserializeErrorResponse(const QByteArray& key, const QByteArray& iv, const QByteArray& body)
{
    return DeserializeErrorResponse(Encryption::DecryptDecompress(key, iv, body));
}

ServerError DeserializeErrorResponse(const QByteArray& text)
{
    return ServerError(FromJson<ServerError::ServerErrorResponse>(text));
}

ServerError CreateInternalServerError(const QString& description)
{
    return ServerError(ServerError::INTERNAL_ERROR, description);
}

} // namespace Brisol
