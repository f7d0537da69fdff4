/*
 * Keeps two numbers for one wallet: _currentAmount, the balance already accounted for, and
 * _displayAmount, the value on its way there. A reward event flies icons whose callbacks call
 * UpdateAmountText, which tweens the text up to the balance. Wallet updates take another path:
 * falls are written at once, while rises start a delayed routine that counts up only if no icons
 * or tween did so first. Subscriptions last from OnEnable to OnDisable, and OnEnable catches up
 * with changes made in between.
 */
#include "economy/widgets/CurrencyItem.h"

#include "backend/commerce/WalletPersistedData.h"
#include "economy/money/MoneyManager.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/widgets/TargetParticlesManager.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Stage.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "shell/blockers/ScreenBlockerManager.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/home/TabsScript.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "shell/sound/AudioManager.h"
#include "shell/tutorial/TutorialManager.h"

QML_TYPE(Economy::CurrencyItem, "CurrencyItem")

namespace Economy {

namespace {

// An empty sound means that the currency counts up silently.
struct CurrencyLook {
    ProgressionConsumableType icon;
    QString sound;
};

CurrencyLook LookOf(int currencyType)
{
    switch (currencyType) {
    case 1:
        return {ProgressionConsumableType::Ticket, "LootBoxItemGetTicket"};
    case 30:
        return {ProgressionConsumableType::CraftingDust, {}};
    default:
        return {ProgressionConsumableType::Gem, "LootBoxItemGetGem"};
    }
}

/// How long a rise of the wallet waits for the reward animation that usually follows a grant at once.
constexpr double RiseWaitSeconds = 1.5;

} // namespace

void CurrencyItem::SetWallet(std::shared_ptr<WalletPersistedData> wallet)
{
    // Subscriptions are only moved while the counter is active. OnEnable subscribes otherwise, and
    // doing it here too would subscribe twice.
    if (_wallet && IsActive())
        _wallet->OnUpdated.Unsubscribe(this);
    _wallet = std::move(wallet);
    _currentAmount = _displayAmount = double(WalletAmount());
    ShowAmount(_currentAmount);
    if (_wallet && IsActive())
        _wallet->OnUpdated.Subscribe(this, &CurrencyItem::WalletUpdated);
}

void CurrencyItem::OnCreate()
{
    _iconImg->setProperty("name", RewardUtil::GetConsumableImageSmall(LookOf(_currencyType).icon, {}));
    // A wallet that SetWallet has already put in place is kept.
    if (!_wallet) {
        if (MoneyManager* money = MoneyManager::Instance())
            _wallet = money->GetWalletByCurrencyID(CorvaneConfig::CurrencyId(_currencyType));
    }
    if (_wallet)
        _currentAmount = double(WalletAmount());
    _displayAmount = _currentAmount;
    ShowAmount(_displayAmount);
}

void CurrencyItem::OnEnable()
{
    if (_wallet)
        _wallet->OnUpdated.Subscribe(this, &CurrencyItem::WalletUpdated);
    RewardManager::Instance()->RewardUiUpdated.Subscribe(this, &CurrencyItem::OnRewardUiUpdated);
    if (MoneyManager* money = MoneyManager::Instance())
        money->BalancesCorrected.Subscribe(this, &CurrencyItem::FollowWallet);
    if (Clip stop = Clip::Find(this, "Idle"))
        stop.Play();
    // What the wallet did while the counter was hidden.
    WalletUpdated(nullptr);
    // Runs after the wallet check above, so a fall has already been taken over and only a rise is
    // left to animate.
    if (_updateOnEnable)
        OnRewardUiUpdated(RewardLocation::None, nullptr);
}

void CurrencyItem::OnDisable()
{
    if (_wallet)
        _wallet->OnUpdated.Unsubscribe(this);
    if (RewardManager* rewards = RewardManager::Existing())
        rewards->RewardUiUpdated.Unsubscribe(this);
    if (MoneyManager* money = MoneyManager::Existing())
        money->BalancesCorrected.Unsubscribe(this);
}

void CurrencyItem::OnDestroy()
{
    // The tween's callbacks hold a bare `this`, so it must not outlive the counter.
    _tweener.Kill();
}

qint64 CurrencyItem::WalletAmount() const
{
    // Without a wallet the last known amount stands in, so comparisons see no change and SetWallet
    // with null keeps the number.
    return _wallet ? _wallet->GetAmount() : qint64(_currentAmount);
}

bool CurrencyItem::NoSlideOpen()
{
    const SlidesScript* slides = SlidesScript::getInstance();
    return !slides || slides->CurrentSlideType() == SlideType::None;
}

bool CurrencyItem::CanPlayParticles() const
{
    // UpdateAmountText asks this before it plays the counting sound.
    return _enableParticlesAndAudio && (_canPlayOnSlide || NoSlideOpen());
}

void CurrencyItem::OnRewardUiUpdated(RewardLocation rewardLocation, QQuickItem* startObj)
{
    if (!_wallet)
        return;
    // Only the text changes here. _currentAmount keeps its old value, so the rise still counts as
    // not yet animated.
    if (!_canPlayOnSlide && !NoSlideOpen()) {
        ShowAmount(double(WalletAmount()));
        return;
    }
    const qint64 amount = WalletAmount();
    if (qint64(_currentAmount) == amount)
        return;
    const auto pending = SaveDataManager::Instance()->LastMatchRewards();
    _lastMatchRewards = pending ? *pending : QList<Global::EventReward>();
    _tweener.Kill();
    if (_currentAmount >= amount)
        return;
    if (Clip pre = Clip::Find(this, _preUIUpdateAnimClip))
        pre.Play();
    // The icons start from the given object, else from the one tagged for the location, else from
    // the middle of the stage.
    QQuickItem* start = startObj ? startObj : FindWithTag(TargetParticlesManager::GetRewardLocationTag(rewardLocation));
    const QPointF from = start ? ScreenCentre(start) : QPointF(Stage::Width / 2, Stage::Height() / 2);
    QQuickItem* target = _particleTarget ? _particleTarget.data() : this;
    // One icon for each unit gained, up to 25: going from 100 to 107 flies 7, from 100 to 400
    // flies 25.
    const int count = int(std::clamp<double>(double(amount) - _currentAmount, 0, 25));
    // The flight can outlast the counter, so the callbacks check this pointer before they use it.
    const QPointer<CurrencyItem> self(this);
    // While this is set, CountUpUnlessAnimated leaves the count to the icons.
    _iconsFlying = true;
    TargetParticlesManager::Instance()->CreateFlyTargetParticles(
        count, {_iconImg->property("name").toString()}, from, ScreenCentre(target), nullptr, _currencyType,
        [self] {
            if (self)
                self->UpdateAmountText();
        },
        [self] {
            if (self)
                self->ParticlesComplete();
        },
        {}, this);
}

void CurrencyItem::UpdateAmountText()
{
    _iconsFlying = false;
    const double from = _currentAmount;
    // The target is taken over at once and only the display travels. From 100 to 150,
    // _currentAmount is 150 from the start while _displayAmount runs through the values between,
    // so a further wallet update is compared with 150.
    _currentAmount = double(WalletAmount());
    const QString sound = LookOf(_currencyType).sound;
    if (_currentAmount > from && CanPlayParticles() && !sound.isEmpty())
        if (AudioManager* audio = AudioManager::Instance())
            audio->RepeatPlayOverTime(sound, 1, 0.08, 0, AudioSourceChannel::Secondary, 0.3, 1, 0);
    _tweener.Kill();
    _tweener = Tween::Value(this, from, _currentAmount, 1,
                            [this](double value) {
                                _displayAmount = value;
                                ShowAmount(value);
                            })
                   .Ease(QEasingCurve::Linear)
                   .OnComplete([this] { CompletedCurrencyUpdate(); });
}

void CurrencyItem::CompletedCurrencyUpdate()
{
    // The wallet is read again, so the count ends on the true balance even if that moved during
    // the tween.
    _displayAmount = _currentAmount = double(WalletAmount());
    ShowAmount(_displayAmount);
    if (Clip idle = Clip::Find(this, "Idle"))
        idle.Play();
}

void CurrencyItem::ParticlesComplete()
{
    _iconsFlying = false;
    if (Clip post = Clip::Find(this, _postUIUpdateAnimClip))
        post.Play();
    // Uses the rewards noted when the flight began: the area is unblocked only if there was
    // exactly one and no tutorial is running.
    if (_lastMatchRewards.size() == 1 && !TutorialManager::IsTutorialRunning())
        if (ScreenBlockerManager* blockers = ScreenBlockerManager::getInstance())
            blockers->UnblockArea();
}

void CurrencyItem::WalletUpdated(const std::shared_ptr<WalletData>&)
{
    // A balance that fell is shown at once, so that later gains of any size are counted from it.
    const double amount = double(WalletAmount());
    if (amount < _currentAmount) {
        // A running tween would write its own values over the fallen balance.
        _tweener.Kill();
        _currentAmount = _displayAmount = amount;
        ShowAmount(amount);
    } else if (amount > _currentAmount && !_countedByScreen) {
        // Each further rise restarts the wait, so several in a row end in a single count to the
        // latest balance.
        _riseWithoutAnimation.Stop();
        _riseWithoutAnimation = StartRoutine(CountUpUnlessAnimated());
    }
}

Routine CurrencyItem::CountUpUnlessAnimated()
{
    // A grant's icons fly at once, or when the popup that shows the grant goes.
    co_await Seconds(RiseWaitSeconds);
    co_await Until([this] { return InFront(); });
    // Things may have changed during the waits: icons may be in the air, a tween may be running,
    // or the gain may already be counted or spent.
    if (!_iconsFlying && !_tweener.IsPlaying() && _currentAmount < double(WalletAmount()))
        UpdateAmountText();
}

bool CurrencyItem::InFront() const
{
    const PopupManager* popups = PopupManager::Existing();
    if (!popups || popups->CurrentPopupType() == PopupTypes::None)
        return true;
    const QQuickItem* popup = popups->CurrentPopup().popup.data();
    // A counter that sits inside the current popup has it among its parents and so counts as in
    // front.
    for (const QQuickItem* item = this; item; item = item->parentItem())
        if (item == popup)
            return true;
    return false;
}

void CurrencyItem::FollowWallet()
{
    if (!_wallet || _countedByScreen)
        return;
    // Whatever was under way is dropped first. Icons still in the air then call UpdateAmountText
    // with nothing left to count, unless the wallet has moved again.
    _tweener.Kill();
    _riseWithoutAnimation.Stop();
    _iconsFlying = false;
    _currentAmount = _displayAmount = double(WalletAmount());
    ShowAmount(_displayAmount);
}

void CurrencyItem::SetAmountText(int amount)
{
    // Turns off the delayed count and FollowWallet. A fall of the wallet is still shown, and no
    // method here clears the flag.
    _countedByScreen = true;
    _amountTxt->setProperty("text", QString::number(amount));
}

QString CurrencyItem::Text() const
{
    return _amountTxt->property("text").toString();
}

void CurrencyItem::ShowAmount(double amount)
{
    // Tween values are fractional, so they are rounded for display: 12.4 shows as 12, 12.5 as 13.
    _amountTxt->setProperty("text", QString::number(qint64(std::round(amount))));
}

void CurrencyItem::ShopClicked()
{
    // Without a connection the click ends here, before either way into the shop is tried.
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    if (_useShopPopup) {
        PopupManager::Instance()->ShowShopPopup(false);
    } else {
        if (TabsScript* tabs = FindBelow<TabsScript>(Stage::At(Layer::Scene)))
            tabs->ShopClicked();
    }
}

} // namespace Economy
