/*
 * Passes the sound name it is given on to UiSound.
 */
#include "foundation/ui/AnimationAudioPlayer.h"

#include "engine/scene/QmlType.h"
#include "foundation/ui/UiSound.h"

QML_TYPE(AnimationAudioPlayer)

void AnimationAudioPlayer::PlaySound(const QString& soundName)
{
    UiSound::Play(soundName);
}
