/*
 * Passes the name on to UiSound, which takes it as a tag.
 */
#include "foundation/ui/widgets/AnimationAudioPlayer.h"

#include "engine/scene/QmlType.h"
#include "foundation/ui/neighbours/UiSound.h"

QML_TYPE(AnimationAudioPlayer)

void AnimationAudioPlayer::PlaySound(const QString& soundName)
{
    UiSound::Play(soundName);
}
