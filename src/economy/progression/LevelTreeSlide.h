#pragma once

#include "economy/progression/LevelTreeItems.h"
#include "shell/slides/SlideBase.h"

class QQmlComponent;

namespace Economy {

class ProgressionChapterTable;

/// The level tree: every chapter reached, with a title and an entry per level, the next chapters as mysteries,
/// and a coming-soon item on top. After a level-up into a new chapter it plays that chapter's reveal.
class LevelTreeSlide : public SlideBase {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* closeBtn MEMBER _closeBtn REQUIRED)
    Q_PROPERTY(QQuickItem* darkOverlay MEMBER _darkOverlay REQUIRED)
    Q_PROPERTY(QQmlComponent* chapterBackgroundPrefab MEMBER _chapterBackgroundPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* chapterBackgroundsRoot MEMBER _chapterBackgroundsRoot REQUIRED)
    Q_PROPERTY(QQuickItem* scrollRect MEMBER _scrollRect REQUIRED)
    Q_PROPERTY(QQuickItem* chapterItemsRoot MEMBER _chapterItemsRoot REQUIRED)
    Q_PROPERTY(QQmlComponent* chapterTitleItemPrefab MEMBER _chapterTitleItemPrefab REQUIRED)
    Q_PROPERTY(QQmlComponent* chapterUnlockItemPrefab MEMBER _chapterUnlockItemPrefab REQUIRED)
    Q_PROPERTY(QQmlComponent* chapterComingSoonPrefab MEMBER _chapterComingSoonPrefab REQUIRED)
    Q_PROPERTY(int mysteryChapterCount MEMBER _mysteryChapterCount)
    Q_PROPERTY(QQuickItem* slidingTitleRect MEMBER _slidingTitleRect REQUIRED)
    Q_PROPERTY(QQuickItem* slidingTitleText MEMBER _slidingTitleText REQUIRED)
    Q_PROPERTY(double slidingPause MEMBER _slidingPause)
    Q_PROPERTY(double scrollToTitlePosition MEMBER _scrollToTitlePosition)
    Q_PROPERTY(QQuickItem* titleExpandPointRect MEMBER _titleExpandPointRect REQUIRED)
    Q_PROPERTY(double startDelay MEMBER _startDelay)
    Q_PROPERTY(double chapterTitleRevealDelay MEMBER _chapterTitleRevealDelay)
    Q_PROPERTY(int waitForReward MEMBER _waitForReward)
    Q_PROPERTY(double holdOnLastRewardDelay MEMBER _holdOnLastRewardDelay)

public:
    /// The slide that is enabled, or null.
    static LevelTreeSlide* Instance();

    void StartChapterRevealAnimation(int chapterIndex, bool firstTimeFlow);
    void ScrollToChapter(int chapterIndex, double titleInterpolation, double duration, QEasingCurve ease);
    void ScrollToLevel(int level, double duration, QEasingCurve ease);
    void PlayOverlayFadeSequence(double alpha, double duration, QEasingCurve ease);
    void PlaySlidingTitleSequence(const QString& titleText);
    QQuickItem* TitleExpandPointRect() const { return _titleExpandPointRect; }
    bool SlidingTitleSequencePlaying() const { return _slidingTitleSequencePlaying; }
    bool RevealSequencePlaying() const { return _revealSequencePlaying; }
    /// Whether every chapter, entry and background stands; the tree is made over a few frames after it opens.
    bool Built() const { return _built; }

    ChapterTitleItem* CreateTitleItemForChapter(const std::shared_ptr<ProgressionChapter>& chapter, int chapterIndex,
                                                bool isChapterHidden);
    QList<ChapterUnlockItem*> CreateUnlockItemsForChapter(const std::shared_ptr<ProgressionChapter>& chapter,
                                                          bool isChapterHidden);
    ChapterUnlockItem* CreateUnlockItem(const ProgressionLevel& level, int levelIndex, bool isChapterHidden);
    Q_INVOKABLE void CloseLevelTree();
    Q_INVOKABLE void ScheduleMoreChaptersNotification();

    const QList<ChapterTitleItem*>& ChapterTitleItems() const { return _chapterTitleItems; }
    const QList<QList<ChapterUnlockItem*>>& ChapterUnlockItems() const { return _chapterUnlockItems; }
    const QList<ChapterBackgroundItem*>& ChapterBackgroundItems() const { return _chapterBackgroundItems; }
    QQuickItem* ComingSoon() const { return _comingSoonGO; }
    /// How far the content is scrolled, down from its top.
    double ScrollOffset() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    /// The chapter backgrounds stay a screen tall when the window's size changes.
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void OnDisable() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    Routine BuildTree();
    Routine RevealChapter(int chapterIndex, bool firstTimeFlow);
    Routine SlidingTitle(QString text);
    void ScrollTo(QQuickItem* element, double t, double duration, QEasingCurve ease);
    void SetScrollEnabled(bool enabled);

    static inline QPointer<LevelTreeSlide> _instance;
    /// How many of the tree's items are made in one frame, so that no frame takes long however many chapters there are.
    /// An entry costs a few milliseconds: two leave a busy frame room, and the tree stands soon after it slides in.
    static constexpr int ItemsPerFrame = 2;

    QPointer<QQuickItem> _closeBtn;
    QPointer<QQuickItem> _darkOverlay;
    QPointer<QQmlComponent> _chapterBackgroundPrefab;
    QPointer<QQuickItem> _chapterBackgroundsRoot;
    QPointer<QQuickItem> _scrollRect;
    QPointer<QQuickItem> _chapterItemsRoot;
    QPointer<QQmlComponent> _chapterTitleItemPrefab;
    QPointer<QQmlComponent> _chapterUnlockItemPrefab;
    QPointer<QQmlComponent> _chapterComingSoonPrefab;
    int _mysteryChapterCount = 2;
    QPointer<QQuickItem> _slidingTitleRect;
    QPointer<QQuickItem> _slidingTitleText;
    AnimParam _slidingInTiming{0.45, QEasingCurve::OutCubic};
    AnimParam _slidingOutTiming{0.4, QEasingCurve::InCubic};
    double _slidingPause = 1.5;
    bool _slidingTitleSequencePlaying = false;
    double _scrollToTitlePosition = 0.5;
    QPointer<QQuickItem> _titleExpandPointRect;
    AnimParam _scrollToChapterTiming{0.8, QEasingCurve::InOutQuad};
    double _startDelay = 0.3;
    double _chapterTitleRevealDelay = 0.6;
    AnimParam _titleToTopTiming{0.6, QEasingCurve::InOutQuad};
    int _waitForReward = 2;
    AnimParam _scrollThroughRewardsTiming{3, QEasingCurve::InOutSine};
    double _holdOnLastRewardDelay = 0.8;
    AnimParam _resetToTitleTiming{1, QEasingCurve::InOutQuad};
    AnimParam _closeBtnGrowTiming{0.3, QEasingCurve::OutBack};

    QList<ChapterTitleItem*> _chapterTitleItems;
    QList<QList<ChapterUnlockItem*>> _chapterUnlockItems;
    QList<ChapterBackgroundItem*> _chapterBackgroundItems;
    QPointer<QQuickItem> _comingSoonGO;
    std::shared_ptr<ProgressionChapterTable> _chapterTable;
    QSizeF _scaledScreenSize;
    bool _openedFromLevelUp = false;
    bool _revealSequencePlaying = false;
    bool _built = false;
    Tween _scrollTween;
};

} // namespace Economy
