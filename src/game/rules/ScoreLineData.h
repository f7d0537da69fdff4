/*
 * Keeps a row's word, score and round beside a separate line state, which decides whether the word
 * counts. The setters are independent and check nothing, so the caller keeps word and state in
 * step. The squares and the hint outlast the word.
 */
#pragma once

#include "game/rules/TileType.h"

#include <QList>
#include <QString>

/// One row of a score card: its squares, and the word played or previewed on it.
class ScoreLineData {
public:
    // A preview can be cleared for another try, while the match model's clearing passes over used
    // rows.
    enum class LineState { empty = 0, preview = 1, used = 2 };

    explicit ScoreLineData(int maxLetterCount) : _maxLetterCount(maxLetterCount) {}

    const QString& word() const { return _word; }
    void setWord(const QString& word) { _word = word; }
    int score() const { return _score; }
    void setScore(int score) { _score = score; }
    int roundNum() const { return _roundNum; }
    void setRoundNum(int roundNum) { _roundNum = roundNum; }
    int maxLetterCount() const { return _maxLetterCount; }
    void setMaxLetterCount(int maxLetterCount) { _maxLetterCount = maxLetterCount; }
    const QString& hintWord() const { return _hintWord; }
    int hintRevealCount() const { return _hintRevealCount; }
    void setHintRevealCount(int count) { _hintRevealCount = count; }
    LineState lineState() const { return _lineState; }
    void setLineState(LineState state) { _lineState = state; }
    const QList<TileType>& bonuses() const { return _bonuses; }
    void setBonuses(const QList<TileType>& bonuses) { _bonuses = bonuses; }

    void SetNewWord(const QString& word, int score, int roundNum);
    void SetHint(const QString& word, int revealCount);
    /// No word, score 0, round 0, empty.
    void Clear();
    /// Whether the row holds a word, played or previewed.
    bool HasWord() const { return !_word.isNull() && _lineState != LineState::empty; }

private:
    QString _word;
    int _score = 0;
    int _roundNum = 0;
    // Has no default, so a row can't be made without its length; a full row has a word of this
    // many letters.
    int _maxLetterCount;
    // Not touched by Clear, so the hint stays when a preview is taken back.
    QString _hintWord;
    int _hintRevealCount = 0;
    LineState _lineState = LineState::empty;
    QList<TileType> _bonuses;
};
