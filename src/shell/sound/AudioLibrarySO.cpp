/*
 * Reads a library table into tags and checks that the clips they name exist as sounds. The reading
 * can run ahead on a worker through ReadAhead; Load then collects the result from the variables
 * they share, or reads on the spot if there is none. Faults are gathered during the reading and
 * reported only in Load.
 */
#include "shell/sound/AudioLibrarySO.h"

#include "engine/audio/Sound.h"
#include "engine/core/Activity.h"
#include "engine/core/Faults.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"

#include <memory>
#include <optional>

namespace {

/// A library as read, with the faults to report on the main thread.
struct Read {
    AudioLibrarySO library;
    QStringList faults;
};

Read ReadLibrary(const QString& name)
{
    Read read{{name, Resources::Table<QList<AudioLibrarySO::AudioEntry>>(name)}, {}};
    for (const AudioLibrarySO::AudioEntry& entry : std::as_const(read.library._audioEntries))
        for (const QString& clip : entry.clip)
            if (!Sound::Exists(clip))
                read.faults.append(
                    Format("The sound tag {0} of {1} names the missing sound {2}", entry.tag, name, clip));
    return read;
}

QString readingAheadName;
std::unique_ptr<Worker> readingAhead;
/// Empty when the worker's reading failed, which the main thread then reads again to report.
std::optional<Read> readAhead;
bool wasReadAhead = false;

} // namespace

void AudioLibrarySO::ReadAhead(const QString& name)
{
    // While one reading waits to be collected, a further call does nothing, even for another name.
    if (readingAhead)
        return;
    readingAheadName = name;
    readingAhead = std::make_unique<Worker>([name](std::stop_token) { readAhead = ReadLibrary(name); });
}

bool AudioLibrarySO::WasReadAhead()
{
    return wasReadAhead;
}

AudioLibrarySO AudioLibrarySO::Load(const QString& name)
{
    std::optional<Read> read;
    if (readingAhead && readingAheadName == name) {
        // The worker writes readAhead, so it is destroyed before the result is taken; the exchange
        // then leaves readAhead empty for the next reading.
        readingAhead.reset();
        read = std::exchange(readAhead, std::nullopt);
        wasReadAhead = read.has_value();
    }
    if (!read)
        read = ReadLibrary(name);
    for (const QString& fault : std::as_const(read->faults))
        Faults::Report(fault);
    return read->library;
}
