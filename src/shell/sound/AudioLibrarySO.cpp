#include "shell/sound/AudioLibrarySO.h"

#include "engine/audio/Sound.h"
#include "engine/core/Faults.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"

AudioLibrarySO AudioLibrarySO::Load(const QString& name)
{
    AudioLibrarySO library{name, Resources::Table<QList<AudioEntry>>(name)};
    for (const AudioEntry& entry : std::as_const(library._audioEntries))
        for (const QString& clip : entry.clip)
            if (!Sound::Exists(clip))
                Faults::Report(Format("The sound tag {0} of {1} names the missing sound {2}", entry.tag, name, clip));
    return library;
}
