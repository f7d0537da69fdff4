#pragma once

#include "engine/core/Random.h"
#include "game/dictionary/BoardLanguageSettings.h"

#include <QStringList>

/// The pieces of a random bag. Every draw comes from the shared generator, in the order the bag needs them.
namespace LetterShuffleHelper {

/// Each letter of the setup, as many times as it has tiles, upper case, in setup order.
QStringList LettersToStringList(const QList<BoardLanguageSettings::BoardLanguageLetter>& allLetters);
QStringList GetVowels(const QStringList& allLetters, const QString& vowels);
QStringList GetConsonants(const QStringList& allLetters, const QString& vowels);

/// The bag's pattern of "V" and "C": vowels alternating with groups of one or two consonants.
QString GenerateVowelDistribution(const QString& vowels, const QStringList& letterPot);
/// The pattern, with vowels and then consonants appended (and the fault logged) when it holds too few.
QString ValidateLetterCount(QString distributionString, int vowelCount, int consonantCount);

/// Swaps from the back: n - 1 draws for n entries.
template <class List>
void ShuffleList(List& list)
{
    Random::Shared().Shuffle(list);
}

void DebugLogStringList(const QStringList& list);

} // namespace LetterShuffleHelper
