#pragma once

#include "engine/core/Faults.h"

#include <QString>

namespace CrossPromo {

enum class CrossPromoResultStatus { Converted = 0, Dismissed = 1, Failed = 2, Error = 3 };

/// How the player left a shown unit.
struct CrossPromoResult {
    CrossPromoResultStatus ResultStatus = CrossPromoResultStatus::Dismissed;
    /// The promoted game was installed when the call to action was tapped.
    bool OpenedApp = false;
};

/// Why the module could not show: `Failed` or `Error`.
class CrossPromoException : public Exception {
public:
    CrossPromoException(const QString& message, CrossPromoResultStatus status)
        : Exception(message), ResultStatus(status)
    {
    }
    CrossPromoResultStatus ResultStatus;
};

/// Opens other applications. This platform cannot: the stub reports every game as not installed.
class IPlatformUtils {
public:
    virtual ~IPlatformUtils() = default;
    virtual void TryOpenApplication(const QString& appIdOrScheme, const std::function<void(bool)>& canOpenDelegate) = 0;
    virtual bool CanOpenApplication(const QString& appIdOrScheme) = 0;
};

class StubPlatformUtils : public IPlatformUtils {
public:
    void TryOpenApplication(const QString& appIdOrScheme, const std::function<void(bool)>& canOpenDelegate) override;
    bool CanOpenApplication(const QString& appIdOrScheme) override;
};

namespace CrossPromoUtils {
/// This platform's utilities; a test may put its own in.
IPlatformUtils& PlatformUtils();
void SetPlatformUtils(std::unique_ptr<IPlatformUtils> utils);
inline void TryOpenApplication(const QString& appIdOrScheme, const std::function<void(bool)>& canOpenDelegate)
{
    PlatformUtils().TryOpenApplication(appIdOrScheme, canOpenDelegate);
}
} // namespace CrossPromoUtils

} // namespace CrossPromo
