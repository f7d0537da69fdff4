/*
 * Declares the items that a level tree is put together from: chapter titles, level entries with
 * their reward branches, and chapter backgrounds. LevelTreeSlide creates them from templates,
 * calls Initialise on each, and later drives the reveal of a chapter through SetHiddenState,
 * SetBranchState and the Play methods. QML hands the child items over through the MEMBER
 * properties, and QPointer members keep them without owning them, so a pointer turns null when its
 * item is destroyed. The items hold their own look and timings, while the order of a reveal and
 * the scrolling belong to the slide.
 */
#pragma once

#include "economy/collection/RewardTileItem.h"
#include "engine/core/Curve.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "game/modes/rewards/EventReward.h"
#include "shell/hints/ToolTip.h"

#include <QColor>
#include <QEasingCurve>
#include <QUrl>

#include <optional>

namespace Economy {

struct ProgressionChapter;
struct ProgressionLevel;
class LevelTreeSlide;

/// A duration and its easing, for each timed step of the tree.
struct AnimParam {
    // In seconds: the slide gives the same durations to its tweens and to Seconds() when it waits
    // for them to end.
    double duration = 0.4;
    QEasingCurve easing = QEasingCurve::OutQuad;
};

// Hidden is not only a starting look: the slide's reveal puts locked branches back to Hidden
// before it plays them one by one.
enum class BranchState { Unlocked = 0, Locked = 1, Hidden = 2 };
enum class BranchReward {
    Gems = 0,
    Tickets = 1,
    TileBack = 2,
    DailyChallenge = 3,
    Events = 4,
    NewChapter = 5,
    BoardLayout = 6
};

/// One look of a branch (unlocked or locked): its frame, its reward and the icon of each kind.
class LockedUnlockedElements : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* rewardText MEMBER _rewardText)
    Q_PROPERTY(QQuickItem* frameGO MEMBER _frameGO)
    Q_PROPERTY(QQuickItem* rewardsGO MEMBER _rewardsGO)
    Q_PROPERTY(QQuickItem* gemsGO MEMBER _gemsGO)
    Q_PROPERTY(QQuickItem* ticketsGO MEMBER _ticketsGO)
    Q_PROPERTY(QQuickItem* dailyChallengeGO MEMBER _dailyChallengeGO)
    Q_PROPERTY(QQuickItem* eventsGO MEMBER _eventsGO)
    Q_PROPERTY(QQuickItem* chapterGO MEMBER _chapterGO)
    Q_PROPERTY(QQuickItem* boardsGO MEMBER _boardsGO)
    Q_PROPERTY(QQuickItem* boardIcon MEMBER _boardIcon)

public:
    QQuickItem* FrameCanvasGroup() const { return _frameGO; }
    QQuickItem* RewardsCanvasGroup() const { return _rewardsGO; }
    // Returns the item that shows the text, whereas UnlockItemBranch::RewardText returns a string.
    QQuickItem* RewardText() const { return _rewardText; }
    QQuickItem* BoardIcon() const { return _boardIcon; }
    void SetActive(bool active);
    void SetFrameActive(bool active);
    void SetRewardActive(bool active);
    void SetRewardIcon(BranchReward reward, bool activateParent);

private:
    // QPointer, because these items belong to the QML scene and may go before this object does.
    // None of the properties here is REQUIRED, so a template may leave some unset and the pointer
    // is then null.
    QPointer<QQuickItem> _rewardText;
    QPointer<QQuickItem> _frameGO;
    QPointer<QQuickItem> _rewardsGO;
    QPointer<QQuickItem> _gemsGO;
    QPointer<QQuickItem> _ticketsGO;
    QPointer<QQuickItem> _dailyChallengeGO;
    QPointer<QQuickItem> _eventsGO;
    QPointer<QQuickItem> _chapterGO;
    QPointer<QQuickItem> _boardsGO;
    QPointer<QQuickItem> _boardIcon;
};

