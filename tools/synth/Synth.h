#pragma once

#include "engine/core/Json.h"

#include <QByteArray>

/// One sound, as content/sounds.json describes it. Every pitch is a note of C major, so that sounds that play
/// together agree.
struct SoundRecipe {
    QStringList notes;     ///< such as "E5"; played one after another, or together as a chord
    QString wave = "sine"; ///< sine, triangle, square or soft (sine with a little of its octave)
    double step = 0.06;    ///< seconds between the starts of the notes
    bool chord = false;
    double length = 0.12; ///< seconds that each note sounds
    double attack = 0.004;
    double release = 0.08; ///< the fade at the end of each note
    double glide = 0;      ///< semitones that each note bends by over its length
    double noise = 0;      ///< 0 to 1: how much of a soft noise to mix in
    double volume = 0.5;
    double echo = 0; ///< 0 to 1: one soft repeat, 90 ms later

    void Members(JsonMembers& member);
};

namespace Synth {

constexpr int Rate = 44100;

/// Hertz of a note name such as "A4" or "C#5". Throws for anything else.
double Frequency(const QString& note);
/// 16-bit mono samples.
QList<qint16> Render(const SoundRecipe& recipe);
QByteArray Wav(const QList<qint16>& samples);

} // namespace Synth
