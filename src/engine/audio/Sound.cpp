/*
 * Plays named WAV files through a fixed pool of OpenAL sources. Play checks that the file exists,
 * opens the device or waits for the worker that is opening it, fetches the cached buffer, takes a
 * source and returns a number for the new sound. The later calls look that number up, or go
 * through the sources by channel. The levels live outside the device, so they can be set before it
 * opens and are read whenever a gain is worked out.
 */
#include "engine/audio/Sound.h"

#include "engine/core/Activity.h"
#include "engine/core/Faults.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <QHash>
#include <QtEndian>

#include <cstdarg>
#include <dlfcn.h>

namespace {

constexpr int MostVoices = 24;

/// ALSA's own reports, which it prints as it looks for a card: they go to the log, which prints them with --verbose.
void AlsaReport(const char* file, int line, const char* function, int, const char* format, ...)
{
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Log::Info("ALSA {0}:{1} ({2}) {3}", file, line, function, text);
}

/// Changes the environment, which no other thread may read meanwhile: called on the main thread before a worker
/// opens the device.
void QuietTheSoundLog()
{
    // A level already set in the environment wins.
    if (!qEnvironmentVariableIsSet("ALSOFT_LOGLEVEL"))
        qputenv("ALSOFT_LOGLEVEL", "0");
}

/// On a machine without a sound card, the sound library's search for one would fill the terminal. The game says in
/// one line that it is silent; the details are in the log. ALSA is loaded here first, so that the sound library
/// finds it with our handler in place.
void QuietTheSoundLibraries()
{
    // After OpenAhead the variable is already set, so on the worker this call changes nothing.
    QuietTheSoundLog();
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // The handle is never closed, which keeps the library loaded with the handler in it. Without
    // the library or the symbol this step is skipped.
    if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL))
        if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
            setHandler(AlsaReport);
}

// A source and what it last played. The entry keeps its voice number after the sound ends, until
// the source is used again.
struct Playing {
    ALuint source = 0;
    Sound::Voice voice = Sound::Voice::None;
    int channel = 0;
    double volume = 1;
};

struct Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    QHash<QString, ALuint> buffers;
    std::vector<Playing> voices;
    // Raised before each use, so the first sound gets 1 and not the 0 that means none.
    quint32 lastVoice = 0;

    Device()
    {
        QuietTheSoundLibraries();
        device = alcOpenDevice(nullptr);
        if (device)
            context = alcCreateContext(device, nullptr);
        // Returning here leaves `voices` empty, so loops over the voices do nothing.
        if (!context || !alcMakeContextCurrent(context)) {
            Log::Warning("No sound device: the game is silent");
            return;
        }
        for (int index = 0; index < MostVoices; ++index) {
            ALuint source = 0;
            alGenSources(1, &source);
            voices.push_back({source});
        }
    }

    ~Device()
    {
        // Sources go first, since a buffer still attached to a source cannot be deleted. Both need
        // the current context, which is then released before it is destroyed, and the device
        // closes last.
        for (const Playing& playing : voices) {
            alSourceStop(playing.source);
            alDeleteSources(1, &playing.source);
        }
        for (const ALuint buffer : std::as_const(buffers))
            alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        if (context)
            alcDestroyContext(context);
        if (device)
            alcCloseDevice(device);
    }

    bool IsOpen() const { return context != nullptr; }
};

std::unique_ptr<Device> device;
/// The device being opened on a worker, and what it opened; read once the worker has ended.
std::unique_ptr<Worker> opening;
std::unique_ptr<Device> openedAhead;
double masterLevel = 1;
QHash<int, double> channelLevels;

/// Takes what the worker opened, waiting for it when asked to.
void TakeOpenedAhead(bool wait)
{
    if (opening && (wait || !opening->IsAlive())) {
        // Destroying the worker joins its thread, so `openedAhead` is completely written before
        // the next line moves it.
        opening.reset();
        device = std::move(openedAhead);
    }
}

Device& Open()
{
    // A device that failed to open is kept as well, so later sounds do not search for a card
    // again.
    TakeOpenedAhead(true);
    if (!device)
        device = std::make_unique<Device>();
    return *device;
}

QString FileOf(const QString& name)
{
    return "sounds/" + name + ".wav";
}

/// Reads a 16-bit PCM mono or stereo WAV file. Zero when it is not one.
ALuint LoadBuffer(const QByteArray& file)
{
    const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(file.constData() + at); };
    const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(file.constData() + at); };
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return 0;
    int channels = 0, rate = 0, bits = 0;
    // Walks the chunks, each an 8-byte header and its data. With a 16-byte "fmt " chunk at 12, the
    // next header is at 12 + 8 + 16 = 36, and its data starts at 44.
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const qsizetype size = u32(at + 4);
        // A chunk that claims more bytes than are left rejects the whole file.
        if (size > file.size() - at - 8)
            return 0;
        // The format has to come before the samples: until it is read `bits` is 0, and a "data"
        // chunk is passed over.
        if (id == "fmt " && size >= 16) {
            channels = u16(at + 10), rate = int(u32(at + 12)), bits = u16(at + 22);
        } else if (id == "data" && bits == 16 && (channels == 1 || channels == 2) && rate > 0) {
            ALuint buffer = 0;
            alGenBuffers(1, &buffer);
            // OpenAL copies the samples, so the file's bytes may go afterwards.
            alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, file.constData() + at + 8,
                         ALsizei(size), rate);
            return buffer;
        }
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return 0;
}

