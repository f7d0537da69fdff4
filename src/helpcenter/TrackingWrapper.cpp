/*
 * Asks the player for tracking consent and reports the outcome. TryOpen decides whether to ask at
 * all, and Open picks one of three routes from the manager's popup type. The routes meet in
 * ProcessResult, which counts the answer and passes it to the stored callback. Requests go through
 * the privacy manager, and their answers may arrive late or at once, so the handlers hold the
 * wrapper weakly and state is set before a request is made.
 */
#include "helpcenter/TrackingWrapper.h"

#include "engine/scene/QmlType.h"
#include "engine/scene/Stage.h"
#include "helpcenter/BrennCenter.h"
#include "helpcenter/PrivacyManager.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

QML_TYPE(BrennCenterTool::TrackingPopupContainer, "TrackingPopupContainer")
QML_TYPE(BrennCenterTool::TrackingPlateContainer, "TrackingPlateContainer")
QML_TYPE(BrennCenterTool::TrackingWrapper, "TrackingWrapper")

namespace BrennCenterTool {

using Config::IdfaOptInConfig;
using Config::IdfaPlateConfig;

void TrackingPopupContainer::OnCreate()
{
    // The container only announces the press; TrackingWrapper subscribes to the event and makes
    // the request.
    _acknowledgeButton->OnClick().Subscribe(this, [this] { OnApproved.Raise(); });
}

void TrackingPopupContainer::UpdateUi(const IdfaOptInConfig& idfaConfig, Language language)
{
    _logo->SetColor(idfaConfig.logo.GetColor());
    _title->SetText(idfaConfig.title.GetText(language, Language::EN_US, IdfaOptInConfig::DefaultTitleKey));
    _title->SetTextColor(idfaConfig.title.GetColor());
    // The second paragraph is optional: without it the text is empty and its default key is not
    // used. The first paragraph is requested without such a test.
    const QString second =
        idfaConfig.description.HasParagraph(1)
            ? idfaConfig.description.GetParagraphText(1, language, Language::EN_US, IdfaOptInConfig::DefaultDescBKey)
            : QString();
    _description->SetText(
        idfaConfig.description.GetParagraphText(0, language, Language::EN_US, IdfaOptInConfig::DefaultDescAKey) +
        "\n\n" + second);
    _description->SetTextColor(idfaConfig.description.GetColor());
    _acknowledgeButton->SetText(
        idfaConfig.buttonOk.GetText(language, Language::EN_US, IdfaOptInConfig::DefaultBtnOkKey));
    _acknowledgeButton->SetTextColor(idfaConfig.buttonOk.GetColor());
    _acknowledgeButton->SetBackgroundColor(idfaConfig.buttonOk.GetBackgroundColor());
}

// Reserves a square about as large as the platform's alert, so that the plate's content can be
// laid out around it. Inches times dots per inch gives pixels, and dividing by the scale gives
// stage units. On a screen twice as wide as the stage, the scale is 2, so at 320 dots per inch one
// inch takes 320 / 2 = 160 units.
void TrackingPlateContainer::UpdateAlertSpaceSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // A missing screen or a density of zero falls back to 160; a zero would shrink the space to
    // nothing.
    const double dpi = screen && screen->physicalDotsPerInch() > 0 ? screen->physicalDotsPerInch() : 160;
    // Stage units per device pixel: the stage is drawn across the window's width.
    const double windowWidth = screen ? screen->size().width() : Stage::Width;
    const double scale = windowWidth > 0 ? windowWidth / Stage::Width : 1;
    const double side = NativeAlertApproxSizeInInches * dpi / scale;
    // Capped at the stage's width, so a dense or narrow screen cannot push the square past the
    // sides.
    _nativeAlertSpace->setWidth(std::min(side, Stage::Width));
    _nativeAlertSpace->setHeight(std::min(side, Stage::Width));
}

void TrackingPlateContainer::UpdateUi(const IdfaOptInConfig& idfaConfig, Language language)
{
    const IdfaPlateConfig& plate = idfaConfig.plateConfig;
    _logo->SetColor(idfaConfig.logo.GetColor());
    _title->SetText(plate.plateTitle.GetText(language, Language::EN_US, IdfaPlateConfig::DefaultPlateTitleKey));
    _title->SetTextColor(plate.plateTitle.GetColor());
    _description->SetText(
        plate.plateDescription.GetText(language, Language::EN_US, IdfaPlateConfig::DefaultPlateDescKey));
    _description->SetTextColor(plate.plateDescription.GetColor());
    _arrow->setVisible(plate.plateArrow.enabled);
    _arrow->setProperty("color", plate.plateArrow.GetColor());
}

