/*
 * Declares the level bar as a node that QML configures: the items, clip names and most timings
 * arrive through MEMBER properties, while the path and scale curves of the reward flights are set
 * only here. Clips and QML drive it through the Q_INVOKABLE methods, and C++ callers through the
 * other public ones. The level, the experience and the observed reward are kept as members and
 * read through const getters. Scene items are held as QPointer, which turns null when the item is
 * destroyed, so each needs a test before use.
 */
#pragma once

#include "economy/rewards/RewardManager.h"
#include "engine/core/Curve.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "game/modes/rewards/EventReward.h"
#include "shell/popups/PopupTypes.h"

#include <QEasingCurve>

#include <optional>

#include "economy/collection/RewardTileItem.h"
#include "economy/widgets/IconRewardItem.h"
#include "foundation/ui/widgets/FillableBar.h"

namespace Economy {

/// The player's level, the experience towards the next one and a preview of what it brings. Experience that
/// arrives flies in as stars and fills the bar; a full bar runs the level-up: part one, the level-up popup that
/// pays, part two as it closes, then part three, and the bar refills with what was carried into the new level.
class ExperienceBar : public Node {
    Q_OBJECT
    Q_PROPERTY(bool onSlide MEMBER _onSlide)
    Q_PROPERTY(FillableBar* fillBar MEMBER _fillBar REQUIRED)
    Q_PROPERTY(QQuickItem* xpText MEMBER _xpText)
    Q_PROPERTY(QQuickItem* levelText MEMBER _levelText)
    Q_PROPERTY(QQuickItem* levelTextRegular MEMBER _levelTextRegular)
    Q_PROPERTY(Economy::IconRewardItem* rewardSectionIconItem MEMBER _rewardSectionIconItem)
    Q_PROPERTY(Economy::RewardTileItem* rewardSectionTileItem MEMBER _rewardSectionTileItem)
    Q_PROPERTY(QQuickItem* rewardSectionCanvas MEMBER _rewardSectionCanvas)
    Q_PROPERTY(QQuickItem* showChapterScreenBtn MEMBER _showChapterScreenBtn)
    Q_PROPERTY(QString levelUpPartOneClip MEMBER _levelUpPartOneClip)
    Q_PROPERTY(QString levelUpPartTwoClip MEMBER _levelUpPartTwoClip)
    Q_PROPERTY(QString levelUpPartThreeClip MEMBER _levelUpPartThreeClip)
    Q_PROPERTY(QEasingCurve barFillEase MEMBER _barFillEase)
    Q_PROPERTY(double barFillTime MEMBER _barFillTime)
    Q_PROPERTY(QEasingCurve rewardTweenToCenterVelocity MEMBER _rewardTweenToCenterVelocity)
    Q_PROPERTY(double rewardTweenToCenterTime MEMBER _rewardTweenToCenterTime)
    Q_PROPERTY(double rewardTweenToCenterPosOffsetY MEMBER _rewardTweenToCenterPosOffsetY)
    Q_PROPERTY(QEasingCurve rewardTweenOffCenterVelocity MEMBER _rewardTweenOffCenterVelocity)
    Q_PROPERTY(double rewardTweenOffScreenTime MEMBER _rewardTweenOffScreenTime)

public:
    void Initialize();
    void OnExpAdded(float xpAdded);
    void RewardUiUpdated(RewardLocation rewardLocation, QQuickItem* fromTransform);
    void OnPopupDismissed(PopupTypes popupType);
    void OnPopupDismissedSlideOnly(PopupTypes popupType);
    /// When the last popup has gone: the level-up sequence that waited for it, or else the fill step.
    void OnLastPopupDismissed(PopupTypes popupType);

    // The steps of the bar's clips.
    Q_INVOKABLE void TriggerUpdateRewardGraphic() { UpdateRewardUI(); }
    Q_INVOKABLE void AnimateRewardsToScreenCenter();
    Q_INVOKABLE void AnimateRewardOff();
    // Binds the flag to true, so a clip step can switch the override on by name alone; this
    // wrapper and the next end in the same private setter.
    Q_INVOKABLE void SetRewardsSectionCanvasOverrideTrue() { SetRewardsSectionCanvasOverride(true); }
    Q_INVOKABLE void SetRewardsSectionCanvasOverrideFalse() { SetRewardsSectionCanvasOverride(false); }
    Q_INVOKABLE void SetBarFillPercent(double percent);
    Q_INVOKABLE void UpdateXpLevelText();

    bool UpdateXpBar();
    // Drops the result of UpdateXpBar, for places that take a function returning nothing.
    void UpdateXpBarVoid() { UpdateXpBar(); }
    void UpdateLevelUpXpBar();
    void UpdateRewardUI();
    void SetFillBar(double currentExp, double requiredExp);
    void UnlockXpBar();
    Q_INVOKABLE void ShowChapterScreen();

