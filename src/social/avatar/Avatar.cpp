/*
 * Decides which picture stands for a player and swaps it in when it is ready. Player data goes
 * through TrySetProfileImageFromDisplayUser, which puts up the initial first and then replaces it
 * with a photo or a built-in picture. Photos pass through RoundOf, whose small store of round
 * pictures is shared by the avatars, and ShowImage then hides the initial. The player's own avatar
 * also refreshes on a removed picture, changed settings and a return to the game.
 */
#include "social/avatar/Avatar.h"

#include "analytics/AnalyticsInterface.h"
#include "backend/CommonMethods.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "backend/social/FriendMethods.h"
#include "engine/assets/OnePiece.h"
#include "engine/scene/QmlType.h"
#include "foundation/ui/images/RemoteImageCache.h"
#include "foundation/ui/widgets/SpinnerCanvasScript.h"
#include "playerstate/profile/DisplayUser.h"
#include "playerstate/profile/LocalProfileManager.h"
#include "social/upload/ImageUploader.h"

#include <cmath>
#include <vector>

QML_TYPE(Avatar, "PlayerAvatar")
QML_TYPE(PlayerPortrait)

using BusySpinner::HideSpinner;

namespace {

/// The picture's centre square, cut round, so that a photo sits inside the round frame it is shown in. Each pixel
/// keeps the share of it that lies inside the circle, worked out here, in one piece on the calling thread.
TexturePtr RoundCentre(const Texture& texture)
{
    const QImage& source = texture.Image();
    const int side = std::min(source.width(), source.height());
    // The copy takes the middle of the longer side: a 300 by 200 picture gives side 200, starting
    // at x = 50. Premultiplied pixels let colour and alpha be scaled by the same share below.
    QImage round =
        OnePiece::Converted(source.copy((source.width() - side) / 2, (source.height() - side) / 2, side, side),
                            QImage::Format_ARGB32_Premultiplied);
    const double radius = side / 2.0;
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(round.scanLine(y));
        const double dy = y + 0.5 - radius;
        for (int x = 0; x < side; ++x) {
            const double dx = x + 0.5 - radius;
            // The edge fades over one pixel. With side 4 the radius is 2 and the corner pixel's
            // centre lies 2.12 from the middle, so inside is 0.38 and share is 97 of 256; the
            // middle pixels reach 1 and are left alone.
            const double inside = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5, 0.0, 1.0);
            if (inside >= 1)
                continue;
            const auto share = uint(std::lround(inside * 256));
            const QRgb pixel = line[x];
            // Two channels are scaled in one multiplication: red and blue in place, alpha and
            // green after a shift down by 8. As share is at most 256, a product is at most 65280
            // and never spills into its neighbour. A channel of 200 with share 97 becomes 75.
            line[x] = (((pixel & 0x00ff00ffu) * share >> 8) & 0x00ff00ffu) |
                      (((pixel >> 8 & 0x00ff00ffu) * share) & 0xff00ff00u);
        }
    }
    return Texture::Make(round);
}

/// The round pictures of the last photos shown, the player's own and an opponent's, so that every avatar that shows
/// a photo, on any screen and whichever copy of it it was handed, shows the same round picture of it and none draws it
/// again in the frame that shows it.
TexturePtr RoundOf(const Texture& texture)
{
    struct Made {
        QImage source;
        TexturePtr round;
    };
    static std::vector<Made> made;
    // Done before the search, so that a released round picture is drawn again and not handed out.
    std::erase_if(made, [](const Made& entry) { return entry.round->IsReleased(); });
    const QImage& source = texture.Image();
    // The cache key finds copies that share their data at little cost; the pixel comparison finds
    // the same photo when it was decoded twice.
    for (const Made& entry : made)
        if (entry.source.cacheKey() == source.cacheKey() || entry.source == source)
            return entry.round;
    // The entry made first goes, however recently it was shown. An avatar still showing it keeps
    // it alive through _shownTexture.
    if (made.size() >= 2)
        made.erase(made.begin());
    made.push_back({source, RoundCentre(texture)});
    return made.back().round;
}

