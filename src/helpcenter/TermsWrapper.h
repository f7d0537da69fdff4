#pragma once

#include "helpcenter/Views.h"

#include <functional>

namespace BrennCenterTool {

class PrivacyManager;

/// Asks the player to accept the terms of service and privacy policy. It can only be left by accepting.
class TermsWrapper : public AbstractViewWrapper {
    Q_OBJECT
    Q_PROPERTY(BrennCenterTool::TitleElement* title MEMBER _title REQUIRED)
    Q_PROPERTY(BrennCenterTool::TextElement* termsDescription MEMBER _termsDescription REQUIRED)
    Q_PROPERTY(BrennCenterTool::ButtonElement* openTermsButton MEMBER _openTermsButton REQUIRED)
    Q_PROPERTY(BrennCenterTool::ButtonElement* acceptTermsButton MEMBER _acceptTermsButton REQUIRED)
    /// Where the terms are, for a device on which no browser opens them.
    Q_PROPERTY(BrennCenterTool::TextElement* termsAddress MEMBER _termsAddress REQUIRED)
    Q_PROPERTY(BrennCenterTool::PrivacyManager* privacyManager MEMBER _privacyManager REQUIRED)

public:
    using AcceptCallback = std::function<void(bool)>;

    /// User id 0: a player without an account.
    void OpenForNewPlayer(BrennCenterTool::Language language, AcceptCallback callback);
    void OpenForExistingPlayer(qint64 userId, BrennCenterTool::Language language, AcceptCallback callback);
    /// An absent callback clears the one of an earlier opening.
    void Open(qint64 userId, BrennCenterTool::Language language, AcceptCallback callback);
    void Open(qint64 userId, BrennCenterTool::Language language, const QString& username) override;

    bool HasBeenAccepted() const;
    /// Raised when a settings answer shows the terms not accepted.
    Event<>& OnNeedsAccepting();
    void UpdateUi();
    void OpenTermsPageUrl();
    /// What the accept button does.
    void Accept();

protected:
    void OnCreate() override;
    void OnEnable() override { UpdateUi(); }
    /// The terms are left only by accepting: the back key points at the accept button.
    bool WantsBackKey() const override { return IsActive(); }
    void OnBackKey() override { PlayClip("Nudge"); }

private:
    QPointer<TitleElement> _title;
    QPointer<TextElement> _termsDescription, _termsAddress;
    QPointer<ButtonElement> _openTermsButton, _acceptTermsButton;
    QPointer<PrivacyManager> _privacyManager;
    AcceptCallback _acceptCallback;
};

} // namespace BrennCenterTool
