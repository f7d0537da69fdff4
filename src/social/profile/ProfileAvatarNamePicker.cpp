/*
 * Runs the popup in which a player picks a profile picture from a carousel or a name from two
 * spinning reels or a text field, and the invitation that leads to it. Initialize picks the mode,
 * subscribes to carousel, reels and uploader, and sets up the picture; after that, key frames,
 * button presses and those events drive the popup. The selected banner decides the large image
 * and, in name mode, which words the reels get. A flag per reel decides when the name buttons come
 * back on. A new name goes to the server first; the gems are paid later, on claiming.
 */
#include "social/profile/ProfileAvatarNamePicker.h"

#include "analytics/AnalyticsInterface.h"
#include "backend/CommonMethods.h"
#include "backend/CorePlayerData.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/assets/Pictures.h"
#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Templates.h"
#include "foundation/ui/carousel/BannerData.h"
#include "foundation/ui/carousel/ScrollSnapNew.h"
#include "foundation/ui/images/RemoteImageCache.h"
#include "foundation/ui/widgets/MultiTextTitle.h"
#include "foundation/ui/widgets/SpinnerCanvasScript.h"
#include "playerstate/profile/DisplayUser.h"
#include "playerstate/profile/LocalProfileManager.h"
#include "playerstate/profile/UsernameUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/model/Model.h"
#include "shell/model/SettingsRecords.h"
#include "shell/popups/PopupManager.h"
#include "shell/sound/AudioManager.h"
#include "social/profile/NameGenerator.h"

#include "social/SocialScreens.h"

#include <QPainter>

#include <algorithm>
#include <random>

QML_TYPE(AvatarPickerBanner)
QML_TYPE(ProfileAvatarNamePickerPopup)
QML_TYPE(SuggestNameChangePopup)

using namespace SocialScreens;

namespace {

// Stays silent when there is no audio manager, so the callers need no check of their own.
void Play(const QString& tag)
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound(tag);
}

// A null item is skipped, so items held in QPointers can be passed as they are.
void SetEnabled(QQuickItem* item, bool enabled)
{
    if (item)
        item->setEnabled(enabled);
}

// Without a local user the name is empty, which FillInputWithDisplayName takes as nothing to
// offer.
QString DisplayName()
{
    const auto user = LocalProfileManager::GetLocalDisplayUser();
    return user ? user->displayName : QString();
}

} // namespace

int NameChangeRecommendationRewardGems()
{
    // Zero or less counts as not applied yet and falls through to the served property: a model
    // value of 0 with a served 50 gives 50. With no backend either, the result is 0, and claiming
    // then pays nothing.
    const int fromModel = Global::Model::getInstance().onboardingSettings.NameChangeRecommendationRewardGems;
    if (fromModel > 0)
        return fromModel;
    // Until start-up has applied the settings, the served property itself.
    Corvane* backend = Corvane::Existing();
    CommonMethods* common = backend ? backend->Get<CommonMethods>() : nullptr;
    return common ? common->SettingsData()
                        .GetClientProperty<OnboardingSettings>("OnboardingSettings")
                        .NameChangeRecommendationRewardGems
                  : 0;
}

// One banner.

void AvatarPickerBanner::Initialize(const ProfileAvatarData& data, const TexturePtr& photo)
{
    // Both members must be set before Source() is called, since it reads them to choose the
    // picture.
    _data = data;
    _photo = photo;
    _avatarImage->setProperty("source", Source());
}

// Swaps the photo only; the avatar data from Initialize stays, so a null photo would bring the
// sprite back.
void AvatarPickerBanner::ReinitSprite(const TexturePtr& photo)
{
    _photo = photo;
    _avatarImage->setProperty("source", Source());
}

QString AvatarPickerBanner::Source() const
{
    // The photo wins over the sprite name. The photo banner has an empty sprite name, so its
    // picture depends on the photo alone.
    return _photo ? _photo->Url().toString() : _data.AvatarSprite;
}

// The picker.

