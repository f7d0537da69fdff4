/*
 * Creates the analytics singletons, routes banner clicks to AnalyticsInterface and spawns three
 * trackers under the Managers layer, which must therefore exist already; the click subscription is
 * owned by the process, not by a scene.
 */
#include "analytics/AnalyticsSetup.h"

#include "analytics/AnalyticsInterface.h"
#include "analytics/AttributionManager.h"
#include "analytics/BackgroundTracker.h"
#include "analytics/MagicTracker.h"
#include "analytics/StartupTracker.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Stage.h"
#include "foundation/ui/carousel/BaseBanner.h"

void AnalyticsSetup::Start()
{
    AnalyticsInterface::Instance();
    AttributionManager::Instance();
    BaseBanner::OnClicked().Subscribe(Owner::Process(), &AnalyticsInterface::OnCarouselBannerClicked);
    QQuickItem* managers = Stage::At(Layer::Managers);
    Spawn<Global::MagicTracker>(managers);
    Spawn<StartupTracker>(managers);
    Spawn<BackgroundTracker>(managers);
}
