/*
 * Turns a gallery pick, a camera photo or a ready texture into a 256 × 256 picture, uploads it and
 * writes its address into the player record. Picks and photos meet in ImagePickerChoseImage, ready
 * textures join at TextureLoaded, and from there the steps run strictly in turn: get an upload
 * address, send the JPEG, report completion, update the record. Errors reported along this chain
 * end in TextureLoadFailed, which drops the waiting flag and hides the spinner. PhotoButtons sits
 * in front, checking connection and permissions, and resumes from a dismissed popup when a
 * permission still has to be asked for.
 */
#include "social/upload/ImageUploader.h"

#include "analytics/AnalyticsInterface.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "connector/UserImageUtils.h"
#include "connector/wire/ConnectorError.h"
#include "connector/wire/records/requests/user/RequestUserImageUpload.h"
#include "connector/wire/records/requests/user/RequestUserImageUploadComplete.h"
#include "engine/assets/OnePiece.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Texts.h"
#include "foundation/ui/images/RemoteImageCache.h"
#include "foundation/ui/widgets/SpinnerCanvasScript.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/popups/PopupManager.h"
#include "social/SocialScreens.h"
#include "social/upload/PhotoPermissionsPopup.h"

#include <QBuffer>

using SocialScreens::Account;
using SocialScreens::HideSpinner;
using SocialScreens::ShowSpinner;

namespace {

// Android's own permission identifiers, compared by the system as text, so they must stay
// verbatim.
const QString CameraPermission = "android.permission.CAMERA";
const QString WriteStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
const QString ReadStoragePermission = "android.permission.READ_EXTERNAL_STORAGE";

// Null when no PhotoDevice is registered, so each caller tests the result before using it.
PhotoDevice* Device()
{
    return Services::Find<PhotoDevice>();
}

/// The player record's picture fields, as "user/updateUser" takes them.
struct AvatarUpdate {
    int avatarId2 = 0;
    QString applicationAvatarUrl;

    void Members(JsonMembers& member)
    {
        member("avatarId2", avatarId2);
        member("applicationAvatarUrl", applicationAvatarUrl);
    }
};

// Goes through JSON text and back, so the keys are exactly those named in Members. Uploaded passes
// id 1 with the new address, RemoveImage passes id 0.
JsonValue AvatarFields(int avatarId, const QString& url)
{
    return JsonValue::Parse(ToJson(AvatarUpdate{avatarId, url}));
}

void ShowPhotoPermissionsPopup()
{
    PopupManager::Instance()->ShowNeedPermissionsForPhotoPopup(true);
}

} // namespace

// The event lives in a function-local static: it is built on first use, and widgets can subscribe
// without an ImageUploader instance.
Event<TexturePtr>& ImageUploader::OnPlayerChangedProfilePicture()
{
    static Event<TexturePtr> event;
    return event;
}

Event<>& ImageUploader::OnPlayerDeletedProfilePicture()
{
    static Event<> event;
    return event;
}

void ImageUploader::SelectImage()
{
    // TextureLoaded raises this flag once a picture has been decoded, so no new pick starts while
    // an upload is under way.
    if (_waitingForUpload)
        return;
    // Shown before the device lookup, because the early exit below goes through
    // ImagePickerCancelled, which hides it again.
    ShowSpinner();
    PhotoDevice* device = Device();
    if (!device) {
        ImagePickerCancelled();
        return;
    }
    // The answer may come long after this call, or before it returns, as with DesktopPhotoDevice.
    // The QPointer turns null if the uploader is destroyed in between.
    device->PickImage([self = QPointer<ImageUploader>(this)](const PickedImage& picked) {
        if (!self)
            return;
        switch (picked.kind) {
        case PickedImage::Kind::Chosen:
            // The picker hands the picture over once it has loaded it.
            self->ImageLoaded(picked.path);
            self->ImagePickerChoseImage(picked.path, picked.orientation);
            break;
        case PickedImage::Kind::Cancelled:
            self->ImagePickerCancelled();
            break;
        case PickedImage::Kind::Error:
            self->ImagePickerError(picked.error);
            break;
        }
    });
}

// These numbers are the ones ResampleAndCrop switches on, not the enum's own order, so the two
// switches must change together. Gallery picks already carry such a number and skip this step.
int ImageUploader::OrientationCode(CameraOrientation orientation)
{
    switch (orientation) {
    case CameraOrientation::Normal:
        return 1;
    case CameraOrientation::Rotate90:
        return 2;
    case CameraOrientation::Rotate270:
        return 6;
    case CameraOrientation::FlipHorizontal:
        return 5;
    case CameraOrientation::Transpose:
        return 7;
    case CameraOrientation::Transverse:
        return 3;
    default:
        return 0;
    }
}