void ProfileAvatarNamePickerPopup::Initialize(int initType, AvatarPickedCallback avatarPicked,
                                              ProfileCreatedCallback profileCreated, bool, bool fromSuggestName)
{
    // The mode arrives as a plain int, so it is checked before the cast and before anything is
    // stored or subscribed: 0 and 1 pass, 2 throws and leaves the popup untouched.
    if (initType != int(ProfileAvatarNameInitType::Avatar) && initType != int(ProfileAvatarNameInitType::Name))
        throw Exception("initType is out of range");
    _initType = ProfileAvatarNameInitType(initType);
    _avatarPickedCallback = std::move(avatarPicked);
    _profileCreatedCallback = std::move(profileCreated);
    _fromSuggestNamePopup = fromSuggestName;
    // Taken once on opening. Button_UseName compares the wanted name with this one to tell whether
    // there is anything to change.
    _enteredPickerWithName = DisplayName();

    // The subscriptions come before banners and reels are set up, so that an event raised by that
    // setup already finds its handler.
    _avatarScrollSnap->BannerSelected.Subscribe(this,
                                                [this](const BannerData& banner) { AvatarBannerSelected(banner); });
    _nameGeneratorLeft->TermGenerated.Subscribe(this, [this](const QString& w) { NameGeneratorLeft_TermGenerated(w); });
    _nameGeneratorRight->TermGenerated.Subscribe(this,
                                                 [this](const QString& w) { NameGeneratorRight_TermGenerated(w); });
    _nameGeneratorLeft->TermStartDragManual.Subscribe(this, [this] { NameGeneratorLeft_StartDrag(); });
    _nameGeneratorRight->TermStartDragManual.Subscribe(this, [this] { NameGeneratorRight_StartDrag(); });
    _nameGeneratorLeft->RerollPressed.Subscribe(this, [this] { Button_LeftNameRerollPressed(); });
    _nameGeneratorRight->RerollPressed.Subscribe(this, [this] { Button_RightNameRerollPressed(); });
    // This event is static and not tied to one popup, which is why OnDestroy unsubscribes from it.
    ImageUploader::OnPlayerChangedProfilePicture().Subscribe(
        this, [this](const TexturePtr& texture) { PlayerCustomProfilePictureChanged(texture); });

    if (_initType == ProfileAvatarNameInitType::Name) {
        // Coming from the invitation, the popup opens on the reels, so the rolled name is the one
        // in use until the player switches to typing.
        _usingRandomName = _fromSuggestNamePopup;
        PlayClip(_fromSuggestNamePopup ? _animationClipAppearNameMenuRandom : _animationClipAppearNameMenu);
        _title->SetText(Translate("profile_create_title_name"));
    } else {
        PlayClip(_animationClipAppearAvatarMenu);
        _title->SetText(Translate("profile_create_title_avatar"));
    }
    Show(_exitButton, true);

    if (_initType == ProfileAvatarNameInitType::Name) {
        // Name mode spawns no premade banners. The player's photo is the only banner there can be,
        // and it is there at once only if the cache already holds it; otherwise
        // LocalProfilePicDownloaded catches up later.
        if (const TexturePtr cached = CachedOwnPicture(true))
            SpawnCustomAvatar(cached);
        if (_selectedAvatarBanner) {
            ShowSelected(_selectedAvatarBanner->Source());
            InitializeReels(_selectedAvatarBanner->AvatarData().IsMaleAvatar);
        } else {
            ShowSelected(Economy::RewardUtil::AvatarDataTable()->AvatarData.first().AvatarSprite);
            InitializeReels(true);
        }
    } else {
        // The premade avatars go in first, which selects one of them; a cached photo then takes
        // the selection over through SpawnCustomAvatar.
        SpawnPremadeAvatars();
        if (OwnPictureUrl().isEmpty())
            _avatarScrollSnap->ScrollToNextBanner(0.001);
        else if (const TexturePtr cached = CachedOwnPicture(true))
            SpawnCustomAvatar(cached);
        else
            _avatarScrollSnap->ScrollToNextBanner(0.001);
    }
    AnalyticsInterface::OnProfilePickerShown(_initType);
}

QString ProfileAvatarNamePickerPopup::OwnPictureUrl() const
{
    const auto user = LocalProfileManager::GetLocalDisplayUser();
    return user ? user->imageURL : QString();
}

TexturePtr ProfileAvatarNamePickerPopup::CachedOwnPicture(bool withCallback)
{
    const QString url = OwnPictureUrl();
    RemoteImageCache* cache = RemoteImageCache::Instance();
    // Null means "no photo now" to the callers, whether the address, the cache or the picture
    // itself is lacking.
    if (url.isEmpty() || !cache)
        return nullptr;
    // Stays empty when withCallback is false. LocalProfilePicDownloaded asks that way, so that
    // handling a finished download does not register for another one.
    RemoteImageCache::DownloadCallback callback;
    // The download may finish after the popup is gone, so the callback holds a QPointer and checks
    // it before calling in.
    if (withCallback)
        callback = [self = QPointer(this)](const TexturePtr& texture) {
            if (Owner(self).IsAlive())
                self->LocalProfilePicDownloaded(texture);
        };
    return cache->GetImage(url, callback, false, true);
}

