/*
 * Shows a bundle and pays it when the player leaves its popup, whichever way that happens. The
 * Show functions at the end open a popup and give it the bundle through Initialize; dismissing,
 * the back key and the equip button then all run ClaimRewards, which records the id and calls the
 * subclass's Grant. The anniversary goes in two steps: its intro asks the reward manager for the
 * reward when it is dismissed. The social popup stands apart and pays nothing.
 */
#include "economy/recurring/SeasonalRewardPopups.h"

#include "analytics/AnalyticsInterface.h"
#include "economy/collection/RewardTileItem.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Files.h"
#include "engine/core/Services.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "platform/Desktop.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/popups/PopupManager.h"
#include "shell/sound/AudioManager.h"

// These names are the ones QML uses for the classes. SeasonalRewardPopupBase has no entry, since
// an abstract class cannot be created.
QML_TYPE(Economy::SeasonalRewardGenericPopup, "SeasonalRewardGenericPopup")
QML_TYPE(Economy::SeasonalRewardGenericTilePopup, "SeasonalRewardGenericTilePopup")
QML_TYPE(Economy::SeasonalRewardBrennBirthdayPopup, "SeasonalRewardBrennBirthdayPopup")
QML_TYPE(Economy::BrennBirthdayIntroPopup, "BrennBirthdayIntroPopup")
QML_TYPE(Economy::BrennBirthdaySocialMediaPopup, "BrennBirthdaySocialMediaPopup")

