#pragma once

#include <QString>
#include <QStringList>

#include <functional>

/// A runtime permission's state.
enum class PermissionStatus { Denied, Granted, ShouldAsk };

/// How the camera reports the orientation of its photo.
enum class CameraOrientation {
    Normal,
    Rotate90,
    Rotate180,
    Rotate270,
    FlipHorizontal,
    FlipVertical,
    Transpose,
    Transverse,
    Unknown
};

/// What the gallery picker answered.
struct PickedImage {
    enum class Kind { Chosen, Cancelled, Error } kind = Kind::Cancelled;
    QString path;
    int orientation = 0;
    QString error;
};

/// The phone's gallery, camera and runtime permissions. Answers come back on the main thread.
class PhotoDevice {
public:
    virtual ~PhotoDevice() = default;
    virtual void PickImage(std::function<void(const PickedImage&)> answer) = 0;
    /// The photo's file and orientation; an empty path when none was taken.
    virtual void TakePicture(std::function<void(const QString& path, CameraOrientation orientation)> answer) = 0;
    virtual PermissionStatus CheckPermission(const QString& permission) const = 0;
    /// Each asked permission with its state afterwards, in the order asked.
    virtual void RequestPermissions(const QStringList& permissions,
                                    std::function<void(const QList<PermissionStatus>&)> answer) = 0;
};

/// The desktop has no gallery or camera: the next picture is one handed in, permissions are always granted.
class DesktopPhotoDevice : public PhotoDevice {
public:
    /// The picture the next pick or photo gives; none cancels it.
    void Offer(const QString& path, int orientation = 0) { _path = path, _orientation = orientation; }
    void PickImage(std::function<void(const PickedImage&)> answer) override;
    void TakePicture(std::function<void(const QString& path, CameraOrientation orientation)> answer) override;
    PermissionStatus CheckPermission(const QString&) const override { return PermissionStatus::Granted; }
    void RequestPermissions(const QStringList& permissions,
                            std::function<void(const QList<PermissionStatus>&)> answer) override;

private:
    QString _path;
    int _orientation = 0;
};
