/*
 * Turns a SoundRecipe into 16-bit samples and wraps samples as a WAV file. Render adds every note
 * into one buffer of doubles, using Frequency for the pitch and Wave for the shape, then lays the
 * echo over the whole mix and scales it to integers last. Nothing is kept between calls, so a
 * recipe gives the same sound each time.
 */
#include "Synth.h"

#include "engine/core/Faults.h"

#include <QtEndian>

#include <cmath>
#include <numbers>

void SoundRecipe::Members(JsonMembers& member)
{
    member("notes", notes);
    member("wave", wave);
    member("step", step);
    member("chord", chord);
    member("length", length);
    member("attack", attack);
    member("release", release);
    member("glide", glide);
    member("noise", noise);
    member("volume", volume);
    member("echo", echo);
}

double Synth::Frequency(const QString& note)
{
    // A letter's place is its semitone above C, with spaces where the sharps lie: C is 0, E is 4,
    // A is 9.
    static const QString names = "C D EF G A B";
    const qsizetype letter = note.isEmpty() ? -1 : names.indexOf(note[0].toUpper());
    bool isNumber = false;
    const bool sharp = note.size() > 2 && note[1] == '#';
    const int octave = note.mid(sharp ? 2 : 1).toInt(&isNumber);
    // A note that starts with a space would be found among the gaps, so that is refused as well.
    if (letter < 0 || names[letter] == ' ' || !isNumber)
        throw Exception("Not a note: " + note);
    // A4 gives 9 + 12 * 5 - 69 = 0, hence 440 Hz; C5 gives 3, about 523 Hz.
    const int semitone = int(letter) + (sharp ? 1 : 0) + 12 * (octave + 1) - 69; // from A4
    return 440 * std::pow(2.0, semitone / 12.0);
}

namespace {

double Wave(const QString& kind, double phase)
{
    // Phase counts whole cycles, not radians; its fraction is the place within the current one. A
    // wave name not matched below sounds as a sine.
    const double cycle = phase - std::floor(phase);
    if (kind == "triangle")
        return 4 * std::abs(cycle - 0.5) - 1;
    if (kind == "square")
        return cycle < 0.5 ? 0.6 : -0.6;
    const double sine = std::sin(2 * std::numbers::pi * phase);
    if (kind == "soft")
        return 0.8 * sine + 0.2 * std::sin(4 * std::numbers::pi * phase);
    return sine;
}

} // namespace

QList<qint16> Synth::Render(const SoundRecipe& recipe)
{
    const int notes = int(recipe.notes.size());
    // Three notes 0.06 apart and 0.12 long span 0.24 seconds. With no notes the length alone
    // remains, as silence.
    const double span = (recipe.chord || notes == 0 ? 0 : recipe.step * (notes - 1)) + recipe.length;
    const double total = span + (recipe.echo > 0 ? 0.09 : 0);
    QList<double> mix(qsizetype(std::ceil(total * Rate)) + 1, 0.0);
    // A fixed seed keeps the noise repeatable; the state runs on across notes, so they don't share
    // one stretch of noise.
    quint32 noiseState = 12345;

    for (int index = 0; index < notes; ++index) {
        const double start = recipe.chord ? 0 : recipe.step * index;
        const double frequency = Frequency(recipe.notes[index]);
        double phase = 0;
        for (int sample = 0; sample < int(recipe.length * Rate); ++sample) {
            const double t = double(sample) / Rate;
            const double bend = std::pow(2.0, recipe.glide * t / recipe.length / 12);
            // Phase is summed sample by sample so that the wave stays continuous while the glide
            // changes its frequency.
            phase += frequency * bend / Rate;
            const double rise = recipe.attack > 0 ? std::min(1.0, t / recipe.attack) : 1;
            const double left = recipe.length - t;
            const double fall = recipe.release > 0 ? std::clamp(left / recipe.release, 0.0, 1.0) : 1;
            // Falls to about 5% by the note's end, on top of the attack and release.
            const double decay = std::exp(-3 * t / recipe.length);
            noiseState = noiseState * 1664525u + 1013904223u;
            const double noise = (double(noiseState >> 8) / double(1 << 24)) * 2 - 1;
            const double value = (1 - recipe.noise) * Wave(recipe.wave, phase) + recipe.noise * noise;
            // Added, not assigned, since notes overlap in a chord or when the step is shorter than
            // the length.
            mix[qsizetype((start + t) * Rate)] += value * rise * fall * decay;
        }
    }
    // Goes backwards so that the earlier sample read is still without echo; forwards, the repeat
    // would itself repeat.
    if (recipe.echo > 0)
        for (qsizetype sample = mix.size() - 1; sample >= qsizetype(0.09 * Rate); --sample)
            mix[sample] += recipe.echo * 0.5 * mix[sample - qsizetype(0.09 * Rate)];

    // A chord's notes sound at once and share the volume: three notes at 0.5 get about 0.17 each.
    const double gain = recipe.volume / (recipe.chord ? std::max(1, notes) : 1);
    QList<qint16> samples;
    samples.reserve(mix.size());
    // tanh bends loud sums smoothly towards 1, so the result stays within 32000 and fits 16 bits.
    for (const double value : mix)
        samples.append(qint16(std::lround(std::tanh(value * gain) * 32000)));
    return samples;
}

QByteArray Synth::Wav(const QList<qint16>& samples)
{
    QByteArray file;
    const auto add32 = [&](quint32 value) { file.append(reinterpret_cast<const char*>(&value), 4); };
    const auto add16 = [&](quint16 value) { file.append(reinterpret_cast<const char*>(&value), 2); };
    const quint32 bytes = quint32(samples.size() * 2);
    file.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 36 of the 44 header bytes, plus the samples.
    add32(qToLittleEndian(36 + bytes));
    file.append("WAVEfmt ");
    add32(qToLittleEndian(16u));
    add16(qToLittleEndian(quint16(1)));
    add16(qToLittleEndian(quint16(1)));
    add32(qToLittleEndian(quint32(Rate)));
    add32(qToLittleEndian(quint32(Rate * 2)));
    add16(qToLittleEndian(quint16(2)));
    add16(qToLittleEndian(quint16(16)));
    file.append("data");
    add32(qToLittleEndian(bytes));
    for (const qint16 sample : samples)
        add16(qToLittleEndian(quint16(sample)));
    return file;
}
