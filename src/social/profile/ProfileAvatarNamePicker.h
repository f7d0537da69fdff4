/*
 * Declares the carousel banner, the popup for choosing a picture or a name, and the invitation
 * that offers gems for a name. The template supplies the items through required properties, held
 * in QPointers that turn null if an item is destroyed. The popup must be given its mode and
 * callbacks through Initialize, which the Show function does; from then on, buttons, key frames
 * and events of the reels, carousel and uploader call into it. Left and right reel share one set
 * of handlers, told apart by a side number.
 */
#pragma once

#include "foundation/ui/carousel/BaseBanner.h"
#include "foundation/ui/images/Texture.h"
#include "shell/popups/PopUp.h"
#include "social/avatar/ProfileAvatarData.h"
#include "social/upload/ImageUploader.h"

#include <QPointer>
#include <QQmlComponent>
#include <functional>

#include "foundation/ui/carousel/ScrollSnapNew.h"
#include "foundation/ui/widgets/MultiTextTitle.h"
#include "social/profile/NameGenerator.h"

struct BannerData;

// The values are part of the interface: callers pass them as int, and Initialize accepts just
// these two.
enum class ProfileAvatarNameInitType { Avatar = 0, Name = 1 };

/// One avatar of the picker's carousel, with the check mark of the chosen one.
class AvatarPickerBanner : public BaseBanner {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* avatarImage MEMBER _avatarImage REQUIRED)
    Q_PROPERTY(QQuickItem* selectedCheckmark MEMBER _selectedCheckmark REQUIRED)

public:
    // Without a photo the banner shows the sprite named in the data; with one, the photo.
    void Initialize(const ProfileAvatarData& data, const TexturePtr& photo = {});
    // Replaces the photo in place, so the banner keeps its position in the carousel.
    void ReinitSprite(const TexturePtr& photo);
    QQuickItem* SelectedCheckmark() const { return _selectedCheckmark; }
    const ProfileAvatarData& AvatarData() const { return _data; }
    /// The player's own photo, when this banner shows one.
    TexturePtr Photo() const { return _photo; }
    /// What an image shows for this banner: a picture name or a texture's address.
    QString Source() const;

private:
    QPointer<QQuickItem> _avatarImage;
    QPointer<QQuickItem> _selectedCheckmark;
    // For the photo banner this holds an empty sprite name; IsMaleAvatar still counts there, as
    // name mode reads it to choose the reel words.
    ProfileAvatarData _data;
    // Null for a premade avatar.
    TexturePtr _photo;
};

/// The popup in which the player chooses a picture (a premade avatar or an own photo) or a name (typed, or two
/// words from the reels). Leaving the guest name for the first time pays a gem reward.
class ProfileAvatarNamePickerPopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* avatarPickerBannerPrefab MEMBER _avatarPickerBannerPrefab REQUIRED)
    Q_PROPERTY(ScrollSnapNew* avatarScrollSnap MEMBER _avatarScrollSnap REQUIRED)
    Q_PROPERTY(QQuickItem* avatarSpawnRoot MEMBER _avatarSpawnRoot REQUIRED)
    Q_PROPERTY(QQuickItem* selectedAvatarImage MEMBER _selectedAvatarImage REQUIRED)
    Q_PROPERTY(QQuickItem* finalizeDescText MEMBER _finalizeDescText REQUIRED)
    Q_PROPERTY(QQuickItem* usernameInput MEMBER _usernameInput REQUIRED)
    Q_PROPERTY(MultiTextTitle* title MEMBER _title REQUIRED)
    Q_PROPERTY(NameGeneratorSection* nameGeneratorLeft MEMBER _nameGeneratorLeft REQUIRED)
    Q_PROPERTY(NameGeneratorSection* nameGeneratorRight MEMBER _nameGeneratorRight REQUIRED)
    Q_PROPERTY(Node* leftNameIndicationAnimation MEMBER _leftNameIndicationAnimation REQUIRED)
    Q_PROPERTY(Node* rightNameIndicationAnimation MEMBER _rightNameIndicationAnimation REQUIRED)
    Q_PROPERTY(QQuickItem* invalidCustomNameInputText MEMBER _invalidCustomNameInputText REQUIRED)
    Q_PROPERTY(QQuickItem* exitButton MEMBER _exitButton REQUIRED)
    Q_PROPERTY(QQuickItem* useNameButton MEMBER _useNameButton REQUIRED)
    Q_PROPERTY(QQuickItem* useNameButtonNonAnim MEMBER _useNameButtonNonAnim REQUIRED)
    Q_PROPERTY(QQuickItem* pickYourNameButton MEMBER _pickYourNameButton REQUIRED)
    Q_PROPERTY(QQuickItem* editNameButton MEMBER _editNameButton REQUIRED)
    Q_PROPERTY(QQuickItem* okNameButtonObject MEMBER _okNameButtonObject REQUIRED)
    Q_PROPERTY(QQuickItem* useAvatarButton MEMBER _useAvatarButton REQUIRED)
    Q_PROPERTY(QQuickItem* takePhotoButton MEMBER _takePhotoButton REQUIRED)
    Q_PROPERTY(QQuickItem* choosePhotoButton MEMBER _choosePhotoButton REQUIRED)
    Q_PROPERTY(QQuickItem* claimRewardButton MEMBER _claimRewardButton REQUIRED)
    /// Covers the name input until tapped.
    Q_PROPERTY(QQuickItem* inputFieldBlockerButton MEMBER _inputFieldBlockerButton REQUIRED)
    Q_PROPERTY(QQuickItem* pickRandomNameButton MEMBER _pickRandomNameButton REQUIRED)

