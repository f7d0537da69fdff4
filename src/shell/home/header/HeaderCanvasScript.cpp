#include "shell/home/header/HeaderCanvasScript.h"

#include "backend/CorePlayerData.h"
#include "engine/scene/QmlType.h"
#include "shell/home/header/HeaderSources.h"

QML_TYPE(HeaderCanvasScript)

void HeaderCanvasScript::OnStart()
{
    SetUsernameText();
    if (CorePlayerPersistedData* data = HeaderSources::PlayerData())
        data->OnUpdated.Subscribe(this, [this] { SetUsernameText(); });
}

void HeaderCanvasScript::OnDestroy()
{
    if (CorePlayerPersistedData* data = HeaderSources::PlayerData())
        data->OnUpdated.Unsubscribe(this);
}

void HeaderCanvasScript::SetUsernameText()
{
    // The chosen name, as the profile view shows it: a guest's account name is generated and no name to show.
    if (CorePlayerPersistedData* data = HeaderSources::PlayerData())
        usernameTxt->setProperty("text",
                                 data->GetUsernameForTag().isEmpty() ? data->GetUsername() : data->GetUsernameForTag());
}
