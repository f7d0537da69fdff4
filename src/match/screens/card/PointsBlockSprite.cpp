#include "match/screens/card/PointsBlockSprite.h"

#include "engine/scene/QmlType.h"
#include "game/rules/ScoreLineData.h"

QML_TYPE(MatchMain::PointsBlockSprite, "MatchPointsBlock")

namespace MatchMain {

void PointsBlockSprite::OnCreate() {}
void PointsBlockSprite::OnKeyFrame(const QString& /*event*/) {}
void PointsBlockSprite::SetData(ScoreLineData* scoreLine)
{
    _scoreLine = scoreLine;
}
void PointsBlockSprite::ShowScore(bool /*isDailyChallenge*/) {}
void PointsBlockSprite::PlayScoreAnim(bool /*isLocalPlayer*/) {}
void PointsBlockSprite::PlayScoreAnimFast() {}
void PointsBlockSprite::BlockLanded() {}
void PointsBlockSprite::PointerDown() {}
void PointsBlockSprite::PointerUp() {}
void PointsBlockSprite::SwipeBegan() {}
void PointsBlockSprite::SwipeMoved(double /*dx*/) {}
void PointsBlockSprite::SwipeEnded() {}
bool PointsBlockSprite::IsButtonShown() const
{
    return false;
}
QString PointsBlockSprite::ButtonTextShown() const
{
    return {};
}
QString PointsBlockSprite::ScoreShown() const
{
    return {};
}

void PointsBlockSprite::SetDown(bool down)
{
    _down = down;
    emit downChanged();
}

} // namespace MatchMain
