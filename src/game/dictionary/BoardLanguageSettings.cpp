/*
 * Scans the language's tiles in list order; the first exact match, case included, gives the
 * points.
 */
#include "game/dictionary/BoardLanguageSettings.h"

int BoardLanguageSettings::GetScoreForLetter(QChar letter) const
{
    for (const BoardLanguageLetter& entry : m_letterSetup)
        if (entry.m_character == QString(letter))
            return entry.m_pointScore;
    return -1;
}
