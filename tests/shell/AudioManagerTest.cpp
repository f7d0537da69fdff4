/*
 * Drives an AudioManager through its tags, its channels and its mixer groups. Each test spawns its
 * own manager, then plays or sets something and reads the result from the channel's source, from
 * the levels in Sound or from the captured log. Playing by tag goes through the entries of the
 * sound library, while PlayClip names the clip directly.
 */
#include "shell/sound/AudioManager.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Stage.h"
#include "shell/model/Model.h"
#include "support/Testing.h"

TEST(AudioManager, EveryTagPlaysSoundsThatExistAndUnknownTagsPlayNothing)
{
    auto* audio = Spawn<AudioManager>(Stage::At(Layer::Scene));
    ASSERT_EQ(AudioManager::Instance(), audio);
    EXPECT_EQ(audio->parentItem(), Stage::At(Layer::Managers)); // it outlives the first scene
    ASSERT_EQ(audio->Libraries().size(), 1);
    EXPECT_EQ(audio->Libraries()[0].name, "audio");
    // With a single library the two counts must agree, so an entry lost on the way in would show.
    EXPECT_EQ(audio->Entries().size(), audio->Libraries()[0]._audioEntries.size());
    EXPECT_GE(audio->Entries().size(), 70);

    CapturedLog log;
    for (const auto& entry : audio->Entries())
        audio->PlaySound(entry.tag, AudioSourceChannel::Secondary);
    audio->PlaySound("TileDown", 6, AudioSourceChannel::Primary);
    audio->PlaySound("TileDown", 7, AudioSourceChannel::Primary); // past the end: nothing
    audio->PlaySound("NoSuchTag");
    EXPECT_TRUE(log.Contains("No sound has the tag NoSuchTag"));
    audio->RepeatPlayOverTime("Onb_ScoreCounter", 1, 0.25, 0, AudioSourceChannel::Primary, -1, 1, 0.1);
    // Lets time pass so that the repeats can play before everything is stopped.
    RunSeconds(1.5);
    audio->StopAllSounds();
    audio->StopSound(AudioSourceChannel::LoopingPrimary);
}

TEST(AudioManager, LoopingSourcesHoldOneSoundAndMutingSilencesEveryPlayButNotStop)
{
    auto* audio = Spawn<AudioManager>(Stage::At(Layer::Scene));
    // Held by reference, so each check below sees the source as the latest call left it.
    const AudioSource& loop = audio->Source(AudioSourceChannel::LoopingSecondary);
    audio->PlayClip("Chime", AudioSourceChannel::LoopingSecondary, 0.5, 2);
    // Neither the volume of 0.5 nor the pitch of 2 from the clip before may carry over.
    audio->PlayClip("Pop", AudioSourceChannel::LoopingSecondary); // replaces, at the defaults
    EXPECT_EQ(loop.clip, "Pop");
    EXPECT_EQ(loop.volume, 1);
    EXPECT_EQ(loop.pitch, 1);

    audio->PlayClip("Chime", AudioSourceChannel::Quartenary, 0.5, 2); // a one-shot keeps no clip
    EXPECT_TRUE(audio->Source(AudioSourceChannel::Quartenary).clip.isEmpty());
    // A channel number outside the enumeration falls back to Primary; comparing addresses shows
    // that it is the very same source.
    EXPECT_EQ(&audio->Source(AudioSourceChannel(9)), &audio->Source(AudioSourceChannel::Primary));

    // While muted, a play is dropped whole: the source keeps its clip and its volume of 1, not the
    // 0.3 asked for. Stopping still clears it.
    Global::Model::getInstance().localPreferences()->MuteSound = true;
    audio->PlayClip("Chime", AudioSourceChannel::LoopingSecondary, 0.3);
    EXPECT_EQ(loop.clip, "Pop");
    EXPECT_EQ(loop.volume, 1);
    audio->StopSound(AudioSourceChannel::LoopingSecondary);
    EXPECT_TRUE(loop.clip.isEmpty());
}

TEST(AudioManager, TheMixerGroupsTakeDecibels)
{
    auto* audio = Spawn<AudioManager>(Stage::At(Layer::Scene));
    // The formula 10^(dB / 20) would give 0.0001 for -80, but the level has to be exactly 0. The
    // mixer itself keeps the decibels as they were set.
    audio->SetMixerGroupVolume(MixerGroup::Master, -80);
    EXPECT_EQ(Sound::MasterLevel(), 0);
    EXPECT_EQ(audio->Mixer().GetFloat("Master_Volume"), -80);
    audio->SetMixerGroupVolume(MixerGroup::Master, 0);
    EXPECT_EQ(Sound::MasterLevel(), 1);
    audio->SetMixerGroupVolume(MixerGroup::Music, -20);
    // -20 dB is 10^(-20 / 20) = 0.1, compared with a tolerance for rounding. Both looping channels
    // follow the Music group, and Primary stays at 1.
    EXPECT_NEAR(Sound::ChannelLevel(int(AudioSourceChannel::LoopingPrimary)), 0.1, 1e-9);
    EXPECT_NEAR(Sound::ChannelLevel(int(AudioSourceChannel::LoopingSecondary)), 0.1, 1e-9);
    EXPECT_EQ(Sound::ChannelLevel(int(AudioSourceChannel::Primary)), 1);
    audio->SetMixerGroupVolume(MixerGroup::SFX, -80);
    EXPECT_EQ(Sound::ChannelLevel(int(AudioSourceChannel::Quartenary)), 0);

    CapturedLog log;
    // A group outside the enumeration is logged and changes nothing, so the master level stays at
    // the 1 set above.
    audio->SetMixerGroupVolume(MixerGroup(7), -80);
    EXPECT_TRUE(log.Contains("Invalid mixer group"));
    EXPECT_EQ(Sound::MasterLevel(), 1);
}
