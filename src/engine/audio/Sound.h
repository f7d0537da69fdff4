#pragma once

#include <QString>

/// Sound effects and music, by name: "ButtonClick" plays sounds/ButtonClick.wav, which tools/synth makes at build
/// time. Without a sound device everything is silent, and nothing fails. Main thread only.
namespace Sound {

/// One playing sound. Zero is none.
enum class Voice : quint32 { None };

bool Exists(const QString& name);
/// A missing sound is a fault. `channel` groups voices for SetChannelLevel and StopChannel.
Voice Play(const QString& name, int channel = 0, double volume = 1, double pitch = 1, bool loop = false);
bool IsPlaying(Voice voice);
void Stop(Voice voice);
void StopChannel(int channel);
void StopAll();

/// Every voice is heard at master × channel × its own volume.
double MasterLevel();
void SetMasterLevel(double level);
double ChannelLevel(int channel);
void SetChannelLevel(int channel, double level);

/// For the frame loop.
void ShutDown();

} // namespace Sound
