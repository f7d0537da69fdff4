/*
 * Links the help centre's terms and tracking prompts to the login backend. DoTermsOfService
 * subscribes to both sides; a new player's acceptance sets a flag that a waiting routine polls
 * before it requests the automatic registration. The consent check either opens a prompt and
 * finishes in its callback, or finishes before it returns.
 */
#include "shell/consent/MVBrennCenter.h"

#include "backend/CommonMethods.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "helpcenter/BrennCenter.h"
#include "platform/DeviceInfo.h"

using BrennCenterTool::BrennCenter;
using BrennCenterTool::Language;

namespace Global {

namespace {

/// Runs on the bridge, which owns the flag.
Routine AutoRegisterOnceAccepted(const bool* accepted)
{
    // The pointer leads into the bridge, so the bridge must outlive this wait. The backend is
    // looked up only afterwards.
    co_await Until([accepted] { return *accepted; });
    Log::Info("Initialising Auto Register");
    if (Corvane* backend = Corvane::Existing())
        if (auto* user = backend->Get<UserMethods>())
            user->RequestAutoRegister(true);
}

} // namespace

void MVBrennCenter::DoTermsOfService()
{
    // Set before the subscriptions below, whose new-player handler passes this callback on to the
    // terms.
    _acceptedTermsEvent = [this](bool accepted) { OnInteractedTermsOfService(accepted); };
    _acceptedTermsOfService = false;
    if (auto* terms = BrennCenter::TermsOfService())
        terms->OnNeedsAccepting().Subscribe(this, &MVBrennCenter::OpenTermsOfServiceForExistingPlayer);
    Corvane* backend = Corvane::Existing();
    if (auto* user = backend ? backend->Get<UserMethods>() : nullptr)
        user->OnRegistrationRequired().Subscribe(this, [this] { OpenTermsOfServiceForNewPlayer(); });
    // Login runs from the start, so this run's settings may have come before anyone listened for the terms.
    BrennCenter* centre = BrennCenter::Instance();
    auto* common = backend ? backend->Get<CommonMethods>() : nullptr;
    if (centre && common && centre->PrivacyManager()->IsInitialized())
        centre->PrivacyManager()->HandLastSettingsOfThisRun(*common);
}

bool MVBrennCenter::BRENNCenterHasAcceptedToS() const
{
    auto* terms = BrennCenter::TermsOfService();
    return terms && terms->HasBeenAccepted();
}

void MVBrennCenter::OnInteractedTermsOfService(bool accepted)
{
    // A refusal changes nothing, so the registration routine keeps waiting.
    if (accepted)
        _acceptedTermsOfService = true;
}

void MVBrennCenter::OpenTermsOfServiceForExistingPlayer()
{
    auto* terms = BrennCenter::TermsOfService();
    Corvane* backend = Corvane::Existing();
    // Without a backend or executor the terms still open, with user id 0.
    const qint64 userId = backend && backend->QueueExecutor() ? backend->QueueExecutor()->UserId : 0;
    if (terms)
        terms->Open(userId, Language::EN_US, BrennCenterTool::TermsWrapper::AcceptCallback());
}

void MVBrennCenter::OpenTermsOfServiceForNewPlayer()
{
    if (auto* terms = BrennCenter::TermsOfService())
        terms->OpenForNewPlayer(Language::EN_US, _acceptedTermsEvent);
    StartRoutine(AutoRegisterOnceAccepted(&_acceptedTermsOfService));
}

bool MVBrennCenter::DoIDFAOptInCheck(IDFAOptInPlacement placement, bool isNewUser)
{
    _placementConfig = IDFAOptInConfig::Get();
    // Cleared before the sequence runs, because RunConsentSequence may set it again before it
    // returns.
    _hasCompletedIDFASequence = false;
    // A new user gets the sequence whatever placement the settings name; others only on a match.
    if (isNewUser || placement == _placementConfig.placement)
        return RunConsentSequence();
    // A skipped check counts as completed, so waits on the flag go on, but OnIDFAOptInComplete is
    // not raised.
    _hasCompletedIDFASequence = true;
    return false;
}

bool MVBrennCenter::RunConsentSequence()
{
    DeviceInfo* device = Services::Find<DeviceInfo>();
    const Language language = BrennCenter::Utils().GetLanguage(device ? device->Locale() : QString());
    auto* tracking = BrennCenter::Tracking();
    if (tracking && tracking->ShouldBePresented()) {
        // The answer may come after the bridge is destroyed; the QPointer is then null and the
        // answer is dropped.
        tracking->Open(language, [self = QPointer<MVBrennCenter>(this)](BrennCenterTool::AuthorizationStatus status) {
            if (!self)
                return;
            self->SetSocialTrackingFlag(status == BrennCenterTool::AuthorizationStatus::Authorized);
            self->_hasCompletedIDFASequence = true;
            self->OnIDFAOptInComplete.Raise();
        });
        return true;
    }
    // With no prompt due, the flag comes from the tracking object, or is false without one.
    SetSocialTrackingFlag(tracking && tracking->GetFanAdvertiserTrackingEnabledFlag());
    _hasCompletedIDFASequence = true;
    // Raised before DoIDFAOptInCheck returns false, so a listener must subscribe before calling
    // it.
    OnIDFAOptInComplete.Raise();
    return false;
}

void MVBrennCenter::SetSocialTrackingFlag(bool enabled)
{
    _socialTrackingFlag = enabled;
    Log::Info("[MVBrennCenter] Advertiser tracking {0}", enabled);
}

void MVBrennCenter::OnDisable()
{
    // Undoes the subscriptions of DoTermsOfService, whose handlers use this object.
    if (BrennCenter* centre = BrennCenter::Existing(); centre && centre->Terms())
        centre->Terms()->OnNeedsAccepting().Unsubscribe(this);
    if (Corvane* backend = Corvane::Existing())
        if (auto* user = backend->Get<UserMethods>())
            user->OnRegistrationRequired().Unsubscribe(this);
}

} // namespace Global
