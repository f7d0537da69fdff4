/*
 * Decides once per call of SetSuperUserStatus whether the current player counts as a super user
 * and keeps the answer in one flag, which IsSuperUser reads back. The flag is false until that
 * first call, so the call has to come before a screen asks.
 */
#include "debug/SuperUser.h"

#include "backend/CommonMethods.h"
#include "backend/Corvane.h"
#include "backend/CorvaneConfig.h"
#include "backend/UserMethods.h"
#include "engine/core/Log.h"

namespace {

bool IS_SUPER_USER = false;

} // namespace

QStringList SuperUser::_GetSuperUserNames()
{
    // A missing backend or settings store gives an empty list, so nobody is named by it.
    Corvane* backend = Corvane::Existing();
    CommonMethods* common = backend ? backend->Get<CommonMethods>() : nullptr;
    QStringList names = common ? common->SettingsData().GetClientProperty<QStringList>("SuperUserList") : QStringList();
    // Lowered like the player's own name, so that "Ann" in the list matches a player stored as
    // "ANN".
    for (QString& name : names)
        name = name.toLower();
    return names;
}

QString SuperUser::_GetMyUsername()
{
    Corvane* backend = Corvane::Existing();
    UserMethods* user = backend ? backend->Get<UserMethods>() : nullptr;
    if (!user || !user->CorePlayerData().Get())
        return {};
    return user->CorePlayerData().GetUsername().toLower();
}

void SuperUser::SetSuperUserStatus()
{
    if (CorvaneConfig::Instance().GetEnvironment() == CorvaneConfig::Environment::Staging) {
        IS_SUPER_USER = true;
        return;
    }
    const QStringList names = _GetSuperUserNames();
    const QString me = _GetMyUsername();
    // The game server lists its super users by user id, so an entry may also name the player's id.
    Corvane* backend = Corvane::Existing();
    UserMethods* user = backend ? backend->Get<UserMethods>() : nullptr;
    // 0 stands for no stored player and is kept out of the id comparison below.
    const qint64 userId = user && user->CorePlayerData().Get() ? user->GetUserId() : 0;
    const bool allowed = names.contains(me) || (userId != 0 && names.contains(QString::number(userId)));
    Log::Info("IsConsoleAllowed() myUsername: {0} superUserList.Count: {1} allowed?: {2}", me, names.size(),
              allowed ? "True" : "False");
    IS_SUPER_USER = allowed;
}

bool SuperUser::IsSuperUser()
{
    return IS_SUPER_USER;
}
