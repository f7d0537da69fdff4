#pragma once

#include "game/rules/TileData.h"

#include <QList>
#include <QStringList>

/// Deals one player's letter sequence, letter by letter, starting again from its first letter when it runs dry.
class Pot {
public:
    Pot(QStringList originalLetters, QStringList letters)
        : _originalLetters(std::move(originalLetters)), _letters(std::move(letters))
    {
    }

    /// The next letters, without taking them, as the pot would deal them (refilling as often as it must).
    QString PeekAhead(int peekAmount) const;
    void ResetLetters() { _letters = _originalLetters; }
    /// Takes letters until one comes that none of the excluded tiles shows; the letters skipped are used up.
    /// Gives an empty string, with a logged error, when no letter of the sequence could ever come.
    QString GetNextLetterFromPot(const QList<TileData>* excludeList = nullptr);

    const QStringList& Letters() const { return _letters; }
    const QStringList& OriginalLetters() const { return _originalLetters; }

private:
    QStringList _originalLetters;
    QStringList _letters;
};
