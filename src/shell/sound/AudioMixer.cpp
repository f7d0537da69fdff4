/*
 * Keeps the decibel level of each group and passes it to the sound layer as a linear factor.
 * SetFloat stores a level and applies it to the master or to the channels routed to that group.
 */
#include "shell/sound/AudioMixer.h"

#include "engine/audio/Sound.h"

#include <algorithm>
#include <cmath>

namespace {

// Gives 1 for 0 dB and 0.1 for -20 dB; -80 and below is exactly 0, and anything above 20 counts as
// 20, a factor of 10.
double Linear(double decibels)
{
    return decibels <= -80 ? 0 : std::pow(10.0, std::min(decibels, 20.0) / 20);
}

} // namespace

QString AudioMixer::ParameterOf(MixerGroup group)
{
    switch (group) {
    case MixerGroup::Master:
        return "Master_Volume";
    case MixerGroup::Music:
        return "Music_Volume";
    case MixerGroup::SFX:
        return "SFX_Volume";
    }
    return {};
}

void AudioMixer::Route(int channel, MixerGroup group)
{
    _routes.insert(channel, group);
    // A channel takes its group's present level at once, even if that was set before the routing.
    Sound::SetChannelLevel(channel, Linear(GetFloat(ParameterOf(group))));
}

bool AudioMixer::SetFloat(const QString& parameter, double decibels)
{
    if (!_levels.contains(parameter))
        return false;
    _levels.insert(parameter, decibels);
    Apply(parameter);
    return true;
}

void AudioMixer::Apply(const QString& parameter)
{
    const double level = Linear(_levels.value(parameter));
    if (parameter == ParameterOf(MixerGroup::Master)) {
        Sound::SetMasterLevel(level);
        return;
    }
    for (auto route = _routes.cbegin(); route != _routes.cend(); ++route)
        if (ParameterOf(route.value()) == parameter)
            Sound::SetChannelLevel(route.key(), level);
}
