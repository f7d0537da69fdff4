/*
 * Sends the player's privacy requests through the request queue and keeps the terms and tracking
 * choices in Preferences. Init must run before any request is sent, as it creates the sender and
 * starts listening for settings answers. A settings answer overwrites the stored flags and then
 * raises events, and the getters read those flags back, so they can answer from an earlier run
 * before a new answer arrives. ShouldPresentTracking combines the flags with the platform's
 * tracking status and with whether the player was new at Init.
 */
#include "helpcenter/PrivacyManager.h"

#include "backend/CommonMethods.h"
#include "connector/QueueExecutor.h"
#include "connector/wire/records/requests/game/RequestSettings.h"
#include "connector/wire/records/requests/privacy/AcceptTermsRequest.h"
#include "connector/wire/records/requests/privacy/CancelDataRemovalRequest.h"
#include "connector/wire/records/requests/privacy/GetPrivacyRequestStatusRequest.h"
#include "connector/wire/records/requests/privacy/RequestDataDumpRequest.h"
#include "connector/wire/records/requests/privacy/RequestDataRemovalRequest.h"
#include "engine//core/Log.h"
#include "engine/core/Format.h"
#include "engine/core/Preferences.h"
#include "engine/scene/QmlType.h"

QML_TYPE(BrennCenterTool::PrivacyManager, "PrivacyManager")

