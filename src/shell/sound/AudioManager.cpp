#include "shell/sound/AudioManager.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Stage.h"
#include "shell/model/Model.h"

#include <cmath>

QML_TYPE(AudioManager)

namespace {

QPointer<AudioManager> instance;

bool IsLooping(AudioSourceChannel channel)
{
    return channel == AudioSourceChannel::LoopingPrimary || channel == AudioSourceChannel::LoopingSecondary;
}

/// Any channel that is not one of the six plays on the first.
AudioSourceChannel Known(AudioSourceChannel channel)
{
    return int(channel) >= 0 && int(channel) <= int(AudioSourceChannel::LoopingSecondary) ? channel
                                                                                          : AudioSourceChannel::Primary;
}

double OrOne(double value)
{
    return value < 0 ? 1 : value;
}

double Linear(double decibels)
{
    return decibels <= -80 ? 0 : std::pow(10.0, decibels / 20);
}

} // namespace

AudioManager* AudioManager::Instance()
{
    return instance;
}

void AudioManager::Play(const QString& tag, AudioSourceChannel channel, double volume, double pitch)
{
    if (AudioManager* audio = Instance())
        audio->PlaySound(tag, channel, volume, pitch);
}

void AudioManager::OnCreate()
{
    instance = this;
    if (parentItem() != Stage::At(Layer::Managers))
        SetParent(this, Stage::At(Layer::Managers));
    _audioEntries = Resources::Table<QList<AudioEntry>>("audio");
    for (const AudioEntry& entry : std::as_const(_audioEntries))
        for (const QString& clip : entry.clip)
            if (!Sound::Exists(clip))
                Faults::Report(Format("The sound tag {0} names the missing sound {1}", entry.tag, clip));
}

void AudioManager::OnDestroy()
{
    Sound::StopAll();
}

bool AudioManager::IsMuted() const
{
    const auto preferences = Global::Model::getInstance().localPreferences();
    return !preferences || preferences->MuteSound;
}

const AudioManager::AudioEntry* AudioManager::Find(const QString& tag) const
{
    for (const AudioEntry& entry : _audioEntries)
        if (entry.tag == tag)
            return &entry;
    Log::Warning("[AudioManager] No sound has the tag {0}", tag);
    return nullptr;
}

void AudioManager::PlaySound(const QString& tag, AudioSourceChannel channel, double volume, double pitch)
{
    if (IsMuted())
        return;
    if (const AudioEntry* entry = Find(tag))
        for (const QString& clip : entry->clip)
            PlayClip(clip, channel, volume, pitch);
}

void AudioManager::PlaySound(const QString& tag, int index, AudioSourceChannel channel, double volume, double pitch)
{
    if (IsMuted())
        return;
    if (const AudioEntry* entry = Find(tag); entry && index >= 0 && index < entry->clip.size())
        PlayClip(entry->clip[index], channel, volume, pitch);
}

void AudioManager::PlayClip(const QString& clip, AudioSourceChannel channel, double volume, double pitch)
{
    if (IsMuted())
        return;
    channel = Known(channel);
    if (IsLooping(channel))
        Sound::StopChannel(int(channel));
    Sound::Play(clip, int(channel), OrOne(volume), OrOne(pitch), IsLooping(channel));
}

void AudioManager::StopSound(AudioSourceChannel channel)
{
    Sound::StopChannel(int(Known(channel)));
}

void AudioManager::RepeatPlayOverTime(const QString& tag, double time, double tick, double delay,
                                      AudioSourceChannel channel, double volume, double pitch, double pitchMod)
{
    _repeating.removeIf([](const RoutineHandle& routine) { return !routine.IsRunning(); });
    _repeating.append(StartRoutine(RepeatPlay(tag, time, tick, delay, channel, volume, pitch, pitchMod)));
}

Routine AudioManager::RepeatPlay(QString tag, double time, double tick, double delay, AudioSourceChannel channel,
                                 double volume, double pitch, double pitchMod)
{
    co_await Seconds(delay);
    for (double left = time; left > 0; left -= tick) {
        PlaySound(tag, channel, volume, pitch);
        co_await Seconds(tick);
        pitch = OrOne(pitch) + pitchMod;
    }
}

void AudioManager::StopAllSounds()
{
    for (RoutineHandle& routine : _repeating)
        routine.Stop();
    _repeating.clear();
    for (const AudioSourceChannel channel : {AudioSourceChannel::Primary, AudioSourceChannel::Secondary,
                                             AudioSourceChannel::Teritary, AudioSourceChannel::Quartenary})
        Sound::StopChannel(int(channel));
}

void AudioManager::SetMixerGroupVolume(MixerGroup group, double decibels)
{
    switch (group) {
    case MixerGroup::Master:
        Sound::SetMasterLevel(Linear(decibels));
        return;
    case MixerGroup::Music:
        for (const AudioSourceChannel channel :
             {AudioSourceChannel::LoopingPrimary, AudioSourceChannel::LoopingSecondary})
            Sound::SetChannelLevel(int(channel), Linear(decibels));
        return;
    case MixerGroup::SFX:
        for (const AudioSourceChannel channel : {AudioSourceChannel::Primary, AudioSourceChannel::Secondary,
                                                 AudioSourceChannel::Teritary, AudioSourceChannel::Quartenary})
            Sound::SetChannelLevel(int(channel), Linear(decibels));
        return;
    }
    Log::Error("Invalid mixer group");
}
