#include "platform/ServicesApp.h"

Promise<DependencyStatus> DesktopServicesApp::CheckAndFixDependenciesAsync()
{
    return Promise<DependencyStatus>::Resolved(DependencyStatus(_outcome));
}
