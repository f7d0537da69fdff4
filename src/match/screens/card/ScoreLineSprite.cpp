/*
 * Draws one row of a score card from a ScoreLineData: its letter squares and its points block.
 * SetScoreLineData binds the row to its data and sets up the squares, after which UpdateWord
 * redraws the letters from the line's current state. The data is held by plain pointer and not
 * owned, so it has to outlive the binding. ShowUnplayed is the exception, as it lays the row out
 * from a temporary line and then lets go of it.
 */
#include "match/screens/card/ScoreLineSprite.h"

#include "engine/scene/QmlType.h"
#include "game/dictionary/DictionaryManager.h"
#include "game/rules/BoardRow.h"
#include "game/rules/MatchModel.h"
#include "game/rules/ScoreLineData.h"
#include "shell/model/Model.h"

QML_TYPE(MatchMain::ScoreLineSprite, "MatchScoreLine")

namespace MatchMain {

namespace {

bool IsDailyChallenge()
{
    const auto config = Global::Model::getInstance().currentMatchConfig();
    return config && config->GameType() == EventGameType::DailyChallenge;
}

} // namespace

void ScoreLineSprite::OnCreate()
{
    FindLetterBlocks();
}

// Rebuilds the list from the root's children, so a square's index is its position among the letter
// blocks; children of other types are skipped.
void ScoreLineSprite::FindLetterBlocks()
{
    _letterBlocks.clear();
    for (QQuickItem* child : _letterBlocksRoot->childItems())
        if (auto* block = qobject_cast<LetterBlockSprite*>(child))
            _letterBlocks.append(block);
}

// The line must not be null. Squares past its length are hidden: with seven squares and a row of
// five, 0 to 4 are shown and 5 and 6 hidden.
void ScoreLineSprite::SetScoreLineData(ScoreLineData* scoreLine, int scoreLineIndex)
{
    _scoreLine = scoreLine;
    _scoreLineIndex = scoreLineIndex;
    for (int i = 0; i < _letterBlocks.size(); ++i) {
        if (i < scoreLine->maxLetterCount()) {
            _letterBlocks[i]->setVisible(true);
            _letterBlocks[i]->SetData(*scoreLine, i);
        } else {
            _letterBlocks[i]->Hide();
        }
    }
    _pointsBlock->SetData(scoreLine);
}

void ScoreLineSprite::ShowUnplayed(const BoardRow& row)
{
    ScoreLineData line(row.Length());
    line.setBonuses(row.TileTypes);
    // Looked up again so that the squares are found even if the row is laid out before OnCreate
    // has run.
    FindLetterBlocks();
    SetScoreLineData(&line, _scoreLineIndex);
    // Every square, as the row is hidden while it is made ahead: the bonus squares' labels, the others empty.
    ClearLetters();
    UpdateWord();
    // The line is a local, so both the row and the points block must drop their pointers to it
    // before it goes out of scope.
    _scoreLine = nullptr;
    _pointsBlock->SetData(nullptr);
}

void ScoreLineSprite::ClearLetters()
{
    for (const auto& block : std::as_const(_letterBlocks))
        if (block)
            block->ShowLetter(QString(), 0);
}

// A preview shows its whole word with letter values; an empty line shows the revealed part of its
// hint; any other state leaves the visible squares blank.
void ScoreLineSprite::UpdateWord()
{
    if (!_scoreLine)
        return;
    const bool daily = IsDailyChallenge();
    // Squares under a played word are hidden by its tiles; the rest take the preview's or the hint's letters.
    const auto clear = [this] {
        for (int i = 0; i < _letterBlocks.size() && i < _scoreLine->maxLetterCount(); ++i)
            if (_letterBlocks[i]->isVisible())
                _letterBlocks[i]->ShowLetter(QString(), 0);
    };
    clear();
    const QString& word = _scoreLine->word();
    if (_scoreLine->lineState() == ScoreLineData::LineState::preview && !word.isEmpty()) {
        const int multiplier = Model::getInstance().GetCurrentRoundMultiplier();
        for (int i = 0; i < word.size() && i < _letterBlocks.size(); ++i) {
            const QString letter = word.mid(i, 1);
            // Letter values include the round's multiplier, except in the daily challenge, where
            // letters score nothing.
            const int value = daily ? 0 : DictionaryManager::getInstance().GetLetterValue(letter, multiplier);
            _letterBlocks[i]->ShowLetter(letter, value);
        }
    } else if (_scoreLine->lineState() == ScoreLineData::LineState::empty && _scoreLine->hintRevealCount() > 0) {
        const QString& hint = _scoreLine->hintWord();
        // With two letters revealed of HOUSE, the squares show H and O.
        for (int i = 0; i < _scoreLine->hintRevealCount() && i < hint.size() && i < _letterBlocks.size(); ++i)
            _letterBlocks[i]->ShowHint(hint.mid(i, 1));
    }
    _pointsBlock->ShowScore(daily);
}

// Gives null for a position outside the row, which callers rely on in place of a range check.
LetterBlockSprite* ScoreLineSprite::GetLetterBlockSprite(int pos) const
{
    return pos >= 0 && pos < _letterBlocks.size() ? _letterBlocks[pos].data() : nullptr;
}

void ScoreLineSprite::ShowHintEffectTest(const ScoreLineData& scoreLine)
{
    // The newest revealed letter is at count - 1: three revealed gives square 2, and none gives
    // -1, for which there is no square and no effect.
    if (LetterBlockSprite* block = GetLetterBlockSprite(scoreLine.hintRevealCount() - 1))
        block->ShowHintEffect();
}

void ScoreLineSprite::ShowPointsScoreAnim(bool isLocalPlayer)
{
    _pointsBlock->PlayScoreAnim(isLocalPlayer);
}

void ScoreLineSprite::ShowPointsScoreAnimFast()
{
    _pointsBlock->PlayScoreAnimFast();
}

} // namespace MatchMain
