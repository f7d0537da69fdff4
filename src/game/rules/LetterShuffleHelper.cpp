/*
 * Splits a bag of letter tiles into vowels and consonants and builds a V/C pattern to match it.
 * GenerateVowelDistribution counts both kinds, shuffles consonant groups, joins each to a vowel,
 * and has ValidateLetterCount top up whatever is short.
 */
#include "game/rules/LetterShuffleHelper.h"

#include "engine/core/Log.h"

namespace LetterShuffleHelper {

QStringList LettersToStringList(const QList<BoardLanguageSettings::BoardLanguageLetter>& allLetters)
{
    QStringList bag;
    for (const auto& letter : allLetters)
        for (int i = 0; i < letter.m_count; ++i)
            bag.append(letter.m_character.toUpper());
    return bag;
}

// Matching is case-sensitive, so the vowels must be upper case to be found in a bag from
// LettersToStringList.
QStringList GetVowels(const QStringList& allLetters, const QString& vowels)
{
    QStringList result;
    for (const QString& letter : allLetters)
        if (vowels.contains(letter))
            result.append(letter);
    return result;
}

QStringList GetConsonants(const QStringList& allLetters, const QString& vowels)
{
    QStringList result;
    for (const QString& letter : allLetters)
        if (!vowels.contains(letter))
            result.append(letter);
    return result;
}

QString GenerateVowelDistribution(const QString& vowels, const QStringList& letterPot)
{
    const int vowelCount = int(GetVowels(letterPot, vowels).size());
    const int consonantCount = int(letterPot.size()) - vowelCount;
    // When the consonants number between one and two per vowel, the loops make exactly one group
    // per vowel: 40 vowels and 58 consonants give 22 single and 18 double groups, 22 + 36 = 58.
    QStringList groups;
    for (int i = 0; i < 2 * vowelCount - consonantCount; ++i)
        groups.append("C");
    for (int i = 0; i < consonantCount - vowelCount; ++i)
        groups.append("CC");
    ShuffleList(groups);
    // One draw, made after the shuffle, settles the whole pattern; 40 vowels in 98 letters lead 40
    // times in 98.
    const bool vowelFirst = Random::Shared().Range(0, int(letterPot.size())) < vowelCount;
    QString pattern;
    // With more than two consonants per vowel some groups go unused, and ValidateLetterCount
    // appends their consonants at the end.
    for (int i = 0; i < std::min(vowelCount, int(groups.size())); ++i)
        pattern += vowelFirst ? "V" + groups[i] : groups[i] + "V";
    return ValidateLetterCount(pattern, vowelCount, consonantCount);
}

QString ValidateLetterCount(QString distributionString, int vowelCount, int consonantCount)
{
    const int vowels = int(distributionString.count('V'));
    const int consonants = int(distributionString.count('C'));
    if (vowels == vowelCount && consonants == consonantCount)
        return distributionString;
    Log::Error("LetterShuffleHelper: Distribution is invalid! Correcting... (V:{0}/{1} C:{2}/{3})", vowels, vowelCount,
               consonants, consonantCount);
    for (int i = vowels; i < vowelCount; ++i)
        distributionString += 'V';
    for (int i = consonants; i < consonantCount; ++i)
        distributionString += 'C';
    return distributionString;
}

void DebugLogStringList(const QStringList& list)
{
    Log::Info("debugStr: {0}", list.join(""));
}

} // namespace LetterShuffleHelper
