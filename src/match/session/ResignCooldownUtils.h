#pragma once

#include "engine/core/DateTime.h"
#include "foundation/core/SerializableDateTime.h"
#include "shell/model/SettingsRecords.h"

#include <QList>

/// The counting of resignations that blocks random matches for a while.
namespace ResignCooldownUtils {

/// A new list, oldest first, without the dates at or before the start of the period and without the oldest
/// beyond the tracked number. `resignationsRemoved` says whether anything was dropped.
QList<SerializableDateTime> RemoveExpiredAndExcessResignations(const ResignCooldownSettings& settings,
                                                               const QList<SerializableDateTime>* resignationsList,
                                                               bool& resignationsRemoved);
QList<SerializableDateTime> RemoveExpiredAndExcessResignations(const ResignCooldownSettings& settings,
                                                               const QList<SerializableDateTime>* resignationsList);
bool AreResignationsOverLimit(const ResignCooldownSettings& settings,
                              const QList<SerializableDateTime>& resignationsList);
/// Until the oldest counted resignation leaves the period; zero while the player is under the limit.
TimeSpan GetSuspensionTimeRemaining(const ResignCooldownSettings& settings);
/// The generic popup with the hours and minutes of the time left.
void ShowSuspensionPopup(TimeSpan remaining);

} // namespace ResignCooldownUtils
