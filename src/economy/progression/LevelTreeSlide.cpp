/*
 * Builds the scrolling tree of chapters and levels, scrolls it, and plays the reveal of a newly
 * reached chapter. BuildTree runs as a routine from OnStart and fills three lists that share the
 * chapter index: titles, level entries and backgrounds. RevealChapter is a second routine that
 * waits for `_built` before it reads those lists, and `_openedFromLevelUp` tells BuildTree to
 * leave the scrolling to it. All scrolling goes through ScrollTo, and OnLateUpdate trims the
 * backgrounds to whatever offset results.
 */
#include "economy/progression/LevelTreeSlide.h"

#include "analytics/AnalyticsInterface.h"
#include "economy/progression/LevelProgress.h"
#include "economy/progression/ProgressionManager.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Templates.h"
#include "foundation/ui/images/SpriteBlurrer.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "shell/sound/AudioManager.h"

#include <QQmlComponent>

#include <limits>

QML_TYPE(Economy::LevelTreeSlide, "LevelTreeSlideScript")

namespace Economy {

LevelTreeSlide* LevelTreeSlide::Instance()
{
    // Set by OnEnable and cleared by OnDisable, so callers have to expect null when the slide is
    // not enabled.
    return _instance;
}

void LevelTreeSlide::OnCreate()
{
    _scaledScreenSize = size();
}

void LevelTreeSlide::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    Node::geometryChange(newGeometry, oldGeometry);
    // A plain move needs no work, and an empty recorded size means OnCreate or BuildTree has not
    // yet stored a real one.
    if (newGeometry.size() == oldGeometry.size() || _scaledScreenSize.isEmpty())
        return;
    _scaledScreenSize = newGeometry.size();
    for (ChapterBackgroundItem* background : std::as_const(_chapterBackgroundItems))
        background->setHeight(newGeometry.height());
}

void LevelTreeSlide::OnEnable()
{
    // The first slide enabled keeps the place. The matching test in OnDisable stops another slide
    // from clearing an instance that is not its own.
    if (!_instance)
        _instance = this;
}

void LevelTreeSlide::OnDisable()
{
    if (_instance == this)
        _instance = nullptr;
}

void LevelTreeSlide::OnStart()
{
    StartRoutine(BuildTree());
}

