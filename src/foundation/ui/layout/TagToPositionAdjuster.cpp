/*
 * Moves its item onto the centre of an object found by tag, plus an offset, while the
 * first-chapter tutorial is not done. Enabling schedules a try without delay; later a scene
 * change, a loaded slide or a clicked tab schedules one, depending on which fields are set. All
 * end in Reposition, which sets `_adjusted`; that stops these later triggers, while Follow keeps
 * the item in place when the stage is resized. With manual activation none of them starts a move,
 * and a caller does so through TriggerRepositionManual.
 */
#include "foundation/ui/layout/TagToPositionAdjuster.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "foundation/ui/neighbours/HomeTabs.h"
#include "foundation/ui/neighbours/SlideEvents.h"
#include "foundation/ui/neighbours/TutorialProgress.h"

QML_TYPE(TagToPositionAdjuster)

namespace {

const QString HomeScene = "Default";
constexpr double HomeDelay = 0.5;
constexpr double OtherSceneDelay = 2;
constexpr double SlideOrViewDelay = 0.4;

} // namespace

bool TagToPositionAdjuster::TutorialDone() const
{
    // Without the service the tutorial counts as unfinished, so the item may still move.
    const TutorialProgress* progress = Services::Find<TutorialProgress>();
    return progress && progress->CompletedFirstChapterTutorial();
}

bool TagToPositionAdjuster::MayMove() const
{
    return !TutorialDone() && !_manualActivation && !_adjusted;
}

void TagToPositionAdjuster::OnEnable()
{
    _parentRect = parentItem();
    if (_manualActivation || TutorialDone())
        return;
    Scenes::OnActiveSceneChanged().Subscribe(this,
                                             [this](const QString&, const QString& scene) { OnSceneChanged(scene); });
    RepositionAfter(0);
}

void TagToPositionAdjuster::OnDisable()
{
    if (!_manualActivation)
        Scenes::OnActiveSceneChanged().Unsubscribe(this);
}

void TagToPositionAdjuster::OnSceneChanged(const QString& newScene)
{
    if (TutorialDone() || _manualActivation || _objectTagToFind.isEmpty() || _sceneToFindObjectOn.isEmpty())
        return;
    if (newScene == HomeScene)
        SubscribeToHome();
    else
        UnsubscribeFromHome();
    // A slide or view of 0 means none is asked for, and reaching the scene is enough. Otherwise
    // the move waits for the handlers in SubscribeToHome.
    if (_slideToFindObjectOn == 0 && _viewToFindObjectOn == 0 && newScene == _sceneToFindObjectOn && !_adjusted)
        RepositionAfter(newScene == HomeScene ? HomeDelay : OtherSceneDelay);
}

void TagToPositionAdjuster::SubscribeToHome()
{
    // The home scene can become active again while still subscribed; the flag keeps each handler
    // from being added twice.
    if (std::exchange(_subscribedToSlides, true))
        return;
    if (SlideEvents* slides = Services::Find<SlideEvents>())
        slides->SlideLoaded.Subscribe(this, [this](int slide) {
            if (_slideToFindObjectOn != 0 && slide == _slideToFindObjectOn && MayMove())
                RepositionAfter(SlideOrViewDelay);
        });
    if (HomeTabs* tabs = Services::Find<HomeTabs>())
        tabs->OnTabClicked.Subscribe(this, [this](int view) {
            if (_viewToFindObjectOn != 0 && view == _viewToFindObjectOn && MayMove())
                RepositionAfter(SlideOrViewDelay);
        });
}

void TagToPositionAdjuster::UnsubscribeFromHome()
{
    _subscribedToSlides = false;
    if (SlideEvents* slides = Services::Find<SlideEvents>())
        slides->SlideLoaded.Unsubscribe(this);
    if (HomeTabs* tabs = Services::Find<HomeTabs>())
        tabs->OnTabClicked.Unsubscribe(this);
}

void TagToPositionAdjuster::RepositionAfter(double seconds)
{
    After(seconds, [this] { Reposition(); });
}

void TagToPositionAdjuster::Reposition()
{
    QQuickItem* target = FindWithTag(_objectTagToFind);
    if (!target) {
        // `_adjusted` stays as it was, so after a failed first try a later trigger can still place
        // the item.
        Log::Warning("[TagToPositionAdjuster]: Couldn't find object with tag - {0}", _objectTagToFind);
        return;
    }
    QQuickItem* parent = _parentRect ? _parentRect.data() : parentItem();
    // The target may sit under another parent, so its centre goes through screen coordinates into
    // this parent's before the offset is added.
    if (parent)
        SetCentre(this, FromScreen(parent, ScreenCentre(target)) + _offset);
    _adjusted = true;
    // Connected once, at the first successful move, as each further connect would add another call
    // per resize.
    if (!std::exchange(_following, true)) {
        connect(Stage::Root(), &QQuickItem::widthChanged, this, &TagToPositionAdjuster::Follow);
        connect(Stage::Root(), &QQuickItem::heightChanged, this, &TagToPositionAdjuster::Follow);
    }
    emit repositioned();
}

void TagToPositionAdjuster::TriggerRepositionManual(const QString& objectTag)
{
    _objectTagToFind = objectTag;
    // Drops the offset set for the earlier tag, so the item lands on the new object's centre.
    _offset = {};
    RepositionAfter(0);
}

void TagToPositionAdjuster::Follow()
{
    // A frame later, when the object stands where the new layout puts it.
    if (_adjusted && !_objectTagToFind.isEmpty() && isEnabled())
        RepositionAfter(0);
}
