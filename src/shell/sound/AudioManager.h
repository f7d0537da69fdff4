#pragma once

#include "engine/scene/Node.h"
#include "shell/sound/AudioLibrarySO.h"
#include "shell/sound/AudioMixer.h"
#include "shell/sound/AudioSource.h"

/// The six sources that sounds play on: the first four play one-shots that may overlap, the last two loop one
/// sound at a time.
enum class AudioSourceChannel { Primary, Secondary, Teritary, Quartenary, LoopingPrimary, LoopingSecondary };

/// Plays the game's sound effects and jingles by tag. Its libraries (content/audio.json is the game's) give each
/// tag one or more of the sounds that tools/synth makes; a tag's sounds play together. There is one, in the first
/// scene, kept across scene loads. Its sources play through the mixer: the one-shots as effects, the looping ones as
/// music.
class AudioManager : public Node {
    Q_OBJECT
    /// The tables of the libraries, searched in this order.
    Q_PROPERTY(QStringList audioLibraries MEMBER _audioLibraryNames)

public:
    using AudioEntry = AudioLibrarySO::AudioEntry;

    /// Null before the first scene has made it.
    static AudioManager* Instance();
    /// PlaySound on the one there is; nothing before it exists.
    static void Play(const QString& tag, AudioSourceChannel channel = AudioSourceChannel::Primary, double volume = -1,
                     double pitch = -1);

    /// A volume or pitch below 0 means 1.
    void PlaySound(const QString& tag, AudioSourceChannel channel = AudioSourceChannel::Primary, double volume = -1,
                   double pitch = -1);
    /// Only the tag's sound at `index`.
    void PlaySound(const QString& tag, int index, AudioSourceChannel channel, double volume = -1, double pitch = -1);
    void PlayClip(const QString& clip, AudioSourceChannel channel, double volume = -1, double pitch = -1);
    void StopSound(AudioSourceChannel channel);
    /// Plays the tag every `tick` seconds for `time` seconds after `delay`, a step higher each time.
    void RepeatPlayOverTime(const QString& tag, double time, double tick, double delay, AudioSourceChannel channel,
                            double volume, double pitch, double pitchMod);
    /// Stops the repeating plays and the one-shot sources, not the looping ones.
    void StopAllSounds();
    /// Any other group is an error and changes nothing.
    void SetMixerGroupVolume(MixerGroup group, double decibels);

    const QList<AudioEntry>& Entries() const { return _audioEntries; }
    const QList<AudioLibrarySO>& Libraries() const { return _audioLibraries; }
    const AudioSource& Source(AudioSourceChannel channel) const { return SourceOf(channel); }
    const AudioMixer& Mixer() const { return _masterMixer; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    AudioSource& SourceOf(AudioSourceChannel channel);
    const AudioSource& SourceOf(AudioSourceChannel channel) const;
    bool IsMuted() const;
    const AudioEntry* Find(const QString& tag) const;
    Routine RepeatPlay(QString tag, double time, double tick, double delay, AudioSourceChannel channel, double volume,
                       double pitch, double pitchMod);

    QStringList _audioLibraryNames{"audio"};
    QList<AudioLibrarySO> _audioLibraries;
    QList<AudioEntry> _audioEntries;
    AudioSource _audioPrimary{int(AudioSourceChannel::Primary), false};
    AudioSource _audioSecondary{int(AudioSourceChannel::Secondary), false};
    AudioSource _audioTeritary{int(AudioSourceChannel::Teritary), false};
    AudioSource _audioQuartenary{int(AudioSourceChannel::Quartenary), false};
    AudioSource _audioLoopingPrimary{int(AudioSourceChannel::LoopingPrimary), true};
    AudioSource _audioLoopingSecondary{int(AudioSourceChannel::LoopingSecondary), true};
    AudioMixer _masterMixer;
    QList<RoutineHandle> _repeating;
};
