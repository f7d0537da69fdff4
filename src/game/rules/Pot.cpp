/*
 * Deals from the front of the remaining letters and refills from the full sequence when they run
 * out; peeking follows the same order but changes nothing.
 */
#include "game/rules/Pot.h"

#include "engine/core/Log.h"

// With E left of the sequence C, D, E, a peek of 4 gives E, C, D, E. With an empty sequence the
// result may be shorter than asked.
QString Pot::PeekAhead(int peekAmount) const
{
    QString peeked;
    const qsizetype remaining = _letters.size();
    for (qsizetype i = 0; i < peekAmount; ++i) {
        if (i < remaining)
            peeked += _letters[i];
        else if (!_originalLetters.isEmpty())
            peeked += _originalLetters[(i - remaining) % _originalLetters.size()];
    }
    return peeked;
}

QString Pot::GetNextLetterFromPot(const QList<TileData>* excludeList)
{
    QString excluded;
    if (excludeList)
        for (const TileData& tile : *excludeList)
            excluded += tile.letter();
    auto allowed = [&](const QString& letter) { return !excluded.contains(letter); };
    // Refills would go on for ever if every letter were excluded.
    if (std::none_of(_letters.begin(), _letters.end(), allowed) &&
        std::none_of(_originalLetters.begin(), _originalLetters.end(), allowed)) {
        Log::Error("Pot: no letter of the sequence can be dealt (excluded: \"{0}\", {1} letters)", excluded,
                   _originalLetters.size());
        return {};
    }
    while (true) {
        // Ends because the check above found an allowed letter either still in the pot or in the
        // refill.
        if (_letters.isEmpty())
            ResetLetters();
        const QString letter = _letters.takeFirst();
        if (allowed(letter))
            return letter;
    }
}
