#include "shell/update/ForceUpdateController.h"

#include "backend/Corvane.h"
#include "engine/core/Services.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Stage.h"
#include "foundation/core/GameId.h"
#include "helpcenter/BrennCenter.h"
#include "platform/Desktop.h"
#include "shell/popups/PopupManager.h"

QML_TYPE(ForceUpdateController)
QML_TYPE(ForceUpdatePopup)

void ForceUpdateController::OnCreate()
{
    // The server may refuse this version in any scene, long after the first one has gone.
    if (parentItem() != Stage::At(Layer::Managers))
        SetParent(this, Stage::At(Layer::Managers));
}

void ForceUpdateController::OnEnable()
{
    if (Corvane* backend = Corvane::Existing(); backend && backend->QueueExecutor())
        backend->QueueExecutor()->ForceUpgradeReceivedEvent.Subscribe(this,
                                                                      &ForceUpdateController::OnForceUpgradeReceived);
}

void ForceUpdateController::OnDisable()
{
    if (Corvane* backend = Corvane::Existing(); backend && backend->QueueExecutor())
        backend->QueueExecutor()->ForceUpgradeReceivedEvent.Unsubscribe(this);
}

void ForceUpdateController::OnForceUpgradeReceived()
{
    PopupManager::Instance()->ShowForceUpdate("force_update");
}

ForceUpdatePopup::ForceUpdatePopup()
    : _androidStoreLink("market://details?id=" + GameId::Lettaro().GetAppIdOrScheme()),
      _iosStoreLink("https://apps.apple.com/app/id" + GameId::Lettaro().IOsAppId())
{
}

void ForceUpdatePopup::Initialize(const QString& descriptionKey)
{
    _description->setProperty("text", WithoutMarkup(Texts::Get(descriptionKey)));
}

void ForceUpdatePopup::DownloadClick()
{
    // The desktop game is in no store: its own page says where a newer version comes from, over this popup.
    if (BrennCenterTool::BrennCenter::ShowPage(UpdatePage))
        return;
    if (Desktop* desktop = Services::Find<Desktop>())
        desktop->OpenUrl(QUrl(_androidStoreLink));
}
