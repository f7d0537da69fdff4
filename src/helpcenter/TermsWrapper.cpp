/*
 * Runs the terms screen, from opening to acceptance. The public openings lead to the override that
 * takes a user name, which shows the view and reports it; the overload with a callback then stores
 * that callback. Acceptance itself is kept by the privacy manager, so the screen asks it and holds
 * no flag of its own.
 */
#include "helpcenter/TermsWrapper.h"

#include "engine/core/Format.h"
#include "engine/core/Services.h"
#include "engine/scene/QmlType.h"
#include "helpcenter/BrennCenter.h"
#include "helpcenter/PrivacyManager.h"
#include "platform/Desktop.h"

#include <QUrl>

QML_TYPE(BrennCenterTool::TermsWrapper, "TermsWrapper")

namespace BrennCenterTool {

void TermsWrapper::OnCreate()
{
    _openTermsButton->OnClick().Subscribe(this, &TermsWrapper::OpenTermsPageUrl);
    _acceptTermsButton->OnClick().Subscribe(this, &TermsWrapper::Accept);
}

void TermsWrapper::OpenForNewPlayer(BrennCenterTool::Language language, AcceptCallback callback)
{
    Open(0, language, std::move(callback));
}

void TermsWrapper::OpenForExistingPlayer(qint64 userId, BrennCenterTool::Language language, AcceptCallback callback)
{
    Open(userId, language, std::move(callback));
}

void TermsWrapper::Open(qint64 userId, BrennCenterTool::Language language, AcceptCallback callback)
{
    // The QString argument picks the override below. Its opening is finished before the new
    // callback replaces the old one.
    Open(userId, language, QString());
    _acceptCallback = std::move(callback);
}

// Called directly, this leaves the callback of an earlier opening in place.
void TermsWrapper::Open(qint64 userId, BrennCenterTool::Language language, const QString& username)
{
    AbstractViewWrapper::Open(userId, language, username);
    BrennCenter::TriggerEvent(
        BrennCenterEventArgs(_privacyManager->ShouldPresentTracking() ? "terms_and_tracking_view" : "terms_view",
                             BrennCenterEventType::Interaction));
}

bool TermsWrapper::HasBeenAccepted() const
{
    return _privacyManager->HasAcceptedTermsOfService();
}

Event<>& TermsWrapper::OnNeedsAccepting()
{
    // Subscribers attach to the manager's own event, not to one owned by the screen.
    return _privacyManager->OnTermsOfServiceNeedsAccepting();
}

// OnEnable calls this, so the texts are looked up again whenever the screen is enabled. The
// address text is set in OpenTermsPageUrl instead.
void TermsWrapper::UpdateUi()
{
    _title->SetText(Localisation::GetString("terms_title"));
    _termsDescription->SetText(Localisation::GetString("terms_description_a"));
    _openTermsButton->SetText(Localisation::GetString("terms_of_service"));
    _acceptTermsButton->SetText(Localisation::GetString("ok"));
}

void TermsWrapper::OpenTermsPageUrl()
{
    BrennCenter::TriggerEvent(BrennCenterEventArgs("terms_browser_page_from_popup", BrennCenterEventType::Interaction));
    const QString address = BrennCenterSettings::TermsPageUrl();
    // The terms ship with the game: they open over this screen, which stays until the player accepts.
    if (BrennCenter::ShowPage(address))
        return;
    // The desktop service may be absent or may refuse the address; either way the player gets the
    // address as text.
    Desktop* desktop = Services::Find<Desktop>();
    if (desktop && desktop->OpenUrl(QUrl(address)))
        return;
    _termsAddress->SetText(Format(Localisation::GetString("terms_address"), address));
    _termsAddress->setVisible(true);
}

void TermsWrapper::Accept()
{
    // The manager is told first and the screen closed last, so the callback runs after the
    // acceptance was handed over and while the screen is still open.
    _privacyManager->AcceptTermsOfService();
    if (_acceptCallback)
        _acceptCallback(true);
    Close();
}

} // namespace BrennCenterTool
