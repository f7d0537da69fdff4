#pragma once

#include "engine/core/Curve.h"
#include "engine/motion/Tween.h"
#include "foundation/ui/carousel/BannerData.h"

#include "engine/input/PointerArea.h"

/// A horizontal carousel of banners that wraps round without end: a banner that leaves the screen on one side moves
/// to the other end. The banner nearest the centre is drawn on top at full size; the others shrink, tilt and darken
/// with their distance. A drag snaps to a banner (a short flick moves one on), it may scroll by itself every few
/// seconds, and it reports the banner that ends in the centre. While a slide covers the home screen it does not
/// scroll by itself.
class ScrollSnapNew : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* contentHolder MEMBER _contentHolder REQUIRED)
    /// Where the finger drags the carousel.
    Q_PROPERTY(PointerArea* pointerArea MEMBER _pointerArea REQUIRED)
    Q_PROPERTY(double spacing MEMBER _spacing)
    Q_PROPERTY(double overallScaling MEMBER _overallScaling)
    Q_PROPERTY(double sideBannerScaleFunction MEMBER _sideBannerScaleFunction)
    Q_PROPERTY(double sideBannerMinScaleFactor MEMBER _sideBannerMinScaleFactor)
    Q_PROPERTY(double sideBannerTiltFunction MEMBER _sideBannerTiltFunction)
    Q_PROPERTY(double sideBannerMaxTilt MEMBER _sideBannerMaxTilt)
    Q_PROPERTY(double sideBannerMaxTintAlpha MEMBER _sideBannerMaxTintAlpha)
    Q_PROPERTY(bool autoScroll MEMBER _autoScroll)
    Q_PROPERTY(bool initialScroll MEMBER _initialScroll)
    Q_PROPERTY(double initialScrollAmount MEMBER _initialScrollAmount)
    Q_PROPERTY(double scrollFrequencyTime MEMBER _scrollFrequencyTime)
    Q_PROPERTY(double scrollStartDelayTime MEMBER _scrollStartDelayTime)
    Q_PROPERTY(double dragMultiplier MEMBER _dragMultiplier)

public:
    /// Banners are moved into the content holder. Without a sort order list they keep the given order; with one,
    /// they sort by the place of their sort order tag in it, banners whose tag is missing first.
    void AddBanners(const QList<BaseBanner*>& newBanners,
                    const std::optional<QStringList>& sortOrderList = std::nullopt);
    /// Removes the banners and destroys them.
    void RemoveBanners(const QList<BaseBanner*>& list);
    void RemoveBanner(BaseBanner* banner);

    /// Animates the banner right of the centre one into the centre.
    void ScrollToNextBanner(double seconds);
    /// Centres the banner almost at once; one that is not in the carousel is ignored.
    void SnapToBanner(BaseBanner* banner);
    /// The banner with the smallest distance from the centre, the first on a tie. Needs a banner.
    BannerData GetClosestBannerToCenter() const;
    /// Plays a drag of `stepsToDo` steps over `scrollTime` seconds, each moving by `dragCurve` at its share of the
    /// way; `audioOnCenterChange`, unless empty, sounds each time another banner comes to the centre.
    RoutineHandle ScrollDrag(Curve dragCurve, double scrollTime, int stepsToDo, QString audioOnCenterChange);

    void StopAutoScrollTimer();
    void StopAnims();
    void SetCanvasScaleFactor(double factor) { _canvasScaleFactor = factor; }

    const QList<BannerData>& Banners() const { return _banners; }
    bool IsDragging() const { return _isDragging; }

    /// The summed horizontal drag of the gesture.
    Event<float> OnDragFinish;
    Event<BannerData> BannerSelected;

    QPointer<QQuickItem> _contentHolder;
    QPointer<PointerArea> _pointerArea;
    double _spacing = -15;
    double _overallScaling = 1;
    double _sideBannerScaleFunction = 0.0015;
    double _sideBannerMinScaleFactor = 0.5;
    double _sideBannerTiltFunction = 0.02;
    double _sideBannerMaxTilt = 10;
    double _sideBannerMaxTintAlpha = 0.4;
    bool _autoScroll = false;
    bool _initialScroll = false;
    double _initialScrollAmount = 1;
    double _scrollFrequencyTime = 3;
    double _scrollStartDelayTime = 3;
    double _dragMultiplier = 1;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnBeginDrag();
    void OnDrag(double dx);
    void OnEndDrag();
    void RecordStep(double dx);

    void LayOut();
    void InitialScroll();
    void FindEnds();
    void WrapTest(bool left);
    bool IsVisible(const BannerData& banner) const;
    void ApplyScaleTiltTint();
    void MoveAll(double dx);
    int ClosestIndex() const;

    void AnimateToBanner(int index, double seconds, std::function<void()> onComplete);
    void SnapAfterDrag();
    void StartAutoScrollTimer(double extraDelay);
    Routine AutoScrollLater(double seconds);
    Routine PlayDrag(Curve dragCurve, double scrollTime, int stepsToDo, QString audioOnCenterChange);

    void OnSlideLoaded();
    void OnLastSlideUnloaded();
    /// The banners stand where they stood about the holder's middle when the holder changes its size.
    void FollowHolderSize();

    QList<BannerData> _banners;
    QPointF _holderMiddle;
    int _leftMostBannerIndex = 0;
    int _rightMostBannerIndex = 0;
    RoutineHandle _autoScrollTimer;
    Tween _autoScrollOperation;
    double _scrollDistanceRemaining = 0;
    double _canvasScaleFactor = 1;
    QRectF _screenBounds;
    bool _isDragging = false;
    /// A slide covers the home screen: nothing scrolls by itself, not even after the snap that the slide caused.
    bool _underSlide = false;
    int _dragStartBannerIndex = 0;
    QList<double> _dragDeltas;
    double _deltaSum = 0;
};
