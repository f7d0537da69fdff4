#pragma once

#include "economy/collection/RewardTileItem.h"
#include "engine/scene/Node.h"
#include "game/modes/rewards/EventReward.h"

#include <memory>

namespace Economy {

class ProgressionRewardConsumableContainer;

/// A card's picture that fills up as its cards are collected, with the share collected in per cent.
class CollectionsAlbumCharacter : public Node {
    Q_OBJECT
    /// A filled image: the template shows `fill` of it.
    Q_PROPERTY(QQuickItem* characterImage MEMBER _characterImage REQUIRED)
    Q_PROPERTY(QQuickItem* characterImageEmpty MEMBER _characterImageEmpty REQUIRED)
    Q_PROPERTY(QQuickItem* percentText MEMBER _percentText REQUIRED)
    Q_PROPERTY(QQuickItem* progressIncompleteObject MEMBER _progressIncompleteObject REQUIRED)
    Q_PROPERTY(QQuickItem* progressCompleteObject MEMBER _progressCompleteObject REQUIRED)
    Q_PROPERTY(double fill READ Fill NOTIFY fillChanged)

public:
    using Node::Node;

    void Initialize(const QString& shardID, bool showPercent);
    void SetFill(double percent, bool playParticles);
    void SetProgressObjectActive(bool activeStatus);
    double Fill() const { return _fill; }
    /// The shard's stored count when it was initialised.
    int Amount() const { return _amount; }

signals:
    void fillChanged();

private:
    QPointer<QQuickItem> _characterImage;
    QPointer<QQuickItem> _characterImageEmpty;
    QPointer<QQuickItem> _percentText;
    QPointer<QQuickItem> _progressIncompleteObject;
    QPointer<QQuickItem> _progressCompleteObject;
    std::shared_ptr<ProgressionRewardConsumableContainer> _consumable;
    int _amount = 0;
    bool _showPercent = true;
    double _fill = 0;
};

/// The chest's model: it plays its sounds as it arrives and opens once. Its template has the clip "TriggerOpen".
class LootboxPopupItem : public Node {
    Q_OBJECT
    Q_PROPERTY(QString appearAudioID MEMBER _appearAudioID)

public:
    using Node::Node;

    void TriggerOpen();

protected:
    void OnStart() override;

private:
    QString _appearAudioID;
    bool _triggeredOpen = false;
};

/// One reward of a chest: its picture and amount, a tile, or a card's filling picture. Its template has the clips
/// "LootItem_Emerge", "LootItem_Float" and "LootItem_Bloop".
class LootboxRewardItem : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* generalState MEMBER _generalState REQUIRED)
    Q_PROPERTY(QQuickItem* shardState MEMBER _shardState REQUIRED)
    Q_PROPERTY(QQuickItem* image MEMBER _image REQUIRED)
    Q_PROPERTY(QQuickItem* desc MEMBER _desc REQUIRED)
    /// After the amount: what the prize is ("gems", "Silver Chest").
    Q_PROPERTY(QQuickItem* unitText MEMBER _unitText REQUIRED)
    /// Under a card's filling picture: how many cards of which card the prize is.
    Q_PROPERTY(QQuickItem* cardsText MEMBER _cardsText REQUIRED)
    Q_PROPERTY(RewardTileItem* tileItem MEMBER _tileItem REQUIRED)
    Q_PROPERTY(CollectionsAlbumCharacter* characterItem MEMBER _characterItem REQUIRED)

public:
    using Node::Node;

    void Initialize(const Global::EventReward& lootBoxReward);
    const Global::EventReward& Reward() const { return _reward; }
    CollectionsAlbumCharacter* Character() const { return _characterItem; }
    void AnimationPlayEmerge();
    void AnimationPlayBloop(int amount, double bloopDelay);
    void AnimateToTray(QPointF trayPos);
    void GoToTrayInstant(QPointF trayPos);
    void FillBarInstant();
    Routine BloopSequence(int amount, double bloopDelay);
    Routine FillableBarSequence(double totalTime);

private:
    void PlayFloat();
    int Needed() const;

    QPointer<QQuickItem> _generalState;
    QPointer<QQuickItem> _shardState;
    QPointer<QQuickItem> _image;
    QPointer<QQuickItem> _desc;
    QPointer<QQuickItem> _unitText;
    QPointer<QQuickItem> _cardsText;
    QPointer<RewardTileItem> _tileItem;
    QPointer<CollectionsAlbumCharacter> _characterItem;
    Global::EventReward _reward;
};

} // namespace Economy
