#pragma once

#include "engine/audio/Sound.h"

#include <QString>

/// One source of the sound layer, on a channel of its own: it plays at its volume and pitch, either one-shots that
/// overlap or, when it loops, one sound at a time.
class AudioSource {
public:
    AudioSource(int channel, bool loop) : _channel(channel), _loop(loop) {}

    int Channel() const { return _channel; }
    bool Loops() const { return _loop; }

    /// Over whatever it plays.
    void PlayOneShot(const QString& sound);
    /// Plays `clip` from the start, in place of what played; looped when the source loops.
    void Play();
    /// Clears the clip and stops everything the source plays.
    void Stop();

    double volume = 1;
    double pitch = 1;
    QString clip;

private:
    int _channel;
    bool _loop;
};
