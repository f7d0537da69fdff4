/*
 * Draws the level tree from three kinds of parts: level entries with a reward branch, chapter
 * titles and chapter backgrounds. Initialise sets the resting look of each, hidden, locked or
 * unlocked, and the reveal methods animate from hidden to shown. Short tweens run beside
 * coroutines that wait for them by time, so the durations decide the order on screen. Item
 * pointers captured by tween callbacks are guarded, as the tree may close halfway. The title's
 * reveal also borrows the slide's overlay and expand point, then returns its picture to its own
 * parent.
 */
#include "economy/progression/LevelTreeItems.h"

#include "economy/progression/LevelProgress.h"
#include "economy/progression/LevelTreeSlide.h"
#include "economy/progression/ProgressionManager.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "game/dictionary/PvpBoardDisplaySettings.h"
#include "game/modes/records/StandardEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/sound/AudioManager.h"

QML_TYPE(Economy::LockedUnlockedElements, "LockedUnlockedElements")
QML_TYPE(Economy::UnlockItemBranch, "UnlockItemBranch")
QML_TYPE(Economy::ChapterUnlockItem, "ChapterUnlockItem")
QML_TYPE(Economy::ChapterTitleItem, "ChapterTitleItem")
QML_TYPE(Economy::ChapterBackgroundItem, "ChapterBackgroundItem")