namespace BrennCenterTool {

namespace {

template <class R>
void Send(QueueExecutor* queue, R request, PrivacyReceiver receiver)
{
    // Success and failure reach the receiver by the same path: on an error the model gets no
    // response but the error's message, otherwise the response and an empty message. An empty
    // receiver is allowed, and the answer is then dropped.
    queue->QueueRequest(std::move(request),
                        RequestReceiver<PrivacyResponse>(
                            [receiver](std::shared_ptr<PrivacyResponse> response, std::shared_ptr<const Error> error) {
                                if (receiver)
                                    receiver(PrivacyResponseModel(error ? nullptr : std::move(response),
                                                                  error ? error->Message : QString()));
                            }));
}

bool PreferenceFlag(const QString& key, int fallback)
{
    // Only a stored 1 counts as true. The fallback decides while nothing is stored.
    return Preferences::GetInt(key, fallback) == 1;
}

} // namespace

void PrivacyMethods::RequestDataDump(const QString& email, PrivacyReceiver receiver)
{
    RequestDataDumpRequest request;
    request.email = email;
    Send(_queueExecutor, std::move(request), std::move(receiver));
}

void PrivacyMethods::RequestDataRemoval(PrivacyReceiver receiver, const QString& email)
{
    RequestDataRemovalRequest request;
    request.email = email;
    Send(_queueExecutor, std::move(request), std::move(receiver));
}

void PrivacyMethods::CancelDataRemoval(PrivacyReceiver receiver)
{
    Send(_queueExecutor, CancelDataRemovalRequest(), std::move(receiver));
}

void PrivacyMethods::GetPrivacyRequestStatus(PrivacyReceiver receiver)
{
    Send(_queueExecutor, GetPrivacyRequestStatusRequest(), std::move(receiver));
}

void PrivacyMethods::AcceptTermsOfService(PrivacyReceiver receiver)
{
    Send(_queueExecutor, AcceptTermsRequest(), std::move(receiver));
}

void PrivacyManager::Init(QueueExecutor* queueExecutor, std::optional<std::type_index> customSettingsRequestType)
{
    _queueExecutor = queueExecutor;
    _privacyMethods = std::make_unique<PrivacyMethods>(queueExecutor);
    // Tracking utilities that are already in place are kept; the stub only fills the gap.
    if (!_trackingUtils)
        _trackingUtils = std::make_unique<TrackingUtilsStub>();
    // Taken once, before a settings answer can change the stored flag. A player who accepts the
    // terms later in this run therefore still counts as new in ShouldPresentTracking.
    _isNewUser = !HasAcceptedTermsOfService();
    QList<std::type_index> types{std::type_index(typeid(RequestSettings))};
    if (customSettingsRequestType)
        types.append(*customSettingsRequestType);
    // The queue may hold this listener longer than the manager lives, hence the weak pointer.
    queueExecutor->ListenToRequests(
        [self = QPointer<PrivacyManager>(this)](std::type_index, const std::any& response) {
            if (!self)
                return;
            // The pointer form of any_cast gives null for a response of another type instead of
            // throwing, so answers to the custom request that are not Settings pass by here.
            if (const auto* settings = std::any_cast<std::shared_ptr<Settings>>(&response); settings && *settings)
                self->OnSettingsReceived(**settings);
        },
        types);
    _isInitialized = true;
}

void PrivacyManager::OnSettingsReceived(const Settings& answer)
{
    const Settings::SettingProperty* terms = nullptr;
    const Settings::SettingProperty* consent = nullptr;
    // The first property of a key wins. The pointers lead into `answer` and are valid only during
    // this call.
    for (const Settings::SettingProperty& property : answer.properties) {
        if (!terms && property.key == HasAcceptedTermsSettingsKey)
            terms = &property;
        if (!consent && property.key == Config::IdfaOptInConfig::Key)
            consent = &property;
    }
    // The server's word replaces the stored one, even from accepted to not accepted. An answer
    // without this property leaves the stored flag alone.
    if (terms)
        SetHasAcceptedTermsOfService(terms->ToBool());
    // Reads the stored flag rather than the property, so the event is also raised when the answer
    // says nothing of the terms and none were accepted before.
    if (!HasAcceptedTermsOfService())
        _onTermsOfServiceNeedsAccepting.Raise();

    // Without the property, the tracking values stored earlier stay in force and the event at the
    // end is still raised.
    if (!consent) {
        Log::Error("Could not find a 'CoreIdfaOptInConfig' setting. Make sure you have it in Quillmark > "
                   "Application > Client Settings for all environments you use.");
    } else {
        const auto config = FromJson<Config::IdfaOptInConfig>(consent->value.toUtf8());
        _idfaOptInRemoteConfig = config;
        // Flags are written as 1 or 0, the form that PreferenceFlag reads.
        Preferences::SetInt(Config::IdfaOptInConfig::OnlyEnableForNewUsersKey, config.onlyEnableForNewUsers ? 1 : 0);
        Preferences::SetInt(Config::IdfaOptInConfig::OnlyOpenNativePopupKey, config.onlyOpenNativePopup ? 1 : 0);
        Preferences::SetInt(Config::IdfaOptInConfig::Key, config.enabled ? 1 : 0);
        Preferences::SetInt(Config::IdfaOptInConfig::PopupTypeKey, int(config.GetPopupType()));
        Preferences::SetInt(Config::FanIdfaBypassConfig::FanIdfaBypassEnabledKey, config.fanIdfaBypass.enabled ? 1 : 0);
        // Normalising drops trailing zeros, so 14.5.0 is stored as "14.5".
        Preferences::SetString(Config::FanIdfaBypassConfig::FanIdfaBypassMaxIosVersionKey,
                               config.fanIdfaBypass.maxIos.GetVersion().normalized().toString());
    }
    // Raised after the values are stored, so that listeners can use the getters.
    _onServerSettingsReceived.Raise();
}

void PrivacyManager::HandLastSettingsOfThisRun(CommonMethods& common)
{
    const auto data = common.SettingsData().Get();
    if (!common.SettingsAge() || !data)
        return;
    Settings answer;
    // The stored records are rebuilt as a Settings answer so that they take the same path as a
    // fresh one, events included.
    for (const SettingsPropertyData& property : data->_properties)
        answer.properties.append(Settings::SettingProperty{property._key, property._value});
    answer.timestamp = data->_timestamp;
    // An exception ends here with a log line and does not reach the caller. Whatever was stored
    // before it was thrown stays, the terms flag for instance, which is written first.
    try {
        OnSettingsReceived(answer);
    } catch (const std::exception& failure) {
        Log::Error("The last settings answer could not be read: {0}", QString::fromUtf8(failure.what()));
    }
}

bool PrivacyManager::HasAcceptedTermsOfService() const
{
    return PreferenceFlag(HasAcceptedTermsSettingsKey, 0);
}

void PrivacyManager::SetHasAcceptedTermsOfService(bool accepted)
{
    Preferences::SetInt(HasAcceptedTermsSettingsKey, accepted ? 1 : 0);
}

bool PrivacyManager::HasIdfaOptInPopupEnabled() const
{
    return PreferenceFlag(Config::IdfaOptInConfig::Key, 0);
}

bool PrivacyManager::IdfaOnlyEnableForNewUsers() const
{
    // The one flag here that is on by default: until a configuration has been stored, the popup is
    // limited to new users.
    return PreferenceFlag(Config::IdfaOptInConfig::OnlyEnableForNewUsersKey, 1);
}

bool PrivacyManager::IdfaOnlyOpenNativePopup() const
{
    return PreferenceFlag(Config::IdfaOptInConfig::OnlyOpenNativePopupKey, 0);
}

Config::IdfaPopupType PrivacyManager::IdfaPopupType() const
{
    // Stored as the enum's number, so renumbering IdfaPopupType would change the meaning of values
    // already saved on devices.
    return Config::IdfaPopupType(Preferences::GetInt(Config::IdfaOptInConfig::PopupTypeKey, 0));
}

bool PrivacyManager::FanIdfaBypassEnabled() const
{
    return PreferenceFlag(Config::FanIdfaBypassConfig::FanIdfaBypassEnabledKey, 0);
}

QVersionNumber PrivacyManager::FanIdfaBypassMaxIosVersion() const
{
    return Config::VersionConfig(Preferences::GetString(Config::FanIdfaBypassConfig::FanIdfaBypassMaxIosVersionKey,
                                                        Config::FanIdfaBypassConfig::DefaultMaxIosVersion))
        .GetVersion();
}

bool PrivacyManager::HasAttemptedTrackingPresentation() const
{
    return PreferenceFlag(AttemptedTrackingPresentationKey, 0);
}

void PrivacyManager::SetHasAttemptedTrackingPresentation(bool attempted)
{
    Preferences::SetInt(AttemptedTrackingPresentationKey, attempted ? 1 : 0);
}

void PrivacyManager::RequestDataDump(const QString& email, PrivacyReceiver receiver)
{
    _privacyMethods->RequestDataDump(email, std::move(receiver));
}

void PrivacyManager::RequestDataRemoval(PrivacyReceiver receiver, const QString& email)
{
    _privacyMethods->RequestDataRemoval(std::move(receiver), email);
}

void PrivacyManager::CancelDataRemoval(PrivacyReceiver receiver)
{
    _privacyMethods->CancelDataRemoval(std::move(receiver));
}

void PrivacyManager::GetPrivacyRequestStatus(PrivacyReceiver receiver)
{
    // The answer is kept before the receiver runs, so the receiver can already find it as the
    // latest status. If the manager is gone by then, the receiver is still called.
    _privacyMethods->GetPrivacyRequestStatus(
        [self = QPointer<PrivacyManager>(this), receiver](const PrivacyResponseModel& answer) {
            if (self)
                self->_latestDataRequestStatus = std::make_shared<PrivacyResponseModel>(answer);
            if (receiver)
                receiver(answer);
        });
}

void PrivacyManager::AcceptTermsOfService(PrivacyReceiver callback)
{
    // Counts as accepted at once, without waiting for the server. The answer then settles it: an
    // unsuccessful one puts the flag back to 0.
    SetHasAcceptedTermsOfService(true);
    // Does not capture the manager, so the result is stored even if the manager no longer exists.
    _privacyMethods->AcceptTermsOfService([callback](const PrivacyResponseModel& answer) {
        Preferences::SetInt(HasAcceptedTermsSettingsKey, answer.Success() ? 1 : 0);
        if (callback)
            callback(answer);
    });
}

void PrivacyManager::RequestTrackingPermission(AuthorizationEvent callback)
{
    // Created here as well as in Init, so that permission can be requested before Init has run.
    if (!_trackingUtils)
        _trackingUtils = std::make_unique<TrackingUtilsStub>();
    _trackingUtils->RequestTrackingPermission(std::move(callback));
}

AuthorizationStatus PrivacyManager::GetTrackingStatus()
{
    if (!_trackingUtils)
        _trackingUtils = std::make_unique<TrackingUtilsStub>();
    return _trackingUtils->GetStatus();
}

bool PrivacyManager::ShouldPresentTracking()
{
    // For a returning player with the new-users-only flag at 1, the bracket is false || !true, so
    // nothing is presented; at 0 it is true. A new player passes it either way but must have
    // accepted the terms by now. The tracking status is asked for last, only when the stored
    // conditions hold, and one that is already determined rules the prompt out.
    return HasIdfaOptInPopupEnabled() && (_isNewUser || !IdfaOnlyEnableForNewUsers()) && HasAcceptedTermsOfService() &&
           GetTrackingStatus() == AuthorizationStatus::NotDetermined;
}

} // namespace BrennCenterTool
