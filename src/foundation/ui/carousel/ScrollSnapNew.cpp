/*
 * Keeps the banners in a row about the content holder's middle and moves that row for drags,
 * animations and the timer. Each moving step shifts all banners, lets WrapTest carry an off-screen
 * end banner to the opposite end, and then restyles them by their distance from x 0. Positions
 * live in the items themselves, so the nearest banner is worked out afresh, while the two end
 * indices are cached and need FindEnds after a change. A drag stops the timer and the animation,
 * and the timer may start again only once the snap has finished.
 */
#include "foundation/ui/carousel/ScrollSnapNew.h"

#include "engine/core/Services.h"
#include "engine/input/PointerArea.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Stage.h"
#include "foundation/ui/neighbours/SlideEvents.h"
#include "foundation/ui/neighbours/UiSound.h"

#include <algorithm>

QML_TYPE(ScrollSnapNew)

namespace {

constexpr double SnapUnitsPerSecond = 300;
constexpr double SnapToBannerSeconds = 0.01;
constexpr double TintStart = 130;
constexpr double TintEnd = 250;
constexpr int RecentStepsKept = 10;
constexpr int RecentStepsDropped = 5;

} // namespace

void ScrollSnapNew::OnCreate()
{
    // Taken once; IsVisible measures against these bounds from then on.
    _screenBounds = QRectF(0, 0, Stage::Width, Stage::Height());
    if (_pointerArea) {
        _pointerArea->setProperty("draggable", true);
        connect(_pointerArea, &PointerArea::dragBegan, this, [this] { OnBeginDrag(); });
        connect(_pointerArea, &PointerArea::dragMoved, this, [this](QPointF delta) { OnDrag(delta.x()); });
        connect(_pointerArea, &PointerArea::dragEnded, this, [this] { OnEndDrag(); });
    }
    if (_contentHolder) {
        // The middle that the first size change is compared with.
        _holderMiddle = QPointF(_contentHolder->width() / 2, _contentHolder->height() / 2);
        connect(_contentHolder, &QQuickItem::widthChanged, this, [this] { FollowHolderSize(); });
        connect(_contentHolder, &QQuickItem::heightChanged, this, [this] { FollowHolderSize(); });
    }
}

void ScrollSnapNew::FollowHolderSize()
{
    // Banners are placed about the holder's middle: one that was laid out before the holder had its size (the
    // home page is made a little each frame) would otherwise stand off to one side until the next scroll.
    const QPointF middle(_contentHolder->width() / 2, _contentHolder->height() / 2);
    // If the holder grows from 0 to 1000 wide, the middle moves by 500 and so does each item,
    // which leaves every LocalPos as it was.
    const QPointF shift = middle - _holderMiddle;
    _holderMiddle = middle;
    for (BannerData& banner : _banners)
        if (banner.RectTransform)
            banner.RectTransform->setPosition(banner.RectTransform->position() + shift);
}

void ScrollSnapNew::OnEnable()
{
    // Without the service the carousel simply never learns of slides.
    if (SlideEvents* slides = Services::Find<SlideEvents>()) {
        slides->SlideLoaded.Subscribe(this, &ScrollSnapNew::OnSlideLoaded);
        slides->LastSlideUnloaded.Subscribe(this, &ScrollSnapNew::OnLastSlideUnloaded);
    }
}

void ScrollSnapNew::OnDisable()
{
    if (SlideEvents* slides = Services::Find<SlideEvents>()) {
        slides->SlideLoaded.Unsubscribe(this);
        slides->LastSlideUnloaded.Unsubscribe(this);
    }
}

void ScrollSnapNew::OnDestroy()
{
    StopAutoScrollTimer();
    StopAnims();
}

void ScrollSnapNew::StopAutoScrollTimer()
{
    _autoScrollTimer.Stop();
}

void ScrollSnapNew::StopAnims()
{
    _autoScrollOperation.Kill();
}