void ProfileAvatarNamePickerPopup::InitializeReels(bool isMale)
{
    // Both reels get the same word set; the second argument marks the right one.
    _nameGeneratorLeft->Initialize(isMale, false);
    _nameGeneratorRight->Initialize(isMale, true);
}

void ProfileAvatarNamePickerPopup::ShowSelected(const QString& source)
{
    _selectedAvatarImage->setProperty("source", source);
}

AvatarPickerBanner* ProfileAvatarNamePickerPopup::SpawnBanner(const ProfileAvatarData& data, const TexturePtr& photo)
{
    auto* banner = Templates::Create<AvatarPickerBanner>(_avatarPickerBannerPrefab.data(), _avatarSpawnRoot);
    // Creation from the template can fail, and every caller checks for null before using the
    // banner.
    if (!banner)
        return nullptr;
    banner->Initialize(data, photo);
    // A banner starts without its check mark; Select is what shows it. Adding the banner to the
    // carousel is left to the caller, so that many can be added in one call.
    Show(banner->SelectedCheckmark(), false);
    _avatarBanners.append(banner);
    _avatarBaseBanners.append(banner);
    return banner;
}

// Shuffles by giving each avatar a random key and sorting by it, so the order differs from one
// opening to the next.
void ProfileAvatarNamePickerPopup::SpawnPremadeAvatars()
{
    QList<std::pair<quint32, ProfileAvatarData>> ordered;
    std::mt19937 generator{std::random_device{}()};
    for (const ProfileAvatarData& data : Economy::RewardUtil::AvatarDataTable()->AvatarData)
        ordered.append({quint32(generator()), data});
    // The keys are drawn before sorting, so the comparison stays consistent while the sort runs.
    // Equal keys fall back to the sprite name: keys 7, 3, 7 for "b", "c", "a" give "c", "a", "b".
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second.AvatarSprite < b.second.AvatarSprite;
    });
    QList<BaseBanner*> spawned;
    for (const auto& [order, data] : ordered)
        if (AvatarPickerBanner* banner = SpawnBanner(data, nullptr))
            spawned.append(banner);
    _avatarScrollSnap->AddBanners(spawned);
    // With no banner in the carousel there is no closest one to select.
    if (_avatarScrollSnap->Banners().isEmpty())
        return;
    // The selection follows the carousel: whichever banner it reports nearest the centre gets the
    // check mark and the large image.
    Select(qobject_cast<AvatarPickerBanner*>(_avatarScrollSnap->GetClosestBannerToCenter().Banner.data()));
}

// Moves the check mark from the old banner to the new one, so that at most one shows it. The old
// mark has to go before _selectedAvatarBanner is overwritten, as that pointer is the only record
// of it.
void ProfileAvatarNamePickerPopup::Select(AvatarPickerBanner* banner)
{
    if (_selectedAvatarBanner)
        Show(_selectedAvatarBanner->SelectedCheckmark(), false);
    _selectedAvatarBanner = banner;
    // Null clears the selection but leaves the large image as it was.
    if (!banner)
        return;
    Show(banner->SelectedCheckmark(), true);
    ShowSelected(banner->Source());
}

void ProfileAvatarNamePickerPopup::SpawnCustomAvatar(const TexturePtr& photo)
{
    // The sprite name is empty because the photo supplies the picture.
    AvatarPickerBanner* banner = SpawnBanner(ProfileAvatarData(QString(), false), photo);
    if (!banner)
        return;
    // Remembered so that later photos reuse this banner and Button_UseAvatar can tell it from a
    // premade one.
    _customAvatarBanner = banner;
    _avatarScrollSnap->AddBanners({banner});
    Select(banner);
    Play("Onb_Profile_AvatarSpinnerTick");
}

void ProfileAvatarNamePickerPopup::AvatarBannerSelected(const BannerData& banner)
{
    // A banner of another type, or one already destroyed, is ignored and the selection stays.
    auto* picked = qobject_cast<AvatarPickerBanner*>(banner.Banner.data());
    if (!picked)
        return;
    Select(picked);
    Play("Onb_Profile_AvatarSpinnerTick");
}