void ImageUploader::PhotoTaken(const QString& location, CameraOrientation orientation)
{
    const int code = OrientationCode(orientation);
    Log::Info("Camera orientation {0} gives {1}", EnumName(orientation), code);
    ImagePickerChoseImage(location, code);
}

// Only logs; the picture itself is read in ImagePickerChoseImage.
void ImageUploader::ImageLoaded(const QString& imagePath)
{
    Log::Info("Image loaded: " + imagePath);
}

void ImageUploader::ImagePickerChoseImage(const QString& imagePath, int orientation)
{
    Log::Info("Selected image at path: {0}", imagePath);
    if (imagePath.isEmpty() || !QFile::exists(imagePath)) {
        TextureLoadFailed();
        return;
    }
    QImage image;
    // A file that does not decode must not go up as an empty picture over the player's own.
    if (const auto bytes = Files::Read(imagePath); !bytes || !image.loadFromData(*bytes) || image.isNull()) {
        TextureLoadFailed();
        return;
    }
    TextureLoaded(Texture::Make(ResampleAndCrop(image, orientation, 256, 256)));
}

// Ends a failed pick. The message is compared as a whole, so only that exact text brings up a
// popup, and other errors leave just the log entry.
void ImageUploader::ImagePickerError(const QString& message)
{
    Log::Warning("Image picker error: " + message);
    _waitingForUpload = false;
    HideSpinner();
    if (message == "java.lang.NullPointerException: filename cannot be null")
        PopupManager::Instance()->ShowGenericPopup(Translate("avatar_select_failed"), true, true);
}

void ImageUploader::ImagePickerCancelled()
{
    _waitingForUpload = false;
    HideSpinner();
}

// Leaves _waitingForUpload alone, unlike ImagePickerCancelled: Button_TakePhoto does not test that
// flag, so an earlier upload may still be running when the camera is cancelled.
void ImageUploader::PhotoCancelled()
{
    HideSpinner();
}

// Skips the file steps and takes orientation 0, so the texture's pixels are cropped and scaled but
// not turned.
void ImageUploader::UploadTextureDirectly(const TexturePtr& texture)
{
    if (!texture)
        return;
    TextureLoaded(Texture::Make(ResampleAndCrop(texture->Image(), 0, 256, 256)));
}

// Walks over the upright target, finds for each of its pixels the matching spot in the source,
// blends the four neighbours there and writes the result to the turned position. Width and height
// describe the target before turning.
QImage ImageUploader::ResampleAndCrop(const QImage& source, int orientation, int width, int height)
{
    // The pointer arithmetic below counts four bytes per pixel and blends four channels, which
    // holds only for a format like RGBA8888.
    const QImage pixels = OnePiece::Converted(source, QImage::Format_RGBA8888);
    // A picture of the size and upright, such as a premade avatar, would be sampled onto itself pixel for pixel.
    if (orientation == 0 && pixels.size() == QSize(width, height))
        return pixels;
    const int sw = pixels.width();
    const int sh = pixels.height();
    const float aspect = float(width) / float(height);
    float scale = 0;
    int xOffset = 0;
    int yOffset = 0;
    // A source wider than the target shape is fitted by height and loses its sides, otherwise it
    // is fitted by width and loses top and bottom. For 400 × 300 into 256 × 256 the scale is 256 /
    // 300 and xOffset is (400 - 300) / 2 = 50, so source columns 50 to about 349 are used.
    if (float(sw) / float(sh) > aspect) {
        scale = float(height) / float(sh);
        xOffset = int((float(sw) - aspect * float(sh)) * 0.5f);
    } else {
        scale = float(width) / float(sw);
        yOffset = int((float(sh) - float(sw) / aspect) * 0.5f);
    }
    // These four codes exchange rows and columns, so the result's sides are exchanged too. A 200 ×
    // 100 target with code 2 gives an image 100 wide and 200 high; without the exchange, rows up
    // to 199 would be written outside it.
    const bool swapped = orientation == 2 || orientation == 3 || orientation == 6 || orientation == 7;
    QImage result(swapped ? height : width, swapped ? width : height, QImage::Format_RGBA8888);
    const auto at = [&](int column, int row) { return pixels.constScanLine(row) + 4 * column; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The clamp keeps the rounded-up neighbour inside the source when enlarging. With 100
            // source columns and a target of 256, x = 255 gives 99.6, whose ceiling would be
            // column 100, one past the end; clamped to 99, both neighbours are the last column.
            const float px = std::clamp(float(xOffset) + float(x) / scale, 0.f, float(sw - 1));
            const float py = std::clamp(float(yOffset) + float(y) / scale, 0.f, float(sh - 1));
            const int x0 = int(std::floor(px)), x1 = int(std::ceil(px));
            const int y0 = int(std::floor(py)), y1 = int(std::ceil(py));
            const float fx = px - float(x0), fy = py - float(y0);
            int row = y, column = x;
            // Chooses where the sample lands, not where it is read. With code 2 and 256 × 256, the
            // crop's top left corner (x = 0, y = 0) goes to row 255, column 0, the bottom left: a
            // quarter turn counter-clockwise. Code 0 and unlisted codes keep the place.
            switch (orientation) {
            case 1:
                row = height - 1 - y, column = width - 1 - x;
                break;
            case 2:
                row = width - 1 - x, column = y;
                break;
            case 3:
                row = x, column = height - 1 - y;
                break;
            case 4:
                row = y, column = width - 1 - x;
                break;
            case 5:
                row = height - 1 - y, column = x;
                break;
            case 6:
                row = x, column = y;
                break;
            case 7:
                row = width - 1 - x, column = height - 1 - y;
                break;
            default:
                break;
            }
            uchar* out = result.scanLine(row) + 4 * column;
            for (int channel = 0; channel < 4; ++channel) {
                const auto value = [&](int cx, int cy) { return float(at(cx, cy)[channel]) / 255.f; };
                // Blends down the left and right neighbour columns first, then across between
                // them. At a whole coordinate both neighbours are the same pixel and the fraction
                // is 0, so its value comes through unchanged.
                const float left = std::lerp(value(x0, y0), value(x0, y1), fy);
                const float right = std::lerp(value(x1, y0), value(x1, y1), fy);
                out[channel] = uchar(std::lround(std::clamp(std::lerp(left, right, fx), 0.f, 1.f) * 255.f));
            }
        }
    }
    return result;
}

