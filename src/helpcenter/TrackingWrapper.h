#pragma once

#include "helpcenter/TrackingConfig.h"
#include "helpcenter/Views.h"

namespace BrennCenterTool {

class PrivacyManager;

/// The themed explanation before the device's own tracking question; its button asks the device.
class TrackingPopupContainer : public Node {
    Q_OBJECT
    Q_PROPERTY(BrennCenterTool::LogoElement* logo MEMBER _logo REQUIRED)
    Q_PROPERTY(BrennCenterTool::TitleElement* title MEMBER _title REQUIRED)
    Q_PROPERTY(BrennCenterTool::TextElement* description MEMBER _description REQUIRED)
    Q_PROPERTY(QQuickItem* image MEMBER _image)
    Q_PROPERTY(BrennCenterTool::ButtonElement* acknowledgeButton MEMBER _acknowledgeButton REQUIRED)

public:
    Event<> OnApproved;

    void UpdateUi(const Config::IdfaOptInConfig& idfaConfig, Language language);

protected:
    void OnCreate() override;

private:
    QPointer<LogoElement> _logo;
    QPointer<TitleElement> _title;
    QPointer<TextElement> _description;
    QPointer<QQuickItem> _image;
    QPointer<ButtonElement> _acknowledgeButton;
};

/// A plate that leaves room for the device's own question and points at it.
class TrackingPlateContainer : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* nativeAlertSpace MEMBER _nativeAlertSpace REQUIRED)
    Q_PROPERTY(BrennCenterTool::LogoElement* logo MEMBER _logo REQUIRED)
    Q_PROPERTY(BrennCenterTool::TitleElement* title MEMBER _title REQUIRED)
    Q_PROPERTY(BrennCenterTool::TextElement* description MEMBER _description REQUIRED)
    Q_PROPERTY(QQuickItem* arrow MEMBER _arrow REQUIRED)

public:
    static constexpr double NativeAlertApproxSizeInInches = 2;
    static constexpr double ReferenceScreenWidth = 1080;
    static constexpr double ReferenceScreenHeight = 1920;

    void UpdateUi(const Config::IdfaOptInConfig& idfaConfig, Language language);
    /// About two inches of screen, in stage units.
    void UpdateAlertSpaceSize();

protected:
    void OnEnable() override { UpdateAlertSpaceSize(); }

private:
    QPointer<QQuickItem> _nativeAlertSpace;
    QPointer<LogoElement> _logo;
    QPointer<TitleElement> _title;
    QPointer<TextElement> _description;
    QPointer<QQuickItem> _arrow;
};

/// Prepares the player for the device's tracking question, in the form the server chose, and reports each step.
class TrackingWrapper : public AbstractViewWrapper {
    Q_OBJECT
    Q_PROPERTY(BrennCenterTool::OverlayBackground* overlay MEMBER _overlay REQUIRED)
    Q_PROPERTY(BrennCenterTool::TrackingPopupContainer* customPopupContainer MEMBER _customPopupContainer REQUIRED)
    Q_PROPERTY(BrennCenterTool::TrackingPlateContainer* platePopupContainer MEMBER _platePopupContainer REQUIRED)
    Q_PROPERTY(BrennCenterTool::PrivacyManager* privacyManager MEMBER _privacyManager REQUIRED)

public:
    bool ShouldBePresented();
    bool HasConsented();
    bool GetFanAdvertiserTrackingEnabledFlag() { return HasConsented(); }
    /// Runs the consent flow; the callback hears the device's final answer.
    void Open(BrennCenterTool::Language language, AuthorizationEvent authorizationStatusCallback);
    /// Opens when the prompt is due; otherwise answers the callback at once with the current status.
    bool TryOpen(BrennCenterTool::Language language, AuthorizationEvent callback);
    void Open(qint64 userId, BrennCenterTool::Language language, const QString& username) override;
    void RequestTrackingPermission(AuthorizationEvent callback);
    void TrackShouldBePresented(bool) {}
    void UpdateUi();

protected:
    void OnCreate() override;
    void OnEnable() override { UpdateUi(); }

private:
    void ProcessResult(AuthorizationStatus status);

    QPointer<OverlayBackground> _overlay;
    QPointer<TrackingPopupContainer> _customPopupContainer;
    QPointer<TrackingPlateContainer> _platePopupContainer;
    QPointer<PrivacyManager> _privacyManager;
    AuthorizationEvent _authorizationStatusCallback;
};

} // namespace BrennCenterTool
