#include "foundation/ui/images/SpriteBlurrer.h"

#include "engine/assets/Pictures.h"
#include "engine/core/Activity.h"
#include "engine/core/Log.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Stage.h"

#include <QQuickWindow>

QML_TYPE(SpriteBlurrer)

namespace {

QPointer<SpriteBlurrer> instance;

} // namespace

SpriteBlurrer* SpriteBlurrer::Instance()
{
    return instance;
}

void SpriteBlurrer::OnCreate()
{
    if (instance && instance != this) {
        Destroy(this);
        return;
    }
    instance = this;
}

void SpriteBlurrer::OnStart()
{
    if (instance != this)
        return;
    // It outlives the scene that brought it.
    if (Stage::At(Layer::Scene)->isAncestorOf(this))
        SetParent(this, Stage::At(Layer::Managers));
    StartRoutine(StartUp());
}

TexturePtr SpriteBlurrer::GetCachedSprite(const QString& key) const
{
    return _cachedSprites.value(key);
}

Routine SpriteBlurrer::BlurOne(std::function<QImage()> source, BlurSettings settings, TexturePtr* result)
{
    // The picture is laid out for a frame before it is read back, so that the frame that brought the blurrer, often
    // one that opens a scene, does none of the drawing; the blur itself, pixels alone, runs on a worker.
    co_await NextFrame();
    QImage blurred;
    {
        const Worker worker(
            [picture = source(), &settings, &blurred](std::stop_token) { blurred = settings.Apply(picture); });
        // A frame at least, so that on the virtual clock it takes one frame however fast the machine is.
        do
            co_await NextFrame();
        while (worker.IsAlive());
    }
    *result = Texture::Make(std::move(blurred));
}

Routine SpriteBlurrer::StartUp()
{
    for (const QPointer<SpriteBlurSettings> entry : QList<SpriteBlurSettings*>(_spritesCache)) {
        if (!entry)
            continue;
        TexturePtr blurred;
        co_await BlurOne([sprite = entry->sprite, size = entry->spriteSize] { return Pictures::Render(sprite, size); },
                         entry->Settings(), &blurred);
        if (_cachedSprites.contains(entry->key)) {
            Log::Error("An item with the same key has already been added. Key: {0}", entry->key);
            co_return;
        }
        _cachedSprites.insert(entry->key, blurred);
    }
}

RoutineHandle SpriteBlurrer::TriggerBlurredScreenCapture(QQuickWindow* targetCamera)
{
    return StartRoutine(Capture(targetCamera));
}

Routine SpriteBlurrer::Capture(QPointer<QQuickWindow> camera)
{
    if (!camera)
        co_return;
    const QImage screen = camera->grabWindow().convertToFormat(QImage::Format_RGB888);
    TexturePtr blurred;
    co_await BlurOne([screen] { return screen; }, screenCaptureBlurSettings, &blurred);
    _blurredScreenCap = blurred;
    OnScreenCapturedAndBlurred.Raise(blurred);
}
