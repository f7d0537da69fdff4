/*
 * Changes a row's word and hint separately, so clearing the word keeps the hint.
 */
#include "game/rules/ScoreLineData.h"

// Leaves the line state alone; HasWord stays false until that is set too.
void ScoreLineData::SetNewWord(const QString& word, int score, int roundNum)
{
    _word = word;
    _score = score;
    _roundNum = roundNum;
}

void ScoreLineData::SetHint(const QString& word, int revealCount)
{
    _hintWord = word;
    _hintRevealCount = revealCount;
}

void ScoreLineData::Clear()
{
    _word = QString();
    _score = 0;
    _roundNum = 0;
    _lineState = LineState::empty;
}
