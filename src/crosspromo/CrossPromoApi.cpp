/*
 * Turns the served happenings into one current campaign and shows its interstitials. Init must
 * succeed first: it readies the picture cache and the statistics and subscribes to the happenings,
 * whose delivery passes through RebuildCampaigns and RebuildFromKept into the model. The readiness
 * query and the show both go through CheckReadiness, so they apply the same rules. A show counts
 * the impression, hands the unit a promise and sends its events; the handler on that promise puts
 * the showing state back. Listeners learn of a rebuilt campaign through OnCampaignsUpdated.
 */
#include "crosspromo/CrossPromoApi.h"

#include "connector/QueueExecutor.h"
#include "connector/wire/records/requests/game/RequestRegisterBatchedCustomEvent.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Stage.h"
#include "foundation/ui/layout/ResizeRawImageToParent.h"

#include <QUuid>

QML_TYPE(CrossPromo::CrossPromoApi, "CrossPromoModule")

namespace CrossPromo {

using CorvaneApi::Happenings::HappeningBaseType;

// Builds the settings on first use and keeps them for the process; once they hold an asset manager
// config, later calls return at once.
CrossPromoConfig& CrossPromoConfig::Instance()
{
    static std::optional<CrossPromoConfig> instance;
    if (!instance || !instance->_assetManagerConfig) {
        const QString path = "content/" + ResourcesConfigPath + "/" + ConfigAssetName + ".json";
        if (Resources::Exists(path))
            instance = FromJson<CrossPromoConfig>(Resources::Read(path));
        // Reached with nothing read, or with a file that lacks the asset manager config. In both
        // cases the gap is filled, so the accessor in the header can dereference the pointer
        // without a check.
        if (!instance || !instance->_assetManagerConfig) {
            if (!instance)
                instance.emplace();
            if (!instance->_assetManagerConfig)
                instance->_assetManagerConfig = std::make_shared<CrossPromo::AssetManagerConfig>();
            instance->_assetManagerConfig->_folder = Id;
            instance->_assetManagerConfig->_fileType = CacheFileType;
        }
    }
    return *instance;
}

Event<>& CrossPromoApi::OnCampaignsUpdated()
{
    // A function-local static is built on first use, so a subscriber can come before any module
    // exists; CrossPromoManager subscribes in its OnCreate, ahead of starting the module.
    static Event<> event;
    return event;
}

void CrossPromoApi::OnCreate()
{
    Singleton::OnCreate();
    // The first module stays the live one. _live is a QPointer, so it turns null by itself when
    // that module is deleted.
    if (!_live)
        _live = this;
    // The unit shows above the game; the module's own node stays with the managers.
    if (_container) {
        _container->setParentItem(Stage::At(Layer::Overlay));
        _container->setVisible(false);
    }
    if (_eventSystem)
        _eventSystem->setVisible(false);
}

void CrossPromoApi::DisposeOriginal()
{
    if (_happeningsMethods)
        HappeningsMethods::OnUpdated().Unsubscribe(this);
    // Drops the subscriptions of others too, not just those made here; whoever still wants the
    // event must subscribe again.
    OnCampaignsUpdated().Clear();
    if (_container)
        _container->deleteLater();
    Singleton::DisposeOriginal();
}

// Does its work once. A failure of the asset manager leaves _isInitialized false, so warm-ups do
// nothing, readiness checks are rejected and a later Init tries again.
void CrossPromoApi::Init(HappeningsMethods* happeningsMethods, ::QueueExecutor* queueExecutor)
{
    if (_isInitialized)
        return;
    _happeningsMethods = happeningsMethods;
    _queueExecutor = queueExecutor;
    _assetManager->Init(CrossPromoConfig::AssetManagerConfig());
    if (_assetManager->HasInitializeError() || !_assetManager->IsInitialized())
        return;
    // The statistics have to be loaded before a campaign can arrive, since the readiness checks on
    // it read them.
    _model.Init("CrossPromo/Model");
    if (_happeningsMethods) {
        // Unsubscribing first keeps a single subscription, so one delivery causes one rebuild. The
        // request after it asks for the present list instead of waiting for the next update.
        HappeningsMethods::OnUpdated().Unsubscribe(this);
        HappeningsMethods::OnUpdated().Subscribe(this, &CrossPromoApi::RebuildCampaigns);
        _happeningsMethods->RequestListHappenings().Then(
            this, [this](const QList<HappeningData>& list) { RebuildCampaigns(list); });
    }
    _isInitialized = true;
}

// Keeps the cross-promotion happenings, highest priority first, and not just the chosen one, so
// that RebuildFromKept can move on to another when the current campaign ends.
void CrossPromoApi::RebuildCampaigns(const QList<HappeningData>& delivered)
{
    QList<HappeningData> sorted = delivered;
    std::ranges::sort(sorted, std::greater{}, &HappeningData::Priority);
    _campaignList.clear();
    for (const HappeningData& happening : sorted)
        if (happening.BaseType() == HappeningBaseType::CrossPromotion)
            _campaignList.append(happening);
    RebuildFromKept();
}

void CrossPromoApi::RebuildFromKept()
{
    // ChooseCurrentCampaign sorts the list it is given in place, so it works on a copy and
    // _campaignList stays as it is.
    QList<HappeningData> kept = _campaignList;
    _model.SetCampaign(ChooseCurrentCampaign(kept, [](const QString& why) { Log::Warning("[CrossPromo] " + why); }));
    if (_model.Campaign() && _pendingWarmupParams) {
        // The parked request is taken out before it runs, so the next rebuild does not repeat it.
        const auto [placements, locale] = *std::exchange(_pendingWarmupParams, std::nullopt);
        WarmUpPlacements(placements, locale);
    }
    // Raised also when no campaign was found, so that listeners can take away what they showed for
    // the last one.
    OnCampaignsUpdated().Raise();
}

void CrossPromoApi::WarmUpPlacements(const QStringList& placementIds, const Locale& locale)
{
    if (!_isInitialized)
        return;
    // Without a campaign there are no picture URLs to fetch yet; the request waits for
    // RebuildFromKept.
    if (!_model.Campaign()) {
        _pendingWarmupParams = {placementIds, locale};
        return;
    }
    const QStringList urls = _model.GetAssetsUrlsForPlacements(placementIds, locale);
    if (!urls.isEmpty())
        _assetManager->WarmupAssets(urls);
}

// An empty `rejected` means ready, and then `game` and `asset` are filled. This is more than a
// query: it can replace a finished campaign, which raises OnCampaignsUpdated, and the model's
// capping check can reset and save counts.
CrossPromoApi::Readiness CrossPromoApi::CheckReadiness(const QString& placementId, const Locale& locale)
{
    const auto reject = [](const QString& message, CrossPromoResultStatus status) {
        return Promise<CrossPromoResult>::Rejected(std::make_exception_ptr(CrossPromoException(message, status)));
    };
    if (!_isInitialized)
        return {reject("CrossPromo was not successfully initialized or Init() was never called.",
                       CrossPromoResultStatus::Error)};
    if (_model.Campaign() && _model.Campaign()->HasFinished())
        RebuildFromKept();
    if (!_model.Campaign())
        return {reject("No campaign available.", CrossPromoResultStatus::Failed)};
    auto [status, game, asset] = _model.GetPlacementStatusAndAssets(UnitType::Interstitial, placementId, locale);
    if (status != PlacementStatus::Ready)
        return {reject(Format("Placement '<color=white>{0}</color>' was not ready and had PlacementStatus "
                              "'<color=yellow>{1}</color>'",
                              placementId, PlacementStatusName(status)),
                       CrossPromoResultStatus::Failed),
                game, asset};
    return {std::nullopt, game, asset};
}

bool CrossPromoApi::IsInterstitialReady(const QString& placementId, const Locale& locale)
{
    return !CheckReadiness(placementId, locale).rejected;
}

Promise<CrossPromoResult> CrossPromoApi::ShowInterstitial(const QString& placementId, const Locale& locale)
{
    Readiness ready = CheckReadiness(placementId, locale);
    if (ready.rejected)
        return *ready.rejected;
    // Must come before UpdateShown, or a refused second call would count as an impression.
    if (_isShowing)
        return Promise<CrossPromoResult>::Rejected(std::make_exception_ptr(
            CrossPromoException("CrossPromo is already being shown", CrossPromoResultStatus::Failed)));
    const UnitType type = UnitType::Interstitial;
    // Counted before anything is on screen.
    _model.UpdateShown(ready.game, type, placementId, locale);

    IUnit* unit = nullptr;
    // Leaves visible just the children named after the unit type and takes the first of them that
    // implements IUnit.
    for (QQuickItem* child : _container->childItems()) {
        const bool named = child->objectName() == UnitTypeName(type);
        child->setVisible(named);
        if (named && !unit)
            unit = dynamic_cast<IUnit*>(child);
    }
    if (!unit)
        return Promise<CrossPromoResult>::Rejected(std::make_exception_ptr(
            CrossPromoException("No unit for '" + UnitTypeName(type) + "' was found in the CrossPromoApi template",
                                CrossPromoResultStatus::Error)));

    // A copy, so the values used below do not hang on the model's campaign, which a rebuild may
    // replace.
    const CampaignData campaign = *_model.Campaign();
    const std::optional<QString> attribution = campaign.GetUserAttributionUrl(ready.game, type);
    const QString appId = ready.game.GetAppIdOrScheme();
    _isShowing = true;
    _unitBeingShown = unit;
    Promise<CrossPromoResult> promise;
    _promiseBeingShown = promise;
    // CheckReadiness lets through only the status Ready, and the model gives that only with an
    // asset, so the dereference holds.
    unit->SetupForShowing(promise, *ready.asset, appId, attribution);

    // One list serves the show and its outcome, so both carry the same random linkId and can be
    // matched.
    const QList<KeyValue> tracks{{"linkId", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                                 {"campaignName", campaign.Name},
                                 {"campaignId", campaign.UniqueId},
                                 {"trigger", placementId},
                                 {"type", UnitTypeName(type)},
                                 {"targetLocation", ready.game.GetAbbreviation()},
                                 {"language", locale.ToString()}};
    SendEvent("CrosspromoShow", tracks);
    // Holds copies of tracks and attribution, as it may run after this method has returned. A
    // result other than Dismissed or Converted resets the state and sends nothing.
    promise.Then(this, [this, tracks, attribution](const CrossPromoResult& result) {
        _isShowing = false;
        _unitBeingShown = nullptr;
        _promiseBeingShown.reset();
        _container->setVisible(false);
        _eventSystem->setVisible(false);
        if (result.ResultStatus == CrossPromoResultStatus::Dismissed) {
            SendEvent("CrosspromoDismiss", tracks);
        } else if (result.ResultStatus == CrossPromoResultStatus::Converted) {
            QList<KeyValue> converted = tracks;
            // The install flag goes only together with a tracker URL; without attribution the
            // event keeps just the fields of the show.
            if (attribution) {
                converted.append(KeyValue("trackerUrl", *attribution));
                converted.append(KeyValue("isInstalled", result.OpenedApp ? "True" : "False"));
            }
            SendEvent("CrosspromoConvert", converted);
        }
    });

    // The pictures go into their views as they arrive, also after the unit has closed.
    QHash<QString, QPointer<QQuickItem>> views;
    QStringList urls;
    if (ready.asset->CreativeImageUrl) {
        views.insert(*ready.asset->CreativeImageUrl, unit->GetCreativeImage());
        urls.append(*ready.asset->CreativeImageUrl);
    }
    if (ready.asset->OverlayImageUrl && !views.contains(*ready.asset->OverlayImageUrl)) {
        views.insert(*ready.asset->OverlayImageUrl, unit->GetOverlayImage());
        urls.append(*ready.asset->OverlayImageUrl);
    }
    // The URL leads an arriving picture back to its view. The callback captures QPointers and not
    // `this`, so a view deleted meanwhile reads as null and its picture is dropped.
    _assetManager->GetAssets(urls, [views](const AssetPtr& asset) {
        const QPointer<QQuickItem> view = views.value(asset->Url);
        const auto* image = dynamic_cast<const ImageAsset*>(asset.get());
        if (asset->Status != AssetStatus::Ready || !image || !image->Texture || !view)
            return;
        view->setProperty("source", image->Texture->Url());
        for (QQuickItem* child : view->childItems())
            if (auto* resize = qobject_cast<ResizeRawImageToParent*>(child))
                resize->RefreshLayout();
    });
    _eventSystem->setVisible(true);
    _container->setVisible(true);
    return promise;
}

// Only asks the unit to close; _isShowing and the visibility change in the handler attached by
// ShowInterstitial, when the promise delivers its result.
void CrossPromoApi::Dismiss()
{
    if (_isShowing && _unitBeingShown)
        _unitBeingShown->Dismiss();
}

void CrossPromoApi::SendEvent(const QString& name, const QList<KeyValue>& tracks) const
{
    // Init may have been given no executor; events are then dropped without a message.
    if (!_queueExecutor)
        return;
    RequestRegisterBatchedCustomEvent request;
    request.batchedEvents = {BatchedEventData(name, tracks)};
    _queueExecutor->QueueRequest(std::move(request));
}

} // namespace CrossPromo
