#include "platform/ServicesApp.h"

#include "engine/core/Routine.h"

Promise<DependencyStatus> DesktopServicesApp::CheckAndFixDependenciesAsync()
{
    Promise<DependencyStatus> checked;
    Routines::After(&_owner, 0, [checked, outcome = _outcome] { checked.Resolve(outcome); });
    return checked;
}