Routine LevelTreeSlide::BuildTree()
{
    // Read once, so the analytics, the choice of chapters and the final scroll agree even if the
    // level changes while the tree is built over frames.
    const int currentLevel = UserStateUtil::Data()->CurrentLevel;
    Log::Info("Level Tree Slide Opened");
    // Holds back a RevealChapter that is waiting, until the new lists are complete.
    _built = false;
    _scaledScreenSize = size();
    _slidingTitleRect->setVisible(false);
    _darkOverlay->setOpacity(0);
    DestroyChildren(_chapterItemsRoot);
    DestroyChildren(_chapterBackgroundsRoot);
    // The lists are emptied in the same step that destroys the items, with no co_await between, so
    // OnLateUpdate and geometryChange do not meet entries of the old tree.
    _chapterTitleItems.clear();
    _chapterUnlockItems.clear();
    _chapterBackgroundItems.clear();
    _chapterTable = ProgressionManager::Instance()->ChapterTable();
    // Opened by a tap, a tree of many chapters is made over a few frames while the slide comes in, and shown once
    // it stands and has scrolled to the player's level. A reveal after a level-up, timed from the opening, has it
    // at once. Each new item goes first, so the first chapter ends at the bottom.
    const int perFrame = _openedFromLevelUp ? std::numeric_limits<int>::max() : ItemsPerFrame;
    _scrollRect->setOpacity(0);
    int madeThisFrame = 0;
    // The first item ever made of a template also links the template into the engine, which costs as much as a few
    // items: it has its frame to itself.
    static QSet<const QQmlComponent*> madeBefore;
    const auto made = [&](QQuickItem* item, const QQmlComponent* source) {
        SetSiblingIndex(item, 0);
        const bool first = !madeBefore.contains(source);
        madeBefore.insert(source);
        // The count stands on the left of the || so that it goes up on every call. With a limit of
        // 4, the fourth item returns true. The caller then waits a frame and sets the count back
        // to zero itself. With the limit at the largest int, neither side asks for a pause.
        return ++madeThisFrame >= perFrame || (first && perFrame < std::numeric_limits<int>::max());
    };

    // Copies, for the tree is built over frames and the settings may bring a new chapter table meanwhile.
    const auto reached = ProgressionManager::Instance()->GetChaptersUptoLevel(currentLevel);
    const QList<std::shared_ptr<ProgressionChapter>> chapters = _chapterTable->ProgressionChapters;
    // The frame that opened it has done enough: the items, and the analytics batch written again, begin in the next.
    if (perFrame < std::numeric_limits<int>::max())
        co_await NextFrame();
    AnalyticsInterface::OnProgressionTreeSlideOpened(currentLevel, _openedFromLevelUp);
    // Chapters past the reached ones are shown hidden, as far as the table goes. With 3 reached, 2
    // mystery chapters and 4 in the table, min(5, 4) gives 4, so only index 3 is added as hidden.
    const int mysteryEnd = std::min(int(reached.size()) + _mysteryChapterCount, int(chapters.size()));
    for (int k = 0; k < std::max(int(reached.size()), mysteryEnd); ++k) {
        const bool hidden = k >= reached.size();
        const std::shared_ptr<ProgressionChapter> chapter = hidden ? chapters[k] : reached[k];
        _chapterTitleItems.append(CreateTitleItemForChapter(chapter, k, hidden));
        // Appended even before any level is known, so that a chapter without levels still has its
        // list and the index stays in step with the titles.
        _chapterUnlockItems.append(QList<ChapterUnlockItem*>());
        if (made(_chapterTitleItems.last(), _chapterTitleItemPrefab)) {
            co_await NextFrame();
            madeThisFrame = 0;
        }
        const QList<ProgressionLevel> levels = ProgressionManager::Instance()->GetChapterLevels(chapter);
        for (int i = 0; i < levels.size(); ++i) {
            // LevelStartIndex counts from zero and the entry's level from one: with a start of 10,
            // i = 0 makes level 11.
            ChapterUnlockItem* entry = CreateUnlockItem(levels[i], chapter->LevelStartIndex + i + 1, hidden);
            _chapterUnlockItems.last().append(entry);
            if (made(entry, _chapterUnlockItemPrefab)) {
                co_await NextFrame();
                madeThisFrame = 0;
            }
        }
    }
    // Made after the last chapter and then moved to the front, so it ends up at the top of the
    // tree. ScrollToChapter uses it as the target for an index beyond the last title.
    _comingSoonGO = Templates::Create(_chapterComingSoonPrefab.data(), _chapterItemsRoot);
    _comingSoonGO->setProperty("slide", QVariant::fromValue(static_cast<QObject*>(this)));
    if (made(_comingSoonGO, _chapterComingSoonPrefab)) {
        co_await NextFrame();
        madeThisFrame = 0;
    }

    for (int i = 0; i < _chapterTitleItems.size(); ++i) {
        auto* background =
            Templates::Create<ChapterBackgroundItem>(_chapterBackgroundPrefab.data(), _chapterBackgroundsRoot);
        const SpriteBlurrer* blurrer = SpriteBlurrer::Instance();
        // The cache is keyed by chapter index, such as ChapterBG_2 for the third chapter. Without
        // a blurrer or a cached picture the URL is left empty and the chapter's own sprite name
        // goes along for that case.
        const TexturePtr blurred = blurrer ? blurrer->GetCachedSprite(Format("ChapterBG_{0}", i)) : nullptr;
        background->Initialise(blurred ? blurred->Url() : QUrl(), chapters.value(i)->BackgroundSprite,
                               _scaledScreenSize.height(), i >= reached.size());
        _chapterBackgroundItems.append(background);
        // Moving each new background to the front of the siblings leaves chapter 0 last, and so
        // drawn over the later ones. The inset from OnLateUpdate then lets the next chapter's
        // picture show above it.
        if (made(background, _chapterBackgroundPrefab)) {
            co_await NextFrame();
            madeThisFrame = 0;
        }
    }
    _built = true;
    co_await NextFrame();
    // After a level-up RevealChapter does the scrolling, and a jump from here would cut into it.
    if (!_openedFromLevelUp)
        ScrollToLevel(currentLevel, 0, QEasingCurve::InOutQuad);
    _scrollRect->setOpacity(1);
}