void ScrollSnapNew::AddBanners(const QList<BaseBanner*>& newBanners, const std::optional<QStringList>& sortOrderList)
{
    // Both must stop before the list changes: a running animation would go on shifting the row
    // while it is laid out anew.
    StopAutoScrollTimer();
    StopAnims();
    for (int i = 0; i < newBanners.size(); ++i) {
        BaseBanner* banner = newBanners[i];
        if (_contentHolder && banner->parentItem() != _contentHolder)
            SetParent(banner, _contentHolder);
        BannerData data;
        data.Banner = banner;
        data.RectTransform = banner;
        data.BannerWidth = float(banner->width() * _overallScaling);
        data.Name = banner->objectName();
        // A tag that is not in the list gives -1, which sorts before position 0.
        data.SortOrderPosition = sortOrderList ? int(sortOrderList->indexOf(banner->_sortOrderTag)) : i;
        _banners.append(data);
    }
    // Stable: banners of one position keep their order.
    QList<std::pair<int, BannerData>> ordered;
    for (int i = 0; i < _banners.size(); ++i)
        ordered.append({i, _banners[i]});
    // std::sort alone does not keep the order of equals, so the old index breaks ties: positions
    // 2, 0, 2 at indices 0, 1, 2 come out as indices 1, 0, 2.
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        return std::pair(a.second.SortOrderPosition, a.first) < std::pair(b.second.SortOrderPosition, b.first);
    });
    _banners.clear();
    for (const auto& [index, banner] : ordered)
        _banners.append(banner);
    LayOut();
    InitialScroll();
    StartAutoScrollTimer(_scrollStartDelayTime);
}

void ScrollSnapNew::RemoveBanners(const QList<BaseBanner*>& list)
{
    StopAutoScrollTimer();
    StopAnims();
    for (BaseBanner* banner : list) {
        const auto found = std::find_if(_banners.begin(), _banners.end(),
                                        [&](const BannerData& data) { return data.Banner == banner; });
        // Only a banner found here is destroyed. One listed twice is gone from the list the second
        // time, so it is not destroyed again.
        if (found != _banners.end()) {
            _banners.erase(found);
            Destroy(banner);
        }
    }
    LayOut();
    InitialScroll();
    StartAutoScrollTimer(0);
}

void ScrollSnapNew::RemoveBanner(BaseBanner* banner)
{
    RemoveBanners({banner});
}

void ScrollSnapNew::InitialScroll()
{
    if (_initialScroll && !_banners.isEmpty())
        ScrollToNextBanner(_initialScrollAmount);
}

// Places the whole row from scratch, so it may be called after any change to the list. The order
// matters: positions first, then the ends, then wrapping, and the styling last because it depends
// on the final distances.
void ScrollSnapNew::LayOut()
{
    if (_banners.isEmpty())
        return;
    // Middles lie half of each neighbour's width plus the spacing apart: widths 300 and 200 with
    // spacing -15 give 150 + 100 - 15 = 235.
    double x = 0;
    for (int i = 0; i < _banners.size(); ++i) {
        BannerData& banner = _banners[i];
        if (i > 0)
            x += _spacing + banner.BannerWidth / 2 + _banners[i - 1].BannerWidth / 2;
        // On the holder's middle line: a banner made before the holder had its height would otherwise keep the
        // offset it was made with.
        banner.SetLocalPos({x, 0});
        if (banner.Banner)
            banner.Banner->_analyticsPosition = i;
    }
    // Puts the second banner in the centre, with the first to its left. With an initial scroll
    // pending the first stays at 0, and the opening animation brings in the next.
    if (_banners.size() >= 2 && !_initialScroll)
        MoveAll(-_banners[1].LocalPos().x());
    FindEnds();
    // The row so far runs off to the right. Up to half the banners, 2 of 5 for example, move from
    // the right end to the left, each only if it is off screen.
    if (_banners.size() >= 2)
        for (qsizetype test = 0; test < _banners.size() / 2; ++test)
            WrapTest(false);
    ApplyScaleTiltTint();
}

