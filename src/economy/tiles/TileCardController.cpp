/*
 * Fills and animates the cards that stand for the shards of a tile design. Initialize stores a
 * card's data and then calls the virtual InitCard, through which each kind draws its own parts.
 * The flat kinds read count and goal from the player's state, while the 3D stack shows an amount
 * set from outside. A flying simple card links them: it travels to a flat target, adds one to that
 * target's amount on landing, and destroys itself.
 */
#include "economy/tiles/TileCardController.h"

#include "economy/rewards/RewardUtil.h"
#include "economy/tiles/RevealSound.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "foundation/ui/widgets/ProgressBar.h"
#include "playerstate/userstate/UserStateUtil.h"

QML_TYPE(Economy::TileCardController2D, "TileCardController2D")
QML_TYPE(Economy::TileCardController3D, "TileCardController3D")
QML_TYPE(Economy::TileCardController2D_Simple, "TileCardController2D_Simple")
QML_TYPE(Economy::TileCardGroupController, "TileCardGroupController")

namespace Economy {

namespace {

void SetPicture(QQuickItem* item, const QString& picture)
{
    if (item)
        item->setProperty("name", picture);
}

// Read anew from the player's state on each call, which must exist by then.
int Count(const ProgressionRewardConsumable& card)
{
    return RewardUtil::GetShardAmountReal(card.ConsumableID(), *UserStateUtil::Data());
}

int Needed(const ProgressionRewardConsumable& card)
{
    return RewardUtil::GetShardThreshold(card.ConsumableID(), *UserStateUtil::Data());
}

// The cast keeps 3 of 10 at 0.3 instead of an integer 0. A goal of 0 or less counts as full, which
// also avoids dividing by zero.
void ShowOnBar(ProgressBar* bar, int current, int max)
{
    if (bar)
        bar->SetProgress(max > 0 ? double(current) / max : 1.0, current, max);
}

} // namespace

// The pointers are guarded because the list can outlive a card. Inactive cards take up no
// position, which matters where cards and shards are paired by index.
QList<QPointer<TileCardController>> ActiveTileCardsBelow(QQuickItem* root)
{
    QList<QPointer<TileCardController>> cards;
    for (TileCardController* card : FindAllBelow<TileCardController>(root))
        if (card->IsActive())
            cards.append(card);
    return cards;
}

// `cardData` must not be null. The container is copied and the card shared, but the rarity data is
// merely pointed to, so it has to outlive this card.
void TileCardController::Initialize(const ProgressionRewardUnlockableContainer& unlockableData,
                                    const std::shared_ptr<ProgressionRewardConsumable>& cardData)
{
    _unlockableData = std::make_shared<ProgressionRewardUnlockableContainer>(unlockableData);
    _cardData = cardData;
    _rarityUiData = &RewardUtil::GetRarityUiData(cardData->Rarity);
    // Comes last because the overrides read the fields set above.
    InitCard();
}

void TileCardController::SetCurrentAmount(int amount)
{
    _currentAmount = amount;
    emit amountChanged();
}

// SetCurrentAmount is virtual, so a kind that redraws on a new amount does so here too.
void TileCardController::ModifyCurrentAmount(int modifier)
{
    SetCurrentAmount(_currentAmount + modifier);
}

void TileCardController2D::InitCard()
{
    SetText(_text, _cardData->TranslatedDisplayName());
    SetPicture(_background, _rarityUiData->Card2D_FullSprite);
    SetPicture(_icon, _cardData->ConsumableImageSmall);
    if (_tileProgressBar)
        _tileProgressBar->Initialize();
    _completedImage->setVisible(false);
    _tileProgressBar->setVisible(false);
    InitProgress();
}

void TileCardController2D::InitProgress()
{
    // The base version stores the amount without drawing; the override would draw the bar against
    // the previous goal.
    TileCardController::SetCurrentAmount(Count(*_cardData));
    _maxAmount = Needed(*_cardData);
    SetProgressBar(_currentAmount, _maxAmount);
    UpdateCompletionUI();
}

void TileCardController2D::UpdateCompletionUI()
{
    const bool complete = _currentAmount >= _maxAmount;
    _tileProgressBar->setVisible(!complete);
    _completedImage->setVisible(complete);
}

// Redraws the bar but leaves the choice between bar and tick to UpdateCompletionUI. Going from 9
// to 10 of 10 fills the bar without showing the tick.
void TileCardController2D::SetCurrentAmount(int amount)
{
    TileCardController::SetCurrentAmount(amount);
    SetProgressBar(_currentAmount, _maxAmount);
}

void TileCardController2D::ModifyCurrentAmount(int modifier)
{
    SetCurrentAmount(_currentAmount + modifier);
}

void TileCardController2D::SetProgressBar(int current, int max)
{
    ShowOnBar(_tileProgressBar, current, max);
}

void TileCardController2D::PlayAnimFadeIn()
{
    PlayClip(_fadeInClip);
    _active = true;
    emit activeChanged();
}

void TileCardController2D::PlayAnimFadeOut()
{
    PlayClip(_fadeOutClip);
    _active = false;
    emit activeChanged();
}

void TileCardController2D::PlayAnimFadeOutCompleted()
{
    PlayClip(_fadeOutCompletedClip);
    _active = false;
    emit activeChanged();
}

// The amount drawn is the one last set, 0 at first; the player's state is not consulted.
void TileCardController3D::InitCard()
{
    SetPicture(_frontCardRenderer, _rarityUiData->Card2D_FullSprite);
    SetPicture(_rarityIconImage, _rarityUiData->RaritySprite);
    SetPicture(_cardIconImage, _cardData->ConsumableImage);
    SetText(_cardNameText, _cardData->TranslatedDisplayName());
    ShowAmount();
}

void TileCardController3D::SetCurrentAmount(int amount)
{
    TileCardController::SetCurrentAmount(amount);
    ShowAmount();
}

void TileCardController3D::ModifyCurrentAmount(int modifier)
{
    SetCurrentAmount(_currentAmount + modifier);
}

void TileCardController3D::ShowAmount()
{
    SetText(_cardAmountText, QString::number(_currentAmount));
}

void TileCardController3D::SetAnimRootActive(bool active)
{
    _animRoot->setVisible(active);
}

void TileCardController3D::DimCard()
{
    PlayClip(_dimmerFadeInClip);
    _isDimmed = true;
}

void TileCardController3D::UndimCard()
{
    PlayClip(_dimmerFadeOutClip);
    _isDimmed = false;
}

void TileCardController2D_Simple::InitCard()
{
    SetText(_text, _cardData->TranslatedDisplayName());
    SetPicture(_background, _rarityUiData->Card2D_FullSprite);
    SetPicture(_icon, _cardData->ConsumableImageSmall);
    if (_completedImage)
        _completedImage->setVisible(false);
    // Without a bar the player's count is not read and the tick stays hidden.
    if (!_tileProgressBar)
        return;
    _tileProgressBar->Initialize();
    TileCardController::SetCurrentAmount(Count(*_cardData));
    ShowProgress(_currentAmount, Needed(*_cardData));
}

void TileCardController2D_Simple::ShowProgress(int count, int needed)
{
    const bool complete = count >= needed;
    if (_tileProgressBar) {
        _tileProgressBar->setVisible(!complete);
        if (!complete)
            ShowOnBar(_tileProgressBar, count, needed);
    }
    if (_completedImage)
        _completedImage->setVisible(complete);
}

// Moves the bar from the amount last stored to the one the player has now. `_currentAmount` keeps
// the old value until the tween completes.
void TileCardController2D_Simple::TweenToCurrentProgress()
{
    const int current = Count(*_cardData);
    const int needed = Needed(*_cardData);
    if (current == _currentAmount)
        return;
    // The value is cut to whole cards: from 3 to 5, the bar shows 3, then 4, and 5 at the end.
    Tween::Value(this, _currentAmount, current, 1.0, [this, needed](double value) {
        ShowOnBar(_tileProgressBar, int(value), needed);
    }).OnComplete([this] { OnCompleteProgressTween(); });
}

// Reads the count again, so cards gained while the bar was moving are included.
void TileCardController2D_Simple::OnCompleteProgressTween()
{
    TileCardController::SetCurrentAmount(Count(*_cardData));
    ShowProgress(_currentAmount, Needed(*_cardData));
}

void TileCardController2D_Simple::GoToTargetAndIncrement(int fromCurrent, int /*toCurrent*/, int /*toMax*/,
                                                         TileCardController3D* fromController,
                                                         TileCardController2D* toController, QPointF targetPos,
                                                         double time, double targetScale, double fadeOutDelay,
                                                         double timeToActivate2DCard)
{
    // Scaling ends 0.01 before the flight, and the lower bound keeps a very short flight from
    // getting a negative duration.
    Tween::Scale(this, targetScale, std::max(0.0, time - 0.01)).Ease(QEasingCurve::Linear);
    QPointer<TileCardController3D> from = fromController;
    QPointer<TileCardController2D> to = toController;
    // The step callback changes these two between calls, after this method has returned, so they
    // are shared and not locals.
    auto activateIn = std::make_shared<double>(timeToActivate2DCard);
    auto lastProgress = std::make_shared<double>(0);
    const QPointF start = position();
    Tween::Value(this, 0, 1, time,
                 [this, start, targetPos, to, activateIn, lastProgress, time](double progress) {
                     setPosition(start + (targetPos - start) * progress);
                     // The target shows itself that long after the flight toward it started.
                     if (*activateIn > 0)
                         *activateIn -= (progress - *lastProgress) * time;
                     *lastProgress = progress;
                     // With a time of 0.8 and a delay of 0.4, the countdown runs out at about
                     // progress 0.5. PlayAnimFadeIn sets the active flag at once, so later steps
                     // do not restart the clip.
                     if (*activateIn <= 0 && to && !to->Active())
                         to->PlayAnimFadeIn();
                 })
        .Ease(QEasingCurve::InSine)
        .OnComplete([this, from, to, fromCurrent, fadeOutDelay] {
            PlayRevealSound("LootBoxItemGetCard", AudioSourceChannel::Secondary, 0.35);
            if (!from || !to) {
                Destroy(this);
                return;
            }
            to->ModifyCurrentAmount(1);
            const bool completed = to->CurrentAmount() >= to->MaxAmount();
            // A target short of its goal stays visible while `fromCurrent` is above 0. At 0, or
            // once the goal is met, this card goes on to fade the target out.
            if (!completed && fromCurrent > 0) {
                Destroy(this);
                return;
            }
            // Hidden but not yet destroyed, since the routine still runs on this card until the
            // delay is over.
            if (_graphicsRoot)
                _graphicsRoot->setVisible(false);
            StartRoutine(FadeOutTileCardTargetSequence(to, completed, fadeOutDelay));
        });
}

Routine TileCardController2D_Simple::FadeOutTileCardTargetSequence(QPointer<TileCardController2D> card, bool completed,
                                                                   double fadeOutDelay)
{
    co_await Seconds(fadeOutDelay);
    if (card) {
        if (completed) {
            card->PlayAnimFadeOutCompleted();
            PlayRevealSound("CardPackPopup_CardComplete", AudioSourceChannel::Primary);
        } else {
            card->PlayAnimFadeOut();
        }
    }
    Destroy(this);
}

// Collected once, so cards hidden for one tile stay in the list and can be shown again for a tile
// with more.
void TileCardGroupController::OnCreate()
{
    _tileCardUnlockedPopupControllers = ActiveTileCardsBelow(this);
}

// Pairs cards and shards by index. With 3 shards and 4 cards, the first three are filled and the
// fourth is hidden; shards beyond the last card are not shown.
void TileCardGroupController::Initialize(const ProgressionRewardUnlockableContainer& unlockableData)
{
    _unlockableContainer = std::make_shared<ProgressionRewardUnlockableContainer>(unlockableData);
    const auto& shards = unlockableData.ShardsToUnlock;
    for (int i = 0; i < shards.size() && i < _tileCardUnlockedPopupControllers.size(); ++i)
        if (_tileCardUnlockedPopupControllers[i])
            _tileCardUnlockedPopupControllers[i]->Initialize(unlockableData, shards[i]);
    // A tile without cards shows none.
    for (int i = 0; i < _tileCardUnlockedPopupControllers.size(); ++i)
        if (_tileCardUnlockedPopupControllers[i])
            _tileCardUnlockedPopupControllers[i]->setVisible(i < shards.size());
}

} // namespace Economy
