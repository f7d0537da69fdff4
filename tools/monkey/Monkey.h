#pragma once

#include "engine/core/Json.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

// The monkey plays the real game at random on the virtual clock: taps on what the screen offers and anywhere,
// drags, back keys, typing, pauses, network drops, clock jumps and whole rounds, and watches for faults and for a
// screen that no input gets past. A run is bounded and seeded: the same seed plays the same run. The back key at
// home quits the game, so a run is a row of lives, each a launch of the game on the same profile.

/// Whom the monkey plays as.
enum class MonkeyProfile {
    New,      ///< an empty profile, from the terms on
    Advanced, ///< a player past the tutorials, with levels, gems, dust and every tile
};

/// One launch of the game: its events are numbered over the whole run.
struct MonkeyLife {
    qint32 seed = 1;
    MonkeyProfile kind = MonkeyProfile::New;
    QString profile;
    int life = 0;       ///< 0 on an empty profile
    int firstEvent = 0; ///< the number of the life's first event in the run
    int events = 1000;  ///< left to play in the run
    /// Game time online for which a screen may show the same things, though every button on it and the back key
    /// were pressed, or a blocker was up, or nothing could be tapped, before it counts as stuck.
    double stuckSeconds = 60;
    QString now;    ///< the wall clock at the launch (ISO, UTC); empty keeps the clock as it is
    QString report; ///< where a life in a process of its own writes its report
    QString trace;  ///< where every event is written as it is played; empty writes none

    void Members(JsonMembers& member);
};

/// What a life or a run found.
struct MonkeyReport {
    int events = 0;       ///< played
    int lives = 0;        ///< launches of the game
    int quits = 0;        ///< lives that the game ended itself, by the back key at home
    QStringList problems; ///< faults, crashes and stuck screens, each with its seed, event and screen
    QString digest;       ///< of every screen in turn: equal for equal runs
    QString clock;        ///< the wall clock at the end (ISO, UTC)

    void Members(JsonMembers& member);
};

namespace Monkey {

/// Plays one life in this process: needs a FrameLoop on the virtual clock and no game started yet. Ends at the
/// life's last event, when the game quits or when a screen is stuck.
MonkeyReport RunLife(const MonkeyLife& life);

/// Plays `plan.events` events over as many lives as it takes. `launch` plays one life in a process of its own and
/// gives its report; a crash is a report whose problems say so.
MonkeyReport RunLives(MonkeyLife plan, const std::function<MonkeyReport(const MonkeyLife&)>& launch);

/// For a launched life: its report as written, or, after a crash, one made from its trace.
MonkeyReport ReportOfLaunch(const MonkeyLife& life, bool exitedNormally, int exitCode, const QString& errorOutput);

/// For a process that plays a life: Qt's hashes unseeded, so that the order of what they hold repeats too.
QProcessEnvironment EnvironmentOfLife();

std::optional<MonkeyProfile> ProfileKind(const QString& name);

} // namespace Monkey
