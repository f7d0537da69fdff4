#pragma once

#include "engine/scene/Node.h"
#include "match/screens/card/LetterBlockSprite.h"
#include "match/screens/card/PointsBlockSprite.h"

#include <QList>
#include <QPointer>

class ScoreLineData;
struct BoardRow;

namespace MatchMain {

/// One row of a score card: its letter squares, left to right, and its points block.
class ScoreLineSprite : public Node {
    Q_OBJECT
    /// The squares are its children, in order; as many as the longest row.
    Q_PROPERTY(QQuickItem* letterBlocks MEMBER _letterBlocksRoot REQUIRED)
    Q_PROPERTY(MatchMain::PointsBlockSprite* pointsBlock MEMBER _pointsBlock REQUIRED)

public:
    void SetScoreLineData(ScoreLineData* scoreLine, int scoreLineIndex);
    void UpdateWord();
    void ClearLetters();
    void Setup() { ClearLetters(); }
    /// Shows the row of the board as a new match starts it, nothing played, and keeps no row data: a card made
    /// ahead lays its squares out so while the intro plays, and the match's first frame finds them as it sets them.
    void ShowUnplayed(const BoardRow& row);
    LetterBlockSprite* GetLetterBlockSprite(int pos) const;
    void ShowHintEffectTest(const ScoreLineData& scoreLine);
    void ShowPointsScoreAnim(bool isLocalPlayer);
    void ShowPointsScoreAnimFast();

    ScoreLineData* scoreLine() const { return _scoreLine; }
    int scoreLineIndex() const { return _scoreLineIndex; }
    PointsBlockSprite* pointsBlock() const { return _pointsBlock; }

protected:
    void OnCreate() override;

private:
    void FindLetterBlocks();

    QPointer<QQuickItem> _letterBlocksRoot;
    QList<QPointer<LetterBlockSprite>> _letterBlocks;
    QPointer<PointsBlockSprite> _pointsBlock;
    ScoreLineData* _scoreLine = nullptr;
    int _scoreLineIndex = -1;
};

} // namespace MatchMain
