#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Singleton.h"
#include "foundation/ui/images/Texture.h"
#include "platform/Http.h"
#include "social/upload/PhotoDevice.h"

#include <QImage>

struct UserImageUpload;
class Error;

/// The player's profile picture: a picked or photographed file, or a premade avatar, is cropped to 256 × 256,
/// uploaded and made the player's picture; it can also be removed. Every own avatar widget hears of both.
class ImageUploader : public Singleton<ImageUploader> {
    Q_OBJECT

public:
    using UploadReceiver = std::function<void(std::shared_ptr<UserImageUpload>, std::shared_ptr<const Error>)>;

    static Event<TexturePtr>& OnPlayerChangedProfilePicture();
    static Event<>& OnPlayerDeletedProfilePicture();

    void SelectImage();
    void PhotoTaken(const QString& location, CameraOrientation orientation);
    void ImageLoaded(const QString& imagePath);
    void ImagePickerChoseImage(const QString& imagePath, int orientation);
    void ImagePickerError(const QString& message);
    void ImagePickerCancelled();
    void PhotoCancelled();
    void UploadTextureDirectly(const TexturePtr& texture);
    void TextureLoaded(const TexturePtr& texture);
    void RemoveImage();
    void TextureLoadFailed();

    /// A centred crop that covers `width` × `height`, sampled bilinearly and turned by the orientation code.
    static QImage ResampleAndCrop(const QImage& source, int orientation, int width, int height);
    static int OrientationCode(CameraOrientation orientation);

    bool WaitingForUpload() const { return _waitingForUpload; }

private:
    void UploadImage(const TexturePtr& texture, UploadReceiver receiver);
    Routine WaitForImageUpload(Promise<HttpAnswer> upload, std::shared_ptr<UserImageUpload> answer,
                               UploadReceiver receiver);
    void Uploaded(const TexturePtr& texture, const std::shared_ptr<UserImageUpload>& answer,
                  const std::shared_ptr<const Error>& error);

    bool _waitingForUpload = false;
};

/// The take-photo and choose-photo buttons of the profile picker, with the permissions they need.
class PhotoButtons : public QObject {
    Q_OBJECT

public:
    void Button_TakePhoto();
    void Button_ChoosePhoto();
    /// The application came back to the front.
    void OnFocus() { _takingImage = false; }
    QString LastCustomAvatarChooseType() const { return _lastCustomAvatarChooseType; }
    bool TakingImage() const { return _takingImage; }

private:
    void RequestCameraPermissions();
    void ShowCameraPermissionPopups(const QList<PermissionStatus>& states);
    void RequestStoragePermission();
    void AskForPermission(const QString& textKey, bool& listening, void (PhotoButtons::*request)());

    bool _takingImage = false;
    bool _listeningCamera = false;
    bool _listeningStorage = false;
    QString _lastCustomAvatarChooseType;
};