QUrl PictureUrl(const QString& name)
{
    // Names can be emoji or hold characters with a meaning in a URL, so they are encoded: "👤"
    // becomes "%F0%9F%91%A4".
    return QUrl("image://picture/" + QString::fromLatin1(QUrl::toPercentEncoding(name)));
}

// Null while there is no backend or it has no CommonMethods, so callers must check.
SettingsPersistedData* SettingsStore()
{
    Corvane* backend = Corvane::Existing();
    CommonMethods* common = backend ? backend->Get<CommonMethods>() : nullptr;
    return common ? &common->SettingsData() : nullptr;
}

} // namespace

void Avatar::OnEnable()
{
    // Enabling can happen repeatedly; the flag keeps the handlers from being added twice, while
    // the refresh below runs each time.
    if (_isMine && !_subscribed) {
        _subscribed = true;
        ImageUploader::OnPlayerChangedProfilePicture().Subscribe(this, &Avatar::SetImageFromTexture);
        ImageUploader::OnPlayerDeletedProfilePicture().Subscribe(this, &Avatar::Reset);
        if (SettingsPersistedData* settings = SettingsStore())
            settings->OnUpdated.Subscribe(this, &Avatar::SettingsRefresh);
    }
    Refresh();
}

void Avatar::OnDestroy()
{
    if (!_isMine)
        return;
    // These events do not belong to the avatar, so its handlers must be taken off before it goes.
    ImageUploader::OnPlayerChangedProfilePicture().Unsubscribe(this);
    ImageUploader::OnPlayerDeletedProfilePicture().Unsubscribe(this);
    if (SettingsPersistedData* settings = SettingsStore())
        settings->OnUpdated.Unsubscribe(this);
}

void Avatar::OnPause(bool paused)
{
    if (!paused && _isMine)
        Refresh();
}

void Avatar::TrySetProfileImageFromDisplayUser(const DisplayUser& user)
{
    // Both the ID and the name must match, so a player with an ID of their own who uses this name
    // is still shown as a player.
    if (user.ID == 0 && user.displayName == "Tavik") {
        SetupTavikAvatar(user);
        return;
    }
    if (_playerAvatar)
        _playerAvatar->setVisible(true);
    if (_tavikAvatar)
        _tavikAvatar->setVisible(false);
    // From here on Refresh no longer replaces this player with the current match's opponent.
    _isNameSetExternally = true;
    // The initial goes up before any request and stays until a picture arrives. A download address
    // takes precedence over a built-in picture.
    UpdateFallbackLetterImage(user.displayName, false);
    if (!user.imageURL.isEmpty()) {
        if (RemoteImageCache* cache = RemoteImageCache::Instance())
            if (const TexturePtr cached = cache->GetImage(
                    user.imageURL,
                    [self = QPointer<Avatar>(this)](const TexturePtr& texture) {
                        // A picture that comes after its avatar left reaches nothing.
                        if (Owner(self).IsAlive())
                            self->SetImageFromTexture(texture);
                    },
                    false, _isMine))
                SetImageFromTexture(cached);
    } else if (!user.imageSprite.isEmpty()) {
        SetImageFromSprite(user.imageSprite);
    }
}

void Avatar::SetupTavikAvatar(const DisplayUser& user)
{
    if (_playerAvatar)
        _playerAvatar->setVisible(false);
    if (_tavikAvatar)
        _tavikAvatar->setVisible(true);
    if (_tavikImage && !user.imageSprite.isEmpty())
        _tavikImage->setProperty("source", PictureUrl(user.imageSprite));
}

void Avatar::UpdateFallbackLetterImage(const QString& userName, bool)
{
    _avatarImage->setVisible(false);
    _avatarLetterObj->setVisible(true);
    // An empty name has no first character to read, so the previous letter and colour stay.
    if (userName.isEmpty())
        return;
    _avatarLetterText->setProperty("text", QString(userName.toUpper().at(0)));
    if (_avatarColours.isEmpty() || !_backgroundImage)
        return;
    // The remainder keeps the index inside the list, and the same name gets the same colour each
    // time: "A" is 65, which with 8 colours picks index 1.
    const int code = userName.at(0).unicode();
    _backgroundImage->setProperty("color", _avatarColours.at(code % _avatarColours.size()));
}

