#pragma once

#include "economy/collection/RewardTileItem.h"
#include "economy/tiles/TileCardController.h"
#include "engine/scene/Node.h"

#include <memory>

class JourneysEventConfiguration;

namespace Economy {

class ProgressionRewardUnlockable;

/// A tile of the tiles hub that the player is collecting: the turning tile with its name and rarity, its four cards
/// with the player's progress, where more cards are found, and the ways to its album and to the journey offering it.
class TileAlbumItem : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* tileNameTitle MEMBER _tileNameTitle REQUIRED)
    Q_PROPERTY(Economy::RewardTileItem* tileItem MEMBER _tileItem REQUIRED)
    Q_PROPERTY(QQuickItem* genericBackgroundObject MEMBER _genericBackgroundObject REQUIRED)
    Q_PROPERTY(QQuickItem* themedBackgroundObject MEMBER _themedBackgroundObject REQUIRED)
    /// Takes the themed set's two colours as `colors`.
    Q_PROPERTY(QQuickItem* themedBackgroundGradient MEMBER _themedBackgroundGradient REQUIRED)
    Q_PROPERTY(QQuickItem* rarityIcon MEMBER _rarityIcon REQUIRED)
    Q_PROPERTY(QQuickItem* epicVfxObject MEMBER _epicVfxObject REQUIRED)
    /// Plays "TilePack_IdleSpin", starting at its `phase`.
    Q_PROPERTY(Node* animator MEMBER _animator REQUIRED)
    Q_PROPERTY(QQuickItem* findCardsInGenericRoot MEMBER _findCardsInGenericRoot REQUIRED)
    Q_PROPERTY(QQuickItem* findCardsInThemedRoot MEMBER _findCardsInThemedRoot REQUIRED)
    Q_PROPERTY(QQuickItem* themedEventThumbnail MEMBER _themedEventThumbnail REQUIRED)
    /// The cards held and needed in all, and the share of them, as `held`, `needed` and `value`.
    Q_PROPERTY(QQuickItem* progress MEMBER _progress REQUIRED)
    /// One card widget for each of the tile's cards.
    Q_PROPERTY(QQmlListProperty<Economy::TileCardController2D_Simple> tileCards READ TileCards)

public:
    void Initialize(std::shared_ptr<ProgressionRewardUnlockable> unlockable, double animOffsetTime);
    const std::shared_ptr<ProgressionRewardUnlockable>& Unlockable() const { return _unlockable; }
    const std::shared_ptr<JourneysEventConfiguration>& AvailableInJourneys() const { return _availableInJourneys; }

    QQmlListProperty<TileCardController2D_Simple> TileCards() { return {this, &_tileCards}; }
    Q_INVOKABLE void Button_GoToTileAlbumScreen();
    Q_INVOKABLE void Button_GoToEvent();

private:
    QPointer<QQuickItem> _tileNameTitle;
    QPointer<RewardTileItem> _tileItem;
    QPointer<QQuickItem> _genericBackgroundObject;
    QPointer<QQuickItem> _themedBackgroundObject;
    QPointer<QQuickItem> _themedBackgroundGradient;
    QPointer<QQuickItem> _rarityIcon;
    QPointer<QQuickItem> _epicVfxObject;
    QPointer<Node> _animator;
    QPointer<QQuickItem> _findCardsInGenericRoot;
    QPointer<QQuickItem> _findCardsInThemedRoot;
    QPointer<QQuickItem> _themedEventThumbnail;
    QPointer<QQuickItem> _progress;
    QList<TileCardController2D_Simple*> _tileCards;
    std::shared_ptr<ProgressionRewardUnlockable> _unlockable;
    std::shared_ptr<JourneysEventConfiguration> _availableInJourneys;
};

} // namespace Economy
