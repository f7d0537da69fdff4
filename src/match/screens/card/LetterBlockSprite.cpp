#include "match/screens/card/LetterBlockSprite.h"

#include "engine/scene/QmlType.h"
#include "game/rules/ScoreLineData.h"

QML_TYPE(MatchMain::LetterBlockSprite, "MatchLetterBlock")

namespace MatchMain {

void LetterBlockSprite::SetData(const ScoreLineData& scoreLine, int pos)
{
    _bonus = pos >= 0 && pos < scoreLine.bonuses().size() ? scoreLine.bonuses()[pos] : TileType::NB;
    emit bonusChanged();
}

void LetterBlockSprite::ShowLetter(const QString& /*letter*/, int /*pointsValue*/) {}
void LetterBlockSprite::ShowHint(const QString& /*letter*/) {}
void LetterBlockSprite::ShowHintEffect() {}
void LetterBlockSprite::Hide()
{
    setVisible(false);
}
QString LetterBlockSprite::LetterShown() const
{
    return {};
}
QString LetterBlockSprite::ValueShown() const
{
    return {};
}
QString LetterBlockSprite::LabelShown() const
{
    return {};
}
QString LetterBlockSprite::KindName() const
{
    return {};
}
QString LetterBlockSprite::LabelKey() const
{
    return {};
}

} // namespace MatchMain