// The texture passed in is not used; the cache is asked again, and its answer decides.
void ProfileAvatarNamePickerPopup::LocalProfilePicDownloaded(const TexturePtr&)
{
    const TexturePtr cached = CachedOwnPicture(false);
    if (_initType == ProfileAvatarNameInitType::Avatar) {
        // The check for an existing photo banner keeps a second one from being spawned when the
        // player picked a photo while the download ran. In that case neither branch applies and
        // the carousel stays where it is.
        if (cached && !_customAvatarBanner)
            SpawnCustomAvatar(cached);
        else if (!cached)
            _avatarScrollSnap->ScrollToNextBanner(0.001);
    } else if (_initType == ProfileAvatarNameInitType::Name) {
        if (cached && !_customAvatarBanner)
            SpawnCustomAvatar(cached);
        else if (!cached)
            _avatarScrollSnap->ScrollToNextBanner(0.001);
        // Without a selected banner (no photo arrived) the player keeps the first premade avatar and male words.
        if (_selectedAvatarBanner) {
            // The reels were first set up without the photo, so they are set up again from the
            // banner that is now selected.
            ShowSelected(_selectedAvatarBanner->Source());
            InitializeReels(_selectedAvatarBanner->AvatarData().IsMaleAvatar);
        } else {
            ShowSelected(Economy::RewardUtil::AvatarDataTable()->AvatarData.first().AvatarSprite);
            InitializeReels(true);
        }
    }
}

void ProfileAvatarNamePickerPopup::PlayerCustomProfilePictureChanged(const TexturePtr& texture)
{
    // An unusable picture leaves selection and image alone, but the spinner must still go, or it
    // would stay over the popup.
    if (!texture || texture->Size().width() == 0 || texture->Size().height() == 0) {
        Log::Error("Texture is null or has no height or width");
        HideSpinner();
        return;
    }
    ShowSelected(texture->Url().toString());
    // Once the player has pressed the use button, a new picture changes the large image only;
    // carousel and selection keep the choice that was made.
    if (!_useAvatarTriggered) {
        if (_customAvatarBanner) {
            // The existing photo banner is redrawn in place, so the carousel keeps a single photo.
            // Selecting, snapping and the tick sound are needed only if another banner was
            // selected.
            _customAvatarBanner->ReinitSprite(texture);
            if (_selectedAvatarBanner != _customAvatarBanner) {
                Select(_customAvatarBanner);
                _avatarScrollSnap->SnapToBanner(_customAvatarBanner);
                Play("Onb_Profile_AvatarSpinnerTick");
            }
        } else {
            SpawnCustomAvatar(texture);
        }
    }
    HideSpinner();
}

void ProfileAvatarNamePickerPopup::Button_UseAvatar()
{
    // Set first, so that a picture change brought about by the steps below already finds it.
    _useAvatarTriggered = true;
    // Any selected banner other than the photo banner is a premade avatar. It is reported as
    // "PremadeAvatar" with its sprite name and then uploaded like a photo.
    if (_selectedAvatarBanner && _selectedAvatarBanner != _customAvatarBanner) {
        const QString sprite = _selectedAvatarBanner->AvatarData().AvatarSprite;
        if (_avatarPickedCallback)
            _avatarPickedCallback("PremadeAvatar", sprite);
        AnalyticsInterface::OnAvatarPickerDismissed("PremadeAvatar", sprite);
        // The uploader is made here when this run has not yet taken a photo.
        if (ImageUploader* uploader = ImageUploader::Instance())
            uploader->UploadTextureDirectly(PremadeAvatarTexture(sprite));
    } else if (_selectedAvatarBanner) {
        // A photo is not uploaded here; only the way it was chosen is reported, with an empty
        // sprite name.
        const QString how = _photoButtons.LastCustomAvatarChooseType();
        if (_avatarPickedCallback)
            _avatarPickedCallback(how, QString());
        AnalyticsInterface::OnAvatarPickerDismissed(how, QString());
    }
    // In name mode the popup stays open, since the name is still to be settled.
    if (_initType == ProfileAvatarNameInitType::Avatar)
        DismissPopup();
}

void ProfileAvatarNamePickerPopup::ValidateUsername(const QString& text)
{
    const QString valid = UsernameUtil::ValidateUsername(text);
    // Written back only when validation changed something, so text that is already valid is not
    // set again and the input is left undisturbed.
    if (valid != text)
        _usernameInput->setProperty("text", valid);
}

