/*
 * Lays four panels over the stage to catch touches, either around a tagged object or on top of it,
 * and drives the highlight frame, the dim and the skip button beside them. Callers enter through
 * `BlockArea` or `TempBlockAll`; both end in `Block`, which finds the object, works out the
 * panels' rectangles and raises `BlocksChanged`. The tag and mode of the last block are
 * remembered, so that a change of the stage's size can lay the panels again. `tempBlock` tells
 * whether the present block is the timed one, which decides if its timer may lift it.
 */
#include "shell/blockers/ScreenBlockerManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Stage.h"
#include "shell/sound/AudioManager.h"
#include "shell/tutorial/TutorialManager.h"

QML_TYPE(ScreenBlockerDynamicItem)
QML_TYPE(ScreenBlockerManager)

namespace {

// Becomes null by itself when the manager is destroyed, so `getInstance` then returns null and no
// dangling pointer.
QPointer<ScreenBlockerManager> instance;

} // namespace

ScreenBlockerManager* ScreenBlockerManager::getInstance()
{
    return instance;
}

void ScreenBlockerManager::OnCreate()
{
    instance = this;
    if (parentItem() != Stage::At(Layer::Blockers))
        SetParent(this, Stage::At(Layer::Blockers));
    // The panels get fixed numbers for position and size, which are out of date once the stage
    // changes its size.
    connect(Stage::Root(), &QQuickItem::widthChanged, this, &ScreenBlockerManager::FollowStage);
    connect(Stage::Root(), &QQuickItem::heightChanged, this, &ScreenBlockerManager::FollowStage);
}

void ScreenBlockerManager::FollowStage()
{
    // A frame later, when the object that the hole is for stands where the new layout puts it.
    if (_blocked.isEmpty())
        return;
    // A resize can change width and height one after the other; stopping the pending routine
    // leaves one new layout for both.
    _followStage.Stop();
    _followStage = After(0, [this] {
        // Asked again because the area may have been unblocked during the wait. It calls `Block`
        // and not `BlockArea`, which would clear `tempBlock` and so keep a timed block from being
        // lifted.
        if (!_blocked.isEmpty() && IsBlocking())
            Block(_blocked, _blockedOutside);
    });
}

QQmlListProperty<ScreenBlockerDynamicItem> ScreenBlockerManager::DynamicBlockers()
{
    return QQmlListProperty<ScreenBlockerDynamicItem>(this, &_dynamicBlockers);
}

void ScreenBlockerManager::BlockArea(const QString& objectTag, bool outside)
{
    Log::Info("[ScreenBlockerManager] Blocking {0}", objectTag);
    // An ordinary block takes over from a timed one: the timer still runs, but `RemoveTempBlock`
    // then does nothing.
    tempBlock = false;
    Block(objectTag, outside);
}

void ScreenBlockerManager::Block(const QString& objectTag, bool outside)
{
    _blocked = objectTag;
    _blockedOutside = outside;
    QQuickItem* target = FindWithTag(objectTag);
    if (!target) {
        // The panels stay as they were, and nobody is told of a change.
        Log::Warning("[ScreenBlockerManager]: <color=red>Cannot find object " + objectTag + " to block!</color>");
        return;
    }
    if (!_dynamicBlockerPanel)
        return;
    // The hole in the panel's own units; the stage is y down, so the top panel lies above the hole.
    const QRectF stage(0, 0, _dynamicBlockerPanel->width(), _dynamicBlockerPanel->height());
    // Both corners are mapped, so the object's scale is taken in, and `normalized` puts them in
    // order if the mapping flips them. Clipping to the stage keeps the panels' sizes from going
    // negative. An object wholly off the stage gives an empty rectangle at the origin; with
    // `outside` the right panel then covers the whole stage.
    const QRectF hole = QRectF(_dynamicBlockerPanel->mapFromItem(target, QPointF(0, 0)),
                               _dynamicBlockerPanel->mapFromItem(target, QPointF(target->width(), target->height())))
                            .normalized()
                            .intersected(stage);
    for (ScreenBlockerDynamicItem* panel : std::as_const(_dynamicBlockers)) {
        panel->SetActive(true);
        // Without `outside`, all four panels lie on the object itself.
        QRectF area = hole;
        if (outside) {
            // The side panels take the full height and the other two only the hole's width, so
            // they do not overlap. On a 1000 x 600 stage with a hole from (300, 200) to (500,
            // 350), Top is 200 x 200 at (300, 0), Right 500 x 600 at (500, 0), Bottom 200 x 250 at
            // (300, 350) and Left 300 x 600 at (0, 0).
            switch (panel->BlockerSide) {
            case ScreenBlockerDynamicSide::Top:
                area = QRectF(QPointF(hole.left(), 0), QPointF(hole.right(), hole.top()));
                break;
            case ScreenBlockerDynamicSide::Right:
                area = QRectF(QPointF(hole.right(), 0), stage.bottomRight());
                break;
            case ScreenBlockerDynamicSide::Bottom:
                area = QRectF(QPointF(hole.left(), hole.bottom()), QPointF(hole.right(), stage.bottom()));
                break;
            case ScreenBlockerDynamicSide::Left:
                area = QRectF(stage.topLeft(), QPointF(hole.left(), stage.bottom()));
                break;
            }
        }
        panel->setPosition(area.topLeft());
        panel->setSize(area.size());
    }
    BlocksChanged.Raise();
}