void Avatar::SetTextName(const QString& userName, bool isMe)
{
    _isNameSetExternally = true;
    UpdateFallbackLetterImage(userName, isMe);
}

// True means only that there was an address to ask for; the picture may still be on its way. The
// initial is not put up here, so what was shown stays until then.
bool Avatar::TrySetProfileImage(const QString& url, bool forceUpdate)
{
    if (url.isEmpty())
        return false;
    if (RemoteImageCache* cache = RemoteImageCache::Instance())
        if (const TexturePtr cached = cache->GetImage(
                url,
                [self = QPointer<Avatar>(this)](const TexturePtr& texture) {
                    // A picture that comes after its avatar left reaches nothing.
                    if (Owner(self).IsAlive())
                        self->SetImageFromTexture(texture);
                },
                forceUpdate, _isMine))
            SetImageFromTexture(cached);
    return true;
}

void Avatar::ShowImage(const QUrl& source)
{
    _avatarImage->setProperty("source", source);
    _avatarLetterObj->setVisible(false);
    _avatarImage->setVisible(true);
}

void Avatar::SetImageFromTexture(const TexturePtr& texture)
{
    // An empty or released texture changes nothing on screen, and RoundCentre is not given a
    // picture without pixels.
    if (texture && !texture->IsReleased() && texture->Size().width() > 0 && texture->Size().height() > 0) {
        _shownTexture = RoundOf(*texture);
        ShowImage(_shownTexture->Url());
    }
    // The spinner shown while the player's own picture is uploaded ends here.
    HideSpinner();
}

void Avatar::SetImageFromSprite(const QString& sprite)
{
    // A built-in picture is addressed by name, so the last photo need not be held any longer.
    _shownTexture.reset();
    ShowImage(PictureUrl(sprite));
}

void Avatar::SetProfileImageFromUsername(const QString& username)
{
    if (username.contains('#')) {
        // A closing "#" with nothing after it is cut off, so "abc#" is searched as "abc", while
        // "abc#12" is searched whole. The answer comes later, and until then the avatar keeps its
        // picture.
        const QString full = username.endsWith('#') ? username.chopped(1) : username;
        Corvane* backend = Corvane::Existing();
        FriendMethods* friends = backend ? backend->Get<FriendMethods>() : nullptr;
        if (!friends)
            return;
        friends->FindFriend(full).Then(this, [this](const CorePlayerData& found) {
            TrySetProfileImageFromDisplayUser(*LocalProfileManager::GetDisplayUserFromCorePlayerData(found));
        });
        return;
    }
    // A name without "#" is looked up among the concealed bots, and an unknown one gets the
    // anonymous picture.
    const auto bot = LocalProfileManager::Instance()->GetDisplayUserForConcealedBotFromName(username);
    if (bot)
        TrySetProfileImageFromDisplayUser(*bot);
    else
        SetToBlank();
}

void Avatar::SetToBlank()
{
    if (_tavikAvatar)
        _tavikAvatar->setVisible(false);
    SetImageFromSprite(_anonymousSprite);
}

void Avatar::Refresh()
{
    if (_isMine) {
        if (const auto local = LocalProfileManager::GetLocalDisplayUser())
            TrySetProfileImageFromDisplayUser(*local);
        return;
    }
    // Showing an ordinary opponent sets the name flag, so this fills the avatar once and later
    // refreshes leave it alone until Reset.
    if (_autoSet && !_isNameSetExternally)
        if (LocalProfileManager* profiles = LocalProfileManager::Instance())
            if (const auto opponent = profiles->GetDisplayUserForCurrentMatch(false))
                TrySetProfileImageFromDisplayUser(*opponent);
}

void Avatar::Reset()
{
    AnalyticsInterface::OnProfilePictureSet();
    // Must come before Refresh, which would otherwise pass over an avatar that is filled
    // automatically.
    _isNameSetExternally = false;
    Refresh();
}

void Avatar::SetLevel(int level)
{
    if (_levelText)
        _levelText->setProperty("text", QString::number(level));
}

void PlayerPortrait::SetDisplayUser(const DisplayUser& user)
{
    _avatar->TrySetProfileImageFromDisplayUser(user);
}
