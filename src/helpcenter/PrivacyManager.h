#pragma once

#include "connector/wire/records/privacy/PrivacyResponse.h"
#include "connector/wire/records/settings/Settings.h"
#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "helpcenter/TrackingConfig.h"

#include <QVersionNumber>

#include <functional>
#include <memory>
#include <typeindex>

class QueueExecutor;
class CommonMethods;

namespace BrennCenterTool {

/// The answer handed to every privacy receiver: the server's answer, or the failure's message.
class PrivacyResponseModel {
public:
    PrivacyResponseModel(std::shared_ptr<PrivacyResponse> privacyResponse, const QString& errorMessage)
        : _privacyResponse(std::move(privacyResponse)), _errorMessage(errorMessage)
    {
    }

    bool Success() const { return _errorMessage.isEmpty(); }
    QString ErrorMessage() const { return _errorMessage; }
    // These read the server's answer and need one.
    bool HasDataDumpStatus() const { return _privacyResponse->HasDataDumpStatus(); }
    const DataDumpRequestStatus& DataDumpStatus() const { return *_privacyResponse->dataRequestStatus; }
    bool HasDataRemovalStatus() const { return _privacyResponse->HasDataRemovalStatus(); }
    const DataRemovalRequestStatus& DataRemovalStatus() const { return *_privacyResponse->dataRemovalStatus; }

private:
    std::shared_ptr<PrivacyResponse> _privacyResponse;
    QString _errorMessage;
};

using PrivacyReceiver = std::function<void(const PrivacyResponseModel&)>;

/// The one call for each privacy request; each receiver hears the answer or the failure.
class PrivacyMethods {
public:
    explicit PrivacyMethods(QueueExecutor* queueExecutor) : _queueExecutor(queueExecutor) {}

    void RequestDataDump(const QString& email, PrivacyReceiver receiver);
    void RequestDataRemoval(PrivacyReceiver receiver, const QString& email);
    void CancelDataRemoval(PrivacyReceiver receiver);
    void GetPrivacyRequestStatus(PrivacyReceiver receiver);
    void AcceptTermsOfService(PrivacyReceiver receiver);

private:
    QueueExecutor* _queueExecutor;
};

} // namespace BrennCenterTool

/// What the removal model needs of the privacy manager.
class IPrivacyManager {
public:
    virtual ~IPrivacyManager() = default;
    virtual void RequestDataRemoval(BrennCenterTool::PrivacyReceiver receiver, const QString& email) = 0;
    virtual void CancelDataRemoval(BrennCenterTool::PrivacyReceiver receiver) = 0;
};

namespace BrennCenterTool {

/// The centre's link to the server for the player's rights: it learns from every settings answer whether the terms
/// are accepted and how tracking consent is asked, keeps both in the device's preferences, and sends the privacy
/// requests.
class PrivacyManager : public Node, public IPrivacyManager {
    Q_OBJECT

public:
    static inline const QString HasAcceptedTermsSettingsKey = "HasAcceptedTerms";
    static inline const QString AttemptedTrackingPresentationKey = "AttemptedTrackingPresentation";

    /// `customSettingsRequestType`: a game's own settings request whose answers count as settings too.
    void Init(QueueExecutor* queueExecutor, std::optional<std::type_index> customSettingsRequestType = std::nullopt);
    /// After every successful settings answer.
    void OnSettingsReceived(const Settings& answer);
    /// Hands the settings answer that this run fetched, when there is one, to OnSettingsReceived. Answers that came
    /// before Init, or before the terms were listened to, would be missed otherwise; settings kept from an earlier
    /// run never count.
    void HandLastSettingsOfThisRun(CommonMethods& common);

    bool IsInitialized() const { return _isInitialized; }
    bool IsNewUser() const { return _isNewUser; }

    bool HasAcceptedTermsOfService() const;
    void SetHasAcceptedTermsOfService(bool accepted);
    bool HasIdfaOptInPopupEnabled() const;
    bool IdfaOnlyEnableForNewUsers() const;
    bool IdfaOnlyOpenNativePopup() const;
    Config::IdfaPopupType IdfaPopupType() const;
    bool FanIdfaBypassEnabled() const;
    QVersionNumber FanIdfaBypassMaxIosVersion() const;
    bool HasAttemptedTrackingPresentation() const;
    void SetHasAttemptedTrackingPresentation(bool attempted);

    const Config::IdfaOptInConfig& IdfaOptInRemoteConfig() const { return _idfaOptInRemoteConfig; }
    const std::shared_ptr<PrivacyResponseModel>& LatestDataRequestStatus() const { return _latestDataRequestStatus; }
    bool HasLatestDataRequestStatus() const { return _latestDataRequestStatus != nullptr; }

    void RequestDataDump(const QString& email, PrivacyReceiver receiver);
    void RequestDataRemoval(PrivacyReceiver receiver, const QString& email) override;
    void CancelDataRemoval(PrivacyReceiver receiver) override;
    void GetPrivacyRequestStatus(PrivacyReceiver receiver);
    /// Counts as accepted at once; an error answer takes it back.
    void AcceptTermsOfService(PrivacyReceiver callback = {});

    void RequestTrackingPermission(AuthorizationEvent callback);
    AuthorizationStatus GetTrackingStatus();
    bool HasConsented() { return GetTrackingStatus() == AuthorizationStatus::Authorized; }
    /// Enabled, for this player, the terms accepted, and the platform not yet asked.
    bool ShouldPresentTracking();

    /// Another platform's prompt in place of the stub.
    void SetTrackingUtils(std::unique_ptr<ITrackingUtils> trackingUtils) { _trackingUtils = std::move(trackingUtils); }

    Event<>& OnTermsOfServiceNeedsAccepting() { return _onTermsOfServiceNeedsAccepting; }
    Event<>& OnServerSettingsReceived() { return _onServerSettingsReceived; }

private:
    QueueExecutor* _queueExecutor = nullptr;
    std::unique_ptr<PrivacyMethods> _privacyMethods;
    std::unique_ptr<ITrackingUtils> _trackingUtils;
    bool _isInitialized = false;
    bool _isNewUser = true;
    std::shared_ptr<PrivacyResponseModel> _latestDataRequestStatus;
    Config::IdfaOptInConfig _idfaOptInRemoteConfig;
    Event<> _onTermsOfServiceNeedsAccepting;
    Event<> _onServerSettingsReceived;
};

} // namespace BrennCenterTool