namespace Economy {

namespace {

// Hands back the tween so that a caller can chain the shrink that follows.
Tween Grow(QQuickItem* item, double scale, const AnimParam& timing)
{
    return Tween::Scale(item, scale, timing.duration).Ease(timing.easing);
}

} // namespace

// The two looks of a branch.

void LockedUnlockedElements::SetActive(bool active)
{
    Show(_frameGO, active);
    Show(_rewardsGO, active);
}

void LockedUnlockedElements::SetFrameActive(bool active)
{
    Show(_frameGO, active);
}

void LockedUnlockedElements::SetRewardActive(bool active)
{
    // Leaves the frame alone, unlike SetActive, so a frame can stand without its reward.
    Show(_rewardsGO, active);
}

void LockedUnlockedElements::SetRewardIcon(BranchReward reward, bool activateParent)
{
    if (activateParent)
        Show(_rewardsGO, true);
    // Exactly one of these icons matches, or none: a tile back has no icon in this list, because
    // the branch draws it with its own tile item.
    Show(_gemsGO, reward == BranchReward::Gems);
    Show(_ticketsGO, reward == BranchReward::Tickets);
    Show(_dailyChallengeGO, reward == BranchReward::DailyChallenge);
    Show(_eventsGO, reward == BranchReward::Events);
    Show(_chapterGO, reward == BranchReward::NewChapter);
    Show(_boardsGO, reward == BranchReward::BoardLayout);
}

// Branches.

void UnlockItemBranch::Initialise(BranchState state, int levelIndex, bool unlocked,
                                  const std::optional<Global::EventReward>& reward)
{
    // The order matters: SetReward reads _levelIndex, and SetBranchState reads the icon that
    // SetReward chose to decide whether the tile shows.
    _levelIndex = levelIndex;
    _unlocked = unlocked;
    Show(_tickGO, unlocked);
    SetReward(reward);
    SetBranchState(state);
}

void UnlockItemBranch::SetAnimationTimings(AnimParam rewardGrowTiming, AnimParam rewardShrinkTiming,
                                           double rewardScaleFactor, AnimParam fadeToUnlockedTiming,
                                           double fadeToLockedDelay, AnimParam fadeToLockedTiming)
{
    // Only stores the values; Reveal reads them when it runs, so they must be set before the
    // reveal is played.
    _rewardGrowTiming = rewardGrowTiming;
    _rewardShrinkTiming = rewardShrinkTiming;
    _rewardScaleFactor = rewardScaleFactor;
    _fadeToUnlockedTiming = fadeToUnlockedTiming;
    _fadeToLockedDelay = fadeToLockedDelay;
    _fadeToLockedTiming = fadeToLockedTiming;
}

void UnlockItemBranch::SetReward(const std::optional<Global::EventReward>& reward)
{
    using Global::EventCurrencies;
    // A reward in the table takes precedence over a feature gate at the same level: each case
    // returns before the gates below are tested.
    if (reward) {
        switch (reward->Currency) {
        case EventCurrencies::Ticket:
            SetActiveRewardIcon(BranchReward::Tickets);
            SetRewardText(Format("{0} Tickets", reward->Amount));
            return;
        case EventCurrencies::Gem:
            SetActiveRewardIcon(BranchReward::Gems);
            SetRewardText(Format("{0} Gems", reward->Amount));
            return;
        case EventCurrencies::TileBack: {
            SetActiveRewardIcon(BranchReward::TileBack);
            // The tile needs more than an icon: a container built from the item id gives both the
            // name and the look of the preview.
            const ProgressionRewardUnlockableContainer tile(ProgressionUnlockableType::TileBack, reward->ItemId);
            SetRewardText(tile.TranslatedDisplayName());
            const QString letter = "W";
            _tileItem->Initialize(tile, &letter, true);
            return;
        }
        default:
            return; // the template's own icon and text stay
        }
    }
    const auto chapter = ProgressionManager::Instance()->GetChapterForLevel(_levelIndex);
    // The first match wins, so a level that opens the daily challenge and also starts a chapter is
    // shown as the daily challenge.
    if (_levelIndex == LevelProgress::DailyChallengeUnlockLevel()) {
        SetActiveRewardIcon(BranchReward::DailyChallenge);
        SetRewardText("Daily Challenge");
    } else if (_levelIndex == LevelProgress::EventsUnlockLevel()) {
        SetActiveRewardIcon(BranchReward::Events);
        SetRewardText("Events");
    } else if ((chapter && chapter->LevelStartIndex == _levelIndex) || _levelIndex == LevelProgress::MaxLevel() + 1) {
        // Reached on the first level of a chapter, and also on the index just past the table: with
        // a last index of 9, level 10 is announced as a new chapter.
        SetActiveRewardIcon(BranchReward::NewChapter);
        SetRewardText("New Chapter");
    } else {
        SetActiveRewardIcon(BranchReward::BoardLayout);
        for (const auto& mode : EventUtil::GetListOfAllInstantPvpConfigs()) {
            // A mode's required level is one above the index: the branch at index 4 looks for
            // modes that need 5. The loop does not stop at a match, so the last matching mode
            // supplies the icon and the name.
            if (!mode || mode->GetRequiredLevel() != _levelIndex + 1)
                continue;
            const PvpBoardDisplayObject& display = LevelProgress::BoardDisplayOf(*mode);
            SetBoardLayoutIcon(display.BoardIcon());
            SetRewardText(Translate(display.NameTranslationString()));
        }
    }
}

void UnlockItemBranch::SetRewardText(const QString& text)
{
    // Both looks get the text, whichever is visible, so a later change of state needs no new text.
    for (LockedUnlockedElements* elements : {_unlockedElements.data(), _lockedElements.data()})
        if (elements && elements->RewardText())
            elements->RewardText()->setProperty("text", text);
}

QString UnlockItemBranch::RewardText() const
{
    // Reads the unlocked look only, as SetRewardText writes the same text to both; without that
    // label the result is empty.
    return _unlockedElements && _unlockedElements->RewardText()
               ? _unlockedElements->RewardText()->property("text").toString()
               : QString();
}

void UnlockItemBranch::SetBoardLayoutIcon(const QString& boardSprite)
{
    for (LockedUnlockedElements* elements : {_unlockedElements.data(), _lockedElements.data()})
        if (elements && elements->BoardIcon())
            elements->BoardIcon()->setProperty("name", boardSprite);
}

void UnlockItemBranch::SetActiveRewardIcon(BranchReward reward)
{
    // Remembered because SetBranchState, SetRewardActive and Reveal later use it to tell whether
    // the tile preview takes part.
    _rewardIcon = reward;
    Show(_tileItem, reward == BranchReward::TileBack);
    for (LockedUnlockedElements* elements : {_unlockedElements.data(), _lockedElements.data()})
        if (elements)
            elements->SetRewardIcon(reward, false);
}

void UnlockItemBranch::SetBranchState(BranchState state)
{
    _state = state;
    // Each look is tied to one state, so a hidden branch shows neither of them, only its hidden
    // frame.
    _unlockedElements->SetActive(state == BranchState::Unlocked);
    _lockedElements->SetActive(state == BranchState::Locked);
    Show(_hiddenFrameGO, state == BranchState::Hidden);
    Show(_tileItem, state != BranchState::Hidden && _rewardIcon == BranchReward::TileBack);
    // White leaves the tile's own colours; a locked or hidden branch uses the configured tint.
    _tileItem->SetTintColour(state == BranchState::Unlocked ? QColor(Qt::white) : _tintColour);
    Show(_tickGO, state == BranchState::Unlocked);
}

void UnlockItemBranch::SetRewardActive(bool active)
{
    // The tile lies outside the two looks, so it has to be switched separately, and only when the
    // reward is a tile back.
    Show(_tileItem, active && _rewardIcon == BranchReward::TileBack);
    _unlockedElements->SetRewardActive(active);
    _lockedElements->SetRewardActive(active);
}

void UnlockItemBranch::PlayRevealRewardSequence()
{
    StartRoutine(Reveal());
}

Routine UnlockItemBranch::Reveal()
{
    // The state is Locked from the start, although the unlocked look is shown first: the player
    // gets a glimpse of the reward in full colour before it greys to the state it really has.
    _state = BranchState::Locked;
    Show(_tickGO, _unlocked);
    _unlockedElements->SetActive(true);
    _lockedElements->SetActive(false);
    Show(_hiddenFrameGO, true);
    // Opacity is reset because an earlier reveal leaves the frame faded to 0.
    _hiddenFrameGO->setOpacity(1);
    Tween::Fade(_hiddenFrameGO, 0, _fadeToUnlockedTiming.duration).Ease(_fadeToUnlockedTiming.easing);
    const bool tile = _rewardIcon == BranchReward::TileBack;
    if (tile) {
        _tileItem->SetTintColour(Qt::white);
        Show(_tileItem, true);
    }
    // The callback runs when the growth ends, perhaps after the branch has gone, so it holds a
    // guarded pointer and a copy of the timing, not the branch itself.
    const QPointer<QQuickItem> rewards(_rewardsGO);
    const AnimParam shrink = _rewardShrinkTiming;
    Grow(_rewardsGO, _rewardScaleFactor, _rewardGrowTiming).OnComplete([rewards, shrink] {
        if (rewards)
            Grow(rewards, 1, shrink);
    });
    // The delay counts from the start of the fade and the growth above, not from their end.
    co_await Seconds(_fadeToLockedDelay);

    // Activated first and then made transparent in the same step, with no wait between, so the
    // locked look is not seen at full strength before its fade.
    _lockedElements->SetActive(true);
    SetRewardActive(true);
    QQuickItem* frame = _lockedElements->FrameCanvasGroup();
    QQuickItem* reward = _lockedElements->RewardsCanvasGroup();
    if (frame)
        frame->setOpacity(0);
    if (reward)
        reward->setOpacity(0);
    if (frame)
        Tween::Fade(frame, 1, _fadeToLockedTiming.duration);
    // A tile changes tint instead of fading in a greyed copy, so it stays visible throughout.
    if (tile) {
        const QPointer<RewardTileItem> preview(_tileItem);
        const QColor to = _tintColour;
        // Each channel goes from 1, which is white, to the tint: for a red of 0.4, half way gives
        // 1 + (0.4 - 1) * 0.5 = 0.7.
        Tween::Value(this, 0, 1, _fadeToLockedTiming.duration, [preview, to](double p) {
            if (preview)
                preview->SetTintColour(QColor::fromRgbF(
                    float(1 + (to.redF() - 1) * p), float(1 + (to.greenF() - 1) * p), float(1 + (to.blueF() - 1) * p)));
        }).Ease(_fadeToLockedTiming.easing);
    } else if (reward) {
        Tween::Fade(reward, 1, _fadeToLockedTiming.duration).Ease(_fadeToLockedTiming.easing);
    }
    _unlockedElements->SetActive(false);
}

// Level entries.

void ChapterUnlockItem::Initialise(const ProgressionLevel& level, int levelIndex, bool isHidden)
{
    const auto data = UserStateUtil::Data();
    _levelIndex = levelIndex;
    // Reaching the index is enough: a player at level 4 has entries 0 to 4 unlocked.
    _unlocked = data->CurrentLevel >= levelIndex;
    Show(_unlockedLevelGO, _unlocked);
    Show(_lockedLevelGO, !_unlocked);
    // Both badges get the number, counted from 1: index 4 reads 5.
    for (QQuickItem* label : {_unlockLevelText.data(), _lockedLevelText.data()})
        label->setProperty("text", QString::number(levelIndex + 1));
    // Only the entry right after the player's level fills partly; later ones stay at 0. With 150
    // experience of a required 600 it shows 0.25. The test for a positive requirement avoids
    // dividing by zero, and the clamp holds surplus experience at a full bar.
    double fill = 0;
    if (_unlocked)
        fill = 1;
    else if (levelIndex == data->CurrentLevel + 1 && level.ExpToNextLevel > 0)
        fill = std::clamp(double(data->CurrentExp) / level.ExpToNextLevel, 0.0, 1.0);
    _xpFill->setProperty("fillAmount", fill);

    // Odd indices point left and even ones right, so the branches alternate along the tree.
    _activeBranch->setProperty("pointsLeft", levelIndex % 2 != 0);
    // Only the first reward of the row is drawn; an empty row passes no reward, which makes the
    // branch look for a feature gate instead.
    const std::optional<Global::EventReward> reward =
        level.Rewards.isEmpty() ? std::nullopt : std::optional(level.Rewards.first());
    // Hidden wins over unlocked, and the branch is then told it is not unlocked, so no tick gives
    // the entry away.
    const BranchState state = isHidden ? BranchState::Hidden : _unlocked ? BranchState::Unlocked : BranchState::Locked;
    _activeBranch->Initialise(state, levelIndex, isHidden ? false : _unlocked, reward);
    _activeBranch->SetAnimationTimings(_rewardGrowDuration, _rewardShrinkDuration, _rewardScaleFactor,
                                       _fadeToUnlockedDuration, _fadeToLockedDelay, _fadeToLockedDuration);
    // Rewards belong to the row below the level they are paid on: the entry for level 5 asks for
    // row 4.
    if (_rewardTooltip)
        _rewardTooltip->RewardInit(levelIndex - 1);
    Show(_rewardTooltipRoot, !isHidden);
}

double ChapterUnlockItem::Fill() const
{
    return _xpFill->property("fillAmount").toDouble();
}

void ChapterUnlockItem::PlayRevealRewardSequence()
{
    // The reveal ends in the locked look, so an entry already reached is left as it is.
    if (_unlocked)
        return;
    _activeBranch->PlayRevealRewardSequence();
    Show(_lockedLevelGO, true);
    const QPointer<QQuickItem> badge(_lockedLevelGO);
    const AnimParam shrink = _levelIconShrinkDuration;
    Grow(_lockedLevelGO, _levelIconScaleFactor, _levelIconGrowDuration).OnComplete([badge, shrink] {
        if (badge)
            Grow(badge, 1, shrink);
    });
}

// Chapter titles.

void ChapterTitleItem::Initialise(const ProgressionChapter& chapter, int chapterIndex, bool isHidden, bool showXpBar)
{
    _chapterImage->setProperty("name", chapter.BackgroundSprite);
    _titleText->setProperty("text", Translate("chapter_title_generic", chapterIndex + 1));
    // Kept because the reveal later needs to know whether there is a bar to fill.
    _showXpBar = showXpBar;
    SetHiddenState(isHidden);
    Show(_xpBar, showXpBar);
    Show(_chapterDivider, showXpBar);
}

QString ChapterTitleItem::Title() const
{
    return _titleText->property("text").toString();
}

void ChapterTitleItem::SetHiddenState(bool isHidden)
{
    _hidden = isHidden;
    // A hidden chapter has an empty bar and a shown one a full bar; the bar marks the chapter as
    // opened and is not a measure of experience.
    _xpFill->setProperty("fillAmount", isHidden ? 0.0 : 1.0);
    _titleBG->setProperty("color", isHidden ? _hiddenColor : QColor(Qt::white));
    Show(_hiddenImage, isHidden);
    // A reveal fades this cover to 0, so it must be made opaque again when the title is hidden
    // once more.
    if (isHidden)
        _hiddenImage->setOpacity(1);
}

RoutineHandle ChapterTitleItem::PlayRevealTitleSequence(int chapterIndex)
{
    // Returns the handle, so a caller can follow the sequence.
    return StartRoutine(RevealTitle(chapterIndex));
}

Routine ChapterTitleItem::RevealTitle(int chapterIndex)
{
    // Starts from the hidden look whatever came before, so the sequence can be replayed.
    SetHiddenState(true);
    Show(_glowImage, true);
    _glowImage->setOpacity(0);
    if (_showXpBar) {
        Tween::Property(_xpFill, "fillAmount", 1.0, _xpBarFillTiming.duration).Ease(_xpBarFillTiming.easing);
        AudioManager::Play("XpBarFill");
    }
    // The wait happens with or without a bar, so the timing of the later steps does not depend on
    // it.
    co_await Seconds(_xpBarFillTiming.duration);

    AudioManager::Play("TitleColourFade", AudioSourceChannel::Primary, 0.67);
    Tween::Property(_titleBG, "color", QColor(Qt::white), _titleFadeUpTiming.duration);
    co_await Seconds(_titleFadeUpTiming.duration + _titleFadeUpPauseDelay);

    // The slide is optional: without it the picture grows in place, with no overlay and no sliding
    // title.
    QQuickItem* expandPoint = _slide ? _slide->TitleExpandPointRect() : nullptr;
    if (_slide)
        _slide->PlayOverlayFadeSequence(0.67, _pictureGrowDuration, QEasingCurve::Linear);
    AudioManager::Play("PhotoGrow");
    if (expandPoint) {
        // The picture moves under the expand point but keeps its place on screen, so that the move
        // below starts where the player last saw it.
        ReparentInPlace(_chapterPictureRect, expandPoint);
        // Moves set the top left corner, so the target is worked out from the centre: in a 400 by
        // 300 expand point the picture's centre goes to (200, 150).
        Tween::Move(
            _chapterPictureRect,
            PositionForCentre(_chapterPictureRect, QPointF(expandPoint->width() / 2, expandPoint->height() / 2)),
            _pictureGrowDuration);
    }
    // Rotation and scale follow curves frame by frame while the move above runs for the same
    // duration, so the three finish together.
    double elapsed = 0;
    bool revealed = false;
    while (elapsed <= _pictureGrowDuration) {
        const float p = float(std::clamp(elapsed / _pictureGrowDuration, 0.0, 1.0));
        _chapterPictureRect->setRotation(_pictureExpandRotationCurve.Evaluate(p));
        _chapterPictureRect->setScale(_pictureExpandScaleCurve.Evaluate(p));
        // The flag makes the reveal start once, on the first frame at or past the delay. The delay
        // must not exceed the grow duration, or the loop ends before it.
        if (!revealed && elapsed >= _pictureRevealDelay) {
            revealed = true;
            AudioManager::Play("PhotoReveal");
            Tween::Fade(_hiddenImage, 0, _pictureRevealTiming.duration).Ease(_pictureRevealTiming.easing);
            const QPointer<QQuickItem> glow(_glowImage);
            // The glow rises for half its time and falls for the other half: 0.6 seconds gives 0.3
            // up and 0.3 down.
            const double half = _glowDuration / 2;
            Tween::Fade(_glowImage, 1, half).OnComplete([glow, half] {
                if (glow)
                    Tween::Fade(glow, 0, half);
            });
        }
        co_await NextFrame();
        elapsed += Clock::DeltaTime();
    }
    // The last frame rarely falls exactly on the end, so the final values are set outright.
    _chapterPictureRect->setRotation(_pictureExpandRotationCurve.Evaluate(1));
    _chapterPictureRect->setScale(_pictureExpandScaleCurve.Evaluate(1));
    if (_slide) {
        _slide->PlaySlidingTitleSequence(Translate("level_up_blast_chapter_desc", chapterIndex + 1));
        const QPointer<LevelTreeSlide> slide(_slide);
        // The condition also ends the wait if the slide is destroyed, as the title's sequence
        // would then never report its end.
        co_await Until([slide] { return !slide || !slide->SlidingTitleSequencePlaying(); });
        _slide->PlayOverlayFadeSequence(0, _pictureShrinkTiming.duration, _pictureShrinkTiming.easing);
    }
    AudioManager::Play("PhotoShrink");
    // Returns to the curves' values at 0, the pose in which the growth began.
    Tween::Rotate(_chapterPictureRect, _pictureExpandRotationCurve.Evaluate(0), _pictureShrinkTiming.duration);
    Tween::Scale(_chapterPictureRect, _pictureExpandScaleCurve.Evaluate(0), _pictureShrinkTiming.duration)
        .Ease(_pictureShrinkTiming.easing);
    // Taken once, in screen coordinates, because the picture and its home have different parents
    // during the flight.
    const QPointF start = ScreenCentre(_chapterPictureRect);
    elapsed = 0;
    while (elapsed <= _pictureShrinkTiming.duration) {
        const double p = std::clamp(elapsed / _pictureShrinkTiming.duration, 0.0, 1.0);
        // Read anew each frame, so the picture still lands in place if the tree scrolls. From x
        // 100 to a home at 300, a quarter of the time gives 150.
        const QPointF target = ScreenCentre(_chapterPictureParent);
        if (_chapterPictureRect->parentItem())
            SetCentre(_chapterPictureRect, FromScreen(_chapterPictureRect->parentItem(), start + (target - start) * p));
        co_await NextFrame();
        elapsed += Clock::DeltaTime();
    }
    // Only now does the picture go back to its own parent; position, rotation and scale are then
    // reset to clear what the flight left behind.
    SetParent(_chapterPictureRect, _chapterPictureParent);
    _chapterPictureRect->setPosition({0, 0});
    _chapterPictureRect->setRotation(0);
    _chapterPictureRect->setScale(1);
    // Settles the title in its open look: full bar, white background and no cover, whatever the
    // tweens had reached.
    SetHiddenState(false);
    Show(_glowImage, false);
}

// Chapter backgrounds.

void ChapterBackgroundItem::Initialise(const QUrl& blurred, const QString& picture, double height, bool isHidden)
{
    _chapterImage->setProperty("blurred", blurred);
    _chapterImage->setProperty("name", picture);
    // The caller sets the height, so the background can span the entries of its chapter.
    setHeight(height);
    SetHiddenState(isHidden);
}

void ChapterBackgroundItem::SetHiddenState(bool isHidden)
{
    // One of the two roots is visible at rest; both show together only during the reveal.
    _hidden = isHidden;
    Show(_defaultBackgroundRoot, isHidden);
    Show(_chapterBackgroundRoot, !isHidden);
    // Makes the group opaque in case a reveal had set it to 0 and not finished.
    if (!isHidden)
        _chapterGroup->setOpacity(1);
}

void ChapterBackgroundItem::PlayRevealImageSequence()
{
    // Stays true until the fade completes, which is the only place here that clears it.
    _revealImageSequencePlaying = true;
    // The default stays on beneath while the picture fades in, so no gap shows between them;
    // SetHiddenState then removes it at the end.
    Show(_defaultBackgroundRoot, true);
    Show(_chapterBackgroundRoot, true);
    // Set before the fade, in the same step that shows the root, so the picture does not flash at
    // full opacity.
    _chapterGroup->setOpacity(0);
    Tween::Fade(_chapterGroup, 1, _revealFadeDuration).OnComplete([this] {
        SetHiddenState(false);
        _revealImageSequencePlaying = false;
    });
}

} // namespace Economy
