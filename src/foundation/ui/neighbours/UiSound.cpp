#include "foundation/ui/neighbours/UiSound.h"

#include "engine/audio/Sound.h"
#include "engine/core/Services.h"

void UiSound::Play(const QString& tag)
{
    if (UiSound* player = Services::Find<UiSound>()) {
        player->PlaySound(tag);
        return;
    }
    Sound::Play(tag); // a widget on its own, as in a test, plays the sound of the same name
}
