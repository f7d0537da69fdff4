/*
 * Draws one square of a row from its bonus kind and the letter laid over it. SetData stores the
 * kind, and the three switches turn it into a colour, a name and a label key. ShowLetter writes
 * all the texts, and ShowHint builds on it.
 */
#include "match/screens/card/LetterBlockSprite.h"

#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "game/rules/ScoreLineData.h"

#include <utility>

QML_TYPE(MatchMain::LetterBlockSprite, "MatchLetterBlock")

namespace MatchMain {

// A position outside the row's bonuses counts as `NB`, a plain square. The background is written
// even when the kind has not changed, which also passes on newly set colours.
void LetterBlockSprite::SetData(const ScoreLineData& scoreLine, int pos)
{
    // A square shown as it was already, by a card made ahead, asks none of its bindings again.
    if (const TileType bonus = scoreLine.bonuses().value(pos, TileType::NB); std::exchange(_bonus, bonus) != bonus)
        emit bonusChanged();
    _sectionBackground->setProperty("kind", KindName());
    _sectionBackground->setProperty("color", KindSprite());
}

QColor LetterBlockSprite::KindSprite() const
{
    switch (_bonus) {
    case TileType::DL:
        return _dlSprite;
    case TileType::TL:
        return _tlSprite;
    case TileType::DW:
        return _dwSprite;
    case TileType::TW:
        return _twSprite;
    case TileType::NB:
        break;
    }
    return _defaultSprite;
}

QString LetterBlockSprite::KindName() const
{
    switch (_bonus) {
    case TileType::DL:
        return "DL";
    case TileType::TL:
        return "TL";
    case TileType::DW:
        return "DW";
    case TileType::TW:
        return "TW";
    case TileType::NB:
        break;
    }
    return "NB";
}

// A plain square has an empty key, which ShowLetter takes to mean no label.
QString LetterBlockSprite::LabelKey() const
{
    switch (_bonus) {
    case TileType::DL:
        return _dlText;
    case TileType::TL:
        return _tlText;
    case TileType::DW:
        return _dwText;
    case TileType::TW:
        return _twText;
    case TileType::NB:
        break;
    }
    return {};
}

// Letter and label exclude each other: "q" with 10 shows "Q" and 10 and no label, while an empty
// letter on a `DW` square shows the translated label. A value of 0 leaves the points blank. Full
// opacity is restored here because an earlier hint may have dimmed the letter.
void LetterBlockSprite::ShowLetter(const QString& letter, int pointsValue)
{
    _letterText->setProperty("text", letter.toUpper());
    _letterText->setOpacity(1);
    _valueText->setProperty("text", pointsValue != 0 ? QString::number(pointsValue) : QString());
    const QString key = LabelKey();
    _bonusText->setProperty("text", letter.isEmpty() && !key.isEmpty() ? Translate(key) : QString());
    _sectionBackground->setProperty("kind", KindName());
    _sectionBackground->setProperty("color", KindSprite());
}

void LetterBlockSprite::ShowHint(const QString& letter)
{
    ShowLetter(letter, 0);
    // Has to follow ShowLetter, which sets the opacity back to 1.
    _letterText->setOpacity(0.6);
}

void LetterBlockSprite::ShowHintEffect()
{
    if (!_hintEffect)
        return;
    // Showing an item that is already visible changes nothing, so it is hidden first to give the
    // effect a fresh change to start from.
    _hintEffect->setVisible(false);
    _hintEffect->setVisible(true);
}

void LetterBlockSprite::Hide()
{
    setVisible(false);
}

QString LetterBlockSprite::LetterShown() const
{
    return _letterText->property("text").toString();
}

QString LetterBlockSprite::ValueShown() const
{
    return _valueText->property("text").toString();
}

QString LetterBlockSprite::LabelShown() const
{
    return _bonusText->property("text").toString();
}

} // namespace MatchMain
