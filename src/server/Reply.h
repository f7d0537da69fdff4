#pragma once

#include "connector/wire/Encryption.h"
#include "engine/core/Json.h"

#include <QByteArray>

#include <memory>

/// What a handler answers: its JSON, or the JSON's text, which may begin with a start kept compressed for answers of
/// hundreds of kilobytes that stay the same from call to call. A JSON answer is written out when it is needed, which
/// for a read is after its transaction, away from the database's thread.
class Reply {
public:
    Reply(JsonValue json);
    /// The text `start` then `end`, with the start already compressed.
    Reply(std::shared_ptr<const Encryption::CompressedStart> start, QByteArray end);
    static Reply Text(QByteArray text) { return Reply(nullptr, std::move(text)); }

    /// The whole JSON text; a JSON answer is written out once.
    QByteArray Dump();
    /// The body that goes back, through the codec.
    QByteArray Encode(const QByteArray& key, const QByteArray& iv) const;

private:
    /// Held apart, so that a reply moves without copying its JSON.
    std::unique_ptr<JsonValue> _json;
    std::shared_ptr<const Encryption::CompressedStart> _start;
    QByteArray _end;
};