// Leaves edit mode: the edit button replaces the OK button, and the use button shows only for text
// that is not empty. Otherwise the warning takes its place.
void ProfileAvatarNamePickerPopup::OnUsernameEndEdit(const QString& text)
{
    Show(_editNameButton, true);
    Show(_okNameButtonObject, false);
    if (!text.isEmpty()) {
        Play("Onb_Profile_BigButtonSwoosh");
        Show(_useNameButtonNonAnim, true);
        Show(_invalidCustomNameInputText, false);
    } else {
        Show(_useNameButtonNonAnim, false);
        Show(_invalidCustomNameInputText, true);
    }
}

void ProfileAvatarNamePickerPopup::OnCreate()
{
    // The signals belong to QML items and are unknown to QQuickItem at compile time, hence the
    // string form. Names are matched at run time: a renamed slot still compiles, but its button
    // stops working with no more than a warning.
    connect(_useAvatarButton, SIGNAL(clicked()), this, SLOT(Button_UseAvatar()));
    connect(_takePhotoButton, SIGNAL(clicked()), this, SLOT(Button_TakePhoto()));
    connect(_choosePhotoButton, SIGNAL(clicked()), this, SLOT(Button_ChoosePhoto()));
    connect(_claimRewardButton, SIGNAL(clicked()), this, SLOT(Button_ClaimReward()));
    connect(_pickYourNameButton, SIGNAL(clicked()), this, SLOT(Button_PickYourName()));
    connect(_pickRandomNameButton, SIGNAL(clicked()), this, SLOT(Button_PickRandomName()));
    connect(_inputFieldBlockerButton, SIGNAL(tapped(QPointF)), this, SLOT(OnInputFieldClicked()));
}

void ProfileAvatarNamePickerPopup::OnInputFieldClicked()
{
    // The cover has to go so that the input can be reached; then the OK button replaces the edit
    // button and the input is activated.
    Show(_inputFieldBlockerButton, false);
    Show(_editNameButton, false);
    Show(_okNameButtonObject, true);
    // Calls a function of the QML input by name, so the name must match the template.
    QMetaObject::invokeMethod(_usernameInput, "activate");
}

void ProfileAvatarNamePickerPopup::PickYourNamePanelShown()
{
    OnInputFieldClicked();
}

void ProfileAvatarNamePickerPopup::FillInputWithDisplayName()
{
    const QString name = DisplayName();
    _usernameInput->setProperty("text", name);
    // With an empty name the buttons keep their state, so no use button is offered for an empty
    // field.
    if (!name.isEmpty()) {
        Show(_editNameButton, true);
        Show(_okNameButtonObject, false);
        Show(_useNameButtonNonAnim, true);
    }
}

void ProfileAvatarNamePickerPopup::Button_PickYourName()
{
    PlayClip(_animationClipSwitchToNamePicker);
    _usingRandomName = false;
    // Only name mode offers the present name for editing; otherwise the field starts empty.
    if (_initType == ProfileAvatarNameInitType::Name)
        FillInputWithDisplayName();
    else
        _usernameInput->setProperty("text", QString());
}

void ProfileAvatarNamePickerPopup::SetNameButtonsEnabled(bool enabled)
{
    SetEnabled(_useNameButton, enabled);
    SetEnabled(_pickYourNameButton, enabled);
}

void ProfileAvatarNamePickerPopup::StartBothReels()
{
    // Both reels are given the same looping channel, but only the left one plays, so the sound is
    // not doubled.
    _nameGeneratorLeft->RollSpinner(true, int(AudioSourceChannel::LoopingPrimary));
    _nameGeneratorRight->RollSpinner(false, int(AudioSourceChannel::LoopingPrimary));
    // Both flags go up together, so the name buttons stay off until the second reel has landed
    // too.
    _rollingLeftName = _rollingRightName = true;
    SetNameButtonsEnabled(false);
    // Keeps OnSwitchedToRandomNamePanel from starting another spin when the player comes back to
    // the reels.
    _rolledRandomNameInitially = true;
}

void ProfileAvatarNamePickerPopup::OnUsernamePickerAppear()
{
    if (_initType != ProfileAvatarNameInitType::Name)
        return;
    // From the invitation the reels start by themselves; otherwise the player sees the present
    // name, ready to edit.
    if (_fromSuggestNamePopup)
        StartBothReels();
    else
        FillInputWithDisplayName();
}