void ImageUploader::TextureLoaded(const TexturePtr& texture)
{
    // Raised before UploadImage, which may call the receiver at once when there is no backend;
    // raised afterwards, the flag would stay up after that failure.
    _waitingForUpload = true;
    // Listeners get the picture before it is uploaded. Uploaded raises the event a second time
    // once the player record has come back.
    OnPlayerChangedProfilePicture().Raise(texture);
    UploadImage(texture, [this, texture](std::shared_ptr<UserImageUpload> answer, std::shared_ptr<const Error> error) {
        Uploaded(texture, answer, error);
    });
}

// Reports through the receiver, where success means an answer together with a null error. The
// answer of this first request carries the address the bytes are sent to.
void ImageUploader::UploadImage(const TexturePtr& texture, UploadReceiver receiver)
{
    Corvane* backend = Corvane::Existing();
    if (!backend) {
        receiver(nullptr, std::make_shared<ConnectorError>("No backend", ConnectorErrorReason::ConnectionNotFound));
        return;
    }
    backend->QueueExecutor()->QueueRequest(RequestUserImageUpload(), [self = QPointer<ImageUploader>(this), texture,
                                                                      receiver](std::shared_ptr<UserImageUpload> answer,
                                                                                std::shared_ptr<const Error> error) {
        // The receiver from TextureLoaded holds a plain pointer to the uploader, so it is not
        // called here once the uploader is gone.
        if (!self)
            return;
        if (error || !answer) {
            receiver(answer, error ? error : std::make_shared<Error>("No upload address"));
            return;
        }
        // QBuffer writes the encoded file straight into this array. JPEG has no alpha channel, so
        // transparency does not survive the upload.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        texture->Image().save(&buffer, "JPEG", 75);
        const auto upload = UserImageUtils::CreateProfileImageUploadWWW(Services::Get<Http>(), *answer, bytes);
        self->StartRoutine(self->WaitForImageUpload(upload, answer, receiver));
    });
}