void ScrollSnapNew::FindEnds()
{
    _leftMostBannerIndex = 0;
    _rightMostBannerIndex = 0;
    for (int i = 0; i < _banners.size(); ++i) {
        const double x = _banners[i].LocalPos().x();
        if (x < _banners[_leftMostBannerIndex].LocalPos().x())
            _leftMostBannerIndex = i;
        // On equal positions the later banner counts as rightmost, while the test above keeps the
        // earlier one as leftmost.
        if (x >= _banners[_rightMostBannerIndex].LocalPos().x())
            _rightMostBannerIndex = i;
    }
}

bool ScrollSnapNew::IsVisible(const BannerData& banner) const
{
    if (!banner.RectTransform)
        return false;
    const QQuickItem* item = banner.RectTransform;
    const QRectF rect(QPointF(), item->size());
    // Points are taken as if the content holder stood in the middle of the screen.
    const double holderOffset = _contentHolder ? ScreenCentre(_contentHolder).x() - _screenBounds.center().x() : 0;
    // The corners are mapped through the item's own scale and tilt, so a shrunken side banner
    // counts as it is drawn. One point strictly inside the left and right bounds is enough; height
    // plays no part.
    for (const QPointF point :
         {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight(), rect.center()}) {
        const double x = item->mapToItem(Stage::Root(), point).x() - holderOffset;
        if (x > _screenBounds.left() && x < _screenBounds.right())
            return true;
    }
    return false;
}

// Moves at most one banner per call: the leftmost to the right end when `left` is true, the
// rightmost to the left end otherwise. Callers pass the side towards which the row has just moved.
void ScrollSnapNew::WrapTest(bool left)
{
    if (_banners.isEmpty())
        return;
    BannerData& moving = _banners[left ? _leftMostBannerIndex : _rightMostBannerIndex];
    if (IsVisible(moving))
        return;
    const BannerData& other = _banners[left ? _rightMostBannerIndex : _leftMostBannerIndex];
    const double otherX = other.LocalPos().x();
    const double gap = other.BannerWidth / 2 + moving.BannerWidth / 2 + _spacing;
    moving.SetLocalPos({left ? otherX + gap : otherX - gap, moving.LocalPos().y()});
    // The moved banner is now the opposite end, and the next test relies on the indices being
    // right.
    FindEnds();
}

void ScrollSnapNew::ApplyScaleTiltTint()
{
    if (_banners.isEmpty())
        return;
    for (BannerData& banner : _banners) {
        const double x = banner.LocalPos().x();
        const double d = std::abs(x);
        // With the default settings a banner at x 200 gets 1 - 200 * 0.0015 = 0.7, and from about
        // 333 on it stays at 0.5.
        const double factor = std::max(1 - d * _sideBannerScaleFunction, _sideBannerMinScaleFactor);
        banner.SetLocalScale({_overallScaling * factor, _overallScaling * factor});
        // To the right of the centre the angle is negative, so the banner turns clockwise: x 200
        // gives -4 degrees by default, and the limit of 10 is reached at 500.
        banner.SetRotation(std::clamp(-x * _sideBannerTiltFunction, -_sideBannerMaxTilt, _sideBannerMaxTilt));
        double tint = 0;
        if (d >= TintEnd)
            tint = _sideBannerMaxTintAlpha;
        else if (d > TintStart)
            tint = (d - TintStart) / (TintEnd - TintStart) * _sideBannerMaxTintAlpha;
        if (banner.Banner)
            banner.Banner->SetTint(tint);
    }
    // The last child is drawn on top of its siblings, so the centre banner covers the neighbours
    // that overlap it.
    if (QQuickItem* centre = _banners[ClosestIndex()].RectTransform; centre && centre->parentItem())
        SetSiblingIndex(centre, int(centre->parentItem()->childItems().size()) - 1);
}

