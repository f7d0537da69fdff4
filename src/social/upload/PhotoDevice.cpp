/*
 * Hands each offered path out once, through a callback that runs before the call returns.
 */
#include "social/upload/PhotoDevice.h"

void DesktopPhotoDevice::PickImage(std::function<void(const PickedImage&)> answer)
{
    PickedImage picked;
    // The exchange empties _path, so another pick without a new Offer keeps PickedImage's default
    // kind, Cancelled.
    if (!_path.isEmpty())
        picked = {PickedImage::Kind::Chosen, std::exchange(_path, {}), _orientation, {}};
    answer(picked);
}

void DesktopPhotoDevice::TakePicture(std::function<void(const QString&, CameraOrientation)> answer)
{
    answer(std::exchange(_path, {}), CameraOrientation::Normal);
}

void DesktopPhotoDevice::RequestPermissions(const QStringList& permissions,
                                            std::function<void(const QList<PermissionStatus>&)> answer)
{
    answer(QList<PermissionStatus>(permissions.size(), PermissionStatus::Granted));
}
