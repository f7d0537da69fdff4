/*
 * Forwards a widget's tag to the audio manager's first source, at default volume and pitch.
 */
#include "shell/sound/AudioManagerSound.h"

#include "shell/sound/AudioManager.h"

void AudioManagerSound::PlaySound(const QString& tag)
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound(tag, AudioSourceChannel::Primary, -1, -1);
}