void ScrollSnapNew::MoveAll(double dx)
{
    for (BannerData& banner : _banners)
        banner.SetLocalPos(banner.LocalPos() + QPointF(dx, 0));
}

int ScrollSnapNew::ClosestIndex() const
{
    int closest = 0;
    for (int i = 1; i < _banners.size(); ++i)
        if (std::abs(_banners[i].LocalPos().x()) < std::abs(_banners[closest].LocalPos().x()))
            closest = i;
    return closest;
}

BannerData ScrollSnapNew::GetClosestBannerToCenter() const
{
    Require(!_banners.isEmpty(), "The carousel has no banners");
    return _banners[ClosestIndex()];
}

// Expects a valid index. The animated value is the distance still to go, and each tick shifts the
// row by what it lost since the last: from 240 to 180 moves all by -60. Because only differences
// are applied, a banner wrapped on the way does not disturb the rest.
void ScrollSnapNew::AnimateToBanner(int index, double seconds, std::function<void()> onComplete)
{
    _scrollDistanceRemaining = _banners[index].LocalPos().x();
    _autoScrollOperation = Tween::Value(this, _scrollDistanceRemaining, 0, seconds,
                                        [this](double v) {
                                            const double step = _scrollDistanceRemaining - v;
                                            MoveAll(-step);
                                            _scrollDistanceRemaining = v;
                                            // A positive step moves the row left, so the left end
                                            // may have gone off screen.
                                            WrapTest(step >= 0);
                                            ApplyScaleTiltTint();
                                        })
                               .Ease(QEasingCurve::OutQuad)
                               .OnComplete(std::move(onComplete));
}

void ScrollSnapNew::ScrollToNextBanner(double seconds)
{
    if (_banners.isEmpty())
        return;
    // Frees a banner for the right end first, so that the next one is more likely to stand there
    // already.
    WrapTest(true);
    // Wrapping keeps the cyclic order, so the next index is the right-hand neighbour, and the last
    // is followed by 0.
    const int next = (ClosestIndex() + 1) % int(_banners.size());
    AnimateToBanner(next, seconds, [this] {
        // From now on LayOut centres the second banner and InitialScroll does nothing.
        _initialScroll = false;
        BannerSelected.Raise(GetClosestBannerToCenter());
    });
}

void ScrollSnapNew::SnapToBanner(BaseBanner* banner)
{
    const auto found =
        std::find_if(_banners.begin(), _banners.end(), [&](const BannerData& data) { return data.Banner == banner; });
    if (found == _banners.end())
        return;
    AnimateToBanner(int(found - _banners.begin()), SnapToBannerSeconds,
                    [this] { BannerSelected.Raise(GetClosestBannerToCenter()); });
}

// The delay comes on top of the usual interval: with the defaults the first wait after adding
// banners is 3 + 3 = 6 seconds, later ones 3.
void ScrollSnapNew::StartAutoScrollTimer(double extraDelay)
{
    StopAutoScrollTimer();
    if (_autoScroll && !_isDragging && !_underSlide && _banners.size() >= 2)
        _autoScrollTimer = StartRoutine(AutoScrollLater(_scrollFrequencyTime + extraDelay));
}

Routine ScrollSnapNew::AutoScrollLater(double seconds)
{
    co_await RealSeconds(seconds);
    ScrollToNextBanner(1);
    // Starts a new wait instead of looping, so the conditions for scrolling are checked again each
    // round.
    StartAutoScrollTimer(0);
}

void ScrollSnapNew::OnBeginDrag()
{
    // The flag stays false, and OnDrag, OnEndDrag and PlayDrag then do nothing.
    if (_banners.size() < 2)
        return;
    StopAutoScrollTimer();
    StopAnims();
    _isDragging = true;
    // SnapAfterDrag compares with this to tell a short flick from a drag that changed the centre.
    _dragStartBannerIndex = ClosestIndex();
    _dragDeltas.clear();
    _deltaSum = 0;
}

