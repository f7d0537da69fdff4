#include "shell/home/header/HeaderCanvasScript.h"

#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "engine/scene/QmlType.h"

QML_TYPE(HeaderCanvasScript)

namespace {

// TODO(Global.Controller): its playerData; the account module's record is the same store.
CorePlayerPersistedData* PlayerData()
{
    Corvane* backend = Corvane::Existing();
    UserMethods* user = backend ? backend->Get<UserMethods>() : nullptr;
    return user ? &user->CorePlayerData() : nullptr;
}

} // namespace

void HeaderCanvasScript::OnStart()
{
    SetUsernameText();
    if (CorePlayerPersistedData* data = PlayerData())
        data->OnUpdated.Subscribe(this, [this] { SetUsernameText(); });
}

void HeaderCanvasScript::OnDestroy()
{
    if (CorePlayerPersistedData* data = PlayerData())
        data->OnUpdated.Unsubscribe(this);
}

void HeaderCanvasScript::SetUsernameText()
{
    if (CorePlayerPersistedData* data = PlayerData())
        usernameTxt->setProperty("text", data->GetUsername());
}
