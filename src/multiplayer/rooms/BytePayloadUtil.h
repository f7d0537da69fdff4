#pragma once

#include "multiplayer/rooms/Payloads.h"

/// Records in byte payloads: compact UTF-8 JSON with the member names as declared.
namespace BytePayloadUtil {

template <class T>
QByteArray ToJson(const T& o)
{
    return ::ToJson(o);
}

/// Throws JsonError; the payload must not be empty.
template <class T>
T FromJson(const IPayload& payload)
{
    return ::FromJson<T>(payload.GetByteArray());
}

} // namespace BytePayloadUtil
