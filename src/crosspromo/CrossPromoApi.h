#pragma once

#include "backend/happenings/HappeningsMethods.h"
#include "crosspromo/AssetManagerApi.h"
#include "crosspromo/CrossPromoModel.h"
#include "crosspromo/CrossPromoResult.h"
#include "crosspromo/Interstitial.h"
#include "engine/core/Event.h"
#include "foundation/ui/modules/Singleton.h"

class QueueExecutor;

namespace CrossPromo {

/// The cross-promotion's settings, shipped as content/Core/CrossPromo/Config/CrossPromoConfig.json: its picture
/// cache's folder, file type and number of files.
struct CrossPromoConfig {
    static inline const QString Id = "CrossPromo";
    static constexpr FileType CacheFileType = FileType::Images;
    static inline const QString ResourcesConfigPath = "Core/CrossPromo/Config";
    static inline const QString ConfigAssetName = "CrossPromoConfig";

    std::shared_ptr<CrossPromo::AssetManagerConfig> _assetManagerConfig;

    static const CrossPromo::AssetManagerConfig& AssetManagerConfig() { return *Instance()._assetManagerConfig; }
    /// The shipped settings as they are; without them, settings of our own in the folder "CrossPromo" for images.
    static CrossPromoConfig& Instance();

    void Members(JsonMembers& member) { member("_assetManagerConfig", _assetManagerConfig); }
};

/// The one entry of the cross-promotion: it keeps the served cross-promotion happenings, builds the current
/// campaign from them, fetches its pictures ahead, says whether a placement may show now, shows the interstitial of
/// the game the model picks, and reports the show, the dismissal and the conversion to the server.
class CrossPromoApi : public Utils::Singleton<CrossPromoApi> {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* eventSystem MEMBER _eventSystem REQUIRED)
    Q_PROPERTY(QQuickItem* container MEMBER _container REQUIRED)

public:
    using HappeningsMethods = CorvaneApi::Happenings::HappeningsMethods;
    using HappeningData = CorvaneApi::Happenings::HappeningData;

    void Init(HappeningsMethods* happeningsMethods, ::QueueExecutor* queueExecutor);
    void WarmUpPlacements(const QStringList& placementIds, const Locale& locale);
    bool IsInterstitialReady(const QString& placementId, const Locale& locale);
    Promise<CrossPromoResult> ShowInterstitial(const QString& placementId, const Locale& locale);
    void Dismiss();

    bool IsShowing() const { return _isShowing; }
    bool IsInitialized() const { return _isInitialized; }
    QList<HappeningData> CampaignList() const { return _campaignList; }
    const std::optional<CampaignData>& TryGetCurrentCampaign() const { return _model.Campaign(); }
    CrossPromoModel& Model() { return _model; }
    IAssetManagerApi& AssetManager() { return *_assetManager; }
    /// The module when it exists, without making one.
    static CrossPromoApi* Live() { return _live; }
    /// Raised after every campaign rebuild.
    static Event<>& OnCampaignsUpdated();

protected:
    void OnCreate() override;
    void DisposeOriginal() override;

private:
    struct Readiness {
        std::optional<Promise<CrossPromoResult>> rejected;
        GameId game = GameId::Unknown();
        std::optional<AssetData> asset;
    };
    Readiness CheckReadiness(const QString& placementId, const Locale& locale);
    void RebuildCampaigns(const QList<HappeningData>& delivered);
    void RebuildFromKept();
    void SendEvent(const QString& name, const QList<KeyValue>& tracks) const;

    static inline QPointer<CrossPromoApi> _live;
    QPointer<QQuickItem> _eventSystem;
    QPointer<QQuickItem> _container;
    bool _isInitialized = false;
    bool _isShowing = false;
    std::optional<Promise<CrossPromoResult>> _promiseBeingShown;
    IUnit* _unitBeingShown = nullptr;
    QList<HappeningData> _campaignList;
    ::QueueExecutor* _queueExecutor = nullptr;
    HappeningsMethods* _happeningsMethods = nullptr;
    std::unique_ptr<IAssetManagerApi> _assetManager = std::make_unique<AssetManagerApi>();
    CrossPromoModel _model;
    std::optional<std::pair<QStringList, Locale>> _pendingWarmupParams;
};

} // namespace CrossPromo
