#pragma once

#include "connector/ObservablePath.h"
#include "engine/core/Json.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>

/// A message the server pushes to the client.
struct ClientPushMessage {
    QString Type;

    virtual ~ClientPushMessage() = default;
    virtual void Members(JsonMembers& member) { member("type", Type); }
    virtual QString ToString() const { return "ClientPushMessage{Type=" + Type + "}"; }

    /// The classes of the message types the client knows.
    struct TypeMapping {
        using Reader = std::function<std::shared_ptr<ClientPushMessage>(const QByteArray& json)>;
        struct Entry {
            std::type_index type;
            Reader read;
        };
        /// Nothing for an unknown type.
        static std::optional<Entry> GetTypeForStringType(const QString& type);
    };
};

/// Data under an observable path changed.
struct NotifyObservableMessage : ClientPushMessage {
    QString ObservablePathAsString;

    ::ObservablePath ObservablePath() const { return ::ObservablePath(ObservablePathAsString.split('/')); }

    void Members(JsonMembers& member) override
    {
        ClientPushMessage::Members(member);
        member("observablePath", ObservablePathAsString);
    }
    QString ToString() const override
    {
        return "NotifyObservableMessage{Type=" + Type + ", ObservablePath=" + ObservablePathAsString + "}";
    }
};
