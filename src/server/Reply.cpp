/*
 * Carries an answer as JSON or as text, and writes JSON out only when Dump or Encode asks.
 */
#include "server/Reply.h"

#include <nlohmann/json.hpp>

Reply::Reply(JsonValue json) : _json(std::make_unique<JsonValue>())
{
    (**_json).swap(*json);
}

Reply::Reply(std::shared_ptr<const Encryption::CompressedStart> start, QByteArray end)
    : _start(std::move(start)), _end(std::move(end))
{
}

// The text replaces the JSON, so a later Dump or Encode does not write it again.
QByteArray Reply::Dump()
{
    if (_json) {
        _end = _json->Dump();
        _json.reset();
    }
    return _start ? _start->text + _end : _end;
}

QByteArray Reply::Encode(const QByteArray& key, const QByteArray& iv) const
{
    if (_start)
        return Encryption::SerializeCompressEncrypt(key, iv, *_start, _end);
    return Encryption::SerializeCompressEncrypt(key, iv, _json ? _json->Dump() : _end);
}