// The arguments are taken by value because a coroutine outlives its call: references could dangle
// by the time it resumes after the wait.
Routine ImageUploader::WaitForImageUpload(Promise<HttpAnswer> upload, std::shared_ptr<UserImageUpload> answer,
                                          UploadReceiver receiver)
{
    co_await Settled(upload);
    const HttpAnswer sent = upload.Value();
    // A transfer that failed has its own message, while one that was answered with a status of 400
    // or more is reported by number, such as "HTTP status 404". Completion must not be announced
    // for either.
    if (sent.failed || sent.status >= 400) {
        receiver(answer, std::make_shared<ConnectorError>(sent.failed ? sent.errorMessage
                                                                      : "HTTP status " + QString::number(sent.status),
                                                          ConnectorErrorReason::InvalidHTTPStatusCode));
        co_return;
    }
    // Looked up afresh, since the backend found before the transfer may have gone during the wait.
    Corvane* backend = Corvane::Existing();
    if (!backend) {
        receiver(answer, std::make_shared<ConnectorError>("No backend", ConnectorErrorReason::ConnectionNotFound));
        co_return;
    }
    // The completion's own response is not used: the receiver gets the first answer again, because
    // Uploaded needs its url.
    backend->QueueExecutor()->QueueRequest(
        RequestUserImageUploadComplete(),
        [answer, receiver](std::shared_ptr<Response>, std::shared_ptr<const Error> error) { receiver(answer, error); });
}

void ImageUploader::Uploaded(const TexturePtr& texture, const std::shared_ptr<UserImageUpload>& answer,
                             const std::shared_ptr<const Error>& error)
{
    UserMethods* user = Account();
    if (error || !answer || !user) {
        TextureLoadFailed();
        return;
    }
    user->RequestUpdateUser(AvatarFields(1, answer->url))
        .Then(this,
              [this, texture](const std::shared_ptr<CorePlayerData>& record) {
                  HideSpinner();
                  _waitingForUpload = false;
                  if (!record) {
                      TextureLoadFailed();
                      return;
                  }
                  if (RemoteImageCache* cache = RemoteImageCache::Instance()) {
                      // The cached entry is dropped first, so that the request after it is not met
                      // with the old one.
                      cache->RemoveImage(record->_applicationAvatarUrl);
                      cache->GetImage(record->_applicationAvatarUrl, {}, true, true);
                  }
                  OnPlayerChangedProfilePicture().Raise(texture);
              })
        // The picture is not the player's until the record says so: a failed update is a failed upload.
        .Catch(this, [this] { TextureLoadFailed(); });
}

void ImageUploader::TextureLoadFailed()
{
    _waitingForUpload = false;
    Log::Warning("Texture load failed");
    HideSpinner();
    // Before the first chapter's tutorial is completed, a failure is only logged and no popup
    // interrupts the player.
    if (UserStateUtil::Data()->CompletedFirstChapterTutorial)
        PopupManager::Instance()->ShowGenericPopup(Translate("error_profile_image"), true, true);
}

void ImageUploader::RemoveImage()
{
    UserMethods* user = Account();
    if (!user) {
        HideSpinner();
        return;
    }
    // The address is read before the update, as the record may no longer hold it afterwards and
    // the cache entry is found by it.
    const auto record = user->CorePlayerData().Get();
    const QString url = record ? record->_applicationAvatarUrl : QString();
    // Shared by both outcomes of the update, so the spinner is hidden either way.
    const auto removed = [url] {
        if (OnPlayerDeletedProfilePicture().HasListeners()) {
            if (RemoteImageCache* cache = RemoteImageCache::Instance())
                cache->RemoveImage(url);
            OnPlayerDeletedProfilePicture().Raise();
        }
        HideSpinner();
    };
    user->RequestUpdateUser(AvatarFields(0, QString()))
        .Then(this, [removed](const std::shared_ptr<CorePlayerData>&) { removed(); })
        .Catch(this, [removed](const std::exception& failure) {
            Log::Error("Caught exception while deleting profile image: {0}, stackTrace: {1}",
                       QString::fromUtf8(failure.what()), QString());
            removed();
        });
}

// The request runs when the popup is dismissed. The flag belongs to the caller and is passed by
// reference: while it is up, a repeated tap shows the popup again but adds no second subscription,
// which would send the request twice.
void PhotoButtons::AskForPermission(const QString& textKey, bool& listening, void (PhotoButtons::*request)())
{
    PopupManager* popups = PopupManager::Instance();
    popups->ShowGenericPopup(Translate(textKey), false, true);
    if (listening)
        return;
    listening = true;
    popups->OnPopupDismissed.Subscribe(this, [this, request] { (this->*request)(); });
}

