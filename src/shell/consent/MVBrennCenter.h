#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Singleton.h"
#include "shell/consent/IDFAOptInConfig.h"

#include <functional>

namespace Global {

/// The game's side of the help and privacy centre: the terms of service for new and existing players, and the
/// tracking-consent checks at the placements the server chooses.
class MVBrennCenter : public Singleton<MVBrennCenter> {
    Q_OBJECT

public:
    /// Raised when a consent sequence that was run completes.
    Event<> OnIDFAOptInComplete;

    /// Arms the terms: shown whenever the server says they are not accepted, and to a new player before the
    /// automatic registration, which waits for the acceptance. Start-up step 4.
    void DoTermsOfService();
    bool BRENNCenterHasAcceptedToS() const;
    /// True when the consent prompt was opened; then OnIDFAOptInComplete follows.
    bool DoIDFAOptInCheck(IDFAOptInPlacement placement, bool isNewUser);
    bool BRENNCenterHasCompletedIDFA() const { return _hasCompletedIDFASequence; }
    /// The flag that the social login's advertiser tracking would take; this platform has no such service.
    void SetSocialTrackingFlag(bool enabled);
    bool SocialTrackingFlag() const { return _socialTrackingFlag; }
    const IDFAOptInConfig& PlacementConfig() const { return _placementConfig; }

protected:
    void OnDisable() override;

private:
    void OnInteractedTermsOfService(bool accepted);
    void OpenTermsOfServiceForExistingPlayer();
    void OpenTermsOfServiceForNewPlayer();
    bool RunConsentSequence();

    std::function<void(bool)> _acceptedTermsEvent;
    bool _acceptedTermsOfService = false;
    bool _hasCompletedIDFASequence = false;
    bool _socialTrackingFlag = false;
    IDFAOptInConfig _placementConfig;
};

} // namespace Global
