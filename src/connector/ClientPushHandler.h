#pragma once

#include "connector/ClientPushMessage.h"

#include <QHash>
#include <QList>

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

/// Hands the server's pushes to the listeners of their message class.
class ClientPushHandler {
public:
    using MessageListener =
        std::function<void(std::type_index messageType, const std::shared_ptr<ClientPushMessage>& message)>;
    template <class T>
    using GenericMessageListener = std::function<void(const T& message)>;
    enum class ListenerId : quint64 {};

    ListenerId RegisterListener(std::type_index messageType, MessageListener listener);
    void DeregisterListener(std::type_index messageType, ListenerId listener);

    /// One typed listener per target and message class; registering again replaces it.
    template <class T>
    void RegisterListener(const void* target, GenericMessageListener<T> listener)
    {
        DeregisterListener<T>(target);
        const ListenerId id = RegisterListener(
            typeid(T), [listener](std::type_index, const auto& message) { listener(static_cast<const T&>(*message)); });
        _wrappers.insert({{target, std::type_index(typeid(T))}, id});
    }
    template <class T>
    void DeregisterListener(const void* target)
    {
        const auto found = _wrappers.find({target, std::type_index(typeid(T))});
        if (found == _wrappers.end())
            return;
        DeregisterListener(typeid(T), found->second);
        _wrappers.erase(found);
    }

    /// Reads the payload as the type's class and calls its listeners. An unknown type, an unreadable payload or a
    /// message nobody listens to is logged and dropped.
    void ProcessMessage(const QString& type, const QString& payload);

private:
    struct Registered {
        ListenerId id;
        MessageListener listener;
    };
    std::map<std::type_index, QList<Registered>> _listeners;
    std::map<std::pair<const void*, std::type_index>, ListenerId> _wrappers;
    quint64 _nextId = 0;
};
