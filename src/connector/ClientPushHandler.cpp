/*
 * Turns a push's type string and JSON payload into a typed message and calls the listeners
 * registered for its class. The type mapping supplies both the reader and the type index that
 * selects the listener list, so a listener registered under the base class is not called for a
 * derived message. A listener that throws a std::exception is reported and the remaining ones
 * still run.
 */
#include "connector/ClientPushHandler.h"

#include "engine/core/Faults.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

// The match is exact, case included. An entry's type must be the class its reader creates, because
// typed listeners static_cast the message to it.
std::optional<ClientPushMessage::TypeMapping::Entry>
ClientPushMessage::TypeMapping::GetTypeForStringType(const QString& type)
{
    if (type == "NOTIFY_OBSERVABLE")
        return Entry{typeid(NotifyObservableMessage), [](const QByteArray& json) {
                         return std::shared_ptr<ClientPushMessage>(
                             std::make_shared<NotifyObservableMessage>(FromJson<NotifyObservableMessage>(json)));
                     }};
    return std::nullopt;
}

ClientPushHandler::ListenerId ClientPushHandler::RegisterListener(std::type_index messageType, MessageListener listener)
{
    // Counts up from 1 and never reuses an id, so a stale id cannot remove a later listener.
    const ListenerId id{++_nextId};
    _listeners[messageType].append({id, std::move(listener)});
    return id;
}

void ClientPushHandler::DeregisterListener(std::type_index messageType, ListenerId listener)
{
    const auto found = _listeners.find(messageType);
    // An emptied list stays in the map, which is why ProcessMessage also tests isEmpty.
    if (found != _listeners.end())
        found->second.removeIf([&](const Registered& registered) { return registered.id == listener; });
}

void ClientPushHandler::ProcessMessage(const QString& type, const QString& payload)
{
    const auto mapping = ClientPushMessage::TypeMapping::GetTypeForStringType(type);
    if (!mapping) {
        Log::Warning("processmessage failed, type={0} could not be parsed.", type);
        return;
    }
    std::shared_ptr<ClientPushMessage> message;
    try {
        message = mapping->read(payload.toUtf8());
    } catch (const std::exception& failure) {
        Log::Warning("processmessage failed, the payload of type={0} could not be read: {1}", type,
                     QString::fromUtf8(failure.what()));
        return;
    }
    const auto found = _listeners.find(mapping->type);
    if (found == _listeners.end() || found->second.isEmpty()) {
        Log::Warning("got message={0} but no listeners are listening to that message", message->ToString());
        return;
    }
    // Because of the copy, a listener removed during the loop still gets this message, and one
    // added waits for the next.
    const QList<Registered> listeners = found->second; // a listener may deregister
    for (const Registered& registered : listeners) {
        try {
            registered.listener(mapping->type, message);
        } catch (const std::exception& failure) {
            Faults::Report(
                Format("A push listener failed on {0}: {1}", message->ToString(), QString::fromUtf8(failure.what())));
        }
    }
    Log::Info("sent message={0} to {1} listeners", message->ToString(), listeners.size());
}
