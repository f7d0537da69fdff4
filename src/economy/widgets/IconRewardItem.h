#pragma once

#include "engine/scene/Node.h"
#include "game/modes/rewards/EventReward.h"

#include <optional>

namespace Economy {

/// One reward as an icon with its amount or name. For the reward of a level it may show instead what the level
/// unlocks: a new chapter, a board mode, the daily challenge or the events.
class IconRewardItem : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* image MEMBER _image REQUIRED)
    Q_PROPERTY(QQuickItem* amount MEMBER _amount)
    Q_PROPERTY(bool useBigRewardSprites MEMBER _useBigRewardSprites)
    Q_PROPERTY(QString sprite READ Sprite NOTIFY spriteChanged)
    /// What the reward is, in words ("Tickets", "Grape II", "Gold Chest"), for a template that names it beside its
    /// amount; empty for what a level unlocks, which its screen describes.
    Q_PROPERTY(QString name READ Name NOTIFY spriteChanged)

public:
    void Initialize(const std::optional<Global::EventReward>& reward, bool levelReward, int levelIndex);
    void SetRewardSprite(const QString& sprite);
    void UpdateRewardAmount(int amount);
    /// The template's clip "Reward" from its start.
    Q_INVOKABLE void PlayAnim();

    QString Sprite() const;
    QString AmountText() const;
    QString Name() const { return _name; }
    /// The words for a reward of this currency and item.
    static QString NameOf(const Global::EventReward& reward);

signals:
    void spriteChanged();

private:
    void SetAmountText(const QString& text);

    QPointer<QQuickItem> _image;
    QPointer<QQuickItem> _amount;
    bool _useBigRewardSprites = false;
    QString _name;
};

} // namespace Economy
