#include "foundation/ui/neighbours/UiSound.h"

#include "engine/audio/Sound.h"
#include "engine/core/Services.h"

void UiSound::Play(const QString& tag)
{
    if (UiSound* player = Services::Find<UiSound>()) {
        player->PlaySound(tag);
        return;
    }
    // TODO(AudioManager): PlaySound(tag, AudioSourceChannel primary, -1, -1), which honours the mute preference.
    Sound::Play(tag);
}
