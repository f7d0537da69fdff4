#pragma once

#include "economy/progression/ExperienceBar.h"

/// The experience bar of the journey map: it slides in to take the last match's experience and out again once
/// it has filled. Its template's show and hide clips call OnAnimatedIn and OnAnimatedOut.
class JourneysExperienceBar : public Economy::ExperienceBar {
    Q_OBJECT
    Q_PROPERTY(QString dismissAnimClip MEMBER _dismissAnimClip)
    Q_PROPERTY(QString showAnimClip MEMBER _showAnimClip)

public:
    Event<> OnExpBarAnimatedIn;
    Event<> OnExpBarAnimatedOut;

    Q_INVOKABLE void OnAnimatedIn();
    Q_INVOKABLE void OnAnimatedOut();
    /// Shows the bar and plays its show clip.
    void Present();
    /// Plays the hide clip.
    void Dismiss();

protected:
    void OnBarAnimFinished() override;

private:
    QString _dismissAnimClip = "Dismiss";
    QString _showAnimClip = "Present";
};
