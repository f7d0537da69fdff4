#pragma once

#include "engine/core/Promise.h"

#include <QObject>

/// How the outside services' check of what they depend on ended. Only Available lets them run.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther,
};

/// The object that the analytics, crash, push and link services share. They may be used only once its check of
/// their dependencies has answered Available.
class ServicesApp {
public:
    virtual ~ServicesApp() = default;
    /// Settles on the main thread.
    virtual Promise<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
};

/// On the desktop there is nothing to check: the answer is `outcome`, at once, so that the start waits no frame for it.
class DesktopServicesApp : public ServicesApp {
public:
    explicit DesktopServicesApp(DependencyStatus outcome = DependencyStatus::Available) : _outcome(outcome) {}
    Promise<DependencyStatus> CheckAndFixDependenciesAsync() override;

private:
    DependencyStatus _outcome;
};
