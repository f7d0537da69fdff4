#pragma once

#include "foundation/ui/neighbours/UiSound.h"

/// The widgets' sounds, played by tag through the audio manager, which honours the player's mute.
class AudioManagerSound : public UiSound {
public:
    void PlaySound(const QString& tag) override;
};
