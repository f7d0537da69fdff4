/*
 * Runs one showing of a promoted game's card and reports how the player left it. Setup stores the
 * promise, the link and the pictures to go back to; then either dismissal or the call to action
 * closes the card and resolves that promise once. The call to action goes through a replaceable
 * platform object, for which a stub steps in when none is set.
 */
#include "crosspromo/Interstitial.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/scene/QmlType.h"
#include "foundation/core/StringExtensions.h"
#include "platform/Desktop.h"

QML_TYPE(CrossPromo::Interstitial, "Interstitial")

namespace CrossPromo {

namespace {
std::unique_ptr<IPlatformUtils>& Utils()
{
    static std::unique_ptr<IPlatformUtils> utils;
    return utils;
}
} // namespace

void StubPlatformUtils::TryOpenApplication(const QString& appIdOrScheme,
                                           const std::function<void(bool)>& canOpenDelegate)
{
    Log::Info("Try Open Application: " + appIdOrScheme.toLower());
    if (canOpenDelegate)
        canOpenDelegate(false);
}

bool StubPlatformUtils::CanOpenApplication(const QString& appIdOrScheme)
{
    Log::Info("Can Open Application? " + appIdOrScheme.toLower());
    return false;
}

IPlatformUtils& CrossPromoUtils::PlatformUtils()
{
    // Passing null to SetPlatformUtils brings the stub back at the next call. Setting another
    // object destroys the former one, so the returned reference must not be kept.
    if (!Utils())
        Utils() = std::make_unique<StubPlatformUtils>();
    return *Utils();
}

void CrossPromoUtils::SetPlatformUtils(std::unique_ptr<IPlatformUtils> utils)
{
    Utils() = std::move(utils);
}

void Interstitial::SetupForShowing(Promise<CrossPromoResult> promise, const AssetData& assetData,
                                   const QString& appIdOrScheme, const std::optional<QString>& userAttributionUrl)
{
    _wired = true;
    _ctaButtonText->setProperty("text", assetData.CtaText.value_or(QString()));
    _titleText->setProperty("text", assetData.TitleText.value_or(QString()));
    _descriptionText->setProperty("text", assetData.DescriptionText.value_or(QString()));
    // Close puts back whatever the images show now, so the fallback pictures must still be in
    // place at this call.
    _fallbackOverlayTexture = _overlayImage->property("source");
    _fallbackCreativeTexture = _creativeImage->property("source");
    _promiseBeingShown = std::move(promise);
    _appIdOrScheme = appIdOrScheme;
    _userAttributionUrl = userAttributionUrl;
}

void Interstitial::Close()
{
    _wired = false;
    _overlayImage->setProperty("source", _fallbackOverlayTexture);
    _creativeImage->setProperty("source", _fallbackCreativeTexture);
}

void Interstitial::Dismiss()
{
    if (!_wired)
        return;
    // The card is closed and the promise taken out of its member before it resolves, so whatever
    // that sets off finds the unit free for another show.
    Close();
    if (auto promise = std::exchange(_promiseBeingShown, std::nullopt))
        promise->Resolve(CrossPromoResult{CrossPromoResultStatus::Dismissed, false});
}

void Interstitial::CallToAction()
{
    if (!_wired)
        return;
    // The result is Converted whether or not the game is installed; only OpenedApp differs. With
    // the stub, which answers false at once, the link is opened if it is valid.
    CrossPromoUtils::TryOpenApplication(_appIdOrScheme, [this](bool installed) {
        Close();
        if (auto promise = std::exchange(_promiseBeingShown, std::nullopt))
            promise->Resolve(CrossPromoResult{CrossPromoResultStatus::Converted, installed});
        // The store page, through the attribution link; only a web address goes to the system.
        if (!installed && _userAttributionUrl && StringExtensions::IsValidUri(*_userAttributionUrl))
            Services::Get<Desktop>().OpenUrl(QUrl(*_userAttributionUrl));
    });
}

} // namespace CrossPromo
