/*
 * Registers three popups with QML and gives them their behaviour. The migration popup remembers
 * whether it had anything to grant, and closing it reads that flag to decide if the gift popup
 * follows; the other two hand their dismissal straight to the popup manager.
 */
#include "economy/collection/TilesPopups.h"

#include "analytics/AnalyticsInterface.h"
#include "economy/rewards/RewardManager.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "foundation/ui/widgets/MultiTextTitle.h"
#include "shell/popups/PopupManager.h"

QML_TYPE(Economy::TilesMigrationPopup, "TilesMigrationPopup")
QML_TYPE(Economy::TilesMigrationAwardPopup, "TilesMigrationAwardPopup")
// The template carries the kind's name.
QML_TYPE(Economy::TilesOverviewPopup, "TilesOverview")

namespace Economy {

void TilesMigrationPopup::Initialize(const QList<Global::EventReward>& migrationRewards,
                                     const std::shared_ptr<MvPrivateUserStateData>& data)
{
    // An empty list leaves the flag false, so closing asks for no gift popup.
    if (migrationRewards.isEmpty())
        return;
    _hadMigrationRewards = true;
    RewardManager::Instance()->AwardVariousDirect(migrationRewards, "TilesMigration",
                                                  AnalyticsInterface::GetNewLinkID(), data, true);
}

void TilesMigrationPopup::DismissPopup()
{
    PopupManager* popups = PopupManager::Instance();
    if (_hadMigrationRewards)
        popups->ShowTilesMigrationInProgressGiftPopup();
    popups->DismissPopup();
}

void TilesMigrationAwardPopup::DismissPopup()
{
    PopupManager::Instance()->DismissPopup();
}

void TilesOverviewPopup::OnEnable()
{
    PopUp::OnEnable();
    // A MultiTextTitle is set through SetText; another kind of item takes the text through its
    // "text" property.
    if (auto* title = qobject_cast<MultiTextTitle*>(_title.data()))
        title->SetText(Translate("about_tiles_title").toUpper());
    else
        _title->setProperty("text", Translate("about_tiles_title").toUpper());
    // QQuickItem itself declares no clicked signal, hence the connection by name. Being unique, it
    // keeps a repeated OnEnable from making one click dismiss twice.
    connect(_closeBtn, SIGNAL(clicked()), this, SLOT(DismissPopup()), Qt::UniqueConnection);
    connect(_okButton, SIGNAL(clicked()), this, SLOT(DismissPopup()), Qt::UniqueConnection);
}

void TilesOverviewPopup::OnDisable()
{
    disconnect(_closeBtn, SIGNAL(clicked()), this, SLOT(DismissPopup()));
    disconnect(_okButton, SIGNAL(clicked()), this, SLOT(DismissPopup()));
}

void TilesOverviewPopup::DismissPopup()
{
    PopupManager::Instance()->DismissPopup();
}

} // namespace Economy
