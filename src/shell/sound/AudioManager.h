#pragma once

#include "engine/audio/Sound.h"
#include "engine/core/Json.h"
#include "engine/scene/Node.h"

/// The six sources that sounds play on: the first four play one-shots that may overlap, the last two loop one
/// sound at a time.
enum class AudioSourceChannel { Primary, Secondary, Teritary, Quartenary, LoopingPrimary, LoopingSecondary };

/// The mixer's groups, whose levels the settings screen sets in decibels.
enum class MixerGroup { Master, Music, SFX };

/// Plays the game's sound effects and jingles by tag. Each tag of content/audio.json names one or more of the sounds
/// that tools/synth makes; a tag's sounds play together. There is one, in the first scene, kept across scene loads.
class AudioManager : public Node {
    Q_OBJECT

public:
    struct AudioEntry {
        QString tag;
        QStringList clip;

        void Members(JsonMembers& member)
        {
            member("tag", tag);
            member("clip", clip);
        }
    };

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
    void SetMixerGroupVolume(MixerGroup group, double decibels);

    const QList<AudioEntry>& Entries() const { return _audioEntries; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool IsMuted() const;
    const AudioEntry* Find(const QString& tag) const;
    Routine RepeatPlay(QString tag, double time, double tick, double delay, AudioSourceChannel channel, double volume,
                       double pitch, double pitchMod);

    QList<AudioEntry> _audioEntries;
    QList<RoutineHandle> _repeating;
};