void ScrollSnapNew::RecordStep(double dx)
{
    _dragDeltas.append(dx);
    // The eleventh step drops the oldest five and leaves six, so the list holds the latest
    // movement and not the whole gesture.
    if (_dragDeltas.size() > RecentStepsKept)
        _dragDeltas.remove(0, RecentStepsDropped);
    _deltaSum += dx;
    WrapTest(dx < 0);
    ApplyScaleTiltTint();
}

void ScrollSnapNew::OnDrag(double dx)
{
    if (!_isDragging)
        return;
    // Only the movement is scaled; the record gets the raw step. With a canvas factor of 2 and a
    // multiplier of 1, a step of 30 moves the row by 15 but adds 30 to the sum.
    MoveAll(dx / _canvasScaleFactor * _dragMultiplier);
    RecordStep(dx);
}

void ScrollSnapNew::OnEndDrag()
{
    if (!_isDragging)
        return;
    // Cleared before the snap, since the timer refuses to start during a drag.
    _isDragging = false;
    SnapAfterDrag();
    OnDragFinish.Raise(float(_deltaSum));
}

void ScrollSnapNew::SnapAfterDrag()
{
    if (_banners.isEmpty())
        return;
    double recent = 0;
    for (const double step : std::as_const(_dragDeltas))
        recent += step;
    const int count = int(_banners.size());
    const int closest = ClosestIndex();
    int target = closest;
    // The centre did not change, so the latest steps choose the neighbour: leftward brings the
    // next, otherwise the previous. Adding count keeps the index from going negative: from 0 of 5
    // it is (0 - 1 + 5) % 5 = 4.
    if (closest == _dragStartBannerIndex)
        target = recent < 0 ? (closest + 1) % count : (closest - 1 + count) % count;
    // The time grows with the distance, so the average speed is the same: 150 units take 0.5
    // seconds.
    AnimateToBanner(target, std::abs(_banners[target].LocalPos().x()) / SnapUnitsPerSecond, [this] {
        BannerSelected.Raise(GetClosestBannerToCenter());
        StartAutoScrollTimer(0);
    });
}

RoutineHandle ScrollSnapNew::ScrollDrag(Curve dragCurve, double scrollTime, int stepsToDo, QString audioOnCenterChange)
{
    return StartRoutine(PlayDrag(std::move(dragCurve), scrollTime, stepsToDo, std::move(audioOnCenterChange)));
}

Routine ScrollSnapNew::PlayDrag(Curve dragCurve, double scrollTime, int stepsToDo, QString audioOnCenterChange)
{
    const double stepDelay = scrollTime / stepsToDo;
    OnBeginDrag();
    if (!_isDragging)
        co_return;
    int centre = ClosestIndex();
    for (int k = 0; k < stepsToDo; ++k) {
        // The share starts at 0 and never reaches 1: four steps read the curve at 0, 0.25, 0.5 and
        // 0.75.
        double a = dragCurve.Evaluate(float(k) / float(stepsToDo));
        // A NaN added to the positions would stay in them for good.
        if (std::isnan(a))
            a = 0;
        // The curve's value is the distance itself, without the canvas factor or drag multiplier
        // that OnDrag applies.
        MoveAll(a);
        RecordStep(a);
        co_await Seconds(stepDelay);
        if (const int now = ClosestIndex(); now != centre) {
            centre = now;
            if (!audioOnCenterChange.isEmpty())
                UiSound::Play(audioOnCenterChange);
        }
    }
    _isDragging = false;
    SnapAfterDrag();
    OnDragFinish.Raise(float(_deltaSum));
}

void ScrollSnapNew::OnSlideLoaded()
{
    _underSlide = true;
    StopAutoScrollTimer();
    StopAnims();
    SnapAfterDrag();
}

void ScrollSnapNew::OnLastSlideUnloaded()
{
    _underSlide = false;
    StartAutoScrollTimer(_scrollStartDelayTime);
}
