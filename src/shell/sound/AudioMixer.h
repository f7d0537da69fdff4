#pragma once

#include <QHash>
#include <QString>

/// The mixer's groups, whose levels the settings screen sets in decibels.
enum class MixerGroup { Master, Music, SFX };

/// The sound mixer over the sound layer: a master level and two groups, music (what loops) and effects (the
/// one-shots). Each level is an exposed parameter in decibels, from -80 (silent) to 0 (as recorded).
class AudioMixer {
public:
    /// The exposed parameter of a group; empty for one that is none of the three.
    static QString ParameterOf(MixerGroup group);

    /// Routes a channel of the sound layer through a group (Music or SFX).
    void Route(int channel, MixerGroup group);
    /// False, changing nothing, for a parameter the mixer does not expose.
    bool SetFloat(const QString& parameter, double decibels);
    /// 0 for a parameter the mixer does not expose.
    double GetFloat(const QString& parameter) const { return _levels.value(parameter); }

private:
    void Apply(const QString& parameter);

    QHash<QString, double> _levels{{"Master_Volume", 0}, {"Music_Volume", 0}, {"SFX_Volume", 0}};
    QHash<int, MixerGroup> _routes;
};