namespace Economy {

using Global::EventCurrencies;

void SeasonalRewardPopupBase::Initialize(const SeasonalRewardBundle& bundle)
{
    // The bundle is copied, so the claim does not depend on the caller's object or on a table
    // replaced while the popup is open.
    _storedBundle = bundle;
    _descriptionText->setProperty("text", Translate(bundle.BundleDescKey));
    _titleText->setProperty("text", Translate(bundle.BundleTitleKey));
}

void SeasonalRewardPopupBase::ClaimRewards()
{
    // The flag stops a second claim from this popup; the list of redeemed ids below stops one from
    // another popup or an earlier session.
    if (_rewardsClaimed)
        return;
    _rewardsClaimed = true;
    const auto data = UserStateUtil::Data();
    if (_storedBundle.BundleID.isEmpty() || data->SeasonalBundlesRedeemed.contains(_storedBundle.BundleID))
        return;
    // The id is recorded before the grant, so that a save made during the grant already holds it.
    // The write at the end stores both.
    data->SeasonalBundlesRedeemed.append(_storedBundle.BundleID);
    Grant();
    UserStateUtil::WriteToDiskAndServer(data);
}

void SeasonalRewardPopupBase::DismissPopup()
{
    ClaimRewards();
    PopupManager::Instance()->DismissPopup();
}

void SeasonalRewardPopupBase::EscapeClicked()
{
    // DismissPopup claims as well; the second call returns at the flag.
    ClaimRewards();
    DismissPopup();
}

void SeasonalRewardGenericPopup::Grant()
{
    RewardManager* rewards = RewardManager::Instance();
    const auto& list = _storedBundle.Rewards;
    // A single tile back gets the award made for one tile; several rewards, or one of another
    // kind, go through the loot box award.
    if (list.size() == 1 && list.first().Currency == EventCurrencies::TileBack)
        rewards->AwardSingleTilebackStandard(list.first(), _storedBundle.BundleID, AnalyticsInterface::GetNewLinkID(),
                                             true);
    else
        rewards->AwardVariousLootbox(list, "SeasonalRewardGeneric", AnalyticsInterface::GetNewLinkID(), nullptr, true,
                                     false);
}

void SeasonalRewardGenericTilePopup::Initialize(const SeasonalRewardBundle& bundle)
{
    SeasonalRewardPopupBase::Initialize(bundle);
    // Cleared first, so that a bundle without a tile does not keep the tile of an earlier one.
    _tileUnlocked.reset();
    // Only the first reward is previewed. If it is not an unlockable, the cast gives null and
    // there is no tile to show or to equip.
    if (!bundle.Rewards.isEmpty())
        _tileUnlocked = std::dynamic_pointer_cast<ProgressionRewardUnlockableContainer>(
            RewardUtil::ConvertToProgressionRewardContainer(bundle.Rewards.first()));
    if (auto* tile = qobject_cast<RewardTileItem*>(_tileItem.data()); tile && _tileUnlocked)
        tile->Initialize(*_tileUnlocked, nullptr, false);
}

void SeasonalRewardGenericTilePopup::Grant()
{
    RewardManager::Instance()->AwardVariousDirect(_storedBundle.Rewards, _storedBundle.BundleID,
                                                  AnalyticsInterface::GetNewLinkID(), UserStateUtil::Data(), false);
}

void SeasonalRewardGenericTilePopup::EquipTileAndDismiss()
{
    // The claim comes first, because the tile counts as acquired only once it was granted.
    ClaimRewards();
    // A tile that the player does not own is not equipped, but the sound and the dismissal below
    // still follow.
    if (_tileUnlocked && RewardUtil::UnlockableAcquired(_tileUnlocked->UnlockableID(), *UserStateUtil::Data())) {
        const auto publicData = UserStateUtil::PublicData();
        publicData->CurrentTileback = _tileUnlocked->UnlockableID();
        UserStateUtil::WriteToDiskAndServer(publicData);
        // Raised after CurrentTileback has its new value, so listeners that read it find the new
        // tile.
        RewardManager::Instance()->EquippedTileChanged.Raise();
    }
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound("EquipTile");
    PopupManager::Instance()->DismissPopup();
}

void SeasonalRewardBrennBirthdayPopup::Initialize(const SeasonalRewardBundle& bundle)
{
    // The base call sets _tileUnlocked, which the rest of this method reads, and a description
    // that is replaced below by one with the tile's name.
    SeasonalRewardGenericTilePopup::Initialize(bundle);
    if (!_tileUnlocked)
        return;
    // For any other name both objects keep the visibility they had.
    if (_tileUnlocked->UnlockableName == "BirthdayGold") {
        _goldTileObject->setVisible(true);
        _cakeTileObject->setVisible(false);
    } else if (_tileUnlocked->UnlockableName == "BirthdayCake") {
        _goldTileObject->setVisible(false);
        _cakeTileObject->setVisible(true);
    }
    _descriptionText->setProperty("text", Translate(bundle.BundleDescKey, _tileUnlocked->TranslatedDisplayName()));
}

void BrennBirthdayIntroPopup::DismissPopup()
{
    // The intro neither grants nor records the bundle itself, so a game stopped before the reward
    // is claimed can offer it again.
    RewardManager::Instance()->AwardVariousSeasonalRewardBrennBirthday(_storedBundle, UserStateUtil::Data());
    PopupManager::Instance()->DismissPopup();
}

void BrennBirthdaySocialMediaPopup::OnCreate()
{
    AnalyticsInterface::OnBrennBirthdaySocialMediaPopupDisplayed();
}

void BrennBirthdaySocialMediaPopup::GoToSocialPage()
{
    AnalyticsInterface::OnBrennBirthdaySocialMediaFollowClicked();
    // The follow is saved before the address is looked at, so it counts even if no page can be
    // opened.
    SaveDataManager::Instance()->SaveFollowedBrennBirthdaySocialPopup();
    const auto settings = Resources::Table<BrennBirthdaySocialMediaSettings>("economy/BrennBirthdaySocialMedia");
    if (Desktop* desktop = Services::Find<Desktop>(); desktop && !settings.SocialPageUrl.isEmpty())
        desktop->OpenUrl(QUrl(settings.SocialPageUrl));
    DismissPopup();
}

void BrennBirthdaySocialMediaPopup::DismissPopup()
{
    PopupManager::Instance()->DismissPopup();
}

namespace SeasonalRewardPopups {

namespace {
// Every bundle popup opens under the one kind SeasonalRewards, and templateKind tells their
// templates apart. T cannot be deduced from the arguments, so callers must name it.
template <class T>
void ShowAs(PopupTypes templateKind, const SeasonalRewardBundle& bundle)
{
    PopupManager::Instance()->Show<T>(
        PopupTypes::SeasonalRewards, [&](T& popup) { popup.Initialize(bundle); }, false, templateKind);
}
} // namespace

void ShowSeasonalRewardGenericPopup(const SeasonalRewardBundle& bundle)
{
    ShowAs<SeasonalRewardGenericPopup>(PopupTypes::SeasonalRewardsGeneric, bundle);
}

void ShowHalloweenSeasonalBundlePopup(const SeasonalRewardBundle& bundle)
{
    ShowAs<SeasonalRewardGenericTilePopup>(PopupTypes::SeasonalRewardsHalloween, bundle);
}

void ShowXmasSeasonalBundlePopup(const SeasonalRewardBundle& bundle)
{
    // The same class as for Halloween; only the template differs.
    ShowAs<SeasonalRewardGenericTilePopup>(PopupTypes::SeasonalRewardsXMas, bundle);
}

void ShowBrennBirthdaySeasonalRewardPopup(const SeasonalRewardBundle& bundle)
{
    ShowAs<SeasonalRewardBrennBirthdayPopup>(PopupTypes::SeasonalRewardsBRENNBirthday, bundle);
}

} // namespace SeasonalRewardPopups

} // namespace Economy