public:
    using AvatarPickedCallback = std::function<void(const QString& how, const QString& premadeAvatar)>;
    using ProfileCreatedCallback = std::function<void(bool usedRandomName)>;

    // Call it once per popup, before it is used: it subscribes to the reels, the carousel and the
    // uploader. Either callback may be empty. An initType other than 0 or 1 throws.
    void Initialize(int initType, AvatarPickedCallback avatarPicked, ProfileCreatedCallback profileCreated,
                    bool enableExitButton, bool fromSuggestName);

    // Takes the rolled or the typed name, whichever panel the player used last, and asks the
    // server for it. The result arrives later, so the popup stays open behind a spinner.
    Q_INVOKABLE void Button_UseName();
    // The edit button does the same as a tap on the cover over the input.
    Q_INVOKABLE void Button_EditName() { OnInputFieldClicked(); }
    Q_INVOKABLE void Button_ExitPopup() { DismissPopup(); }
    // Puts the corrected text back into the input when the given text is not valid as it stands.
    Q_INVOKABLE void ValidateUsername(const QString& text);
    Q_INVOKABLE void OnUsernameEndEdit(const QString& text);

public slots:
    // These are slots because OnCreate connects the buttons to them by name; moving one out of
    // this section would break its button at run time, not at compile time.
    void Button_UseAvatar();
    void Button_TakePhoto() { _photoButtons.Button_TakePhoto(); }
    void Button_ChoosePhoto() { _photoButtons.Button_ChoosePhoto(); }
    void Button_PickYourName();
    void Button_PickRandomName();
    // Pays the reward at most once, guarded by ChangedNameFromGuest in the player's state, and
    // reports through the profile callback whether the name was rolled.
    void Button_ClaimReward();
    void OnInputFieldClicked();

public:
    // This and the next two are steps of the animation: OnKeyFrame calls them when a clip raises
    // the event of the same name.
    void OnUsernamePickerAppear();
    void OnSwitchedToRandomNamePanel();
    void PickYourNamePanelShown();

    void AvatarBannerSelected(const BannerData& banner);
    // The texture only signals that the download has ended; the picture itself is read from the
    // cache.
    void LocalProfilePicDownloaded(const TexturePtr& texture);
    // Handles a photo newly taken or chosen. A null or zero-sized texture is logged and dropped.
    void PlayerCustomProfilePictureChanged(const TexturePtr& texture);
    // Side 0 is the left reel and 1 the right one, here and in the handlers below.
    void NameGeneratorLeft_TermGenerated(const QString& word) { TermGenerated(0, word); }
    void NameGeneratorRight_TermGenerated(const QString& word) { TermGenerated(1, word); }
    void NameGeneratorLeft_StartDrag() { StartDrag(0); }
    void NameGeneratorRight_StartDrag() { StartDrag(1); }
    void Button_LeftNameRerollPressed() { RerollPressed(0); }
    void Button_RightNameRerollPressed() { RerollPressed(1); }

    Q_INVOKABLE void DismissPopup();
    // Serves both a refused name and a missing account.
    void HandleBannedUsername();
    void EscapeClicked() override { DismissPopup(); }

    // True while at least one reel has no settled word, whether it spins or is being dragged.
    bool RollingRandomName() const { return _rollingLeftName || _rollingRightName; }
    // Joins left and right without a space: "Swift" and "Fox" give "SwiftFox". A side that has
    // never landed adds nothing, and one that spins again keeps its old word until the new one
    // arrives.
    QString RandomName() const { return _randomName[0] + _randomName[1]; }
    AvatarPickerBanner* SelectedBanner() const { return _selectedAvatarBanner; }
    AvatarPickerBanner* CustomBanner() const { return _customAvatarBanner; }
    const QList<AvatarPickerBanner*>& Banners() const { return _avatarBanners; }
    bool UsingRandomName() const { return _usingRandomName; }