void TrackingWrapper::OnCreate()
{
    // Hidden, it lays out the served texts as it shows (OnEnable), not in the frame that reads the settings.
    _privacyManager->OnServerSettingsReceived().Subscribe(this, [this] {
        if (IsActive())
            UpdateUi();
    });
    _customPopupContainer->OnApproved.Subscribe(this, [this] {
        // The wrapper may be gone when the platform answers, which the weak pointer detects. The
        // result is processed before closing, so the callback runs while the view is still open.
        RequestTrackingPermission([self = QPointer<TrackingWrapper>(this)](AuthorizationStatus status) {
            if (!self)
                return;
            self->ProcessResult(status);
            self->Close();
        });
    });
}

bool TrackingWrapper::ShouldBePresented()
{
    return _privacyManager->ShouldPresentTracking();
}

bool TrackingWrapper::HasConsented()
{
    return _privacyManager->HasConsented();
}

void TrackingWrapper::Open(BrennCenterTool::Language language, AuthorizationEvent authorizationStatusCallback)
{
    // Stored before any request, since an immediate answer already calls it.
    _authorizationStatusCallback = std::move(authorizationStatusCallback);
    // Both containers start hidden because the custom popup's route closes the view without hiding
    // its container, and the next opening may use the other one.
    _customPopupContainer->SetActive(false);
    _platePopupContainer->SetActive(false);
    switch (_privacyManager->IdfaPopupType()) {
    case Config::IdfaPopupType::Plate:
        Open(0, language, QString());
        BrennCenter::TrackCustomEvent("IdfaNimbraPlateShow");
        // Must come before the request: an immediate answer hides the plate and closes the view,
        // and showing it afterwards would undo that.
        _platePopupContainer->SetActive(true);
        RequestTrackingPermission([self = QPointer<TrackingWrapper>(this)](AuthorizationStatus status) {
            if (!self)
                return;
            self->ProcessResult(status);
            self->_customPopupContainer->SetActive(false);
            self->_platePopupContainer->SetActive(false);
            self->Close();
        });
        break;
    case Config::IdfaPopupType::OnlyNative:
        // No view was opened on this route, so the handler has none to close and no
        // "tracking_view" event is sent.
        RequestTrackingPermission([self = QPointer<TrackingWrapper>(this)](AuthorizationStatus status) {
            if (self)
                self->ProcessResult(status);
        });
        break;
    default:
        Open(0, language, QString());
        BrennCenter::TrackCustomEvent("IdfaNimbraShow");
        // Nothing is requested yet; the handler set up in OnCreate does that once the player
        // presses the button.
        _customPopupContainer->SetActive(true);
        break;
    }
}

// True means the question was started and the callback will hear its answer. False means the
// callback, if there is one, has already been given the current status.
bool TrackingWrapper::TryOpen(BrennCenterTool::Language language, AuthorizationEvent callback)
{
    if (ShouldBePresented()) {
        Open(language, std::move(callback));
        return true;
    }
    if (callback)
        callback(_privacyManager->GetTrackingStatus());
    return false;
}

// Reached from the plate and custom popup routes, with user id 0 and no name.
void TrackingWrapper::Open(qint64 userId, BrennCenterTool::Language language, const QString& username)
{
    AbstractViewWrapper::Open(userId, language, username);
    BrennCenter::TriggerEvent(BrennCenterEventArgs("tracking_view", BrennCenterEventType::Interaction));
}

void TrackingWrapper::RequestTrackingPermission(AuthorizationEvent callback)
{
    _privacyManager->RequestTrackingPermission(std::move(callback));
}

// Fills both containers whichever is showing, so the texts do not depend on the popup type in
// force at the time.
void TrackingWrapper::UpdateUi()
{
    const IdfaOptInConfig& config = _privacyManager->IdfaOptInRemoteConfig();
    _overlay->SetColor(config.overlay.GetColor());
    _platePopupContainer->UpdateUi(config, Language);
    _customPopupContainer->UpdateUi(config, Language);
}

void TrackingWrapper::ProcessResult(AuthorizationStatus status)
{
    // Counted when the answer arrives, not when the prompt appears, so each answer adds this event
    // and one for its status.
    BrennCenter::TrackCustomEvent("IdfaNativeShow");
    switch (status) {
    case AuthorizationStatus::Unknown:
        BrennCenter::TrackCustomEvent("IdfaNativeUnknown");
        break;
    case AuthorizationStatus::Authorized:
        BrennCenter::TrackCustomEvent("IdfaNativeAccept");
        break;
    case AuthorizationStatus::Denied:
        BrennCenter::TrackCustomEvent("IdfaNativeDeny");
        break;
    case AuthorizationStatus::NotDetermined:
        BrennCenter::TrackCustomEvent("IdfaNativeNotDetermined");
        break;
    case AuthorizationStatus::Restricted:
        BrennCenter::TrackCustomEvent("IdfaNativeRestricted");
        break;
    }
    // Runs after the events are sent. The callback is kept afterwards and replaced by the next
    // opening that brings its own.
    if (_authorizationStatusCallback)
        _authorizationStatusCallback(status);
}

} // namespace BrennCenterTool