ChapterTitleItem* LevelTreeSlide::CreateTitleItemForChapter(const std::shared_ptr<ProgressionChapter>& chapter,
                                                            int chapterIndex, bool isChapterHidden)
{
    auto* title = Templates::Create<ChapterTitleItem>(_chapterTitleItemPrefab.data(), _chapterItemsRoot);
    title->SetSlide(this);
    title->Initialise(*chapter, chapterIndex, isChapterHidden, chapterIndex > 0);
    return title;
}

QList<ChapterUnlockItem*>
LevelTreeSlide::CreateUnlockItemsForChapter(const std::shared_ptr<ProgressionChapter>& chapter, bool isChapterHidden)
{
    QList<ChapterUnlockItem*> entries;
    const QList<ProgressionLevel> levels = ProgressionManager::Instance()->GetChapterLevels(chapter);
    for (int i = 0; i < levels.size(); ++i)
        entries.append(CreateUnlockItem(levels[i], chapter->LevelStartIndex + i + 1, isChapterHidden));
    return entries;
}

ChapterUnlockItem* LevelTreeSlide::CreateUnlockItem(const ProgressionLevel& level, int levelIndex, bool isChapterHidden)
{
    // Entries are parented straight to the same root as the titles, with no container for each
    // chapter, so their place depends only on the sibling order that BuildTree gives them.
    auto* entry = Templates::Create<ChapterUnlockItem>(_chapterUnlockItemPrefab.data(), _chapterItemsRoot);
    entry->Initialise(level, levelIndex, isChapterHidden);
    return entry;
}

void LevelTreeSlide::OnLateUpdate()
{
    const double offset = ScrollOffset();
    // Both bounds matter while the tree is being built, when all titles stand but the backgrounds
    // are still being added. The last background has no next title and is left uncut.
    for (int i = 0; i + 1 < _chapterBackgroundItems.size() && i + 1 < _chapterTitleItems.size(); ++i) {
        const QQuickItem* next = _chapterTitleItems[i + 1];
        // The middle of the next title, measured from the top of the view. With the root at 0, the
        // title at 1000 with height 200 and an offset of 800, the inset is 300. At an offset of
        // 1500 it would be -400, which becomes 0 because that title has left the view at the top.
        const double inset = std::max(0.0, _chapterItemsRoot->y() + next->y() + next->height() / 2 - offset);
        _chapterBackgroundItems[i]->RectMask()->setProperty("topInset", inset);
    }
}

double LevelTreeSlide::ScrollOffset() const
{
    // Read by name, since the scroll area is held as a plain item. A missing property would
    // quietly give 0.
    return _scrollRect->property("contentY").toDouble();
}

// `t` says where the element comes to rest: 0 lines its top up with the top of the view, 1 its
// bottom with the bottom, 0.5 centres it. A duration of zero or less jumps there at once.
void LevelTreeSlide::ScrollTo(QQuickItem* element, double t, double duration, QEasingCurve ease)
{
    if (!element)
        return;
    // The column places what was made since the window last drew only when it draws next, which on a busy machine
    // may be frames away: placed now, the tree scrolls to where the level stands.
    _chapterItemsRoot->ensurePolished();
    const double y = _chapterItemsRoot->y() + element->y();
    const double h = element->height();
    const double view = _scrollRect->height();
    const double longest = std::max(0.0, _scrollRect->property("contentHeight").toDouble() - view);
    // With y 2000, h 200, a view of 1000 and t 0.5 this gives 1600, and a content height of 2400
    // then limits it to 1400. `longest` is never below zero, as std::clamp needs its upper bound
    // not to be under the lower one.
    const double offset = std::clamp(y + (h - view) * t, 0.0, longest);
    // Stopped before either branch, as a tween still running would go on writing contentY over the
    // new position.
    _scrollTween.Kill();
    if (duration > 0)
        _scrollTween = Tween::Property(_scrollRect, "contentY", offset, duration).Ease(ease);
    else
        _scrollRect->setProperty("contentY", offset);
}