protected:
    void OnCreate() override;
    void OnKeyFrame(const QString& event) override;
    void OnDestroy() override;

private:
    void SpawnPremadeAvatars();
    // Returns null if the template yields no banner. The caller still has to add the result to the
    // carousel.
    AvatarPickerBanner* SpawnBanner(const ProfileAvatarData& data, const TexturePtr& photo);
    void SpawnCustomAvatar(const TexturePtr& photo);
    // Null clears the selection.
    void Select(AvatarPickerBanner* banner);
    void ShowSelected(const QString& source);
    // Sets the word lists without spinning; StartBothReels does the spinning.
    void InitializeReels(bool isMale);
    void StartBothReels();
    void FillInputWithDisplayName();
    void SetNameButtonsEnabled(bool enabled);
    void TermGenerated(int side, const QString& word);
    void StartDrag(int side);
    void RerollPressed(int side);
    // Returns a reference, so it can be assigned to: Rolling(1) = true sets _rollingRightName. Any
    // side other than 0 means the right reel.
    bool& Rolling(int side) { return side == 0 ? _rollingLeftName : _rollingRightName; }
    Node* Indicator(int side) const
    {
        return side == 0 ? _leftNameIndicationAnimation.data() : _rightNameIndicationAnimation.data();
    }
    /// The player's own picture from the image cache, when its address is known and it has arrived.
    TexturePtr CachedOwnPicture(bool withCallback);
    // Empty when there is no local user or the user has no picture, which means there is nothing
    // to download.
    QString OwnPictureUrl() const;

    QPointer<QQmlComponent> _avatarPickerBannerPrefab;
    QPointer<ScrollSnapNew> _avatarScrollSnap;
    QPointer<QQuickItem> _avatarSpawnRoot;
    QPointer<QQuickItem> _selectedAvatarImage;
    QPointer<QQuickItem> _finalizeDescText;
    QPointer<QQuickItem> _usernameInput;
    QPointer<MultiTextTitle> _title;
    QPointer<NameGeneratorSection> _nameGeneratorLeft;
    QPointer<NameGeneratorSection> _nameGeneratorRight;
    QPointer<Node> _leftNameIndicationAnimation;
    QPointer<Node> _rightNameIndicationAnimation;
    QPointer<QQuickItem> _invalidCustomNameInputText;
    QPointer<QQuickItem> _exitButton;
    QPointer<QQuickItem> _useNameButton;
    QPointer<QQuickItem> _useNameButtonNonAnim;
    QPointer<QQuickItem> _pickYourNameButton;
    QPointer<QQuickItem> _editNameButton;
    QPointer<QQuickItem> _okNameButtonObject;
    QPointer<QQuickItem> _useAvatarButton;
    QPointer<QQuickItem> _takePhotoButton;
    QPointer<QQuickItem> _choosePhotoButton;
    QPointer<QQuickItem> _claimRewardButton;
    QPointer<QQuickItem> _inputFieldBlockerButton;
    QPointer<QQuickItem> _pickRandomNameButton;
    // The template's clips, played by name.
    const QString _animationClipAppearAvatarMenu = "AppearAvatarMenu";
    // The names must match the clips in the template, since PlayClip looks them up by text.
    const QString _animationClipAppearNameMenu = "AppearNameMenu";
    const QString _animationClipAppearNameMenuRandom = "AppearNameMenuRandom";
    const QString _animationClipSwitchToNamePicker = "SwitchToNamePicker";
    const QString _animationClipSwitchToRandomName = "SwitchToRandomName";
    const QString _animationClipSwitchToRandomNameSpin = "SwitchToRandomNameSpin";
    const QString _animationClipSwitchToFinalizePanel = "SwitchToFinalizePanel";
    const QString _animationClipIndicatorFill = "IndicatorFill";
    const QString _animationClipIndicatorUnfill = "IndicatorUnfill";

    // Runs both photo buttons and remembers which way the photo was chosen, which Button_UseAvatar
    // reports.
    PhotoButtons _photoButtons;
    ProfileAvatarNameInitType _initType = ProfileAvatarNameInitType::Avatar;
    // Both callbacks may be empty and are tested before each call.
    AvatarPickedCallback _avatarPickedCallback;
    ProfileCreatedCallback _profileCreatedCallback;
    bool _fromSuggestNamePopup = false;
    // Index 0 is the left word, 1 the right, matching the side numbers.
    QString _randomName[2];
    // Null when nothing is selected; in name mode that lasts until a photo turns up.
    QPointer<AvatarPickerBanner> _selectedAvatarBanner;
    // Null until a photo banner exists. Comparing it with the selected banner tells a photo from a
    // premade avatar.
    QPointer<AvatarPickerBanner> _customAvatarBanner;
    // Plain pointers, unlike the two above: they do not turn null when a banner is destroyed.
    QList<AvatarPickerBanner*> _avatarBanners;
    QList<BaseBanner*> _avatarBaseBanners;
    // Decides whether Button_UseName reads the reels or the input, and is passed to the profile
    // callback.
    bool _usingRandomName = false;
    // Goes up when the use button is pressed and stays up, so later pictures no longer move the
    // carousel.
    bool _useAvatarTriggered = false;
    // This pair goes up on a spin, a drag or a reroll and down when the reel announces its word.
    bool _rollingLeftName = false;
    bool _rollingRightName = false;
    // Goes up with the first spin of both reels and is not reset, so that spin starts by itself
    // once per popup.
    bool _rolledRandomNameInitially = false;
    // The name on opening, not the current one; a wanted name equal to it is not sent.
    QString _enteredPickerWithName;
};

