#pragma once

#include "backend/ClientGeneratedId.h"
#include "engine/core/Promise.h"

#include <QString>

namespace CorvaneApi {

/// The facts that differ from one platform to the next.
class IUtils {
public:
    virtual ~IUtils() = default;
    virtual QString GetDeviceId() = 0;
    virtual QString GetLocale() = 0;
    virtual QString GetPlatform() = 0;
    virtual QString GetTimeZoneId() = 0;
    virtual ClientGeneratedId GetClientGeneratedId() = 0;
    /// Empty text when the device has no advertising id.
    virtual Promise<QString> GetAdvertisingId() = 0;
};

} // namespace CorvaneApi
