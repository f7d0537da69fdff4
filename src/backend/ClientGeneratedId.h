#pragma once

#include "engine/core/Json.h"

#include <QString>

/// An id that the device's own side made or read for this install, where the platform offers one.
class ClientGeneratedId {
public:
    enum class State { Unavailable = 0, Generated = 1, ReadFromDevice = 2, Error = 3 };

    ClientGeneratedId() = default;
    /// An error text wins; otherwise an empty id is unavailable.
    ClientGeneratedId(bool generated, const QString& id, const QString& error)
    {
        if (!error.isEmpty()) {
            Status = State::Error;
            ErrorMessage = error;
        } else if (id.isEmpty()) {
            Status = State::Unavailable;
        } else {
            Status = generated ? State::Generated : State::ReadFromDevice;
            Value = id;
        }
    }

    static ClientGeneratedId Error(const QString& message) { return ClientGeneratedId(false, {}, message); }
    static ClientGeneratedId Unavailable() { return {}; }

    State Status = State::Unavailable;
    QString Value;
    QString ErrorMessage;
};

/// The id as a platform's native side hands it over.
class ClientGeneratedIdConfig {
public:
    bool Generated() const { return _generated; }
    const QString& Value() const { return _value; }
    const QString& Error() const { return _error; }

    void Members(JsonMembers& member)
    {
        member("generated", _generated);
        member("value", _value);
        member("error", _error);
    }

private:
    bool _generated = false;
    QString _value;
    QString _error;
};
