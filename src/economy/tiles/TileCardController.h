#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "foundation/ui/widgets/ProgressBar.h"

#include <QPointF>

#include <memory>

namespace Economy {

class ProgressionRewardConsumable;
class ProgressionRewardUnlockableContainer;
struct RarityUiData;

/// One card (shard) of one tile design, drawn as a card. The kinds below choose how.
class TileCardController : public Node {
    Q_OBJECT
    Q_PROPERTY(int currentAmount READ CurrentAmount NOTIFY amountChanged)

public:
    using Node::Node;

    const std::shared_ptr<ProgressionRewardConsumable>& CardData() const { return _cardData; }
    int CurrentAmount() const { return _currentAmount; }

    virtual void Initialize(const ProgressionRewardUnlockableContainer& unlockableData,
                            const std::shared_ptr<ProgressionRewardConsumable>& cardData);
    virtual void SetCurrentAmount(int amount);
    virtual void ModifyCurrentAmount(int modifier);
    virtual void InitCard() {}

signals:
    void amountChanged();

protected:
    const RarityUiData* _rarityUiData = nullptr;
    std::shared_ptr<ProgressionRewardUnlockableContainer> _unlockableData;
    std::shared_ptr<ProgressionRewardConsumable> _cardData;
    int _currentAmount = 0;
};

/// A flat card with the card's picture, name, a bar of the cards collected over those needed, and a tick once
/// complete. Its template has the fade clips, by default "FadeIn", "FadeOut" and "FadeOutCompleted".
class TileCardController2D : public TileCardController {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* background MEMBER _background REQUIRED)
    Q_PROPERTY(QQuickItem* icon MEMBER _icon REQUIRED)
    Q_PROPERTY(QQuickItem* text MEMBER _text REQUIRED)
    Q_PROPERTY(QQuickItem* completedImage MEMBER _completedImage REQUIRED)
    Q_PROPERTY(ProgressBar* tileProgressBar MEMBER _tileProgressBar REQUIRED)
    Q_PROPERTY(bool active READ Active NOTIFY activeChanged)
    Q_PROPERTY(QString fadeInClip MEMBER _fadeInClip)
    Q_PROPERTY(QString fadeOutClip MEMBER _fadeOutClip)
    Q_PROPERTY(QString fadeOutCompletedClip MEMBER _fadeOutCompletedClip)

public:
    using TileCardController::TileCardController;

    int MaxAmount() const { return _maxAmount; }
    bool Active() const { return _active; }

    void InitCard() override;
    void InitProgress();
    void UpdateCompletionUI();
    void SetCurrentAmount(int amount) override;
    void ModifyCurrentAmount(int modifier) override;
    void SetProgressBar(int current, int max);
    void SetNewMaxAmount(int newMax) { _maxAmount = newMax; }
    void PlayAnimFadeIn();
    void PlayAnimFadeOut();
    void PlayAnimFadeOutCompleted();

signals:
    void activeChanged();

private:
    QPointer<QQuickItem> _background;
    QPointer<QQuickItem> _icon;
    QPointer<QQuickItem> _text;
    QPointer<QQuickItem> _completedImage;
    QPointer<ProgressBar> _tileProgressBar;
    QString _fadeInClip = "FadeIn";
    QString _fadeOutClip = "FadeOut";
    QString _fadeOutCompletedClip = "FadeOutCompleted";
    int _maxAmount = 0;
    bool _active = false;
};

