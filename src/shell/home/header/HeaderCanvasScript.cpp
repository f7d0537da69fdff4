#include "shell/home/header/HeaderCanvasScript.h"

#include "backend/CorePlayerData.h"
#include "engine/scene/QmlType.h"
#include "shell/home/header/HeaderSources.h"

QML_TYPE(HeaderCanvasScript)

void HeaderCanvasScript::OnStart()
{
    _playerData = HeaderSources::PlayerData();
    SetUsernameText();
    if (_playerData)
        _playerData->OnUpdated.Subscribe(this, [this] { SetUsernameText(); });
}

void HeaderCanvasScript::OnDestroy()
{
    // Only while the backend that holds it is still there.
    if (_playerData && HeaderSources::PlayerData() == _playerData)
        _playerData->OnUpdated.Unsubscribe(this);
}

void HeaderCanvasScript::SetUsernameText()
{
    // The chosen name, as the profile view shows it: a guest's account name is generated and no name to show.
    if (CorePlayerPersistedData* data = _playerData)
        usernameTxt->setProperty("text",
                                 data->GetUsernameForTag().isEmpty() ? data->GetUsername() : data->GetUsernameForTag());
}
