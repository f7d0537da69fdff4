/*
 * Hands the dates to the resign cooldown rules together with the settings the global model holds
 * at the time of the call.
 */
#include "match/session/MatchStateShell.h"

#include "match/session/ResignCooldownUtils.h"
#include "shell/model/Model.h"

QList<SerializableDateTime>
MatchStateShell::RemoveExpiredAndExcessResignations(const QList<SerializableDateTime>& dates)
{
    return ResignCooldownUtils::RemoveExpiredAndExcessResignations(Global::Model::getInstance().resignCooldownSettings,
                                                                   &dates);
}