ALuint BufferOf(const QString& name)
{
    Device& open = Open();
    if (const auto found = open.buffers.find(name); found != open.buffers.end())
        return *found;
    const ALuint buffer = LoadBuffer(Resources::Read(FileOf(name)));
    if (!buffer)
        Faults::Report(Format("The sound {0} is not a 16-bit WAV file", name));
    // Zero is stored too, so a bad file is read and reported once per device.
    return open.buffers[name] = buffer;
}

bool IsSounding(const Playing& playing)
{
    ALint state = AL_STOPPED;
    alGetSourcei(playing.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

// Once its source has been taken for another sound, an old voice number finds nothing, so it
// cannot stop the newer one.
Playing* Find(Sound::Voice voice)
{
    if (!device || voice == Sound::Voice::None)
        return nullptr;
    for (Playing& playing : device->voices)
        if (playing.voice == voice)
            return &playing;
    return nullptr;
}

void ApplyGain(const Playing& playing)
{
    // Master 0.5, channel 0.8 and volume 0.5 give a gain of 0.2.
    alSourcef(playing.source, AL_GAIN, float(masterLevel * Sound::ChannelLevel(playing.channel) * playing.volume));
}

} // namespace

void Sound::OpenAhead()
{
    if (device || opening)
        return;
    QuietTheSoundLog();
    // The context that the worker makes current is current for the whole process, so the main
    // thread can use it after the handover.
    opening = std::make_unique<Worker>([](std::stop_token) { openedAhead = std::make_unique<Device>(); });
}

bool Sound::IsOpen()
{
    // Takes over a finished worker's device without waiting for one still at work.
    TakeOpenedAhead(false);
    return device && device->IsOpen();
}

bool Sound::Exists(const QString& name)
{
    // Refusing ".." keeps names from climbing out of sounds/.
    return !name.isEmpty() && !name.contains("..") && Resources::Exists(FileOf(name));
}

Sound::Voice Sound::Play(const QString& name, int channel, double volume, double pitch, bool loop)
{
    // Checked before the device, so a missing sound is reported on a silent machine too.
    if (!Exists(name)) {
        Faults::Report(Format("Missing sound \"{0}\": add it to content/sounds.json", name));
        return Voice::None;
    }
    if (!Open().IsOpen())
        return Voice::None;
    const ALuint buffer = BufferOf(name);
    if (!buffer)
        return Voice::None;

    // A free source, or else the one that has played longest.
    auto chosen = std::ranges::find_if(device->voices, [](const Playing& playing) { return !IsSounding(playing); });
    // Numbers rise with each Play, so the lowest started first. Looping sounds are not spared.
    if (chosen == device->voices.end())
        chosen = std::ranges::min_element(device->voices, {}, [](const Playing& each) { return quint32(each.voice); });
    Playing& playing = *chosen;
    // OpenAL refuses to change the buffer of a source that is playing.
    alSourceStop(playing.source);
    playing.voice = Voice(++device->lastVoice);
    playing.channel = channel;
    playing.volume = std::clamp(volume, 0.0, 1.0);
    alSourcei(playing.source, AL_BUFFER, ALint(buffer));
    alSourcef(playing.source, AL_PITCH, float(std::clamp(pitch, 0.25, 4.0)));
    alSourcei(playing.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // Reads the channel and volume stored above, so it has to follow them.
    ApplyGain(playing);
    alSourcePlay(playing.source);
    return playing.voice;
}

bool Sound::IsPlaying(Voice voice)
{
    const Playing* playing = Find(voice);
    return playing && IsSounding(*playing);
}

void Sound::Stop(Voice voice)
{
    if (Playing* playing = Find(voice))
        alSourceStop(playing->source);
}

void Sound::StopChannel(int channel)
{
    if (device)
        for (const Playing& playing : device->voices)
            if (playing.channel == channel)
                alSourceStop(playing.source);
}

void Sound::StopAll()
{
    if (device)
        for (const Playing& playing : device->voices)
            alSourceStop(playing.source);
}

double Sound::MasterLevel()
{
    return masterLevel;
}

void Sound::SetMasterLevel(double level)
{
    masterLevel = std::clamp(level, 0.0, 1.0);
    if (device)
        for (const Playing& playing : device->voices)
            ApplyGain(playing);
}

double Sound::ChannelLevel(int channel)
{
    // A channel that was never set plays at full level.
    return channelLevels.value(channel, 1);
}

void Sound::SetChannelLevel(int channel, double level)
{
    channelLevels[channel] = std::clamp(level, 0.0, 1.0);
    if (device)
        for (const Playing& playing : device->voices)
            if (playing.channel == channel)
                ApplyGain(playing);
}

void Sound::ShutDown()
{
    // Waits for the worker first, since it may still be writing `openedAhead`.
    opening.reset();
    openedAhead.reset();
    device.reset();
}
