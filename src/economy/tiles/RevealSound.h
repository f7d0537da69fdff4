#pragma once

#include "shell/sound/AudioManager.h"

namespace Economy {

/// A sound of the reveals and tile popups; silent before the audio manager exists.
inline void PlayRevealSound(const QString& tag, AudioSourceChannel channel = AudioSourceChannel::Primary,
                            double volume = -1, double pitch = -1)
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound(tag, channel, volume, pitch);
}

} // namespace Economy