/// The branch of a level entry: what reaching the level brings, in its unlocked, locked or hidden look.
class UnlockItemBranch : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* tickGO MEMBER _tickGO REQUIRED)
    Q_PROPERTY(QQuickItem* hiddenFrameGO MEMBER _hiddenFrameGO REQUIRED)
    Q_PROPERTY(QQuickItem* rewardsGO MEMBER _rewardsGO REQUIRED)
    Q_PROPERTY(Economy::RewardTileItem* tileItem MEMBER _tileItem REQUIRED)
    Q_PROPERTY(QColor tintColour MEMBER _tintColour)
    Q_PROPERTY(Economy::LockedUnlockedElements* unlockedElements MEMBER _unlockedElements REQUIRED)
    Q_PROPERTY(Economy::LockedUnlockedElements* lockedElements MEMBER _lockedElements REQUIRED)

public:
    // The reward is optional because a level may bring none, so an empty value is valid input here
    // and in SetReward.
    void Initialise(BranchState state, int levelIndex, bool unlocked, const std::optional<Global::EventReward>& reward);
    void SetAnimationTimings(AnimParam rewardGrowTiming, AnimParam rewardShrinkTiming, double rewardScaleFactor,
                             AnimParam fadeToUnlockedTiming, double fadeToLockedDelay, AnimParam fadeToLockedTiming);
    void SetReward(const std::optional<Global::EventReward>& reward);
    void SetBranchState(BranchState state);
    void SetActiveRewardIcon(BranchReward reward);
    void SetRewardActive(bool active);
    void SetRewardText(const QString& text);
    void SetBoardLayoutIcon(const QString& boardSprite);
    // Returns nothing to wait on, so a caller that wants branches to appear one after another has
    // to space the calls itself.
    void PlayRevealRewardSequence();

    BranchReward RewardIcon() const { return _rewardIcon; }
    QString RewardText() const;
    BranchState State() const { return _state; }

private:
    Routine Reveal();

    QPointer<QQuickItem> _tickGO;
    QPointer<QQuickItem> _hiddenFrameGO;
    QPointer<QQuickItem> _rewardsGO;
    QPointer<RewardTileItem> _tileItem;
    // The property is not REQUIRED, unlike the item properties beside it, so this default stands
    // when the template sets no tint.
    QColor _tintColour = QColor("#8F86C2");
    QPointer<LockedUnlockedElements> _unlockedElements;
    QPointer<LockedUnlockedElements> _lockedElements;
    AnimParam _rewardGrowTiming{0.15, QEasingCurve::OutQuad};
    // OutBack runs a little past its end value and comes back. A shrink with it dips just under
    // the final size before it settles, which gives the pop its bounce.
    AnimParam _rewardShrinkTiming{0.25, QEasingCurve::OutBack};
    double _rewardScaleFactor = 1.25;
    AnimParam _fadeToUnlockedTiming{0.25, QEasingCurve::OutQuad};
    double _fadeToLockedDelay = 0.35;
    AnimParam _fadeToLockedTiming{0.35, QEasingCurve::InOutQuad};
    BranchReward _rewardIcon = BranchReward::Gems;
    BranchState _state = BranchState::Locked;
    int _levelIndex = 0;
    bool _unlocked = false;
};

/// One level of the tree: its badge with the number, a little experience fill, and its branch to one side.
class ChapterUnlockItem : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* xpFill MEMBER _xpFill REQUIRED)
    Q_PROPERTY(QQuickItem* unlockedLevelGO MEMBER _unlockedLevelGO REQUIRED)
    Q_PROPERTY(QQuickItem* lockedLevelGO MEMBER _lockedLevelGO REQUIRED)
    Q_PROPERTY(QQuickItem* unlockLevelText MEMBER _unlockLevelText REQUIRED)
    Q_PROPERTY(QQuickItem* lockedLevelText MEMBER _lockedLevelText REQUIRED)
    Q_PROPERTY(ToolTip* rewardTooltip MEMBER _rewardTooltip)
    Q_PROPERTY(QQuickItem* rewardTooltipRoot MEMBER _rewardTooltipRoot)
    /// The one card, which goes to the left of the trunk for an odd level and to the right for an even one.
    Q_PROPERTY(Economy::UnlockItemBranch* branch MEMBER _activeBranch REQUIRED)