void ProfileAvatarNamePickerPopup::OnSwitchedToRandomNamePanel()
{
    // Reached by a player who began with typing: the first visit to the reels spins them, later
    // visits keep the words already rolled.
    if (_initType == ProfileAvatarNameInitType::Name && !_rolledRandomNameInitially)
        StartBothReels();
}

// Events in the clips arrive here by name and start the step that must wait for the animation.
// Other names are ignored.
void ProfileAvatarNamePickerPopup::OnKeyFrame(const QString& event)
{
    if (event == "OnUsernamePickerAppear")
        OnUsernamePickerAppear();
    else if (event == "OnSwitchedToRandomNamePanel")
        OnSwitchedToRandomNamePanel();
    else if (event == "PickYourNamePanelShown")
        PickYourNamePanelShown();
}

void ProfileAvatarNamePickerPopup::Button_PickRandomName()
{
    // The first visit gets the clip variant for a spin, later ones the plain switch. The choice
    // rests on the flag that StartBothReels sets.
    if (_initType == ProfileAvatarNameInitType::Name)
        PlayClip(_rolledRandomNameInitially ? _animationClipSwitchToRandomName : _animationClipSwitchToRandomNameSpin);
    _usingRandomName = true;
    Show(_useNameButtonNonAnim, false);
}

// Stores the word and marks the reel as landed; the side is 0 for left and 1 for right.
void ProfileAvatarNamePickerPopup::TermGenerated(int side, const QString& word)
{
    if (Node* indicator = Indicator(side))
        indicator->PlayClip(_animationClipIndicatorFill);
    _randomName[side] = word;
    Rolling(side) = false;
    // 1 - side is the other reel. If the left lands first, Rolling(1) is still true and the
    // buttons stay off; when the right lands, Rolling(0) is false and they come on.
    if (!Rolling(1 - side))
        SetNameButtonsEnabled(true);
}

void ProfileAvatarNamePickerPopup::StartDrag(int side)
{
    if (Node* indicator = Indicator(side))
        indicator->PlayClip(_animationClipIndicatorUnfill);
    // A dragged reel has no settled word, so it counts as rolling until it announces one again.
    Rolling(side) = true;
}

void ProfileAvatarNamePickerPopup::RerollPressed(int side)
{
    StartDrag(side);
    SetNameButtonsEnabled(false);
}

void ProfileAvatarNamePickerPopup::Button_UseName()
{
    // Checked before anything else, so that without a connection neither the spinner nor a request
    // starts.
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    const QString typed = _usernameInput->property("text").toString();
    // An empty field matters only for a typed name; a rolled name does not read it.
    if (!_usingRandomName && typed.isEmpty())
        return;
    ShowSpinner();
    const QString target = _usingRandomName ? RandomName() : typed;
    const QString old = _enteredPickerWithName;
    // An unchanged name needs no request: the popup closes and reports no change and 0 gems.
    if (target == old) {
        HideSpinner();
        AnalyticsInterface::OnNamePickerDismissed(false, old, QString(), 0);
        DismissPopup();
        return;
    }
    // Without an account the request cannot be made, so this takes the same way out as a refused
    // name, which also hides the spinner.
    UserMethods* account = Account();
    if (!account) {
        HandleBannedUsername();
        return;
    }
    // The old and new names are captured by value because the reply comes after this method has
    // returned.
    account->RequestUpdateUsername(target)
        .Then(this,
              [this, old, target](const std::shared_ptr<CorePlayerData>&) {
                  HideSpinner();
                  if (_initType != ProfileAvatarNameInitType::Name)
                      return;
                  const auto data = UserStateUtil::Data();
                  // The reward was dealt with on an earlier change, so there is nothing to claim:
                  // report 0 gems and close.
                  if (data && data->ChangedNameFromGuest) {
                      AnalyticsInterface::OnNamePickerDismissed(true, old, target, 0);
                      DismissPopup();
                      return;
                  }
                  // The gems are only announced here; Button_ClaimReward pays them. Closing the
                  // popup at this panel leaves ChangedNameFromGuest as it is.
                  const int gems = NameChangeRecommendationRewardGems();
                  AnalyticsInterface::OnNamePickerDismissed(true, old, target, gems);
                  PlayClip(_animationClipSwitchToFinalizePanel);
                  _title->SetText(Translate("profile_create_title_finalize", target));
                  _finalizeDescText->setProperty(
                      "text", Translate("profile_create_finalize_gems", target, QString::number(gems)));
              })
        .Catch(this, [this] { HandleBannedUsername(); });
}

