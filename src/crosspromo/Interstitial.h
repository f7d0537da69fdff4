#pragma once

#include "crosspromo/CampaignData.h"
#include "crosspromo/CrossPromoResult.h"
#include "engine/core/Promise.h"
#include "engine/scene/Node.h"

#include <optional>

namespace CrossPromo {

/// What the module shows: set up for one show, it resolves the promise as the player leaves it.
class IUnit {
public:
    virtual ~IUnit() = default;
    virtual void SetupForShowing(Promise<CrossPromoResult> promise, const AssetData& assetData,
                                 const QString& appIdOrScheme, const std::optional<QString>& userAttributionUrl) = 0;
    virtual QQuickItem* GetOverlayImage() = 0;
    virtual QQuickItem* GetCreativeImage() = 0;
    virtual void Dismiss() = 0;
};

/// A full-screen card of one promoted game: its picture with an overlay, a title, a line, a call to action and a
/// close button.
class Interstitial : public Node, public IUnit {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* overlayImage MEMBER _overlayImage REQUIRED)
    Q_PROPERTY(QQuickItem* creativeImage MEMBER _creativeImage REQUIRED)
    Q_PROPERTY(QQuickItem* closeButton MEMBER _closeButton REQUIRED)
    Q_PROPERTY(QQuickItem* ctaButton MEMBER _ctaButton REQUIRED)
    Q_PROPERTY(QQuickItem* ctaButtonText MEMBER _ctaButtonText REQUIRED)
    Q_PROPERTY(QQuickItem* titleText MEMBER _titleText REQUIRED)
    Q_PROPERTY(QQuickItem* descriptionText MEMBER _descriptionText REQUIRED)

public:
    void SetupForShowing(Promise<CrossPromoResult> promise, const AssetData& assetData, const QString& appIdOrScheme,
                         const std::optional<QString>& userAttributionUrl) override;
    QQuickItem* GetOverlayImage() override { return _overlayImage; }
    QQuickItem* GetCreativeImage() override { return _creativeImage; }
    Q_INVOKABLE void Dismiss() override;
    Q_INVOKABLE void CallToAction();
    bool IsWired() const { return _wired; }

private:
    void Close();

    QPointer<QQuickItem> _overlayImage;
    QPointer<QQuickItem> _creativeImage;
    QPointer<QQuickItem> _closeButton;
    QPointer<QQuickItem> _ctaButton;
    QPointer<QQuickItem> _ctaButtonText;
    QPointer<QQuickItem> _titleText;
    QPointer<QQuickItem> _descriptionText;
    QVariant _fallbackCreativeTexture;
    QVariant _fallbackOverlayTexture;
    std::optional<Promise<CrossPromoResult>> _promiseBeingShown;
    std::optional<QString> _userAttributionUrl;
    QString _appIdOrScheme;
    /// The buttons' handlers: without them a stray tap on a closed unit does nothing.
    bool _wired = false;
};

} // namespace CrossPromo
