#pragma once

#include "shell/popups/PopUp.h"

#include <memory>

class EventConfigurationBase;

/// Announces a finished showdown, Blitz or journey: continuing (or the back key) closes it and the event's screen.
/// It grants nothing: each won round paid its own rewards.
class ChallengeCompletedPopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* descriptionText MEMBER _descriptionText REQUIRED)
    Q_PROPERTY(QQuickItem* continueButton MEMBER _continueButton REQUIRED)

public:
    virtual void Initialize(std::shared_ptr<EventConfigurationBase> config);
    Q_INVOKABLE virtual void ContinueClick();
    void EscapeClicked() override { ContinueClick(); }
    /// Takes the player off the event's screen and closes the popup.
    Q_INVOKABLE void DismissPopup();

    std::shared_ptr<EventConfigurationBase> EventConfig() const { return _eventConfig; }

protected:
    void OnCreate() override;

    QPointer<QQuickItem> _descriptionText;
    QPointer<QQuickItem> _continueButton;
    std::shared_ptr<EventConfigurationBase> _eventConfig;

private:
    void WriteMessage();
};

/// The solo event's completion: continuing pays the event's own rewards.
class SoloCompletedPopup : public ChallengeCompletedPopup {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* rewardImage MEMBER _rewardImage)

public:
    void Initialize(std::shared_ptr<EventConfigurationBase> config) override;
    void ContinueClick() override;
    void ConfigureRewardSprite();

private:
    QPointer<QQuickItem> _rewardImage;
    bool _paid = false;
};
