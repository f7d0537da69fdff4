#include "events/journeys/JourneysExperienceBar.h"

#include "engine/scene/QmlType.h"

QML_TYPE(JourneysExperienceBar)

void JourneysExperienceBar::OnAnimatedIn()
{
    OnExpBarAnimatedIn.Raise();
}

void JourneysExperienceBar::OnAnimatedOut()
{
    SetActive(false);
    OnExpBarAnimatedOut.Raise();
}

void JourneysExperienceBar::Present()
{
    SetActive(true);
    PlayClip(_showAnimClip);
}

void JourneysExperienceBar::Dismiss()
{
    if (isVisible())
        PlayClip(_dismissAnimClip);
}

void JourneysExperienceBar::OnBarAnimFinished()
{
    ExperienceBar::OnBarAnimFinished();
    // Only once all of the experience is in, and never in the middle of a level-up.
    if (XpToTween() <= 0 && !IsLocked())
        Dismiss();
}