void PhotoButtons::Button_TakePhoto()
{
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    AnalyticsInterface::OnProfileTakePhoto();
    _lastCustomAvatarChooseType = "TakePhoto";
    if (_takingImage)
        return;
    PhotoDevice* device = Device();
    if (!device)
        return;
    const QList<PermissionStatus> states{device->CheckPermission(CameraPermission),
                                         device->CheckPermission(WriteStoragePermission),
                                         device->CheckPermission(ReadStoragePermission)};
    // One denied permission outweighs the rest: with the camera granted, writing still to be asked
    // and reading denied, the player gets the permissions popup and nothing is requested.
    if (!states.contains(PermissionStatus::Denied) && !states.contains(PermissionStatus::ShouldAsk)) {
        ShowSpinner();
        // Must be set before TakePicture, because a device may answer within the call, as
        // DesktopPhotoDevice does; set afterwards, the flag would stay up and block the next
        // photo.
        _takingImage = true;
        // The photo goes to the ImageUploader singleton even if these buttons have been destroyed
        // meanwhile; only the flag needs them alive.
        device->TakePicture([self = QPointer<PhotoButtons>(this)](const QString& path, CameraOrientation orientation) {
            if (path.isEmpty())
                ImageUploader::Instance()->PhotoCancelled();
            else
                ImageUploader::Instance()->PhotoTaken(path, orientation);
            if (self)
                self->_takingImage = false;
        });
    } else if (states.contains(PermissionStatus::Denied)) {
        ShowPhotoPermissionsPopup();
    } else {
        AskForPermission("allow_permissions", _listeningCamera, &PhotoButtons::RequestCameraPermissions);
    }
}

void PhotoButtons::RequestCameraPermissions()
{
    // The subscription and its flag go down together. With the flag left up, a later
    // AskForPermission would return early, and dismissing its popup would request nothing.
    PopupManager::Instance()->OnPopupDismissed.Unsubscribe(this);
    _listeningCamera = false;
    PhotoDevice* device = Device();
    if (!device)
        return;
    QStringList ask;
    for (const QString& permission : {CameraPermission, ReadStoragePermission, WriteStoragePermission})
        if (device->CheckPermission(permission) == PermissionStatus::ShouldAsk)
            ask.append(permission);
    device->RequestPermissions(ask, [self = QPointer<PhotoButtons>(this), device](const QList<PermissionStatus>&) {
        if (!self)
            return;
        // The answer covers only the permissions asked for, so all three are checked again before
        // going back to the button's handler.
        const QList<PermissionStatus> states{device->CheckPermission(CameraPermission),
                                             device->CheckPermission(ReadStoragePermission),
                                             device->CheckPermission(WriteStoragePermission)};
        if (!states.contains(PermissionStatus::Denied) && !states.contains(PermissionStatus::ShouldAsk))
            self->Button_TakePhoto();
        else
            self->ShowCameraPermissionPopups(states);
    });
}

// Expects at least one state that is not granted. While none is denied, the second text is shown
// and the request armed again, so asking repeats after each dismissal until the player decides.
void PhotoButtons::ShowCameraPermissionPopups(const QList<PermissionStatus>& states)
{
    if (states.contains(PermissionStatus::Denied))
        ShowPhotoPermissionsPopup();
    else
        AskForPermission("allow_permissions_2", _listeningCamera, &PhotoButtons::RequestCameraPermissions);
}

void PhotoButtons::Button_ChoosePhoto()
{
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    AnalyticsInterface::OnProfileChoosePhoto();
    _lastCustomAvatarChooseType = "ChoosePhoto";
    PhotoDevice* device = Device();
    if (!device)
        return;
    switch (device->CheckPermission(ReadStoragePermission)) {
    case PermissionStatus::Granted:
        ImageUploader::Instance()->SelectImage();
        break;
    case PermissionStatus::Denied:
        ShowPhotoPermissionsPopup();
        break;
    case PermissionStatus::ShouldAsk:
        AskForPermission("allow_permissions", _listeningStorage, &PhotoButtons::RequestStoragePermission);
        break;
    }
}

void PhotoButtons::RequestStoragePermission()
{
    PopupManager::Instance()->OnPopupDismissed.Unsubscribe(this);
    _listeningStorage = false;
    PhotoDevice* device = Device();
    if (!device)
        return;
    // A single permission is asked, so the first state settles it. Once granted, this goes
    // straight to SelectImage instead of through the button's handler.
    device->RequestPermissions({ReadStoragePermission},
                               [self = QPointer<PhotoButtons>(this)](const QList<PermissionStatus>& states) {
                                   if (!self || states.isEmpty())
                                       return;
                                   if (states.first() == PermissionStatus::ShouldAsk)
                                       self->AskForPermission("allow_permissions_2", self->_listeningStorage,
                                                              &PhotoButtons::RequestStoragePermission);
                                   else if (states.first() == PermissionStatus::Granted)
                                       ImageUploader::Instance()->SelectImage();
                                   else
                                       ShowPhotoPermissionsPopup();
                               });
}
