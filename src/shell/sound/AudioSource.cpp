/*
 * Passes plays and stops to the sound layer on the source's own channel.
 */
#include "shell/sound/AudioSource.h"

void AudioSource::PlayOneShot(const QString& sound)
{
    Sound::Play(sound, _channel, volume, pitch, false);
}

void AudioSource::Play()
{
    // Stopping first keeps two loops from sounding together; an empty clip just leaves silence.
    Sound::StopChannel(_channel);
    if (!clip.isEmpty())
        Sound::Play(clip, _channel, volume, pitch, _loop);
}

void AudioSource::Stop()
{
    clip.clear();
    Sound::StopChannel(_channel);
}