void LevelTreeSlide::ScrollToChapter(int chapterIndex, double titleInterpolation, double duration, QEasingCurve ease)
{
    // The reveal counts on this fallback: it asks for chapterIndex + 1, which for the last chapter
    // is the coming-soon item. Before that item exists the target is null and ScrollTo does
    // nothing.
    QQuickItem* element = chapterIndex >= 0 && chapterIndex < _chapterTitleItems.size()
                              ? static_cast<QQuickItem*>(_chapterTitleItems[chapterIndex])
                              : _comingSoonGO.data();
    ScrollTo(element, titleInterpolation, duration, ease);
}

void LevelTreeSlide::ScrollToLevel(int level, double duration, QEasingCurve ease)
{
    // The inner max keeps the upper bound at 1 or more even if MaxLevel gives 0, so the clamp
    // stays valid.
    level = std::clamp(level, 1, std::max(1, LevelProgress::MaxLevel()));
    const auto chapter = ProgressionManager::Instance()->GetChapterForLevel(level);
    const int chapterIndex = ProgressionManager::Instance()->GetChapterIndex(chapter);
    // Also covers a chapter the tree has not made yet, in which case the scroll position is left
    // alone.
    if (!chapter || chapterIndex < 0 || chapterIndex >= _chapterUnlockItems.size())
        return;
    const auto& entries = _chapterUnlockItems[chapterIndex];
    if (entries.isEmpty())
        return;
    const int entry = std::clamp(level - chapter->LevelStartIndex, 0, int(entries.size()) - 1);
    ScrollTo(entries[entry], 0.5, duration, ease);
}

void LevelTreeSlide::PlayOverlayFadeSequence(double alpha, double duration, QEasingCurve ease)
{
    Tween::Fade(_darkOverlay, alpha, duration).Ease(ease);
}

void LevelTreeSlide::SetScrollEnabled(bool enabled)
{
    // This stops the player's dragging only. ScrollTo writes contentY directly, so the reveal can
    // still move the tree.
    _scrollRect->setProperty("interactive", enabled);
}

void LevelTreeSlide::StartChapterRevealAnimation(int chapterIndex, bool firstTimeFlow)
{
    StartRoutine(RevealChapter(chapterIndex, firstTimeFlow));
}

