#include "match/screens/card/ScoreLineSprite.h"

#include "engine/scene/QmlType.h"
#include "match/screens/card/LetterBlockSprite.h"
#include "match/screens/card/PointsBlockSprite.h"

QML_TYPE(MatchMain::ScoreLineSprite, "MatchScoreLine")

namespace MatchMain {

void ScoreLineSprite::OnCreate()
{
    _letterBlocks.clear();
    for (QQuickItem* child : _letterBlocksRoot->childItems())
        if (auto* block = qobject_cast<LetterBlockSprite*>(child))
            _letterBlocks.append(block);
}

void ScoreLineSprite::SetScoreLineData(ScoreLineData* scoreLine, int scoreLineIndex)
{
    _scoreLine = scoreLine;
    _scoreLineIndex = scoreLineIndex;
}

void ScoreLineSprite::UpdateWord() {}
void ScoreLineSprite::ClearLetters() {}

LetterBlockSprite* ScoreLineSprite::GetLetterBlockSprite(int pos) const
{
    return pos >= 0 && pos < _letterBlocks.size() ? _letterBlocks[pos].data() : nullptr;
}

void ScoreLineSprite::ShowHintEffectTest(const ScoreLineData& /*scoreLine*/) {}
void ScoreLineSprite::ShowPointsScoreAnim(bool /*isLocalPlayer*/) {}
void ScoreLineSprite::ShowPointsScoreAnimFast() {}

} // namespace MatchMain
