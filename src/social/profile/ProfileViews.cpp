/*
 * Fills two home headers with the player's name and picture and runs the menu under the picture.
 * Both headers read the name from the stored player data when they are set up or refreshed, and
 * afterwards from the record that the data's OnUpdated event hands them. A flag in each header
 * keeps it from subscribing twice; OnDisable drops the subscriptions and clears the flag, so a
 * later set-up can subscribe again. The menu shows no player data itself: it opens the avatar and
 * name picker or asks ImageUploader to remove the picture.
 */
#include "social/profile/ProfileViews.h"

#include "analytics/AnalyticsInterface.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "economy/rewards/ProgressionRewardContainers.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/scene/QmlType.h"
#include "foundation/ui/activators/SceneObjectExtensions.h"
#include "foundation/ui/widgets/SpinnerCanvasScript.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/home/DefaultController.h"
#include "shell/home/ViewContainerScript.h"
#include "shell/home/header/HeaderSources.h"
#include "shell/popups/PopupsAhead.h"
#include "shell/slides/SlidesScript.h"
#include "shell/tutorial/TutorialManager.h"
#include "social/profile/ProfileAvatarNamePicker.h"
#include "social/upload/ImageUploader.h"

QML_TYPE(ProfileView)
QML_TYPE(ProfileViewBlast)
QML_TYPE(ProfileDropDown)

namespace {

/// The name the player goes by: the chosen one, or the account's own while none is chosen. A guest's account name is
/// generated ("auto_…") and is no name to show.
QString ShownName(const QString& username, const QString& chosen)
{
    return chosen.isEmpty() ? username : chosen;
}

// Gives an empty string while there is no player data, so callers can set the text without a check
// of their own.
QString StoredUsername()
{
    CorePlayerPersistedData* data = HeaderSources::PlayerData();
    return data ? ShownName(data->GetUsername(), data->GetUsernameForTag()) : QString();
}

} // namespace

void ProfileView::OnCreate()
{
    Bind();
    _playerNameText->setProperty("text", StoredUsername());
}

void ProfileView::Bind()
{
    // OnCreate and Refresh both come through here. The flag matters for the OnUpdated
    // subscription; the button connections already refuse duplicates through Qt::UniqueConnection.
    if (_addedListeners)
        return;
    // The SLOT strings are looked up at run time, and these handlers are found because Q_INVOKABLE
    // puts them in the meta-object. With a handler renamed but not its string, the code would
    // still compile and the button would do nothing.
    connect(_statsButton, SIGNAL(clicked()), this, SLOT(StatsButtonClick()), Qt::UniqueConnection);
    connect(_collectionsButton, SIGNAL(clicked()), this, SLOT(CollectionsButtonClick()), Qt::UniqueConnection);
    if (CorePlayerPersistedData* data = HeaderSources::PlayerData())
        data->OnUpdated.Subscribe(this, &ProfileView::PlayerDataUpdated);
    _addedListeners = true;
}

// Undoes Bind. Clearing the flag is what lets a later Refresh connect the view again; left set,
// Bind would return early and the buttons would stay dead.
void ProfileView::OnDisable()
{
    disconnect(_statsButton, SIGNAL(clicked()), this, SLOT(StatsButtonClick()));
    disconnect(_collectionsButton, SIGNAL(clicked()), this, SLOT(CollectionsButtonClick()));
    if (CorePlayerPersistedData* data = HeaderSources::PlayerData())
        data->OnUpdated.Unsubscribe(this);
    _addedListeners = false;
}

void ProfileView::Refresh()
{
    // OnDisable may have removed the listeners since the last call, so they are restored before
    // the texts are filled.
    Bind();
    _playerNameText->setProperty("text", StoredUsername());
    _myAvatar->Refresh();
}

// Takes the name from the record it is given, not from the store. A null record leaves the shown
// name as it is.
void ProfileView::PlayerDataUpdated(const std::shared_ptr<CorePlayerData>& record)
{
    if (record)
        _playerNameText->setProperty("text", ShownName(record->_username, record->_usernameForTag));
}

void ProfileView::StatsButtonClick()
{
    // The statistics page cannot be opened: the slide stack's ShowStats is empty.
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->ShowStats();
    if (TutorialManager* tutorials = TutorialManager::getInstance()) {
        tutorials->AddOrModifyCurrentStepConditions("StatsClicked");
        tutorials->UpdateHandyHint("ViewStats", 0, true, false, UserStateUtil::Data());
    }
}

void ProfileView::CollectionsButtonClick()
{
    // Without a connection the press ends here, before the tutorial hears of it, so no step is
    // credited for a hub that did not open.
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    if (Default::Controller* controller = Default::Controller::getInstance())
        controller->ShowTilesHub();
    if (TutorialManager* tutorials = TutorialManager::getInstance())
        tutorials->AddOrModifyCurrentStepConditions("CollectionsClicked");
}