/// Invites a guest to choose a name, for a gem reward.
class SuggestNameChangePopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* gemsAmountText MEMBER _gemsAmountText REQUIRED)
    Q_PROPERTY(MultiTextTitle* title MEMBER _title REQUIRED)
    Q_PROPERTY(QQuickItem* confirmNameChangeButton MEMBER _confirmNameChangeButton REQUIRED)

public:
    // Reads the reward when called, so the amount shown is the one in the settings at that moment.
    void Initialize();
    Q_INVOKABLE void DismissPopup();
    void EscapeClicked() override { DismissPopup(); }

public slots:
    // Closes the invitation and opens the picker in name mode with the reels already chosen. It
    // passes no callbacks.
    void Button_ConfirmNameChangeClicked();

protected:
    void OnCreate() override
    {
        // Connected by name, as in the picker: clicked() comes from the QML button and is not
        // known to QQuickItem.
        connect(_confirmNameChangeButton, SIGNAL(clicked()), this, SLOT(Button_ConfirmNameChangeClicked()));
    }

private:
    QPointer<QQuickItem> _confirmNameChangeButton;
    QPointer<QQuickItem> _gemsAmountText;
    QPointer<MultiTextTitle> _title;
};

/// Opens the profile picker (popup kind ProfileAvatarNamePicker) in `initType`'s mode.
void ShowProfileAvatarNamePicker(int initType, ProfileAvatarNamePickerPopup::AvatarPickedCallback avatarPicked,
                                 ProfileAvatarNamePickerPopup::ProfileCreatedCallback profileCreated,
                                 bool enableExitButton, bool fromSuggestName, bool forceActive);
/// Invites a guest to choose a name; the level-up popup opens it.
void ShowSuggestNameChangePopup();

/// The reward for leaving the guest name, in gems, as the server's onboarding settings give it.
int NameChangeRecommendationRewardGems();
