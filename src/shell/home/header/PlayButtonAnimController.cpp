/*
 * Keeps one waiting routine that plays the clip and then starts the next wait, so the wiggle
 * repeats until it is stopped. A popup or slide that appears stops it, and the last one to go
 * starts a full wait again.
 */
#include "shell/home/header/PlayButtonAnimController.h"

#include "engine/scene/QmlType.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"

QML_TYPE(PlayButtonAnimController)

void PlayButtonAnimController::OnEnable()
{
    StartAnim();
    PopupManager* popups = PopupManager::Instance();
    popups->OnPopupDisplayed.Subscribe(this, [this] { StopAnim(); });
    popups->OnLastPopupDismissed.Subscribe(this, [this] { StartAnim(); });
    if (SlidesScript* slides = SlidesScript::getInstance()) {
        slides->SlideLoaded.Subscribe(this, [this] { StopAnim(); });
        slides->LastSlideUnloaded.Subscribe(this, [this] { StartAnim(); });
    }
}

void PlayButtonAnimController::OnDisable()
{
    StopAnim();
    if (PopupManager* popups = PopupManager::Existing()) {
        popups->OnPopupDisplayed.Unsubscribe(this);
        popups->OnLastPopupDismissed.Unsubscribe(this);
    }
    if (SlidesScript* slides = SlidesScript::getInstance()) {
        slides->SlideLoaded.Unsubscribe(this);
        slides->LastSlideUnloaded.Unsubscribe(this);
    }
}

void PlayButtonAnimController::StartAnim()
{
    // Read anew for each round: stored levels 0 and 1 take the short wait, 2 and above the long
    // one.
    const double wait = UserStateUtil::Data()->CurrentLevel <= 1 ? _timeToWaitLevelOne : _timeToWait;
    StopAnim();
    _animateRoutine = StartRoutine(Animate(wait));
}

void PlayButtonAnimController::StopAnim()
{
    _animateRoutine.Stop();
}

Routine PlayButtonAnimController::Animate(double wait)
{
    co_await Seconds(wait);
    if (_anim)
        _anim->PlayClip(_animClip);
    // Keep this last: it stops the handle of this very routine and puts a new one in its place.
    StartAnim();
}
