/*
 * Serves pictures held in memory to templates through a QML image provider. Make files the image
 * in a table under a new number, Url spells that number, and the provider looks it up; Release,
 * also run by the destructor, takes it out again. One mutex guards the table and the counter.
 */
#include "foundation/ui/images/Texture.h"

#include "engine/assets/OnePiece.h"
#include "engine/scene/Templates.h"

#include <QHash>
#include <QMutex>
#include <QQmlEngine>
#include <QQuickImageProvider>

namespace {

const QString ProviderName = "texture";

// The provider may be asked from a loading thread, so the pictures it serves are shared under a lock.
QMutex lock;
QHash<quint64, QImage> served;
quint64 lastId = 0;

class Provider : public QQuickImageProvider {
public:
    Provider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override
    {
        QImage image;
        {
            const QMutexLocker locked(&lock);
            image = served.value(id.toULongLong());
        }
        // Released numbers and malformed ones end here, since toULongLong gives 0 for bad text and
        // ids start at 1. They get one transparent pixel.
        if (image.isNull()) {
            image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
        } else if (!requested.isEmpty() && requested != image.size()) {
            image = OnePiece::Scaled(image, requested);
        }
        *size = image.size();
        return image;
    }
};

void Install()
{
    QQmlEngine& engine = Templates::Engine();
    // The engine takes ownership of the provider, so one is added and then reused.
    if (!engine.imageProvider(ProviderName))
        engine.addImageProvider(ProviderName, new Provider);
}

} // namespace

TexturePtr Texture::Make(QImage image)
{
    Install();
    const QMutexLocker locked(&lock);
    const quint64 id = ++lastId;
    served.insert(id, image);
    return TexturePtr(new Texture(std::move(image), id));
}

Texture::~Texture()
{
    Release();
}

void Texture::Release()
{
    // Makes a second call, such as the destructor's after an explicit release, do nothing.
    if (std::exchange(_released, true))
        return;
    _image = QImage();
    const QMutexLocker locked(&lock);
    served.remove(_id);
}

QUrl Texture::Url() const
{
    return QUrl(QString("image://%1/%2").arg(ProviderName).arg(_id));
}

int Texture::LiveCount()
{
    const QMutexLocker locked(&lock);
    return int(served.size());
}
