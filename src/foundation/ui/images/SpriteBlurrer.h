#pragma once

#include "engine/scene/Node.h"
#include "foundation/ui/images/SpriteBlurSettings.h"
#include "foundation/ui/images/Texture.h"

#include <QQmlListProperty>

#include <functional>

class QQuickWindow;

/// Blurred copies of pictures for backgrounds. As the game starts it blurs its list once, one picture every two
/// frames, each on a worker, and keeps them by key (chapter backgrounds as "ChapterBG_" and the chapter's number).
/// On request it captures the window, blurs it on a worker and announces it. There is one, kept across scene loads.
class SpriteBlurrer : public Node {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<SpriteBlurSettings> spritesCache READ SpritesCache)
    Q_PROPERTY(int captureDownsample READ CaptureDownsample WRITE SetCaptureDownsample)
    Q_PROPERTY(double captureBlurSize READ CaptureBlurSize WRITE SetCaptureBlurSize)
    Q_PROPERTY(int captureBlurIterations READ CaptureBlurIterations WRITE SetCaptureBlurIterations)

public:
    static SpriteBlurrer* Instance();

    /// Null for a key whose picture has not been blurred yet.
    TexturePtr GetCachedSprite(const QString& key) const;
    /// Null without a window.
    RoutineHandle TriggerBlurredScreenCapture(QQuickWindow* targetCamera);
    TexturePtr BlurredScreenCap() const { return _blurredScreenCap; }

    Event<TexturePtr> OnScreenCapturedAndBlurred;

    QQmlListProperty<SpriteBlurSettings> SpritesCache() { return {this, &_spritesCache}; }
    int CaptureDownsample() const { return screenCaptureBlurSettings.downsample; }
    void SetCaptureDownsample(int downsample) { screenCaptureBlurSettings.downsample = downsample; }
    double CaptureBlurSize() const { return screenCaptureBlurSettings.blurSize; }
    void SetCaptureBlurSize(double size) { screenCaptureBlurSettings.blurSize = float(size); }
    int CaptureBlurIterations() const { return screenCaptureBlurSettings.blurIterations; }
    void SetCaptureBlurIterations(int iterations) { screenCaptureBlurSettings.blurIterations = iterations; }

    BlurSettings screenCaptureBlurSettings;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine BlurOne(std::function<QImage()> source, BlurSettings settings, TexturePtr* result);
    Routine StartUp();
    Routine Capture(QPointer<QQuickWindow> camera);

    QList<SpriteBlurSettings*> _spritesCache;
    QHash<QString, TexturePtr> _cachedSprites;
    TexturePtr _blurredScreenCap;
};