public:
    // `levelIndex` counts from one across the whole tree, not within the chapter: the slide passes
    // LevelStartIndex + i + 1, so the first entry of a chapter that starts at 10 gets 11.
    void Initialise(const ProgressionLevel& level, int levelIndex, bool isHidden);
    void PlayRevealRewardSequence();

    // The slide's reveal goes through this to hide the branch of a locked entry, and uses the
    // result without a null check, so the template has to supply the branch.
    UnlockItemBranch* ActiveBranch() const { return _activeBranch; }
    int LevelIndex() const { return _levelIndex; }
    bool Unlocked() const { return _unlocked; }
    double Fill() const;

private:
    QPointer<QQuickItem> _xpFill;
    QPointer<QQuickItem> _unlockedLevelGO;
    QPointer<QQuickItem> _lockedLevelGO;
    QPointer<QQuickItem> _unlockLevelText;
    QPointer<QQuickItem> _lockedLevelText;
    QPointer<ToolTip> _rewardTooltip;
    QPointer<QQuickItem> _rewardTooltipRoot;
    AnimParam _levelIconGrowDuration{0.15, QEasingCurve::OutQuad};
    AnimParam _levelIconShrinkDuration{0.3, QEasingCurve::OutBack};
    double _levelIconScaleFactor = 1.3;
    // The six reward and fade values from here down have the same defaults as those in
    // UnlockItemBranch and stand in the order that SetAnimationTimings takes them. A default
    // changed in one class alone makes the two sets differ.
    AnimParam _rewardGrowDuration{0.15, QEasingCurve::OutQuad};
    AnimParam _rewardShrinkDuration{0.25, QEasingCurve::OutBack};
    double _rewardScaleFactor = 1.25;
    AnimParam _fadeToUnlockedDuration{0.25, QEasingCurve::OutQuad};
    double _fadeToLockedDelay = 0.35;
    AnimParam _fadeToLockedDuration{0.35, QEasingCurve::InOutQuad};
    QPointer<UnlockItemBranch> _activeBranch;
    int _levelIndex = 0;
    bool _unlocked = false;
};

/// The title of a chapter: its picture, its name, and the bar that joins it to the chapter below.
class ChapterTitleItem : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* xpBar MEMBER _xpBar REQUIRED)
    Q_PROPERTY(QQuickItem* xpFill MEMBER _xpFill REQUIRED)
    Q_PROPERTY(QQuickItem* titleText MEMBER _titleText REQUIRED)
    Q_PROPERTY(QQuickItem* titleBG MEMBER _titleBG REQUIRED)
    Q_PROPERTY(QColor hiddenColor MEMBER _hiddenColor)
    Q_PROPERTY(QQuickItem* chapterPictureParent MEMBER _chapterPictureParent REQUIRED)
    Q_PROPERTY(QQuickItem* chapterPictureRect MEMBER _chapterPictureRect REQUIRED)
    Q_PROPERTY(QQuickItem* chapterImage MEMBER _chapterImage REQUIRED)
    Q_PROPERTY(QQuickItem* hiddenImage MEMBER _hiddenImage REQUIRED)
    Q_PROPERTY(QQuickItem* glowImage MEMBER _glowImage REQUIRED)
    Q_PROPERTY(QQuickItem* chapterDivider MEMBER _chapterDivider REQUIRED)

public:
    // The slide passes `showXpBar` as false for chapter 0 alone, as there is no chapter below it
    // for the bar to join.
    void Initialise(const ProgressionChapter& chapter, int chapterIndex, bool isHidden, bool showXpBar);
    void SetHiddenState(bool isHidden);
    // Called before Initialise when the slide creates a title, so the slide is already known while
    // the title sets itself up.
    void SetSlide(LevelTreeSlide* slide) { _slide = slide; }
    // The handle lets a caller wait for the end of the sequence. The chapter reveal ignores it and
    // goes on after a fixed delay, so the title may still be moving while the tree scrolls.
    RoutineHandle PlayRevealTitleSequence(int chapterIndex);
    bool IsHidden() const { return _hidden; }
    QString Title() const;

