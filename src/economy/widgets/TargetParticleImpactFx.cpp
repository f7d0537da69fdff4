/*
 * Plays a sound and a burst of sparks, unless a popup is up and this effect may not play over it.
 */
#include "economy/widgets/TargetParticleImpactFx.h"

#include "engine/core/Random.h"
#include "engine/scene/QmlType.h"
#include "shell/popups/PopupManager.h"
#include "shell/sound/AudioManager.h"

QML_TYPE(Economy::TargetParticleImpactFx, "TargetParticleImpactFx")

namespace Economy {

void TargetParticleImpactFx::PlayImpactFx()
{
    if (PopupManager::Instance()->HasPopup() && !_playOnTopOfPopups)
        return;
    AudioManager::Play(_impactAudioClip, AudioSourceChannel::Secondary, 0.3, Random::Shared().Range(0.8f, 1.0f));
    if (_impactParticles) {
        // Set before the clip plays, so that the burst starts with the right number of sparks.
        _impactParticles->setProperty("count", _burstEmitCount);
        if (Clip burst = Clip::Find(_impactParticles, "Burst"))
            burst.Play();
    }
}

} // namespace Economy
