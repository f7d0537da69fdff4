/*
 * Turns a tag into sounds on one of six sources. OnCreate loads the libraries into one flat list
 * and routes each source to a mixer group. A play by tag then checks the mute setting, looks the
 * tag up in that list and passes its clips to PlayClip, which sets the source's volume and pitch
 * and starts it. Repeating plays are routines that take the same path, with their handles kept so
 * that StopAllSounds can end them.
 */
#include "shell/sound/AudioManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Stage.h"
#include "shell/model/Model.h"

QML_TYPE(AudioManager)

namespace {

QPointer<AudioManager> instance;

// Only negative values are replaced: -1 gives 1, while 0 stays 0.
double OrOne(double value)
{
    return value < 0 ? 1 : value;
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
    _audioLibraries.clear();
    _audioEntries.clear();
    for (const QString& name : std::as_const(_audioLibraryNames)) {
        _audioLibraries.append(AudioLibrarySO::Load(name));
        // Appending in library order lets the earliest library win when two hold the same tag, as
        // Find returns the first match.
        _audioEntries.append(_audioLibraries.last()._audioEntries);
    }
    for (const AudioSource* source : {&_audioPrimary, &_audioSecondary, &_audioTeritary, &_audioQuartenary})
        _masterMixer.Route(source->Channel(), MixerGroup::SFX);
    for (const AudioSource* source : {&_audioLoopingPrimary, &_audioLoopingSecondary})
        _masterMixer.Route(source->Channel(), MixerGroup::Music);
}

AudioSource& AudioManager::SourceOf(AudioSourceChannel channel)
{
    // Casting const away is sound here because this overload runs only on a non-const manager,
    // whose sources are not const either.
    return const_cast<AudioSource&>(std::as_const(*this).SourceOf(channel));
}

const AudioSource& AudioManager::SourceOf(AudioSourceChannel channel) const
{
    switch (channel) {
    case AudioSourceChannel::Secondary:
        return _audioSecondary;
    case AudioSourceChannel::Teritary:
        return _audioTeritary;
    case AudioSourceChannel::Quartenary:
        return _audioQuartenary;
    case AudioSourceChannel::LoopingPrimary:
        return _audioLoopingPrimary;
    case AudioSourceChannel::LoopingSecondary:
        return _audioLoopingSecondary;
    default:
        return _audioPrimary; // any other channel plays on the first
    }
}

void AudioManager::OnDestroy()
{
    Sound::StopAll();
}

bool AudioManager::IsMuted() const
{
    const auto preferences = Global::Model::getInstance().localPreferences();
    // Missing preferences count as muted, so nothing plays until they are there.
    return !preferences || preferences->MuteSound;
}

// The result points into _audioEntries, so it holds only until that list is next changed.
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
    // An index outside the tag's clips plays nothing and logs nothing, unlike an unknown tag.
    if (const AudioEntry* entry = Find(tag); entry && index >= 0 && index < entry->clip.size())
        PlayClip(entry->clip[index], channel, volume, pitch);
}

void AudioManager::PlayClip(const QString& clip, AudioSourceChannel channel, double volume, double pitch)
{
    if (IsMuted())
        return;
    AudioSource& source = SourceOf(channel);
    source.volume = OrOne(volume);
    source.pitch = OrOne(pitch);
    // A looping source swaps its clip and restarts; a one-shot is added without touching the
    // source's clip.
    if (source.Loops()) {
        source.clip = clip;
        source.Play();
    } else {
        source.PlayOneShot(clip);
    }
}

void AudioManager::StopSound(AudioSourceChannel channel)
{
    SourceOf(channel).Stop();
}

void AudioManager::RepeatPlayOverTime(const QString& tag, double time, double tick, double delay,
                                      AudioSourceChannel channel, double volume, double pitch, double pitchMod)
{
    // Handles of finished routines are dropped here, so the list does not grow with each call.
    _repeating.removeIf([](const RoutineHandle& routine) { return !routine.IsRunning(); });
    _repeating.append(StartRoutine(RepeatPlay(tag, time, tick, delay, channel, volume, pitch, pitchMod)));
}

// The tag is taken by value because the routine outlives the call that started it. With time 1,
// tick 0.25, pitch -1 and pitchMod 0.1 it plays four times, at pitches 1, 1.1, 1.2 and 1.3. The
// tick must be above 0, as it alone brings the remaining time down. Mute is checked at each play,
// so a muted run continues silently.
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
    // The routines stop before the sources, so none of them can start another clip afterwards.
    for (RoutineHandle& routine : _repeating)
        routine.Stop();
    _repeating.clear();
    for (AudioSource* source : {&_audioPrimary, &_audioSecondary, &_audioTeritary, &_audioQuartenary})
        source->Stop();
}

void AudioManager::SetMixerGroupVolume(MixerGroup group, double decibels)
{
    if (!_masterMixer.SetFloat(AudioMixer::ParameterOf(group), decibels))
        Log::Error("Invalid mixer group");
}
