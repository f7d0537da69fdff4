/*
 * Dresses a tile in a design's picture, text colours and text positions, and decides whether its
 * letter and value should show. The picture, colours and positions are applied only if the
 * template gives an image item, while the letter's text and the lettered flag are handled without
 * it. Positions are worked out from the tile's size at the time of the call, so a later resize
 * does not move them.
 */
#include "economy/collection/RewardTileItem.h"

#include "economy/rewards/ProgressionRewardContainers.h"
#include "economy/rewards/RewardTerms.h"
#include "engine/scene/QmlType.h"

QML_TYPE(Economy::RewardTileItem, "RewardTileItem")

namespace Economy {

namespace {

/// Places `item` at a position given in hundredths of the tile's size from the tile's centre.
void Place(QQuickItem* item, const QQuickItem& tile, const QList<float>& position)
{
    if (!item || position.size() < 2)
        return;
    // On a tile 200 wide, a first value of 25 puts the item's centre at 200 * 0.75 = 150; half the
    // item's width is then taken off to get its left edge.
    item->setX(tile.width() * (0.5 + position[0] / 100.0) - item->width() / 2);
    // Y grows downwards in Qt Quick, so the second value is subtracted and a positive one moves
    // the item up.
    item->setY(tile.height() * (0.5 - position[1] / 100.0) - item->height() / 2);
}

} // namespace

void RewardTileItem::Initialize(const ProgressionRewardUnlockableContainer& reward, const QString* letterText,
                                bool allowRepositioning)
{
    _currentTile = reward.UnlockableID();
    if (_meshRenderer) {
        _meshRenderer->setProperty(
            "source", reward.TilebackMaterial.isEmpty() ? QString() : "image://picture/" + reward.TilebackMaterial);
        if (_letterText)
            _letterText->setProperty("color", QColor(reward.TilebackTextColor));
        if (_valueText) {
            _valueText->setProperty("color", QColor(reward.TilebackNumberColor));
            _valueText->setProperty("horizontalAlignment", int(Qt::AlignRight));
            _valueText->setProperty("verticalAlignment", int(Qt::AlignVCenter));
        }
        if (allowRepositioning) {
            Place(_letterTransform, *this, reward.TileBackLetterPos);
            Place(_valueTransform, *this, reward.TileBackValuePos);
        }
    }
    if (letterText && _letterText)
        _letterText->setProperty("text", *letterText);
    // The classic tile is a plain face, which only a letter makes a tile; every other design's picture shows alone.
    const bool plainFace =
        reward.TilebackMaterial.isEmpty() || reward.UnlockableName == RewardTerms::SUFFIX_ID_UNLOCKABLE_CLASSIC;
    // The signal goes out only on a real change, so initializing again with the same outcome does
    // not re-evaluate the template's bindings.
    if (const bool lettered = letterText || plainFace; lettered != _lettered) {
        _lettered = lettered;
        emit letteredChanged();
    }
}

void RewardTileItem::SetTintColour(const QColor& col)
{
    if (_meshRenderer && !_meshRenderer->property("source").toString().isEmpty())
        _meshRenderer->setProperty("tint", col);
}

} // namespace Economy
