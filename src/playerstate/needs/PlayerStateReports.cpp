#include "playerstate/needs/PlayerStateReports.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "platform/wrappers/AnalyticsServiceWrapper.h"

QString PlayerStateReports::Place(std::source_location place)
{
    return QString("%1 (%2:%3)").arg(place.function_name(), place.file_name()).arg(place.line());
}

namespace {

void ReportLoss(const QString& logName, const QString& event, const QString& stackTrace)
{
    Log::Error(logName + ". StackTrace: " + stackTrace);
    ServiceWrappers::AnalyticsServiceWrapper::LogEvent(event, "StackTrace", stackTrace);
}

} // namespace

void PlayerStateReports::OnUserStateDefaultSet(const QString& stackTrace)
{
    ReportLoss("UserStateDefaultSet", "UserStateDefaultSet", stackTrace);
}

void PlayerStateReports::OnPlayerResetCatchDisk(const QString& stackTrace)
{
    ReportLoss("OnPlayerResetCatchDisk", "PlayerResetCatchDisk", stackTrace);
}

void PlayerStateReports::OnPlayerResetCatchServer(const QString& stackTrace)
{
    ReportLoss("OnPlayerResetCatchServer", "PlayerResetCatchServer", stackTrace);
}

void PlayerStateReports::OnAchievementComplete(const QString& statName, int level, const QString& currency, int amount)
{
    Log::Info("AchievementComplete {0} level {1}: {2} {3}", statName, level, currency, amount);
}

void PlayerStateReports::PostUniqueEvent(const QString& name)
{
    Log::Info("Attribution event due: {0}", name);
}

PlayerStateReports& PlayerReports()
{
    static PlayerStateReports logging;
    PlayerStateReports* provided = Services::Find<PlayerStateReports>();
    return provided ? *provided : logging;
}
