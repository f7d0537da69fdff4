/*
 * Passes the player state's reports on to analytics and attribution. Callers reach it through
 * PlayerReports, which prefers an object provided through Services, so overriding the virtual
 * methods redirects the reports.
 */
#include "playerstate/needs/PlayerStateReports.h"

#include "analytics/AnalyticsInterface.h"
#include "analytics/AttributionManager.h"
#include "engine/core/Services.h"

QString PlayerStateReports::Place(std::source_location place)
{
    // Gives text such as "void Load() (state.cpp:42)".
    return QString("%1 (%2:%3)").arg(place.function_name(), place.file_name()).arg(place.line());
}

void PlayerStateReports::OnUserStateDefaultSet(const QString& stackTrace)
{
    AnalyticsInterface::OnUserStateDefaultSet(stackTrace);
}

void PlayerStateReports::OnPlayerResetCatchDisk(const QString& stackTrace)
{
    AnalyticsInterface::OnPlayerResetCatchDisk(stackTrace);
}

void PlayerStateReports::OnPlayerResetCatchServer(const QString& stackTrace)
{
    AnalyticsInterface::OnPlayerResetCatchServer(stackTrace);
}

void PlayerStateReports::OnAchievementComplete(const QString& statName, int level, const QString& currency, int amount)
{
    // A currency name that does not parse is reported as None, so the achievement is still sent.
    AnalyticsInterface::OnAchievementComplete(
        statName, level, ParseEnum<Global::EventCurrencies>(currency).value_or(Global::EventCurrencies::None), amount);
}

void PlayerStateReports::PostUniqueEvent(const QString& name)
{
    AttributionManager::PostUniqueEvent(name);
}

PlayerStateReports& PlayerReports()
{
    static PlayerStateReports sending;
    // Looked up on each call, so an object provided later takes over from the default one.
    PlayerStateReports* provided = Services::Find<PlayerStateReports>();
    return provided ? *provided : sending;
}