Routine LevelTreeSlide::RevealChapter(int chapterIndex, bool firstTimeFlow)
{
    // BuildTree reads this when it begins, to choose its pace, and again at its end, to decide
    // whether to scroll by itself.
    _openedFromLevelUp = true;
    _revealSequencePlaying = true;
    SetScrollEnabled(false);
    // The tree cannot be closed from the start of its reveal, while it may still be being made.
    _closeBtn->setScale(0);
    co_await NextFrame();
    co_await NextFrame();
    // Until then the lists may be partly filled, and a chapter could look absent or short of
    // levels.
    co_await Until([this] { return _built; });

    // In the first-time flow entry 0 is neither hidden nor revealed and keeps the look it was made
    // with.
    const int first = firstTimeFlow ? 1 : 0;
    // An index outside the tree skips the whole show, but the steps after this block still bring
    // back the close button and the scrolling.
    if (chapterIndex >= 0 && chapterIndex < _chapterTitleItems.size()) {
        ChapterTitleItem* title = _chapterTitleItems[chapterIndex];
        title->SetHiddenState(true);
        if (chapterIndex < _chapterBackgroundItems.size())
            _chapterBackgroundItems[chapterIndex]->SetHiddenState(true);
        const auto& entries = _chapterUnlockItems[chapterIndex];
        for (int i = first; i < entries.size(); ++i)
            if (!entries[i]->Unlocked())
                entries[i]->ActiveBranch()->SetBranchState(BranchState::Hidden);
        ScrollToChapter(chapterIndex, _scrollToTitlePosition, _scrollToChapterTiming.duration,
                        _scrollToChapterTiming.easing);
        co_await Seconds(_scrollToChapterTiming.duration);
        if (_startDelay > 0)
            co_await Seconds(_startDelay);

        title->PlayRevealTitleSequence(chapterIndex);
        co_await Seconds(_chapterTitleRevealDelay);
        // An interpolation of 1 sets the title at the bottom of the view, which opens up the space
        // above it where its levels stand.
        ScrollToChapter(chapterIndex, 1, _titleToTopTiming.duration, _titleToTopTiming.easing);
        co_await Seconds(_titleToTopTiming.duration);

        if (chapterIndex < _chapterBackgroundItems.size()) {
            ChapterBackgroundItem* background = _chapterBackgroundItems[chapterIndex];
            background->PlayRevealImageSequence();
            // Captured as a QPointer so that the wait ends if the background is destroyed
            // meanwhile, instead of reading a dead object.
            const QPointer<ChapterBackgroundItem> watched(background);
            co_await Until([watched] { return !watched || !watched->RevealImageSequencePlaying(); });
        }

        const int count = int(entries.size());
        const double total = _scrollThroughRewardsTiming.duration;
        // The scroll time is shared equally among the entries: 3 seconds over 6 entries is 0.5
        // each. The test avoids dividing by zero for a chapter without levels.
        const double interval = count > 0 ? total / count : 0;
        for (int i = first; i < count; ++i) {
            // The scroll starts only when this entry is due and gets the time that is left. With 3
            // seconds, 6 entries and a wait of 2, it lasts 3 - 1 = 2 seconds, just as long as
            // entries 2 to 5 take at 0.5 each.
            if (i == _waitForReward)
                ScrollToChapter(chapterIndex + 1, 0, total - total / count * _waitForReward,
                                _scrollThroughRewardsTiming.easing);
            entries[i]->PlayRevealRewardSequence();
            // The last digit of the level picks the sound, so ten of them cover all levels: level
            // 23 plays RewardReveal_3 and level 20 RewardReveal_0.
            AudioManager::Play(Format("RewardReveal_{0}", entries[i]->LevelIndex() % 10));
            co_await Seconds(interval);
        }
        co_await Seconds(_holdOnLastRewardDelay);
        ScrollToChapter(chapterIndex, 1, _resetToTitleTiming.duration, _resetToTitleTiming.easing);
        AudioManager::Play("SwooshToTitle");
        co_await Seconds(_resetToTitleTiming.duration);
    }
    co_await Tween::Scale(_closeBtn, 1, _closeBtnGrowTiming.duration).Ease(_closeBtnGrowTiming.easing);
    SetScrollEnabled(true);
    _revealSequencePlaying = false;
    // Saved last, so a reveal that is stopped before this point is not recorded as seen.
    SaveDataManager::Instance()->SaveLastChapterRevealed(chapterIndex);
}

void LevelTreeSlide::PlaySlidingTitleSequence(const QString& titleText)
{
    StartRoutine(SlidingTitle(titleText));
}

// Takes the text by value, since the routine lives on across its waits while the caller's string
// may already be gone.
Routine LevelTreeSlide::SlidingTitle(QString text)
{
    _slidingTitleSequencePlaying = true;
    // Falls back to the item's own width when no screen size has been recorded yet. The title
    // travels from -width through 0 to +width, so it starts and ends just outside the view.
    const double width = _scaledScreenSize.width() > 0 ? _scaledScreenSize.width() : this->width();
    _slidingTitleRect->setVisible(true);
    _slidingTitleRect->setX(-width);
    _slidingTitleText->setProperty("text", text);
    Tween::MoveX(_slidingTitleRect, 0, _slidingInTiming.duration).Ease(_slidingInTiming.easing);
    AudioManager::Play("SlidingTitle");
    // The tween is not awaited, so this wait has to cover the way in as well as the pause before
    // the way out starts.
    co_await Seconds(_slidingInTiming.duration + _slidingPause);
    Tween::MoveX(_slidingTitleRect, width, _slidingOutTiming.duration).Ease(_slidingOutTiming.easing);
    AudioManager::Play("SlidingTitle");
    co_await Seconds(_slidingOutTiming.duration);
    _slidingTitleRect->setVisible(false);
    _slidingTitleSequencePlaying = false;
}

void LevelTreeSlide::CloseLevelTree()
{
    // The slides script may be absent, and closing then does nothing.
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->CloseAllSlides();
}

void LevelTreeSlide::ScheduleMoreChaptersNotification()
{
    PopupManager::Instance()->ShowGenericPopup(Translate("level_tree_more_chapter_popup"), false);
}

} // namespace Economy