void ProfileAvatarNamePickerPopup::HandleBannedUsername()
{
    // Clears the refused text so that the player starts afresh, and hides the spinner that
    // Button_UseName put up. The popup stays open for another try.
    _usernameInput->setProperty("text", QString());
    HideSpinner();
    PopupManager::Instance()->ShowGenericPopup(Translate("banned_username_description"), true, true);
}

void ProfileAvatarNamePickerPopup::Button_ClaimReward()
{
    if (_initType == ProfileAvatarNameInitType::Name) {
        const auto data = UserStateUtil::Data();
        if (data && !data->ChangedNameFromGuest) {
            // Set before the award, so that a second press finds it true and pays nothing.
            data->ChangedNameFromGuest = true;
            data->HandyHints["EditProfile"]["currentValue"] = -1;
            data->HandyHints["EditProfile"]["currentLevel"] = -1;
            const int gems = NameChangeRecommendationRewardGems();
            // The award call is handed the changed state. With no reward manager or 0 gems that
            // call is not made, so the state is written directly; otherwise the flag and hints
            // would not be stored here.
            if (RewardManager* rewards = RewardManager::Existing(); rewards && gems > 0)
                rewards->AwardVariousDirect({Global::EventReward(Global::EventCurrencies::Gem, gems)},
                                            "NameChangeRecommendation", AnalyticsInterface::GetNewLinkID(), data, true);
            else
                UserStateUtil::WriteToDiskAndServer(data);
        }
        if (_profileCreatedCallback)
            _profileCreatedCallback(_usingRandomName);
        DismissPopup();
        return;
    }
    // In avatar mode the callback is told, but the popup is not closed here.
    if (_profileCreatedCallback)
        _profileCreatedCallback(_usingRandomName);
}

void ProfileAvatarNamePickerPopup::DismissPopup()
{
    // When the player leaves during a spin, both looping channels are stopped so that the reel
    // sound does not outlast the popup.
    if (RollingRandomName())
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->StopSound(AudioSourceChannel::LoopingPrimary);
            audio->StopSound(AudioSourceChannel::LoopingSecondary);
        }
    PopupManager::Instance()->DismissPopup();
}

void ProfileAvatarNamePickerPopup::OnDestroy()
{
    // The handler captures this popup's raw pointer, and the static event outlives the popup;
    // without this, a later picture change could call into a destroyed object.
    ImageUploader::OnPlayerChangedProfilePicture().Unsubscribe(this);
    PopUp::OnDestroy();
}

// The invitation.

void SuggestNameChangePopup::Initialize()
{
    _title->SetText(Translate("popup_suggest_name_title"));
    _gemsAmountText->setProperty("text", QString::number(NameChangeRecommendationRewardGems()));
}

void SuggestNameChangePopup::Button_ConfirmNameChangeClicked()
{
    // The dismissal names no popup, so it is made while the invitation is still the one on screen.
    // Nothing after it touches this object's members.
    DismissPopup();
    ShowProfileAvatarNamePicker(int(ProfileAvatarNameInitType::Name), {}, {}, true, true, true);
}

void SuggestNameChangePopup::DismissPopup()
{
    PopupManager::Instance()->DismissPopup();
}

void ShowProfileAvatarNamePicker(int initType, ProfileAvatarNamePickerPopup::AvatarPickedCallback avatarPicked,
                                 ProfileAvatarNamePickerPopup::ProfileCreatedCallback profileCreated,
                                 bool enableExitButton, bool fromSuggestName, bool forceActive)
{
    PopupManager::Instance()->Show<ProfileAvatarNamePickerPopup>(
        PopupTypes::ProfileAvatarNamePicker,
        [&](ProfileAvatarNamePickerPopup& popup) {
            // The callbacks are moved into the popup, so this hands them over once.
            popup.Initialize(initType, std::move(avatarPicked), std::move(profileCreated), enableExitButton,
                             fromSuggestName);
        },
        forceActive);
}

void ShowSuggestNameChangePopup()
{
    PopupManager::Instance()->Show<SuggestNameChangePopup>(PopupTypes::SuggestNameChangePopup,
                                                           [](SuggestNameChangePopup& popup) { popup.Initialize(); });
}