void ProfileViewBlast::OnEnable()
{
    if (!_addedListeners) {
        if (CorePlayerPersistedData* data = HeaderSources::PlayerData())
            data->OnUpdated.Subscribe(this, &ProfileViewBlast::PlayerDataUpdated);
        if (RewardManager* rewards = RewardManager::Existing())
            rewards->EquippedTileChanged.Subscribe(this, &ProfileViewBlast::UpdateEquippedTile);
        _addedListeners = true;
    }
    // Done on each enabling, outside the flag's check: a name or tile that changed while the view
    // was unsubscribed raised no call here.
    _playerNameText->setProperty("text", StoredUsername());
    UpdateEquippedTile();
}

void ProfileViewBlast::OnDisable()
{
    if (CorePlayerPersistedData* data = HeaderSources::PlayerData())
        data->OnUpdated.Unsubscribe(this);
    if (RewardManager* rewards = RewardManager::Existing())
        rewards->EquippedTileChanged.Unsubscribe(this);
    _addedListeners = false;
}

void ProfileViewBlast::Refresh()
{
    _playerNameText->setProperty("text", StoredUsername());
    _myAvatar->Refresh();
    UpdateEquippedTile();
}

void ProfileViewBlast::PlayerDataUpdated(const std::shared_ptr<CorePlayerData>& record)
{
    if (record)
        _playerNameText->setProperty("text", ShownName(record->_username, record->_usernameForTag));
}

void ProfileViewBlast::UpdateEquippedTile()
{
    // The tile item is not a REQUIRED property, so the pointer handed on may be null.
    HeaderSources::ShowEquippedTile(_rewardTileItem);
}

void ProfileDropDown::OnCreate()
{
    // The slot takes no argument, so Qt drops the tap's position.
    connect(_dropDownButton, SIGNAL(tapped(QPointF)), this, SLOT(Button_DropdownPressed()));
    connect(_editAvatarButton, SIGNAL(clicked()), this, SLOT(Button_EditAvatar()));
    connect(_editNameButton, SIGNAL(clicked()), this, SLOT(Button_EditName()));
    connect(_closeButton, SIGNAL(clicked()), this, SLOT(Close()));
}

void ProfileDropDown::Button_DropdownPressed()
{
    // Reported on each press, whether it opens or closes the menu.
    if (TutorialManager* tutorials = TutorialManager::getInstance())
        tutorials->AddOrModifyCurrentStepConditions("ProfileClicked");
    if (!_avatarDropDown->isVisible()) {
        AnalyticsInterface::OnClickedProfilePicture();
        SceneObjectExtensions::CustomActivate(_avatarDropDown, true);
        // Both of the menu's edits open the picker: it is made while the menu is read.
        PopupsAhead::Prepare(PopupTypes::ProfileAvatarNamePicker);
        // The menu is home's: it goes with the page when the player leaves for another tab.
        if (ViewContainerScript* views = ViewContainerScript::getInstance())
            connect(views, &ViewContainerScript::currentScreenChanged, this, &ProfileDropDown::Close,
                    Qt::UniqueConnection);
    } else {
        SceneObjectExtensions::CustomActivate(_avatarDropDown, false);
    }
    // Puts the menu's top left corner at the anchor's bottom left one, converted to the
    // coordinates of the menu's parent. With an unscaled anchor 80 high at (20, 10) in that
    // parent, the menu lands at (20, 90). Without an anchor or a parent it stays where it is.
    if (_playerProfileAnchor && _avatarDropDown->parentItem())
        _avatarDropDown->setPosition(_avatarDropDown->parentItem()->mapFromItem(
            _playerProfileAnchor, QPointF(0, _playerProfileAnchor->height())));
}

void ProfileDropDown::Button_EditAvatar()
{
    // The menu is hidden first, so that it does not stay open behind the picker.
    _holder->setVisible(false);
    ShowProfileAvatarNamePicker(int(ProfileAvatarNameInitType::Avatar), {}, {}, true, false, false);
}

void ProfileDropDown::Button_EditName()
{
    _holder->setVisible(false);
    ShowProfileAvatarNamePicker(int(ProfileAvatarNameInitType::Name), {}, {}, true, false, false);
}

void ProfileDropDown::Close()
{
    _holder->setVisible(false);
}

// Closes the menu when focus comes back, not when it is lost.
void ProfileDropDown::OnFocus(bool hasFocus)
{
    if (hasFocus)
        Close();
}

void ProfileDropDown::DeleteAvatar()
{
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    // Counts the request itself, so it is sent even if there turns out to be no picture to remove.
    AnalyticsInterface::OnProfileDeletePhoto();
    CorePlayerPersistedData* data = HeaderSources::PlayerData();
    const auto record = data ? data->Get() : nullptr;
    // With no uploaded picture there is nothing to remove, and returning here keeps the spinner
    // from appearing.
    if (!record || record->_applicationAvatarUrl.isEmpty())
        return;
    if (SpinnerCanvasScript* spinner = SpinnerCanvasScript::Instance())
        spinner->ShowSpinner();
    ImageUploader::Instance()->RemoveImage();
    _holder->setVisible(false);
}