    int CurrentLevel() const { return _currentLevel; }
    double CurrentExp() const { return _currentExp; }
    // A float, unlike CurrentExp: it holds whole numbers exactly only up to 16,777,216.
    float XpToTween() const { return _xpToTween; }
    bool IsLocked() const { return _lockXpBar; }
    // Empty when no reward is held, so test it before reading. It refers to the bar's own member
    // and changes with it; copy the value to keep it across an update.
    const std::optional<Global::EventReward>& CurrentlyObservedReward() const { return _currentlyObservedReward; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    // Virtual, so a subclass can replace what happens at the end of the bar's animation.
    virtual void OnBarAnimFinished();

private:
    void OnFillUpdate(double value);
    // A coroutine: it can pause between steps, so members read before a wait may have changed
    // after it.
    Routine LevelUpSequence();
    void SetRewardsSectionCanvasOverride(bool on);
    void FlyReward(QQuickItem* target, double seconds, const QEasingCurve& velocity, bool toCentre);
    static bool TutorialRunning();

    bool _onSlide = false;
    // The one item marked REQUIRED: QML refuses to create the bar without it. The other item
    // pointers stay null when QML leaves them out.
    QPointer<FillableBar> _fillBar;
    QPointer<QQuickItem> _xpText;
    QPointer<QQuickItem> _levelText;
    QPointer<QQuickItem> _levelTextRegular;
    QPointer<IconRewardItem> _rewardSectionIconItem;
    QPointer<RewardTileItem> _rewardSectionTileItem;
    QPointer<QQuickItem> _rewardSectionCanvas;
    QPointer<QQuickItem> _showChapterScreenBtn;
    // Defaults for the three clip names, which QML may replace; a name has to match a clip of the
    // scene that uses the bar.
    QString _levelUpPartOneClip = "LevelUpPartOne";
    QString _levelUpPartTwoClip = "LevelUpPartTwo";
    QString _levelUpPartThreeClip = "LevelUpPartThree";
    // OutQuad starts fast and slows towards the end: at half the time the bar has covered 0.75 of
    // its way.
    QEasingCurve _barFillEase = QEasingCurve::OutQuad;
    double _barFillTime = 1;

    Curve _rewardTweenToCenterPosXCurve = Curve::Linear(0, 0, 1, 0);
    // The value is 0 at both ends and -90 at half time. As y grows downward in Qt Quick, a
    // negative offset points up.
    Curve _rewardTweenToCenterPosYCurve = Curve{{{0, 0, 0, 0}, {0.5f, -90, 0, 0}, {1, 0, 0, 0}}};
    // InOutCubic is slow at both ends: a quarter of the time gives 0.0625 of the way, half the
    // time gives half.
    QEasingCurve _rewardTweenToCenterVelocity = QEasingCurve::InOutCubic;
    // Swells from 1 to 2.6 at 0.6 of the flight and ends at 0. With a time of 0.5 the peak falls
    // at 0.3 seconds.
    Curve _rewardTweenToCenterScaleCurve = Curve{{{0, 1, 0, 0}, {0.6f, 2.6f, 0, 0}, {1, 0, -6, 0}}};
    double _rewardTweenToCenterTime = 0.5;
    double _rewardTweenToCenterPosOffsetY = 60;
    Curve _rewardTweenOffCenterPosXCurve = Curve::Linear(0, 0, 1, 0);
    Curve _rewardTweenOffCenterPosYCurve = Curve{{{0, 0, 0, 0}, {0.4f, -120, 0, 0}, {1, 0, 0, 0}}};
    // InCubic starts slowly: half the time gives only 0.125 of the way.
    QEasingCurve _rewardTweenOffCenterVelocity = QEasingCurve::InCubic;
    // Begins at 0, the value the first flight's scale ends on, so the two join without a jump. It
    // peaks at 2.2 and leaves at 0.4; change both curves together.
    Curve _rewardTweenOffCenterScaleCurve = Curve{{{0, 0, 6, 0}, {0.3f, 2.2f, 0, 0}, {1, 0.4f, 0, 0}}};
    double _rewardTweenOffScreenTime = 0.5;

    std::optional<Global::EventReward> _currentlyObservedReward;
    int _currentLevel = 0;
    double _currentExp = 0;
    int _maxLevel = 0;
    // Starts at 1 and not 0, so a share of it taken before a real value arrives does not divide by
    // zero.
    int _requiredExp = 1;
    Tween _tweener;
    float _xpToTween = 0;
    bool _lockXpBar = false;
    bool _xpBarAnimCompleted = false;
    /// The level-up popup closed while other popups were still up: the sequence waits for the last one.
    bool _levelUpWaiting = false;
    QPointer<QQuickItem> _rewardSectionHome;
    // Pairs each item with a position. The pointer goes null if its item is destroyed, so test it
    // before using the point beside it.
    QList<std::pair<QPointer<QQuickItem>, QPointF>> _rewardHomePositions;
};

} // namespace Economy
