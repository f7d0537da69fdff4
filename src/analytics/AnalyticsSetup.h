#pragma once

/// Puts the analytics, attribution and tracking components on the stage. The game calls it once the stage is open
/// and the backend exists, before the first scene.
namespace AnalyticsSetup {

void Start();

} // namespace AnalyticsSetup