void ScreenBlockerManager::UnblockArea()
{
    // Forgotten first, so that a layout still waiting in `FollowStage` does not bring the panels
    // back.
    _blocked.clear();
    for (ScreenBlockerDynamicItem* panel : std::as_const(_dynamicBlockers))
        panel->SetActive(false);
    BlocksChanged.Raise();
}

bool ScreenBlockerManager::IsBlocking() const
{
    return std::ranges::any_of(_dynamicBlockers, [](const ScreenBlockerDynamicItem* panel) {
        // Active panels without an area stop no touch: a hole as large as the stage leaves all
        // four empty, which does not count as blocking.
        return panel->IsActive() && panel->width() > 0 && panel->height() > 0;
    });
}

bool ScreenBlockerManager::Covers(const QQuickItem* item) const
{
    if (!item || !_dynamicBlockerPanel)
        return false;
    // Mapped into the units of the blocker panel, in which the panels were placed.
    const QPointF middle = _dynamicBlockerPanel->mapFromItem(item, QPointF(item->width() / 2, item->height() / 2));
    return std::ranges::any_of(_dynamicBlockers, [&](const ScreenBlockerDynamicItem* panel) {
        return panel->IsActive() && QRectF(panel->position(), panel->size()).contains(middle);
    });
}

void ScreenBlockerManager::TempBlockAll(double seconds)
{
    BlockArea("areaFullScreen", false);
    // Set after `BlockArea`, which clears it.
    tempBlock = true;
    // A second call starts the time afresh; the first timer would otherwise lift the new block too
    // early.
    _tempBlockRemoval.Stop();
    _tempBlockRemoval = After(seconds, [this] { RemoveTempBlock(); });
}

void ScreenBlockerManager::RemoveTempBlock()
{
    // A block laid by `BlockArea` in the meantime stays up.
    if (tempBlock)
        UnblockArea();
}

void ScreenBlockerManager::HighlightArea(const QString& tag, double width, double height)
{
    _dynamicHighlight->ShowHighlightDynamic(tag, width, height);
}

void ScreenBlockerManager::ClearHighlight()
{
    _dynamicHighlight->HideHighlight();
}

// Each of the two stops the other: a dim asked to go while it still comes in would otherwise come in whole after it
// went, and stay over everything with nothing left to take it down.
void ScreenBlockerManager::DimBackground()
{
    Clip::Find(_backgroundDim, "BackgroundDimDisappear").Stop();
    Clip::Find(_backgroundDim, "BackgroundDimAppear").Play();
}

void ScreenBlockerManager::ClearBackgroundDim()
{
    Clip::Find(_backgroundDim, "BackgroundDimAppear").Stop();
    Clip::Find(_backgroundDim, "BackgroundDimDisappear").Play();
}

bool ScreenBlockerManager::IsDimming() const
{
    return _backgroundDim && _backgroundDim->opacity() > 0;
}

bool ScreenBlockerManager::IsHighlighting() const
{
    return _dynamicHighlight && _dynamicHighlight->IsShowing();
}

void ScreenBlockerManager::SetSkipTutorialActive(bool active)
{
    _skipTutorialButton->setVisible(active);
}

void ScreenBlockerManager::SkipTutorialClicked()
{
    if (TutorialManager* tutorials = TutorialManager::getInstance())
        tutorials->ClickSkipTutorial();
    // Hidden even when there is no tutorial manager to take the click.
    SetSkipTutorialActive(false);
}

void ScreenBlockerManager::BlockerClicked()
{
    // Hands the tap to the tutorial as a condition of its current step.
    if (TutorialManager* tutorials = TutorialManager::getInstance())
        tutorials->AddOrModifyCurrentStepConditions("BlockerClicked");
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound("UIClickForward", AudioSourceChannel::Primary);
}
