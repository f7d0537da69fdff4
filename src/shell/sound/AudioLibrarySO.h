#pragma once

#include "engine/core/Json.h"

#include <QStringList>

/// One library of sound tags: a table of content/ whose entries each name a tag and the sounds of tools/synth that
/// it plays. The game's library is "audio".
class AudioLibrarySO {
public:
    struct AudioEntry {
        QString tag;
        /// Played together, or one of them by its position.
        QStringList clip;

        void Members(JsonMembers& member)
        {
            member("tag", tag);
            member("clip", clip);
        }
    };

    /// The library of the table `name`; a sound that a tag names and that does not exist is a fault.
    static AudioLibrarySO Load(const QString& name);
    /// Reads the library `name` on a worker meanwhile, for the Load that comes next.
    static void ReadAhead(const QString& name);
    /// Whether a Load took what was read ahead.
    static bool WasReadAhead();

    QString name;
    QList<AudioEntry> _audioEntries;
};
