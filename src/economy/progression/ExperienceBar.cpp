#include "economy/progression/ExperienceBar.h"

#include "economy/collection/RewardTileItem.h"
#include "economy/progression/LevelProgress.h"
#include "economy/progression/LevelUpPopup_Blast.h"
#include "economy/progression/ProgressionManager.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/widgets/IconRewardItem.h"
#include "economy/widgets/TargetParticlesManager.h"
#include "engine/core/FullDisk.h"
#include "engine/core/Log.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Stage.h"
#include "events/journeys/JourneyNode.h"
#include "events/journeys/JourneyRound.h"
#include "events/journeys/JourneysEventSlide.h"
#include "foundation/ui/widgets/FillableBar.h"
#include "game/modes/util/EventUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/blockers/ScreenBlockerManager.h"
#include "shell/home/ViewContainerScript.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "shell/sound/AudioManager.h"
#include "shell/tutorial/TutorialManager.h"

QML_TYPE(Economy::ExperienceBar, "ExperienceBar")

namespace Economy {

namespace {

const QString FullScreen = "areaFullScreen";

void Unblock()
{
    if (ScreenBlockerManager* blockers = ScreenBlockerManager::getInstance())
        blockers->UnblockArea();
}

} // namespace

bool ExperienceBar::TutorialRunning()
{
    return TutorialManager::IsTutorialRunning();
}

void ExperienceBar::OnCreate()
{
    _rewardSectionHome = _rewardSectionCanvas ? _rewardSectionCanvas->parentItem() : nullptr;
}

void ExperienceBar::OnStart()
{
    Initialize();
}

void ExperienceBar::Initialize()
{
    const auto data = UserStateUtil::Data();
    _xpToTween = 0;
    _currentLevel = data->CurrentLevel;
    _currentExp = data->CurrentExp;
    _maxLevel = LevelProgress::MaxLevel();
    _requiredExp = LevelProgress::ExpToNextLevel(_currentLevel);
    UpdateXpLevelText();
    UpdateRewardUI();
    SetRewardsSectionCanvasOverride(false);
    SetFillBar(_currentExp, _requiredExp);
    // The rewards of levels passed while no bar was shown are still owed: the cash-out pays them from the last
    // level paid, and shows that level's first reward. Refused for a full disk, they wait for room: offered at
    // every visit home meanwhile, they would be refused at every one.
    if (!FullDisk::Now())
        ProgressionManager::Instance()->AllowCashOutAgain();
    ProgressionManager::Instance()->CashOutLevelRewards(LevelProgress::FirstReward(data->LastLevelCashedOut),
                                                        data->LastLevelCashedOut);
}

void ExperienceBar::OnEnable()
{
    ProgressionManager::Instance()->ExpAdded.Subscribe(this, [this](int xp) { OnExpAdded(float(xp)); });
    RewardManager::Instance()->RewardUiUpdated.Subscribe(this, &ExperienceBar::RewardUiUpdated);
    PopupManager* popups = PopupManager::Instance();
    popups->OnPopupDismissed.Subscribe(this, &ExperienceBar::OnPopupDismissed);
    popups->OnLastPopupDismissed.Subscribe(this, &ExperienceBar::OnLastPopupDismissed);
}

void ExperienceBar::OnDisable()
{
    if (ProgressionManager* progression = ProgressionManager::Existing())
        progression->ExpAdded.Unsubscribe(this);
    if (RewardManager* rewards = RewardManager::Existing())
        rewards->RewardUiUpdated.Unsubscribe(this);
    if (PopupManager* popups = PopupManager::Existing()) {
        popups->OnPopupDismissed.Unsubscribe(this);
        popups->OnLastPopupDismissed.Unsubscribe(this);
    }
    // Its level-up's steps stop with it: the next reward, lifted to fly, goes back onto the bar, or goes with a bar
    // that goes, rather than stay over every screen after it.
    if (!IsDestroyed(this))
        SetRewardsSectionCanvasOverride(false);
    else if (_rewardSectionCanvas && _rewardSectionCanvas->parentItem() != _rewardSectionHome)
        Destroy(_rewardSectionCanvas);
    // A bar that goes (its slide closed) in the middle of a fill would leave the screen blocked for good.
    if (_lockXpBar) {
        _tweener.Kill();
        UnlockXpBar();
        if (!TutorialRunning())
            Unblock();
    }
}

void ExperienceBar::UpdateXpLevelText()
{
    _currentLevel = UserStateUtil::Data()->CurrentLevel;
    const QString text = QString::number(_currentLevel + 1);
    for (QQuickItem* label : {_levelText.data(), _levelTextRegular.data()})
        if (label)
            label->setProperty("text", text);
}

void ExperienceBar::SetFillBar(double currentExp, double requiredExp)
{
    if (_xpText)
        _xpText->setProperty("text", QString::number(qint64(std::ceil(currentExp))) + " / " +
                                         QString::number(qint64(requiredExp)));
    _fillBar->SetFill(requiredExp > 0 ? currentExp / requiredExp : 1);
}

void ExperienceBar::SetBarFillPercent(double percent)
{
    _fillBar->SetFill(percent);
}

void ExperienceBar::UpdateRewardUI()
{
    _currentLevel = UserStateUtil::Data()->CurrentLevel;
    _currentlyObservedReward.reset();
    if (!_rewardSectionIconItem || !_rewardSectionTileItem)
        return;
    _currentlyObservedReward = LevelProgress::FirstReward(_currentLevel);
    if (_currentlyObservedReward && _currentlyObservedReward->Currency == Global::EventCurrencies::TileBack) {
        const auto tile = RewardUtil::GetUnlockable(_currentlyObservedReward->ItemId);
        if (tile)
            _rewardSectionTileItem->Initialize(ProgressionRewardUnlockableContainer(*tile), nullptr, true);
        _rewardSectionTileItem->SetActive(true);
        _rewardSectionIconItem->SetActive(false);
        return;
    }
    _rewardSectionIconItem->Initialize(_currentlyObservedReward, true, _currentLevel);
    _rewardSectionIconItem->SetActive(true);
    _rewardSectionTileItem->SetActive(false);
}

void ExperienceBar::OnExpAdded(float xpAdded)
{
    _xpToTween += xpAdded;
}

void ExperienceBar::RewardUiUpdated(RewardLocation rewardLocation, QQuickItem*)
{
    if (_xpToTween <= 0)
        return;
    QQuickItem* from = nullptr;
    const SlidesScript* slides = SlidesScript::getInstance();
    if (slides && slides->CurrentSlideType() == SlideType::Journeys) {
        // From the node of the round just played on the journey map.
        from = slides->CurrentScreen();
        if (const auto* journeys = qobject_cast<JourneysEventSlide*>(from))
            if (const JourneyRound* round = journeys->GetRoundAnimParticleTarget(); round && round->GetActiveNode())
                from = round->GetActiveNode();
    } else if (rewardLocation == RewardLocation::None) {
        UpdateXpBar();
        return;
    } else {
        from = FindWithTag(TargetParticlesManager::GetRewardLocationTag(rewardLocation));
    }
    const QPointF start = from ? ScreenCentre(from) : QPointF(Stage::Width / 2, Stage::Height() / 2);
    const int amount = std::clamp(int(_xpToTween), 0, 15);
    const QPointer<ExperienceBar> self(this);
    TargetParticlesManager::Instance()->CreateFlyTargetParticles(
        amount, {RewardUtil::GetConsumableImageSmall(ProgressionConsumableType::XP, {})}, start, ScreenCentre(_fillBar),
        nullptr, 35,
        [self] {
            if (self)
                self->UpdateXpBar();
        },
        {});
}

bool ExperienceBar::UpdateXpBar()
{
    PopupManager* popups = PopupManager::Instance();
    if (popups->HasPopup() || _xpToTween <= 0 || _lockXpBar) {
        // A fill held up by a popup must not leave the screen blocked: it runs when the last popup closes.
        if (popups->HasPopup() && !TutorialRunning())
            Unblock();
        return false;
    }
    if (ScreenBlockerManager* blockers = ScreenBlockerManager::getInstance())
        blockers->BlockArea(FullScreen, false);
    const double from = _currentExp;
    const double amount = _xpToTween;
    _requiredExp = LevelProgress::ExpToNextLevel(_currentLevel);
    _xpToTween = 0;
    if (ViewContainerScript* views = ViewContainerScript::getInstance())
        views->LockView();
    _lockXpBar = true;
    if (AudioManager* audio = AudioManager::Instance())
        audio->RepeatPlayOverTime("LootBoxItemGetExp", _barFillTime, 0.06, 0, AudioSourceChannel::Teritary, 0.65, 1,
                                  0.02);
    // A fill that reaches the next level ends in its popup, which is made while the bar fills, so that the frame in
    // which the bar is full only shows it.
    if (from + amount >= _requiredExp && _currentLevel < _maxLevel && Global::Model::getInstance().IsBlast())
        LevelUpPopup_Blast::Prepare(*UserStateUtil::Data());
    _tweener = Tween::Value(this, from, std::min(from + amount, double(_requiredExp)), _barFillTime,
                            [this](double value) { OnFillUpdate(value); })
                   .Ease(_barFillEase)
                   .OnComplete([this] { OnBarAnimFinished(); });
    return true;
}

void ExperienceBar::OnFillUpdate(double value)
{
    _currentExp = value;
    if (value < _requiredExp) {
        SetFillBar(value, _requiredExp);
        _xpBarAnimCompleted = true;
        return;
    }
    _currentExp = _requiredExp;
    SetFillBar(_currentExp, _requiredExp);
    if (_currentLevel >= _maxLevel) {
        _xpBarAnimCompleted = true;
        // Ends the fill as if it had completed; on its last frame its completion does this already.
        const bool running = _tweener.IsPlaying();
        _tweener.Kill();
        if (running)
            OnBarAnimFinished();
        return;
    }
    _xpBarAnimCompleted = true;
    PopupManager* popups = PopupManager::Instance();
    if (popups->HasPopup())
        popups->DismissAllPopups();
    if (_onSlide)
        popups->OnLastPopupDismissed.Subscribe(this, &ExperienceBar::OnPopupDismissedSlideOnly);
    PlayClip(_levelUpPartOneClip);
    AudioManager::Play("LevelUpBlast_XpBarFilled");
    AudioManager::Play("LevelUpBlast_RewardJingle");
    if (popups->HasPopup())
        popups->DismissAllPopups();
    ProgressionManager::Instance()->AllowCashOutAgain(); // a level newly reached is owed its rewards at once
    ProgressionManager::Instance()->CashOutLevelRewards(_currentlyObservedReward, _currentLevel); // the popup
    if (!TutorialRunning())
        Unblock();
    _xpBarAnimCompleted = false;
    _tweener.Kill();
}

void ExperienceBar::OnBarAnimFinished()
{
    if (!_xpBarAnimCompleted)
        return;
    UnlockXpBar();
    if (!TutorialRunning())
        Unblock();
    UpdateXpBar();
    Log::Info("<color=blue>Exp bar anim finished</color>");
}

void ExperienceBar::UnlockXpBar()
{
    _lockXpBar = false;
    if (ViewContainerScript* views = ViewContainerScript::getInstance())
        views->UnlockView();
}

void ExperienceBar::OnPopupDismissed(PopupTypes popupType)
{
    if (popupType == PopupTypes::LevelUp_Blast || popupType == PopupTypes::LevelUp)
        UpdateLevelUpXpBar();
}

void ExperienceBar::UpdateLevelUpXpBar()
{
    if (PopupManager::Instance()->HasPopup()) {
        // The next reward, lifted over everything to fly to the popup, waits in its place on the bar meanwhile
        // rather than over the popups that follow the level-up.
        SetRewardsSectionCanvasOverride(false);
        _levelUpWaiting = true;
        return;
    }
    _levelUpWaiting = false;
    StartRoutine(LevelUpSequence());
}

void ExperienceBar::OnLastPopupDismissed(PopupTypes popupType)
{
    if (popupType == PopupTypes::LevelUp_Blast || popupType == PopupTypes::LevelUp)
        return; // OnPopupDismissed has already started the sequence
    if (_levelUpWaiting) {
        UpdateLevelUpXpBar();
        return;
    }
    UpdateXpBar();
}

Routine ExperienceBar::LevelUpSequence()
{
    const Clip two = PlayClip(_levelUpPartTwoClip);
    co_await Seconds(two.Length() + 0.5);
    PlayClip(_levelUpPartThreeClip);
    _currentExp = 0;
    _xpToTween = float(UserStateUtil::Data()->CurrentExp);
    // The bar starts the new level empty, also when no experience was carried into it and no fill follows.
    if (const int level = UserStateUtil::Data()->CurrentLevel; level < LevelProgress::MaxLevel())
        SetFillBar(0, LevelProgress::ExpToNextLevel(level));
    if (!UpdateXpBar()) {
        _xpBarAnimCompleted = true;
        OnBarAnimFinished();
    }
}

void ExperienceBar::OnPopupDismissedSlideOnly(PopupTypes popupType)
{
    // Whatever closed last: the level's chest may follow the level-up popup and close after it.
    Q_UNUSED(popupType);
    if (!_onSlide)
        return;
    PopupManager::Instance()->OnLastPopupDismissed.Unsubscribe(this);
    PopupManager::Instance()->OnLastPopupDismissed.Subscribe(this, &ExperienceBar::OnLastPopupDismissed);
    OnBarAnimFinished();
}

void ExperienceBar::SetRewardsSectionCanvasOverride(bool on)
{
    if (!_rewardSectionCanvas)
        return;
    if (on) {
        if (_rewardHomePositions.isEmpty())
            for (QQuickItem* item : {static_cast<QQuickItem*>(_rewardSectionIconItem.data()),
                                     static_cast<QQuickItem*>(_rewardSectionTileItem.data())})
                if (item)
                    _rewardHomePositions.append({item, item->position()});
        // Over the home screen only: in front of a popup (the level-up's own, which is up by now) it would show
        // through it, so it flies beneath, on the bar's own layer.
        const PopupManager* popups = PopupManager::Existing();
        if (!popups || !popups->HasPopup())
            ReparentInPlace(_rewardSectionCanvas, Stage::At(Layer::Effects));
    } else {
        if (_rewardSectionHome && _rewardSectionCanvas->parentItem() != _rewardSectionHome)
            ReparentInPlace(_rewardSectionCanvas, _rewardSectionHome);
        // Where the reward's widgets stand on the bar, recorded at their first flight, for every flight after.
        for (const auto& [item, position] : std::as_const(_rewardHomePositions))
            if (item) {
                Tween::KillAll(item.data()); // a flight cut short lands nowhere
                item->setPosition(position);
                item->setScale(1);
            }
        _rewardSectionCanvas->setPosition({0, 0});
        _rewardSectionCanvas->setScale(1);
    }
    if (_rewardSectionTileItem)
        _rewardSectionTileItem->setZ(on ? 1350 : 600); // in front of the icon while it flies
}

void ExperienceBar::FlyReward(QQuickItem* target, double seconds, const QEasingCurve& velocity, bool toCentre)
{
    QPointF end = target ? ScreenCentre(target) : QPointF(Stage::Width / 2, Stage::Height() / 2);
    if (toCentre)
        end.ry() -= _rewardTweenToCenterPosOffsetY;
    const Curve& x = toCentre ? _rewardTweenToCenterPosXCurve : _rewardTweenOffCenterPosXCurve;
    const Curve& y = toCentre ? _rewardTweenToCenterPosYCurve : _rewardTweenOffCenterPosYCurve;
    const Curve& scale = toCentre ? _rewardTweenToCenterScaleCurve : _rewardTweenOffCenterScaleCurve;
    for (QQuickItem* item : {static_cast<QQuickItem*>(_rewardSectionIconItem.data()),
                             static_cast<QQuickItem*>(_rewardSectionTileItem.data())}) {
        if (!item)
            continue;
        const QPointer<QQuickItem> widget(item);
        const QPointF start = ScreenCentre(item);
        Tween::Value(item, 0, 1, seconds, [widget, start, end, x, y](double p) {
            if (!widget || !widget->parentItem())
                return;
            const QPointF point = start + (end - start) * p + QPointF(x.Evaluate(float(p)), y.Evaluate(float(p)));
            SetCentre(widget, FromScreen(widget->parentItem(), point));
        }).Ease(velocity);
        Tween::Value(item, 0, 1, seconds, [widget, scale](double p) {
            if (widget)
                widget->setScale(scale.Evaluate(float(p)));
        }).Ease(QEasingCurve::Linear);
    }
}

void ExperienceBar::AnimateRewardsToScreenCenter()
{
    FlyReward(FindWithTag(FullScreen), _rewardTweenToCenterTime, _rewardTweenToCenterVelocity, true);
}

void ExperienceBar::AnimateRewardOff()
{
    QString tag = FullScreen;
    const bool tile =
        _currentlyObservedReward && _currentlyObservedReward->Currency == Global::EventCurrencies::TileBack;
    if (tile)
        tag = "areaRewardsTab";
    else if (!_currentlyObservedReward && EventUtil::GetInstantPvpConfigUnlockedAtLevel(_currentLevel + 2))
        tag = "areaHomeStartButton";
    FlyReward(FindWithTag(tag), _rewardTweenOffScreenTime, _rewardTweenOffCenterVelocity, false);
    if (tile)
        AudioManager::Play("LevelUpBlast_TileGet");
    else if (_currentlyObservedReward)
        AudioManager::Play("LevelUpBlast_RewardGet");
}

void ExperienceBar::ShowChapterScreen()
{
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->ShowLevelTree(true);
}

} // namespace Economy
