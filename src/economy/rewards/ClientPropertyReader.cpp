/*
 * Gives the economy tables access to the server settings, as a lookup by key and as a subscription
 * that ends with its owner or on request.
 */
#include "economy/rewards/ClientPropertyReader.h"

#include "backend/CommonMethods.h"
#include "backend/Corvane.h"
#include "playerstate/needs/PlayerStateShell.h"
#include "shell/controller/Controller.h"

namespace Economy {

ClientPropertySource PropertiesOf(const std::shared_ptr<SettingsData>& settings)
{
    // The lookup holds its own reference to the settings, so it can outlive the caller's pointer;
    // null settings answer every key with empty text.
    return [settings](const QString& key) {
        const SettingsPropertyData* found = settings ? settings->GetSetting(key) : nullptr;
        return found ? found->_value : QString();
    };
}

void FollowSettings(QObject* owner, const std::function<void(const std::shared_ptr<SettingsData>&)>& apply)
{
    Corvane* corvane = Corvane::Existing();
    CommonMethods* common = corvane ? corvane->Get<CommonMethods>() : nullptr;
    if (!common)
        return;
    common->OnSettingsUpdated().Subscribe(owner, apply);
    // With a connection the stored settings are left alone and the first call waits for an update;
    // offline, `apply` runs before this returns.
    if (!PlayerShell().HasConnection() && common->SettingsData().HasProperties())
        apply(common->SettingsData().Get());
}

bool SettingsReceived()
{
    if (const Global::Controller* global = Global::Controller::getInstance())
        return global->ReceivedSettings();
    Corvane* corvane = Corvane::Existing();
    CommonMethods* common = corvane ? corvane->Get<CommonMethods>() : nullptr;
    return common && common->SettingsData().Get();
}

void UnfollowSettings(QObject* owner)
{
    if (Corvane* corvane = Corvane::Existing())
        if (CommonMethods* common = corvane->Get<CommonMethods>())
            common->OnSettingsUpdated().Unsubscribe(owner);
}

} // namespace Economy
