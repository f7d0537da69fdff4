#pragma once

#include <QString>

/// Sound effects and music, by name: "ButtonClick" plays sounds/ButtonClick.wav, which tools/synth makes at build
/// time. Without a sound device everything is silent, and nothing fails. Main thread only, apart from the opening
/// that OpenAhead hands to a worker.
namespace Sound {

/// One playing sound. Zero is none.
enum class Voice : quint32 { None };

/// Opens the sound device on a worker, which takes a frame's time or more, so that the first sound does not wait
/// for it; a sound played before it is open waits for it.
void OpenAhead();
/// The device is open and makes sound; false while OpenAhead's worker is still at it.
bool IsOpen();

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
