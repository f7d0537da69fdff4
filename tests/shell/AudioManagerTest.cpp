#include "shell/sound/AudioManager.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Stage.h"
#include "support/Testing.h"

TEST(AudioManager, EveryTagPlaysSoundsThatExistAndUnknownTagsPlayNothing)
{
    auto* audio = Spawn<AudioManager>(Stage::At(Layer::Scene));
    ASSERT_EQ(AudioManager::Instance(), audio);
    EXPECT_EQ(audio->parentItem(), Stage::At(Layer::Managers)); // it outlives the first scene
    EXPECT_GE(audio->Entries().size(), 70);

    CapturedLog log;
    for (const auto& entry : audio->Entries())
        audio->PlaySound(entry.tag, AudioSourceChannel::Secondary);
    audio->PlaySound("TileDown", 6, AudioSourceChannel::Primary);
    audio->PlaySound("TileDown", 7, AudioSourceChannel::Primary); // past the end: nothing
    audio->PlaySound("NoSuchTag");
    EXPECT_TRUE(log.Contains("No sound has the tag NoSuchTag"));
    audio->RepeatPlayOverTime("Onb_ScoreCounter", 1, 0.25, 0, AudioSourceChannel::Primary, -1, 1, 0.1);
    RunSeconds(1.5);
    audio->StopAllSounds();
    audio->StopSound(AudioSourceChannel::LoopingPrimary);
}

TEST(AudioManager, TheMixerTakesDecibels)
{
    auto* audio = Spawn<AudioManager>(Stage::At(Layer::Scene));
    audio->SetMixerGroupVolume(MixerGroup::Master, -80);
    EXPECT_EQ(Sound::MasterLevel(), 0);
    audio->SetMixerGroupVolume(MixerGroup::Master, 0);
    EXPECT_EQ(Sound::MasterLevel(), 1);
    audio->SetMixerGroupVolume(MixerGroup::Music, -20);
    EXPECT_NEAR(Sound::ChannelLevel(int(AudioSourceChannel::LoopingPrimary)), 0.1, 1e-9);
    EXPECT_EQ(Sound::ChannelLevel(int(AudioSourceChannel::Primary)), 1);
}