private:
    Routine RevealTitle(int chapterIndex);

    QPointer<QQuickItem> _xpBar;
    QPointer<QQuickItem> _xpFill;
    QPointer<QQuickItem> _titleText;
    QPointer<QQuickItem> _titleBG;
    QColor _hiddenColor = QColor("#6D64A8");
    QPointer<QQuickItem> _chapterPictureParent;
    QPointer<QQuickItem> _chapterPictureRect;
    QPointer<QQuickItem> _chapterImage;
    QPointer<QQuickItem> _hiddenImage;
    QPointer<QQuickItem> _glowImage;
    QPointer<QQuickItem> _chapterDivider;
    AnimParam _xpBarFillTiming{0.6, QEasingCurve::OutQuad};
    AnimParam _titleFadeUpTiming{0.4, QEasingCurve::Linear};
    double _titleFadeUpPauseDelay = 0.2;
    double _pictureGrowDuration = 0.8;
    // The second numbers go 0, -8, 0, so the rotation ends where it began and leaves no tilt
    // behind.
    Curve _pictureExpandRotationCurve = Curve{{{0, 0, 0, 0}, {0.5f, -8, 0, 0}, {1, 0, 0, 0}}};
    // The second numbers rise from 1 to 2.4 at 0.7 and fall to 2.2 at 1, so the picture overshoots
    // and is still enlarged when the curve ends. Something has to bring it back to its normal size
    // afterwards.
    Curve _pictureExpandScaleCurve = Curve{{{0, 1, 0, 0}, {0.7f, 2.4f, 0, 0}, {1, 2.2f, 0, 0}}};
    double _pictureRevealDelay = 0.45;
    AnimParam _pictureRevealTiming{0.4, QEasingCurve::OutQuad};
    double _glowDuration = 0.8;
    AnimParam _pictureShrinkTiming{0.5, QEasingCurve::InOutQuad};
    bool _showXpBar = false;
    bool _hidden = false;
    // A back reference to the slide that made this title. It turns null if the slide is destroyed
    // first, so test it before use.
    QPointer<LevelTreeSlide> _slide;
};

/// The full-screen picture behind a chapter, cut off where the next chapter's title begins.
class ChapterBackgroundItem : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* rectMask MEMBER _rectMask REQUIRED)
    Q_PROPERTY(QQuickItem* chapterBackgroundRoot MEMBER _chapterBackgroundRoot REQUIRED)
    Q_PROPERTY(QQuickItem* defaultBackgroundRoot MEMBER _defaultBackgroundRoot REQUIRED)
    Q_PROPERTY(QQuickItem* chapterGroup MEMBER _chapterGroup REQUIRED)
    Q_PROPERTY(QQuickItem* chapterImage MEMBER _chapterImage REQUIRED)
    Q_PROPERTY(double revealFadeDuration MEMBER _revealFadeDuration)

public:
    /// `blurred` is the blurred picture, when the blurrer has made it; `picture` the chapter's own otherwise.
    void Initialise(const QUrl& blurred, const QString& picture, double height, bool isHidden);
    // The reveal calls this with true on a chapter already reached, so that the picture has
    // something to be revealed from.
    void SetHiddenState(bool isHidden);
    void PlayRevealImageSequence();
    // The slide polls this right after PlayRevealImageSequence to learn when the picture is done.
    // The flag therefore has to be true by the first poll and go back to false at the end, or the
    // reveal runs on too early or waits for ever.
    bool RevealImageSequencePlaying() const { return _revealImageSequencePlaying; }
    // The slide writes a `topInset` property on this item in its late update, so the template's
    // mask has to declare one for the cut to follow the scrolling.
    QQuickItem* RectMask() const { return _rectMask; }
    bool IsHidden() const { return _hidden; }

private:
    QPointer<QQuickItem> _rectMask;
    QPointer<QQuickItem> _chapterBackgroundRoot;
    QPointer<QQuickItem> _defaultBackgroundRoot;
    QPointer<QQuickItem> _chapterGroup;
    QPointer<QQuickItem> _chapterImage;
    double _revealFadeDuration = 0.6;
    bool _revealImageSequencePlaying = false;
    bool _hidden = false;
};

} // namespace Economy