/// A face-up stack of cards in a pack: the card's picture, name and rarity, how many the stack holds, and a dimmer.
/// Its template has the dimmer's clips, by default "Dim" and "Undim".
class TileCardController3D : public TileCardController {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* frontCardRenderer MEMBER _frontCardRenderer REQUIRED)
    Q_PROPERTY(QQuickItem* rarityIconImage MEMBER _rarityIconImage REQUIRED)
    Q_PROPERTY(QQuickItem* cardIconImage MEMBER _cardIconImage REQUIRED)
    Q_PROPERTY(QQuickItem* cardNameText MEMBER _cardNameText REQUIRED)
    Q_PROPERTY(QQuickItem* cardAmountText MEMBER _cardAmountText REQUIRED)
    Q_PROPERTY(QQuickItem* animRoot MEMBER _animRoot REQUIRED)
    Q_PROPERTY(QString dimmerFadeInClip MEMBER _dimmerFadeInClip)
    Q_PROPERTY(QString dimmerFadeOutClip MEMBER _dimmerFadeOutClip)

public:
    using TileCardController::TileCardController;

    bool IsDimmed() const { return _isDimmed; }
    void InitCard() override;
    void SetCurrentAmount(int amount) override;
    void ModifyCurrentAmount(int modifier) override;
    void SetAnimRootActive(bool active);
    void DimCard();
    void UndimCard();

private:
    void ShowAmount();

    QPointer<QQuickItem> _frontCardRenderer;
    QPointer<QQuickItem> _rarityIconImage;
    QPointer<QQuickItem> _cardIconImage;
    QPointer<QQuickItem> _cardNameText;
    QPointer<QQuickItem> _cardAmountText;
    QPointer<QQuickItem> _animRoot;
    QString _dimmerFadeInClip = "Dim";
    QString _dimmerFadeOutClip = "Undim";
    bool _isDimmed = false;
};

/// A light card: the cards that fly out of a pack, and the shop's card stacks. Every part is optional.
class TileCardController2D_Simple : public TileCardController {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* background MEMBER _background)
    Q_PROPERTY(QQuickItem* icon MEMBER _icon)
    Q_PROPERTY(QQuickItem* text MEMBER _text)
    Q_PROPERTY(QQuickItem* graphicsRoot MEMBER _graphicsRoot)
    Q_PROPERTY(QQuickItem* completedImage MEMBER _completedImage)
    Q_PROPERTY(ProgressBar* tileProgressBar MEMBER _tileProgressBar)

public:
    using TileCardController::TileCardController;

    void InitCard() override;
    void TweenToCurrentProgress();
    void OnCompleteProgressTween();
    /// Flies to `targetPos` (in the parent's coordinates), shrinking to `targetScale`. With a source stack and a
    /// target card, the target counts the card on arrival; the card is gone at the end either way.
    void GoToTargetAndIncrement(int fromCurrent, int toCurrent, int toMax, TileCardController3D* fromController,
                                TileCardController2D* toController, QPointF targetPos, double time, double targetScale,
                                double fadeOutDelay, double timeToActivate2DCard);
    Routine FadeOutTileCardTargetSequence(QPointer<TileCardController2D> card, bool completed, double fadeOutDelay);

private:
    void ShowProgress(int count, int needed);

    QPointer<QQuickItem> _background;
    QPointer<QQuickItem> _icon;
    QPointer<QQuickItem> _text;
    QPointer<QQuickItem> _graphicsRoot;
    QPointer<QQuickItem> _completedImage;
    QPointer<ProgressBar> _tileProgressBar;
};

/// Gives the tile cards below it a tile's cards, in order.
class TileCardGroupController : public Node {
    Q_OBJECT

public:
    using Node::Node;

    void Initialize(const ProgressionRewardUnlockableContainer& unlockableData);
    const QList<QPointer<TileCardController>>& Cards() const { return _tileCardUnlockedPopupControllers; }

protected:
    void OnCreate() override;

private:
    QList<QPointer<TileCardController>> _tileCardUnlockedPopupControllers;
    std::shared_ptr<ProgressionRewardUnlockableContainer> _unlockableContainer;
};

/// The tile cards among the active items below `root`, in the order of the item tree.
QList<QPointer<TileCardController>> ActiveTileCardsBelow(QQuickItem* root);

} // namespace Economy
